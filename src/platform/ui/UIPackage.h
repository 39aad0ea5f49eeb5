#pragma once
// UI packages: each package is a text asset (a JSON file under the resource root, such as
// "UI/Preload") that describes its components completely enough for a front end to draw them:
//
//   {"name": "Preload", "id": "pl7x0a", "design": [1080, 1920],
//    "items": {"icon_money": {"id": "to74t2wkc", "type": "image", "file": "UI/Game/icon_money.png"}},
//    "components": {
//      "comLoadProgress": {"id": "c03", "base": "progress", "size": [800, 60], "max": 100,
//         "controllers": [{"name": "state", "pages": ["idle", "busy"], "selected": 0}],
//         "transitions": [{"name": "tlShow", "items": [
//             {"time": 0, "target": "txtProgress", "prop": "alpha", "duration": 0.3, "from": 0, "to": 1,
//              "ease": "QuadOut"}]}],
//         "children": [{"name": "txtProgress", "type": "text", "xy": [0, 10], "size": [800, 40], "text": "0%",
//                       "gears": [{"type": "display", "controller": "state", "pages": ["busy"]}]}]}}}
//
// Component keys: id, base ("component", "button", "label", "progress", "list"), size, pivot,
// anchor, title, icon, max, value, scroll ("vertical"/"horizontal"), controllers, transitions,
// children. Child keys: name, type ("text", "richtext", "input", "graph", "image", "loader",
// "button", "label", "progress", "list", "component") or component ("Name", or "Package/Name"
// for another package's), xy, size, pivot, anchor, visible, touchable, grayed, alpha, text,
// title, template (text variables), prompt, color ("#rrggbb" or "#rrggbbaa"), url, relation
// ("root": sized with the root), gears, overrides (for a component child: text, visible or url
// of its own named children); lists add defaultItem, items (a count of default items, or a list
// of components and of {"title"}s: a default item with that title), layout ("column"/"row"), lineGap, columnGap, virtual, loop.
// Gear types: display (pages), touchable, grayed, xy, text (values by page); pages by name or
// index. Transition props: alpha, xy, scale, visible.
//
// A component's URL is "ui://" + package id + item id, or "ui://" + package name + "/" + item
// name. A component is created as the class registered for its URL, or as the plain class of
// its base.
#include "platform/ui/GObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class AssetBundle;

namespace UIKit {

class UIObjectFactory {
public:
    using Creator = std::function<std::unique_ptr<GComponent>()>;
    // Registering a URL again replaces the creator.
    static void SetPackageItemExtension(const std::string& url, Creator creator);
    static const Creator* Find(std::string_view url);
    static void Clear();
};

class UIPackage {
public:
    struct Item {
        std::string name;
        std::string id;
        std::string type; // "component" or "image"
        std::string file;
        const UIPackage* owner = nullptr;
    };

    // Adds the package at a resource path; a package already added by that name is returned as
    // is. A missing or unreadable file is logged and nullptr comes back.
    static UIPackage* AddPackage(const std::string& resourcePath);
    // The same from an asset bundle: the description is the bundle's asset mainAssetName
    // (a package name followed by DescriptionSuffix). A bundle without it is logged, nullptr.
    static UIPackage* AddPackage(const AssetBundle& bundle, const std::string& mainAssetName);
    static constexpr const char* DescriptionSuffix = "_desc";
    static void RemovePackage(const std::string& packageName);
    static UIPackage* GetByName(std::string_view packageName);
    static void RemoveAllPackages();
    static std::vector<std::string> PackageNames();

    // "ui://<package name>/<component>".
    static std::string URL(std::string_view packageName, std::string_view componentName);
    // The item an URL names in an added package (either form), or nullptr.
    static const Item* GetItemByURL(std::string_view url);
    // A new component of an added package; nullptr (and an error line) when the package or the
    // component is missing.
    static std::unique_ptr<GComponent> CreateObject(std::string_view packageName, std::string_view componentName);
    // A component or image item by URL; nullptr (and an error line) when nothing has that URL.
    static std::unique_ptr<GObject> CreateObjectFromURL(std::string_view url);

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    bool HasComponent(std::string_view componentName) const;
    const Item* GetItem(std::string_view itemName) const;
    // "ui://" + id + item id of the named item; empty when there is none.
    std::string ItemURL(std::string_view itemName) const;
    const Json& components() const { return components_; }
    float designWidth() const { return designWidth_; }
    float designHeight() const { return designHeight_; }

private:
    static UIPackage* AddFromText(const std::string& text, const std::string& resourcePath, const std::string& fileName);
    std::unique_ptr<GComponent> Build(std::string_view componentName, int depth) const;
    std::unique_ptr<GObject> BuildChild(const Json& child, GComponent& owner, int depth) const;
    std::string ResolveURL(std::string_view ref) const;

    std::string name_;
    std::string id_;
    Json components_;
    std::map<std::string, Item, std::less<>> items_;
    float designWidth_ = 0.f, designHeight_ = 0.f;
};

} // namespace UIKit

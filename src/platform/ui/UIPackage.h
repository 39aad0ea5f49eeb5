#pragma once
// UI packages: each package is a text asset (a JSON file under the resource root, such as
// "UI/Preload") that lists its components by name with their named children:
//   {"name": "Preload", "components": {
//      "PreloadFrame": {"base": "component", "children": [
//          {"name": "lblTitle", "type": "text"}, {"name": "comLoadProgress", "component": "comLoadProgress"}]},
//      "comLoadProgress": {"base": "progress", "children": [{"name": "txtProgress", "type": "text"}]}}}
// Child types: "text", "graph", "image", "loader", "button", "list", "component"; a child with
// "component" is built from that component of the same package. A component is created as the
// class registered for its URL ("ui://<package>/<component>"), or as the plain class of its base.
#include "platform/ui/GObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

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
    // Adds the package at a resource path; a package already added by that name is returned as is.
    // A missing or unreadable file is logged and nullptr comes back.
    static UIPackage* AddPackage(const std::string& resourcePath);
    static void RemovePackage(const std::string& packageName);
    static UIPackage* GetByName(std::string_view packageName);
    static void RemoveAllPackages();

    static std::string URL(std::string_view packageName, std::string_view componentName);
    // A new component of an added package; nullptr (and an error line) when the package or the
    // component is missing.
    static std::unique_ptr<GComponent> CreateObject(std::string_view packageName, std::string_view componentName);

    const std::string& name() const { return name_; }
    bool HasComponent(std::string_view componentName) const;

private:
    std::unique_ptr<GComponent> Build(std::string_view componentName, int depth) const;

    std::string name_;
    Json components_;
};

} // namespace UIKit

/*
 * Loads UI packages from JSON and builds object trees out of them. AddPackage finds the text and
 * AddFromText turns it into a package with an item index, kept in one process-wide table.
 * CreateObject and CreateObjectFromURL look up that table and call Build, which calls BuildChild
 * for each child; BuildChild calls Build again for nested components, possibly in another package.
 * Creators registered with UIObjectFactory decide the class of a component, so they must be
 * registered before it is built. Problems in the data are mostly logged and the part concerned is
 * left out, while the rest is still built.
 */
#include "platform/ui/UIPackage.h"

#include "platform/engine/AssetBundle.h"
#include "platform/engine/Resources.h"
#include "platform/lang/Log.h"
#include "platform/ui/Controller.h"
#include "platform/ui/List.h"
#include "platform/ui/Transition.h"

#include <charconv>
#include <utility>

namespace UIKit {

namespace {

// Creators by item URL, in either the id or the name form, as Build tries both. Being a function
// static, the map exists from its first use, whatever the order of static initialisation.
std::map<std::string, UIObjectFactory::Creator, std::less<>>& Extensions() {
    static std::map<std::string, UIObjectFactory::Creator, std::less<>> map;
    return map;
}

// Owns the loaded packages by name. Raw UIPackage and Item pointers handed out elsewhere point
// into these, so they end when a package is removed or replaced.
std::map<std::string, std::unique_ptr<UIPackage>, std::less<>>& Packages() {
    static std::map<std::string, std::unique_ptr<UIPackage>, std::less<>> map;
    return map;
}

// Returns null for an unknown type and leaves the reaction to the caller: Build falls back to a
// plain component, BuildChild logs and drops the child.
std::unique_ptr<GObject> MakePrimitive(std::string_view type) {
    if (type == "text") return std::make_unique<GTextField>();
    if (type == "richtext") return std::make_unique<GRichTextField>();
    if (type == "input") return std::make_unique<GTextInput>();
    if (type == "graph") return std::make_unique<GGraph>();
    if (type == "image") return std::make_unique<GImage>();
    if (type == "loader") return std::make_unique<GLoader>();
    if (type == "button") return std::make_unique<GButton>();
    if (type == "label") return std::make_unique<GLabel>();
    if (type == "progress") return std::make_unique<GProgressBar>();
    if (type == "list") return std::make_unique<GList>();
    if (type == "component") return std::make_unique<GComponent>();
    return nullptr;
}

// Packages nest components; a cycle in a broken file must not recurse for ever.
constexpr int kMaxDepth = 16;

// Accepts a pair, a single number or a boolean, so 0.5 gives (0.5, 0) and true gives (1, 0), the
// form alpha and visible transitions read from x. On a missing key or another shape it returns
// false and leaves out unchanged, so the caller's default stands.
bool ReadVec2(const Json& j, const char* key, Vector2& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
        out = Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
        return true;
    }
    if (it->is_number()) {
        out = Vector2(it->get<float>(), 0.f);
        return true;
    }
    if (it->is_boolean()) {
        out = Vector2(it->get<bool>() ? 1.f : 0.f, 0.f);
        return true;
    }
    return false;
}

// Reads "#RRGGBB" or "#RRGGBBAA"; without the last pair alpha stays 255. "#ff8000" gives 255, 128,
// 0, 255, so about (1, 0.5, 0, 1). On failure out is left as it was, and callers that ignore the
// result keep the former colour.
bool ParseColor(const Json& j, Color& out) {
    if (!j.is_string()) return false;
    const std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned parts[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < (s.size() - 1) / 2; ++i) {
        const char* b = s.data() + 1 + 2 * i;
        if (std::from_chars(b, b + 2, parts[i], 16).ec != std::errc()) return false;
    }
    out = Color(parts[0] / 255.f, parts[1] / 255.f, parts[2] / 255.f, parts[3] / 255.f);
    return true;
}

// A page name goes before a number: "2" means the page called 2 if there is one, otherwise the
// third page. Text that does not start with a number leaves index at -1, and an index beyond the
// last page is refused as well.
int PageIndex(const Controller& c, const std::string& key) {
    const int byName = c.GetPageIndex(key);
    if (byName >= 0) return byName;
    int index = -1;
    std::from_chars(key.data(), key.data() + key.size(), index);
    return index >= 0 && index < c.pageCount() ? index : -1;
}

// Lets page lists mix names and numbers, as ["home", 2] does, by bringing both to text for
// PageIndex. Other kinds of value give an empty string.
std::string KeyText(const Json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_number_integer()) return std::to_string(j.get<long long>());
    return {};
}

} // namespace

void UIObjectFactory::SetPackageItemExtension(const std::string& url, Creator creator) {
    Extensions()[url] = std::move(creator);
}

// The pointer leads into the map node, so it survives the registration of other URLs but not
// Clear.
const UIObjectFactory::Creator* UIObjectFactory::Find(std::string_view url) {
    auto it = Extensions().find(url);
    return it == Extensions().end() ? nullptr : &it->second;
}

void UIObjectFactory::Clear() { Extensions().clear(); }

UIPackage* UIPackage::AddPackage(const std::string& resourcePath) {
    const std::size_t slash = resourcePath.rfind('/');
    // "ui/Main" gives Main, which is both the key looked up here and the package name when the
    // JSON has no "name".
    const std::string fileName = slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
    if (UIPackage* existing = GetByName(fileName)) return existing;
    auto* asset = Resources::Load<TextAsset>(resourcePath);
    if (asset == nullptr) {
        Debug::LogError("UI package not found: " + resourcePath);
        return nullptr;
    }
    return AddFromText(asset->text(), resourcePath, fileName);
}

UIPackage* UIPackage::AddPackage(const AssetBundle& bundle, const std::string& mainAssetName) {
    const std::string source = bundle.name() + "/" + mainAssetName;
    const std::string suffix = DescriptionSuffix;
    std::string fileName = mainAssetName;
    // The asset may be named with or without the description suffix; both give the same package
    // name. A name that consists of nothing but the suffix is left whole.
    if (fileName.size() > suffix.size() && fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) == 0)
        fileName.resize(fileName.size() - suffix.size());
    if (UIPackage* existing = GetByName(fileName)) return existing;
    const AssetBundle::Bytes* bytes = bundle.LoadAsset(mainAssetName);
    if (bytes == nullptr) {
        Debug::LogError("UI package not found in its bundle: " + source);
        return nullptr;
    }
    return AddFromText(std::string(bytes->begin(), bytes->end()), source, fileName);
}

// Shared end of both AddPackage overloads. The checks come before a package is made, so unreadable
// text leaves the package table as it was.
UIPackage* UIPackage::AddFromText(const std::string& text, const std::string& resourcePath, const std::string& fileName) {
    std::string error;
    std::optional<Json> json = JsonUtil::TryParse(text, &error);
    if (!json || !json->is_object()) {
        Debug::LogError("UI package " + resourcePath + " cannot be read: " + (json ? "not an object" : error));
        return nullptr;
    }
    auto it = json->find("components");
    if (it == json->end() || !it->is_object()) {
        Debug::LogError("UI package " + resourcePath + " cannot be read: no components");
        return nullptr;
    }
    auto package = std::make_unique<UIPackage>();
    package->name_ = json->value("name", fileName);
    package->id_ = json->value("id", package->name_);
    package->components_ = *it;
    Vector2 design(0.f);
    if (ReadVec2(*json, "design", design)) {
        package->designWidth_ = design.x;
        package->designHeight_ = design.y;
    }
    for (const auto& [compName, desc] : package->components_.items()) {
        // Components are indexed as items too, so one lookup serves both kinds. Without an "id"
        // the name serves as id, which keeps ItemURL usable. The owner pointer stays valid when
        // the unique_ptr moves into the table, because the package itself does not move.
        Item item{compName, desc.is_object() ? desc.value("id", compName) : compName, "component", "", package.get()};
        package->items_.emplace(compName, item);
    }
    if (auto items = json->find("items"); items != json->end() && items->is_object())
        for (const auto& [itemName, desc] : items->items()) {
            if (!desc.is_object()) continue;
            // These come after the components, and emplace keeps an existing entry, so a component
            // wins over an item of the same name.
            Item item{itemName, desc.value("id", itemName), desc.value("type", std::string("image")),
                      desc.value("file", std::string()), package.get()};
            package->items_.emplace(itemName, item);
        }
    // Taken before the move, which empties package. The assignment below destroys any package
    // already stored under this name, and pointers to the old one end with it.
    UIPackage* raw = package.get();
    Packages()[raw->name_] = std::move(package);
    return raw;
}

// An unknown name does nothing. For a known one, the Item pointers it gave out and the component
// descriptions go with it.
void UIPackage::RemovePackage(const std::string& packageName) {
    auto it = Packages().find(packageName);
    if (it != Packages().end()) Packages().erase(it);
}

UIPackage* UIPackage::GetByName(std::string_view packageName) {
    auto it = Packages().find(packageName);
    return it == Packages().end() ? nullptr : it->second.get();
}

void UIPackage::RemoveAllPackages() { Packages().clear(); }

// The names come out sorted, since the map is ordered by name.
std::vector<std::string> UIPackage::PackageNames() {
    std::vector<std::string> out;
    for (const auto& [n, p] : Packages()) out.push_back(n);
    return out;
}

std::string UIPackage::URL(std::string_view packageName, std::string_view componentName) {
    return "ui://" + std::string(packageName) + "/" + std::string(componentName);
}

const UIPackage::Item* UIPackage::GetItem(std::string_view itemName) const {
    auto it = items_.find(itemName);
    return it == items_.end() ? nullptr : &it->second;
}

std::string UIPackage::ItemURL(std::string_view itemName) const {
    const Item* item = GetItem(itemName);
    return item == nullptr ? std::string() : "ui://" + id_ + item->id;
}

// Understands both URL forms: a slash after the scheme means package name and item name, and no
// slash means the two ids run together. Returns null for anything else or for an item that is not
// found.
const UIPackage::Item* UIPackage::GetItemByURL(std::string_view url) {
    if (url.rfind("ui://", 0) != 0) return nullptr;
    url.remove_prefix(5);
    if (const std::size_t slash = url.find('/'); slash != std::string_view::npos) {
        const UIPackage* p = GetByName(url.substr(0, slash));
        return p == nullptr ? nullptr : p->GetItem(url.substr(slash + 1));
    }
    for (const auto& [n, p] : Packages()) {
        if (url.rfind(p->id_, 0) != 0) continue;
        const std::string_view itemId = url.substr(p->id_.size());
        for (const auto& [itemName, item] : p->items_)
            if (item.id == itemId) return &item;
    }
    return nullptr;
}

bool UIPackage::HasComponent(std::string_view componentName) const {
    return components_.contains(std::string(componentName));
}

// The caller owns the result. It is null, with an error logged, when the package is not loaded or
// Build refuses the component.
std::unique_ptr<GComponent> UIPackage::CreateObject(std::string_view packageName, std::string_view componentName) {
    UIPackage* package = GetByName(packageName);
    if (package == nullptr) {
        Debug::LogError("UI package not added: " + std::string(packageName));
        return nullptr;
    }
    return package->Build(componentName, 0);
}

std::unique_ptr<GObject> UIPackage::CreateObjectFromURL(std::string_view url) {
    const Item* item = GetItemByURL(url);
    if (item == nullptr) {
        Debug::LogError("UI item not found: " + std::string(url));
        return nullptr;
    }
    // Built by the package that owns the item, so that bare references inside the component
    // resolve there.
    if (item->type == "component") return item->owner->Build(item->name, 0);
    auto image = std::make_unique<GImage>();
    image->name = item->name;
    // Any item that is not a component is shown as an image that refers to it by the URL as given.
    image->src = std::string(url);
    return image;
}

// Turns a reference from package data into a full URL. One that already has the scheme is returned
// unchanged, "Other/Icon" is looked up in that package, and a bare "Icon" in this one. An item
// unknown to a loaded package gives an empty string.
std::string UIPackage::ResolveURL(std::string_view ref) const {
    if (ref.rfind("ui://", 0) == 0) return std::string(ref);
    if (const std::size_t slash = ref.find('/'); slash != std::string_view::npos) {
        const UIPackage* other = GetByName(ref.substr(0, slash));
        // A package that is not loaded has no known ids, so the name form is used; GetItemByURL
        // can resolve that later, once the package has been added.
        return other == nullptr ? URL(ref.substr(0, slash), ref.substr(slash + 1)) : other->ItemURL(ref.substr(slash + 1));
    }
    return ItemURL(ref);
}

// Builds one component in a fixed order: the object itself, its controllers, its children, then
// the mask, transitions and selected pages, which refer to those by name or index. Returns null
// only when the description is missing or no object, or when the nesting limit is passed.
std::unique_ptr<GComponent> UIPackage::Build(std::string_view componentName, int depth) const {
    auto it = components_.find(std::string(componentName));
    if (it == components_.end() || !it->is_object()) {
        Debug::LogError("UI component " + std::string(componentName) + " not found in package " + name_);
        return nullptr;
    }
    // The outermost component has depth 0, so depths 0 to 16 are built and 17 is refused. A
    // component that contains itself therefore ends as a finite chain, its innermost copy lacking
    // that child.
    if (depth > kMaxDepth) {
        Debug::LogError("UI component " + std::string(componentName) + " nests too deep in package " + name_);
        return nullptr;
    }
    const Json& d = *it;
    const std::string idUrl = ItemURL(componentName);
    std::unique_ptr<GComponent> component;
    // The id URL is tried before the name URL. A creator that returns null is treated like no
    // creator, and the "base" type below decides.
    if (const UIObjectFactory::Creator* creator = UIObjectFactory::Find(idUrl)) component = (*creator)();
    else if (const UIObjectFactory::Creator* byName = UIObjectFactory::Find(URL(name_, componentName)))
        component = (*byName)();
    if (!component) {
        std::unique_ptr<GObject> plain = MakePrimitive(d.value("base", std::string("component")));
        // The cast is tested before release, so ownership moves only when the base really is a
        // component. An unknown base or one of another kind ends as a plain GComponent.
        if (auto* c = dynamic_cast<GComponent*>(plain.get())) {
            plain.release();
            component.reset(c);
        } else {
            component = std::make_unique<GComponent>();
        }
    }
    component->name = std::string(componentName);
    component->resourceURL = idUrl;
    Vector2 v(0.f);
    if (ReadVec2(d, "size", v)) component->SetSize(v.x, v.y);
    if (ReadVec2(d, "pivot", v)) component->SetPivot(v.x, v.y, d.value("anchor", false));
    // The mere presence of "scroll" turns scrolling on, and any text other than "horizontal"
    // counts as vertical.
    if (d.contains("scroll")) component->EnableScrollPane(d.value("scroll", std::string("vertical")) != "horizontal");
    // Controllers have to exist before the children, because BuildChild looks them up on this
    // component for the children's gears.
    if (auto c = d.find("controllers"); c != d.end() && c->is_array())
        for (const Json& cj : *c) {
            if (!cj.is_object()) continue;
            std::vector<std::string> pages;
            if (auto p = cj.find("pages"); p != cj.end() && p->is_array())
                for (const Json& page : *p) pages.push_back(KeyText(page));
            component->AddController(std::make_unique<Controller>(cj.value("name", std::string()), std::move(pages)));
        }
    if (auto children = d.find("children"); children != d.end() && children->is_array())
        for (const Json& child : *children) {
            if (!child.is_object()) continue;
            // BuildChild has already logged the reason when it returns null; the remaining
            // children are still added.
            if (std::unique_ptr<GObject> made = BuildChild(child, *component, depth)) component->AddChild(std::move(made));
        }
    // The mask is named by one of the children, so it can be found only after they have been
    // added.
    if (auto m = d.find("mask"); m != d.end() && m->is_string()) {
        component->mask = component->GetChild(m->get<std::string>());
        if (component->mask == nullptr) Debug::LogError("UI package " + name_ + ": " + std::string(componentName) + " has no mask child " + m->get<std::string>());
        component->reversedMask = d.value("reversedMask", false);
    }
    if (auto* label = dynamic_cast<GLabel*>(component.get())) {
        if (d.contains("title")) label->SetTitle(d.value("title", std::string()));
        label->icon = d.value("icon", std::string());
    }
    if (auto* bar = dynamic_cast<GProgressBar*>(component.get())) {
        bar->SetMax(d.value("max", 100.0));
        bar->SetValue(d.value("value", 0.0));
    }
    // A Transition reads the present values of its targets when it is constructed, to show them
    // before a set-only item begins. So it is made after the children exist, and before a
    // controller page is applied to them below.
    if (auto t = d.find("transitions"); t != d.end() && t->is_array())
        for (const Json& tj : *t) {
            if (!tj.is_object()) continue;
            std::vector<Transition::Item> items;
            if (auto list = tj.find("items"); list != tj.end() && list->is_array())
                for (const Json& ij : *list) {
                    if (!ij.is_object()) continue;
                    Transition::Item item;
                    item.time = ij.value("time", 0.f);
                    item.target = ij.value("target", std::string());
                    item.duration = ij.value("duration", 0.f);
                    const std::string prop = ij.value("prop", std::string("alpha"));
                    // An unknown prop is logged but the item is kept, and it then acts on alpha,
                    // the default of Item.
                    if (prop == "xy") item.property = Transition::Property::XY;
                    else if (prop == "scale") item.property = Transition::Property::Scale;
                    else if (prop == "visible") item.property = Transition::Property::Visible;
                    else if (prop != "alpha") Debug::LogError("UI package " + name_ + ": unknown transition prop " + prop);
                    // A missing "from" or "to" leaves the zero vector of Item's defaults.
                    ReadVec2(ij, "from", item.from);
                    ReadVec2(ij, "to", item.to);
                    // An ease name that ParseEase does not know leaves Item's own default in
                    // place.
                    if (auto e = ParseEase(ij.value("ease", std::string("QuadOut")))) item.ease = *e;
                    items.push_back(item);
                }
            auto made = std::make_unique<Transition>(component.get(), tj.value("name", std::string()), std::move(items));
            made->ignoreEngineTimeScale = tj.value("ignoreTimeScale", false);
            component->AddTransition(std::move(made));
        }
    // The second pass over the controllers: the gears that came with the children exist only now,
    // so the starting page is applied here and not where the controllers were added. A controller
    // without "selected" starts on page 0.
    if (auto c = d.find("controllers"); c != d.end() && c->is_array())
        for (std::size_t i = 0; i < c->size() && i < component->controllers().size(); ++i) {
            Controller& ctrl = *component->controllers()[i];
            const int selected = (*c)[i].is_object() ? (*c)[i].value("selected", 0) : 0;
            ctrl.SetSelectedIndexQuietly(selected);
            component->ApplyController(&ctrl);
        }
    // Comes last, so that an override finds children, controllers and transitions in place. The
    // pointer leads into this package's own JSON and must not be kept beyond the package's life.
    component->ConstructFromXML(&d);
    return component;
}

// Makes one child, either a nested component or a primitive, and lays the values of this placement
// over what the child already has. The owner is needed for its controllers, which the gears
// follow; adding the child to it is left to Build. Returns null when no object could be made.
std::unique_ptr<GObject> UIPackage::BuildChild(const Json& child, GComponent& owner, int depth) const {
    std::unique_ptr<GObject> made;
    if (auto sub = child.find("component"); sub != child.end() && sub->is_string()) {
        const std::string ref = sub->get<std::string>();
        const std::size_t slash = ref.find('/');
        if (slash == std::string::npos) {
            // The depth is carried on here and across packages alike, so two packages that nest
            // each other's components also run into the limit.
            made = Build(ref, depth + 1);
        } else if (const UIPackage* other = GetByName(ref.substr(0, slash))) {
            made = other->Build(ref.substr(slash + 1), depth + 1);
        } else {
            Debug::LogError("UI package " + name_ + ": " + ref + " needs a package that is not added");
        }
    } else {
        const std::string type = child.value("type", std::string("component"));
        made = MakePrimitive(type);
        if (!made) Debug::LogError("UI package " + name_ + ": unknown child type " + type);
    }
    if (!made) return nullptr;
    GObject& o = *made;
    o.name = child.value("name", std::string());
    Vector2 v(0.f);
    if (ReadVec2(child, "size", v)) o.SetSize(v.x, v.y);
    if (ReadVec2(child, "xy", v)) o.SetXY(v);
    if (ReadVec2(child, "pivot", v)) o.SetPivot(v.x, v.y, child.value("anchor", false));
    // Falling back on the present value keeps what a nested component or its creator has set when
    // this placement says nothing about it.
    o.visible = child.value("visible", o.visible);
    o.touchable = child.value("touchable", o.touchable);
    o.grayed = child.value("grayed", o.grayed);
    o.alpha = child.value("alpha", o.alpha);
    if (auto* text = dynamic_cast<GTextField*>(&o)) {
        text->templateVars = child.value("template", false);
        if (auto* input = dynamic_cast<GTextInput*>(&o)) input->promptText = child.value("prompt", std::string());
        if (auto c = child.find("color"); c != child.end()) ParseColor(*c, text->color);
        text->fontSize = child.value("fontSize", text->fontSize);
    }
    // Set only when the key is present: a nested component has already received its title and
    // values from its own description in Build, and a default here would wipe them.
    if (child.contains("text")) o.SetText(child.value("text", std::string()));
    if (child.contains("title"))
        if (auto* label = dynamic_cast<GLabel*>(&o)) label->SetTitle(child.value("title", std::string()));
    if (auto* graph = dynamic_cast<GGraph*>(&o))
        if (auto c = child.find("color"); c != child.end()) ParseColor(*c, graph->color);
    if (auto* image = dynamic_cast<GImage*>(&o)) {
        if (auto c = child.find("color"); c != child.end()) ParseColor(*c, image->color);
        // Unlike the loader's url below, any reference goes through ResolveURL, so a slash here
        // separates package and item.
        if (child.contains("url")) image->src = ResolveURL(child.value("url", std::string()));
    }
    if (auto* loader = dynamic_cast<GLoader*>(&o)) {
        const std::string url = child.value("url", std::string());
        loader->SetURL(url.find('/') == std::string::npos && !url.empty() ? ResolveURL(url) : url);
    }
    if (auto* bar = dynamic_cast<GProgressBar*>(&o)) {
        if (child.contains("max")) bar->SetMax(child.value("max", 100.0));
        if (child.contains("value")) bar->SetValue(child.value("value", 0.0));
    }
    if (child.value("relation", std::string()) == "root") o.AddRootSizeRelation();
    // One instance of a component may show other content in its own children (a counter's icon).
    if (auto overrides = child.find("overrides"); overrides != child.end() && overrides->is_object())
        if (auto* comp = dynamic_cast<GComponent*>(&o))
            for (const auto& [innerName, values] : overrides->items()) {
                // The nested component was completed by Build above, so its children can be looked
                // up. The change touches this one instance; the description that other instances
                // are built from stays as it is.
                GObject* inner = comp->GetChild(innerName);
                if (inner == nullptr || !values.is_object()) {
                    Debug::LogError("UI package " + name_ + ": " + o.name + " overrides no child " + innerName);
                    continue;
                }
                if (values.contains("text")) inner->SetText(values.value("text", std::string()));
                if (values.contains("visible")) inner->visible = values.value("visible", true);
                if (auto* loader = dynamic_cast<GLoader*>(inner); loader != nullptr && values.contains("url")) {
                    const std::string url = values.value("url", std::string());
                    loader->SetURL(url.find('/') == std::string::npos && !url.empty() ? ResolveURL(url) : url);
                }
            }
    if (auto* list = dynamic_cast<GList*>(&o)) {
        // The default item, layout and virtual mode are set before the items, as rows without a
        // URL of their own are made from the default item.
        if (child.contains("defaultItem")) list->defaultItem = ResolveURL(child.value("defaultItem", std::string()));
        list->layout = child.value("layout", std::string("column")) == "row" ? GList::Layout::Row : GList::Layout::Column;
        list->lineGap = child.value("lineGap", 0.f);
        list->columnGap = child.value("columnGap", 0.f);
        list->foldInvisibleItems = child.value("foldInvisibleItems", false);
        // "loop" takes precedence, so "virtual" has no effect beside it.
        if (child.value("loop", false)) list->SetVirtualAndLoop();
        else if (child.value("virtual", false)) list->SetVirtual();
        if (auto items = child.find("items"); items != child.end()) {
            // A whole number gives the count of items. In an array, a string names the item to use
            // and an object with a "title" gives a titled default item; other entries are passed
            // over.
            if (items->is_number_integer()) list->SetNumItems(items->get<int>());
            else if (items->is_array())
                for (const Json& item : *items) {
                    if (item.is_string()) list->AddItemFromPool(ResolveURL(item.get<std::string>()));
                    // An item of the default kind with its own title (a row naming what it stands for).
                    else if (item.is_object() && item.contains("title"))
                        if (GObject* made = list->AddItemFromPool())
                            if (auto* label = dynamic_cast<GLabel*>(made)) label->SetTitle(item.value("title", std::string()));
                }
        }
        list->RefreshLayout();
    }
    // Gears come last because they are handed the child's present position, text or flags along
    // with their page map, so those must already hold the values of this placement.
    if (auto gears = child.find("gears"); gears != child.end() && gears->is_array())
        for (const Json& g : *gears) {
            if (!g.is_object()) continue;
            // The controller is one of the enclosing component, not of the child: its pages are
            // what the child reacts to.
            const Controller* ctrl = owner.GetController(g.value("controller", std::string()));
            if (ctrl == nullptr) {
                Debug::LogError("UI package " + name_ + ": gear of " + o.name + " names no controller of " + owner.name);
                continue;
            }
            const std::string type = g.value("type", std::string());
            // Missing "values" give an empty object, so the loops below add nothing and the gear
            // is made with an empty map.
            const Json values = g.value("values", Json::object());
            if (type == "display") {
                // Pages the controller does not have are left out of the list without a message.
                std::vector<int> pages;
                if (auto p = g.find("pages"); p != g.end() && p->is_array())
                    for (const Json& page : *p)
                        if (const int i = PageIndex(*ctrl, KeyText(page)); i >= 0) pages.push_back(i);
                o.AddGear(std::make_unique<GearDisplay>(&o, ctrl, std::move(pages)));
            } else if (type == "touchable" || type == "grayed") {
                // The keys are page names or indices in text form. With "shop" as the third page,
                // {"0": true, "shop": false} becomes {0: true, 2: false}; unknown pages and values
                // that are not boolean are skipped.
                std::map<int, bool> map;
                for (const auto& [k, val] : values.items())
                    if (const int i = PageIndex(*ctrl, k); i >= 0 && val.is_boolean()) map[i] = val.get<bool>();
                const auto prop = type == "touchable" ? GearFlag::Property::Touchable : GearFlag::Property::Grayed;
                o.AddGear(std::make_unique<GearFlag>(&o, ctrl, prop, type == "touchable" ? o.touchable : o.grayed,
                                                     std::move(map)));
            } else if (type == "xy") {
                // Each page maps to a position given as a pair, so {"1": [10, 20]} stands for (10,
                // 20) on the second page. Entries that are not arrays of two are skipped.
                std::map<int, Vector2> map;
                for (const auto& [k, val] : values.items())
                    if (const int i = PageIndex(*ctrl, k); i >= 0 && val.is_array() && val.size() == 2)
                        map[i] = Vector2(val[0].get<float>(), val[1].get<float>());
                auto gear = std::make_unique<GearXY>(&o, ctrl, o.xy(), std::move(map));
                gear->tween = g.value("tween", false);
                gear->duration = g.value("duration", 0.3f);
                o.AddGear(std::move(gear));
            } else if (type == "text") {
                std::map<int, std::string> map;
                for (const auto& [k, val] : values.items())
                    if (const int i = PageIndex(*ctrl, k); i >= 0 && val.is_string()) map[i] = val.get<std::string>();
                o.AddGear(std::make_unique<GearText>(&o, ctrl, o.text(), std::move(map)));
            } else {
                Debug::LogError("UI package " + name_ + ": unknown gear type " + type);
            }
        }
    return made;
}

} // namespace UIKit

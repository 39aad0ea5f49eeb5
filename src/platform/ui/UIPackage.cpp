#include "platform/ui/UIPackage.h"

#include "platform/engine/Resources.h"
#include "platform/lang/Log.h"

#include <utility>

namespace UIKit {

namespace {

std::map<std::string, UIObjectFactory::Creator, std::less<>>& Extensions() {
    static std::map<std::string, UIObjectFactory::Creator, std::less<>> map;
    return map;
}

std::map<std::string, std::unique_ptr<UIPackage>, std::less<>>& Packages() {
    static std::map<std::string, std::unique_ptr<UIPackage>, std::less<>> map;
    return map;
}

std::unique_ptr<GObject> MakePrimitive(std::string_view type) {
    if (type == "text" || type == "richtext" || type == "input") return std::make_unique<GTextField>();
    if (type == "graph") return std::make_unique<GGraph>();
    if (type == "image") return std::make_unique<GImage>();
    if (type == "loader") return std::make_unique<GLoader>();
    if (type == "button") return std::make_unique<GButton>();
    if (type == "progress") return std::make_unique<GProgressBar>();
    return std::make_unique<GComponent>();
}

// Packages nest components; a cycle in a broken file must not recurse for ever.
constexpr int kMaxDepth = 16;

} // namespace

void UIObjectFactory::SetPackageItemExtension(const std::string& url, Creator creator) {
    Extensions()[url] = std::move(creator);
}

const UIObjectFactory::Creator* UIObjectFactory::Find(std::string_view url) {
    auto it = Extensions().find(url);
    return it == Extensions().end() ? nullptr : &it->second;
}

void UIObjectFactory::Clear() { Extensions().clear(); }

UIPackage* UIPackage::AddPackage(const std::string& resourcePath) {
    const std::size_t slash = resourcePath.rfind('/');
    const std::string fileName = slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
    if (UIPackage* existing = GetByName(fileName)) return existing;
    auto* asset = Resources::Load<TextAsset>(resourcePath);
    if (asset == nullptr) {
        Debug::LogError("UI package not found: " + resourcePath);
        return nullptr;
    }
    std::string error;
    std::optional<Json> json = JsonUtil::TryParse(asset->text(), &error);
    if (!json || !json->is_object()) {
        Debug::LogError("UI package " + resourcePath + " cannot be read: " + (json ? "not an object" : error));
        return nullptr;
    }
    auto package = std::make_unique<UIPackage>();
    package->name_ = json->value("name", fileName);
    if (auto it = json->find("components"); it != json->end() && it->is_object()) package->components_ = *it;
    else package->components_ = Json::object();
    UIPackage* raw = package.get();
    Packages()[raw->name_] = std::move(package);
    return raw;
}

void UIPackage::RemovePackage(const std::string& packageName) {
    auto it = Packages().find(packageName);
    if (it != Packages().end()) Packages().erase(it);
}

UIPackage* UIPackage::GetByName(std::string_view packageName) {
    auto it = Packages().find(packageName);
    return it == Packages().end() ? nullptr : it->second.get();
}

void UIPackage::RemoveAllPackages() { Packages().clear(); }

std::string UIPackage::URL(std::string_view packageName, std::string_view componentName) {
    return "ui://" + std::string(packageName) + "/" + std::string(componentName);
}

bool UIPackage::HasComponent(std::string_view componentName) const {
    return components_.contains(std::string(componentName));
}

std::unique_ptr<GComponent> UIPackage::CreateObject(std::string_view packageName, std::string_view componentName) {
    UIPackage* package = GetByName(packageName);
    if (package == nullptr) {
        Debug::LogError("UI package not added: " + std::string(packageName));
        return nullptr;
    }
    return package->Build(componentName, 0);
}

std::unique_ptr<GComponent> UIPackage::Build(std::string_view componentName, int depth) const {
    auto it = components_.find(std::string(componentName));
    if (it == components_.end() || !it->is_object()) {
        Debug::LogError("UI component " + std::string(componentName) + " not found in package " + name_);
        return nullptr;
    }
    if (depth > kMaxDepth) {
        Debug::LogError("UI component " + std::string(componentName) + " nests too deep in package " + name_);
        return nullptr;
    }
    const Json& description = *it;
    std::unique_ptr<GComponent> component;
    if (const UIObjectFactory::Creator* creator = UIObjectFactory::Find(URL(name_, componentName)))
        component = (*creator)();
    if (!component) {
        std::unique_ptr<GObject> plain = MakePrimitive(description.value("base", std::string("component")));
        if (auto* c = dynamic_cast<GComponent*>(plain.get())) {
            plain.release();
            component.reset(c);
        } else {
            component = std::make_unique<GComponent>();
        }
    }
    component->name = std::string(componentName);
    if (auto children = description.find("children"); children != description.end() && children->is_array()) {
        for (const Json& child : *children) {
            if (!child.is_object()) continue;
            std::unique_ptr<GObject> made;
            if (auto sub = child.find("component"); sub != child.end() && sub->is_string())
                made = Build(sub->get<std::string>(), depth + 1);
            else
                made = MakePrimitive(child.value("type", std::string("component")));
            if (!made) continue;
            made->name = child.value("name", std::string());
            component->AddChild(std::move(made));
        }
    }
    component->ConstructFromXML(&description);
    return component;
}

} // namespace UIKit

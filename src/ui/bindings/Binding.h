#pragma once
// Helpers of the generated bindings: each binding class is a toolkit component whose fields are
// its component's named children, looked up by name when the toolkit builds it.
#include "platform/ui/UIPackage.h"

#include <memory>
#include <string_view>

namespace UI {

// The component as the binding class registered for it, or nullptr when it was built as
// another class (its binder did not run) or is missing from its package.
template <class T> std::unique_ptr<T> CreateBinding(std::string_view packageName, std::string_view componentName) {
    std::unique_ptr<UIKit::GComponent> made = UIKit::UIPackage::CreateObject(packageName, componentName);
    if (auto* typed = dynamic_cast<T*>(made.get())) {
        made.release();
        return std::unique_ptr<T>(typed);
    }
    return nullptr;
}

// A child of the built component as the field's kind; nullptr when the component lacks it.
template <class T> T* BindChild(UIKit::GComponent& owner, std::string_view childName) {
    return owner.GetChild<T>(childName);
}

template <class T> void SetExtension() {
    UIKit::UIObjectFactory::SetPackageItemExtension(std::string(T::URL),
                                                    [] { return std::unique_ptr<UIKit::GComponent>(new T()); });
}

} // namespace UI

// A binding class without fields of its own: its URL, CreateInstance and nothing else.
#define HATCH_PLAIN_BINDING(Class, Base, Package, Component)                                       \
    class Class : public Base {                                                                    \
    public:                                                                                        \
        static constexpr const char* URL = "ui://" Package "/" Component;                          \
        static std::unique_ptr<Class> CreateInstance() { return CreateBinding<Class>(Package, Component); } \
    };

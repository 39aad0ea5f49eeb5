#pragma once
// Helpers of the UI bindings: each binding class is a toolkit component whose fields are its
// component's named children, controllers and transitions, looked up by name when the toolkit
// builds it. A class lists its fields once, as X(kind, Type, name) entries of a macro, and
// HATCH_BINDING turns the list into the fields, their lookup and a report of what was found.
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"
#include "platform/ui/Controller.h"
#include "platform/ui/List.h"
#include "platform/ui/Transition.h"
#include "platform/ui/UIPackage.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace UI {

// The component as the binding class registered for it, or nullptr when it was built as
// another class (its binder did not run) or is missing from its package.
template <class T> std::unique_ptr<T> CreateBinding(std::string_view packageName, std::string_view componentName) {
    std::unique_ptr<UIKit::GComponent> made = UIKit::UIPackage::CreateObject(packageName, componentName);
    if (auto* typed = dynamic_cast<T*>(made.get())) {
        made.release();
        return std::unique_ptr<T>(typed);
    }
    if (made) Debug::LogError("UI binding: " + std::string(componentName) + " was not built as its binding class");
    return nullptr;
}

// A child of the built component as the field's kind; nullptr when the component lacks it, and
// an error line (and nullptr) when the child is of another kind.
template <class T> T* BindChild(UIKit::GComponent& owner, std::string_view childName) {
    UIKit::GObject* child = owner.GetChild(childName);
    if (child == nullptr) return nullptr;
    T* typed = dynamic_cast<T*>(child);
    if (typed == nullptr)
        Debug::LogError("UI binding: " + owner.name + "." + std::string(childName) + " is not a " +
                        std::string(TypeNameOf<T>()));
    return typed;
}

template <class T> void SetExtension() {
    UIKit::UIObjectFactory::SetPackageItemExtension(std::string(T::URL),
                                                    [] { return std::unique_ptr<UIKit::GComponent>(new T()); });
}

// One field of a binding: its name, kind ("child", "ctrl", "trans"), C++ type and whether the
// built component filled it.
struct BindingField {
    const char* name;
    const char* kind;
    const char* type;
    bool bound;
};

} // namespace UI

#define HATCH_BINDING_DECLARE(kind, Type, field) Type* field = nullptr;
#define HATCH_BINDING_FILL_child(Type, field) field = ::UI::BindChild<Type>(*this, #field);
#define HATCH_BINDING_FILL_ctrl(Type, field) field = GetController(#field);
#define HATCH_BINDING_FILL_trans(Type, field) field = GetTransition(#field);
#define HATCH_BINDING_FILL(kind, Type, field) HATCH_BINDING_FILL_##kind(Type, field)
#define HATCH_BINDING_INFO(kind, Type, field) ::UI::BindingField{#field, #kind, #Type, field != nullptr},

// The members every binding class has; a class with logic of its own writes its own
// ConstructFromXML and calls BindFields there.
#define HATCH_BINDING_MEMBERS(Class, Base, Package, UrlText, Component, FIELDS)                          \
    static constexpr const char* URL = UrlText;                                                           \
    static constexpr const char* PackageName = Package;                                                   \
    static constexpr const char* ComponentName = Component;                                               \
    FIELDS(HATCH_BINDING_DECLARE)                                                                          \
    static std::unique_ptr<Class> CreateInstance() { return ::UI::CreateBinding<Class>(Package, Component); } \
    void BindFields() { FIELDS(HATCH_BINDING_FILL) }                                                       \
    std::vector<::UI::BindingField> BoundFields() const { return {FIELDS(HATCH_BINDING_INFO)}; }

#define HATCH_BINDING(Class, Base, Package, UrlText, Component, FIELDS)                \
    class Class : public Base {                                                         \
    public:                                                                             \
        HATCH_BINDING_MEMBERS(Class, Base, Package, UrlText, Component, FIELDS)         \
        void ConstructFromXML(const Json* description) override {                        \
            Base::ConstructFromXML(description);                                        \
            BindFields();                                                               \
        }                                                                               \
    };

#pragma once
// One registration of the window registry, and the class handles it is made of: a binder class
// (its static BindAll), a binding class (its static CreateInstance) and a window class (made with
// the values of an open).
#include "core/startup/WindowId.h"
#include "platform/ui/GObject.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

class WindowExtend;

struct BinderType {
    std::string name;
    void (*BindAll)() = nullptr;
};
struct SkinType {
    std::string name;
    std::function<std::unique_ptr<UIKit::GComponent>()> CreateInstance;
};
struct WindowType {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    // Makes the window with the values of an open; nullptr when the class takes no such values.
    std::function<std::shared_ptr<WindowExtend>(const std::vector<std::any>&)> create;
};

template <class T> BinderType BinderTypeOf() { return BinderType{std::string(TypeNameOf<T>()), &T::BindAll}; }
template <class T> SkinType SkinTypeOf() {
    return SkinType{std::string(TypeNameOf<T>()), [] { return std::unique_ptr<UIKit::GComponent>(T::CreateInstance().release()); }};
}
// Window classes take the open's values through a constructor of `const std::vector<std::any>&`
// when they have one, else they are made without arguments.
template <class T> WindowType WindowTypeOf() {
    WindowType t;
    t.name = std::string(TypeNameOf<T>());
    t.type = std::type_index(typeid(T));
    t.create = [](const std::vector<std::any>& values) -> std::shared_ptr<WindowExtend> {
        if constexpr (std::is_constructible_v<T, const std::vector<std::any>&>) return std::make_shared<T>(values);
        else {
            (void)values;
            return std::make_shared<T>();
        }
    };
    return t;
}

struct WindowInfo {
    WindowId windowId{};
    std::string packageName;
    BinderType binderType;
    SkinType skinType;
    WindowType windowType;
    bool multiOpen = false;
};

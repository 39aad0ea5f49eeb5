#pragma once
// A weak handle to an engine object. It holds the object's id and resolves it through the object
// table on every use, so a handle to a destroyed object reads as nullptr instead of dangling.
#include "platform/engine/Object.h"

#include <cstddef>
#include <functional>
#include <type_traits>

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), id_(IdOf(object)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // nullptr once the object is destroyed (or when the handle is empty).
    T* get() const { return id_ != 0 && Object::IsAlive(id_) ? ptr_ : nullptr; }
    operator T*() const { return get(); }
    // Throws MissingReferenceException instead of dereferencing a dead object.
    T* operator->() const {
        T* p = get();
        if (p == nullptr) Object::ThrowMissing(id_ != 0);
        return p;
    }
    T& operator*() const { return *operator->(); }

    void reset() { ptr_ = nullptr; id_ = 0; }
    ObjectId id() const { return id_; }

    // Two handles are equal when they resolve to the same object (all dead handles are equal).
    template <class U>
    bool operator==(const Ref<U>& other) const { return static_cast<const void*>(AsObject(get())) == static_cast<const void*>(AsObject(other.get())); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(T* other) const { return get() == other; }

private:
    template <class U> friend class Ref;

    static const Object* AsObject(const T* p) {
        if (p == nullptr) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) return p;
        else return dynamic_cast<const Object*>(p);
    }
    static ObjectId IdOf(const T* p) {
        const Object* o = AsObject(p);
        return o != nullptr ? o->GetInstanceID() : 0;
    }

    T* ptr_ = nullptr;
    ObjectId id_ = 0;
};

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& r) const noexcept { return std::hash<ObjectId>{}(r.id()); }
};

#pragma once
// A scene object: a name, a tag, a layer, an active flag, a Transform and a list of components.
// Scene objects are owned by the engine: make them with GameObject::Create, Instantiate or a scene
// load, and end them with Object::Destroy. Templates loaded from "Prefabs/..." are GameObjects too,
// outside any scene: they never wake and only serve as originals for Instantiate.
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

struct ComponentType;
template <class T> const ComponentType& TypeOf();
class MonoBehaviour;
class Collider;

namespace engine_detail {
// The component as a T, or nullptr: a look at its class's traits and type first, so the common
// misses (and hits on the exact class) need no dynamic_cast.
template <class T> T* ComponentAs(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);
    } else if constexpr (std::is_same_v<T, Behaviour>) {
        return (c->traits() & kBehaviour) != 0 ? static_cast<T*>(c) : nullptr;
    } else if constexpr (std::is_same_v<T, MonoBehaviour>) {
        return (c->traits() & kMonoBehaviour) != 0 ? static_cast<T*>(c) : nullptr;
    } else if constexpr (std::is_same_v<T, Collider>) {
        return (c->traits() & kCollider) != 0 ? static_cast<T*>(c) : nullptr;
    } else {
        if (&c->type() == &TypeOf<T>()) return static_cast<T*>(c);
        if constexpr (std::is_final_v<T>) return nullptr;
        if constexpr (std::is_base_of_v<MonoBehaviour, T>) {
            if ((c->traits() & kMonoBehaviour) == 0) return nullptr;
        } else if constexpr (std::is_base_of_v<Collider, T>) {
            if ((c->traits() & kCollider) == 0) return nullptr;
        } else if constexpr (std::is_base_of_v<Behaviour, T>) {
            if ((c->traits() & kBehaviour) == 0) return nullptr;
        }
        return dynamic_cast<T*>(c);
    }
}
} // namespace engine_detail

class GameObject final : public Object {
public:
    // A new active object in the active scene, at the origin.
    static GameObject* Create(std::string name = "New Game Object");

    std::string name() const override { return Object::name(); }
    void SetName(std::string name) override { Object::SetName(std::move(name)); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Physics layer 0..31.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    Scene scene() const { return Scene(scene_); }
    // A template ("Prefabs/...") rather than a scene object.
    bool isAsset() const { return !assetPath_.empty(); }
    const std::string& assetPath() const { return assetPath_; }

    // Adds a component; on an active object it wakes (Awake, then OnEnable) before this returns.
    template <class T> T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        return static_cast<T*>(AddComponentOfType(TypeOf<T>()));
    }
    // By registered type name; nullptr (and an error line) for an unknown name.
    Component* AddComponent(std::string_view typeName);
    Component* AddComponentOfType(const ComponentType& type);

    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (T* t = engine_detail::ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> bool TryGetComponent(T*& out) const { return (out = GetComponent<T>()) != nullptr; }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (T* t = engine_detail::ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects are skipped unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !SearchActive()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then up the parents.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g != nullptr; g = g->Parent())
            if (includeInactive || g->SearchActive())
                if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const GameObject* g = this; g != nullptr; g = g->Parent())
            if (includeInactive || g->SearchActive())
                for (T* t : g->GetComponents<T>()) out.push_back(t);
        return out;
    }
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int index) const {
        return index >= 0 && index < componentCount() ? components_[static_cast<std::size_t>(index)].get() : nullptr;
    }

    // Calls the handler registered under `method` on every component of this object that has one.
    void SendMessage(std::string_view method, SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // An active scene object by name, or by path from a root ("Canvas/Joystick"); nullptr if none.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    GameObject();
    GameObject* Parent() const;
    // Templates are never active in a hierarchy; searches in them follow their active flags.
    bool SearchActive() const { return assetPath_.empty() ? activeInHierarchy_ : activeSelf_; }
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !SearchActive()) return;
        for (const auto& c : components_)
            if (T* t = engine_detail::ComponentAs<T>(c.get())) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    std::string assetPath_;
    int layer_ = 0;
    int scene_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool destroyQueued_ = false;
};

// Component shortcuts to its object.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> bool Component::TryGetComponent(T*& out) const { return gameObject_->TryGetComponent(out); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_->GetComponentsInParent<T>(includeInactive);
}

namespace engine_detail {
// Index of the component within its object, and the same slot of another object.
int ComponentIndex(const Component* c);
std::vector<GameObject*> SceneObjects(bool includeInactive);
} // namespace engine_detail

template <class T> T* Object::Instantiate(const T* original) {
    if (original == nullptr) { Instantiate(static_cast<const GameObject*>(nullptr)); return nullptr; }
    GameObject* copy = Instantiate(original->gameObject());
    return copy ? dynamic_cast<T*>(copy->GetComponentAt(engine_detail::ComponentIndex(original))) : nullptr;
}
template <class T> T* Object::Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace) {
    if (original == nullptr) { Instantiate(static_cast<const GameObject*>(nullptr)); return nullptr; }
    GameObject* copy = Instantiate(original->gameObject(), parent, instantiateInWorldSpace);
    return copy ? dynamic_cast<T*>(copy->GetComponentAt(engine_detail::ComponentIndex(original))) : nullptr;
}
template <class T> T* Object::Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                                          Transform* parent) {
    if (original == nullptr) { Instantiate(static_cast<const GameObject*>(nullptr)); return nullptr; }
    GameObject* copy = Instantiate(original->gameObject(), position, rotation, parent);
    return copy ? dynamic_cast<T*>(copy->GetComponentAt(engine_detail::ComponentIndex(original))) : nullptr;
}

template <class T> T* Object::FindObjectOfType(bool includeInactive) {
    for (GameObject* g : engine_detail::SceneObjects(includeInactive))
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}
template <class T> std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* g : engine_detail::SceneObjects(includeInactive))
        for (T* t : g->GetComponents<T>()) out.push_back(t);
    return out;
}

#pragma once
// Component: a part of a scene object. Behaviour: a component that can be enabled and disabled and
// that the engine calls through the frame's life cycle:
//   Awake (once, when its object is first active), OnEnable (each time it becomes active and enabled),
//   Start (once, before its first FixedUpdate/Update, only while active and enabled),
//   FixedUpdate (each physics step), Update, LateUpdate (each frame),
//   OnDisable (each time it stops being active and enabled), OnDestroy (once, if it ever woke).
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ComponentType;

namespace engine_detail {
// What the engine needs to know of a component's class without a cast: its kind, and which frame
// and contact callbacks it overrides (an override that is not there is never called).
enum Trait : std::uint32_t {
    kBehaviour = 1u << 0,
    kMonoBehaviour = 1u << 1,
    kCollider = 1u << 2,
    kRigidbody = 1u << 3,
    kCharacterController = 1u << 4,
    kFixedUpdate = 1u << 5,
    kUpdate = 1u << 6,
    kLateUpdate = 1u << 7,
    kTriggerEnter = 1u << 8,
    kTriggerStay = 1u << 9,
    kTriggerExit = 1u << 10,
    kCollisionEnter = 1u << 11,
    kCollisionStay = 1u << 12,
    kCollisionExit = 1u << 13,
};
} // namespace engine_detail

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }

    std::string name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> bool TryGetComponent(T*& out) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // The registered (or C++) type of this component.
    const ComponentType& type() const { return *type_; }
    // engine_detail::Trait bits of its class.
    std::uint32_t traits() const { return traits_; }

    // No serialised fields at this level; see HATCH_FIELDS in ComponentRegistry.h.
    template <class V> void VisitFields(V&) {}

protected:
    Component() = default;

    // Hooks for engine stand-ins (colliders...): called around the life cycle, before the user's.
    virtual void EngineAwake() {}
    virtual void EngineEnable() {}
    virtual void EngineDisable() {}
    virtual void EngineDestroy() {}

private:
    friend class World;
    friend class GameObject;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr; // its object's, set with gameObject_
    const ComponentType* type_ = nullptr;
    std::uint32_t traits_ = 0;
    bool awake_ = false;      // Awake has run
    bool destroying_ = false; // destruction has begun
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object active in the hierarchy (and woken).
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Behaviour() = default;

private:
    friend class World;
    bool enabled_ = true;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    // Index in each phase's list (FixedUpdate, Update, LateUpdate) of a class that has the phase.
    std::size_t phaseSlot_[3] = {static_cast<std::size_t>(-1), static_cast<std::size_t>(-1), static_cast<std::size_t>(-1)};
};

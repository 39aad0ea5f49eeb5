#pragma once
// Component: a part of a scene object. Behaviour: a component that can be enabled and disabled and
// that the engine calls through the frame's life cycle:
//   Awake (once, when its object is first active), OnEnable (each time it becomes active and enabled),
//   Start (once, before its first FixedUpdate/Update, only while active and enabled),
//   FixedUpdate (each physics step), Update, LateUpdate (each frame),
//   OnDisable (each time it stops being active and enabled), OnDestroy (once, if it ever woke).
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

#include <string>
#include <string_view>
#include <vector>

struct ComponentType;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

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
    const ComponentType* type_ = nullptr;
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
    std::size_t slot_ = static_cast<std::size_t>(-1); // index in the frame's behaviour list
};

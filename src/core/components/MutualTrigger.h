#pragma once
// A trigger volume that turns the physics contact reports into four game notices about a body:
// it entered, it came to rest for the first time, it stays (once per physics step), it left.
// Each notice is a virtual for derived classes followed by an event for listeners.
//
// Bodies are told apart by their rigid body or character controller (else their object), so the
// colliders of one body count as one: it enters once and leaves when its last collider has left.
// Disabling the volume reports the exit of every body inside, so no derived class is left
// "inside"; a body still there when the volume is enabled again enters anew at its next stay.
#include "core/components/SceneEvent.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Layers.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Physics/Collider.h"

#include <vector>

class MutualTrigger : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, onTriggerEnter, onFirstStop, onTriggerStay, onTriggerExit, _isShowLog, _triggerLayer,
                 _isNeedStop, _collider)

    SceneEvent<> onTriggerEnter;
    SceneEvent<> onFirstStop;
    SceneEvent<> onTriggerStay;
    SceneEvent<> onTriggerExit;

    // Resizes a box collider (size, then centre, in the volume's local units); any other kind warns.
    void SetSize(const Vector3& center, const Vector3& size);
    void SetSize(const BoxCollider* collider);

    // The engine's contact reports.
    void OnTriggerEnter(Collider* other) final;
    void OnTriggerStay(Collider* other) final;
    void OnTriggerExit(Collider* other) final;
    // The disable hook: reports the exits and clears the run-time state. Overrides call it.
    void OnDisable() override;

    // Bodies counted inside now.
    int BodyCount() const { return static_cast<int>(_bodies.size()); }

protected:
    // `other` is the collider of the other body (none when a body's collider is gone by the time
    // the volume is disabled).
    virtual void OnEnter(Collider* other) { (void)other; }
    virtual void OnFirstStop(Collider* other) { (void)other; }
    virtual void OnStay(Collider* other) { (void)other; }
    virtual void OnExit(Collider* other) { (void)other; }

    bool _isShowLog = false;
    LayerMask _triggerLayer;
    bool _isNeedStop = false;
    Ref<Collider> _collider;
    bool _staying = false;    // a counted body is inside
    bool _firstStop = false;  // a body inside has had its first stop

private:
    struct Body {
        ObjectId id = 0;
        std::vector<ObjectId> colliders;
        Ref<Collider> last;
        bool firstStop = false;
        float lastStayStep = -1.f;  // the physics step whose stay was handled
    };

    bool Counts(Collider* other) const;
    void LogReport(const char* report, Collider* other) const;
    Body* Find(ObjectId body);
    void Enter(Body& body, Collider* other);
    void RefreshFlags();

    std::vector<Body> _bodies;  // in order of entry
};

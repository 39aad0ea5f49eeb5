#pragma once
// Keeps the object looking at a target after every frame's updates; it can first turn towards
// the target over a while and only then start following it.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"

class LookAtTarget : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _target, _up)
    ~LookAtTarget() override;

    void LookAt(Transform* target, const Vector3& up);
    // Turns towards where the target is now; follows it once the turn is over.
    void LookAt(Transform* target, const Vector3& up, float duration);

    void LateUpdate() override;

    Transform* Target() const { return _target.get(); }

protected:
    Ref<Transform> _target;
    Vector3 _up{0.f, 1.f, 0.f};
};

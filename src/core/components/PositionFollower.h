#pragma once
// Keeps the object at a fixed offset from a target, taken when the target is set.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"

class PositionFollower : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _target, offset)
    ~PositionFollower() override;

    Vector3 offset{0.f};

    void Awake() override;
    void LateUpdate() override;
    void SetTarget(Transform* target);

protected:
    Ref<Transform> _target;
};

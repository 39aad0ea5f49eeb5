/*
 * Records the world-space gap to the target in Awake or SetTarget and reapplies it in LateUpdate,
 * after the frame's Update calls; without a live target the object is left where it is.
 */
#include "core/components/PositionFollower.h"

#include "platform/engine/Transform.h"

HATCH_REGISTER_COMPONENT(PositionFollower);

PositionFollower::~PositionFollower() = default;

void PositionFollower::Awake() {
    if (Transform* target = _target.get()) offset = transform()->position() - target->position();
}

void PositionFollower::SetTarget(Transform* target) {
    _target = target;
    if (Object::IsAlive(target)) offset = transform()->position() - target->position();
}

void PositionFollower::LateUpdate() {
    if (Transform* target = _target.get()) transform()->SetPosition(target->position() + offset);
}

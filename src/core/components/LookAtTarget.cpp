/*
 * Follows `_target` in LateUpdate; the timed overload tweens the rotation first and hands over to
 * the immediate one on completion.
 */
#include "core/components/LookAtTarget.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

HATCH_REGISTER_COMPONENT(LookAtTarget);

LookAtTarget::~LookAtTarget() = default;

void LookAtTarget::LookAt(Transform* target, const Vector3& up) {
    _target = target;
    _up = up;
}

void LookAtTarget::LookAt(Transform* target, const Vector3& up, float duration) {
    if (!Object::IsAlive(target)) return;
    // Refs, not raw pointers, since either object may be destroyed during the turn. If the target
    // is gone by then, `_target` becomes none and nothing is followed.
    Ref<LookAtTarget> self(this);
    Ref<Transform> next(target);
    Tweening::DOLookAt(transform(), target->position(), duration, up).OnComplete([self, next, up] {
        if (LookAtTarget* me = self.get()) me->LookAt(next.get(), up);
    });
}

void LookAtTarget::LateUpdate() {
    if (Transform* target = _target.get()) transform()->LookAt(target, _up);
}

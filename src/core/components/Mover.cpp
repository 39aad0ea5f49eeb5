/*
 * Starts position tweens on the object's transform and attaches the callback, if given, to their
 * completion. A point and a path use ready-made tweens; a target that may move needs a custom one
 * that reads its position at each update.
 */
#include "core/components/Mover.h"

#include "platform/engine/Transform.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT(Mover);

using namespace Tweening;

Mover::~Mover() = default;

void Mover::MoveTo(Transform* target, float duration, Ease ease, Callback onMoveOver) {
    // With no live target no tween starts, so `onMoveOver` is not called either.
    if (!Object::IsAlive(target)) return;
    _startPos = transform()->position();
    Ref<Transform> self(transform());
    Ref<Transform> goal(target);
    const Vector3 start = _startPos;
    Tween tween = Tweens::Custom(
        {},
        [self, goal, start](float f) {
            Transform* me = self.get();
            Transform* to = goal.get();
            if (me == nullptr || to == nullptr) return;
            // Holds an ease that overshoots within the way from start to target.
            f = std::clamp(f, 0.f, 1.f);
            // Measured from the fixed start, not from the current position: from 0 towards a
            // target at 10, f = 0.5 gives 5; if the target has moved to 20 by f = 0.75, it gives
            // 15.
            me->SetPosition(start + (to->position() - start) * f);
        },
        duration);
    tween.SetEase(ease).SetTarget(*transform());
    if (onMoveOver) tween.OnComplete(std::move(onMoveOver));
}

void Mover::MoveTo(const Vector3& pos, float duration, Ease ease, Callback onMoveOver) {
    Tween tween = DOMove(transform(), pos, duration, false).SetEase(ease);
    if (onMoveOver) tween.OnComplete(std::move(onMoveOver));
}

void Mover::MoveToByCurvePath(const std::vector<Vector3>& path, PathType pathType, float duration, Ease ease,
                              Callback onMoveOver) {
    Tween tween = DOPath(transform(), path, duration, pathType, 10).SetEase(ease);
    if (onMoveOver) tween.OnComplete(std::move(onMoveOver));
}

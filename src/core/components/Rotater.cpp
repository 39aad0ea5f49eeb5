/*
 * Starts a tween for each RotateTo call, either chasing a target's present rotation through Blend
 * or heading for a fixed one. Both overloads finish in RotateOver, which calls the listeners and
 * then empties the list. The lambdas hold Refs, so objects destroyed midway are skipped.
 */
#include "core/components/Rotater.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT(Rotater);

using namespace Tweening;

Rotater::~Rotater() = default;

// A raw blend of the four components passes near zero between q and -q (the same rotation) and
// is not a rotation in between: blend towards the nearer sign and normalise.
Quaternion Rotater::Blend(const Quaternion& from, const Quaternion& to, float f) {
    f = std::clamp(f, 0.f, 1.f);
    const Quaternion near = glm::dot(from, to) < 0.f ? -to : to;
    const Quaternion q = from + (near - from) * f;
    const float length = glm::length(q);
    // Unit inputs do not get here: at worst, with dot 0 and f 0.5, the length is about 0.707. The
    // negated comparison also catches a NaN length.
    if (!(length > 1e-6f)) return glm::normalize(near);
    return q / length;
}

void Rotater::RotateTo(Transform* target, float duration, Ease ease) {
    if (!Object::IsAlive(target)) return;
    _startRotation = transform()->rotation();
    Ref<Rotater> self(this);
    Ref<Transform> me(transform());
    Ref<Transform> goal(target);
    // Captured by value, so a later call that overwrites _startRotation does not shift the
    // starting point of this tween.
    const Quaternion start = _startRotation;
    Tweens::Custom(
        {},
        [me, goal, start](float f) {
            Transform* t = me.get();
            Transform* to = goal.get();
            if (t != nullptr && to != nullptr) t->SetRotation(Blend(start, to->rotation(), f));
        },
        duration)
        .SetEase(ease)
        .SetTarget(*transform())
        .OnComplete([self] {
            if (Rotater* r = self.get()) r->RotateOver();
        });
}

void Rotater::RotateTo(const Quaternion& rotation, float duration, Ease ease) {
    Ref<Rotater> self(this);
    DORotateQuaternion(transform(), rotation, duration).SetEase(ease).OnComplete([self] {
        if (Rotater* r = self.get()) r->RotateOver();
    });
}

void Rotater::RotateOver() {
    calleeOnRotateOver.SafeInvoke();
    calleeOnRotateOver.Clear();
}

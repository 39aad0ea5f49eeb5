#pragma once
// Turns the object: after a target that may itself turn, or to a set rotation. The callbacks
// added to calleeOnRotateOver hear the end of the next rotation only.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/lang/Delegate.h"
#include "platform/tween/Ease.h"

class Rotater : public MonoBehaviour {
public:
    ~Rotater() override;

    Action<> calleeOnRotateOver;

    // Each update the rotation is the eased share of the way from where it started to the target's
    // rotation now, along the shorter way round.
    void RotateTo(Transform* target, float duration, Tweening::Ease ease);
    void RotateTo(const Quaternion& rotation, float duration, Tweening::Ease ease);

    // The blend of the follow-rotation: a unit quaternion on the shorter arc from `from` towards
    // `to`, f limited to 0..1.
    static Quaternion Blend(const Quaternion& from, const Quaternion& to, float f);

protected:
    Quaternion _startRotation{1.f, 0.f, 0.f, 0.f};

private:
    void RotateOver();
};

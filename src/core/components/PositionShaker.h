#pragma once
// Shakes the object's position around its resting place; the strength is given in world units,
// whatever the parent's scale.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

class PositionShaker : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _defalutShakeDuraiotn, _defalutShakeStrength)
    ~PositionShaker() override;

    // A duration or strength below 0.0001 takes the default. While a shake plays the call is
    // ignored, unless isForceReplay ends that shake (back at rest) and starts anew.
    void Shake(float duration, float strength, bool isForceReplay);
    void Shake(float duration, const Vector3& strength, bool isForceReplay);

    bool IsShaking() const { return _shakeTween.IsActive(); }

    void OnDestroy() override;

protected:
    float _defalutShakeDuraiotn = 0.5f;
    float _defalutShakeStrength = 0.2f;
    Tweening::Tween _shakeTween;

private:
    // False when a shake plays and is to be left alone.
    bool MakeRoom(bool isForceReplay);
    void Begin(Tweening::Tween shake);
};

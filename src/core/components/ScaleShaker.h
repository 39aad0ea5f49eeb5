#pragma once
// Gives the object a squeeze: its scale goes to (1 - strength) of itself and back. A positive
// strength squeezes, a negative one swells.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

class ScaleShaker : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _defalutShakeDuraiotn, _defalutShakeStrength)
    ~ScaleShaker() override;

    // With the defaults.
    void Shake(bool isForceReplay);
    void Shake(float duration, float strength, bool isForceReplay);
    // A duration not above zero or a zero strength takes the default. While a squeeze runs the
    // call is ignored, unless isForceReplay stops it, puts the scale back and squeezes anew.
    void Shake(float duration, const Vector3& strength, bool isForceReplay);

    bool IsShaking() const { return _shakeTween.IsActive(); }

    void OnDestroy() override;

protected:
    float _defalutShakeDuraiotn = 0.2f;
    Vector3 _defalutShakeStrength{0.1f, 0.1f, 0.1f};
    Tweening::Sequence _shakeTween;
    Vector3 _startScale{1.f};
};

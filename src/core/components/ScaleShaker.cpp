/*
 * Squeezes the local scale and restores it, each in half the duration, with one sequence at a time
 * in _shakeTween. The simpler overloads forward to the vector one, which records _startScale as
 * the scale to return to.
 */
#include "core/components/ScaleShaker.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

#include <glm/gtx/norm.hpp>
#include <limits>

HATCH_REGISTER_COMPONENT(ScaleShaker);

using namespace Tweening;

ScaleShaker::~ScaleShaker() = default;

void ScaleShaker::Shake(bool isForceReplay) {
    Shake(_defalutShakeDuraiotn, _defalutShakeStrength, isForceReplay);
}

void ScaleShaker::Shake(float duration, float strength, bool isForceReplay) {
    Shake(duration, Vector3(strength), isForceReplay);
}

void ScaleShaker::Shake(float duration, const Vector3& strength, bool isForceReplay) {
    // Written as a negated comparison so that NaN takes the default along with zero and negative
    // durations.
    if (!(duration >= std::numeric_limits<float>::min())) duration = _defalutShakeDuraiotn;
    const Vector3 s = glm::length2(strength) < 1e-10f ? _defalutShakeStrength : strength;

    Transform* t = transform();
    if (_shakeTween.IsActive()) {
        if (!isForceReplay) return;
        _shakeTween.Kill(false);
        // The scale must be restored before it is read again below; otherwise each forced replay
        // would take a squeezed scale as the resting one.
        t->SetLocalScale(_startScale);
    }
    _startScale = t->localScale();
    // Strength 0.2 on a scale of 2 gives (1 - 0.2) * 2 = 1.6, worked out per axis.
    const Vector3 squeezed = (Vectors::one - s) * _startScale;

    Ref<ScaleShaker> self(this);
    _shakeTween = Tweens::NewSequence();
    _shakeTween.Append(DOScale(t, squeezed, duration / 2.f)).Append(DOScale(t, _startScale, duration / 2.f));
    // Only the squeeze still current is cleared; a weak pointer, so the callback does not keep its
    // own tween alive.
    _shakeTween.OnKill([self, core = std::weak_ptr(_shakeTween.Core())] {
        ScaleShaker* me = self.get();
        if (me != nullptr && me->_shakeTween.Core() == core.lock()) me->_shakeTween = Sequence();
    });
}

void ScaleShaker::OnDestroy() {
    if (_shakeTween.IsActive()) _shakeTween.Kill(false);
    _shakeTween = Tweening::Sequence();
}

/*
 * Plays at most one position shake at a time, held in _shakeTween. Both Shake overloads replace
 * too small arguments with the defaults, ask MakeRoom whether they may start, convert the strength
 * to the parent's scale and hand the new tween to Begin. Begin stores it and arranges for the
 * handle to be emptied on completion.
 */
#include "core/components/PositionShaker.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

#include <cmath>
#include <glm/gtx/norm.hpp>

HATCH_REGISTER_COMPONENT(PositionShaker);

using namespace Tweening;

namespace {

constexpr float kLeast = 0.0001f;

// A zero parent scale would divide by zero: such an axis keeps the strength as given.
float PerParentScale(float strength, float scale) {
    // A world strength of 0.2 under a parent scaled by 2 becomes 0.1, which the parent's scale
    // turns back into 0.2.
    return std::abs(scale) < 1e-6f ? strength : strength / scale;
}

} // namespace

PositionShaker::~PositionShaker() = default;

bool PositionShaker::MakeRoom(bool isForceReplay) {
    if (!_shakeTween.IsActive()) return true;
    if (!isForceReplay) return false;
    // Completing the old shake puts the object back at rest; otherwise the next one would take a
    // displaced position as its centre.
    _shakeTween.Kill(true);
    _shakeTween = Tween();
    return true;
}

void PositionShaker::Shake(float duration, float strength, bool isForceReplay) {
    if (duration < kLeast) duration = _defalutShakeDuraiotn;
    if (strength < kLeast) strength = _defalutShakeStrength;
    if (!MakeRoom(isForceReplay)) return;
    // The single strength is divided by the parent's x scale alone; the vector overload converts
    // each axis separately.
    if (const Transform* parent = transform()->parent())
        strength = PerParentScale(strength, parent->lossyScale().x);
    Begin(DOShakePosition(transform(), duration, strength, 10, 90.f, false, true));
}

void PositionShaker::Shake(float duration, const Vector3& strength, bool isForceReplay) {
    if (duration < kLeast) duration = _defalutShakeDuraiotn;
    Vector3 s = strength;
    // The length decides, so (0, 0.3, 0) stays a shake along y only.
    if (glm::length(s) < kLeast) s = Vectors::one * _defalutShakeStrength;
    if (!MakeRoom(isForceReplay)) return;
    if (const Transform* parent = transform()->parent()) {
        const Vector3 scale = parent->lossyScale();
        s = Vector3(PerParentScale(s.x, scale.x), PerParentScale(s.y, scale.y), PerParentScale(s.z, scale.z));
    }
    Begin(DOShakePosition(transform(), duration, s, 10, 90.f, false, true));
}

void PositionShaker::Begin(Tween shake) {
    _shakeTween = std::move(shake);
    // Only the shake still current is cleared; a weak pointer, so the callback does not keep its
    // own tween alive.
    Ref<PositionShaker> self(this);
    _shakeTween.OnComplete([self, core = std::weak_ptr(_shakeTween.Core())] {
        PositionShaker* me = self.get();
        if (me != nullptr && me->_shakeTween.Core() == core.lock()) me->_shakeTween = Tween();
    });
}

void PositionShaker::OnDestroy() {
    if (_shakeTween.IsActive()) _shakeTween.Kill(false);
    _shakeTween = Tween();
}

#pragma once
// The ease curves of the tweening library: Robert Penner's set, plus the default ease that a
// tween takes when it is given none.
#include "platform/lang/TypeName.h"

namespace Tweening {

enum class Ease {
    Unset = 0,  // take the library's default ease
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

HATCH_ENUM_NAMES(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                 InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                 InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
                 InOutBack, InBounce, OutBounce, InOutBounce)

enum class LoopType { Restart, Yoyo };
HATCH_ENUM_NAMES(LoopType, Restart, Yoyo)

// Overshoot of the Back eases (about 10% past the end).
inline constexpr float kBackOvershoot = 1.70158f;

// The eased progress for t in 0..1 (t is limited to that range first). Every ease maps 0 to 0
// and 1 to 1; Back and Elastic leave 0..1 in between. Unset evaluates the default ease.
float EvaluateEase(Ease ease, float t);

} // namespace Tweening

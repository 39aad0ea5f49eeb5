// The tweening library: every tween, the default ease.
#include "support/ResetBetweenTests.h"

#include "platform/tween/Tween.h"

namespace {
const testreset::Step kTweens(testreset::kStatics, "the tweens", [] {
    Tweening::Tweens::Reset();
    Tweening::Tweens::defaultEaseType = Tweening::Ease::OutQuad;
});
} // namespace

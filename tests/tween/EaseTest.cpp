/*
 * Checks the easing curves as plain functions, with no tween running. One test compares a table of
 * inputs with expected outputs, and the others hold the rules around them: start and end values,
 * enum names that parse back, input limits and the fallback for an unset ease. The calls go
 * straight to EvaluateEase, so a failure here points at a formula and not at frame timing.
 */
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

using Tweening::Ease;
using Tweening::EvaluateEase;

namespace {

// One sample of one curve, compared within 1e-5. A point away from 0 and 1 is what tells curves
// apart, since they agree at both ends.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Reference values worked out by hand from Penner's formulas.
const EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},   {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InCirc, 0.5f, 0.1339746f},
    {Ease::OutCirc, 0.5f, 0.8660254f},   {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InBounce, 0.5f, 0.234375f},   {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 0.3025f},    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

} // namespace

TEST(Ease, MatchesReferenceValues) {
    for (const auto& c : kCases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f)
            << EnumToString(c.ease) << " at " << c.t;
}

TEST(Ease, EveryEaseRunsFromZeroToOne) {
    // Walks the enum by integer, so the eases must stay contiguous from Linear to InOutBounce; one
    // placed after InOutBounce would not be visited.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(ease, 0.f), 0.f, 1e-6f) << EnumToString(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1.f), 1.f, 1e-6f) << EnumToString(ease);
        // Starts at a value the loop is not looking for, so a parse that reports success without
        // writing its result still fails the comparison.
        Ease parsed = Ease::Unset;
        EXPECT_TRUE(EnumTryParse(EnumToString(ease), parsed));
        EXPECT_EQ(parsed, ease);
    }
}

TEST(Ease, BackOvershootsAndInputIsLimited) {
    float peak = 0.f;
    // The top of the curve lies near t = 0.58, so one sample at 0.5 (1.0877) would miss it; steps
    // of 0.01 come close enough.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, EvaluateEase(Ease::OutBack, i / 100.f));
    EXPECT_GT(peak, 1.09f);  // about 10% past the end
    EXPECT_LT(peak, 1.11f);
    // Linear returns its input, so 1 for 1.5 can only come from limiting t.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Linear, 1.5f), 1.f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Linear, -0.5f), 0.f);
}

TEST(Ease, UnsetFollowsTheDefault) {
    // 1 - (1 - 0.5)^2 = 0.75, clearly apart from the 0.5 that Linear gives below.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Unset, 0.5f), 0.75f);  // OutQuad
    Tweening::Tweens::defaultEaseType = Ease::Linear;
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Unset, 0.5f), 0.5f);
}

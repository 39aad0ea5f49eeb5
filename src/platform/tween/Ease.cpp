/*
 * Turns linear progress into eased progress. EvaluateEase cleans its input, settles which ease
 * applies and picks one formula, passing the elastic and bounce curves to the helpers above it.
 * The in-out forms double t and join a half-height in curve to a half-height out curve at 0.5.
 * Nothing is stored between calls; the one outside value read is the library's default ease.
 */
#include "platform/tween/Ease.h"

#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tweening {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2.f;

// Four parabolas of equal steepness that meet at height 1. Each branch shifts t to the middle of
// its arc and adds the arc's lowest height. For t = 0.5 the second arc applies: t becomes about
// -0.0455 and the result is 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitude 1 and a period of 0.3 of the duration (0.45 for the in-out form).
float InElastic(float t) {
    // At t = 0 the wave below gives about -0.0005, so the ends are returned exactly.
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    constexpr float p = 0.3f;
    constexpr float s = p / 4.f;
    t -= 1.f;
    return -(std::pow(2.f, 10.f * t) * std::sin((t - s) * 2.f * kPi / p));
}

float OutElastic(float t) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    constexpr float p = 0.3f;
    // A quarter period of shift puts the sine at -1 for t = 0, so the curve starts from 0.
    constexpr float s = p / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / p) + 1.f;
}

float InOutElastic(float t) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    constexpr float p = 0.3f * 1.5f;
    constexpr float s = p / 4.f;
    // Now -1..1; both halves give 0.5 where they meet at 0.
    t = t * 2.f - 1.f;
    if (t < 0.f) return -0.5f * std::pow(2.f, 10.f * t) * std::sin((t - s) * 2.f * kPi / p);
    return 0.5f * std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / p) + 1.f;
}

} // namespace

float EvaluateEase(Ease ease, float t) {
    // NaN would pass through clamp unchanged, so it is replaced first.
    if (std::isnan(t)) t = 0.f;
    t = std::clamp(t, 0.f, 1.f);
    if (ease == Ease::Unset) ease = Tweens::defaultEaseType;
    // The library default may itself be Unset; this second step ends the lookup.
    if (ease == Ease::Unset) ease = Ease::OutQuad;
    constexpr float s = kBackOvershoot;
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1.f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.f);
    case Ease::InOutQuad: {
        const float u = t * 2.f;
        if (u < 1.f) return 0.5f * u * u;
        const float v = u - 1.f;
        return -0.5f * (v * (v - 2.f) - 1.f);
    }
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        const float u = t - 1.f;
        return u * u * u + 1.f;
    }
    case Ease::InOutCubic: {
        float u = t * 2.f;
        if (u < 1.f) return 0.5f * u * u * u;
        // Shifts the second half to -1..0, ending at 0. For t = 0.75, u goes from 1.5 to -0.5 and
        // the result is 0.9375.
        u -= 2.f;
        return 0.5f * (u * u * u + 2.f);
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
        const float u = t - 1.f;
        return -(u * u * u * u - 1.f);
    }
    case Ease::InOutQuart: {
        float u = t * 2.f;
        if (u < 1.f) return 0.5f * u * u * u * u;
        u -= 2.f;
        return -0.5f * (u * u * u * u - 2.f);
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
        const float u = t - 1.f;
        return u * u * u * u * u + 1.f;
    }
    case Ease::InOutQuint: {
        float u = t * 2.f;
        if (u < 1.f) return 0.5f * u * u * u * u * u;
        u -= 2.f;
        return 0.5f * (u * u * u * u * u + 2.f);
    }
    // The power alone would give about 0.001 at t = 0.
    case Ease::InExpo: return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
    case Ease::OutExpo: return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo: {
        if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
        const float u = t * 2.f;
        if (u < 1.f) return 0.5f * std::pow(2.f, 10.f * (u - 1.f));
        return 0.5f * (2.f - std::pow(2.f, -10.f * (u - 1.f)));
    }
    // The root stays real because t was clamped to at most 1.
    case Ease::InCirc: return -(std::sqrt(1.f - t * t) - 1.f);
    case Ease::OutCirc: {
        const float u = t - 1.f;
        return std::sqrt(1.f - u * u);
    }
    case Ease::InOutCirc: {
        float u = t * 2.f;
        if (u < 1.f) return -0.5f * (std::sqrt(1.f - u * u) - 1.f);
        u -= 2.f;
        return 0.5f * (std::sqrt(1.f - u * u) + 1.f);
    }
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    // Negative while t is below s / (s + 1), about 0.63; t = 0.5 gives about -0.088.
    case Ease::InBack: return t * t * ((s + 1.f) * t - s);
    case Ease::OutBack: {
        const float u = t - 1.f;
        return u * u * ((s + 1.f) * u + s) + 1.f;
    }
    case Ease::InOutBack: {
        // Each half is drawn at half height, so the larger factor keeps the overshoot near 10%.
        const float s2 = s * 1.525f;
        float u = t * 2.f;
        if (u < 1.f) return 0.5f * (u * u * ((s2 + 1.f) * u - s2));
        u -= 2.f;
        return 0.5f * (u * u * ((s2 + 1.f) * u + s2) + 2.f);
    }
    // The out curve turned round in time and height: t = 0.5 gives 1 - 0.765625 = 0.234375.
    case Ease::InBounce: return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        if (t < 0.5f) return 0.5f * (1.f - OutBounce(1.f - t * 2.f));
        return 0.5f * OutBounce(t * 2.f - 1.f) + 0.5f;
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

} // namespace Tweening

#pragma once
// The settings of one animated motion as scene components expose them: how long, which ease and,
// where the motion needs one, a value (and rarely a second one). Set on the scene objects.
//   TweenParameter<Ease>               duration, ease
//   TweenParameter<T, Ease>            value, duration, ease
//   TweenParameter<T, Ease, U>         other, value, duration, ease
#include "platform/engine/ComponentRegistry.h"
#include "platform/tween/Ease.h"

template <class... Ts> struct TweenParameter;

template <class TEase> struct TweenParameter<TEase> {
    float duration{};
    TEase ease{};

    TweenParameter() = default;
    TweenParameter(float duration, TEase ease) : duration(duration), ease(ease) {}
    HATCH_STRUCT_FIELDS(duration, ease)
};

template <class T, class TEase> struct TweenParameter<T, TEase> {
    T value{};
    float duration{};
    TEase ease{};

    TweenParameter() = default;
    TweenParameter(T value, float duration, TEase ease) : value(value), duration(duration), ease(ease) {}
    HATCH_STRUCT_FIELDS(value, duration, ease)
};

template <class T, class TEase, class TOther> struct TweenParameter<T, TEase, TOther> {
    TOther other{};
    T value{};
    float duration{};
    TEase ease{};

    TweenParameter() = default;
    TweenParameter(TOther other, T value, float duration, TEase ease)
        : other(other), value(value), duration(duration), ease(ease) {}
    HATCH_STRUCT_FIELDS(other, value, duration, ease)
};

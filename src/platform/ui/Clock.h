#pragma once
// The toolkit's own clock: its tweens, timers and per-frame callbacks. Each engine frame a hidden
// persistent driver advances them; game time follows the engine's time scale, and a tween or
// timer that ignores the time scale advances by the frame's unscaled time instead.
#include "platform/engine/Math.h"
#include "platform/lang/TypeName.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace UIKit {

class GObject;

enum class EaseType {
    Linear, SineIn, SineOut, SineInOut, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut, BackIn, BackOut, BackInOut, ExpoOut, CircOut,
};
HATCH_ENUM_NAMES(EaseType, Linear, SineIn, SineOut, SineInOut, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut,
                 CubicInOut, QuartIn, QuartOut, QuartInOut, BackIn, BackOut, BackInOut, ExpoOut, CircOut)

// Eased progress of t in 0..1 (t is limited to that range first).
float EvaluateEase(EaseType ease, float t);
// An ease by name ("QuartOut"); none for an unknown name.
std::optional<EaseType> ParseEase(std::string_view name);

// One toolkit tween of up to four floats. Owned by the clock; handles are weak.
class GTweener {
public:
    GTweener& SetEase(EaseType ease) { ease_ = ease; return *this; }
    GTweener& SetDelay(float seconds) { delay_ = seconds; return *this; }
    GTweener& SetIgnoreEngineTimeScale(bool value) { ignoreTimeScale_ = value; return *this; }
    // The tween ends (killed without its completion) when that object is disposed.
    GTweener& SetTarget(const void* target) { target_ = target; return *this; }
    GTweener& OnUpdate(std::function<void(const Vector4&)> callback) { onUpdate_ = std::move(callback); return *this; }
    GTweener& OnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); return *this; }

    // Stops the tween; with complete it is first set to its end value and its completion runs.
    void Kill(bool complete = false);
    bool killed() const { return killed_; }
    const void* target() const { return target_; }
    float duration() const { return duration_; }
    const Vector4& value() const { return value_; }

private:
    friend class GTween;
    friend class Stage;
    void Advance(float scaledDt, float unscaledDt);
    void Apply(float t);

    Vector4 start_{0.f}, end_{0.f}, value_{0.f};
    float duration_ = 0.f, delay_ = 0.f, elapsed_ = 0.f;
    EaseType ease_ = EaseType::QuadOut;
    bool ignoreTimeScale_ = false, killed_ = false, started_ = false;
    const void* target_ = nullptr;
    std::function<void(const Vector4&)> onUpdate_;
    std::function<void()> onComplete_;
};

class GTween {
public:
    static GTweener& To(float start, float end, float duration);
    static GTweener& To(const Vector2& start, const Vector2& end, float duration);
    static GTweener& To(const Vector4& start, const Vector4& end, float duration);
    // A tween that only waits (its completion is the point).
    static GTweener& DelayedCall(float delay);
    // Kills every tween of the target; returns how many.
    static int Kill(const void* target, bool complete = false);
    static bool IsTweening(const void* target);
};

// Timers of the toolkit: a callback every `interval` seconds, `repeat` times (0: until removed).
class Timers {
public:
    using Callback = std::function<void()>;
    // Returns the timer's id (never 0). `target` lets one owner remove all its timers at once.
    static unsigned Add(float interval, int repeat, Callback callback, const void* target = nullptr,
                        bool ignoreTimeScale = false);
    // A callback run every frame until removed.
    static unsigned AddUpdate(Callback callback, const void* target = nullptr);
    static void Remove(unsigned id);
    static int RemoveAll(const void* target);
    static bool Exists(unsigned id);
};

// Advances the clock; the engine's frame calls it through the driver, tests may call it directly.
class Stage {
public:
    static void Advance(float scaledDt, float unscaledDt);
    // Forgets every tween and timer without calling them back (engine reset).
    static void Reset();
    // Makes sure the engine frame drives the clock.
    static void EnsureDriver();
    static int activeTweens();
    // Frees a removed object at the start of the next frame, so an event that removed it while
    // running on it can finish.
    static void DeferDelete(std::unique_ptr<GObject> object);
    // This frame's time step of the toolkit's clock (game time, or unscaled time).
    static float frameDelta(bool ignoreTimeScale);
    // Unscaled seconds the clock has advanced since it started.
    static double time();
};

} // namespace UIKit

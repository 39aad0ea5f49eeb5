#pragma once
// The tweening library: values driven over time with an ease, and sequences of them.
//
// A tween is created playing and advances with each engine frame (scaled time unless
// SetUpdate(true)); it takes its start values when it first advances past its delay, so
// a tween appended to a sequence starts from wherever the previous step left off.
// Finished tweens kill themselves: completion runs OnUpdate, OnComplete, then OnKill.
// Handles are cheap copies; a handle to a killed tween stays safe and does nothing.
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>

class Object;

namespace Tweening {

using TweenCallback = std::function<void()>;

namespace detail {
class TweenCore;
class SequenceCore;
} // namespace detail

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    // The handle names a tween (alive or not).
    explicit operator bool() const { return static_cast<bool>(_core); }
    bool operator==(const Tween& other) const { return _core == other._core; }

    // Not yet killed (a finished tween kills itself, so this is false once it completes).
    bool IsActive() const;
    bool IsComplete() const;
    // Seconds of one loop, or of all loops (negative for endless loops); the delay is not counted.
    float Duration(bool includeLoops = true) const;
    // Seconds played since the delay ended (all loops, or within the current loop).
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: how many times to play, -1 for ever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // true: advance by unscaled time (runs while the game is paused).
    Tween& SetUpdate(bool isIndependentUpdate);
    // Tag for Tweens::Kill(target); an engine object also ends the tween when it is destroyed.
    Tween& SetTarget(const void* target);
    Tween& SetTarget(const Object& target);
    Tween& OnUpdate(TweenCallback callback);
    Tween& OnComplete(TweenCallback callback);
    Tween& OnKill(TweenCallback callback);

    // Stops the tween; with complete it is first brought to its end (OnUpdate, OnComplete).
    // Then OnKill runs. Nothing for a tween already killed or one nested in a sequence.
    void Kill(bool complete = false);

    const std::shared_ptr<detail::TweenCore>& Core() const { return _core; }

protected:
    std::shared_ptr<detail::TweenCore> _core;
};

// Steps played one after another; build it before it first advances.
class Sequence : public Tween {
public:
    Sequence() = default;

    // Nests the tween at the end of the sequence (its delay and loops included); it no longer
    // plays on its own. A tween that has started, is killed, nested, or loops for ever is refused.
    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);

    Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
    Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    // Sequences loop by restarting (a yoyo is played as a restart).
    Sequence& SetLoops(int loops, LoopType loopType = LoopType::Restart) {
        return Self(Tween::SetLoops(loops, loopType));
    }
    Sequence& SetUpdate(bool isIndependentUpdate) { return Self(Tween::SetUpdate(isIndependentUpdate)); }
    Sequence& SetTarget(const void* target) { return Self(Tween::SetTarget(target)); }
    Sequence& SetTarget(const Object& target) { return Self(Tween::SetTarget(target)); }
    Sequence& OnUpdate(TweenCallback callback) { return Self(Tween::OnUpdate(std::move(callback))); }
    Sequence& OnComplete(TweenCallback callback) { return Self(Tween::OnComplete(std::move(callback))); }
    Sequence& OnKill(TweenCallback callback) { return Self(Tween::OnKill(std::move(callback))); }

private:
    friend class Tweens;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    Sequence& Self(Tween&) { return *this; }
    detail::SequenceCore* Seq() const;
};

// The library's entry points and its frame driver.
class Tweens {
public:
    // The ease of tweens created without one (sequences default to Linear).
    static inline Ease defaultEaseType = Ease::OutQuad;

    // A float from its getter's value at start to endValue.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration);
    // A tween that reports progress only: apply(eased 0..1) every update, startup() when it starts.
    static Tween Custom(std::function<void()> startup, std::function<void(float)> apply, float duration);
    static Sequence NewSequence();

    // Kills the playing tweens tagged with target (not those nested in sequences); returns how many.
    static int Kill(const void* target, bool complete = false);
    static int Kill(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
    // Playing tweens (nested ones not counted).
    static int TotalPlayingTweens();

    // One frame: scaled tweens advance by deltaTime, independent ones by unscaledDeltaTime.
    // The engine's frame calls this; tests may call it directly.
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Forgets every tween without running callbacks (between test runs, on engine reset).
    static void Reset();
};

} // namespace Tweening

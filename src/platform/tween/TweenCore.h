#pragma once
// Inside the tweening library: the state every tween carries and how it advances.
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tweening::detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    Ease ease = Ease::Unset;
    float delay = 0.f;
    float duration = 0.f;
    int loops = 1;  // negative: for ever
    LoopType loopType = LoopType::Restart;
    bool independentUpdate = false;
    const void* target = nullptr;
    std::function<bool()> targetAlive;  // empty: the tween has no object to outlive
    TweenCallback onUpdate;
    TweenCallback onComplete;
    TweenCallback onKill;

    // State.
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool nested = false;
    double delayElapsed = 0.0;
    double elapsed = 0.0;  // since the delay, over all loops
    int completedLoops = 0;

    bool Endless() const { return loops < 0; }
    double FullDuration() const;
    // Delay plus every loop: the room the tween takes in a sequence.
    double Span() const { return delay + FullDuration(); }
    bool TargetGone() const { return targetAlive && !targetAlive(); }

    // One step of dt seconds on its own (not nested).
    void Advance(double dt);
    // Puts a nested tween at `position` seconds from its own beginning (delay included).
    void GotoNested(double position);
    // Back to the beginning of a nested tween for a sequence that restarts.
    virtual void Rewind();
    // To the end, running OnUpdate and OnComplete (for Kill with complete).
    void GotoEnd();
    // Marks killed and runs OnKill once.
    void MarkKilled(bool runCallback);

protected:
    virtual void Startup() {}
    // Shows the tween at `fraction` (0..1) of the loop of index `loopIndex`.
    virtual void Render(double fraction, int loopIndex) = 0;
    virtual void OnCompleted() {}
    virtual void ReleaseCallbacks() {}
    void EnsureStarted();
    void RenderAt(double position);
    void Finish();
};

// A tween that maps eased progress onto whatever its closures set.
class Tweener : public TweenCore {
public:
    std::function<void()> startup;
    std::function<void(float)> apply;

protected:
    void Startup() override;
    void Render(double fraction, int loopIndex) override;
    void ReleaseCallbacks() override;
};

class SequenceCore : public TweenCore {
public:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // none: a callback
        TweenCallback callback;
        bool fired = false;
    };
    std::vector<Item> items;
    int renderedLoop = 0;

    void Rewind() override;

protected:
    void Render(double fraction, int loopIndex) override;
    void RenderLocal(double time);
    void OnCompleted() override;
    void ReleaseCallbacks() override;
};

// Registers a new tween with the frame driver.
void Register(const std::shared_ptr<TweenCore>& core);
// Makes sure the engine's frame advances the tweens.
void EnsureDriver();

} // namespace Tweening::detail

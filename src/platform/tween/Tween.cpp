/*
 * Advances the playing tweens on each Update and holds the handle methods that set them up and
 * stop them. A new core is registered with one shared driver; Update calls its Advance, which uses
 * up the delay, takes the start values, renders and at last finishes. Appending a tween to a
 * sequence takes it out of the driver's care, and the sequence then places it by time through
 * GotoNested. Killing only marks a core and empties its callbacks, and the driver's lists are
 * swept when the pass ends.
 */
#include "platform/tween/Tween.h"

#include "platform/lang/Log.h"
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Tweening {
namespace detail {
namespace {

struct Driver {
    std::vector<std::shared_ptr<TweenCore>> active;
    std::vector<std::shared_ptr<TweenCore>> pending;  // made during an update pass
    bool updating = false;

    ~Driver() { Drop(); }

    // Running tweens' callbacks often hold handles to their own tween; dropping the lists alone
    // would leave those cycles alive, so each tween is killed (silently) on the way out.
    void Drop() {
        // Both lists are emptied before the first kill, so whatever runs while closures are
        // released does not meet a list that is being walked.
        const auto all = std::move(active);
        const auto more = std::move(pending);
        active.clear();
        pending.clear();
        for (const auto& core : all)
            if (core) core->MarkKilled(false);
        for (const auto& core : more)
            if (core) core->MarkKilled(false);
    }
};

Driver& TheDriver() {
    static Driver driver;
    return driver;
}

// Nested tweens do not count as playing, so the sweep in Update drops them from the lists and the
// sequence's item keeps them alive.
bool Playing(const std::shared_ptr<TweenCore>& core) { return core && !core->killed && !core->nested; }

// Runs a copy, so a callback may replace or drop itself while it runs.
void Run(const TweenCallback& callback) {
    if (!callback) return;
    const TweenCallback copy = callback;
    copy();
}

} // namespace

// A tween made by a callback during a pass joins the active list when the pass ends, so it first
// advances on the next Update.
void Register(const std::shared_ptr<TweenCore>& core) {
    EnsureDriver();
    Driver& d = TheDriver();
    (d.updating ? d.pending : d.active).push_back(core);
}

double TweenCore::FullDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(std::max(duration, 0.f)) * std::max(loops, 1);
}

void TweenCore::EnsureStarted() {
    if (started) return;
    // Set before Startup runs, so a start closure that completes its own tween does not start it a
    // second time.
    started = true;
    Startup();
}

// Turns a time into a loop index and a fraction of that loop. With duration 2 and 3 loops,
// position 5 gives loop 2 and fraction 0.5.
void TweenCore::RenderAt(double position) {
    elapsed = position;
    const double d = std::max(duration, 0.f);
    int loopIndex = 0;
    double fraction = 1.0;
    if (d <= 0.0) {
        loopIndex = Endless() ? completedLoops : std::max(loops, 1) - 1;
    } else if (!Endless() && position >= FullDuration()) {
        // The very end belongs to the last loop at fraction 1. The division below would turn
        // position 6 of 3 loops of 2 seconds into loop 3 at fraction 0, which shows the start
        // value.
        loopIndex = std::max(loops, 1) - 1;
    } else {
        loopIndex = static_cast<int>(std::floor(position / d));
        fraction = (position - loopIndex * d) / d;
    }
    completedLoops = loopIndex;
    Render(fraction, loopIndex);
}

// Each call that can reach a user closure is followed by a check of killed, because the closure
// may stop this tween.
void TweenCore::Advance(double dt) {
    if (killed || complete) return;
    if (TargetGone()) {
        MarkKilled(false);
        return;
    }
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        // Time beyond the delay is played in the same step: with delay 0.5, 0.4 already waited and
        // dt 0.2, the tween moves on by 0.1.
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    EnsureStarted();
    if (killed) return;
    if (Endless() && duration <= 0.f) {
        // An endless tween of no length plays one pass per frame.
        RenderAt(0.0);
        // RenderAt uses this count as the loop index, so a yoyo of no length shows its end on even
        // passes and its start on odd ones.
        ++completedLoops;
        if (!killed) Run(onUpdate);
        return;
    }
    double next = elapsed + dt;
    const bool finishing = !Endless() && next >= FullDuration();
    // Clamped so that the last render lands exactly on the end value, however long the frame was.
    if (finishing) next = FullDuration();
    RenderAt(next);
    if (killed) return;
    Run(onUpdate);
    if (killed) return;
    if (finishing) Finish();
}

// Unlike Advance this takes an absolute position, so the sequence can also move a tween backwards.
// Once started, positions before the delay show the start value.
void TweenCore::GotoNested(double position) {
    if (killed) return;
    if (TargetGone()) {
        MarkKilled(false);
        return;
    }
    if (position < delay && !started) return;
    const double full = FullDuration();
    const double p = std::clamp(position - delay, 0.0, full);
    // A finished tween is left alone while the sequence stays past its end, but is rendered again
    // if the sequence's ease swings back before it.
    if (complete && p >= full) return;
    EnsureStarted();
    if (killed) return;
    RenderAt(p);
    if (killed) return;
    Run(onUpdate);
    if (killed) return;
    if (p >= full && !complete) {
        // Completion here does not kill, unlike Finish, so that a looping sequence can rewind the
        // tween and play it again. OnComplete then runs once per loop of the sequence.
        complete = true;
        completedLoops = std::max(loops, 1);
        OnCompleted();
        Run(onComplete);
    }
}

// The started flag stays set, so the start values taken the first time are used again in later
// loops.
void TweenCore::Rewind() {
    if (started) Render(0.0, 0);
    elapsed = 0.0;
    completedLoops = 0;
    complete = false;
}

void TweenCore::GotoEnd() {
    if (killed || complete) return;
    if (TargetGone()) {
        MarkKilled(false);
        return;
    }
    delayElapsed = delay;
    EnsureStarted();
    if (killed) return;
    // An endless tween has no last loop, so its end is taken to be the end value of the first one.
    if (Endless()) {
        elapsed = duration;
        Render(1.0, 0);
    } else {
        RenderAt(FullDuration());
    }
    if (killed) return;
    Run(onUpdate);
    if (killed) return;
    Finish();
}

void TweenCore::Finish() {
    // Set before the callbacks: a Kill with complete from inside OnComplete then finds nothing
    // left to finish.
    complete = true;
    if (!Endless()) completedLoops = std::max(loops, 1);
    OnCompleted();
    Run(onComplete);
    MarkKilled(true);
}

void TweenCore::MarkKilled(bool runCallback) {
    if (killed) return;
    // Marked first, so a kill from inside OnKill returns at once and OnKill runs only once. Nested
    // tweens are killed without their own OnKill.
    killed = true;
    if (auto* seq = dynamic_cast<SequenceCore*>(this))
        for (auto& item : seq->items)
            if (item.tween) item.tween->MarkKilled(false);
    if (runCallback) Run(onKill);
    // Callbacks often hold handles to their own tween: let go of them so nothing is kept alive.
    // (A callback running right now is a copy, see Run.)
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
    ReleaseCallbacks();
}

void Tweener::Startup() {
    if (!startup) return;
    // MarkKilled empties this member, so a copy is run in case the closure kills its own tween.
    const auto copy = startup;
    copy();
}

void Tweener::Render(double fraction, int loopIndex) {
    // The fraction is flipped before easing, so the way back retraces the same curve: 0.25 into
    // the second loop shows what 0.75 of the first showed.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) fraction = 1.0 - fraction;
    if (!apply) return;
    const auto copy = apply;  // the setter may kill this tween
    copy(EvaluateEase(ease, static_cast<float>(fraction)));
}

void Tweener::ReleaseCallbacks() {
    startup = nullptr;
    apply = nullptr;
}

void SequenceCore::ReleaseCallbacks() {
    for (auto& item : items) item.callback = nullptr;
}

// Loops crossed since the last render are each played to their end and rewound first, so a long
// frame skips no callback. Going from time 0.9 to 2.1 with duration 1 closes two loops before the
// third is shown.
void SequenceCore::Render(double fraction, int loopIndex) {
    while (renderedLoop < loopIndex && !killed) {
        RenderLocal(duration);
        // Walks backwards so that, when several steps change the same value, the earliest step's
        // start value is written last and stands.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->tween) it->tween->Rewind();
            it->fired = false;
        }
        ++renderedLoop;
    }
    if (killed) return;
    // The ease bends the sequence's own clock, and the nested tweens then apply their own eases on
    // top.
    RenderLocal(static_cast<double>(EvaluateEase(ease, static_cast<float>(fraction))) * duration);
}

void SequenceCore::RenderLocal(double time) {
    for (std::size_t i = 0; i < items.size() && !killed; ++i) {
        // The reference stays valid while callbacks run, because a started sequence accepts no
        // further items.
        Item& item = items[i];
        if (!item.tween) {
            if (!item.fired && time >= item.start) {
                item.fired = true;
                Run(item.callback);
            }
            continue;
        }
        if (time >= item.start || item.tween->started) item.tween->GotoNested(time - item.start);
    }
}

void SequenceCore::Rewind() {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->tween) it->tween->Rewind();
        it->fired = false;
    }
    renderedLoop = 0;
    elapsed = 0.0;
    completedLoops = 0;
    complete = false;
}

void SequenceCore::OnCompleted() {}

} // namespace detail

using detail::TweenCore;

bool Tween::IsActive() const { return _core && !_core->killed; }
bool Tween::IsComplete() const { return _core && _core->complete; }

float Tween::Duration(bool includeLoops) const {
    if (!_core) return 0.f;
    if (!includeLoops) return _core->duration;
    return _core->Endless() ? -1.f : static_cast<float>(_core->FullDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    if (!_core) return 0.f;
    if (includeLoops || _core->duration <= 0.f) return static_cast<float>(_core->elapsed);
    const double d = _core->duration;
    // The remainder below would give 0 at the exact end of a loop, so a completed tween reports
    // its full length instead.
    if (_core->complete) return _core->duration;
    return static_cast<float>(_core->elapsed - std::floor(_core->elapsed / d) * d);
}

int Tween::CompletedLoops() const { return _core ? _core->completedLoops : 0; }

Tween& Tween::SetEase(Ease ease) {
    if (IsActive()) _core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (IsActive() && !_core->started) _core->delay = std::max(seconds, 0.f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (!IsActive() || _core->started) return *this;
    _core->loops = loops < 0 ? -1 : std::max(loops, 1);
    _core->loopType = loopType;
    if (dynamic_cast<detail::SequenceCore*>(_core.get())) _core->loopType = LoopType::Restart;
    return *this;
}

Tween& Tween::SetUpdate(bool isIndependentUpdate) {
    if (IsActive()) _core->independentUpdate = isIndependentUpdate;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (IsActive()) {
        _core->target = target;
        // A bare pointer says nothing about lifetime, so the check belonging to an earlier object
        // target is dropped with it.
        _core->targetAlive = nullptr;
    }
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (IsActive()) _core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (IsActive()) _core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
    if (IsActive()) _core->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (_core->nested) {
        Log::Write(LogLevel::Warning, "Tween: a tween inside a sequence stops with its sequence");
        return;
    }
    const auto keep = _core;  // a callback may drop the last other handle
    if (complete) keep->GotoEnd();
    // Does nothing if GotoEnd has already finished the tween. It still matters for a call from
    // inside OnComplete, where GotoEnd returns early.
    keep->MarkKilled(true);
}

// The cast holds because only NewSequence builds a non-empty Sequence handle. Callers check
// IsActive first, which rules out a null core.
detail::SequenceCore* Sequence::Seq() const { return static_cast<detail::SequenceCore*>(_core.get()); }

Sequence& Sequence::Append(const Tween& tween) {
    if (!IsActive()) return *this;
    const auto& child = tween.Core();
    const char* refusal = nullptr;
    if (Seq()->started) refusal = "the sequence has already started";
    else if (!child) refusal = "no tween given";
    else if (child == _core) refusal = "a sequence cannot hold itself";
    else if (child->killed) refusal = "the tween is killed";
    else if (child->nested) refusal = "the tween is already in a sequence";
    else if (child->started) refusal = "the tween has already started";
    else if (child->Endless()) refusal = "a tween that loops for ever cannot be nested";
    if (refusal) {
        Log::Write(LogLevel::Error, std::string("Sequence.Append refused: ") + refusal);
        return *this;
    }
    child->nested = true;
    // The child starts at the current end and the sequence grows by its span. After an interval of
    // 1, a child with delay 0.5 and two loops of 1 second starts at 1 and moves the end to 3.5.
    // The span is read here once, so set delay and loops before appending.
    Seq()->items.push_back({Seq()->duration, child, nullptr, false});
    Seq()->duration = static_cast<float>(Seq()->duration + child->Span());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!IsActive() || Seq()->started) return *this;
    Seq()->duration += std::max(seconds, 0.f);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (!IsActive() || Seq()->started) return *this;
    Seq()->items.push_back({Seq()->duration, nullptr, std::move(callback), false});
    return *this;
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                 float duration) {
    struct State {
        std::function<float()> getter;
        std::function<void(float)> setter;
        float start = 0.f;
        float end = 0.f;
    };
    // Shared between both closures, so the start value written at startup is the one the setter
    // reads, even though the closures are copied before they run.
    auto state = std::make_shared<State>(State{std::move(getter), std::move(setter), 0.f, endValue});
    return Custom([state] { state->start = state->getter ? state->getter() : 0.f; },
                  [state](float e) {
                      if (state->setter) state->setter(state->start + (state->end - state->start) * e);
                  },
                  duration);
}

Tween Tweens::Custom(std::function<void()> startup, std::function<void(float)> apply, float duration) {
    auto core = std::make_shared<detail::Tweener>();
    core->startup = std::move(startup);
    core->apply = std::move(apply);
    core->duration = std::max(duration, 0.f);
    core->ease = defaultEaseType;
    detail::Register(core);
    return Tween(core);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    core->ease = Ease::Linear;
    detail::Register(core);
    return Sequence(core);
}

namespace {
// Returns a snapshot that owns its cores, so callbacks run by a kill can create or end tweens
// without disturbing the caller's loop.
std::vector<std::shared_ptr<TweenCore>> PlayingNow() {
    auto& d = detail::TheDriver();
    std::vector<std::shared_ptr<TweenCore>> all;
    for (const auto* list : {&d.active, &d.pending})
        for (const auto& core : *list)
            if (detail::Playing(core)) all.push_back(core);
    return all;
}
} // namespace

int Tweens::Kill(const void* target, bool complete) {
    int count = 0;
    for (const auto& core : PlayingNow()) {
        // An earlier callback in this loop may already have killed this one. A null target matches
        // tweens that have no target.
        if (core->target != target || core->killed) continue;
        Tween(core).Kill(complete);
        ++count;
    }
    return count;
}

int Tweens::KillAll(bool complete) {
    int count = 0;
    for (const auto& core : PlayingNow()) {
        if (core->killed) continue;
        Tween(core).Kill(complete);
        ++count;
    }
    return count;
}

int Tweens::TotalPlayingTweens() { return static_cast<int>(PlayingNow().size()); }

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    auto& d = detail::TheDriver();
    if (d.updating) return;
    struct Pass {
        detail::Driver& d;
        // Done in a destructor so that the lists are swept and the flag is cleared even if a
        // callback throws.
        ~Pass() {
            std::erase_if(d.active, [](const auto& c) { return !detail::Playing(c); });
            for (auto& c : d.pending)
                if (detail::Playing(c)) d.active.push_back(std::move(c));
            d.pending.clear();
            d.updating = false;
        }
    } pass{d};
    d.updating = true;
    // The size is read anew each time because a callback may call Reset, which empties the list.
    // The copied pointer keeps the current core alive through its step.
    for (std::size_t i = 0; i < d.active.size(); ++i) {
        const auto core = d.active[i];
        if (!detail::Playing(core)) continue;
        core->Advance(core->independentUpdate ? unscaledDeltaTime : deltaTime);
    }
}

void Tweens::Reset() { detail::TheDriver().Drop(); }

} // namespace Tweening

/*
 * Drives one frame of the world and holds the clocks behind Time and Engine. World::Step advances
 * time first, then runs input, fixed steps, updates, routines, late updates and end-of-frame work,
 * each under a PhaseScope that publishes the current phase in phase_. Destroys, scene loads and
 * timed calls are queued during the frame and carried out at its end, so the passes over the
 * behaviour lists work by index and skip null slots. Reset takes the world back to its starting
 * state, and the Time functions read the same fields Step writes.
 */
#include "platform/lang/DateTime.h"
#include "platform/engine/World.h"
#include "platform/engine/Renderer.h"

#include "platform/lang/Log.h"

#include <algorithm>
#include <cmath>

namespace {
// Float deltas summed in double drift by far less than this.
constexpr double kFixedEpsilon = 1e-6;

// Restores the previous phase on scope exit, also when an exception leaves the block. Routines
// record phase_ as they suspend, so it has to be right whenever user code runs.
struct PhaseScope {
    FramePhase& slot;
    FramePhase saved;
    PhaseScope(FramePhase& s, FramePhase p) : slot(s), saved(s) { slot = p; }
    ~PhaseScope() { slot = saved; }
};
} // namespace

void World::Step(float dt) {
    if (inFrame_) {
        Debug::LogError("Engine::Step called from inside a frame; ignored");
        return;
    }
    // The negated comparison also catches NaN, for which every ordered comparison is false. The
    // frame still runs, with a delta of 0.
    if (!(dt >= 0.f) || !std::isfinite(dt)) {
        Debug::LogError("Engine::Step needs a finite delta of 0 or more; got " + std::to_string(dt));
        dt = 0.f;
    }
    inFrame_ = true;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    // The scale is read once here, so a change made during a frame affects game time from the next
    // one.
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += dt;
    realtime_ += dt;
    sharedRealtime_.store(realtime_, std::memory_order_relaxed);
    time_ += static_cast<double>(deltaTime_);

    {
        PhaseScope p(phase_, FramePhase::Input);
        ApplyInput();
        AdvanceLoads();
        RunStarts();
    }
    {
        PhaseScope p(phase_, FramePhase::Fixed);
        const double step = static_cast<double>(fixedDeltaTime_);
        // The remainder carries over between frames. With a step of 0.02 and time_ at 0.05, steps
        // run for 0.02 and 0.04; 0.06 is still ahead, so the loop stops and 0.01 is left for
        // later. The epsilon lets a step run that rounding alone would put just past time_.
        while (step > 0.0 && static_cast<double>(fixedSteps_ + 1) * step <= time_ + kFixedEpsilon) {
            ++fixedSteps_;
            // Multiplying the count instead of adding up steps keeps rounding errors from
            // accumulating.
            fixedTime_ = static_cast<double>(fixedSteps_) * step;
            // From here until it is cleared, Time reports the fixed step and fixed time, for Start
            // calls and physics as well as FixedUpdate.
            inFixed_ = true;
            RunStarts();
            const auto& list = phaseLists_[0];
            // The size is taken once, so behaviours appended by a callback are not visited in this
            // pass; indexing stays valid if the list grows.
            const std::size_t n = list.size();
            for (std::size_t i = 0; i < n; ++i) {
                Behaviour* b = list[i];
                if (b == nullptr || !b->started_ || !b->enabled_ || !b->gameObject_->activeInHierarchy_) continue;
                Call(b, "FixedUpdate", [b] { b->FixedUpdate(); });
            }
            PhysicsStep();
            inFixed_ = false;
        }
    }
    {
        PhaseScope p(phase_, FramePhase::Update);
        RunStarts();
        const auto& list = phaseLists_[1];
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) {
            Behaviour* b = list[i];
            if (b == nullptr || !b->started_ || !b->enabled_ || !b->gameObject_->activeInHierarchy_) continue;
            Call(b, "Update", [b] { b->Update(); });
        }
    }
    {
        PhaseScope p(phase_, FramePhase::Routines);
        // The argument selects which waits to check, while phase_ is Routines: everything but
        // end-of-frame waits is considered here.
        TickRoutines(FramePhase::Update);
        if (!delayedDestroy_.empty()) {
            std::vector<Delayed> keep;
            for (const Delayed& d : delayedDestroy_) {
                // Expired objects are only queued here; ProcessDestroys removes them at the end of
                // the frame, after LateUpdate.
                if (d.at <= time_ + kFixedEpsilon) pendingDestroy_.push_back(d.id);
                else keep.push_back(d);
            }
            delayedDestroy_.swap(keep);
        }
    }
    {
        PhaseScope p(phase_, FramePhase::LateUpdate);
        const auto& list = phaseLists_[2];
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) {
            Behaviour* b = list[i];
            if (b == nullptr || !b->started_ || !b->enabled_ || !b->gameObject_->activeInHierarchy_) continue;
            Call(b, "LateUpdate", [b] { b->LateUpdate(); });
        }
        TrailRenderer::SampleAll(static_cast<float>(time_));
    }
    {
        PhaseScope p(phase_, FramePhase::EndOfFrame);
        TickRoutines(FramePhase::EndOfFrame);
        RunDueCalls();
        // Runs after the routines and timed calls, so objects they queue for destruction still go
        // in this frame.
        ProcessDestroys();
        if (!deferredLoads_.empty()) {
            std::vector<PendingLoad> loads;
            // Taking the list first means a load requested during activation goes into the emptied
            // list and waits for the next frame's end.
            loads.swap(deferredLoads_);
            for (PendingLoad& l : loads) {
                ActivateLoad(l);
                ProcessDestroys();
            }
        }
    }
    // Squeezes out null slots once no pass is using the lists, keeping the order. [A, null, B]
    // becomes [A, B], and B's stored slot changes from 2 to 1 so that it still matches its
    // position.
    if (behavioursDirty_) {
        for (std::size_t phase = 0; phase < 3; ++phase) {
            auto& list = phaseLists_[phase];
            std::size_t out = 0;
            for (std::size_t i = 0; i < list.size(); ++i) {
                Behaviour* b = list[i];
                if (b == nullptr) continue;
                b->phaseSlot_[phase] = out;
                list[out++] = b;
            }
            list.resize(out);
        }
        behavioursDirty_ = false;
    }
    // Cleared before the front end runs, so Engine::inFrame() reads false there.
    inFrame_ = false;
    if (frontEnd_) {
        try {
            frontEnd_();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in the front end: ") + e.what());
        }
    }
}

void World::RunDueCalls() {
    if (timedCalls_.empty()) return;
    // Calls asked for while these run wait for a later frame.
    std::vector<TimedCall> due;
    std::vector<TimedCall> keep;
    // A call added with delay 0 during a frame has a due time equal to unscaledTime_, so it runs
    // at the end of that same frame. Both lists keep the order in which calls were added.
    for (TimedCall& c : timedCalls_) (c.at <= unscaledTime_ + kFixedEpsilon ? due : keep).push_back(std::move(c));
    timedCalls_.swap(keep);
    for (TimedCall& c : due) {
        // Each call has its own try block, so one that throws does not keep the others from
        // running.
        try {
            if (c.call) c.call();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in a timed call: ") + e.what());
        } catch (...) {
            Debug::LogError("Exception in a timed call: unknown exception");
        }
    }
}

// The order matters: pending calls and routines go first so they cannot act on a half-cleared
// world, then scene objects, then what is still owned, and last the plain state.
void World::Reset() {
    inFrame_ = false;
    timedCalls_.clear();
    ClearRoutines();
    // Scene objects go through their normal destruction, persistent ones too.
    for (int round = 0; round < 8; ++round) {
        // Destroying objects can create new ones, hence the repeated rounds, limited to eight. Ids
        // are collected instead of pointers because destroying one root may take another with it,
        // and Find then returns null.
        std::vector<ObjectId> roots;
        for (auto& [handle, s] : scenes_)
            for (GameObject* g : s.roots) roots.push_back(g->GetInstanceID());
        if (roots.empty()) break;
        for (ObjectId id : roots)
            if (Object* o = Find(id)) DestroyNow(o);
        // Destruction callbacks may have started new routines.
        ClearRoutines();
    }
    // Templates and assets, then anything still owned.
    quitting_ = true;
    assetCache_.clear();
    owned_.clear();
    ownedAssets_.clear();
    quitting_ = false;

    for (auto& list : phaseLists_) list.clear();
    behavioursDirty_ = false;
    pendingStart_.clear();
    pendingDestroy_.clear();
    delayedDestroy_.clear();
    liveColliders_.clear();
    bodies_.clear();
    bodiesUnsorted_ = false;
    pairs_.clear();
    contacts_.clear();
    ignoreLayers_.fill(0);
    loads_.clear();
    deferredLoads_.clear();
    readAhead_.reset();

    scenes_.clear();
    // nextScene_ is not set back, so the new scenes get numbers different from those used before
    // the reset.
    persistentScene_ = nextScene_++;
    scenes_[persistentScene_] = SceneData{persistentScene_, "DontDestroyOnLoad", true, {}};
    activeScene_ = nextScene_++;
    scenes_[activeScene_] = SceneData{activeScene_, "", true, {}};
    SceneManager::sceneLoaded = {};
    SceneManager::sceneUnloaded = {};

    time_ = unscaledTime_ = fixedTime_ = realtime_ = 0.0;
    sharedRealtime_.store(0.0, std::memory_order_relaxed);
    fixedSteps_ = 0;
    deltaTime_ = unscaledDeltaTime_ = 0.f;
    timeScale_ = 1.f;
    fixedDeltaTime_ = 0.02f;
    frameCount_ = 0;
    inFixed_ = false;
    phase_ = FramePhase::Idle;
    utcClock_ = nullptr;
    Random::InitState(Random::kDefaultSeed);
    ResetInput();
    Resources::SetRoot({});
    frontEnd_ = nullptr;
}

void Engine::Step(float deltaSeconds) { World::Get().Step(deltaSeconds); }
void Engine::Reset() { World::Get().Reset(); }
bool Engine::inFrame() { return World::Get().inFrame_; }
void Engine::SetFrontEnd(std::function<void()> frontEnd) { World::Get().frontEnd_ = std::move(frontEnd); }
void Engine::CallAfter(float unscaledSeconds, std::function<void()> call) {
    World& w = World::Get();
    // NaN and infinite delays become 0, as do negative ones, so the due time is always finite and
    // not in the past.
    const double delay = std::isfinite(unscaledSeconds) ? std::max(0.0, static_cast<double>(unscaledSeconds)) : 0.0;
    w.timedCalls_.push_back({w.unscaledTime_ + delay, std::move(call)});
}

// --- Time -------------------------------------------------------------------------------------------

float Time::deltaTime() {
    const World& w = World::Get();
    return w.inFixed_ ? w.fixedDeltaTime_ : w.deltaTime_;
}
// Inside a fixed step this returns the fixed step too, so code shared by Update and FixedUpdate
// can use either delta.
float Time::unscaledDeltaTime() {
    const World& w = World::Get();
    return w.inFixed_ ? w.fixedDeltaTime_ : w.unscaledDeltaTime_;
}
float Time::timeScale() { return World::Get().timeScale_; }
// A scale of 0 stops game time and with it the fixed steps, while unscaled and real time go on.
void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.f) || !std::isfinite(scale)) {
        Debug::LogError("Time scale must be a finite value of 0 or more; got " + std::to_string(scale));
        return;
    }
    World::Get().timeScale_ = scale;
}
float Time::fixedDeltaTime() { return World::Get().fixedDeltaTime_; }
void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.f) || !std::isfinite(seconds)) {
        Debug::LogError("The fixed delta time must be above 0; got " + std::to_string(seconds));
        return;
    }
    // The step count is converted to the new length. At a fixed time of 1.0, going from 0.02 to
    // 0.05 turns 50 steps into 20, and the next one falls at 1.05. Because the floats are inexact
    // the quotient lands just under 20; without the epsilon floor would give 19 and time 1.0 would
    // be stepped twice.
    World& w = World::Get();
    // Keep the physics clock where it is.
    w.fixedSteps_ = static_cast<std::int64_t>(std::floor(w.fixedTime_ / static_cast<double>(seconds) + kFixedEpsilon));
    w.fixedDeltaTime_ = seconds;
}
int Time::frameCount() { return World::Get().frameCount_; }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
    const World& w = World::Get();
    return w.inFixed_ ? w.fixedTime_ : w.time_;
}
float Time::unscaledTime() { return static_cast<float>(World::Get().unscaledTime_); }
float Time::fixedTime() { return static_cast<float>(World::Get().fixedTime_); }
float Time::realtimeSinceStartup() { return static_cast<float>(World::Get().realtime_); }
double Time::realtimeSinceStartupAsDouble() { return World::Get().realtime_; }
bool Time::inFixedTimeStep() { return World::Get().inFixed_; }

std::chrono::system_clock::time_point Time::UtcNow() {
    const World& w = World::Get();
    return w.utcClock_ ? w.utcClock_() : std::chrono::system_clock::now();
}
// Returns a clock that moves only when frames advance. Created when real time stands at 10 s, it
// reads start plus 2.5 s once real time reaches 12.5 s.
Time::UtcClock Time::FrameUtcClock(std::chrono::system_clock::time_point start) {
    const double base = World::Get().sharedRealtime_.load(std::memory_order_relaxed);
    return [start, base] {
        // An engine reset starts the frames again from zero; the clock then stays at its start.
        const double elapsed = std::max(0.0, World::Get().sharedRealtime_.load(std::memory_order_relaxed) - base);
        return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                           std::chrono::duration<double>(elapsed));
    };
}

// One injected clock drives both the engine's and the date type's idea of "now".
void Time::SetUtcClock(UtcClock clock) {
    World::Get().utcClock_ = clock;
    // An empty clock removes the override from the date type as well, so the two do not drift
    // apart.
    if (!clock) {
        DateTime::SetUtcNowProvider({});
        return;
    }
    DateTime::SetUtcNowProvider([clock] {
        // DateTime counts in units of 100 ns, so one second, 1,000,000,000 ns, adds 10,000,000
        // ticks; anything below 100 ns is cut off.
        const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(clock().time_since_epoch());
        return DateTime(DateTime::UnixEpochTicks + since.count() / 100, DateTimeKind::Utc);
    });
}

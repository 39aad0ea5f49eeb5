/*
 * Drives the static TimeManager with hand-made ticks: a test adds timers with an interval and a
 * repeat rule, calls Update with a chosen delta, and reads from counters or captured variables
 * which callbacks ran. Nothing waits on a real clock, so each firing follows from the deltas
 * alone. The expected ids, counts and playing time are absolute, so they hold only if the shared
 * manager starts a test with no timers, its clock at zero and, for the id test, its id counter
 * unused.
 */
#include "library/TimeManager.h"

#include "platform/lang/Log.h"
#include "support/ScopedLogListener.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using VorLabs::TimeManager;

namespace {

// Timers reach the counter through a bound pointer, so it must outlive them and stay at its
// address. Cb() builds a new Action on each call, and removal by callback relies on two such
// Actions comparing equal.
struct Counter {
    int calls = 0;
    void Hit() { ++calls; }
    Action<> Cb() { return Action<>::Bind(this, &Counter::Hit); }
};

// Ticks of `dt`, returning the 1-based ticks on which the counter moved.
std::vector<int> FiringTicks(Counter& c, int ticks, float dt) {
    std::vector<int> fired;
    for (int t = 1; t <= ticks; ++t) {
        const int before = c.calls;
        TimeManager::Update(dt);
        // A tick is listed once however far the counter moved, so this shows when firings happen
        // and not how many fall in one tick.
        if (c.calls != before) fired.push_back(t);
    }
    return fired;
}

} // namespace

TEST(TimeManager, IdsStartAtOneAndContinueAfterClear) {
    Counter c;
    EXPECT_EQ(TimeManager::Add(1.f, c.Cb()), 1u);
    EXPECT_EQ(TimeManager::Add(1.f, c.Cb(), true), 2u);
    // Clearing drops the timers but not the id counter, so an id kept from before can't come to
    // mean a newer timer: the next one is 3, not 1.
    TimeManager::ClearInvoke();
    EXPECT_EQ(TimeManager::Count(), 0u);
    EXPECT_EQ(TimeManager::CallLater(c.Cb()), 3u);
}

TEST(TimeManager, RepeatCounts) {
    struct Case {
        const char* what;
        int repeat;
        std::vector<int> fired;
        bool alive;
    };
    // A one-second interval on half-second ticks is due on every second tick, and eight ticks
    // leave room for four firings. The three-times case must therefore stop by itself after tick
    // 6.
    const std::vector<Case> cases = {
        {"three times", 3, {2, 4, 6}, false},
        {"forever (0)", 0, {2, 4, 6, 8}, true},
        {"forever (-1)", -1, {2, 4, 6, 8}, true},
        {"once", 1, {2}, false},
    };
    for (const Case& k : cases) {
        // An endless timer from the previous case is still bound to that pass's Counter, which is
        // gone by now, so it has to be dropped before the next Update.
        TimeManager::ClearInvoke();
        Counter c;
        const auto id = TimeManager::Add(1.f, c.Cb(), k.repeat);
        EXPECT_EQ(FiringTicks(c, 8, 0.5f), k.fired) << k.what;
        EXPECT_EQ(TimeManager::Contains(id), k.alive) << k.what;
    }
}

TEST(TimeManager, LoopFlag) {
    Counter loop, once;
    // The flag true means endless, whereas the number 1 means a single run, so the two argument
    // types must not be mixed up.
    TimeManager::Add(1.f, loop.Cb(), true);
    TimeManager::Add(1.f, once.Cb());
    FiringTicks(loop, 3, 1.f);
    EXPECT_EQ(loop.calls, 3);
    EXPECT_EQ(once.calls, 1);
    EXPECT_EQ(TimeManager::Count(), 1u);
}

TEST(TimeManager, ZeroDeltaChangesNothing) {
    Counter c;
    TimeManager::Add(0.5f, c.Cb(), true);
    TimeManager::Update(0.25f);
    TimeManager::Update(0.f);
    EXPECT_FLOAT_EQ(TimeManager::GetPlayingTime(), 0.25f);
    // A quarter second is still to run here; if zero ticks used up any of it, the timer would fire
    // early.
    for (int i = 0; i < 10; ++i) TimeManager::Update(0.f);
    EXPECT_EQ(c.calls, 0);
    TimeManager::Update(0.25f);
    EXPECT_EQ(c.calls, 1);
    EXPECT_FLOAT_EQ(TimeManager::GetPlayingTime(), 0.5f);
}

TEST(TimeManager, OneFiringPerTickWithoutCatchUp) {
    Counter c;
    TimeManager::Add(1.f, c.Cb(), true);
    TimeManager::Update(5.f);  // five intervals late: one firing
    EXPECT_EQ(c.calls, 1);
    TimeManager::Update(0.016f);  // clamped at zero, so due again at once
    EXPECT_EQ(c.calls, 2);
    // Back to the rhythm: the next firing a whole second later.
    EXPECT_EQ(FiringTicks(c, 4, 0.25f), std::vector<int>{4});
}

TEST(TimeManager, ZeroIntervalFiresEveryNonZeroTick) {
    Counter c;
    TimeManager::Add(0.f, c.Cb(), true);
    EXPECT_EQ(FiringTicks(c, 3, 0.01f), (std::vector<int>{1, 2, 3}));
}

TEST(TimeManager, RemoveByCallbackIdAndTarget) {
    Counter c, other;
    int ownerA = 0, ownerB = 0;
    TimeManager::Add(1.f, c.Cb(), true);
    TimeManager::Add(2.f, c.Cb(), true);
    EXPECT_EQ(TimeManager::Remove(c.Cb(), false), 2);  // one removed, both counted
    EXPECT_EQ(TimeManager::Count(), 1u);
    EXPECT_EQ(TimeManager::Remove(c.Cb()), 1);
    EXPECT_EQ(TimeManager::Remove(c.Cb()), 0);

    TimeManager::Add(1.f, c.Cb(), true);
    TimeManager::Add(1.f, c.Cb(), true);
    EXPECT_EQ(TimeManager::Remove(c.Cb(), true), 2);
    EXPECT_EQ(TimeManager::Count(), 0u);

    const auto keep = TimeManager::Add(1.f, other.Cb(), true, &ownerB);
    TimeManager::Add(1.f, other.Cb(), true, &ownerA);
    TimeManager::Add(1.f, c.Cb(), 3, &ownerA);
    // The cast picks the overload that takes a target. A null target matches no timer, so all
    // three stay.
    TimeManager::Remove(static_cast<const void*>(nullptr));
    EXPECT_EQ(TimeManager::Count(), 3u);
    // Matching goes by owner address alone: both timers of ownerA go although their callbacks
    // differ, and the one tagged ownerB stays.
    TimeManager::Remove(&ownerA);
    EXPECT_EQ(TimeManager::Count(), 1u);
    TimeManager::Remove(999u);  // unknown id: silent
    TimeManager::Remove(keep);
    EXPECT_EQ(TimeManager::Count(), 0u);
}

TEST(TimeManager, CallbacksRunAfterTheScan) {
    Counter second;
    std::uint32_t secondId = 0;
    std::uint32_t addedInside = 0;
    Counter late;
    // Capturing by reference matters, as secondId gets its value only after this timer has been
    // added.
    TimeManager::Add(1.f, Action<>([&] {
        TimeManager::Remove(secondId);
        addedInside = TimeManager::Add(0.5f, late.Cb());
    }));
    secondId = TimeManager::Add(1.f, second.Cb(), true);
    TimeManager::Update(1.f);
    EXPECT_EQ(second.calls, 1);  // removed by the first, but already due
    EXPECT_FALSE(TimeManager::Contains(secondId));
    EXPECT_TRUE(TimeManager::Contains(addedInside));
    EXPECT_EQ(late.calls, 0);  // examined from the next tick, with its full interval
    TimeManager::Update(0.25f);
    EXPECT_EQ(late.calls, 0);
    TimeManager::Update(0.25f);
    EXPECT_EQ(late.calls, 1);
}

TEST(TimeManager, OneShotRemovingItsOwnIdIsHarmless) {
    std::uint32_t id = 0;
    int runs = 0;
    id = TimeManager::Add(0.1f, Action<>([&] {
        ++runs;
        TimeManager::Remove(id);
    }));
    TimeManager::Update(0.1f);
    TimeManager::Update(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST(TimeManager, ThrowingCallbackLosesItsTimersAndOthersStillRun) {
    std::vector<std::string> errors;
    testsupport::ScopedLogListener listener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    int thrown = 0;
    // Both timers below are given this one Action. A throw removes every timer with that callback,
    // even the one that still has two seconds to run.
    const Action<> bad([&] {
        ++thrown;
        throw std::runtime_error("boom");
    });
    Counter good;
    TimeManager::Add(1.f, bad, true);
    TimeManager::Add(3.f, bad, true);  // not due, but carries the same callback
    TimeManager::Add(1.f, good.Cb(), true);
    TimeManager::Update(1.f);
    listener.Remove();

    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(good.calls, 1);
    EXPECT_EQ(TimeManager::Count(), 1u);
    // Must be an ASSERT, because the next check reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    TimeManager::Update(1.f);
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(good.calls, 2);
}

TEST(TimeManager, CallLaterNeedsAMillisecond) {
    Counter c;
    TimeManager::CallLater(c.Cb());
    // Two ticks add up to 0.8 ms and stay short of the millisecond; the third reaches 1.2 ms and
    // fires.
    TimeManager::Update(0.0004f);
    TimeManager::Update(0.0004f);
    EXPECT_EQ(c.calls, 0);
    TimeManager::Update(0.0004f);
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(TimeManager::Count(), 0u);
}

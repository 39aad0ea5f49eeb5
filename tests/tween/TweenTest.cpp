/*
 * Tests the tween engine by itself, passing frame times straight to Tweens::Update instead of
 * running an engine frame. Creating a tween registers it in one global list; each later update
 * reads or writes the value through the tween's getter and setter and fires its callbacks, while
 * the returned handle only configures, queries or kills it. Appending a tween to a sequence hands
 * its timing and its end over to that sequence. Because the list is shared, the fixture empties it
 * after each test.
 */
#include "platform/lang/Log.h"
#include "platform/tween/Tween.h"
#include "support/ScopedLogListener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Tweening;

namespace {

// Holds the value, the update count and the event log that tracked tweens reach through a captured
// this, so those tweens must not run after the fixture is gone.
class TweenTest : public ::testing::Test {
protected:
    // Runs while the fixture's members still exist, before tweens pointing at them could dangle.
    // It also keeps leftovers of one test out of the next one's TotalPlayingTweens.
    void TearDown() override { Tweens::Reset(); }

    // A float tween of `value` towards `end`, linear, recording its callbacks in `events`.
    Tween Track(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnUpdate([this] { ++updates; })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
    }
    static void Step(float dt, int times = 1) {
        // Passes the same time as scaled and unscaled, so SetUpdate makes no difference to tests
        // that use this helper.
        for (int i = 0; i < times; ++i) Tweens::Update(dt, dt);
    }

    float value = 0.f;
    int updates = 0;
    std::vector<std::string> events;
};

} // namespace

TEST_F(TweenTest, FloatRunsToItsEndThenCompletesAndKillsItself) {
    Tween t = Track(10.f, 1.f);
    EXPECT_FLOAT_EQ(value, 0.f);  // nothing moves before the first frame
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Step(0.25f);
        seen.push_back(value);
    }
    // Exact comparison of floats works because steps of 0.25 and these values have exact binary
    // forms.
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 5.f, 7.5f, 10.f}));
    EXPECT_EQ(updates, 4);
    // The order matters: completion is reported before the kill that follows it.
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
    // A finished tween has left the list, so a further frame must not call OnUpdate again.
    Step(0.25f);
    EXPECT_EQ(updates, 4);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    Track(10.f, 1.f).SetDelay(0.5f);
    value = 4.f;
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 4.f);
    value = 6.f;  // moved before the tween starts: it starts from here
    Step(0.5f);   // 0.25 s past the delay
    // The tween covers a quarter of the way from 6 to 10, which is 7; a start taken at creation
    // would be 0 and give 2.5.
    EXPECT_FLOAT_EQ(value, 7.f);
}

TEST_F(TweenTest, EaseAndDefaultEase) {
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.f, 1.f);  // OutQuad
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    float other = 0.f;
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f).SetEase(Ease::OutBack);
    Step(0.5f);
    // This tween began one frame after the first, so it is at half time here while the first has
    // just reached its end.
    EXPECT_NEAR(other, 1.0876975f, 1e-5f);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> values;  // after each step of 0.5 s (duration 1 s, 0 -> 10)
        bool completes;
    };
    // At exactly 1 s a new pass has already begun, so Restart shows 0 there, while Yoyo shows 10
    // because it turns around at that point. When the last pass ends, the value stays at that
    // pass's end: 10 for Restart, but 0 for two Yoyo passes.
    const Case cases[] = {
        {2, LoopType::Restart, {5.f, 0.f, 5.f, 10.f}, true},
        {2, LoopType::Yoyo, {5.f, 10.f, 5.f, 0.f}, true},
        {-1, LoopType::Yoyo, {5.f, 10.f, 5.f, 0.f, 5.f, 10.f}, false},
    };
    for (const auto& c : cases) {
        // The tween reads its start from value, so the previous case's result must be cleared
        // first.
        value = 0.f;
        events.clear();
        Tween t = Track(10.f, 1.f).SetLoops(c.loops, c.type);
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Step(0.5f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.values) << c.loops;
        EXPECT_EQ(t.IsComplete(), c.completes) << c.loops;
        // Needed for the endless case, which is still playing; for the cases that have finished it
        // does nothing.
        t.Kill();
    }
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    {
        Tween t = Track(10.f, 1.f);
        Step(0.25f);
        // Without true the value stays where it was, a quarter of the way, and only the kill is
        // reported.
        t.Kill();
        EXPECT_FLOAT_EQ(value, 2.5f);
        EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
        t.Kill(true);  // already gone: nothing more
        EXPECT_EQ(events.size(), 1u);
    }
    events.clear();
    value = 0.f;
    {
        Tween t = Track(10.f, 1.f).SetDelay(5.f);  // not even started
        // Completing skips the rest of the delay too: the value jumps to 10 and both callbacks
        // fire inside this call.
        t.Kill(true);
        EXPECT_FLOAT_EQ(value, 10.f);
        EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, KilledFromItsOwnCallback) {
    // Declared before it is assigned, so the callback can capture a handle that will later name
    // its own tween.
    Tween t;
    // Replaces the OnUpdate set by Track; if both ran, updates would end at 4 instead of 2.
    t = Track(10.f, 1.f).OnUpdate([&] {
        ++updates;
        if (value >= 5.f) t.Kill();
    });
    // The value is 2.5 and then 5, where the callback kills the tween in the middle of the update;
    // the last two steps must find nothing to run.
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenTest, KillByTarget) {
    int a = 0, b = 0;
    float va = 0.f, vb = 0.f;
    // Only the address serves as the target, so the integers themselves are never read.
    Tweens::To([&] { return va; }, [&](float v) { va = v; }, 1.f, 1.f).SetTarget(&a);
    Tweens::To([&] { return va; }, [&](float v) { va = v; }, 1.f, 1.f).SetTarget(&a);
    Tween other = Tweens::To([&] { return vb; }, [&](float v) { vb = v; }, 1.f, 1.f).SetTarget(&b);
    EXPECT_EQ(Tweens::Kill(&a), 2);
    // A second kill finds no match, since the killed tweens no longer count.
    EXPECT_EQ(Tweens::Kill(&a), 0);
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
    EXPECT_EQ(Tweens::Kill(&b, true), 1);
    EXPECT_FLOAT_EQ(vb, 1.f);
}

TEST_F(TweenTest, ScaledAndIndependentTime) {
    float scaled = 0.f, independent = 0.f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    Tweens::To([&] { return independent; }, [&](float v) { independent = v; }, 1.f, 1.f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // The first argument is scaled time, the second unscaled.
    Tweens::Update(0.f, 0.5f);  // game paused
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(independent, 0.5f);
    Tweens::Update(0.25f, 0.5f);  // half speed
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(independent, 1.f);
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsNextFrame) {
    float second = 0.f;
    Track(1.f, 0.5f).OnComplete([&] {
        Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    });
    Step(0.5f);
    // If the new tween had joined the running frame, it would already have moved to 0.5 here.
    EXPECT_FLOAT_EQ(second, 0.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTest, SequencePlaysStepsInOrderFromWhereTheLastLeftOff) {
    std::vector<std::string> log;
    Sequence seq = Tweens::NewSequence();
    seq.Append(Track(4.f, 1.f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("callback@" + std::to_string(value)); })
        .Append(Tweens::To([this] { return value; }, [this](float v) { value = v; }, 0.f, 1.f)
                    .SetEase(Ease::Linear))
        .OnComplete([&] { log.push_back("done"); });
    // 1 + 0.5 + 1 seconds; a callback takes no time.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        Step(0.25f);
        seen.push_back(value);
    }
    // Four steps rise to 4, two wait, four fall back. The second tween must read its start when
    // its turn comes: at the time of the append the value was 0, which would leave it going from 0
    // to 0.
    EXPECT_THAT(seen, ::testing::Pointwise(::testing::FloatNear(1e-5f),
                                         std::vector<float>{1.f, 2.f, 3.f, 4.f, 4.f, 4.f, 3.f, 2.f, 1.f, 0.f}));
    EXPECT_EQ(log, (std::vector<std::string>{"callback@4.000000", "done"}));
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));  // the nested tween completes, is not killed alone
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceCatchesUpInOneLongFrame) {
    std::vector<std::string> log;
    Sequence seq = Tweens::NewSequence();
    seq.AppendCallback([&] { log.push_back("a"); })
        .Append(Track(4.f, 1.f))
        .AppendCallback([&] { log.push_back("b@" + std::to_string(static_cast<int>(value))); })
        .AppendInterval(1.f)
        .AppendCallback([&] { log.push_back("c"); });
    // One frame covers the whole 2 s sequence. The entry b@4 shows that the tween was brought to
    // its end before the callback behind it ran.
    Step(10.f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b@4", "c"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRepeatItsCallbacks) {
    int calls = 0;
    Sequence seq = Tweens::NewSequence().AppendInterval(1.f).AppendCallback([&] { ++calls; }).SetLoops(3);
    // Each pass lasts 1 s with its callback at the end, so 2.5 s gives two calls and 3 s gives the
    // third.
    Step(0.5f, 5);
    EXPECT_EQ(calls, 2);
    Step(0.5f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(seq.IsActive());

    int everyFrame = 0;
    // A pass of zero length that repeats forever must run once per update; trying to use up the
    // frame's time would never finish.
    Tweens::NewSequence().AppendCallback([&] { ++everyFrame; }).SetLoops(-1);
    Step(0.1f, 4);
    EXPECT_EQ(everyFrame, 4);
}

TEST_F(TweenTest, SequenceRestartRewindsItsTweens) {
    Sequence seq = Tweens::NewSequence();
    seq.Append(Track(2.f, 1.f)).SetLoops(2);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 1.f);
    // 1.25 s in total is 0.25 s into the second pass, so 2 * 0.25 = 0.5. The restart has to bring
    // back the start of 0, or the value would stay at 2.
    Step(0.75f);  // into the second pass
    EXPECT_FLOAT_EQ(value, 0.5f);
    Step(1.f);
    EXPECT_FLOAT_EQ(value, 2.f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, KillingASequence) {
    int calls = 0;
    Tween first = Track(4.f, 1.f);
    Sequence seq = Tweens::NewSequence().Append(first).AppendCallback([&] { ++calls; });
    first.Kill();  // nested: only its sequence can stop it
    EXPECT_TRUE(first.IsActive());
    Step(0.25f);
    // Ends the nested tween as well and leaves the value at 1, a quarter of 4, with the later
    // callback never called.
    seq.Kill();
    EXPECT_FALSE(first.IsActive());
    Step(1.f);
    EXPECT_FLOAT_EQ(value, 1.f);
    EXPECT_EQ(calls, 0);

    value = 0.f;
    Sequence completed = Tweens::NewSequence().Append(Track(4.f, 1.f)).AppendCallback([&] { ++calls; });
    Step(0.25f);
    // Completing a sequence plays out what remains, so the tween goes to 4 and the callback behind
    // it runs once.
    completed.Kill(true);
    EXPECT_FLOAT_EQ(value, 4.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AppendRefusesWhatCannotBeNested) {
    std::vector<std::string> errors;
    // Refusals are reported as error log lines rather than by a return value, so the test counts
    // those lines.
    testsupport::ScopedLogListener listener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    Tween started = Track(1.f, 1.f);
    Step(0.1f);
    Tween killed = Track(1.f, 1.f);
    killed.Kill();
    Tween endless = Track(1.f, 1.f).SetLoops(-1);
    // Each append is refused for its own reason: the first tween is already running, the second is
    // dead, and the third would never end, so no step could follow it.
    Sequence seq = Tweens::NewSequence().Append(started).Append(killed).Append(endless);
    listener.Remove();
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_FLOAT_EQ(seq.Duration(), 0.f);
    EXPECT_TRUE(endless.IsActive());  // still plays on its own
    // The started tween, the endless one and the empty sequence itself, which has not had a frame
    // yet.
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 3);
}

// A running tween whose callback holds its own handle must not outlive a reset (nor the process).
TEST_F(TweenTest, ResetFreesRunningTweensThatHoldTheirOwnHandle) {
    // Owned in the end only by the tween's callback, so the weak pointer tells whether that
    // callback has been destroyed.
    auto sentinel = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = sentinel;
    auto handle = std::make_shared<Tween>();
    *handle = Track(1.f, 10.f);
    // Makes a loop: the tween holds the callback, and the callback holds a handle to the same
    // tween. Dropping the local pointers below cannot break it.
    handle->OnComplete([handle, sentinel] { ++*sentinel; });
    handle.reset();
    sentinel.reset();
    Step(0.1f);
    ASSERT_FALSE(watch.expired());  // still running, kept by the driver
    Tweens::Reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(events.empty());  // killed silently: no completion, no kill notice
}

// The shared random source, the timed calls and the frame-driven UTC clock.
#include "EngineTestSupport.h"

#include "platform/lang/DateTime.h"

#include <glm/gtx/norm.hpp>

#include <climits>
#include <set>
#include <stdexcept>

namespace {

// The draws come from the shared generator and move it on, so two calls give equal vectors when
// the same seed was set just before both of them.
std::vector<float> Draws(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::value());
    return out;
}

using RandomTest = EngineTest;

TEST_F(RandomTest, TheSameSeedGivesTheSameDrawsAndAResetGoesBackToTheFixedSeed) {
    // These sixteen draws must be the first of the test: they stand for the fixed seed, and the
    // last line expects the reset to bring back exactly this sequence.
    const std::vector<float> fixed = Draws(16);
    Random::InitState(99);
    const std::vector<float> seeded = Draws(16);
    EXPECT_NE(seeded, fixed);
    Random::InitState(99);
    EXPECT_EQ(Draws(16), seeded);
    EXPECT_EQ(Random::seed(), 99u);
    Engine::Reset();
    EXPECT_EQ(Random::seed(), Random::kDefaultSeed);
    EXPECT_EQ(Draws(16), fixed);
}

// The integer overload leaves out its upper end, so "both ends" here means min and max - 1: the
// case 0..3 may give 0, 1 and 2.
TEST_F(RandomTest, IntegerRangesStayInsideAndReachBothEnds) {
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{0, 3}, Case{-5, -2}, Case{7, 8}, Case{-2, 3}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // Counting distinct values proves that none is skipped: -2..3 must show -2, -1, 0, 1 and
        // 2, which is 3 - (-2) = 5. With 400 draws over at most five values, a miss by chance is
        // out of the question.
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min);
    }
    // Empty or reversed ranges answer the minimum; the widest range does not overflow.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, -1), 4);
    // The distance between these ends is 4294967295, more than a 32-bit int holds, so the range
    // has to be worked out in a wider or unsigned type.
    for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

// Unlike the integer overload, the upper bound may be returned here, hence LE and not LT. The
// float literals pick this overload.
TEST_F(RandomTest, FloatRangesIncludeBothEnds) {
    struct Case {
        float min, max;
    };
    for (const Case c : {Case{0.f, 1.f}, Case{-3.f, -1.f}, Case{10.f, 10.5f}}) {
        for (int i = 0; i < 500; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
        }
    }
    EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
    EXPECT_EQ(Random::Range(2.f, 1.f), 2.f);
    for (int i = 0; i < 200; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
    }
}

TEST_F(RandomTest, SphereAndRotationDrawsAreUnitLength) {
    for (int i = 0; i < 200; ++i) {
        EXPECT_NEAR(glm::length(Random::onUnitSphere()), 1.f, 1e-5f);
        // The tolerance leaves room for float rounding; a longer or shorter result could not serve
        // as a direction or rotation without being normalised first.
        EXPECT_NEAR(glm::length(Random::rotationUniform()), 1.f, 1e-5f);
    }
}

using TimedCallTest = EngineTest;

TEST_F(TimedCallTest, CallsRunAtTheEndOfTheFrameThatReachesTheirDelayInOrder) {
    std::vector<std::string> order;
    Engine::CallAfter(0.25f, [&] { order.push_back("b@" + std::to_string(Time::frameCount())); });
    Engine::CallAfter(0.1f, [&] { order.push_back("a@" + std::to_string(Time::frameCount())); });
    Engine::CallAfter(0.f, [&] {
        order.push_back("now@" + std::to_string(Time::frameCount()));
        // Asked for while the due calls run: waits for the next frame.
        Engine::CallAfter(0.f, [&] { order.push_back("chained@" + std::to_string(Time::frameCount())); });
    });
    Engine::CallAfter(0.25f, [&] { order.push_back("c@" + std::to_string(Time::frameCount())); });
    Time::SetTimeScale(0.f); // unscaled time decides
    // The frames reach 0.1, 0.2, 0.3 and 0.4 s, so the 0.25 s calls come due in frame 3. In frame
    // 1 "a" goes before "now" in spite of its longer delay, because it was asked for first.
    for (int i = 0; i < 4; ++i) Engine::Step(0.1f);
    // Calls due in the same frame run in the order they were asked for.
    EXPECT_EQ(order, (std::vector<std::string>{"a@1", "now@1", "chained@2", "b@3", "c@3"}));
}

TEST_F(TimedCallTest, AThrowingCallIsLoggedAndAResetDropsWaitingCalls) {
    bool ran = false;
    // The throwing call is queued first, so the flag set by the second one shows that an exception
    // does not end the run of due calls.
    Engine::CallAfter(0.f, [] { throw std::runtime_error("boom"); });
    Engine::CallAfter(0.f, [&] { ran = true; });
    Engine::Step(0.1f);
    EXPECT_TRUE(ran);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find("boom"), std::string::npos);

    ran = false;
    Engine::CallAfter(0.5f, [&] { ran = true; });
    Engine::Reset();
    // Ten frames make 1 s, twice the delay, so a call that had outlived the reset would have run
    // by now.
    for (int i = 0; i < 10; ++i) Engine::Step(0.1f);
    EXPECT_FALSE(ran);
}

TEST_F(TimedCallTest, TheFrameUtcClockAdvancesByUnscaledFrameTime) {
    using namespace std::chrono;
    const system_clock::time_point start = sys_days{year{2030} / 1 / 1} + hours{23} + minutes{59};
    Time::SetUtcClock(Time::FrameUtcClock(start));
    EXPECT_EQ(Time::UtcNow(), start);
    Time::SetTimeScale(0.f);
    for (int i = 0; i < 90; ++i) Engine::Step(1.f / 60.f);
    // 90 frames of 1/60 s are 1.5 s even at time scale 0; the tolerance covers the rounding of the
    // summed frame times.
    EXPECT_NEAR(duration<double>(Time::UtcNow() - start).count(), 1.5, 1e-4);
    // The date type reads the same clock.
    for (int i = 0; i < 60; ++i) Engine::Step(1.f);
    // The clock has gone from 23:59:00 by 1.5 s and then 60 s to 00:00:01.5, so both the day and
    // the minute have rolled over.
    EXPECT_EQ(DateTime::UtcNow().Day(), 2);
    EXPECT_EQ(DateTime::UtcNow().Minute(), 0);
}

} // namespace

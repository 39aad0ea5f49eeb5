// The answer path the service stand-ins share: what the stand-ins' own cases do not reach.
#include "platform/engine/Engine.h"
#include "platform/services/ScriptedAnswer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// One answer with a 0.5 s default delay is driven by stepping the engine clock, or by a worker
// thread once a case switches the delivery. Counters are atomic because a worker may raise them
// while the test thread reads. TearDown waits for the worker before it resets the engine, so no
// answer is still running at that point.
class ScriptedAnswerTest : public ::testing::Test {
protected:
    void TearDown() override {
        answer.WaitIdle();
        Engine::Reset();
    }
    // Frames of 0.1 s until the answer came; 0 when it did not within 50.
    int FramesUntil(const std::atomic<int>& calls) {
        // The check follows the step, so the result is the number of frames run: 0.5 s in steps of
        // 0.1 s gives 5. The cap of 50 turns a lost answer into a failed comparison instead of an
        // endless loop.
        for (int frame = 1; frame <= 50; ++frame) {
            Engine::Step(0.1f);
            if (calls > 0) return frame;
        }
        return 0;
    }
    ScriptedAnswer answer{0.5f};
};

TEST_F(ScriptedAnswerTest, TheDefaultDelayHoldsUntilSetAndAfterAReset) {
    std::atomic<int> calls = 0;
    answer.Send([&] { ++calls; });
    EXPECT_EQ(FramesUntil(calls), 5);
    answer.SetDelay(0.f);
    // Reset brings back the delay given at construction. Had the 0 from SetDelay survived, the
    // second count would not be 5.
    answer.Reset();
    calls = 0;
    answer.Send([&] { ++calls; });
    EXPECT_EQ(FramesUntil(calls), 5);
}

TEST_F(ScriptedAnswerTest, AWorkerThreadAnswerRunsOffTheMainThreadWithoutAFrame) {
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id releasedOnClock;
    answer.SendNow([&] { releasedOnClock = std::this_thread::get_id(); });
    EXPECT_EQ(releasedOnClock, main) << "a release on the engine clock answers at once, here";

    answer.SetDelivery(ScriptedAnswer::Delivery::WorkerThread);
    std::thread::id sent;
    std::thread::id released;
    answer.Send([&] { sent = std::this_thread::get_id(); });
    answer.SendNow([&] { released = std::this_thread::get_id(); });
    // The ids are plain variables written by the worker, so they may be read only after this wait.
    // A default-constructed id means that the callback did not run.
    answer.WaitIdle();
    EXPECT_NE(sent, std::thread::id());
    EXPECT_NE(sent, main);
    EXPECT_NE(released, std::thread::id());
    EXPECT_NE(released, main);
}

TEST_F(ScriptedAnswerTest, AResetDropsWhatIsScheduledAndGoesBackToTheEngineClock) {
    std::atomic<int> dropped = 0;
    answer.Send([&] { ++dropped; });
    answer.SetDelivery(ScriptedAnswer::Delivery::WorkerThread);
    std::atomic<int> onWorker = 0;
    answer.Send([&] { ++onWorker; });
    answer.Reset();
    EXPECT_EQ(onWorker, 1) << "a reset waits for the worker instead of dropping its answer";
    std::atomic<int> after = 0;
    answer.Send([&] { ++after; });
    EXPECT_EQ(after, 0) << "back on the engine clock";
    EXPECT_EQ(FramesUntil(after), 5);
    // Checked last, after five more frames: the first answer was due within them, so a 0 here
    // shows that it was cancelled and not just late.
    EXPECT_EQ(dropped, 0);
}

TEST_F(ScriptedAnswerTest, AResetLeavesTheAnswersOfAnotherServiceScheduled) {
    ScriptedAnswer other{0.5f};
    std::atomic<int> calls = 0;
    other.Send([&] { ++calls; });
    // The scheduled answer belongs to the other object, so this reset must not clear a queue
    // common to both.
    answer.Reset();
    EXPECT_EQ(FramesUntil(calls), 5);
}

} // namespace

#include "core/runtime/CodePipeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// The pipeline on a fake real-time clock that only callbacks move.
class CodePipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        CodePipeline::ResetForTests();
        CodePipeline::Init(CodePipeline::CurrentManagedThreadId());
        CodePipeline::SetRealtimeClock([this] { return now_; });
    }
    void TearDown() override { CodePipeline::ResetForTests(); }

    // A callback that records its number and takes `seconds` of real time.
    CodePipeline::Callback Work(int n, double seconds) {
        return [this, n, seconds] {
            EXPECT_TRUE(CodePipeline::isMainThread());
            ran_.push_back(n);
            now_ += seconds;
        };
    }

    double now_ = 100.0;
    std::vector<int> ran_; // main thread only
};

TEST_F(CodePipelineTest, BudgetOf16msSpreadsABurstOverFramesInOrder) {
    for (int i = 0; i < 100; ++i)
        CodePipeline::Push4Invoke(Work(i, 0.005));
    int frames = 0;
    std::vector<std::size_t> perFrame;
    while (ran_.size() < 100 && frames < 100) {
        const std::size_t before = ran_.size();
        CodePipeline::OnMainThreadUpdate();
        perFrame.push_back(ran_.size() - before);
        ++frames;
    }
    // The fourth starts at 15 ms, inside the budget; the fifth would start at 20 ms.
    EXPECT_EQ(frames, 25);
    for (const std::size_t n : perFrame)
        EXPECT_EQ(n, 4u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(ran_[static_cast<std::size_t>(i)], i);
}

TEST_F(CodePipelineTest, OneLongCallbackIsNotCutAndTheRestWait) {
    CodePipeline::Push4Invoke(Work(1, 0.050));
    CodePipeline::Push4Invoke(Work(2, 0.001));
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran_, std::vector<int>{1});
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran_, (std::vector<int>{1, 2}));
}

TEST_F(CodePipelineTest, OtherThreadsRunOnTheMainThreadInArrivalOrder) {
    CodePipeline::Push4Invoke(Work(0, 0.001)); // queued on the main thread before the pump
    // Threads one after another, so their arrival order is known.
    int next = 1;
    for (int t = 0; t < 3; ++t) {
        std::thread worker([&, first = next] {
            EXPECT_FALSE(CodePipeline::isMainThread());
            for (int i = 0; i < 5; ++i)
                CodePipeline::Push4Invoke(Work(first + i, 0.001));
        });
        worker.join();
        next += 5;
    }
    CodePipeline::OnMainThreadUpdate(); // 16 fit in the budget (0..15 ms)
    CodePipeline::OnMainThreadUpdate();
    ASSERT_EQ(ran_.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(ran_[static_cast<std::size_t>(i)], i);
}

TEST_F(CodePipelineTest, ManyThreadsAtOnceKeepEachThreadsOrderAndLoseNothing) {
    constexpr int kThreads = 6;
    constexpr int kEach = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> calledOff{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                CodePipeline::Push4Invoke([&, t, i] {
                    if (!CodePipeline::isMainThread()) calledOff.fetch_add(1);
                    seen[static_cast<std::size_t>(t)].push_back(i);
                });
        });
    }
    // Pump while the workers push; callbacks take no clock time here.
    for (int frame = 0; frame < 50; ++frame)
        CodePipeline::OnMainThreadUpdate();
    for (auto& w : workers)
        w.join();
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(calledOff.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[static_cast<std::size_t>(t)].size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(seen[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)], i);
    }
}

TEST_F(CodePipelineTest, PushDuringThePump) {
    // From a worker while the pump runs: the next pump. From the main thread: this pump.
    CodePipeline::Push4Invoke([this] {
        ran_.push_back(1);
        std::thread([this] { CodePipeline::Push4Invoke(Work(2, 0)); }).join();
        CodePipeline::Push4Invoke(Work(3, 0));
    });
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran_, (std::vector<int>{1, 3}));
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran_, (std::vector<int>{1, 3, 2}));

    // With the budget spent, a nested push waits like the rest.
    ran_.clear();
    CodePipeline::Push4Invoke([this] {
        now_ += 0.020;
        CodePipeline::Push4Invoke(Work(4, 0));
    });
    CodePipeline::OnMainThreadUpdate();
    EXPECT_TRUE(ran_.empty());
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran_, std::vector<int>{4});
}

TEST_F(CodePipelineTest, AThrowingCallbackEndsThePumpAndTheRestRunNextFrame) {
    CodePipeline::Push4Invoke(Work(1, 0));
    CodePipeline::Push4Invoke([] { throw std::runtime_error("boom"); });
    CodePipeline::Push4Invoke(nullptr);
    CodePipeline::Push4Invoke(Work(2, 0));
    // The failure is the caller's to log (the frame's guard); the pump catches nothing.
    EXPECT_THROW(CodePipeline::OnMainThreadUpdate(), std::runtime_error);
    EXPECT_EQ(ran_, std::vector<int>{1});
    // The failing callback is gone; the ones behind it run in the next pump.
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran_, (std::vector<int>{1, 2}));
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran_, (std::vector<int>{1, 2}));
}

TEST_F(CodePipelineTest, BeforeInitEveryPushWaitsForThePump) {
    CodePipeline::ResetForTests();
    CodePipeline::SetRealtimeClock([this] { return now_; });
    EXPECT_FALSE(CodePipeline::isMainThread());
    CodePipeline::Push4Invoke([this] { ran_.push_back(1); });
    EXPECT_TRUE(ran_.empty());
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran_, std::vector<int>{1});
}

} // namespace

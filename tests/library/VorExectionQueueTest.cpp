/*
 * Checks that work handed in from any thread runs later on the main thread, when the engine steps
 * a frame. The queue takes work through a static call, even before a component exists, while the
 * dispatcher is called on its instance and accepts work only after its start step.
 */
#include "library/VorExectionQueue.h"

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using VorLabs::VorExectionQueue;
using VorLabs::VorMainThreadDispatcher;

namespace {

class VorExectionQueueTest : public ::testing::Test {
protected:
    // Engine and queue both keep static state, so work or an instance left by one test would show
    // up in the next.
    void SetUp() override {
        Engine::Reset();
        VorExectionQueue::ResetForTests();
    }
    void TearDown() override {
        Engine::Reset();
        VorExectionQueue::ResetForTests();
    }
};

TEST_F(VorExectionQueueTest, RunsWorkFromOtherThreadsOnTheMainThreadEachFrame) {
    std::vector<int> ran;
    VorExectionQueue::Enqueue([&] { ran.push_back(0); }); // waits for an instance
    VorExectionQueue* queue = GameObject::Create("Queue")->AddComponent<VorExectionQueue>();
    EXPECT_EQ(VorExectionQueue::inst(), queue);
    EXPECT_TRUE(VorExectionQueue::isMainThread());

    // Joining before the step fixes the order 1, 2, 3 and shows that nothing ran on the worker.
    // The index is captured by value because the loop has ended when the work runs.
    std::thread([&] {
        for (int i = 1; i <= 3; ++i)
            VorExectionQueue::Enqueue([&, i] {
                EXPECT_TRUE(VorExectionQueue::isMainThread());
                ran.push_back(i);
            });
    }).join();
    EXPECT_TRUE(ran.empty());
    Engine::Step(0.02f);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));

    // A second copy removes itself and the first keeps pumping.
    GameObject* copy = GameObject::Create("Copy");
    // The id is read first because the object is gone after the step.
    const ObjectId copyId = copy->GetInstanceID();
    copy->AddComponent<VorExectionQueue>();
    VorExectionQueue::Enqueue([&] { ran.push_back(4); });
    Engine::Step(0.02f);
    EXPECT_EQ(VorExectionQueue::inst(), queue);
    EXPECT_FALSE(Object::IsAlive(copyId));
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(VorExectionQueueTest, DispatcherDropsWorkUntilItsStartThenRunsItOnTheMainThread) {
    VorMainThreadDispatcher* dispatcher =
        GameObject::Create("Dispatcher")->AddComponent<VorMainThreadDispatcher>();
    EXPECT_EQ(VorMainThreadDispatcher::inst(), dispatcher);
    int ran = 0;
    dispatcher->Enqueue([&] { ++ran; }); // before its start step: dropped
    Engine::Step(0.02f);                 // start: takes the dispatcher (and makes the queue)
    EXPECT_NE(VorExectionQueue::inst(), nullptr);
    std::thread([&] {
        dispatcher->Enqueue([&] { ++ran; });
        // An empty function is ignored, so with the early one dropped only a single run is
        // counted.
        dispatcher->Enqueue(nullptr);
    }).join();
    Engine::Step(0.02f);
    EXPECT_EQ(ran, 1);
}

} // namespace

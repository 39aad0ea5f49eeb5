/*
 * Checks how MonoMgr passes per-frame callbacks and coroutines on to the one controller object it
 * owns. Listeners write their names into the fixture's journal, Engine::Step runs a frame, and the
 * journal then shows order and repeats. Further tests change the listener list while it is running
 * or from another thread, stop coroutines in several ways, and use the manager after its shutdown.
 */
#include "framework/ManagerMgr.h"
#include "framework/MonoMgr.h"

#include "LogCapture.h"

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace Framework;

namespace {

class MonoControllerFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    std::vector<std::string> journal;
};

// Cb makes a new Action on each call, bound to this object and Hit. Two such Actions count as
// equal, which is how a remove finds an entry added through an earlier Cb. The binding holds the
// object's address, so a Listener must stay in place while it is registered.
struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void Hit() { journal->push_back(name); }
    Action<> Cb() { return Action<>::Bind(this, &Listener::Hit); }
};

} // namespace

TEST_F(MonoControllerFixture, MonoMgrMakesOnePersistentController) {
    auto& mgr = MonoMgr::inst();
    ASSERT_NE(mgr.controllerObj(), nullptr);
    EXPECT_EQ(mgr.controllerObj()->name(), "MonoController");
    EXPECT_EQ(mgr.controllerObj()->GetComponent<MonoController>(), mgr.controller());
    EXPECT_EQ(mgr.controllerObj()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(mgr.Priority(), 1000);
}

TEST_F(MonoControllerFixture, UpdateThenLateUpdateThenDestroy) {
    auto& mgr = MonoMgr::inst();
    Listener update{&journal, "update"}, late{&journal, "late"}, gone{&journal, "destroy"};
    // Registered in the opposite order to the expected calls, so the result shows that the frame
    // phase decides and not the order of adding.
    mgr.AddLateUpdateListener(late.Cb());
    mgr.AddUpdateListener(update.Cb());
    mgr.AddDestoryListener(gone.Cb());
    Engine::Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "late"}));
    journal.clear();
    // The destroy callbacks run inside this call, so the journal can be checked without another
    // step.
    Object::DestroyImmediate(mgr.controllerObj());
    EXPECT_EQ(journal, std::vector<std::string>{"destroy"});
}

TEST_F(MonoControllerFixture, CallbackAddedTwiceRunsTwiceAndRemovingOnceLeavesOne) {
    auto& mgr = MonoMgr::inst();
    Listener a{&journal, "a"};
    mgr.AddUpdateListener(a.Cb());
    mgr.AddUpdateListener(a.Cb());
    Engine::Step(0.02f);
    EXPECT_EQ(journal.size(), 2u);
    // The list holds two equal entries, and a remove takes out one of them, not both.
    mgr.RemoveUpdateListener(a.Cb());
    journal.clear();
    Engine::Step(0.02f);
    EXPECT_EQ(journal.size(), 1u);
    // Removing what is not there changes nothing.
    Listener stranger{&journal, "x"};
    mgr.RemoveUpdateListener(stranger.Cb());
    journal.clear();
    Engine::Step(0.02f);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(MonoControllerFixture, ListenerRemovedDuringItsOwnInvocation) {
    auto& mgr = MonoMgr::inst();
    Listener after{&journal, "after"};
    // Declared before it is assigned because the lambda refers to it: the callback has to name its
    // own Action to remove it.
    Action<> self;
    self = Action<>([&] {
        journal.push_back("self");
        mgr.RemoveUpdateListener(self);
    });
    mgr.AddUpdateListener(self);
    mgr.AddUpdateListener(after.Cb());
    Engine::Step(0.02f);
    // The removal happens in the middle of the pass, yet the listener behind it must still run in
    // that same frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "after"}));
    journal.clear();
    Engine::Step(0.02f);
    EXPECT_EQ(journal, std::vector<std::string>{"after"});
}

TEST_F(MonoControllerFixture, FailingListenerEndsThatFramesList) {
    LogCapture log;
    auto& mgr = MonoMgr::inst();
    int failures = 1;
    mgr.AddUpdateListener(Action<>([&] {
        journal.push_back("first");
        // Throws on the first call only. The exception skips the second listener for that frame
        // and is logged once, but both listeners stay registered and run in the next frame.
        if (failures-- > 0) throw std::runtime_error("listener broke");
    }));
    Listener second{&journal, "second"};
    mgr.AddUpdateListener(second.Cb());
    Engine::Step(0.02f);
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    EXPECT_EQ(log.Errors().size(), 1u);
    journal.clear();
    Engine::Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MonoControllerFixture, ListenersChangeFromAnotherThreadWhileFramesRun) {
    auto& mgr = MonoMgr::inst();
    std::atomic<int> calls{0};
    constexpr int kListeners = 200;
    // The Actions are kept so that the remover can pass the same ones that the adder registered.
    std::vector<Action<>> made;
    for (int i = 0; i < kListeners; ++i) made.emplace_back([&calls] { ++calls; });
    std::thread adder([&] {
        for (const Action<>& a : made) mgr.AddUpdateListener(a);
    });
    for (int i = 0; i < 20; ++i) Engine::Step(0.01f);
    adder.join();
    // Read only after the join, when all 200 adds are done. A lost update between the adding
    // thread and the running frames would leave fewer.
    EXPECT_EQ(mgr.controller()->UpdateAction.Count(), static_cast<std::size_t>(kListeners));
    std::thread remover([&] {
        for (const Action<>& a : made) mgr.RemoveUpdateListener(a);
    });
    for (int i = 0; i < 20; ++i) Engine::Step(0.01f);
    remover.join();
    EXPECT_EQ(mgr.controller()->UpdateAction.Count(), 0u);
}

TEST_F(MonoControllerFixture, RoutinesRunOnTheControllerAndSurviveTheirStarter) {
    auto& mgr = MonoMgr::inst();
    int stage = 0;
    // The pointer is a parameter and not a capture, because a coroutine keeps copies of its
    // parameters in its own frame, while captures live in the lambda object and end with it.
    auto routine = [](int* s) -> Coroutine {
        *s = 1;
        co_await WaitForSeconds{0.05f};
        *s = 2;
    };
    const CoroutineHandle h = mgr.StartCoroutine(routine(&stage));
    EXPECT_TRUE(h.IsRunning());
    // The routine has already run up to its first co_await inside StartCoroutine, before any
    // frame.
    EXPECT_EQ(stage, 1);
    // Five steps of 0.02 make 0.1 seconds, well past the 0.05 wait.
    for (int i = 0; i < 5; ++i) Engine::Step(0.02f);
    EXPECT_EQ(stage, 2);
    EXPECT_FALSE(h.IsRunning());

    // Stopped by handle, by name and all at once.
    int never = 0;
    auto waiting = [](int* n) -> Coroutine {
        co_await WaitForSeconds{1.f};
        *n += 1;
    };
    const CoroutineHandle byHandle = mgr.StartCoroutine(waiting(&never));
    mgr.StartCoroutine("named", waiting(&never));
    const CoroutineHandle third = mgr.StartCoroutine(waiting(&never));
    mgr.StopCoroutine(byHandle);
    mgr.StopCoroutine("named");
    EXPECT_FALSE(byHandle.IsRunning());
    EXPECT_TRUE(third.IsRunning());
    mgr.StopAllCoroutines();
    // 60 * 0.02 = 1.2 seconds, longer than the 1 second wait, so a routine that had survived its
    // stop would have raised the counter by now.
    for (int i = 0; i < 60; ++i) Engine::Step(0.02f);
    EXPECT_EQ(never, 0);
}

TEST_F(MonoControllerFixture, RoutinesByMethodNameAreRefused) {
    LogCapture log;
    // The explicit string_view selects the overload that takes a method name. It returns an empty
    // handle and logs one error per call.
    EXPECT_FALSE(MonoMgr::inst().StartCoroutine(std::string_view("Blink")));
    EXPECT_FALSE(MonoMgr::inst().StartCoroutine(std::string_view("Blink"), std::any(3)));
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(MonoControllerFixture, AfterShutdownListenersAreRefusedNotCrashed) {
    LogCapture log;
    auto& mgr = MonoMgr::inst();
    Listener a{&journal, "a"};
    mgr.AddUpdateListener(a.Cb());
    // Both are fetched before Shutdown because the manager gives out a null controller afterwards,
    // while the scene object and its component live on.
    const ObjectId obj = mgr.controllerObj()->GetInstanceID();
    MonoController* controller = mgr.controller();
    mgr.Shutdown();
    EXPECT_EQ(mgr.controller(), nullptr);
    EXPECT_TRUE(Object::IsAlive(obj));  // the object stays in the scene
    EXPECT_EQ(controller->UpdateAction.Count(), 0u);
    mgr.AddUpdateListener(a.Cb());
    EXPECT_FALSE(mgr.StartCoroutine([]() -> Coroutine { co_return; }()));
    // One error for the refused listener and one for the refused coroutine.
    EXPECT_EQ(log.Errors().size(), 2u);
    Engine::Step(0.02f);
    EXPECT_TRUE(journal.empty());
}

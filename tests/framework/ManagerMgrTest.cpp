/*
 * Steps the engine frame by frame and checks which managers run, in what order and with what
 * times. Each test manager appends its name to a journal owned by the fixture, and Frame clears
 * that journal, steps once and returns what was written. The expected order is ascending priority
 * for updates and descending for shutdown. Managers added between or during passes wait in a queue
 * until the next pass takes them in.
 */
#include "framework/ManagerMgr.h"
#include "framework/MonoMgr.h"

#include "LogCapture.h"

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Framework;

namespace {

// A manager that writes "<name>" into a shared journal on every update.
struct JournalManager : IManager {
    JournalManager(std::vector<std::string>* journal, std::string name, int priority)
        : journal(journal), name(std::move(name)), priority(priority) {}
    int Priority() const override { return priority; }
    void Update(float elapse, float real) override {
        journal->push_back(name);
        lastElapse = elapse;
        lastReal = real;
        // Runs after the name is in the journal, so a manager whose hook throws still shows up as
        // having been called.
        if (onUpdate) onUpdate();
    }
    void Shutdown() override { journal->push_back(name + ".shutdown"); }

    // Borrowed from the fixture, which must outlive the manager.
    std::vector<std::string>* journal;
    std::string name;
    int priority;
    // No test passes a negative time, so -1 means the manager has not been updated.
    float lastElapse = -1.f;
    float lastReal = -1.f;
    std::function<void()> onUpdate;
};

class ManagerLoop : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }

    // ManagerMgr gets a raw pointer while the fixture keeps ownership. Holding the managers
    // through unique_ptr keeps their addresses, and the references returned here, valid when the
    // vector grows.
    JournalManager& Make(std::string name, int priority, bool registerNow = true) {
        owned.push_back(std::make_unique<JournalManager>(&journal, std::move(name), priority));
        if (registerNow) ManagerMgr::AddManager(owned.back().get());
        return *owned.back();
    }
    // One frame; returns what the managers wrote in it.
    std::vector<std::string> Frame(float dt = 0.02f) {
        journal.clear();
        Engine::Step(dt);
        return journal;
    }

    std::vector<std::string> journal;
    std::vector<std::unique_ptr<JournalManager>> owned;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(ManagerLoop, ManagersBeforeInitWaitForTheFirstUpdateAfterIt) {
    Make("late", 10);
    Make("early", 5);
    EXPECT_EQ(Frame(), Names{});  // not hooked in yet
    ManagerMgr::Init();
    EXPECT_EQ(Frame(), (Names{"early", "late"}));
}

TEST_F(ManagerLoop, ManagerMadeDuringAnUpdateJoinsNextFrameInItsPlace) {
    ManagerMgr::Init();
    JournalManager& host = Make("host", 10);
    Make("tail", 20);
    // Priority 1 sorts ahead of the host's 10, yet the guest is added while the pass is already at
    // the host. It must therefore miss this frame and lead the next one.
    JournalManager& guest = Make("guest", 1, false);
    host.onUpdate = [&] {
        ManagerMgr::AddManager(&guest);
        host.onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Names{"host", "tail"}));
    EXPECT_EQ(Frame(), (Names{"guest", "host", "tail"}));
}

TEST_F(ManagerLoop, SortsOnlyInAPassThatAddedManagers) {
    ManagerMgr::Init();
    JournalManager& a = Make("a", 1);
    Make("b", 2);
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
    a.priority = 3;  // no one queued: the order stays
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
    Make("c", 0);  // an addition re-sorts the whole list
    // The sort sees the current priorities c=0, b=2, a=3, so the change made to a two frames
    // earlier takes effect only now.
    EXPECT_EQ(Frame(), (Names{"c", "b", "a"}));
}

TEST_F(ManagerLoop, EqualPrioritiesKeepTheirOrderOfRegistration) {
    ManagerMgr::Init();
    // Four equal priorities followed by a lower one force a real sort, which must be stable to
    // leave p, q, r, s as they were added.
    for (const char* n : {"p", "q", "r", "s"}) Make(n, 7);
    Make("first", 0);
    EXPECT_EQ(Frame(), (Names{"first", "p", "q", "r", "s"}));
}

TEST_F(ManagerLoop, InitTwiceHooksInOnce) {
    ManagerMgr::Init();
    ManagerMgr::Init();
    Make("m", 1);
    EXPECT_EQ(Frame(), Names{"m"});
    // Counts the callbacks on the controller's update action; a second hook would also have
    // written "m" twice in the frame.
    EXPECT_EQ(MonoMgr::inst().controller()->UpdateAction.Count(), 1u);
}

TEST_F(ManagerLoop, UpdatePassesScaledAndUnscaledFrameTime) {
    ManagerMgr::Init();
    JournalManager& m = Make("m", 1);
    // Only the first argument follows the time scale: 0.1 * 0.5 = 0.05, and 0 when the scale is 0,
    // while the second stays at 0.1.
    Time::SetTimeScale(0.5f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(m.lastElapse, 0.05f);
    EXPECT_FLOAT_EQ(m.lastReal, 0.1f);
    Time::SetTimeScale(0.f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(m.lastElapse, 0.f);
    EXPECT_FLOAT_EQ(m.lastReal, 0.1f);
}

TEST_F(ManagerLoop, AFailingManagerEndsThePassAndTheNextFrameRunsInFull) {
    LogCapture log;
    ManagerMgr::Init();
    JournalManager& bad = Make("bad", 1);
    Make("after", 2);
    int failures = 1;
    bad.onUpdate = [&] {
        // The counter goes 1, 0, -1, so only the first call throws.
        if (failures-- > 0) throw std::runtime_error("manager broke");
    };
    EXPECT_EQ(Frame(), Names{"bad"});
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("manager broke"), std::string::npos);
    EXPECT_EQ(Frame(), (Names{"bad", "after"}));
}

TEST_F(ManagerLoop, ShutdownIncludesQueuedManagersHighestPriorityFirst) {
    ManagerMgr::Init();
    Make("low", 1);
    Make("high", 50);
    Frame();
    Make("queued-mid", 20);
    Make("queued-top", 100);
    // Drops the update entries of the frame above, leaving only what Shutdown writes.
    journal.clear();
    ManagerMgr::Shutdown();
    // MonoMgr (1000) takes part too, silently.
    EXPECT_EQ(journal, (Names{"queued-top.shutdown", "high.shutdown", "queued-mid.shutdown", "low.shutdown"}));
    EXPECT_TRUE(ManagerMgr::Managers().empty());

    // Unhooked, and a later Init does not hook the loop in again.
    Make("again", 1);
    ManagerMgr::Init();
    EXPECT_EQ(Frame(), Names{});
}

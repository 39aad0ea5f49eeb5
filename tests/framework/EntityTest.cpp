/*
 * Checks when entities join and leave the manager's update pass and which times they are given.
 * Probe components write their object's name to a shared journal, and Frame runs one engine step
 * and returns the names in update order. A probe can carry an action to run inside its own update,
 * which lets the tests change the list in the middle of a pass.
 */
#include "framework/EntityManager.h"
#include "framework/ManagerMgr.h"

#include "platform/engine/Engine.h"

#include "SceneFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Framework;

namespace {

// Borrowed from the running fixture; probes skip their entry while it is null.
std::vector<std::string>* g_journal = nullptr;

class Probe : public Entity {
public:
    void OnUpdate(float elapse, float real) override {
        lastElapse = elapse;
        lastReal = real;
        if (g_journal) g_journal->push_back(gameObject()->name());
        // The action is taken out before it is called, so it runs once and may itself set a new
        // one for a later frame.
        if (onUpdate) {
            auto f = onUpdate;
            onUpdate = nullptr;
            f();
        }
    }
    void OnTimeScaleChange(int timeScale) override { toldScale = timeScale; }

    // Starts at -1 so that a delivered time of 0 can be told from no update.
    float lastElapse = -1.f;
    float lastReal = -1.f;
    int toldScale = 0;
    std::function<void()> onUpdate;
};

class EntityFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        ManagerMgr::Init();
        g_journal = &journal;
    }
    // The journal is about to be destroyed with the fixture, while the engine can still hold
    // probes that would write to it.
    void TearDown() override { g_journal = nullptr; }

    static Probe* Spawn(const char* name) { return GameObject::Create(name)->AddComponent<Probe>(); }
    std::vector<std::string> Frame(float dt = 0.02f) {
        journal.clear();
        Engine::Step(dt);
        return journal;
    }

    std::vector<std::string> journal;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(EntityFixture, IdsStartAtZeroAndRiseAcrossScenes) {
    Probe* a = Spawn("a");
    Probe* b = Spawn("b");
    EXPECT_EQ(a->Id, 0);
    EXPECT_EQ(b->Id, 1);
    Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(Spawn("c")->Id, 2);  // never reused
}

TEST_F(EntityFixture, EnabledDuringAPassIsFirstUpdatedNextFrame) {
    Probe* a = Spawn("a");
    a->onUpdate = [] { Spawn("b"); };
    EXPECT_EQ(Frame(), Names{"a"});
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
}

TEST_F(EntityFixture, DisabledDuringAPassIsStillUpdatedLaterInThatPass) {
    Probe* a = Spawn("a");
    Probe* b = Spawn("b");
    Frame();
    a->onUpdate = [b] { b->SetEnabled(false); };
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
    EXPECT_EQ(Frame(), Names{"a"});
}

TEST_F(EntityFixture, ToggledWithinOneFrame) {
    Probe* stays = Spawn("stays");
    Spawn("other");
    Frame();
    // Disabled and enabled again: listed once, now at the end.
    stays->SetEnabled(false);
    stays->SetEnabled(true);
    // Enabled and disabled: never listed.
    Probe* never = Spawn("never");
    never->SetEnabled(false);
    EXPECT_EQ(Frame(), (Names{"other", "stays"}));
    EXPECT_EQ(Frame(), (Names{"other", "stays"}));
}

TEST_F(EntityFixture, ADestroyedEntityIsNeverTouched) {
    Probe* a = Spawn("a");
    Probe* b = Spawn("b");
    Frame();
    // Gone before its turn in this pass, while still on the list.
    a->onUpdate = [b] { Object::DestroyImmediate(b->gameObject()); };
    EXPECT_EQ(Frame(), Names{"a"});
    EXPECT_EQ(Frame(), Names{"a"});
    EXPECT_EQ(EntityManager::inst().EntityCount(), 1u);
}

TEST_F(EntityFixture, EntityTimeScale) {
    Probe* a = Spawn("a");
    Frame();
    auto& mgr = EntityManager::inst();
    // Enabled but waiting for the next pass, so the broadcast below misses it.
    Probe* queued = Spawn("queued");
    mgr.SetTimeScale(2);
    EXPECT_EQ(a->toldScale, 2);
    EXPECT_EQ(queued->toldScale, 0);  // not on the list yet
    Frame(0.1f);
    // The entity scale multiplies only the first time: 0.1 * 2 = 0.2, with the plain 0.1 passed
    // beside it.
    EXPECT_FLOAT_EQ(a->lastElapse, 0.2f);
    EXPECT_FLOAT_EQ(a->lastReal, 0.1f);

    Time::SetTimeScale(0.f);
    Frame(0.1f);
    // The engine's time scale reaches both values, so at 0 even the second one stops.
    EXPECT_FLOAT_EQ(a->lastElapse, 0.f);
    EXPECT_FLOAT_EQ(a->lastReal, 0.f);
    EXPECT_EQ(mgr.Priority(), 0);
}

TEST_F(EntityFixture, SceneLoadForgetsEveryEntityAndIdsKeepRising) {
    SceneFolder folder("Next");
    Spawn("a");
    Probe* persistent = Spawn("persistent");
    Object::DontDestroyOnLoad(persistent->gameObject());
    Frame();
    Spawn("queued");  // still waiting to join: dropped as well
    SceneManager::LoadScene("Next");
    // The persistent object survives the load, yet its entity has dropped off the list.
    EXPECT_EQ(Frame(), Names{});

    // The survivor is back only after it is disabled and enabled again (in separate passes:
    // within one pass the removal would cancel the new entry).
    persistent->SetEnabled(false);
    EXPECT_EQ(Frame(), Names{});
    persistent->SetEnabled(true);
    EXPECT_EQ(Frame(), Names{"persistent"});
    // Ids 0 to 2 went to a, persistent and queued, and the load did not reset the count.
    EXPECT_EQ(Spawn("later")->Id, 3);
}

/*
 * Drives the VehicleManager singleton through simulated engine frames and checks which vehicle is
 * current, how long it lasts, when it is marked for saving and what a restart restores. The first
 * inst() call in a test builds the manager from whatever save exists, so saves must be prepared
 * before it. The fixture counts change events, and that count tells a real switch from a mere time
 * update.
 */
#include "EconomyTestSupport.h"

#include "config/ConfigManager.h"
#include "economy/events/MsgType.h"
#include "economy/player/VehicleManager.h"

#include <cfloat>

using namespace econtest;
using GameLogic::MsgType;
using GameLogic::Player::VehicleManager;

namespace {

class Vehicles : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Attached before a test first calls inst(), because creating the manager for a new game
        // already raises one event that the tests count.
        MsgType::ON_VEHICLE_CHANGED += listener_;
    }
    void TearDown() override {
        MsgType::ON_VEHICLE_CHANGED -= listener_;
        EconomyFixture::TearDown();
    }

    static std::string CurId() {
        const cfg::VehicleData* data = VehicleManager::inst().CurVehicleData();
        return data != nullptr ? data->Id : std::string("<none>");
    }
    // Expected speeds come from the config table, so the tests hold when its values are retuned.
    static float Speed(const char* id) { return cfg::ConfigManager::inst().GetVehicleData(id).MoveSpeed; }

    int changes_ = 0;
    // The callback captures this fixture, so TearDown has to detach it before the fixture goes
    // away.
    Action<> listener_{[this] { ++changes_; }};
};

TEST_F(Vehicles, ANewGameWalksForeverAndSavesIt) {
    auto& vm = VehicleManager::inst();
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(CurId(), "Walk");
    EXPECT_EQ(vm.curVehicleLeftTime(), FLT_MAX);
    EXPECT_EQ(vm.GetCurVehicleSpeed(), Speed("Walk"));
    EXPECT_TRUE(vm.IsDirty());

    for (int i = 0; i < 100; ++i) Engine::Step(10.f);
    EXPECT_EQ(CurId(), "Walk");
    EXPECT_EQ(changes_, 1);

    SaveManager::Save();
    SaveManager::WaitForSave();
    const auto saved = SaveManager::LoadData<VehicleManager::SaveData>("VehicleManager");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->curVehicleId, "Walk");
    // FLT_MAX stands for no time limit and must survive the save exactly.
    EXPECT_EQ(saved->curVehicleLeftTime, FLT_MAX);
    EXPECT_EQ(saved->FileName, "VehicleManager");
}

TEST_F(Vehicles, ARideCountsDownInGameTimeAndEndsInWalking) {
    auto& vm = VehicleManager::inst();
    // Drops the event raised by creating the manager, so the counts below cover only the ride.
    changes_ = 0;
    vm.SetIsDirty(false);

    vm.ChangeVehicle("BalanceCar", 300.f);
    EXPECT_EQ(changes_, 1);
    EXPECT_TRUE(vm.IsDirty());
    EXPECT_EQ(CurId(), "BalanceCar");
    EXPECT_EQ(vm.GetCurVehicleSpeed(), Speed("BalanceCar"));

    for (int i = 0; i < 288; ++i) Engine::Step(1.f);
    EXPECT_NEAR(vm.curVehicleLeftTime(), 12.f, 1e-3);

    // A new reward for the same vehicle only sets the time.
    vm.SetIsDirty(false);
    // The time is replaced, not added: 12 seconds left become 300, not 312.
    vm.ChangeVehicle("BalanceCar", 300.f);
    EXPECT_EQ(changes_, 1);
    EXPECT_FALSE(vm.IsDirty());
    EXPECT_EQ(vm.curVehicleLeftTime(), 300.f);

    // Paused game time does not count.
    Time::SetTimeScale(0.f);
    for (int i = 0; i < 10; ++i) Engine::Step(1.f);
    EXPECT_EQ(vm.curVehicleLeftTime(), 300.f);
    Time::SetTimeScale(1.f);

    // After 299 of 300 seconds the ride still holds; the next one-second step brings it to zero
    // and switches to walking.
    for (int i = 0; i < 299; ++i) Engine::Step(1.f);
    EXPECT_EQ(CurId(), "BalanceCar");
    Engine::Step(1.f);
    EXPECT_EQ(CurId(), "Walk");
    EXPECT_EQ(vm.curVehicleLeftTime(), FLT_MAX);
    EXPECT_EQ(changes_, 2);

    // One long frame ends a ride in that frame.
    vm.ChangeVehicle("BalanceCar", 5.f);
    Engine::Step(30.f);
    EXPECT_EQ(CurId(), "Walk");
    // Two more events on top of the earlier two: one for starting the ride, one for its end.
    EXPECT_EQ(changes_, 4);
}

TEST_F(Vehicles, TheTimeLeftIsMarkedForSavingAboutOnceASecond) {
    auto& vm = VehicleManager::inst();
    vm.ChangeVehicle("BalanceCar", 100.f);
    Engine::Step(0.f); // the first frame of the loop
    vm.SetIsDirty(false);
    Engine::Step(0.6f);
    EXPECT_FALSE(vm.IsDirty());
    // The steps add up to 0.6, 1.2 and 1.8 seconds, so only the second crosses a whole second.
    Engine::Step(0.6f);
    EXPECT_TRUE(vm.IsDirty());
    vm.SetIsDirty(false);
    Engine::Step(0.6f);
    EXPECT_FALSE(vm.IsDirty());
}

TEST_F(Vehicles, ARideSurvivesARestart) {
    RunEarlierSession([] {
        auto& vm = VehicleManager::inst();
        vm.ChangeVehicle("BalanceCar", 50.f);
        for (int i = 0; i < 15; ++i) Engine::Step(0.5f);
        // 15 steps of 0.5 take 7.5 from 50. Halves are exact in binary floats, so == works; 0
        // reports success.
        return vm.curVehicleLeftTime() == 42.5f ? 0 : 1;
    });
    auto& vm = VehicleManager::inst();
    // Restoring a valid ride raises no event and leaves nothing to save.
    EXPECT_EQ(changes_, 0);
    EXPECT_FALSE(vm.IsDirty());
    EXPECT_EQ(CurId(), "BalanceCar");
    EXPECT_EQ(vm.curVehicleLeftTime(), 42.5f);
    for (int i = 0; i < 85; ++i) Engine::Step(0.5f);
    EXPECT_EQ(CurId(), "Walk");
    EXPECT_EQ(changes_, 1);
}

TEST_F(Vehicles, ASavedVehicleTheTableLostFallsBackToWalking) {
    VehicleManager::SaveData old;
    old.curVehicleId = "Hoverboard";
    old.curVehicleLeftTime = 80.f;
    // Written before the first inst(), which reads it; the 80 seconds are dropped along with the
    // unknown id.
    ASSERT_TRUE(SaveManager::SaveData("VehicleManager", old));

    auto& vm = VehicleManager::inst();
    EXPECT_EQ(CurId(), "Walk");
    EXPECT_EQ(vm.curVehicleLeftTime(), FLT_MAX);
    EXPECT_EQ(changes_, 1);
    EXPECT_TRUE(vm.IsDirty());
    EXPECT_EQ(Count(LogLevel::Warning, "Hoverboard"), 1);
}

TEST_F(Vehicles, SpeedsOfKnownAndUnknownVehicles) {
    auto& vm = VehicleManager::inst();
    const struct {
        const char* id;
        float speed;
    } cases[] = {{"Walk", Speed("Walk")}, {"BalanceCar", Speed("BalanceCar")}, {"walk", 0.f}, {"", 0.f}, {"Rocket", 0.f}};
    // Ids are case-sensitive, and a speed lookup for an unknown one gives 0 instead of throwing.
    for (const auto& c : cases) EXPECT_EQ(vm.GetVehicleSpeed(c.id), c.speed) << c.id;

    // Changing to a vehicle the table does not have fails and keeps the current one.
    EXPECT_THROW(vm.ChangeVehicle("Rocket", 10.f), KeyNotFoundException);
    EXPECT_EQ(CurId(), "Walk");
    // The single event is from creation; the failed change raised none.
    EXPECT_EQ(changes_, 1);
}

} // namespace

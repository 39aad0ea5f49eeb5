/*
 * Drives a table of task conditions through one script: build the task from its JSON, start it,
 * send events that must leave it running, then those that must complete it. Progress text is
 * checked on both sides, and the same events are sent again after completion to show that the task
 * has stopped listening. The cases share one process, with its play clock, money totals, spawners
 * and unlocked benches, so their order matters and a new case can disturb later ones. Income comes
 * from a fake production line whose rate the test sets.
 */
#include "TaskTestSupport.h"

#include "economy/egg/EggSpawnerManager.h"
#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "tasks/TaskFactory.h"

#include <functional>

using namespace tasktest;
using cfg::EnumAddition;
using cfg::EnumEggType;
using GameLogic::FeatureEnum;
using GameLogic::MoneyManager;
using GameLogic::MsgType;

namespace {

// Gives MoneyManager an income the test chooses, with no real production lines behind it.
struct FakeTotals : GameLogic::IProductionLineTotals {
    double rate = 0;
    double GetTotalEarnMoneyPerSecond() const override { return rate; }
    int GetTotalUnlockedWorkbenchCount() const override { return 0; }
};

class TaskKinds : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        MoneyManager::SetProductionLineTotals(&totals);
    }
    void TearDown() override {
        // MoneyManager was handed a pointer to a fixture member, so it is cleared before that
        // member is destroyed.
        MoneyManager::SetProductionLineTotals(nullptr);
        TaskFixture::TearDown();
    }
    FakeTotals totals;
};

// The rate must be stored before the recalculation, which is what brings the new value into
// MoneyManager.
void SetIncome(FakeTotals& totals, double rate) {
    totals.rate = rate;
    MoneyManager::inst().RecalculatePlayerGetMoneyPerSecond();
}

void Bought(EnumEggType t, EnumAddition a) { MsgType::ON_PLAYER_BOUGHT_EGG.SafeInvoke(t, a); }
// Bench features are numbered 2000 plus the bench's zero-based index, so 2002 opens the third
// bench.
void Unlock(int feature) { GameLogic::FeatureManager::inst().UnlockFeature(static_cast<FeatureEnum>(feature)); }

constexpr auto None = EnumAddition::None;
constexpr auto Gold = EnumAddition::Gold;

// Every kind from its own events: what it must ignore, then what completes it.
TEST_F(TaskKinds, EachKindCompletesFromItsOwnEvents) {
    using Step = std::function<void()>;
    // One row of the script. A null setup is skipped, a null textBefore is not checked, and a null
    // finish means that income rises to 50 instead. The ignored step is called without a test,
    // also after completion, so it must hold a callable: an empty std::function would throw.
    struct Case {
        const char* name;
        std::string condition;
        Step setup;
        // When true, Start itself must queue the completion, and the ignored step runs only in the
        // replay at the end.
        bool holdsAtStart;
        Step ignored;             // leaves the task running
        const char* textBefore;   // progress text after the ignored events, when checked
        Step finish;              // completes it
        const char* textAfter;
    };
    const Step nothing = [] {};
    const Case cases[] = {
        // The play clock and the money totals start at zero in this process: these go first.
        {"total play time polls every 30 s", R"({"$type": "TotalPlayTimeConditionData", "count": 1})", nothing, false,
         [] { Play(59); }, "0/1", [] { Play(30); }, "1/1"},
        {"total money earned", R"({"$type": "TotalMoneyConditionData", "count": {"value": "100"}})", nothing, false,
         [] { MoneyManager::inst().AddMoney(60); }, "60/100", [] { MoneyManager::inst().AddMoney(40); }, "100/100"},
        {"total spawned eggs polls every second", R"({"$type": "TotalSpawnedEggConditionData", "count": 5})",
         [] { GameLogic::Egg::EggSpawnerManager::inst().SetTotalSpawnedEggCount(3); }, false, [] { Play(2); }, "3/5",
         [] {
             // Setting the total is not enough to finish the task: a second of play has to pass
             // before the poll sees 5.
             GameLogic::Egg::EggSpawnerManager::inst().SetTotalSpawnedEggCount(5);
             Play(1);
         },
         "5/5"},
        {"any bought egg with a row", R"({"$type": "BuyEggConditionData", "type": 0, "quality": 0, "addition": 0, "count": 2})",
         nothing, false,
         [] {
             // Two purchases count as one, because the egg without a row is skipped.
             Bought(EnumEggType::None, None); // no row
             Bought(EnumEggType::TestEgg, None);
         },
         "1/2", [] { Bought(EnumEggType::Wimblewomp, Gold); }, "2/2"},
        {"only gold eggs", R"({"$type": "BuyEggConditionData", "type": 0, "quality": 0, "addition": 1, "count": 1})",
         nothing, false, [] { Bought(EnumEggType::Wimblewomp, None); }, "0/1",
         [] { Bought(EnumEggType::Wimblewomp, Gold); }, "1/1"},
        {"only rare eggs", R"({"$type": "BuyEggConditionData", "type": 0, "quality": 2, "addition": 0, "count": 1})",
         nothing, false, [] { Bought(EnumEggType::Wimblewomp, None); }, "0/1",
         [] { Bought(EnumEggType::Skrondle67, None); }, "1/1"},
        {"egg of one kind put on a bench",
         R"({"$type": "PutEggToWorkbenchConditionData", "type": 2, "quality": 0, "addition": 0, "count": 1})", nothing,
         false, [] { MsgType::ON_EGG_PUT_TO_WORKBENCH.SafeInvoke(1, 0, EnumEggType::Drumbleknock, None); }, "0/1",
         [] { MsgType::ON_EGG_PUT_TO_WORKBENCH.SafeInvoke(1, 2, EnumEggType::Wimblewomp, Gold); }, "1/1"},
        {"spawner sold at a level",
         R"({"$type": "SellEggSpawnerConditionData", "type": 0, "quality": 0, "addition": 0, "target_level": 3, "count": 1})",
         nothing, false, [] { MsgType::ON_PLAYER_SELL_EGG_SPAWNER.SafeInvoke(EnumEggType::Wimblewomp, None, 2); },
         "0/1", [] { MsgType::ON_PLAYER_SELL_EGG_SPAWNER.SafeInvoke(EnumEggType::Wimblewomp, None, 3); }, "1/1"},
        {"swaps on benches", R"({"$type": "SwapSpawnerOnWorkbenchConditionData", "count": 2})", nothing, false,
         [] { MsgType::ON_SWAP_SPAWNER_ON_WORKBENCH.SafeInvoke(1, 0); }, "1/2",
         [] { MsgType::ON_SWAP_SPAWNER_ON_WORKBENCH.SafeInvoke(2, 1); }, "2/2"},
        {"spawner of an epic or lower quality upgraded",
         R"({"$type": "UpgradeEggSpawnerConditionData", "type": 0, "quality": 3, "addition": 0, "target_level": 5, "count": 0})",
         nothing, false,
         [] {
             // The quality in the condition is an upper limit: quality 4 is over 3, so level 9
             // does not count. Level 4 then gives 4/5, and the later level 2 does not pull the
             // best level back down.
             MsgType::ON_EGG_SPAWNER_UPGRADE.SafeInvoke(1, 0, EnumEggType::Ringmoo, None, 9); // quality 4
             MsgType::ON_EGG_SPAWNER_UPGRADE.SafeInvoke(1, 0, EnumEggType::Wimblewomp, None, 4);
             MsgType::ON_EGG_SPAWNER_UPGRADE.SafeInvoke(1, 0, EnumEggType::Wimblewomp, None, 2);
         },
         "4/5", [] { MsgType::ON_EGG_SPAWNER_UPGRADE.SafeInvoke(1, 1, EnumEggType::Peelfinnet, None, 5); }, "5/5"},
        {"spawner already at the level",
         R"({"$type": "UpgradeEggSpawnerConditionData", "type": 2, "quality": 0, "addition": 0, "target_level": 6, "count": 0})",
         [] { GameLogic::Egg::EggSpawnerManager::inst().AddSpawnerInfo(77, EnumEggType::Wimblewomp, Gold, 6); }, true,
         nothing, nullptr, nothing, "6/6"},
        {"egg shop level", R"({"$type": "EggShopUpgradeConditionData", "target_level": 3})", nothing, false,
         [] { MsgType::ON_EGG_SHOP_UPGRADE.SafeInvoke(2); }, "2/3", [] { MsgType::ON_EGG_SHOP_UPGRADE.SafeInvoke(3); },
         "3/3"},
        {"refresh count already reached", R"({"$type": "EggShopRefreshCountConditionData", "count": 0})", nothing, true,
         nothing, nullptr, [] { MsgType::ON_PLAYER_REFRESH_EGG.SafeInvoke(EnumEggType::Wimblewomp, None); }, "0/0"},
        {"money earned, spending ignored", R"({"$type": "EarnMoneyConditionData", "count": {"value": "300"}})", nothing,
         false,
         [] {
             // Adds 200 and spends 100; progress stays at 200 because only income counts. A
             // failing ASSERT here leaves just this lambda, not the whole test.
             MoneyManager::inst().AddMoney(300 - 100);
             ASSERT_TRUE(MoneyManager::inst().TrySubtractMoney(100));
         },
         "200/300", [] { MoneyManager::inst().AddMoney(100); }, "300/300"},
        {"income of a minute earned", R"({"$type": "EarnMoneyBySecondConditionData", "count": 60})", nullptr, false,
         [] { MoneyManager::inst().AddMoney(1499); }, "1.49K/1.5K", [] { MoneyManager::inst().AddMoney(1); },
         "1.5K/1.5K"},
        {"income per second polls every second",
         R"({"$type": "PlayerGetMoneyPerSecondConditionData", "count": {"value": "50"}})", nullptr, false,
         [] { Play(2); }, "25/50", nullptr, "50/50"},
        {"five minutes of play since the start", R"({"$type": "PlayTimeConditionData", "count": 5})", nothing, false,
         [] { Play(299); }, "4/5", [] { Play(1); }, "5/5"},
        {"third bench unlocked, second still locked", R"({"$type": "UnlockWorkbenchConditionData", "workbench_index": 2})",
         nothing, false,
         [] {
             // The text counts open benches among indexes 0 to 2, so bench 0 gives 1/3 and bench 3
             // falls outside. Opening bench 2 completes the task at 2/3 with bench 1 still locked:
             // the named bench decides, not the count.
             Unlock(2000);
             Unlock(2003);
         },
         "1/3", [] { Unlock(2002); }, "2/3"},
        // Benches 0, 2 and 3 are open from the case before.
        {"bench already unlocked", R"({"$type": "UnlockWorkbenchConditionData", "workbench_index": 5})",
         [] { Unlock(2005); }, true, nothing, nullptr, nothing, "4/6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Row, owner and task are declared in this order so that the task is destroyed first,
        // while the row and owner it was given still exist.
        auto row = Row(9, "x", c.condition);
        RecordingOwner owner;
        auto task = TaskFactory::CreateTask(row.get(), &owner);
        ASSERT_TRUE(task);
        // Must come before Start, where the income-of-a-minute task fixes its target: 25 per
        // second for 60 seconds is 1500, shown as 1.5K. It also undoes the 50 left by an earlier
        // case.
        SetIncome(totals, 25);
        if (c.setup) c.setup();
        task->Start();
        if (c.holdsAtStart) {
            EXPECT_FALSE(owner.queued.empty()) << "already met at start";
        } else {
            c.ignored();
            EXPECT_TRUE(owner.queued.empty()) << "completed too early";
            if (c.textBefore) {
                EXPECT_EQ(task->GetProgressText(), c.textBefore);
            }
        }
        if (c.finish) {
            c.finish();
        } else {
            // Doubles the income to the wanted 50, then plays one second so that the polling task
            // notices.
            SetIncome(totals, 50);
            Play(1);
        }
        EXPECT_FALSE(owner.queued.empty()) << "not completed";
        // Holds for tasks already met at the start too: they must report progress as well as
        // completion.
        EXPECT_FALSE(owner.progress.empty());
        EXPECT_EQ(task->GetProgressText(), c.textAfter);
        // The recording owner only notes the request, so the test completes the task by hand.
        task->Complete();
        // Counted after Complete, so that only reports caused by the replayed events below can
        // change the number.
        const auto reports = owner.progress.size();
        c.ignored();
        if (c.finish) c.finish();
        EXPECT_EQ(owner.progress.size(), reports) << "a completed task stops listening";
    }
}

} // namespace

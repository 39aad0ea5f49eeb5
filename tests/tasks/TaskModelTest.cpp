/*
 * Checks single tasks without the manager: how a description is filled from its condition, what
 * the factory refuses, how progress and completion reach the owner, and how save strings are read
 * back. Each task is built from a JSON row by TaskFactory and given a recording owner or none.
 * Start fixes the start time and any target that depends on income, so it has to come before
 * events or a loaded save. Complete ends the listening and is left to the test, because the
 * recording owner only notes requests.
 */
#include "TaskTestSupport.h"

#include "economy/events/MsgType.h"
#include "economy/wallet/MoneyManager.h"
#include "platform/lang/Exceptions.h"
#include "tasks/TaskFactory.h"
#include "tasks/TaskKinds.h"

#include <optional>

using namespace tasktest;

namespace {

class TaskModel : public TaskFixture {};

struct FakeTotals : GameLogic::IProductionLineTotals {
    double rate = 0;
    double GetTotalEarnMoneyPerSecond() const override { return rate; }
    int GetTotalUnlockedWorkbenchCount() const override { return 0; }
};

// Only the first placeholder's name is filled, but wherever it occurs: "{Count} now, {Count}
// later" changes twice, while a following {Quality} stays as written. An unknown field gives no
// text at all, and braces in the wrong order are plain text. Egg counts and money are shortened,
// 1500 to 1.5K, but the spawned total 12345 is printed whole and the bench index is printed as
// stored.
TEST_F(TaskModel, DescriptionsFillTheFirstPlaceholderFromTheCondition) {
    const std::string buy1500 = R"({"$type": "BuyEggConditionData", "type": 0, "quality": 2, "addition": 0, "count": 1500})";
    struct Case {
        const char* description;
        std::string condition;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"Buy {Count} eggs", buy1500, "Buy 1.5K eggs"},
        {"Buy a {Quality} egg", buy1500, "Buy a Rare egg"},
        {"Buy some eggs", buy1500, "Buy some eggs"},
        {"Buy {Colour} eggs", buy1500, std::nullopt},
        {"Buy } eggs {Count", buy1500, "Buy } eggs {Count"},
        {"{Count} eggs of {Quality}", buy1500, "1.5K eggs of {Quality}"},
        {"{Count} now, {Count} later", buy1500, "1.5K now, 1.5K later"},
        {"Earn {Count}", R"({"$type": "EarnMoneyConditionData", "count": {"value": "2500000"}})", "Earn 2.5M"},
        {"Spawn {Count} eggs", R"({"$type": "TotalSpawnedEggConditionData", "count": 12345})", "Spawn 12345 eggs"},
        {"Open bench {WorkbenchIndex}", R"({"$type": "UnlockWorkbenchConditionData", "workbench_index": 2})",
         "Open bench 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        auto row = Row(1, c.description, c.condition);
        // No owner is needed, because the task is never started and so reports nothing.
        auto task = TaskFactory::CreateTask(row.get(), nullptr);
        ASSERT_TRUE(task);
        EXPECT_EQ(task->GetDescription(), c.expected);
    }
}

TEST_F(TaskModel, EarnPerSecondDescriptionShowsTheMoneyFixedAtStart) {
    FakeTotals totals;
    totals.rate = 25;
    GameLogic::MoneyManager::SetProductionLineTotals(&totals);
    GameLogic::MoneyManager::inst().RecalculatePlayerGetMoneyPerSecond();
    auto row = Row(1, "Earn {Count} coins", R"({"$type": "EarnMoneyBySecondConditionData", "count": 60})");
    RecordingOwner owner;
    auto task = TaskFactory::CreateTask(row.get(), &owner);
    // The amount is not known before Start, so it reads 0; Start then sets it to 25 per second
    // times 60, which is 1500.
    EXPECT_EQ(task->GetDescription(), "Earn 0 coins");
    task->Start();
    EXPECT_EQ(task->GetDescription(), "Earn 1.5K coins");
    // One short of 1500, so nothing may be queued until the next coin arrives.
    GameLogic::MoneyManager::inst().AddMoney(1499);
    EXPECT_TRUE(owner.queued.empty());
    GameLogic::MoneyManager::inst().AddMoney(1);
    EXPECT_EQ(owner.queued, std::vector<int>{1});
    task->Complete();
    // The totals are a local variable, so MoneyManager must let go of them before the test
    // returns.
    GameLogic::MoneyManager::SetProductionLineTotals(nullptr);
}

// A well-formed condition that no task kind handles; its class name is what the factory puts in
// the error.
struct OddConditionData final : cfg::ConditionRecord<OddConditionData> {
    static constexpr std::string_view ClassName = "OddConditionData";
    static constexpr auto Fields() { return std::tuple{}; }
};

TEST_F(TaskModel, FactoryRefusesMissingRowsAndConditionsItDoesNotKnow) {
    RecordingOwner owner;
    EXPECT_EQ(TaskFactory::CreateTask(nullptr, &owner), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "任务数据为空"));

    cfg::TaskData bare;
    bare.Id = 5;
    EXPECT_EQ(TaskFactory::CreateTask(&bare, &owner), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "任务条件为空: 5"));

    // The same row now has a condition, so the refusal can only be due to its type.
    bare.Condition = std::make_shared<OddConditionData>();
    EXPECT_EQ(TaskFactory::CreateTask(&bare, &owner), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "不支持的任务条件类型: OddConditionData"));

    // A kind built by hand over another kind's row refuses it.
    auto row = Row(6, "x", R"({"$type": "EarnMoneyConditionData", "count": {"value": "1"}})");
    // The constructor itself must throw. If it does not, FAIL reports it and leaves the test.
    try {
        BuyEggTask task(*row);
        FAIL() << "no error";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "任务条件类型不匹配");
    }

    auto made = TaskFactory::CreateTask(row.get(), &owner);
    ASSERT_NE(dynamic_cast<EarnMoneyTask*>(made.get()), nullptr);
    EXPECT_EQ(made->TaskManager, &owner);
    EXPECT_EQ(made->StartHeartTime, -1) << "not started";
    // The save string is progress, then start time; -1 stands for a task that has not started.
    EXPECT_EQ(made->GetSaveData(), "0|-1");
}

TEST_F(TaskModel, ReportsGoToTheOwnerUntilItCompletesTheTask) {
    auto row = Row(7, "x", R"({"$type": "SwapSpawnerOnWorkbenchConditionData", "count": 1})");
    RecordingOwner owner;
    auto task = TaskFactory::CreateTask(row.get(), &owner);
    task->Start();
    // Two reports in one frame: both reach the queue, the owner drops the repeat.
    GameLogic::MsgType::ON_SWAP_SPAWNER_ON_WORKBENCH.SafeInvoke(1, 0);
    // The target of 1 was met by the first swap, yet this one is reported too: a task keeps
    // listening until Complete is called.
    GameLogic::MsgType::ON_SWAP_SPAWNER_ON_WORKBENCH.SafeInvoke(1, 1);
    EXPECT_EQ(owner.queued, (std::vector<int>{7, 7}));
    EXPECT_EQ(owner.progress, (std::vector<int>{7, 7}));
    task->Complete();
    // Completing twice must do no harm.
    task->Complete();
    EXPECT_TRUE(task->IsCompleted);
    GameLogic::MsgType::ON_SWAP_SPAWNER_ON_WORKBENCH.SafeInvoke(1, 2);
    EXPECT_EQ(owner.progress.size(), 2u) << "a completed task hears nothing";

    auto orphanRow = Row(8, "x", R"({"$type": "SwapSpawnerOnWorkbenchConditionData", "count": 1})");
    auto orphan = TaskFactory::CreateTask(orphanRow.get(), nullptr);
    // Without an owner, a report becomes a logged error that names the task, not a crash.
    orphan->Start();
    GameLogic::MsgType::ON_SWAP_SPAWNER_ON_WORKBENCH.SafeInvoke(1, 0);
    EXPECT_TRUE(Logged(LogLevel::Error, "TaskManager is null, taskId: 8"));
    // Ends the listening before the task and its row are destroyed, as the event outlives them.
    orphan->Complete();
}

// Bad items are handled differently by kind. The egg task drops everything if either item is bad,
// so "7|y" becomes "0|3". The income task judges its three items one by one: "10" keeps 10 and
// takes the target 60, from 6 seconds at 10 per second, and start second 3. The income-rate task
// saves only a start time and falls back to 0, not 3. Flags are read in any letter case but
// written as True or False.
TEST_F(TaskModel, SaveStringsRestoreProgressAndFallBackOnBadItems) {
    FakeTotals totals;
    totals.rate = 10;
    GameLogic::MoneyManager::SetProductionLineTotals(&totals);
    GameLogic::MoneyManager::inst().RecalculatePlayerGetMoneyPerSecond();
    Play(3); // tasks start at play second 3
    const std::string buy = R"({"$type": "BuyEggConditionData", "type": 0, "quality": 0, "addition": 0, "count": 99})";
    const std::string bench = R"({"$type": "UnlockWorkbenchConditionData", "workbench_index": 5})";
    const std::string bySecond = R"({"$type": "EarnMoneyBySecondConditionData", "count": 6})";
    const std::string earn = R"({"$type": "EarnMoneyConditionData", "count": {"value": "99999999999999"}})";
    const std::string rate = R"({"$type": "PlayerGetMoneyPerSecondConditionData", "count": {"value": "999"}})";
    struct Case {
        const char* name;
        std::string condition;
        std::string saved;
        std::string expected; // the save string after loading
        const char* error;    // logged, or none
    };
    const Case cases[] = {
        {"count and start", buy, "7|-1", "7|-1", nullptr},
        {"count alone keeps the start", buy, "7", "7|3", nullptr},
        {"bad count", buy, "x|5", "0|3", "BuyEggTask SaveData is invalid: "},
        {"bad start resets a good count", buy, "7|y", "0|3", "BuyEggTask SaveData is invalid: "},
        {"count past 32 bits", buy, "4294967296|1", "0|3", "BuyEggTask SaveData is invalid: "},
        {"empty", buy, "||", "0|3", "BuyEggTask SaveData is invalid: "},
        {"flag in any case", bench, "tRuE|2", "True|2", nullptr},
        {"bad flag", bench, "yes|2", "False|3", "UnlockWorkbenchTask SaveData is invalid: "},
        {"money past 32 bits", earn, "5000000000|4", "5000000000|4", nullptr},
        {"three items", bySecond, "10|5000000000|4", "10|5000000000|4", nullptr},
        {"three bad items take their defaults", bySecond, "a|b|c", "0|60|3",
         "EarnMoneyBySecondTask SaveData is invalid: "},
        {"one good item of three", bySecond, "10", "10|60|3", "EarnMoneyBySecondTask SaveData is invalid: "},
        {"start time only", rate, "120", "120", nullptr},
        {"bad start time only", rate, "zz", "0", "PlayerGetMoneyPerSecondTask SaveData is invalid: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so an error left by the one before can neither satisfy nor spoil
        // the checks below.
        ClearLog();
        auto row = Row(1, "x", c.condition);
        RecordingOwner owner;
        auto task = TaskFactory::CreateTask(row.get(), &owner);
        // Start comes before loading because it sets the start second and target that bad items
        // fall back to.
        task->Start();
        task->LoadSaveData(c.saved);
        // Saving again right after loading shows what was really kept of the string.
        EXPECT_EQ(task->GetSaveData(), c.expected);
        if (c.error) EXPECT_TRUE(Logged(LogLevel::Error, c.error));
        else EXPECT_TRUE(Lines(LogLevel::Error).empty());
        // Stops this task listening before the next case starts its own.
        task->Complete();
    }
    // An ASSERT added above could return before this line and leave MoneyManager pointing at a
    // dead local; EXPECT does not.
    GameLogic::MoneyManager::SetProductionLineTotals(nullptr);
}

} // namespace

// Achievements and daily tasks: groups that wait for their claim, pay once, restart their loops,
// survive a restart and shrug off damaged saves.
#include "GroupTaskTestSupport.h"

#include "core/save/SaveManager.h"
#include "economy/shop/EggShop.h"
#include "economy/wallet/MoneyManager.h"
#include "tasks/AchievementManager.h"
#include "tasks/DailyTaskManager.h"

using namespace tasktest;
using GameLogic::MoneyManager;
using GameLogic::MsgType;

namespace {

// Drives the achievement and daily task managers through whole claim cycles: helpers such as
// BuyAnEgg report progress, Frame lets the managers move tasks on, and GetReward pays and frees
// the group. The fixture loads small group tables and records in heard the ids that the completion
// and reward events carry. Tables and saves are put in place before a test first touches a
// manager, because the managers are singletons that read them for the life of the process. Work
// that needs another session runs through RunEarlierSession, in a process of its own.
class GroupTasks : public TaskFixture {
protected:
    // One handler goes into all four slots, so heard holds completion and claim ids of both
    // managers mixed, in the order they were raised.
    void SetUp() override {
        TaskFixture::SetUp();
        UseGroupTables(SmallAchievements(), SmallDailyTasks());
        Framework::MonoMgr::inst();
        MsgType::ON_ACHIEVEMENT_COMPLETED += heard_;
        MsgType::ON_ACHIEVEMENT_GET_REWARD += heard_;
        MsgType::ON_DAILY_TASK_COMPLETED += heard_;
        MsgType::ON_DAILY_TASK_GET_REWARD += heard_;
    }
    // The slots are static and the handler captures this, so it has to leave them here: the reset
    // steps run only after the fixture is gone, and an event raised in between would write into a
    // destroyed vector.
    void TearDown() override {
        MsgType::ON_ACHIEVEMENT_COMPLETED -= heard_;
        MsgType::ON_ACHIEVEMENT_GET_REWARD -= heard_;
        MsgType::ON_DAILY_TASK_COMPLETED -= heard_;
        MsgType::ON_DAILY_TASK_GET_REWARD -= heard_;
        TaskFixture::TearDown();
    }
    static int Diamonds() { return MoneyManager::inst().DiamondCount(); }

    std::vector<int> heard;
    // Kept as a member so that SetUp and TearDown pass the same action; a second lambda written in
    // TearDown would be a different one.
    Action<int> heard_{[this](int id) { heard.push_back(id); }};
};

// Row ids are the group number times 10000 plus the place in the group, so 10001, 20001 and 30001
// are the first rows of groups 1, 2 and 3, and 10002 is what follows 10001.
TEST_F(GroupTasks, AnAchievementWaitsForItsClaimWhichPaysOnceAndLetsTheGroupGoOn) {
    auto& am = AchievementManager::inst();
    am.Init();
    EXPECT_EQ(Ids(am, false), (std::vector<int>{10001, 20001, 30001}));
    EXPECT_EQ(Sent("achievement_start").size(), 3u);

    // Two groups reporting before the same frame reach the waiting list on successive frames.
    BuyAnEgg();
    SwapASpawner();
    EXPECT_TRUE(heard.empty()) << "never inside the reporting handler";
    Frame();
    EXPECT_EQ(Ids(am, true), std::vector<int>{10001});
    Frame();
    EXPECT_EQ(Ids(am, true), (std::vector<int>{10001, 30001}));
    EXPECT_EQ(heard, (std::vector<int>{10001, 30001}));
    ASSERT_EQ(Sent("achievement_end").size(), 2u);
    EXPECT_EQ(IntParam(Sent("achievement_end")[0], "achievement_id"), 10001);
    EXPECT_TRUE(am.HasWaitingGetRewardTask());

    // Waiting holds the group: its next row does not start, nothing is paid.
    const int diamonds = Diamonds();
    Frames(3);
    EXPECT_EQ(Ids(am, false), std::vector<int>{20001});
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_FALSE(am.IsTaskCompleted(10001));

    am.GetReward(10001);
    EXPECT_EQ(Diamonds(), diamonds + 5);
    EXPECT_TRUE(am.IsTaskCompleted(10001));
    // The last id heard so far was 30001, so 10001 at the back can only come from this claim:
    // payment, completed mark and event all happen inside GetReward, before any frame.
    EXPECT_EQ(heard.back(), 10001);
    EXPECT_EQ(Ids(am, false), std::vector<int>{20001}) << "the next row waits for the next frame";
    Frame();
    EXPECT_EQ(Ids(am, false), (std::vector<int>{20001, 10002}));
    EXPECT_EQ(IntParam(Sent("achievement_start").back(), "achievement_id"), 10002) << "a first start";
    EXPECT_EQ(am.GetRunningTask(10002)->GetProgressText(), "0/2") << "a fresh count";

    am.GetReward(10001);
    EXPECT_TRUE(Logged(LogLevel::Error, "找不到任务: 10001"));
    EXPECT_EQ(Diamonds(), diamonds + 5) << "paid once";

    // The last row claimed: the group is finished for good.
    am.GetReward(30001);
    // One frame was enough to start 10002 after its claim, so three without a new row show that
    // group 3 has none left.
    Frames(3);
    EXPECT_EQ(Ids(am, false), (std::vector<int>{20001, 10002}));
    EXPECT_FALSE(am.HasWaitingGetRewardTask());
}

// Each pass claims 10001, lets the next frame start 10002, and claims that too. The second claim
// raises the loop count at once, but 10001 starts again only on the following frame, which is why
// the pass ends with one. Starts and ends both report the loops finished before the pass: 0, 1, 2.
TEST_F(GroupTasks, ADailyLoopGroupRestartsOnceAllItsRowsAreClaimed) {
    auto& dm = DailyTaskManager::inst();
    dm.Init();
    EXPECT_EQ(dm.GetTaskGroupLoopTimes(10001), 0);
    EXPECT_EQ(dm.GetTaskGroupLoopTimes(20001), -1) << "a one-time group";
    EXPECT_EQ(dm.GetTaskGroupLoopTimes(90001), -1) << "no such group";

    std::vector<int> startLoops;
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(dm.IsTaskRunning(10001));
        startLoops.push_back(LastParam("quests_start", "quests_id", 10001, "loop_count"));
        BuyAnEgg();
        // Two frames, because the second pass's purchase also gives the one-time 20001 its second
        // egg, and tasks completed together reach the waiting list one per frame.
        Frames(2);
        dm.GetReward(10001);
        Frame();
        ASSERT_TRUE(dm.IsTaskRunning(10002));
        PutAnEgg();
        Frame();
        EXPECT_EQ(LastParam("quests_end", "quests_id", 10002, "loop_count"), pass);
        dm.GetReward(10002);
        EXPECT_EQ(dm.GetTaskGroupLoopTimes(10001), pass + 1);
        EXPECT_FALSE(dm.IsTaskCompleted(10001)) << "the loop group is idle again";
        Frame();
    }
    EXPECT_EQ(startLoops, (std::vector<int>{0, 1, 2}));

    // The one-time group bought its two eggs on the way: claimed, it is shown as cleared.
    ASSERT_EQ(Ids(dm, true), std::vector<int>{20001});
    // Only the address is kept, to compare later: it shows that the claim moves the same object to
    // the cleared list instead of building another.
    const BaseTask* claimed = dm.GetWaitingGetRewardTasks().front().get();
    EXPECT_TRUE(dm.LstCompletedGroupLastTasks().empty());
    dm.GetReward(20001);
    ASSERT_EQ(dm.LstCompletedGroupLastTasks().size(), 1u);
    EXPECT_EQ(dm.LstCompletedGroupLastTasks().front().get(), claimed) << "the claimed task itself";
    Frames(2);
    EXPECT_FALSE(dm.IsTaskRunning(20001)) << "claimed one-time rows stay claimed";
}

TEST_F(GroupTasks, ProgressSurvivesARestart) {
    RunEarlierSession([] {
        auto& am = AchievementManager::inst();
        auto& dm = DailyTaskManager::inst();
        // Brings the heart time to 7 before Init, so the start time that gets saved can be told
        // from the zero of a new session.
        for (int second = 0; second < 7; ++second) HeartTimeManager::inst().Advance(1.f);
        am.Init();
        dm.Init();
        BuyAnEgg();
        BuyAnEgg();
        PutAnEgg();
        Frames(3);
        // Achievements: 10001 waits for its claim, 20001 has one of its three eggs.
        // Daily: loop row 10001 and the one-time 20001 wait.
        dm.GetReward(20001);
        dm.GetReward(10001);
        Frame();
        // The egg put earlier came before 10002 had started and did not count for it; this one
        // completes it, and is also the second of three for achievement 20001.
        PutAnEgg();
        Frame();
        dm.GetReward(10002); // the loop restarts: count 1
        Frame();
        Play(1);
        // Confirms the state the checks after the restart build on; without it, a session that
        // went wrong would look like a restore that went wrong.
        const bool ok = Ids(am, true) == std::vector<int>{10001} && am.GetRunningTask(20001) &&
                        am.GetRunningTask(20001)->GetProgressText() == "2/3" &&
                        dm.GetTaskGroupLoopTimes(10001) == 1 && dm.IsTaskRunning(10001);
        return ok ? 0 : 1;
    });

    // Init is not called in this process: the first use of each manager is already enough to
    // restore its saved tasks.
    auto& am = AchievementManager::inst();
    EXPECT_EQ(Ids(am, true), std::vector<int>{10001});
    const BaseTask* waiting = am.GetWaitingGetRewardTasks().front().get();
    EXPECT_TRUE(waiting->IsCompleted);
    EXPECT_EQ(waiting->GetProgressText(), "2/1") << "both eggs of that frame counted before it was taken";
    ASSERT_NE(am.GetRunningTask(20001), nullptr);
    EXPECT_EQ(am.GetRunningTask(20001)->GetProgressText(), "2/3");
    EXPECT_EQ(am.GetRunningTask(20001)->StartHeartTime, 7) << "the saved start time";
    EXPECT_TRUE(Sent("achievement_start").empty()) << "restored, not first starts";

    auto& dm = DailyTaskManager::inst();
    EXPECT_EQ(dm.GetTaskGroupLoopTimes(10001), 1);
    EXPECT_TRUE(dm.IsTaskRunning(10001));
    // In the session of the claim this list holds the claimed task itself; after a restart that
    // object is gone and one is built to stand for the cleared group.
    ASSERT_EQ(dm.LstCompletedGroupLastTasks().size(), 1u);
    const BaseTask* cleared = dm.LstCompletedGroupLastTasks().front().get();
    EXPECT_EQ(cleared->TaskId(), 20001);
    EXPECT_EQ(cleared->StartHeartTime, -1) << "made for show, never started";
    EXPECT_TRUE(dm.IsTaskCompleted(20001));

    // A restored waiting task hears nothing; the achievement's end reports its whole play span.
    PutAnEgg();
    Frame();
    EXPECT_EQ(waiting->GetProgressText(), "2/1");
    ASSERT_EQ(Ids(am, true), (std::vector<int>{10001, 20001}));
    EXPECT_EQ(LastParam("achievement_end", "achievement_id", 20001, "achievement_time"),
              HeartTimeManager::inst().HeartTime() - 7);
}

TEST_F(GroupTasks, DamagedSavesAreLoggedAndTheGroupsGoOn) {
    struct Case {
        const char* name;
        const char* key;
        std::string record;
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        std::vector<int> running; // after the first fill
        std::vector<int> waiting;
    };
    const auto achievements = [](const std::string& fields) {
        return R"({"FileName":"AchievementManager",)" + fields + "}";
    };
    // In the achievement cases groups 2 and 3 start at 20001 and 30001 whatever the bad entry is,
    // and group 1 goes on at its first unclaimed row: 10002 when the save lists 10001 as
    // completed, otherwise 10001.
    const Case cases[] = {
        {"a running row that was claimed meanwhile", "AchievementManager",
         achievements(R"("lstCompletedTasks":[10001],"lstRuningTask":{"10001":"0|5"},"lstWaitingGetRewardTask":{})"),
         {"加载运行中的任务失败: 10001"}, {"任务 10001 已经完成，无法再次启动"}, {10002, 20001, 30001}, {}},
        {"an unreadable save string", "AchievementManager",
         achievements(R"("lstCompletedTasks":[],"lstRuningTask":{"10001":"zz|q"},"lstWaitingGetRewardTask":{})"),
         {"BuyEggTask SaveData is invalid: "}, {}, {10001, 20001, 30001}, {}},
        {"a waiting row gone from the table", "AchievementManager",
         achievements(R"("lstCompletedTasks":[],"lstRuningTask":{},"lstWaitingGetRewardTask":{"40001":"1|0"})"),
         {"加载待领奖任务失败，找不到配置: 40001"}, {}, {10001, 20001, 30001}, {}},
        {"a waiting entry of a row already claimed", "AchievementManager",
         achievements(R"("lstCompletedTasks":[10001],"lstRuningTask":{},"lstWaitingGetRewardTask":{"10001":"1|0"})"),
         {"加载待领奖任务失败: 10001"}, {}, {10002, 20001, 30001}, {}},
        {"a waiting entry in a group that already runs a row", "AchievementManager",
         achievements(R"("lstCompletedTasks":[],"lstRuningTask":{"10001":"0|0"},"lstWaitingGetRewardTask":{"10002":"2|0"})"),
         {"加载待领奖任务失败: 10002"}, {}, {10001, 20001, 30001}, {}},
        {"a file that is not JSON", "AchievementManager", "{ not json", {}, {}, {10001, 20001, 30001}, {}},
        {"a loop group saved fully claimed", "DailyTaskManager",
         R"({"FileName":"DailyTaskManager","lstCompletedTasks":[10001,10002],"lstRuningTask":{},)"
         R"("lstWaitingGetRewardTask":{"20001":"2|0"},"dictGroupLoopTimes":{"1":2}})",
         {}, {}, {10001}, {20001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs fresh managers: each runs in a process of its own.
        RunEarlierSession([&] {
            // A record that opens with a brace and a quote is wrapped in the save envelope; "{ not
            // json" has a space in second place and is stored as it stands, so the file itself
            // cannot be parsed. Records need at least two characters for this test.
            Put(c.key, c.record[0] == '{' && c.record[1] == '"' ? Envelope(1, c.record) : c.record);
            // Cleared after the save is written and before the manager is first used, so the lines
            // checked below come from loading and Init.
            ClearLog();
            const bool daily = std::string(c.key) == "DailyTaskManager";
            std::vector<int> running, waiting;
            if (daily) {
                DailyTaskManager::inst().Init();
                running = Ids(DailyTaskManager::inst(), false);
                waiting = Ids(DailyTaskManager::inst(), true);
                // The save has both rows of group 1 claimed and a loop count of 2. By the end of
                // Init that finished pass has been counted, 2 + 1 = 3, and 10001 runs again with 3
                // as its reported loop.
                if (DailyTaskManager::inst().GetTaskGroupLoopTimes(10001) != 3) return 5;
                if (LastParam("quests_start", "quests_id", 10001, "loop_count") != 3) return 6;
            } else {
                AchievementManager::inst().Init();
                running = Ids(AchievementManager::inst(), false);
                waiting = Ids(AchievementManager::inst(), true);
            }
            // Each check returns its own number, so the exit code tells what failed: 2 a missing
            // error, 3 a missing warning, 4 the task lists, 5 the loop count, 6 the reported loop.
            for (const std::string& error : c.errors)
                if (!Logged(LogLevel::Error, error)) return 2;
            for (const std::string& warning : c.warnings)
                if (!Logged(LogLevel::Warning, warning)) return 3;
            return running == c.running && waiting == c.waiting ? 0 : 4;
        });
    }
}

TEST_F(GroupTasks, ARowNumberedOutsideItsGroupIsNeverFound) {
    // The row sits in group 3 but its number belongs to group 4 (40002 / 10000 = 4), so looking it
    // up by number finds no config although the table holds it.
    UseGroupTables("[" R"({"id": 3, "lst_achievement": [)" + GroupRow(40002, "Buy {Count} eggs", BuyEggs(1), 5) + "]}]",
                   SmallDailyTasks());
    auto& am = AchievementManager::inst();
    am.Init();
    Frames(3);
    EXPECT_TRUE(am.GetRunningTasks().empty());
    // Init fills the groups once and each of the three frames once more: 1 + 3 = 4 errors.
    EXPECT_EQ(Count(LogLevel::Error, "找不到任务配置: 40002"), 4) << "every fill tries again";
}

// A restored task checks its condition again at Init, once the scene has read its own saves: the
// egg shop reads its level on its first frame, after the HUD's first read of the manager has
// restored the task.
TEST_F(GroupTasks, ARestoredTaskWhoseConditionTheSceneSavesMeetWaitsForItsRewardAfterInit) {
    UseGroupTables("[" R"({"id": 4, "lst_achievement": [)" +
                       GroupRow(40001, "Upgrade the shop to {TargetLevel}",
                                R"({"$type": "EggShopUpgradeConditionData", "target_level": 2})", 5) +
                       "]}]",
                   SmallDailyTasks());
    // Both saves are written before the shop component exists and before the manager is first
    // used, since that is when each starts reading its own.
    GameLogic::EggShop::SaveData shop;
    shop.level = 2;
    ASSERT_TRUE(SaveManager::SaveData("EggShop1", shop));
    GroupTaskSaveData tasks;
    tasks.lstRuningTask[40001] = "1|0";
    ASSERT_TRUE(SaveManager::SaveData(AchievementManager::SaveKey, tasks));

    GameObject::Create("EggShop")->AddComponent<GameLogic::EggShop>();
    auto& am = AchievementManager::inst();
    ASSERT_TRUE(am.IsTaskRunning(40001));
    Frame();
    ASSERT_EQ(GameLogic::EggShop::inst()->Level(), 2);
    // The shop is now at the target level 2, yet the task keeps running: reaching it by loading is
    // not reported, and frames alone do not check the condition again.
    Frames(2);
    EXPECT_TRUE(Ids(am, true).empty()) << "the shop's load raises no upgrade event";

    am.Init();
    Frames(2);
    EXPECT_EQ(Ids(am, true), std::vector<int>{40001});
    // A second completion would look for the task in the running list after the first had taken it
    // out, and log this warning.
    EXPECT_EQ(Count(LogLevel::Warning, "不在运行列表中"), 0) << "completed once";
}

} // namespace

/*
 * Plays the main task line through TaskManager with the shipped rows: showing the first task,
 * completing it, paying its reward, moving to the next and restoring all of it from a save. Game
 * events only queue a completion; the manager carries it out on a later frame, and the next task
 * also starts on a frame after it is asked for. The tests therefore step frames between an event
 * and its checks. Saves are exercised by running an earlier session in a process of its own, or by
 * writing a save record before the manager is first used.
 */
#include "TaskTestSupport.h"

#include "config/ConfigManager.h"
#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "framework/MonoMgr.h"
#include "tasks/TaskManager.h"

using namespace tasktest;
using cfg::EnumAddition;
using cfg::EnumEggType;
using GameLogic::FeatureEnum;
using GameLogic::MoneyManager;
using GameLogic::MsgType;

namespace {

constexpr auto TaskFeature = static_cast<FeatureEnum>(5000);

// Records the ids of started and completed tasks in order, so tests can check both which tasks ran
// and how often.
class MainLine : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        Framework::MonoMgr::inst();
        // Ids are taken from the table, so the checks follow it; the texts and amounts expected
        // below are tied to its first rows.
        rows = cfg::ConfigManager::inst().GetTaskData();
        MsgType::ON_TASK_STARTED += started_;
        MsgType::ON_TASK_COMPLETED += completed_;
    }
    void TearDown() override {
        MsgType::ON_TASK_STARTED -= started_;
        MsgType::ON_TASK_COMPLETED -= completed_;
        TaskFixture::TearDown();
    }
    // Steps the engine first, then the time manager. One call is enough for a queued completion or
    // a scheduled fill to run.
    static void Frame(float dt = 0.02f) {
        Engine::Step(dt);
        VorLabs::TimeManager::Update(dt);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // What completes the first two rows of the shipped line: money earned by selling, then the
    // second bench bought.
    static void EarnByASale() { MoneyManager::inst().AddMoney(BigInteger(60)); }
    static void BuyTheSecondBench() { GameLogic::FeatureManager::inst().UnlockFeature(static_cast<FeatureEnum>(2001)); }

    std::vector<const cfg::TaskData*> rows;
    std::vector<int> started, completed;
    // Kept as members so that the same objects are added in SetUp and removed in TearDown. They
    // capture this, so they must be removed before the fixture is destroyed.
    Action<int> started_{[this](int id) { started.push_back(id); }};
    Action<int> completed_{[this](int id) { completed.push_back(id); }};
};

TEST_F(MainLine, ANewGameLeadsThroughTheFirstTasksWithOrWithoutTheTip) {
    ASSERT_GE(rows.size(), 3u);
    auto& tm = TaskManager::inst();
    tm.StartShowTask();
    EXPECT_EQ(tm.GetCurrentTask(), nullptr) << "the strip waits for its feature";

    GameLogic::FeatureManager::inst().UnlockFeature(TaskFeature);
    BaseTask* first = tm.GetCurrentTask();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TaskId(), rows[0]->Id);
    EXPECT_EQ(first->GetDescription(), "Earn 60 by selling eggs");
    EXPECT_EQ(first->GetProgressText(), "0/60");
    EXPECT_EQ(started, std::vector<int>{rows[0]->Id});
    // The first guide opens the shop's refresh button; the first row does not open it again.
    EXPECT_FALSE(GameLogic::FeatureManager::inst().IsFeatureUnlocked(static_cast<FeatureEnum>(1002)));

    const int diamonds = MoneyManager::inst().DiamondCount();
    EarnByASale();
    // The first sale already meets the 60, so this one reports a task that is waiting in the
    // queue. It must not pay a second time.
    EarnByASale();
    EXPECT_TRUE(completed.empty()) << "never inside the reporting handler";
    Frame();
    EXPECT_EQ(completed, std::vector<int>{rows[0]->Id});
    EXPECT_EQ(MoneyManager::inst().DiamondCount(), diamonds + 5);
    EXPECT_TRUE(tm.IsTaskCompleted(rows[0]->Id));
    Frame();
    EXPECT_TRUE(Logged(LogLevel::Warning, "任务 " + std::to_string(rows[0]->Id) + " 已经完成"));
    EXPECT_EQ(MoneyManager::inst().DiamondCount(), diamonds + 5) << "paid once";

    // The tip asks for the next task once its hide animation ends.
    tm.ScheduleFillTaskList();
    // Asking twice before the frame must still start just one task, as the list of started ids
    // shows at the end.
    tm.ScheduleFillTaskList();
    EXPECT_EQ(tm.GetCurrentTask(), nullptr) << "the next task waits a frame";
    Frame();
    ASSERT_NE(tm.GetCurrentTask(), nullptr);
    EXPECT_EQ(tm.GetCurrentTask()->TaskId(), rows[1]->Id);

    // No tip on stage this time: the strip goes on by itself.
    BuyTheSecondBench();
    Frame();
    EXPECT_EQ(completed.back(), rows[1]->Id);
    EXPECT_EQ(tm.GetCurrentTask(), nullptr);
    // The cast drops any fraction, so one more second makes sure the delay has passed: 2.5 would
    // give 3.
    Play(static_cast<int>(TaskManager::FallbackFillDelaySeconds) + 1);
    Frame();
    ASSERT_NE(tm.GetCurrentTask(), nullptr);
    EXPECT_EQ(tm.GetCurrentTask()->TaskId(), rows[2]->Id);
    EXPECT_EQ(started, (std::vector<int>{rows[0]->Id, rows[1]->Id, rows[2]->Id}));
    // Would be logged if a repeated or late fill tried to start a task beside the running one.
    EXPECT_FALSE(Logged(LogLevel::Warning, "已达到最大同时任务数量限制"));
}

TEST_F(MainLine, ProgressSurvivesARestart) {
    // The lambda returns 0 for success. Its manager lives in another process, so only what was
    // saved reaches the checks below.
    RunEarlierSession([this] {
        GameLogic::FeatureManager::inst().UnlockFeature(TaskFeature);
        auto& tm = TaskManager::inst();
        tm.StartShowTask();
        EarnByASale();
        Frame();
        tm.ScheduleFillTaskList();
        Frame();
        Play(2);
        return tm.GetCurrentTask() && tm.GetCurrentTask()->TaskId() == rows[1]->Id ? 0 : 1;
    });
    auto& tm = TaskManager::inst();
    // Asked before StartShowTask: completed ids are there as soon as the manager exists.
    EXPECT_TRUE(tm.IsTaskCompleted(rows[0]->Id));
    // The feature is not unlocked again, so its state too has to come back from the earlier
    // session.
    tm.StartShowTask();
    ASSERT_NE(tm.GetCurrentTask(), nullptr);
    EXPECT_EQ(tm.GetCurrentTask()->TaskId(), rows[1]->Id);
    EXPECT_EQ(started, std::vector<int>{rows[1]->Id}) << "a restored task is started again";
    EXPECT_EQ(tm.GetCurrentTask()->StartHeartTime, 0) << "the saved start time";
}

TEST_F(MainLine, CorruptSavesAreLoggedAndTheLineGoesOn) {
    GameLogic::FeatureManager::inst().UnlockFeature(TaskFeature);
    struct Case {
        const char* name;
        std::string record;
        std::vector<const char*> errors;
        int expectedRow; // index of the row that runs afterwards
        const char* progress;
    };
    // Both records mark the first row as completed, so row 1 is expected either way. The unknown
    // id 99999 is dropped and the next open row takes its place; the unreadable string keeps its
    // task, which restarts at 0/2.
    const std::string first = std::to_string(rows[0]->Id), second = std::to_string(rows[1]->Id);
    const Case cases[] = {
        {"a running row that no longer exists",
         R"({"lstCompletedTasks":[)" + first + R"(],"lstRuningTask":{"99999":"1|5"},"FileName":"TaskManager"})",
         {"找不到任务配置: 99999", "加载任务失败: 99999"}, 1, "0/2"},
        {"an unreadable save string",
         R"({"lstCompletedTasks":[)" + first + R"(],"lstRuningTask":{")" + second + R"(":"zz|q"},"FileName":"TaskManager"})",
         {"UnlockWorkbenchTask SaveData is invalid: "}, 1, "0/2"},
    };
    // Each case needs a fresh manager: each runs in a process of its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunEarlierSession([&] {
            // The record must be in place before the first use of the manager, which loads it. The
            // log is cleared afterwards so that the errors found come from this load.
            Put("TaskManager", Envelope(1, c.record));
            ClearLog();
            auto& tm = TaskManager::inst();
            tm.StartShowTask();
            // Failures leave as numbers, since ASSERT cannot be used in a lambda that returns a
            // value: 2 is a missing error, 3 the wrong task, 4 the wrong progress.
            for (const char* error : c.errors)
                if (!Logged(LogLevel::Error, error)) return 2;
            BaseTask* task = tm.GetCurrentTask();
            if (!task || task->TaskId() != rows[static_cast<std::size_t>(c.expectedRow)]->Id) return 3;
            return task->GetProgressText() == c.progress ? 0 : 4;
        });
    }
}

// Text that is not JSON counts as no save at all: no crash, and the first row runs.
TEST_F(MainLine, AnUnreadableSaveFileStartsTheLineFromItsFirstTask) {
    Put("TaskManager", "{ not json");
    GameLogic::FeatureManager::inst().UnlockFeature(TaskFeature);
    auto& tm = TaskManager::inst();
    tm.StartShowTask();
    ASSERT_NE(tm.GetCurrentTask(), nullptr);
    EXPECT_EQ(tm.GetCurrentTask()->TaskId(), rows[0]->Id);
}

TEST_F(MainLine, AFinishedLineStartsNothing) {
    std::string ids;
    // Puts a comma before each id but the first, so that the list is valid JSON with every row
    // completed.
    for (const auto* row : rows) ids += (ids.empty() ? "" : ",") + std::to_string(row->Id);
    Put("TaskManager", Envelope(1, R"({"lstCompletedTasks":[)" + ids + R"(],"lstRuningTask":{},"FileName":"TaskManager"})"));
    GameLogic::FeatureManager::inst().UnlockFeature(TaskFeature);
    auto& tm = TaskManager::inst();
    tm.StartShowTask();
    EXPECT_EQ(tm.GetCurrentTask(), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "没有可用的任务"));
    // The icon comes from the condition alone, so it is found even with no task running.
    EXPECT_EQ(TaskManager::GetTaskIconUrl(rows[0]->Condition.get()), "Sprites/Task/EarnMoney");
}

} // namespace

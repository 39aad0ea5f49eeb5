// The HUD's current-task tip and the achievement and daily-task windows over the real managers.
#include "tasks/GroupTaskTestSupport.h"

#include "core/startup/WinTool.h"
#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "tasks/AchievementManager.h"
#include "tasks/DailyTaskManager.h"
#include "tasks/TaskManager.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/windows/AchievementWindow.h"
#include "ui/windows/DailyTaskWindow.h"

using namespace tasktest;
using GameLogic::FeatureEnum;
using GameLogic::FeatureManager;
using GameLogic::MoneyManager;

namespace {

// Opens the task windows and the HUD, makes game events happen and compares rows, pages, texts and
// diamonds with what the task managers hold. The usual path is an event such as a purchase, a
// frame for the manager and window to take it in, a click on a row's collect button, then Settle
// for the animation and the new list. Managers are singletons, so the fixture sets up small tables
// before each test and resets the windows afterwards. A test calls Init on the achievement or
// daily manager before causing the events it wants counted.
class TaskUi : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        // The small tables are in place before a test calls Init on a manager.
        UseGroupTables(SmallAchievements(), SmallDailyTasks());
        Framework::MonoMgr::inst();
        WinTool::RegisterWindows();
    }
    // Windows are reset before the base fixture takes down what they show.
    void TearDown() override {
        WindowManager::ResetForTests();
        TaskFixture::TearDown();
    }
    static int Diamonds() { return MoneyManager::inst().DiamondCount(); }
    // Long enough for any show or hide animation of these windows.
    static void Settle() { Frames(40); }

    // The id has to belong to the window type W. The result may be null, so callers check it
    // before use.
    template <class W> static W* OpenWindow(WindowId id) {
        WindowManager::Open(id);
        Settle();
        return WindowManager::GetWindow<W>(id);
    }
    static std::vector<int> Shown(const std::vector<std::shared_ptr<BaseTask>>& tasks) {
        std::vector<int> ids;
        for (const auto& task : tasks) ids.push_back(task->TaskId());
        return ids;
    }
    // Returns "?" for a missing row or controller, so that a comparison fails instead of crashing.
    static std::string Page(UI::Game::UIcomTaskPiece* row) { return row && row->State ? row->State->selectedPage() : "?"; }
    static void Collect(UI::Game::UIcomTaskPiece* row) {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_NE(row, nullptr);
        row->btnCollectDiamond->FireClick();
    }
};

TEST_F(TaskUi, TheTipShowsTheFirstTaskThenTheNextAlsoWhenTheHudWasHiddenMeanwhile) {
    GameMainWindow* hud = OpenWindow<GameMainWindow>(WindowId::GAME_MAIN);
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->panel(), nullptr);
    // Kept while the HUD is closed and reopened, and read in between to show that the tip stays
    // stale.
    UI::Game::UIcomTaskTip* tip = hud->panel()->comTaskTip;
    ASSERT_NE(tip, nullptr);
    EXPECT_FLOAT_EQ(tip->alpha, 0.f) << "nothing to show yet";

    auto& tm = TaskManager::inst();
    tm.StartShowTask();
    // StartShowTask alone does not fill the tip; the first task shows after this unlock.
    FeatureManager::inst().UnlockFeature(static_cast<FeatureEnum>(5000)); // the tutorial's step
    Settle();
    EXPECT_EQ(tip->txtDesc->text(), "Earn 60 by selling eggs");
    EXPECT_EQ(tip->progressBar->txtTitle->text(), "0/60");
    EXPECT_DOUBLE_EQ(tip->progressBar->value(), 0.0);
    EXPECT_EQ(tip->imgIcon->url(), "Sprites/Task/EarnMoney");
    EXPECT_EQ(tip->isComplete->selectedIndex(), 0);
    EXPECT_FLOAT_EQ(tip->alpha, 1.f);
    EXPECT_FALSE(FeatureManager::inst().IsFeatureUnlocked(static_cast<FeatureEnum>(1002)))
        << "the first guide opens the shop's refresh, not the strip";
    ASSERT_EQ(Sent("game_start").size(), 1u);

    const int diamonds = Diamonds();
    // Exactly the 60 the task asks for. The reward of 5 diamonds follows in the next frame without
    // a claim.
    MoneyManager::inst().AddMoney(BigInteger(60)); // what a sale pays
    Frame();
    EXPECT_EQ(Diamonds(), diamonds + 5);
    EXPECT_EQ(tip->isComplete->selectedIndex(), 1);
    EXPECT_EQ(Sent("game_end").size(), 1u);
    // Gives the finished tip time to hide, which is what brings the next task, 1002.
    Settle();
    ASSERT_NE(tm.GetCurrentTask(), nullptr);
    EXPECT_EQ(tm.GetCurrentTask()->TaskId(), 1002) << "the tip's hide asked for it";
    EXPECT_EQ(tip->txtDesc->text(), "Unlock a second workbench");
    EXPECT_EQ(tip->isComplete->selectedIndex(), 0);

    // The HUD off stage when the task is done: the line goes on, the tip catches up when shown.
    WindowManager::Close(WindowId::GAME_MAIN, true);
    Settle();
    FeatureManager::inst().UnlockFeature(static_cast<FeatureEnum>(2001)); // the second bench bought
    Frame();
    EXPECT_TRUE(tm.IsTaskCompleted(1002));
    // Off stage the tip cannot ask for the next task, so the manager supplies it after its
    // fallback delay. The delay is turned into 0.02 s frames, and the 5 extra make up for the cut
    // to a whole number and leave a margin.
    Frames(static_cast<int>(TaskManager::FallbackFillDelaySeconds / 0.02f) + 5);
    ASSERT_NE(tm.GetCurrentTask(), nullptr);
    EXPECT_EQ(tm.GetCurrentTask()->TaskId(), 1003);
    EXPECT_EQ(tip->txtDesc->text(), "Unlock a second workbench") << "events off stage are dropped";
    // Reopening must read the current task afresh, because the tip missed the change to 1003.
    WindowManager::Open(WindowId::GAME_MAIN);
    Settle();
    EXPECT_EQ(tip->txtDesc->text(), "Buy an egg at the egg shop");
    EXPECT_EQ(tip->progressBar->txtTitle->text(), "0/1");
    EXPECT_FLOAT_EQ(tip->alpha, 1.f);
}

TEST_F(TaskUi, TheHudMenuButtonsOpenTheTaskWindows) {
    GameMainWindow* hud = OpenWindow<GameMainWindow>(WindowId::GAME_MAIN);
    ASSERT_NE(hud, nullptr);
    hud->panel()->btnAchievement->FireClick();
    Settle();
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::ACHIEVEMENT));
    // Clicked while the achievement window is still open, so the daily window has to open
    // alongside it.
    hud->panel()->btnDailyTask->FireClick();
    Settle();
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::DAILY_TASK));
}

TEST_F(TaskUi, TheAchievementWindowListsByIdRefreshesInPlaceAndPaysEachClaimOnce) {
    auto& am = AchievementManager::inst();
    am.Init();
    // Done after Init and before the window opens, so row 30001 is already waiting for its claim
    // and the order by id can be seen: it stays last.
    SwapASpawner();
    Frame();
    auto* window = OpenWindow<AchievementWindow>(WindowId::ACHIEVEMENT);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Shown(window->tasks()), (std::vector<int>{10001, 20001, 30001})) << "waiting ones sorted in";
    EXPECT_EQ(window->panel()->lstAchievementPiece->numItems(), 3);
    UI::Game::UIcomTaskPiece* first = window->Row(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->txtDesc->text(), "Buy 1 eggs");
    EXPECT_EQ(first->comProgress->txtTitle->text(), "0/1");
    EXPECT_EQ(first->btnCollectDiamond->txtCount->text(), "5");
    EXPECT_EQ(first->loadIcon->url(), "Sprites/Task/BuyEgg");
    EXPECT_EQ(Page(first), "Idle");
    EXPECT_EQ(Page(window->Row(2)), "WaitCollect");
    EXPECT_TRUE(window->panel()->btnClose->touchable) << "once the show has ended";
    EXPECT_EQ(window->panel()->comSlideGuideArrow->IsActive->selectedIndex(), 0) << "every row in view";
    EXPECT_EQ(window->panel()->comSlideGuideArrow->IsRedPoint->selectedIndex(), 0);

    BuyAnEgg();
    Frame();
    // The row pointer from before the purchase is used on purpose: the page changes on the same
    // object, without a new list.
    EXPECT_EQ(Page(first), "WaitCollect") << "in place";
    EXPECT_EQ(first->comProgress->txtTitle->text(), "1/1");
    EXPECT_EQ(Shown(window->tasks()), (std::vector<int>{10001, 20001, 30001}));

    const int diamonds = Diamonds();
    Collect(first);
    // Must pay nothing. The first claim has already taken task 10001 away, so this one ends in the
    // error line checked below.
    Collect(first); // a second tap while the row fades out
    EXPECT_EQ(Diamonds(), diamonds + 5);
    EXPECT_TRUE(Logged(LogLevel::Error, "找不到任务: 10001"));
    Settle();
    EXPECT_EQ(Shown(window->tasks()), (std::vector<int>{10002, 20001, 30001})) << "the group's next row";
    EXPECT_EQ(Page(window->Row(0)), "Idle");
    // The claimed row faded out, so its alpha must be back at 1 for the task that follows it.
    EXPECT_FLOAT_EQ(window->Row(0)->alpha, 1.f) << "shown again";

    window->panel()->btnClose->FireClick();
    Settle();
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::ACHIEVEMENT));
}

TEST_F(TaskUi, TheArrowPointsDownToMoreRowsAndToAClaimOutOfView) {
    std::string groups = "[";
    // Builds eight groups of one row each, with ids 10001 to 70001 and 80001. Only the last can be
    // finished by a single swap, and the order by id puts it at the bottom, out of view.
    for (int g = 1; g <= 8; ++g) {
        const std::string row = g == 8 ? GroupRow(80001, "Swap {Count} spawners on workbenches", Swaps(1), 5)
                                       : GroupRow(g * 10000 + 1, "Put {Count} eggs on workbenches", PutEggs(5), 5);
        // The comma goes in front of every group but the first, which keeps the array valid JSON.
        groups += (g > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(g) + R"(, "lst_achievement": [)" + row + "]}";
    }
    UseGroupTables(groups + "]", SmallDailyTasks());
    AchievementManager::inst().Init();
    SwapASpawner();
    Frame();
    auto* window = OpenWindow<AchievementWindow>(WindowId::ACHIEVEMENT);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->tasks().size(), 8u);
    UI::Game::UIcomSlideGuideArrow* arrow = window->panel()->comSlideGuideArrow;
    EXPECT_EQ(arrow->IsActive->selectedIndex(), 1) << "more rows below";
    EXPECT_EQ(arrow->IsRedPoint->selectedIndex(), 1) << "the last row waits for its claim";

    UIKit::ScrollPane* pane = window->panel()->lstAchievementPiece->scrollPane();
    ASSERT_NE(pane, nullptr);
    pane->ScrollBottom();
    // The arrow is read a frame after the scroll. Both signs go out although the row is still
    // unclaimed, since they tell only of what is out of view.
    Frame();
    EXPECT_EQ(arrow->IsActive->selectedIndex(), 0);
    EXPECT_EQ(arrow->IsRedPoint->selectedIndex(), 0) << "scrolled into view";
}

TEST_F(TaskUi, AClaimWhoseAnimationEndsAfterTheWindowClosedTouchesNothing) {
    auto& am = AchievementManager::inst();
    am.Init();
    BuyAnEgg();
    Frame();
    auto* window = OpenWindow<AchievementWindow>(WindowId::ACHIEVEMENT);
    ASSERT_NE(window, nullptr);
    const int diamonds = Diamonds();
    Collect(window->Row(0));
    // Closes the window while the claimed row's animation is still running.
    WindowManager::Close(WindowId::ACHIEVEMENT, false);
    // Taken after the close, so any list rebuild started by the animation's end would raise the
    // count.
    const int rebuilds = Count(LogLevel::Debug, "UpdateAchievementList: ");
    Settle();
    EXPECT_EQ(Count(LogLevel::Debug, "UpdateAchievementList: "), rebuilds);
    // The claim itself still counts: the diamonds are paid once although the window has gone.
    EXPECT_EQ(Diamonds(), diamonds + 5);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::ACHIEVEMENT));
}

TEST_F(TaskUi, TheDailyWindowShowsClearedGroupsAndALoopGroupStartingOver) {
    auto& dm = DailyTaskManager::inst();
    dm.Init();
    BuyAnEgg();
    // After the second purchase the first rows of both groups are waiting for their claim.
    BuyAnEgg();
    Frames(3);
    auto* window = OpenWindow<DailyTaskWindow>(WindowId::DAILY_TASK);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Shown(window->tasks()), (std::vector<int>{10001, 20001}));
    EXPECT_EQ(Page(window->Row(0)), "WaitCollect");
    EXPECT_EQ(Page(window->Row(1)), "WaitCollect");

    const int diamonds = Diamonds();
    // The claimed row stays in the list with the page "Clear", because its group has no further
    // row and does not loop.
    Collect(window->Row(1)); // the one-time group's only row
    Settle();
    EXPECT_EQ(Shown(window->tasks()), (std::vector<int>{10001, 20001}));
    EXPECT_EQ(Page(window->Row(1)), "Clear");

    // Rows are fetched again before each claim, since the list may have been rebuilt by the one
    // before.
    Collect(window->Row(0));
    Settle();
    EXPECT_EQ(Shown(window->tasks()), (std::vector<int>{10002, 20001}));
    EXPECT_EQ(Page(window->Row(0)), "Idle");
    // Finishes task 10002, the second and last row of the loop group.
    PutAnEgg();
    Frame();
    EXPECT_EQ(Page(window->Row(0)), "WaitCollect") << "in place";

    Collect(window->Row(0)); // the loop group's last row
    Settle();
    EXPECT_EQ(Shown(window->tasks()), (std::vector<int>{10001, 20001})) << "the loop starts over";
    EXPECT_EQ(Page(window->Row(0)), "Idle");
    EXPECT_EQ(Page(window->Row(1)), "Clear");
    // One full round has been claimed, 10001 and then 10002, so the loop count is 1 and the group
    // is back at its first row, idle again.
    EXPECT_EQ(dm.GetTaskGroupLoopTimes(10001), 1);
    // The three claims together pay 17 diamonds; the cleared and restarted rows add nothing.
    EXPECT_EQ(Diamonds(), diamonds + 10 + 3 + 4);
}

TEST_F(TaskUi, AnEmptyDailyListStillOpensAndCloses) {
    // An empty array is a valid table with no groups, so the manager starts up with nothing to
    // list.
    UseGroupTables(SmallAchievements(), "[]");
    DailyTaskManager::inst().Init();
    auto* window = OpenWindow<DailyTaskWindow>(WindowId::DAILY_TASK);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->tasks().empty());
    EXPECT_EQ(window->panel()->lstTask->numItems(), 0);
    // The close button must work although no row was ever shown.
    window->panel()->btnClose->FireClick();
    Settle();
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::DAILY_TASK));
}

} // namespace

// The sale confirmation and the egg shop's upgrade window over the shipped package: what they
// show, which taps reach their actions, and how they close.
#include "GameWindowsTestSupport.h"
#include "ads/AdRoadKit.h"

#include "ads/game/AcceptAdButton.h"
#include "ads/game/AdLabor.h"
#include "economy/wallet/MoneyManager.h"
#include "library/VorBigIntExtend.h"
#include "ui/windows/EggShopUpgradeWindow.h"
#include "ui/windows/TipWindow.h"

namespace uitest {
namespace {

using GameLogic::MoneyManager;

// Opens the sale confirmation with a fixed question, icon and price of 1500, so that the tests
// differ only in the two actions.
class TipWindowTest : public GameWindows {
protected:
    TipWindow* OpenTip(const Action<>& onConfirm, const Action<>& onCancel) {
        // Open runs one frame, so the window exists before its content is set. A null result is
        // passed on for the test to assert on.
        auto* tip = Open<TipWindow>(WindowId::TIP);
        if (tip != nullptr) tip->SetTipInfo("Sell it?", "Sprites/Egg/TestEgg", BigInteger(1500), onConfirm, onCancel);
        return tip;
    }
};

TEST_F(TipWindowTest, ShowsTheQuestionIconAndPriceAndTakesTapsOnlyOnceShown) {
    int confirmed = 0;
    TipWindow* tip = OpenTip(Action<>([&] { ++confirmed; }), Action<>());
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(TipWindow::inst, tip);
    UI::Game::UITipFrame* ui = tip->panel();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->txtTip->text(), "Sell it?");
    EXPECT_EQ(ui->loadIcon->url(), "Sprites/Egg/TestEgg");
    EXPECT_EQ(ui->btnConfirm->txtCoin->text(), "$" + VorLabs::VorBigIntExtend::FormatToKMB(BigInteger(1500)));
    EXPECT_FALSE(Tap(ui->btnConfirm)) << "untouchable while the show plays";
    // Touch comes back when the show transition ends; the 0.1 s on top covers rounding to whole
    // frames.
    Step(ui->transShow->totalDuration() + 0.1f);
    EXPECT_TRUE(Tap(ui->btnConfirm));
    // The second tap of a double tap finds the buttons closed for taps.
    EXPECT_FALSE(Tap(ui->btnConfirm));
    // Called directly, past the touch check in Tap. The count still stays at 1, so the guard
    // against a second sale lies in the window's own state and not just in its buttons.
    tip->Confirm();
    EXPECT_EQ(confirmed, 1);
    // Closing takes some frames. By the end of them the static inst must be cleared as well, or
    // callers would keep a window that is gone.
    Step(1.f);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::TIP));
    EXPECT_EQ(TipWindow::inst, nullptr);
}

TEST_F(TipWindowTest, CancelRunsOnlyItsOwnActionAndANewSaleOpensAFreshWindow) {
    // An empty cancel action is valid input: the tap must still close the window, with nothing to
    // run. The second round also shows that the window opens again after a close.
    struct Case {
        const char* name;
        bool withCancel;
    } cases[] = {{"the sale office gives no cancel action", false}, {"with a cancel action", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int confirmed = 0, cancelled = 0;
        TipWindow* tip =
            OpenTip(Action<>([&] { ++confirmed; }), c.withCancel ? Action<>([&] { ++cancelled; }) : Action<>());
        ASSERT_NE(tip, nullptr);
        Step(tip->panel()->transShow->totalDuration() + 0.1f);
        EXPECT_TRUE(Tap(tip->panel()->btnCancel));
        Step(1.f);
        EXPECT_EQ(confirmed, 0);
        // The confirm action must stay untouched in both rounds, and the cancel action runs
        // exactly once where there is one.
        EXPECT_EQ(cancelled, c.withCancel ? 1 : 0);
        EXPECT_FALSE(WindowManager::IsOpened(WindowId::TIP));
    }
}

TEST_F(TipWindowTest, TheTutorialFindsItsButtonsByPathAndNothingForAnEmptyPath) {
    TipWindow* tip = OpenTip(Action<>(), Action<>());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetUIObject("btnConfirm"), tip->panel()->btnConfirm);
    // A dot steps into a child, so this path finds the button first and then the text inside it.
    EXPECT_EQ(tip->GetUIObject("btnConfirm.txtCoin"), tip->panel()->btnConfirm->txtCoin);
    // An empty path finds nothing here, unlike in the main HUD window, where a blank path stands
    // for the whole frame.
    EXPECT_EQ(tip->GetUIObject(""), nullptr);
    // A part that can't be found has size zero, so callers get a plain value and no null to
    // handle.
    EXPECT_EQ(tip->GetUIObjectSize("nothing"), Vector2(0.f));
    EXPECT_EQ(tip->GetUIObjectSize("btnCancel"), tip->panel()->btnCancel->size());
    tip->HideUIObject("btnCancel");
    EXPECT_FALSE(tip->panel()->btnCancel->visible);
    tip->ShowUIObject("btnCancel");
    EXPECT_TRUE(tip->panel()->btnCancel->visible);
    // Listening starts here, after the failed lookup above, so the one expected line can come only
    // from ShowUIObject.
    Lines errors(LogLevel::Error);
    tip->ShowUIObject("nothing");
    EXPECT_EQ(errors.lines(), std::vector<std::string>{"TipWindow: component not found: nothing"});
}

// A shop of three levels: 3700 s then no time to upgrade; Common, Rare and Epic weighted 1, 1, 2,
// then Corrupted added.
const char* kShopTable = R"([
  {"level": 0, "refresh_cost": {"value": "10"}, "upgrade_cost": {"value": "1000"}, "upgrade_time": 3700,
   "egg_refresh_data": {"lst_quality_data": [
     {"quality": 1, "weight": 1, "lst_addition_data": [{"addition": 0, "weight": 1}]},
     {"quality": 2, "weight": 1, "lst_addition_data": [{"addition": 0, "weight": 1}]},
     {"quality": 3, "weight": 2, "lst_addition_data": [{"addition": 0, "weight": 1}]}]}},
  {"level": 1, "refresh_cost": {"value": "10"}, "upgrade_cost": {"value": "2000"}, "upgrade_time": 0,
   "egg_refresh_data": {"lst_quality_data": [
     {"quality": 1, "weight": 1, "lst_addition_data": [{"addition": 0, "weight": 1}]},
     {"quality": 2, "weight": 1, "lst_addition_data": [{"addition": 0, "weight": 1}]},
     {"quality": 3, "weight": 1, "lst_addition_data": [{"addition": 0, "weight": 1}]},
     {"quality": 4, "weight": 1, "lst_addition_data": [{"addition": 0, "weight": 1}]}]}},
  {"level": 2, "refresh_cost": {"value": "10"}, "upgrade_cost": {"value": "3000"}, "upgrade_time": 100,
   "egg_refresh_data": {"lst_quality_data": [
     {"quality": 1, "weight": 1, "lst_addition_data": [{"addition": 0, "weight": 1}]}]}}
])";

// Runs the upgrade window on a small table of its own, so levels, prices, times and odds are known
// numbers and don't move with the shipped balance.
class EggShopWindow : public GameWindows {
protected:
    void SetUp() override {
        // Set before the base set-up so that it is in place before the window is opened and reads
        // the shop table. Other tables still come from the assets, and the base tear-down puts an
        // empty loader back.
        cfg::ConfigManager::SetTextLoader([](const std::string& name) -> std::optional<std::string> {
            if (name == "tbeggshop") return std::string(kShopTable);
            return cfg::ConfigManager::ReadTextFromAssets(name);
        });
        GameWindows::SetUp();
        window = Open<EggShopUpgradeWindow>(WindowId::EGG_SHOP_UPGRADE);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(window, nullptr);
        ui = window->panel();
        ASSERT_NE(ui, nullptr);
    }
    UI::Game::UIEggShopLuckyPiece* Piece(int i) const {
        // Gives null when the child is of another type; the index must lie within the list.
        return dynamic_cast<UI::Game::UIEggShopLuckyPiece*>(ui->lstLuckyPiece->GetChildAt(i));
    }
    // Borrowed pointers: the fixture doesn't delete them, and they must not be used once the
    // window has closed.
    EggShopUpgradeWindow* window = nullptr;
    UI::Game::UIEggShopUpgradeFrame* ui = nullptr;
};

TEST_F(EggShopWindow, TimeLeftShowsWholeMinutesForAnHourOrMore) {
    // Minutes are not folded into hours: 3700 s is 61 times 60 plus 40. Below a minute the minutes
    // stay as 00, and a negative time shows as zero.
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{3700, "61:40"}, {3599, "59:59"}, {61, "01:01"}, {0, "00:00"}, {-5, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(EggShopUpgradeWindow::FormatTimeLeft(c.seconds), c.text) << c.seconds;
}

TEST_F(EggShopWindow, IdleShowsLevelsTimeOddsAndAPayButtonThatNeedsTheMoney) {
    // The upgrade costs 1000, so the cases sit on both sides of the limit: having exactly the
    // price is enough.
    struct Case {
        int money;
        bool canAfford;
    } cases[] = {{999, false}, {1000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        MoneyManager::inst().SetMoney(BigInteger(c.money));
        window->UpdateSpawnerUpgradePanel(0, false, 0.f, Action<>(), Action<bool>());
        EXPECT_EQ(ui->txtLevel->text(), "LEVEL 0");
        EXPECT_EQ(ui->txtCurLevel->text(), "Current Lv: 0");
        EXPECT_EQ(ui->txtNextLevel->text(), "Next Lv: 1");
        // While idle the bar shows the whole time the upgrade will take, 3700 s, with a fill of
        // zero.
        EXPECT_EQ(ui->upgradeProgressBar->txtTime->text(), "61:40");
        EXPECT_EQ(ui->upgradeProgressBar->isRunning->selectedIndex(), 0);
        EXPECT_DOUBLE_EQ(ui->upgradeProgressBar->value(), 0.0);
        EXPECT_TRUE(ui->btnPay->visible);
        // Too little money leaves the button in view with its price but closed for taps.
        EXPECT_EQ(ui->btnPay->touchable, c.canAfford);
        EXPECT_EQ(ui->btnPay->canAfford->selectedIndex(), c.canAfford ? 1 : 0);
        EXPECT_EQ(ui->btnPay->txtCoin->text(), VorLabs::VorBigIntExtend::FormatToKMB(BigInteger(1000)));
        EXPECT_FALSE(ui->btnAcceptAd->visible);
        EXPECT_EQ(ui->txtTip->text(), "");
    }
    // Each quality now and at the next level; one the next level unlocks shows the locked look.
    struct Row {
        const char* cur;
        const char* next;
        int unlock;
    } rows[] = {{"25%", "25%", 1}, {"25%", "25%", 1}, {"50%", "25%", 1}, {"0%", "25%", 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(Piece(i), nullptr);
        EXPECT_TRUE(Piece(i)->visible);
        EXPECT_EQ(Piece(i)->txtCurProbability->text(), rows[i].cur);
        EXPECT_EQ(Piece(i)->txtNextProbability->text(), rows[i].next);
        EXPECT_EQ(Piece(i)->isUnlock->selectedIndex(), rows[i].unlock);
    }
    // Neither level has a quality for these pieces, so they are hidden rather than shown as 0%.
    for (int i = 4; i < 7; ++i) EXPECT_FALSE(Piece(i)->visible) << i;
}

TEST_F(EggShopWindow, WhileUpgradingTheVideoIsOfferedOnlyWithMoreThanAMinuteLeft) {
    // Far more than the price of 1000, so a hidden pay button can't be put down to lack of money.
    MoneyManager::inst().SetMoney(BigInteger(1000000));
    // curTime is the time already spent, so the first two cases leave 61 s and 60 s. Exactly a
    // minute is too little for the offer.
    struct Case {
        float curTime;
        bool offered;
    } cases[] = {{3700.f - 61.f, true}, {3700.f - 60.f, false}, {0.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curTime);
        window->UpdateSpawnerUpgradePanel(0, true, c.curTime, Action<>(), Action<bool>());
        EXPECT_EQ(ui->btnAcceptAd->visible, c.offered);
        EXPECT_EQ(window->acceptAdButton()->adId(), c.offered ? "scn_video_luck_improve" : "");
        EXPECT_FALSE(ui->btnPay->visible) << "no paying while upgrading, whatever the money";
        EXPECT_EQ(ui->upgradeProgressBar->isRunning->selectedIndex(), 1);
        EXPECT_EQ(ui->txtTip->text(), "Upgrading");
        // The bar fills with the time spent: 3639 of 3700 s is about 98.35.
        EXPECT_NEAR(ui->upgradeProgressBar->value(), c.curTime / 3700.0 * 100.0, 1e-3);
    }
}

TEST_F(EggShopWindow, AnUpgradeOfNoTimeShowsAFullBarAndTheLastLevelShowsMax) {
    // Level 1 upgrades in no time, so the share would be zero over zero; the bar has to show 100
    // instead.
    window->UpdateSpawnerUpgradePanel(1, true, 0.f, Action<>(), Action<bool>());
    EXPECT_DOUBLE_EQ(ui->upgradeProgressBar->value(), 100.0);
    EXPECT_EQ(ui->upgradeProgressBar->txtTime->text(), "00:00");
    // Level 2 is the table's last row. Its own price and time are still filled in, yet no payment
    // is offered, because there is no level to go to.
    window->UpdateSpawnerUpgradePanel(2, false, 0.f, Action<>(), Action<bool>());
    EXPECT_EQ(ui->txtCurLevel->text(), "Current Lv: 2(MAX)");
    EXPECT_EQ(ui->txtNextLevel->text(), "");
    EXPECT_FALSE(ui->btnPay->visible);
    EXPECT_EQ(ui->txtTip->text(), "MAX");
    // With no next level, the next odds repeat the current ones. One quality holds the whole
    // weight here, hence 100%.
    EXPECT_EQ(Piece(0)->txtCurProbability->text(), Piece(0)->txtNextProbability->text());
    EXPECT_EQ(Piece(0)->txtCurProbability->text(), "100%");
}

// The window on the running ad layer, whose network fills and closes the videos.
class EggShopWindowWithAds : public adroad::WithAdLayer<EggShopWindow> {};

TEST_F(EggShopWindowWithAds, PayRunsTheLatestActionOnceAndTheVideoSkipReachesTheShop) {
    MoneyManager::inst().SetMoney(BigInteger(5000));
    int paid = 0;
    window->UpdateSpawnerUpgradePanel(0, false, 0.f, Action<>([&] { ++paid; }), Action<bool>());
    // Both taps land, as no frame or update closes the button in between, but the first one uses
    // up the action, so the shop is paid once.
    EXPECT_TRUE(Tap(ui->btnPay));
    EXPECT_TRUE(Tap(ui->btnPay));
    EXPECT_EQ(paid, 1);
    // Upgrading now: the video's reward goes to the shop's handler, even after the window is gone.
    std::vector<bool> skips;
    // Ten seconds of 3700 are spent, which leaves far more than the minute the video offer needs.
    window->UpdateSpawnerUpgradePanel(0, true, 10.f, Action<>(), Action<bool>([&](bool r) { skips.push_back(r); }));
    ASSERT_TRUE(RunUntilVideo(AdSceneName::SCN_VIDEO_LUCK_IMPROVE));
    EXPECT_EQ(window->acceptAdButton()->ui()->State->selectedPage(), "Loaded");
    EXPECT_TRUE(Tap(ui->btnAcceptAd));
    // The window closes while the video still plays, so the reward has to travel by a path that
    // doesn't depend on the window being alive.
    WindowManager::Close(WindowId::EGG_SHOP_UPGRADE, false);
    Step(1.f);
    EXPECT_EQ(videoShows, 1);
    EXPECT_EQ(skips, std::vector<bool>{}) << "not while the video plays";
    ASSERT_TRUE(RunUntilVideoEnds());
    Step(2.f);
    // One true and nothing more: the reward arrives after the video has ended and isn't repeated.
    EXPECT_EQ(skips, std::vector<bool>{true});
}

TEST_F(EggShopWindow, TheCloseButtonWorksOnceTheShowHasPlayed) {
    // The set-up ran just one frame since the window opened, so the show transition is still
    // playing and the button refuses the tap.
    EXPECT_FALSE(Tap(ui->btnClose));
    Step(ui->transShow->totalDuration() + 0.1f);
    EXPECT_TRUE(Tap(ui->btnClose));
    Step(1.f);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::EGG_SHOP_UPGRADE));
}

} // namespace
} // namespace uitest

// The main HUD built from the shipped Game package: counters, income, menu buttons, the text tip,
// the tutorial's paths, the action row and its star progress, and the banner strip under it.
#include "config/EggSpawnerLevelStarMapData.h"
#include "core/SaveTestSupport.h"
#include "core/globals/ABConfig.h"
#include "core/startup/WinTool.h"
#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "library/MsgType.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Window.h"
#include "ui/bindings/PreloadBinder.h"
#include "ui/framework/OcclusionFullWinExtend.h"
#include "ui/framework/UITool.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using GameLogic::FeatureEnum;
using GameLogic::FeatureManager;
using GameLogic::MoneyManager;

// Opens the real HUD on top of the save fixture, so wallet, features and preferences work against
// the test's own folder. It doesn't share the window fixture of the other UI tests and keeps its
// own clock and tear-down.
class HudTest : public savetest::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // A build with the game-master tools (an optimised build leaves them out).
        savedUseGm_ = ABConfig::USE_GM;
        ABConfig::USE_GM = true;
        // Points persistent data at the fixture's folder so that tests don't write into a player's
        // data. It has to happen before the HUD opens.
        Application::SetPersistentDataPath(root_.string());
        WinTool::RegisterWindows();
        WindowManager::Open(WindowId::GAME_MAIN);
        // Opening builds the HUD within the call, so the instance is there without a frame having
        // run.
        hud = GameMainWindow::inst;
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->panel(), nullptr);
        frame = hud->panel();
    }
    void TearDown() override {
        ABConfig::USE_GM = savedUseGm_;
        WindowManager::ResetForTests();
        // This height is static and the banner test changes it; left at 120, it would shorten the
        // next test's HUD.
        OcclusionFullWinExtend::FixBottomHeight = 0.f;
        // The callbacks hold references to a test's local variables, so they must not outlive it.
        UI::Preload::UIBannerPlaceHolder::adCalls = {};
        Engine::Reset();
        SaveFixture::TearDown();
    }
    static void Step(float seconds, float dt = 0.05f) {
        // The small margin keeps rounding in t from adding a frame; at 0.05 s a frame, half a
        // second is ten.
        for (float t = 0.f; t < seconds - 1e-4f; t += dt) Engine::Step(dt);
    }

    // Borrowed from the window manager, which is reset in the tear-down, so neither pointer is
    // deleted here.
    GameMainWindow* hud = nullptr;
    UI::Game::UIGameMainFrame* frame = nullptr;
    bool savedUseGm_ = true;
};

TEST_F(HudTest, TheCountersShowTheWalletEachFrame) {
    // Each counter shows its own currency's icon (the fly effects end on them).
    EXPECT_EQ(frame->comMoneyCounter->icon->url(), "ui://66llt7zdto74t2wkc");
    EXPECT_EQ(frame->comDiamondCounter->icon->url(), "ui://66llt7zdr6ynt2wq8");
    EXPECT_EQ(frame->comAdTicketCounter->icon->contentItem(), "icon_ticket");
    // Money is shortened while diamonds are written in full: the same 12345 reads 12.3K on one
    // counter and 12345 on the other. A ticket count of zero hides its counter instead of showing
    // 0.
    struct Case {
        const char* money;
        int tickets, diamonds;
        const char* moneyText;
        bool ticketsShown;
        const char* diamondText;
    };
    for (const Case& c : {Case{"999", 0, 0, "999", false, "0"}, Case{"12345", 1, 12345, "12.3K", true, "12345"},
                          Case{"1500000000", 7, 3, "1.5B", true, "3"}}) {
        MoneyManager& wallet = MoneyManager::inst();
        wallet.SetMoney(BigInteger::Parse(c.money));
        wallet.SetAdTicketCount(c.tickets);
        wallet.SetDiamondCount(c.diamonds);
        // The counters are compared after a frame, since they are refreshed per frame and not by
        // the setters above.
        Engine::Step(0.02f);
        EXPECT_EQ(frame->comMoneyCounter->count->text(), c.moneyText) << c.money;
        EXPECT_EQ(frame->comAdTicketCounter->visible, c.ticketsShown) << c.tickets;
        // A hidden counter's text is of no interest and may be out of date.
        if (c.ticketsShown) {
            EXPECT_EQ(frame->comAdTicketCounter->count->text(), std::to_string(c.tickets));
        }
        EXPECT_EQ(frame->comDiamondCounter->count->text(), c.diamondText) << c.diamonds;
    }
}

TEST_F(HudTest, TheIncomeTextWaitsForTheFirstRateAndThenFollowsIt) {
    UIKit::GTextField* income = frame->comEfficiencyCounter->txtCount;
    // Remembers the text that came with the package, so the test holds whatever that text is.
    const std::string authored = income->text();
    Step(1.f);
    EXPECT_EQ(income->text(), authored) << "nothing writes it before the first rate";
    // The new rate arrives with the message itself, and the text changes before the call returns,
    // without a frame.
    GameLogic::MsgType::ON_PLAYER_MONEY_PER_SECOND_CHANGED.SafeInvoke(BigInteger(1500));
    EXPECT_EQ(income->text(), "1.5K/s");
    GameLogic::MsgType::ON_PLAYER_MONEY_PER_SECOND_CHANGED.SafeInvoke(BigInteger(12));
    EXPECT_EQ(income->text(), "12/s");
}

TEST_F(HudTest, MenuButtonsFollowTheirFeaturesAndTheGameMasterPreference) {
    // A menu button counts as shown only if it can be seen and touched; one without the other
    // would fool either the player or the tutorial.
    auto shown = [](const UIKit::GObject* b) { return b->visible && b->touchable; };
    EXPECT_FALSE(shown(frame->btnAchievement));
    EXPECT_FALSE(shown(frame->btnDailyTask));
    EXPECT_FALSE(shown(frame->btnGM));
    EXPECT_TRUE(frame->btnSetting->visible);

    FeatureManager::inst().UnlockFeature(FeatureEnum::Workbench_3);
    EXPECT_FALSE(shown(frame->btnAchievement)) << "another feature changes nothing";
    FeatureManager::inst().UnlockFeature(FeatureEnum::Achievement);
    EXPECT_TRUE(shown(frame->btnAchievement)) << "at once, without reopening the HUD";
    EXPECT_FALSE(shown(frame->btnDailyTask));
    FeatureManager::inst().UnlockFeature(FeatureEnum::DailyTask);
    EXPECT_TRUE(shown(frame->btnDailyTask));
    // The check follows a message about ads, which makes the HUD work out its menu again and so
    // picks up the lock.
    FeatureManager::inst().LockFeature(FeatureEnum::Achievement);
    VorLabs::MsgType::NO_AD_UPDATE.SafeInvoke();
    EXPECT_FALSE(shown(frame->btnAchievement)) << "the ads switch re-runs the pass";

    // Writing the preference alone changes nothing, because the HUD looks at it again when the
    // message is sent.
    PlayerPrefs::SetInt(GameMainWindow::GmUnlockedPref, 1);
    EXPECT_FALSE(shown(frame->btnGM)) << "until the settings window says so";
    VorLabs::MsgType::GM_STATE_CHANGE.SafeInvoke();
    EXPECT_TRUE(shown(frame->btnGM));
    // The value 2 hides the button again, so a test for anything but zero would be wrong; 1 is the
    // value that shows it.
    PlayerPrefs::SetInt(GameMainWindow::GmUnlockedPref, 2);
    VorLabs::MsgType::GM_STATE_CHANGE.SafeInvoke();
    EXPECT_FALSE(shown(frame->btnGM));
    EXPECT_EQ(frame->btnAchievement->IsRedPoint->selectedIndex(), 0) << "nothing waits for its reward";
}

TEST_F(HudTest, MenuButtonsOpenTheirWindowsById) {
    struct Case {
        UIKit::GObject* button;
        WindowId window;
    };
    for (const Case& c : {Case{frame->btnSetting, WindowId::SETTING}, Case{frame->btnGM, WindowId::GM},
                          Case{frame->btnAchievement, WindowId::ACHIEVEMENT},
                          Case{frame->btnDailyTask, WindowId::DAILY_TASK}}) {
        // Fired directly, because the feature buttons are still locked at this point and a checked
        // tap would be refused.
        c.button->FireClick();
        // No frame has run since the click, so a window that is still on its way in counts too.
        EXPECT_TRUE(WindowManager::IsOpened(c.window) || WindowManager::IsOpening(c.window)) << EnumToString(c.window);
    }
}

TEST_F(HudTest, ANewTipReplacesTheOldOneAndFadesAfterItsTime) {
    UIKit::GTextField* tip = frame->txtTip;
    EXPECT_FLOAT_EQ(tip->alpha, 0.f) << "the package starts it hidden";
    // The first tip waits 1 s from 0. The second starts at 0.5 s, so its wait ends at 1.5 s. The
    // checks then fall at 1.4 s, still solid; at 2.0 s, partly faded; and at 3.0 s, gone.
    hud->ShowTip("first", 1.f, Vector3(100.f, 200.f, 0.f), false);
    EXPECT_EQ(tip->text(), "first");
    EXPECT_EQ(tip->xy(), Vector2(100.f, 200.f));
    EXPECT_FLOAT_EQ(tip->alpha, 1.f);
    Step(0.5f);
    hud->ShowTip("second", 1.f, Vector3(300.f, 400.f, 9.f), false);
    EXPECT_EQ(tip->text(), "second");
    // The position is taken from x and y; the z of 9 plays no part.
    EXPECT_EQ(tip->xy(), Vector2(300.f, 400.f));
    Step(0.9f);
    // At 1.4 s the first tip's wait would have been over for 0.4 s. If its fade were still
    // pending, the new text would already be fading.
    EXPECT_FLOAT_EQ(tip->alpha, 1.f) << "the first tip's fade never runs";
    Step(0.6f);
    EXPECT_GT(tip->alpha, 0.f);
    EXPECT_LT(tip->alpha, 1.f);
    Step(1.f);
    EXPECT_FLOAT_EQ(tip->alpha, 0.f);

    hud->ShowTip("now", 0.f, Vector3(0.f), false);
    Step(0.5f);
    EXPECT_LT(tip->alpha, 1.f) << "a zero wait fades at once";
    // In total 1.05 s, so with no wait the whole fade has to fit in about one second.
    Step(0.55f);
    EXPECT_FLOAT_EQ(tip->alpha, 0.f);
}

TEST_F(HudTest, FlyEffectsEndOnTheirCountersIcon) {
    hud->PlayMoneyEffect(Vector2(1.f, 2.f));  // no effect overlay yet: nothing happens
    std::vector<std::pair<Vector2, UIKit::GObject*>> money, diamonds;
    // The hooks are static and record into local lists, so they are emptied below before those
    // lists go out of scope.
    GameMainWindow::playMoneyEffect = [&](const Vector2& at, UIKit::GObject* end) { money.emplace_back(at, end); };
    GameMainWindow::playDiamondEffect = [&](const Vector2& at, UIKit::GObject* end) { diamonds.emplace_back(at, end); };
    hud->PlayMoneyEffect(Vector2(10.f, 20.f));
    hud->PlayDiamondEffect(Vector2(30.f, 40.f));
    GameMainWindow::playMoneyEffect = {};
    GameMainWindow::playDiamondEffect = {};
    // One entry each: the call made before the hooks were set wasn't stored up and played later.
    ASSERT_EQ(money.size(), 1u);
    ASSERT_EQ(diamonds.size(), 1u);
    EXPECT_EQ(money[0].first, Vector2(10.f, 20.f));
    // The target is the icon object itself, not a copied position, so an effect can follow it if
    // the layout moves.
    EXPECT_EQ(money[0].second, frame->comMoneyCounter->icon);
    EXPECT_EQ(diamonds[0].first, Vector2(30.f, 40.f));
    EXPECT_EQ(diamonds[0].second, frame->comDiamondCounter->icon);
}

TEST_F(HudTest, TheTutorialFindsPartsOfTheHudByPath) {
    // Spaces alone count as blank too. The tutorial gets the whole frame then, with its position
    // and size, and not an error.
    for (const char* blank : {"", "   "}) {
        EXPECT_EQ(hud->GetUIObject(blank), frame) << "'" << blank << "'";
        EXPECT_EQ(hud->GetUIObjectPosition(blank), frame->LocalToRoot(Vector2(0.f)));
        EXPECT_EQ(hud->GetUIObjectSize(blank), frame->size());
    }
    EXPECT_EQ(hud->GetUIObject("comBagList.lstBag"), frame->comBagList->lstBag);
    EXPECT_EQ(hud->GetUIObjectSize("btnSetting"), frame->btnSetting->size());
    // A path that fails at its last step gives null and doesn't fall back to the part it had
    // already found.
    EXPECT_EQ(hud->GetUIObject("comBagList.nothing"), nullptr);
    // A missing part gives zero for position and size, so these calls are usable without a null
    // check.
    EXPECT_EQ(hud->GetUIObjectPosition("nothing"), Vector2(0.f));
    EXPECT_EQ(hud->GetUIObjectSize("nothing"), Vector2(0.f));

    // Hidden beforehand so that showing the inner button has an ancestor to bring back.
    frame->comSpawnerUpgradePanel->visible = false;
    hud->ShowUIObject("comSpawnerUpgradePanel.btnSwap");
    EXPECT_TRUE(frame->comSpawnerUpgradePanel->visible) << "the ancestors show too";
    hud->HideUIObject("comSpawnerUpgradePanel.btnSwap");
    EXPECT_FALSE(frame->comSpawnerUpgradePanel->btnSwap->visible);
    EXPECT_TRUE(frame->comSpawnerUpgradePanel->visible) << "only the object itself hides";
    hud->ShowUIObject("nothing.here");
    EXPECT_TRUE(Logged(LogLevel::Error, "GameMainWindow: component not found: nothing.here"));
}

// ---- the action row

TEST_F(HudTest, AVisibleButtonKeepsItsFirstClickButTakesEveryNewPrice) {
    std::vector<std::string> taps;
    // The list is captured by reference, but the name by value, because it is a parameter and ends
    // when this helper returns.
    auto tap = [&](const char* name) { return Action<>([&taps, name] { taps.emplace_back(name); }); };
    for (int b = 0; b < GameMainWindow::ActionButtonCount; ++b) EXPECT_FALSE(hud->button(b).visible) << b;

    hud->ShowBuyButton(true, true, BigInteger(48), tap("A"));
    // While the button stays up, the price and the affordable state are replaced but action B is
    // ignored. This differs from the spawner panel, where the latest action wins.
    hud->ShowBuyButton(true, false, BigInteger(1500), tap("B"));
    EXPECT_EQ(hud->button(1).coinText, "1.5K") << "the price follows while the button stays";
    EXPECT_FALSE(hud->button(1).canAfford);
    hud->ClickButton(1);
    EXPECT_EQ(taps, std::vector<std::string>{"A"});
    // Hiding drops the stored action, and that is what lets the next show take a new one.
    hud->ShowBuyButton(false, false, BigInteger(0), Action<>());
    hud->ClickButton(1);
    EXPECT_EQ(taps.size(), 1u) << "a hidden button has no click";
    // Shown again after being hidden, so this time action B is bound.
    hud->ShowBuyButton(true, true, BigInteger(2), tap("B"));
    EXPECT_TRUE(hud->button(1).canAfford);
    hud->ClickButton(1);
    EXPECT_EQ(taps.back(), "B");

    // The row is addressed by fixed positions: refresh is 0, buy is 1, unlock is 5, upgrade is 6
    // and the video button is 7.
    hud->ShowUnlockButton(true, BigInteger(2500000), Action<>());
    EXPECT_EQ(hud->button(5).coinText, "2.5M");
    hud->ShowRefreshButton(true, Action<>());
    hud->ShowRefreshButton(true, Action<>());
    hud->ClickButton(0);  // an absent action does nothing
    EXPECT_TRUE(hud->button(0).visible);
}

TEST_F(HudTest, AnIndexOutsideTheRowIsRefused) {
    ListGameMainWindowButton* row = hud->buttons();
    // The valid positions end at 7, so 8 is the first one past the end, and -1 guards the other
    // side. Both are logged and leave the row as it was.
    for (int index : {8, -1}) {
        row->ShowButton(index, true, Action<>());
        EXPECT_TRUE(Logged(LogLevel::Error, "ListGameMainWindowButton: index out of range: " + std::to_string(index)));
    }
    // Reading a bad position gives null, so callers must check before they use the result.
    EXPECT_EQ(row->GetButton(8), nullptr);
}

TEST_F(HudTest, TheBuyButtonPositionIsItsTopCentreOnTheRoot) {
    const UIKit::GComponent* buy = hud->buttons()->GetButton(1);
    ASSERT_NE(buy, nullptr);
    // The button's top left corner on the root, moved right by half its width.
    EXPECT_EQ(hud->GetBuyButtonPosition(), buy->LocalToRoot(Vector2(0.f)) + Vector2(buy->width() / 2.f, 0.f));
}

TEST_F(HudTest, TheStarProgressClimbsWithinEachBand) {
    // Two lists, because the function takes plain pointers: this one keeps the rows alive while
    // the other is read. Moving a unique_ptr doesn't move the row, so the stored pointers stay
    // valid.
    std::vector<std::unique_ptr<cfg::EggSpawnerLevelStarMapData>> owned;
    std::vector<const cfg::EggSpawnerLevelStarMapData*> rows;
    for (int level = 0; level <= 12; ++level) {
        auto row = std::make_unique<cfg::EggSpawnerLevelStarMapData>();
        row->Level = level;
        // Level 0 stands alone without a star, levels 1 to 5 have one, 6 to 10 two, and 11 and 12
        // three.
        row->StarCount = level == 0 ? 0 : level <= 5 ? 1 : level <= 10 ? 2 : 3;
        rows.push_back(row.get());
        owned.push_back(std::move(row));
    }
    struct Case {
        int level;
        bool valid, max;
        int stars;
        double progress;
    };
    // Progress is the place within the band over the band's length plus one. Level 8 is third of 6
    // to 10, so 3/6 is 50; level 10 is fifth, so 5/6 and not yet full; level 0 is alone, so 1/2.
    // The last level, 12, reports the maximum with 100 and zero stars. Levels 13 and -1 have no
    // row and come back invalid.
    for (const Case& c : {Case{8, true, false, 2, 50.0}, Case{6, true, false, 2, 100.0 / 6.0},
                          Case{10, true, false, 2, 500.0 / 6.0}, Case{1, true, false, 1, 100.0 / 6.0},
                          Case{0, true, false, 0, 50.0}, Case{12, true, true, 0, 100.0}, Case{13, false, false, 0, 0.0},
                          Case{-1, false, false, 0, 0.0}}) {
        const UpgradeStarProgress p = ComputeUpgradeStarProgress(rows, c.level);
        EXPECT_EQ(p.valid, c.valid) << c.level;
        EXPECT_EQ(p.isMaxLevel, c.max) << c.level;
        EXPECT_EQ(p.stars, c.stars) << c.level;
        EXPECT_NEAR(p.progress, c.progress, 1e-9) << c.level;
    }
}

TEST_F(HudTest, TheUpgradeButtonShowsPriceAndStarsAndAFullBarAtTheTop) {
    auto* upgrade = dynamic_cast<UI::Game::UIbtnUpgrade*>(hud->buttons()->GetButton(6));
    ASSERT_NE(upgrade, nullptr);
    // Level 8 has two stars in the shipped table as well and lies halfway through its band.
    hud->ShowUpgradeButton(true, BigInteger(1500), 8, Action<>());
    EXPECT_TRUE(upgrade->btnPay->visible);
    EXPECT_EQ(upgrade->btnPay->txtCoin->text(), "1.5K");
    EXPECT_EQ(upgrade->comUpgradeProgress->level->selectedIndex(), 2);
    EXPECT_NEAR(upgrade->comUpgradeProgress->value(), 50.0, 1e-9);
    // The shipped table ends at level 25.
    hud->ShowUpgradeButton(true, BigInteger(9), 25, Action<>());
    EXPECT_FALSE(upgrade->btnPay->visible);
    EXPECT_EQ(upgrade->comUpgradeProgress->value(), 100.0);
    // The computed star count at the top is zero, so the display must take its last page from the
    // maximum flag instead.
    EXPECT_EQ(upgrade->comUpgradeProgress->level->selectedIndex(), upgrade->comUpgradeProgress->level->pageCount() - 1);
    // A level without a row is logged as an error and doesn't end the call in a crash.
    hud->ShowUpgradeButton(true, BigInteger(9), 40, Action<>());
    EXPECT_TRUE(Logged(LogLevel::Error, "ListGameMainWindowButton: no star row for level 40"));
}

TEST_F(HudTest, TheWatchAdButtonIsFullySetOnEveryCall) {
    int taps = 0;
    hud->ShowAcceptAdButton(true, "scn_video_gold_egg", Action<>([&] { ++taps; }), Action<bool>(), "Free");
    EXPECT_TRUE(hud->button(7).visible);
    EXPECT_EQ(hud->button(7).adId, "scn_video_gold_egg");
    EXPECT_EQ(hud->button(7).title, "Free");
    hud->ClickButton(7);
    EXPECT_EQ(taps, 1);
    // Called without hiding the button first. The empty action replaces the counting one, which is
    // why the click below leaves the count at 1.
    hud->ShowAcceptAdButton(true, "scn_video_hatch_skip_time", Action<>(), Action<bool>(), "Skip");
    EXPECT_EQ(hud->button(7).adId, "scn_video_hatch_skip_time") << "unlike the other buttons, re-bound while shown";
    hud->ClickButton(7);
    EXPECT_EQ(taps, 1);
    hud->ShowAcceptAdButton(false, "scn_video_gold_egg", Action<>(), Action<bool>(), "");
    EXPECT_FALSE(hud->button(7).visible);
    // Hiding clears the ad id too, although the call passes one, so a hidden button stays tied to
    // no video.
    EXPECT_EQ(hud->button(7).adId, "");
}

// ---- the banner strip

TEST_F(HudTest, TheBannerStripIsReservedOnceAndFreedWithEveryFullScreenWindowFollowing) {
    // The banner strip and the loading window come from this second package, so it is loaded
    // before they are opened.
    UITool::LoadUIPackage("Preload", Action<>(), false, "");
    WindowManager::Open(WindowId::FULL_ROOT);
    WindowManager::Open(WindowId::PRELOAD);
    auto* holder = UI::Preload::UIBannerPlaceHolder::inst;
    ASSERT_NE(holder, nullptr);
    WindowExtend* loading = WindowManager::GetWindow(WindowId::PRELOAD);
    ASSERT_NE(loading, nullptr);
    std::vector<std::string> calls;
    // Read through a reference by the first callback, so changing it later is like a banner
    // arriving.
    bool loaded = false;
    UI::Preload::UIBannerPlaceHolder::adCalls = {
        [&](const std::string& s) { calls.push_back("available? " + s); return loaded; },
        [&](const std::string& s) { calls.push_back("show " + s); },
        [&](const std::string& s) { calls.push_back("load " + s); },
        [&] { calls.push_back("close all"); }};
    // Taken before the strip is reserved, as the measure for the checks that follow.
    const float rootHeight = UIKit::GRoot::inst().height();

    // No banner is ready yet, so a load is requested; the 120 units are reserved all the same, and
    // the layout won't jump when it arrives.
    holder->ShowBanner();
    EXPECT_EQ(OcclusionFullWinExtend::FixBottomHeight, 120.f);
    EXPECT_EQ(holder->height(), 120.f);
    EXPECT_FLOAT_EQ(hud->height(), rootHeight - 120.f);
    EXPECT_FLOAT_EQ(loading->height(), rootHeight) << "the loading window covers the strip";
    loaded = true;
    // A marker value: if the second ShowBanner reserved the strip again, it would overwrite the 7.
    OcclusionFullWinExtend::FixBottomHeight = 7.f;  // only a change of state updates the strip
    holder->ShowBanner();
    EXPECT_EQ(OcclusionFullWinExtend::FixBottomHeight, 7.f);
    // The real height is put back by hand so that hiding starts from a true state.
    OcclusionFullWinExtend::FixBottomHeight = 120.f;
    // The first call asks, gets no and loads; the second asks, gets yes and shows. Neither does
    // both.
    EXPECT_EQ(calls, (std::vector<std::string>{"available? scn_banner", "load scn_banner", "available? scn_banner",
                                                "show scn_banner"}));
    calls.clear();
    holder->HideBanner();
    EXPECT_EQ(calls, std::vector<std::string>{"close all"});
    EXPECT_EQ(OcclusionFullWinExtend::FixBottomHeight, 0.f);
    EXPECT_FLOAT_EQ(hud->height(), rootHeight);
    // The window's content must grow back along with the window, or an empty strip would stay at
    // the bottom.
    EXPECT_FLOAT_EQ(hud->contentPane()->height(), rootHeight);
    holder->HideBanner();
    // The list was cleared before the first hide, so two entries means one close call for each
    // hide.
    EXPECT_EQ(calls.size(), 2u) << "a second hide only repeats the ad call";
}

TEST(BannerHeightTest, ASmartBannerIsMeasuredInDensityIndependentUnits) {
    struct Case {
        int screenHeight;
        float dpi;
        int px;
    };
    // Screen height in units is pixels times 160 over the dpi, and the result goes back to pixels
    // the same way. At 480 dpi, 1920 px is 640 units, which takes a 50 unit banner, so 150 px. At
    // 320 dpi, 2400 px is 1200 units, which takes 90, so 180 px. A height of exactly 400 units
    // still gets the smallest banner, 32.
    for (const Case& c : {Case{400, 160.f, 32}, Case{640, 160.f, 50}, Case{1920, 480.f, 150}, Case{2400, 320.f, 180},
                          Case{1152, 160.f, 90}}) {
        Screen::SetResolution(1080, c.screenHeight);
        Screen::SetDpi(c.dpi);
        EXPECT_EQ(UI::Preload::UIBannerPlaceHolder::CalSmartBannerHeightInPx(), c.px) << c.screenHeight << " @ " << c.dpi;
    }
}

} // namespace

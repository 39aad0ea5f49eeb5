// Each window of the game opened in the desktop window over a game with its tasks, achievements,
// daily tasks and homeland open: every picture on stage is drawn (no "cannot be read" line), and
// each screen is saved next to the test program (the README's pictures come from these).
#include "../WindowFixture.h"
#include "boot/BootFixture.h"
#include "boot/ScriptedPlayer.h"

#include "ads/game/AskAdWindow.h"
#include "ads/game/GetRewardWindow.h"
#include "core/startup/GameProcedure.h"
#include "core/startup/WindowId.h"
#include "economy/features/FeatureManager.h"
#include "economy/productionline/ProductionLine.h"
#include "economy/productionline/Workbench.h"
#include "economy/shop/EggShop.h"
#include "economy/player/Player.h"
#include "economy/wallet/MoneyManager.h"
#include "platform/frontend/DesktopWindow.h"
#include "platform/frontend/PointerInput.h"
#include "platform/lang/BigInteger.h"
#include "platform/ui/Dump.h"
#include "platform/ui/Window.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/windows/EggShopUpgradeWindow.h"
#include "ui/windows/GetNewSpawnerWindow.h"
#include "ui/windows/HomelandUpgradeWindow.h"
#include "ui/windows/TipWindow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>

namespace {

using boottest::BootTest;
using boottest::LogLines;
using GameLogic::FeatureEnum;
using GameLogic::FeatureManager;

// Boots the real game with the window open, then puts one screen after another on stage, lets
// frames run, saves a picture and searches the collected log. Frames run without drawing until
// Draw() sets the front end. WithWindow::TearDown clears that front end before it closes the
// window, so the callback holding this fixture is gone by then.
class WindowScreensTest : public windowtest::WithWindow<BootTest> {
protected:

    // Returns false when the game procedure and the player are not both there within 2000 frames.
    // With draw false nothing has been drawn on return, so the test must call Draw() before its
    // first Save().
    bool BootToTheGame(bool draw = true) {
        // Both lambdas outlive this function, so they share ownership of one generator and draw
        // from one sequence. The fixed seed repeats the shop's draws from run to run as long as
        // they are asked for in the same order. It is set before the scene loads, so draws made
        // while loading use it too.
        auto rng = std::make_shared<std::mt19937>(20260301u);
        // The integer range includes both ends, hence count - 1: a count of 3 gives 0, 1 or 2. A
        // count of 0 would give the invalid range 0 to -1, so max lifts it to 0 to 0 and the
        // answer is 0.
        GameLogic::EggShop::SetRandomSource(
            [rng](float max) { return std::uniform_real_distribution<float>(0.f, max)(*rng); },
            [rng](int count) { return std::uniform_int_distribution<int>(0, std::max(0, count - 1))(*rng); });
        LoadFirstScene();
        if (!RunUntil([] { return Current<GameProcedure>() && GameLogic::Player::Player::inst() != nullptr; }, 2000,
                      scripted::kFrame))
            return false;
        for (int i = 0; i < 60; ++i) FrameAfterConsent(scripted::kFrame);
        if (draw) Draw();
        return true;
    }
    // From here on each frame is drawn (drawing every frame of a walk is slow in a sanitizer build).
    void Draw() {
        Engine::SetFrontEnd([this] { window.Frame(); });
        // Gives the window drawn frames to capture, so a Save() straight after has a picture.
        Frames(30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(scripted::kFrame);
    }
    // Fills only the button part of the event, so it serves presses and releases but not motion.
    // The position is cut to whole pixels (100.7 becomes 100), and the event goes straight to the
    // window, not through SDL's queue.
    void Mouse(Uint32 type, Vector2 at) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(at.x);
        e.button.y = static_cast<Sint32>(at.y);
        window.HandleEvent(e);
    }
    // A tap where the object is drawn, through the window's input.
    void Tap(const UIKit::GObject* o) {
        // A failed assertion in a helper leaves only the helper, and the test goes on. That is why
        // the test asserts after each Tap that the window is open.
        ASSERT_NE(o, nullptr);
        const Vector2 centre = o->LocalToGlobal({o->width() / 2, o->height() / 2});
        Mouse(SDL_MOUSEBUTTONDOWN, centre);
        // A frame runs between press and release so that the game sees the button held before it
        // is let go.
        Frame(scripted::kFrame);
        Mouse(SDL_MOUSEBUTTONUP, centre);
        // Callers check IsOpened right after Tap without waiting, so the window has to open within
        // these frames.
        Frames(40);
    }
    // Saves the screen as "screen-<name>.png"; the README's screens also go to HATCH_SCREENSHOT_DIR
    // when it is set, as "<name>.png".
    void Save(const std::string& name) {
        window.SaveScreenshot(std::filesystem::path(HATCH_TEST_BINARY_DIR) / ("screen-" + name + ".png"));
        static const std::set<std::string> readme = {"hud", "spawner-panel", "achievements", "guide", "settings"};
        // The null test has to come first, since a path cannot be built from a null pointer.
        if (const char* dir = std::getenv("HATCH_SCREENSHOT_DIR"); dir != nullptr && readme.count(name) != 0)
            window.SaveScreenshot(std::filesystem::path(dir) / (name + ".png"));
    }
    // Nothing here clears the log between screens, so a line from an early screen can be reported
    // again under later names; the first name reported is the one to look at. Both levels are
    // searched, and EXPECT lets the remaining screens still be tried.
    void ExpectEveryPictureDrawn(const std::string& screen) {
        for (const std::string& line : log.Of(LogLevel::Warning))
            EXPECT_EQ(line.find("cannot be read"), std::string::npos) << screen << ": " << line;
        for (const std::string& line : log.Of(LogLevel::Error))
            EXPECT_EQ(line.find("cannot be read"), std::string::npos) << screen << ": " << line;
    }
    // Opens the window directly instead of through a button. If it is not open within 200 frames,
    // the failure ends only this helper, so callers check the window pointer before they fill it.
    void OpenAndSave(WindowId id, const std::string& name, const std::vector<std::any>& values = {}) {
        WindowManager::Open(id, values);
        ASSERT_TRUE(RunUntil([id] { return WindowManager::IsOpened(id); }, 200, scripted::kFrame)) << name;
        Frames(40);
        Save(name);
        ExpectEveryPictureDrawn(name);
    }
    void CloseAll() {
        // Only the windows listed here are closed, and GUIDE is not among them. A window newly
        // added to the test belongs in this list, or it stays open over the screens that follow.
        for (WindowId id : {WindowId::ACHIEVEMENT, WindowId::DAILY_TASK, WindowId::SETTING, WindowId::TIP,
                            WindowId::EGG_SHOP_UPGRADE, WindowId::HOMELAND_UPGRADE, WindowId::ASK_AD, WindowId::GET_REWARD,
                            WindowId::GM, WindowId::GET_NEW_SPAWNER})
            if (WindowManager::IsOpened(id)) WindowManager::Close(id, true);
        Frames(30);
    }

    LogLines log;
};

TEST_F(WindowScreensTest, EveryWindowDrawsEveryPictureItNames) {
    ASSERT_TRUE(BootToTheGame());
    Save("start");
    ExpectEveryPictureDrawn("start");

    // Features the boot has already unlocked are skipped.
    for (FeatureEnum f : {FeatureEnum::Task, FeatureEnum::Achievement, FeatureEnum::DailyTask, FeatureEnum::Homeland})
        if (!FeatureManager::inst().IsFeatureUnlocked(f)) FeatureManager::inst().UnlockFeature(f);
    GameLogic::MoneyManager::inst().AddMoney(BigInteger(12500));
    // The guide's mask takes a press before the button beneath it, so an open guide would swallow
    // the taps below.
    if (WindowManager::IsOpened(WindowId::GUIDE)) WindowManager::Close(WindowId::GUIDE, true);
    Frames(30);
    Save("hud");

    GameMainWindow* hud = GameMainWindow::inst;
    ASSERT_NE(hud, nullptr);
    hud->ShowSpawnerUpgradePanel();
    // The panel is fed by hand, without a spawner behind it, and the empty actions give its
    // buttons nothing to run.
    hud->UpdateSpawnerUpgradePanel(3, BigInteger(60), 4.5f, BigInteger(1200), Action<>(), Action<>());
    hud->ShowBuyButton(true, true, BigInteger(60), Action<>());
    hud->ShowRefreshButton(true, Action<>());
    Frames(40);
    Save("spawner-panel");
    // Undoes the three calls above so that the panel and its buttons do not appear in later
    // pictures.
    hud->HideSpawnerUpgradePanel();
    hud->ShowBuyButton(false, true, BigInteger(60), Action<>());
    hud->ShowRefreshButton(false, Action<>());

    // The first three windows are opened by tapping their HUD buttons, which also tests the path
    // from mouse to handler. Each is closed before the next tap, so that the tap lands on the HUD.
    Tap(hud->panel()->btnAchievement);
    ASSERT_TRUE(WindowManager::IsOpened(WindowId::ACHIEVEMENT)) << UIKit::DumpVisibleTree();
    Save("achievements");
    ExpectEveryPictureDrawn("achievements");
    CloseAll();

    Tap(hud->panel()->btnDailyTask);
    ASSERT_TRUE(WindowManager::IsOpened(WindowId::DAILY_TASK)) << UIKit::DumpVisibleTree();
    Save("daily-tasks");
    ExpectEveryPictureDrawn("daily tasks");
    CloseAll();

    Tap(hud->panel()->btnSetting);
    ASSERT_TRUE(WindowManager::IsOpened(WindowId::SETTING)) << UIKit::DumpVisibleTree();
    Save("settings");
    ExpectEveryPictureDrawn("settings");
    CloseAll();

    // The windows the world opens, opened here as the world would.
    OpenAndSave(WindowId::EGG_SHOP_UPGRADE, "egg-shop");
    // Filled as the shop's luck spot fills it while the player stands on it.
    if (auto* luck = WindowManager::GetWindow<EggShopUpgradeWindow>(WindowId::EGG_SHOP_UPGRADE);
        luck != nullptr && GameLogic::EggShop::inst() != nullptr) {
        // The level is the shop's own; the other values are fixed. The second Save uses the same
        // name, so it writes to the path of the unfilled picture.
        luck->UpdateSpawnerUpgradePanel(GameLogic::EggShop::inst()->Level(), false, 0.f, Action<>(), Action<bool>());
        Frames(20);
        Save("egg-shop");
        ExpectEveryPictureDrawn("egg-shop");
    }
    CloseAll();
    OpenAndSave(WindowId::HOMELAND_UPGRADE, "homeland-farmers");
    if (auto* homeland = WindowManager::GetWindow<HomelandUpgradeWindow>(WindowId::HOMELAND_UPGRADE)) {
        homeland->ShowAllFarmerData();
        Frames(20);
        Save("homeland-farmers");
        // The same window now switches from the farmers to building 1, and the one check below
        // covers both views.
        homeland->ShowBuildingData(1);
        Frames(20);
        Save("homeland-building");
        ExpectEveryPictureDrawn("homeland");
    }
    CloseAll();
    OpenAndSave(WindowId::TIP, "tip");
    if (TipWindow::inst != nullptr) {
        // The egg's picture is named only here, at run time, so the check has to come after this
        // call to cover it.
        TipWindow::inst->SetTipInfo("Sell this egg?", "Sprites/Egg/Wimblewomp", BigInteger(60), Action<>(), Action<>());
        Frames(20);
        Save("tip");
        ExpectEveryPictureDrawn("tip");
    }
    CloseAll();
    OpenAndSave(WindowId::ASK_AD, "ask-ad");
    if (auto* ask = WindowManager::GetWindow<AskAdWindow>(WindowId::ASK_AD)) {
        ask->SetMoney(BigInteger(120), Action<>());
        Frames(20);
        Save("ask-ad");
        ExpectEveryPictureDrawn("ask ad");
    }
    CloseAll();
    OpenAndSave(WindowId::GET_REWARD, "reward");
    if (auto* reward = WindowManager::GetWindow<GetRewardWindow>(WindowId::GET_REWARD)) {
        using Type = GetRewardWindow::EnumRewardType;
        // One reward of each of two types, so both kinds of entry are on screen together.
        reward->SetRewardData({{Type::Money, "+120"}, {Type::Diamond, "+5"}}, Action<>(), Action<>());
        Frames(20);
        Save("reward");
        ExpectEveryPictureDrawn("reward");
    }
    CloseAll();
    OpenAndSave(WindowId::GET_NEW_SPAWNER, "new-spawner");
    if (GetNewSpawnerWindow::inst != nullptr) {
        GetNewSpawnerWindow::inst->SetSpawnerInfo(cfg::EnumEggType::Wimblewomp, cfg::EnumAddition::None);
        Frames(20);
        Save("new-spawner");
        ExpectEveryPictureDrawn("new spawner");
    }
    CloseAll();
}

// The first guide, after the first egg is put on a bench, points at the incubate button through
// its mask.
TEST_F(WindowScreensTest, TheFirstGuidesMaskIsDrawn) {
    // The walk and the wait for the egg run undrawn; drawing starts only once the mask is up.
    ASSERT_TRUE(BootToTheGame(false));
    scripted::ScriptedPlayer p;
    GameLogic::EggShop* shop = GameLogic::EggShop::inst();
    auto* line = GameLogic::ProductionLine::ProductionLineManager::inst().GetLine(1);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(line, nullptr);
    // The guide opens the shop's refresh once it has started.
    ASSERT_TRUE(p.Until([] { return FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::EggShopRefresh); }, 10.f));
    ASSERT_TRUE(p.WalkTo(shop->_optionTrigger->transform()->position()));
    ASSERT_TRUE(p.Press(scripted::Refresh));
    ASSERT_TRUE(p.Press(scripted::Buy));
    p.Stand(0.2f);
    // The egg must be bought before this walk, because Put needs one in hand.
    ASSERT_TRUE(p.WalkTo(line->Workbenches()[0]->OptionTrigger()->transform()->position()));
    ASSERT_TRUE(p.Press(scripted::Put));
    // The mask comes with the Incubate button, once the egg is ready.
    ASSERT_TRUE(p.Until([] { return scripted::ScriptedPlayer::Shown(scripted::Incubate); }, 120.f));
    // The mask is awaited separately, as the button being shown does not yet mean that the guide
    // window is open.
    ASSERT_TRUE(p.Until([] { return WindowManager::IsOpened(WindowId::GUIDE); }, 5.f));
    Draw();
    // With the 30 frames inside Draw(), 90 drawn frames pass before the picture, which leaves time
    // for the mask's tween.
    Frames(60);
    Save("guide");
    ExpectEveryPictureDrawn("guide");
}

} // namespace

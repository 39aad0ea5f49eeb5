// The window registry's states, refusals and messages, and the package loader.
#include "core/startup/WinTool.h"
#include "platform/lang/Log.h"
#include "platform/ui/UIPackage.h"
#include "ui/bindings/PreloadBinder.h"
#include "ui/framework/UITool.h"
#include "ui/framework/WindowExtend.h"
#include "ui/framework/WindowManager.h"
#include "ui/preload/PreloadWindow.h"
#include "ui/hud/GameMainWindow.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

// Exercises the window registry, the package loader, the startup registrations, the preload
// progress and the main window's action buttons. Refusals are checked by the text they log, which
// a listener gathers under a lock for as long as its collector lives. The fixture's registrations
// share one package, binder and skin and differ in window class and multi-open flag, so a test
// picks its behaviour by id. One of those classes holds its show transition open until the test
// ends it, which makes the opening state observable. The tests outside the fixture go through the
// startup registration or the loader and use the resulting windows directly.
class Warnings {
public:
    Warnings() {
        // The listener captures this, so the id is kept for the destructor to unregister it before
        // the object's storage goes away. The mutex member makes the class uncopyable, which keeps
        // the captured pointer right.
        id_ = Log::AddListener([this](LogLevel level, const std::string& line) {
            std::lock_guard lock(m_);
            if (level == LogLevel::Warning) lines_.push_back(line);
        });
    }
    ~Warnings() { Log::RemoveListener(id_); }
    // Returns a copy made under the lock, so a caller can compare it while further lines are being
    // logged.
    std::vector<std::string> lines() const {
        std::lock_guard lock(m_);
        return lines_;
    }
    void clear() {
        std::lock_guard lock(m_);
        lines_.clear();
    }

private:
    int id_ = 0;
    mutable std::mutex m_;
    std::vector<std::string> lines_;
};

// A window whose show transition ends when the test says so.
class SlowWindow : public WindowExtend {
public:
    // The constructor points this at the newest instance, because WindowManager creates the window
    // itself and the test needs the concrete type to finish its show. Read it only while that
    // window is alive.
    static inline SlowWindow* last = nullptr;
    SlowWindow() { last = this; }
    // Performs by hand the two steps that the empty animation leaves out, the opened event first
    // and then OnShown. After it, PAUSE counts as opened and no longer as opening.
    void FinishShow() {
        onOpened.SafeInvoke();
        OnShown();
    }

protected:
    // Left empty so that Open returns with the transition still under way.
    void DoShowAnimation() override {}
};
class PlainWindow : public WindowExtend {};
class ManyWindow : public WindowExtend {};

class WindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UI::Preload::PreloadBinder::BindAll();
        const BinderType binder = BinderTypeOf<UI::Preload::PreloadBinder>();
        const SkinType skin = SkinTypeOf<UI::Preload::UIFullBannerRootFrame>();
        // The last argument is the multi-open flag. ASK and PAUSE pass false and allow one tracked
        // window each, while LOBBY passes true and can have several at once.
        WindowManager::Register(WindowId::ASK, "Preload", binder, skin, WindowTypeOf<PlainWindow>(), false);
        WindowManager::Register(WindowId::PAUSE, "Preload", binder, skin, WindowTypeOf<SlowWindow>(), false);
        WindowManager::Register(WindowId::LOBBY, "Preload", binder, skin, WindowTypeOf<ManyWindow>(), true);
    }
    // As a member it is built before SetUp runs, so a warning from the fixture's own registrations
    // would also appear in the exact comparisons below.
    Warnings warnings;
};

TEST_F(WindowManagerTest, ASecondRegistrationWarnsAndKeepsTheFirst) {
    // Package, skin, window class and flag all differ from the first registration, so an overwrite
    // would show in the stored info.
    WindowManager::Register(WindowId::ASK, "Game", BinderTypeOf<UI::Preload::PreloadBinder>(),
                            SkinTypeOf<UI::Preload::UIPreloadFrame>(), WindowTypeOf<ManyWindow>(), true);
    EXPECT_EQ(warnings.lines(), std::vector<std::string>{"@WindowManager registered ASK"});
    EXPECT_EQ(WindowManager::GetWindowInfo(WindowId::ASK)->packageName, "Preload");
    EXPECT_FALSE(WindowManager::GetWindowInfo(WindowId::ASK)->multiOpen);
}

TEST_F(WindowManagerTest, OpeningAnUnregisteredIdWarnsWithItsNameAndMakesNothing) {
    bool called = false;
    // TOUCH_BLOCK is not among the fixture's ids, so the open is refused before any window exists
    // and the callback is dropped.
    WindowManager::Open(WindowId::TOUCH_BLOCK, Action<>([&] { called = true; }), {});
    EXPECT_EQ(warnings.lines(), std::vector<std::string>{"@WindowManager unregister TOUCH_BLOCK"});
    EXPECT_FALSE(called);
    EXPECT_EQ(WindowManager::GetWindow(WindowId::TOUCH_BLOCK), nullptr);
    EXPECT_FALSE(WindowManager::HasWindowInStage());
}

TEST_F(WindowManagerTest, OpenCloseAndOpenAgainMakesANewWindow) {
    bool openedInsideCallback = false;
    // The callback runs before Open returns, and IsOpened already answers true inside it. Code
    // that reacts to an open may therefore query the manager at once.
    WindowManager::Open(WindowId::ASK, Action<>([&] { openedInsideCallback = WindowManager::IsOpened(WindowId::ASK); }), {});
    EXPECT_TRUE(openedInsideCallback);
    WindowExtend* first = WindowManager::GetWindow(WindowId::ASK);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->contentPane(), nullptr) << "the content comes from the registered binding";
    // The cast proves that the pane has the bound class named by the registered skin type and is
    // not just a generic component.
    EXPECT_NE(dynamic_cast<UI::Preload::UIFullBannerRootFrame*>(first->contentPane()), nullptr);
    EXPECT_EQ(first->uuid.size(), 32u);
    // Copied as a string, because the comparison happens after the close, when first must no
    // longer be read.
    const std::string uuid = first->uuid;

    bool secondCallback = false;
    // A second open of a showing single window is refused with a warning, and its callback is not
    // called either.
    WindowManager::Open(WindowId::ASK, Action<>([&] { secondCallback = true; }), {});
    EXPECT_EQ(warnings.lines(), std::vector<std::string>{"@WindowManager window has added into stage ASK"});
    EXPECT_FALSE(secondCallback);

    // With false the window is really closed: the manager forgets it, and the next open has to
    // build another one with a new uuid.
    WindowManager::Close(WindowId::ASK, false);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::ASK));
    EXPECT_EQ(WindowManager::GetWindow(WindowId::ASK), nullptr);
    WindowManager::Open(WindowId::ASK);
    ASSERT_NE(WindowManager::GetWindow(WindowId::ASK), nullptr);
    EXPECT_NE(WindowManager::GetWindow(WindowId::ASK)->uuid, uuid);
}

TEST_F(WindowManagerTest, AnOnlyHiddenWindowIsShownAgainByTheNextOpen) {
    WindowManager::Open(WindowId::ASK);
    WindowExtend* window = WindowManager::GetWindow(WindowId::ASK);
    const std::string uuid = window->uuid;
    // With true a single window is merely hidden. It still counts as opened and keeps its place in
    // the manager, although isShowing turns false.
    WindowManager::Close(WindowId::ASK, true);
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::ASK));
    EXPECT_FALSE(window->isShowing());
    bool called = false;
    WindowManager::Open(WindowId::ASK, Action<>([&] { called = true; }), {});
    EXPECT_TRUE(called);
    // An equal uuid shows that the hidden instance was reused. The callback still runs, so callers
    // need not know which of the two paths was taken.
    EXPECT_EQ(WindowManager::GetWindow(WindowId::ASK)->uuid, uuid);
    EXPECT_TRUE(window->isShowing());
    EXPECT_FALSE(WindowManager::IsOpening(WindowId::ASK));
}

TEST_F(WindowManagerTest, OpenAndCloseAreRefusedWhileTheShowIsUnderWay) {
    bool called = false;
    WindowManager::Open(WindowId::PAUSE);
    ASSERT_NE(SlowWindow::last, nullptr);
    EXPECT_TRUE(WindowManager::IsOpening(WindowId::PAUSE));
    // Neither request is queued. The callback stays uncalled and the window stays open even after
    // the show has finished, so a caller has to ask again once IsOpening is false.
    WindowManager::Open(WindowId::PAUSE, Action<>([&] { called = true; }), {});
    WindowManager::Close(WindowId::PAUSE, false);
    EXPECT_EQ(warnings.lines(), (std::vector<std::string>{"@WindowManager can't open opening window PAUSE",
                                                          "@WindowManager can't close opening window PAUSE"}));
    SlowWindow::last->FinishShow();
    EXPECT_FALSE(called);
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::PAUSE));
    EXPECT_FALSE(WindowManager::IsOpening(WindowId::PAUSE));
    EXPECT_TRUE(SlowWindow::last->isShowing()) << "the refused close left the window open";
}

TEST_F(WindowManagerTest, ClosingAMultiOpenIdClosesEveryInstance) {
    int closed = 0;
    // The event is static and the lambda refers to a local counter. The reset at the end of the
    // test is needed so that no later close calls into a dead stack frame.
    WindowExtend::calleeWindowClose += Action<>([&] { ++closed; });
    for (int i = 0; i < 3; ++i) WindowManager::Open(WindowId::LOBBY);
    EXPECT_EQ(WindowManager::GetWindows(WindowId::LOBBY).size(), 3u);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::LOBBY)) << "multi-open windows are not tracked";
    // True hides a single window such as ASK, but for a multi-open id it closes every instance:
    // three opens give three close events and an empty list.
    WindowManager::Close(WindowId::LOBBY, true);
    EXPECT_EQ(closed, 3);
    EXPECT_TRUE(WindowManager::GetWindows(WindowId::LOBBY).empty());
    WindowExtend::calleeWindowClose = {};
}

TEST(UIToolTest, PackagesAreAddedOnceAndOnlyPersistentOnesSurviveTheCleanUp) {
    int calls = 0;
    // The third argument decides what the clean-up does. Preload passes false, is reported by
    // HasLoaded and stays, while Game passes true, is reported by IsAdded alone and goes.
    UITool::LoadUIPackage("Preload", Action<>([&] { ++calls; }), false, "");
    EXPECT_EQ(calls, 1) << "an added package answers before the call returns";
    UITool::LoadUIPackage("Game", Action<>([&] { ++calls; }), true, "");
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(UITool::HasLoaded("Preload"));
    EXPECT_FALSE(UITool::HasLoaded("Game"));
    EXPECT_TRUE(UITool::IsAdded("Game"));
    UITool::RemoveAllPackage();
    EXPECT_TRUE(UITool::IsAdded("Preload"));
    EXPECT_FALSE(UITool::IsAdded("Game"));
    EXPECT_EQ(UIKit::UIPackage::GetByName("Game"), nullptr);
    EXPECT_NE(UIKit::UIPackage::GetByName("Preload"), nullptr);
    // The earlier add of Game no longer counts after the clean-up, so this call adds it anew and
    // the callback brings the total to three.
    UITool::LoadUIPackage("Game", Action<>([&] { ++calls; }), true, "");
    EXPECT_EQ(calls, 3) << "a removed package is added again";
}

TEST(WinToolTest, RegistersTheFifteenWindowsOnceInTableOrder) {
    Warnings warnings;
    WinTool::RegisterWindows();
    const std::vector<WindowId> expected = {
        WindowId::FULL_ROOT, WindowId::PRELOAD,     WindowId::GAME_MAIN,        WindowId::GET_NEW_SPAWNER,
        WindowId::TIP,       WindowId::GUIDE,       WindowId::ASK_AD,           WindowId::GET_REWARD,
        WindowId::EGG_SHOP_UPGRADE, WindowId::GM,   WindowId::SETTING,          WindowId::ACHIEVEMENT,
        WindowId::DAILY_TASK, WindowId::PLAY_EFFECT, WindowId::HOMELAND_UPGRADE};
    // Compares order as well as content, so moving an entry in the startup registration breaks
    // this test.
    EXPECT_EQ(WindowManager::RegisteredIds(), expected);
    EXPECT_EQ(WindowManager::GetWindowInfo(WindowId::PRELOAD)->packageName, "Preload");
    EXPECT_EQ(WindowManager::GetWindowInfo(WindowId::SETTING)->packageName, "Game");
    EXPECT_EQ(WindowManager::GetWindowInfo(WindowId::GAME_MAIN)->windowType.name, "GameMainWindow");
    EXPECT_EQ(WindowManager::GetWindowInfo(WindowId::GAME_MAIN)->skinType.name, "UIGameMainFrame");
    // Repeating the whole registration is silent and leaves the count at 15, whereas repeating a
    // single Register call for a known id logs a warning.
    WinTool::RegisterWindows();
    EXPECT_EQ(WindowManager::RegisteredIds().size(), 15u);
    EXPECT_TRUE(warnings.lines().empty());
}

TEST(WinToolTest, TheOpeningHelpersNameUnregisteredWindowsAndOnlyWarn) {
    WinTool::RegisterWindows();
    // Created after the registrations so that it hears nothing but the helpers.
    Warnings warnings;
    WinTool::ShowConfirm("[b]Sure?[/b]", "Title");
    WinTool::FlashTip("tip");
    WinTool::Blink(Action<>());
    WinTool::BlockTouch(true);
    WinTool::BlockTouch(false);
    WinTool::ShowAsk("x", Action<>(), Action<>());
    // Six calls leave four lines. The two BlockTouch calls together account for one, and ShowAsk
    // adds none.
    EXPECT_EQ(warnings.lines(),
              (std::vector<std::string>{"@WindowManager unregister CONFIRM", "@WindowManager unregister FLASH_TIP",
                                        "@WindowManager unregister WIN_SWEEP", "@WindowManager unregister TOUCH_BLOCK"}));
    EXPECT_FALSE(WindowManager::HasWindowInStage());
}

TEST(PreloadWindowTest, ProgressIsShownAsAWholePercentage) {
    WinTool::RegisterWindows();
    // The package is added before the open so that the window can build its panel and progress bar
    // from it.
    UITool::LoadUIPackage("Preload", Action<>(), false, "");
    WindowManager::Open(WindowId::PRELOAD);
    auto* window = WindowManager::GetWindow<PreloadWindow>(WindowId::PRELOAD);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->panel(), nullptr);
    auto* bar = window->panel()->comLoadProgress;
    ASSERT_NE(bar, nullptr);
    struct Case {
        float progress;
        double value;
        const char* text;
    };
    // The bar keeps the exact percentage and just the label is rounded, with halves going up. So
    // 0.125 gives a value of 12.5 and the text 13%, and 0.999 already reads 100% while the bar
    // stands at 99.9. The tolerance absorbs the float multiplication.
    for (const Case& c : {Case{0.f, 0.0, "0%"}, Case{0.456f, 45.6, "46%"}, Case{0.125f, 12.5, "13%"},
                          Case{0.999f, 99.9, "100%"}, Case{1.f, 100.0, "100%"}}) {
        window->SetLoadProgress(c.progress);
        EXPECT_NEAR(bar->value(), c.value, 1e-4) << c.progress;
        EXPECT_EQ(bar->txtProgress->text(), c.text) << c.progress;
    }
    EXPECT_FALSE(window->gameStarted()) << "no consent without the service layer";
}

} // namespace

namespace {

TEST(GameMainWindowTest, AShownActionButtonKeepsTheClickItWasShownWith) {
    WinTool::RegisterWindows();
    WindowManager::Open(WindowId::GAME_MAIN);
    GameMainWindow* hud = GameMainWindow::inst;
    ASSERT_NE(hud, nullptr);
    std::vector<std::string> taps;
    hud->ShowPutButton(true, Action<>([&] { taps.push_back("A"); }));
    // The button is already shown, so this second click action is ignored and the tap below still
    // records A. To replace an action, hide the button first and show it again, as done further
    // down.
    hud->ShowPutButton(true, Action<>([&] { taps.push_back("B"); }));
    hud->ClickButton(2);
    EXPECT_EQ(taps, std::vector<std::string>{"A"});
    hud->ShowPutButton(false, Action<>());
    hud->ClickButton(2);
    EXPECT_EQ(taps.size(), 1u) << "a hidden button has no click";
    hud->ShowPutButton(true, Action<>([&] { taps.push_back("B"); }));
    hud->ClickButton(2);
    EXPECT_EQ(taps.back(), "B");

    // The first flag shows the button and the second says whether the price can be paid. The price
    // 1500 reaches the label shortened to 1.5K.
    hud->ShowBuyButton(true, false, BigInteger(1500), Action<>());
    EXPECT_EQ(hud->button(1).coinText, "1.5K");
    EXPECT_FALSE(hud->button(1).canAfford);
    // The close clears the static instance pointer, so hud must not be used from here on.
    WindowManager::Close(WindowId::GAME_MAIN, false);
    EXPECT_EQ(GameMainWindow::inst, nullptr);
}

} // namespace

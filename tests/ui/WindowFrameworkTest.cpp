// Window animations on the stepped clock, the mended close and load paths, every refusal of the
// registry, the banner strip, occlusion notices and the active state.
#include "core/startup/WinTool.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/lang/Log.h"
#include "platform/ui/Window.h"
#include "ui/bindings/PreloadBinder.h"
#include "ui/framework/OcclusionFullWinExtend.h"
#include "ui/framework/UIStacker.h"
#include "ui/framework/UIABandleProxy.h"
#include "ui/framework/UITool.h"
#include "library/Core.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Resources.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/preload/PreloadWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Windows are opened, closed and covered through WindowManager and UIStacker while Engine::Step
// moves the clock, so each stage of an animation can be looked at between two steps. The fixture
// registers small window types under real ids, and those types differ just in the fade, fit or
// modal settings a test needs. Further tests load UI packages through UITool, with a held-back
// loader or a real bundle file, and convert positions between world and UI. Nearly all of this
// state is static, so it has to be reset between tests and, in places, between the cases of one
// test.
AssetBundle::Bytes B(std::string_view text) { return AssetBundle::Bytes(text.begin(), text.end()); }

// Collects the log lines of exactly one level for as long as it lives; a Warning collector does
// not pick up errors.
class LogLines {
public:
    explicit LogLines(LogLevel level) {
        // The listener keeps this object's address. The mutex member rules out copying and moving,
        // so the address stays good until the destructor removes the listener.
        id_ = Log::AddListener([this, level](LogLevel l, const std::string& line) {
            std::lock_guard lock(m_);
            if (l == level) lines_.push_back(line);
        });
    }
    ~LogLines() { Log::RemoveListener(id_); }
    // Returns a copy made under the lock, so the caller can compare it while further lines arrive.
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

class FadeWindow : public WindowExtend {
public:
    // The manager creates the window from its registered type, so the constructor leaves the
    // newest instance here for the test to reach. It does not own it.
    static inline FadeWindow* last = nullptr;
    int shown = 0;
    FadeWindow() {
        last = this;
        fadeInType = FadeInType::ScaleIn;
        fadeOutType = FadeOutType::ScaleOut;
    }

protected:
    void OnShown() override {
        WindowExtend::OnShown();
        ++shown;
    }
};

// Its show begins when the test says so (a window whose package is still coming).
class SlowWindow : public WindowExtend {
public:
    static inline SlowWindow* last = nullptr;
    SlowWindow() { last = this; }
    void FinishShow() { WindowExtend::DoShowAnimation(); }

protected:
    // Doing nothing here holds the window in the opening state, which the refusals for PAUSE
    // depend on.
    void DoShowAnimation() override {}
};

// Sets no fade of its own, and the tests count on its show and hide being finished when the call
// returns.
class PlainWindow : public WindowExtend {};
class UnpackagedWindow : public WindowExtend {};

class ModalWindow : public WindowExtend {
public:
    ModalWindow() {
        useModal = true;
        closeWhenClickModal = true;
    }
};

class LooseWindow : public WindowExtend {
public:
    // A fit type the framework does not handle; opening the window logs a warning, which the
    // dimming layer test expects.
    LooseWindow() { fitType = FitScreen::None; }
};

// A full-screen window that records its occlusion notices and closes with a fade.
class NoticeWindow : public OcclusionFullWinExtend {
public:
    std::vector<bool> notices;
    // The fade keeps a closing window around for a while, so a test can look at it between the
    // close and its end.
    NoticeWindow() { fadeOutType = FadeOutType::AlphaOut; }

protected:
    void OnUpdateOcclus(bool show) override { notices.push_back(show); }
};

class UpperNoticeWindow : public NoticeWindow {};

class FrameworkTest : public ::testing::Test {
protected:
    // Also called by hand from the refusal test, so it must work again after
    // WindowManager::ResetForTests.
    void SetUp() override {
        UI::Preload::PreloadBinder::BindAll();
        binder = BinderTypeOf<UI::Preload::PreloadBinder>();
        skin = SkinTypeOf<UI::Preload::UIFullBannerRootFrame>();
        WindowManager::Register(WindowId::ASK, "Preload", binder, skin, WindowTypeOf<PlainWindow>(), false);
        WindowManager::Register(WindowId::PAUSE, "Preload", binder, skin, WindowTypeOf<SlowWindow>(), false);
        WindowManager::Register(WindowId::LOBBY, "Preload", binder, skin, WindowTypeOf<FadeWindow>(), false);
        WindowManager::Register(WindowId::MAIN, "Preload", binder, skin, WindowTypeOf<NoticeWindow>(), false);
        WindowManager::Register(WindowId::RATE_US, "Preload", binder, skin, WindowTypeOf<ModalWindow>(), false);
        WindowManager::Register(WindowId::DIFF_FAIL, "Preload", binder, skin, WindowTypeOf<LooseWindow>(), false);
        // The package name has nothing behind it, so opening this id fails at the load.
        WindowManager::Register(WindowId::BOXS_RWD, "Missing", binder, skin, WindowTypeOf<UnpackagedWindow>(), false);
    }
    // The open and close hooks and the strip height are statics; left set, they would carry over
    // into the next test. The fade durations are statics too but are not restored here, so a test
    // that changes them puts them back itself.
    void TearDown() override {
        WindowManager::ResetForTests();
        UIStacker::ResetForTests();
        WindowExtend::calleeWindowOpen = {};
        WindowExtend::calleeWindowClose = {};
        OcclusionFullWinExtend::FixBottomHeight = 0.f;
        Engine::Reset();
    }
    BinderType binder;
    SkinType skin;
};

TEST_F(FrameworkTest, AFadedWindowShowsAndHidesAtTheRightTimes) {
    WindowManager::Open(WindowId::LOBBY);
    FadeWindow* w = FadeWindow::last;
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::LOBBY)) << "opened when the show begins";
    EXPECT_EQ(w->shown, 0);
    // Content takes no touches until the show has ended, so a half-visible button cannot be
    // pressed.
    EXPECT_FALSE(w->contentPane()->touchable);
    EXPECT_FLOAT_EQ(w->alpha, 0.f);
    Engine::Step(0.2f);
    EXPECT_EQ(w->shown, 0);
    // 0.35 s in all: past the fade of 0.3 s but short of the scale's 0.5 s, so touch returns while
    // the content is still growing.
    Engine::Step(0.15f);
    EXPECT_EQ(w->shown, 1) << "the show ends after the short fade of 0.3 s";
    EXPECT_TRUE(w->contentPane()->touchable);
    Engine::Step(0.2f);
    EXPECT_FLOAT_EQ(w->contentPane()->scale().x, 1.f) << "the scale ends at 0.5 s";

    // With false the window is really closed: it plays its fade out, then the manager drops it and
    // disposes it. With true, as in other tests, it is hidden and kept.
    WindowManager::Close(WindowId::LOBBY, false);
    EXPECT_TRUE(WindowManager::IsClosing(WindowId::LOBBY));
    Engine::Step(0.2f);
    EXPECT_TRUE(w->isShowing());
    EXPECT_FALSE(w->contentPane()->touchable);
    // 0.35 s after the close, past the 0.3 s fade out; at 0.2 s the window was still on the stage
    // and counted as closing.
    Engine::Step(0.15f);
    EXPECT_FALSE(WindowManager::IsClosing(WindowId::LOBBY));
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::LOBBY));
    EXPECT_EQ(WindowManager::GetWindow(WindowId::LOBBY), nullptr);
    EXPECT_TRUE(w->isDisposed());
}

TEST_F(FrameworkTest, ThePopTimingsOfOneWindowBecomeEveryWindows) {
    WindowManager::Open(WindowId::LOBBY);
    // Called on one window, but it writes the static durations that every WindowExtend shares.
    FadeWindow::last->UseStandScaleFadeAnm();
    EXPECT_FLOAT_EQ(WindowExtend::fadeInDuration, 0.46f);
    EXPECT_FLOAT_EQ(WindowExtend::fadeOutDuration, 0.36f);
    WindowManager::Open(WindowId::MAIN);
    auto* other = WindowManager::GetWindow(WindowId::MAIN);
    // The type is set after the first show has begun, so the window is hidden, kept and opened
    // again to play the slide.
    other->fadeInType = FadeInType::UpIn;
    WindowManager::Close(WindowId::MAIN, true);
    // Longer than the new fade out of 0.36 s, so the hide is over before the window is opened
    // again.
    Engine::Step(0.4f);
    WindowManager::Open(WindowId::MAIN);
    EXPECT_EQ(other->contentPane()->y(), -UIKit::GRoot::inst().height()) << "slides in from above";
    // 0.35 s falls just short of the new 0.36 s, and the next step of 0.02 s passes it at 0.37 s.
    Engine::Step(0.35f);
    EXPECT_FALSE(other->contentPane()->touchable) << "0.36 s now";
    Engine::Step(0.02f);
    EXPECT_TRUE(other->contentPane()->touchable);
    // Puts back the values the other tests count on, such as the 0.3 s fade and 0.5 s scale of the
    // LOBBY window.
    WindowExtend::fadeInDuration = 0.5f;
    WindowExtend::fadeOutDuration = 0.3f;
}

TEST_F(FrameworkTest, CallbacksThatArriveAfterADisposeDoNothing) {
    WindowManager::Open(WindowId::LOBBY);
    FadeWindow* w = FadeWindow::last;
    // Disposed at the very start of its show, with the fade and scale still to run. The 1 s step
    // passes the end of both, and OnShown must still not be reached.
    w->Dispose();
    Engine::Step(1.f);
    EXPECT_EQ(w->shown, 0);
}

TEST_F(FrameworkTest, ClosingAnOnlyHiddenWindowClosesItAndItOpensAgain) {
    WindowManager::Open(WindowId::ASK);
    WindowExtend* first = WindowManager::GetWindow(WindowId::ASK);
    WindowManager::Close(WindowId::ASK, true);
    ASSERT_FALSE(first->isShowing());
    // The window is hidden but still held by the manager, and there is no fade out left whose end
    // could complete the close. It has to complete at once; a closing flag left behind would make
    // the next open be refused.
    WindowManager::Close(WindowId::ASK, false);
    EXPECT_FALSE(WindowManager::IsClosing(WindowId::ASK));
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::ASK));
    EXPECT_EQ(WindowManager::GetWindow(WindowId::ASK), nullptr);
    bool opened = false;
    WindowManager::Open(WindowId::ASK, Action<>([&] { opened = true; }), {});
    EXPECT_TRUE(opened);
    ASSERT_NE(WindowManager::GetWindow(WindowId::ASK), nullptr);
    EXPECT_TRUE(WindowManager::GetWindow(WindowId::ASK)->isShowing());
}

TEST_F(FrameworkTest, EveryRefusalWarnsAndChangesNothing) {
    using Act = std::function<void(const Action<>&)>;
    // One refusal: arrange brings the windows into the state, act makes the call that must be
    // refused, and warning is the whole line expected in the log.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Act act;
        std::string warning;
    };
    // Opens the window once; the second request is the case's own act, an open or a close.
    const auto openTwice = [](WindowId id) { return [id] { WindowManager::Open(id); }; };
    // No clock step follows, so LOBBY is still fading out when the act runs. The close itself is
    // accepted because a window counts as opened from the moment its show begins.
    const auto openAndClose = [] {
        WindowManager::Open(WindowId::LOBBY);
        WindowManager::Close(WindowId::LOBBY, false);
    };
    const Case cases[] = {
        {"unregistered", [] {}, [](const Action<>& cb) { WindowManager::Open(WindowId::TOUCH_BLOCK, cb, {}); },
         "@WindowManager unregister TOUCH_BLOCK"},
        {"registered twice", [] {},
         [this](const Action<>&) {
             WindowManager::Register(WindowId::ASK, "Game", binder, skin, WindowTypeOf<FadeWindow>(), true);
         },
         "@WindowManager registered ASK"},
        {"open while opening", openTwice(WindowId::PAUSE),
         [](const Action<>& cb) { WindowManager::Open(WindowId::PAUSE, cb, {}); },
         "@WindowManager can't open opening window PAUSE"},
        {"close while opening", openTwice(WindowId::PAUSE),
         [](const Action<>&) { WindowManager::Close(WindowId::PAUSE, false); },
         "@WindowManager can't close opening window PAUSE"},
        {"open while showing", openTwice(WindowId::ASK),
         [](const Action<>& cb) { WindowManager::Open(WindowId::ASK, cb, {}); },
         "@WindowManager window has added into stage ASK"},
        {"open while closing", openAndClose, [](const Action<>& cb) { WindowManager::Open(WindowId::LOBBY, cb, {}); },
         "@WindowManager can't open closing window LOBBY"},
        {"close while closing", openAndClose, [](const Action<>&) { WindowManager::Close(WindowId::LOBBY, false); },
         "@WindowManager can't close closing window LOBBY"},
    };
    // The three lifecycle flags of three windows, and whether the manager holds each one. Equal
    // lists before and after mean the refusal left no half-made change.
    const auto state = [] {
        std::vector<bool> s;
        for (WindowId id : {WindowId::PAUSE, WindowId::ASK, WindowId::LOBBY})
            s.insert(s.end(), {WindowManager::IsOpening(id), WindowManager::IsOpened(id), WindowManager::IsClosing(id),
                               WindowManager::GetWindow(id) != nullptr});
        return s;
    };
    for (const Case& c : cases) {
        c.arrange();
        const std::vector<bool> before = state();
        // Created after arrange, so the log holds just what the act itself wrote.
        LogLines warnings(LogLevel::Warning);
        bool called = false;
        c.act(Action<>([&] { called = true; }));
        // Comparing the whole list also fails on a second warning, not only on a wrong one.
        EXPECT_EQ(warnings.lines(), std::vector<std::string>{c.warning}) << c.what;
        EXPECT_EQ(state(), before) << c.what;
        EXPECT_FALSE(called) << c.what;
        // The fixture's SetUp runs once per test, not per case. The registry must be emptied
        // first, or registering the same ids again would itself be refused and warned about.
        WindowManager::ResetForTests();
        Engine::Reset();
        SetUp();
    }
}

TEST_F(FrameworkTest, AWindowWhosePackageFailsDoesNotOpenAndLaterOpensAreNotRefused) {
    LogLines errors(LogLevel::Error);
    LogLines warnings(LogLevel::Warning);
    // The second round matters most: an opening flag left over from the failed load would show up
    // there as a refusal.
    for (int attempt = 0; attempt < 2; ++attempt) {
        WindowManager::Open(WindowId::BOXS_RWD);
        EXPECT_FALSE(WindowManager::IsOpening(WindowId::BOXS_RWD));
        EXPECT_FALSE(WindowManager::IsOpened(WindowId::BOXS_RWD));
        EXPECT_EQ(WindowManager::GetWindow(WindowId::BOXS_RWD), nullptr);
        EXPECT_FALSE(WindowManager::HasWindowInStage());
    }
    EXPECT_TRUE(warnings.lines().empty()) << "the second open was not refused";
    EXPECT_FALSE(UITool::IsAdded("Missing"));
    EXPECT_FALSE(errors.lines().empty());
}

TEST_F(FrameworkTest, TheDimmingLayerSitsBehindTheContentAndATapOnItCloses) {
    WindowManager::Open(WindowId::RATE_US);
    WindowExtend* w = WindowManager::GetWindow(WindowId::RATE_US);
    ASSERT_NE(w->modalLayer, nullptr);
    // Child 0 is drawn first, which puts the layer behind the content.
    EXPECT_EQ(w->GetChildAt(0), w->modalLayer);
    EXPECT_EQ(w->modalLayer->name, "ModalLayer");
    EXPECT_FLOAT_EQ(w->modalLayer->color.a, 0.4f);
    EXPECT_EQ(w->modalLayer->size(), Vector2(UIKit::GRoot::inst().width(), UIKit::GRoot::inst().height()));
    w->modalLayer->FireClick();
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::RATE_US));

    // A fresh collector, so that only the warning from opening LooseWindow is compared.
    LogLines warnings(LogLevel::Warning);
    WindowManager::Open(WindowId::DIFF_FAIL);
    EXPECT_EQ(warnings.lines(), std::vector<std::string>{"@WindowExtend unhandle fitType None"});
}

TEST_F(FrameworkTest, TheBannerStripIsLeftFreeByFullScreenWindowsButTheLoadingWindow) {
    // PRELOAD and GAME_MAIN are not among the ids SetUp registers; the real windows are needed
    // here, as the loading window is the exception under test.
    WinTool::RegisterWindows();
    UITool::LoadUIPackage("Preload", Action<>(), false, "");
    OcclusionFullWinExtend::FixBottomHeight = 120.f;
    WindowManager::Open(WindowId::PRELOAD);
    WindowManager::Open(WindowId::GAME_MAIN);
    WindowExtend* loading = WindowManager::GetWindow(WindowId::PRELOAD);
    WindowExtend* hud = WindowManager::GetWindow(WindowId::GAME_MAIN);
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(hud, nullptr);
    // Kept because the loop changes the root's screen size, which TearDown does not put back by
    // itself.
    const float h = UIKit::GRoot::inst().height();
    struct Case {
        float strip, screenHeight;
    };
    // The game window gets 1920 - 120 = 1800, then the full 1920 without a strip, then 2160 - 120
    // = 2040, while the loading window gets the full height each time.
    for (const Case& c : {Case{120.f, 1920.f}, Case{0.f, 1920.f}, Case{120.f, 2160.f}}) {
        OcclusionFullWinExtend::FixBottomHeight = c.strip;
        UIKit::GRoot::inst().SetScreenSize(1080, static_cast<int>(c.screenHeight));
        // Both windows are already open, so a new strip or screen size reaches them through this
        // call; it has to come after both values are set.
        UIStacker::AdaptWinValidateSize();
        EXPECT_EQ(hud->xy(), Vector2(0, 0));
        EXPECT_FLOAT_EQ(hud->height(), c.screenHeight - c.strip) << c.strip;
        EXPECT_FLOAT_EQ(hud->contentPane()->height(), c.screenHeight - c.strip) << c.strip;
        EXPECT_FLOAT_EQ(loading->height(), c.screenHeight) << c.strip;
    }
    UIKit::GRoot::inst().SetScreenSize(1080, static_cast<int>(h));
}

TEST_F(FrameworkTest, TheTopmostFullScreenWindowThatIsNotClosingIsToldToShow) {
    WindowManager::Register(WindowId::MORE_COIN_ASK, "Preload", binder, skin, WindowTypeOf<UpperNoticeWindow>(), false);
    WindowManager::Open(WindowId::MAIN);
    WindowManager::Open(WindowId::MORE_COIN_ASK);
    auto* lower = WindowManager::GetWindow<NoticeWindow>(WindowId::MAIN);
    auto* upper = WindowManager::GetWindow<NoticeWindow>(WindowId::MORE_COIN_ASK);
    // MORE_COIN_ASK was opened last and so lies on top: it is told true, and MAIN beneath it
    // false.
    UIStacker::OcclusionFullWinUpdate(false);
    EXPECT_EQ(upper->notices, std::vector<bool>{true});
    EXPECT_EQ(lower->notices, std::vector<bool>{false});
    // With true, even the topmost window is told that it does not show.
    UIStacker::OcclusionFullWinUpdate(true);
    EXPECT_EQ(upper->notices.back(), false);
    // Closing sends out the notices by itself, with no update call from the test. The upper
    // window's fade keeps it in the closing state while the lower one is already told to show.
    upper->Close();
    EXPECT_TRUE(upper->IsOnClosing());
    EXPECT_EQ(lower->notices.back(), true) << "the closing window above no longer hides it";
    EXPECT_EQ(upper->notices.back(), false) << "a closing window hears nothing new";
}

TEST_F(FrameworkTest, TheActiveStateNamesTheTopWindowAndReportsOnlyChanges) {
    // These hooks make each open and close update the active state; without them just the direct
    // UpdateActiveState calls would report.
    WindowExtend::calleeWindowOpen = Action<>(&UIStacker::OnWindowOpen);
    WindowExtend::calleeWindowClose = Action<>(&UIStacker::OnWindowClose);
    std::vector<std::string> heard;
    UIStacker::OnActiveChange = Action<const std::string&>([&](const std::string& s) { heard.push_back(s); });
    WindowManager::Open(WindowId::ASK);
    WindowManager::Open(WindowId::MAIN);
    UIStacker::UpdateActiveState();
    WindowManager::Close(WindowId::MAIN, false);
    // Lets the fade out of MAIN finish, so that it can be opened again below without being refused
    // as closing.
    Engine::Step(0.4f);
    WindowManager::Close(WindowId::ASK, false);
    WindowManager::Open(WindowId::MAIN);
    // Setting visible runs neither hook, so the state has to be updated by hand.
    WindowManager::GetWindow(WindowId::MAIN)->visible = false;
    UIStacker::UpdateActiveState();
    // In order: open ASK, open MAIN, close MAIN, close ASK, open MAIN, hide MAIN. The first
    // UpdateActiveState adds no entry because WIN_MAIN was already reported.
    EXPECT_EQ(heard, (std::vector<std::string>{"WIN_ASK", "WIN_MAIN", "WIN_ASK", "STATE_NONE", "WIN_MAIN", "STATE_NONE"}));
    UIStacker::UpdateUIState("LOADING");
    EXPECT_EQ(UIStacker::activeState(), "STATE_LOADING");
}

TEST(UIToolQueueTest, RequestsDuringAnAddAreQueuedOnceEachAndAnsweredInOrder) {
    std::vector<UITool::OnBandleLoaded> pending;
    UITool::Init4ABMode(Func<bool, const std::string&>([](const std::string&) { return true; }),
                        Action<const std::string&, UITool::OnBandleLoaded>(
                            [&](const std::string&, UITool::OnBandleLoaded done) { pending.push_back(done); }));
    std::vector<int> calls;
    // Kept in a variable because the same action is passed twice. It must be queued once, so 1
    // appears a single time in the result.
    const Action<> first([&] { calls.push_back(1); });
    UITool::LoadUIPackage("Game", first, true, "");
    UITool::LoadUIPackage("Game", Action<>([&] { calls.push_back(2); }), true, "");
    UITool::LoadUIPackage("Game", Action<>([&] { calls.push_back(3); }), true, "");
    UITool::LoadUIPackage("Game", first, true, "");
    ASSERT_EQ(pending.size(), 1u) << "one add however many ask";
    EXPECT_TRUE(calls.empty());
    // The smallest package that can be added: a descriptor with a name and no components.
    const auto bundle = AssetBundle::LoadFromMemory(AssetBundle::Encode("game", {{"Game_desc", B(R"({"name":"Game","components":{}})")}}));
    pending[0](bundle.get(), "Game");
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(UITool::IsAdded("Game")) << "answered under the name that was asked for";
    // No fixture here clears UITool, so its static queue and package names are reset by hand.
    UITool::ResetForTests();
}

// A package in bundle mode comes from its bundle file under the streaming assets' UI folder; the
// force-sync list decodes it at once, any other a frame later.
TEST(UIToolBundleTest, APackageLoadsFromItsBundleFile) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("hatch_uibundle_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "StreamingAssets" / "UI");
    {
        const auto bytes = AssetBundle::Encode(
            "bagpack", {{"Bagpack_desc", B(R"({"name":"Bagpack","id":"bp01","components":{
                            "comCard":{"id":"c01","base":"component","size":[120,60]}}})")}});
        // The file name is lower case although the package is asked for as Bagpack. The stream
        // lives in its own block so that the file is flushed and closed before anything reads it.
        std::ofstream out(root / "StreamingAssets" / "UI" / "bagpack", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const std::filesystem::path savedRoot = Resources::root();
    // The order matters: a name added to the list stays there, so with true first the other pass
    // would be force-synced as well.
    for (const bool sync : {false, true}) { // the proxy keeps its force-sync list
        SCOPED_TRACE(sync ? "force-sync" : "decoded a frame later");
        Engine::Reset();
        Resources::SetRoot(root);
        UITool::ResetForTests();
        GameObject::Create("Core")->AddComponent<VorLabs::Core>();
        if (sync) UIABandleProxy::inst().AddFoceSyncPack("Bagpack");
        // The first function says which packages come from bundles, the second starts the load.
        // Here it hands over to the real proxy, which reads the file written above.
        UITool::Init4ABMode(Func<bool, const std::string&>([](const std::string& name) { return name == "Bagpack"; }),
                            Action<const std::string&, UITool::OnBandleLoaded>(
                                [](const std::string& name, UITool::OnBandleLoaded done) {
                                    UIABandleProxy::inst().LoadBandle(name, done);
                                }));
        int done = 0;
        UITool::LoadUIPackage("Bagpack", Action<>([&] { ++done; }), true, "");
        // A force-synced package is answered before LoadUIPackage returns; the other has had no
        // frame yet.
        EXPECT_EQ(done, sync ? 1 : 0);
        // More frames than the one the later decode needs, which also shows that a force-synced
        // load is not answered a second time.
        for (int i = 0; i < 3; ++i) Engine::Step(0.02f);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(UITool::IsAdded("Bagpack"));
        const auto card = UIKit::UIPackage::CreateObject("Bagpack", "comCard");
        ASSERT_NE(card, nullptr) << "the toolkit has the package itself, not only its name";
        EXPECT_EQ(card->size(), Vector2(120, 60));
    }
    UITool::ResetForTests();
    Engine::Reset();
    Resources::SetRoot(savedRoot);
    std::filesystem::remove_all(root);
}

// The failure goes to the last callback, exactly once, and the success callback stays silent.
// Neither the added nor the loaded record may keep the name, or it would look present to later
// callers.
TEST(UIToolQueueTest, AMissingPackageIsReportedAndNeitherAddedNorKept) {
    LogLines errors(LogLevel::Error);
    int ok = 0, failed = 0;
    UITool::LoadUIPackage("Nowhere", Action<>([&] { ++ok; }), false, "", Action<>([&] { ++failed; }));
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(UITool::IsAdded("Nowhere"));
    EXPECT_FALSE(UITool::HasLoaded("Nowhere"));
    EXPECT_FALSE(errors.lines().empty());
}

} // namespace

namespace {

TEST(UIToolPositionTest, WorldPointsMeetTheStageAndAPointBehindTheCameraIsMirroredBack) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->AddComponent<Camera>();
    // From z -10 a world z of 0 lies 10 units ahead and a z of -20 lies 10 units behind.
    camObject->transform()->SetPosition(Vector3(0, 0, -10));
    const Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    struct Case {
        const char* what;
        Vector3 world;
    };
    for (const Case& c : {Case{"ahead, up and right", {2, 3, 0}}, Case{"behind", {2, 3, -20}}}) {
        const Vector3 screen = cam->WorldToScreenPoint(c.world);
        // A negative depth flips both coordinates in the perspective division, so a point behind
        // the camera is expected with both signs turned back.
        const float sign = screen.z < 0.f ? -1.f : 1.f;
        const Vector2 global = UITool::WorldPosToUIGlobalPos(c.world);
        EXPECT_NEAR(global.x, sign * screen.x, 1e-2f) << c.what;
        // Screen y runs up from the bottom and UI y down from the top, hence the subtraction from
        // the height.
        EXPECT_NEAR(global.y, static_cast<float>(Screen::height()) - sign * screen.y, 1e-2f) << c.what;
    }
    // The way back needs the depth that the 2D point has lost: 10, the distance from the camera at
    // z -10 to the point at z 0.
    const Vector3 back = UITool::UIGlobalPosToWorldPos(UITool::WorldPosToUIGlobalPos({2, 3, 0}), 10.f);
    EXPECT_NEAR(back.x, 2.f, 1e-3f);
    EXPECT_NEAR(back.y, 3.f, 1e-3f);
    Engine::Reset();
}

} // namespace

// The boot from the first scene into the running game, driven frame by frame.
#include "BootFixture.h"

#include "ads/game/AdAgent.h"
#include "core/audio/AudioManager.h"
#include "core/runtime/AutoFPS.h"
#include "core/startup/GameInit.h"
#include "core/startup/GameProcedure.h"
#include "core/startup/InitProcedure.h"
#include "core/startup/PreloadInit.h"
#include "economy/features/FeatureManager.h"
#include "economy/events/MsgType.h"
#include "economy/player/VehicleManager.h"
#include "library/MsgType.h"
#include "library/SoundTool.h"
#include "library/TimeManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/AudioMixer.h"
#include "services/ThirdInit.h"
#include "tasks/AchievementManager.h"
#include "tasks/DailyTaskManager.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UITool.h"
#include "ui/framework/WindowExtend.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/preload/PreloadWindow.h"
#include "core/startup/WinTool.h"

#include <atomic>
#include <thread>

namespace boottest {
namespace {

using GameLogic::FeatureEnum;
using GameLogic::FeatureManager;

// Drives the boot one engine frame at a time, from the Launch scene through consent and loading
// into the running game, and looks at the state between frames or from inside the game's own
// messages. The start needs both the loading window and the consent answer, and the first two
// tests finish these in opposite orders. Work handed over from another thread waits for the
// pipeline's next pump, so a frame has to follow a released consent before its effects can be
// seen. Later tests cover what follows the load: the first save, the task start, input, and the
// objects that outlive the first scene.
bool MusicPlaying() {
    AudioSource* music = VorLabs::SoundTool::inst().musicSource();
    return music != nullptr && music->isPlaying() && music->clip() != nullptr;
}

TEST_F(BootTest, ConsentFinishingAfterTheLoadingWindowOpensStartsTheGameFromTheConsentSignal) {
    // Set before the scene loads, because the request already goes out in the first frame, where
    // heldCount finds it.
    ConsentService::SetMode(ConsentService::Mode::Held);
    LogLines log;
    LoadFirstScene();
    Frame();
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::FULL_ROOT));
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::PRELOAD));
    ASSERT_NE(ThirdInit::inst(), nullptr);
    EXPECT_TRUE(ThirdInit::inst()->hasInit());
    EXPECT_EQ(ConsentService::heldCount(), 1);

    // Half a second of frames at the default step, to show a lasting wait and not a start that is
    // merely a frame late.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(ThirdInit::inst()->isUmpInit());
    EXPECT_TRUE(NoProcedure()) << "the game waits for consent";
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::PRELOAD));

    // Listeners run in subscription order: the loading window's own check runs before this one.
    bool startedInsideSignal = false;
    int signals = 0;
    // Subscribed only now, with the window already open, so this listener is behind the window's
    // own. Finding InitProcedure current here means the start happened within the signal and not
    // in a later update.
    VorLabs::MsgType::UMP_INIT += Action<>([&] {
        ++signals;
        startedInsideSignal = Current<InitProcedure>();
    });
    // Returns once the answer has reached the pipeline but before a frame has pumped it, which is
    // the gap the next check looks into.
    ReleaseConsent();
    EXPECT_TRUE(NoProcedure()) << "nothing runs on the consent thread";
    Frame();
    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(startedInsideSignal);
    EXPECT_TRUE(ThirdInit::inst()->isUmpInit());
    EXPECT_EQ(log.Count(LogLevel::Debug, "CheckStartGame"), 1);
    EXPECT_EQ(ConsentService::requestCount(), 1);

    ASSERT_TRUE(RunUntil([] { return Current<GameProcedure>(); }));
    // Counted again after the whole load, so a second start on a later frame would show.
    EXPECT_EQ(log.Count(LogLevel::Debug, "CheckStartGame"), 1);
}

TEST_F(BootTest, ConsentFinishedBeforeTheLoadingWindowOpensStartsTheGameWhileItOpens) {
    LogLines log;
    // Builds the service object by hand in place of the Launch scene, so that consent can finish
    // while no loading window exists.
    GameObject* services = GameObject::Create("Services");
    services->AddComponent<ThirdInit>();
    // The pipeline is set up ahead of the services because the consent answer comes back through
    // it. It gets this thread's id, the same thread that pumps it below.
    CodePipeline::Init(CodePipeline::CurrentManagedThreadId());
    ThirdInit::inst()->Init();
    // The consent answers on the engine's clock; nothing pumps the pipeline here but the test.
    for (int i = 0; i < 120 && !ThirdInit::inst()->isUmpInit(); ++i) {
        // The frame moves the clock the answer waits on, and the pump then delivers it. The cap of
        // 120 frames is two seconds.
        Frame();
        CodePipeline::OnMainThreadUpdate();
    }
    ASSERT_TRUE(ThirdInit::inst()->isUmpInit());
    EXPECT_TRUE(NoProcedure());

    // Without the Launch scene, the window's registration and its package have to be in place
    // before Open can show it.
    WinTool::RegisterWindows();
    UITool::LoadUIPackage("Preload", Action<>(), false, "");
    WindowManager::Open(WindowId::PRELOAD);
    // No frame runs between Open and this check, so the start can only have come from the opening
    // itself.
    EXPECT_TRUE(Current<InitProcedure>()) << "the procedures start within the loading window's opening";
    EXPECT_EQ(log.Count(LogLevel::Debug, "CheckStartGame"), 1);
    EXPECT_EQ(ConsentService::requestCount(), 1) << "the second Init of the loading window does nothing";
    EXPECT_NE(dynamic_cast<InitProcedure*>(Procedure())->operation(), nullptr);
}

TEST_F(BootTest, ASecondConsentSignalDoesNotStartTheGameAgain) {
    LogLines log;
    LoadFirstScene();
    ASSERT_TRUE(RunUntil([] { return Current<InitProcedure>(); }));
    ASSERT_TRUE(WindowManager::IsOpened(WindowId::PRELOAD));
    // Raised by hand while the scene is still loading and the window is still open, the time when
    // a repeated signal could reach the window's start check again.
    VorLabs::MsgType::UMP_INIT.SafeInvoke();
    EXPECT_EQ(log.Count(LogLevel::Debug, "CheckStartGame"), 1);
    EXPECT_TRUE(log.Of(LogLevel::Error).empty());
    // The load must also finish after the extra signal, with the error log still empty.
    ASSERT_TRUE(RunUntil([] { return Current<GameProcedure>(); }));
    EXPECT_TRUE(log.Of(LogLevel::Error).empty());
}

TEST_F(BootTest, LoadingProgressIsShownWhileTheSceneLoadsAndNotAfter) {
    LoadFirstScene();
    Frame();
    auto* window = WindowManager::GetWindow<PreloadWindow>(WindowId::PRELOAD);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->panel(), nullptr);
    ASSERT_NE(window->panel()->comLoadProgress, nullptr);
    EXPECT_EQ(window->panel()->comLoadProgress->value(), 0.0);
    EXPECT_EQ(window->panel()->comLoadProgress->txtProgress->text(), "0%");

    ASSERT_TRUE(RunUntil([] { return Current<InitProcedure>(); }));
    auto* init = dynamic_cast<InitProcedure*>(Procedure());
    // Holding a share of the operation keeps its progress readable through the loop, whatever the
    // procedure does with its own pointer.
    const std::shared_ptr<AsyncOperation> op = init->operation();
    ASSERT_NE(op, nullptr);
    int shown = 0;
    while (!op->isDone()) {
        FrameAfterConsent();
        // The frame just run may have finished the load and closed the window, so the window is
        // examined only while the load is still going.
        if (op->isDone()) break;
        PreloadWindow* still = init->preloadWindow();
        ASSERT_NE(still, nullptr);
        EXPECT_DOUBLE_EQ(still->panel()->comLoadProgress->value(), static_cast<double>(op->progress()) * 100.0);
        // The bar takes the exact value and the text a rounded one: a progress of 0.456 gives 45.6
        // on the bar and "46%" in the text.
        EXPECT_EQ(still->panel()->comLoadProgress->txtProgress->text(),
                  std::to_string(static_cast<int>(std::lround(op->progress() * 100.0))) + "%");
        ++shown;
        // A load that hangs fails here instead of looping without end.
        ASSERT_LT(shown, 600);
    }
    // Had the load finished within the first frame, the loop would have compared nothing and
    // passed.
    EXPECT_GT(shown, 0);
    // The frame that completed the load closed the window for good; nothing is passed any more.
    EXPECT_EQ(init->preloadWindow(), nullptr);
    EXPECT_EQ(WindowManager::GetWindow(WindowId::PRELOAD), nullptr);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::PRELOAD));
    EXPECT_TRUE(Current<GameProcedure>());
}

TEST_F(BootTest, CompletionUnlocksTheFirstBenchOpensTheHudClosesTheLoadingWindowThenPlaysMusic) {
    LoadFirstScene();
    Frame();
    struct Step {
        std::string what;
        bool benchUnlocked;
        bool hudOpened;
        bool preloadOpened;
        bool music;
    };
    std::vector<Step> steps;
    // Records the state at the moment of an event. Once the frame is over all the steps have
    // happened, so their order can be seen only from inside the handlers.
    auto snapshot = [&](std::string what) {
        steps.push_back({std::move(what), FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::Workbench_0),
                         WindowManager::IsOpened(WindowId::GAME_MAIN), WindowManager::IsOpened(WindowId::PRELOAD),
                         MusicPlaying()});
    };
    // The handlers are added after the first frame, which has already opened the loading window,
    // so that opening is not among the steps.
    GameLogic::MsgType::ON_FEATURE_UNLOCKED += Action<FeatureEnum>([&](FeatureEnum f) {
        // Other features may be unlocked too. Only the first bench is recorded, which keeps the
        // expected count at three.
        if (f == FeatureEnum::Workbench_0) snapshot("unlock");
    });
    WindowExtend::calleeWindowOpen += Action<>([&] { snapshot("open"); });
    WindowExtend::calleeWindowClose += Action<>([&] { snapshot("close"); });

    ASSERT_TRUE(RunUntil([] { return Current<GameProcedure>(); }));
    // The steps are indexed from here on, so a different number of them ends the test.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].what, "unlock");
    EXPECT_FALSE(steps[0].hudOpened);
    EXPECT_TRUE(steps[0].preloadOpened);
    EXPECT_EQ(steps[1].what, "open");
    EXPECT_TRUE(steps[1].benchUnlocked);
    EXPECT_TRUE(steps[1].hudOpened);
    EXPECT_TRUE(steps[1].preloadOpened);
    EXPECT_FALSE(steps[1].music);
    EXPECT_EQ(steps[2].what, "close");
    EXPECT_TRUE(steps[2].hudOpened);
    EXPECT_FALSE(steps[2].preloadOpened);
    EXPECT_FALSE(steps[2].music);
    // Silent at the close and playing now: the music started after the loading window had closed,
    // as the last step.
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(VorLabs::SoundTool::inst().musicSource()->clip()->name(), "music_bg");
    EXPECT_NE(GameMainWindow::inst, nullptr);
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::FULL_ROOT));
}

TEST_F(BootTest, FirstSaveAndTaskStartComeOneGameSecondAfterTheSceneHasLoaded) {
    LoadFirstScene();
    ASSERT_TRUE(RunUntil([] { return Current<GameProcedure>(); }));
    // The load completed early in this frame; its timers already counted the frame's time.
    float since = kFrame;
    // Starts at about 0.017 s and runs nine frames of 0.1 s, ending near 0.917 s. The margin below
    // one second keeps rounding in the sums from letting the timer fire inside the loop.
    while (since + 0.1f < 0.95f) {
        Frame(0.1f);
        since += 0.1f;
        EXPECT_EQ(TaskManager::inst().startShowTaskCount(), 0) << since;
        EXPECT_FALSE(SaveFileExists("FeatureManager")) << since;
    }
    // These two frames bring the time to about 1.017 s and then 1.117 s, past the full second with
    // one frame to spare.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(TaskManager::inst().startShowTaskCount(), 1);
    EXPECT_EQ(AchievementManager::inst().initCount(), 1);
    EXPECT_EQ(DailyTaskManager::inst().initCount(), 1);
    // Every achievement and daily group holds one task from then on.
    EXPECT_EQ(AchievementManager::inst().GetOccupiedTaskSlotCount(), AchievementManager::inst().MaxConcurrentTaskCount());
    EXPECT_EQ(DailyTaskManager::inst().GetOccupiedTaskSlotCount(), DailyTaskManager::inst().MaxConcurrentTaskCount());
    // Keeps the comparisons of occupied slots from passing as 0 against 0.
    EXPECT_GT(AchievementManager::inst().MaxConcurrentTaskCount(), 0);
    EXPECT_TRUE(SaveFileExists("FeatureManager"));

    // The task start runs once; the save pass keeps running every second.
    for (int i = 0; i < 30; ++i) Frame(0.1f);
    // Three more game seconds have passed, in which a repeating timer would have raised the count.
    EXPECT_EQ(TaskManager::inst().startShowTaskCount(), 1);
    // Changes the record before its file is deleted, so there is something new to write even if
    // the pass were to skip unchanged records.
    FeatureManager::inst().UnlockFeature(FeatureEnum::Bag);
    std::filesystem::remove(dataDir / "Save" / "FeatureManager.json");
    // Eleven frames of 0.1 s cover one full period of the save pass and a little more.
    for (int i = 0; i < 11; ++i) Frame(0.1f);
    EXPECT_TRUE(SaveFileExists("FeatureManager"));
}

TEST_F(BootTest, WithTheTimeScaleAtZeroNeitherTheSaveNorTheTaskStartRuns) {
    LoadFirstScene();
    ASSERT_TRUE(RunUntil([] { return Current<GameProcedure>(); }));
    Time::SetTimeScale(0.f);
    // 300 frames are five seconds of unscaled time, well past the one second that both timers
    // need.
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_EQ(TaskManager::inst().startShowTaskCount(), 0);
    EXPECT_FALSE(SaveFileExists("FeatureManager"));
    Time::SetTimeScale(1.f);
    // 70 frames are about 1.17 s at normal scale, so the timers were only held back and still run
    // once time moves again.
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_EQ(TaskManager::inst().startShowTaskCount(), 1);
    EXPECT_TRUE(SaveFileExists("FeatureManager"));
}

TEST_F(BootTest, ThePKeyChangesTheVehicleOnlyInTheRunningGame) {
    int changes = 0;
    GameLogic::MsgType::ON_VEHICLE_CHANGED += Action<>([&] { ++changes; });
    // A frame with the key down and one with it up, so that the next call is a new press.
    auto pressP = [this] {
        Input::SetKey(KeyCode::P, true);
        Frame();
        Input::SetKey(KeyCode::P, false);
        Frame();
    };
    ConsentService::SetMode(ConsentService::Mode::Held);
    LoadFirstScene();
    Frame();
    pressP(); // loading screen, no procedure yet
    ReleaseConsent();
    Frame();
    ASSERT_TRUE(Current<InitProcedure>());
    // Pressed by hand and not through pressP, because the procedure has to be checked right after
    // the frame that saw the key down.
    Input::SetKey(KeyCode::P, true);
    Frame(); // InitProcedure updates in this frame, with P down
    ASSERT_TRUE(Current<InitProcedure>()) << "the scene must still be loading for this check";
    Input::SetKey(KeyCode::P, false);
    // Covers both presses so far, the one before any procedure existed and the one during
    // InitProcedure.
    EXPECT_EQ(changes, 0);

    ASSERT_TRUE(RunUntil([] { return Current<GameProcedure>(); }));
    // At most the player's start, the vehicles' first user, has put him on foot.
    EXPECT_LE(changes, 1);
    pressP();
    auto& vehicles = GameLogic::Player::VehicleManager::inst();
    ASSERT_NE(vehicles.CurVehicleData(), nullptr);
    EXPECT_EQ(vehicles.CurVehicleData()->Id, "BalanceCar");
    // The frame that releases the key also runs the clock, by about 0.017 s, which the tolerance
    // of 0.1 allows for.
    EXPECT_NEAR(vehicles.curVehicleLeftTime(), 100.f, 0.1f);
    EXPECT_EQ(changes, 2) << "walking on creation, then the balance car";
}

TEST_F(BootTest, ThePumpAndTheServiceLayerOutliveTheFirstScene) {
    LoadFirstScene();
    ASSERT_TRUE(RunUntil([] { return Current<GameProcedure>(); }));
    // The ads get at most 60 more frames, one second, to report that they are initialised.
    ASSERT_TRUE(RunUntil([] { return AdAgent::inst().isInit(); }, 60));
    EXPECT_TRUE(AdAgent::inst().appStarted());
    EXPECT_NE(Object::FindObjectOfType<PreloadInit>(), nullptr);
    EXPECT_NE(ThirdInit::inst(), nullptr);
    EXPECT_NE(AutoFPS::inst(), nullptr);
    EXPECT_NE(GameInit::inst(), nullptr);
    EXPECT_TRUE(SceneManager::GetSceneByName("Game").IsValid());
    // The scene that brought the start-up objects is gone, while the checks above still find them.
    EXPECT_FALSE(SceneManager::GetSceneByName("Launch").IsValid());

    std::atomic<int> ran{0};
    std::thread worker([&] { CodePipeline::Push4Invoke([&] { ++ran; }); });
    // Joining first makes sure the push is complete, so the 0 below means that the task waits for
    // a frame and not that it came late.
    worker.join();
    EXPECT_EQ(ran.load(), 0);
    Frame();
    EXPECT_EQ(ran.load(), 1);
}

TEST_F(BootTest, DeviceSettingsAreAppliedAtStart) {
    // Switched on beforehand, so the false found below must be the boot's doing.
    Input::SetMultiTouchEnabled(true);
    LoadFirstScene();
    Frame();
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_TRUE(UITool::HasLoaded("Preload"));
    ASSERT_NE(VorLabs::SoundTool::inst().musicMixer(), nullptr);
    EXPECT_EQ(VorLabs::SoundTool::inst().musicMixer()->name(), "Music");
    EXPECT_EQ(VorLabs::SoundTool::inst().sfxMixer()->name(), "Sfx");
}

TEST_F(BootTest, ASecondFirstSceneDestroysItsOwnStartUpObject) {
    LoadFirstScene();
    Frame();
    GameInit* first = GameInit::inst();
    ASSERT_NE(first, nullptr);
    // Loaded additively, so the objects of the first scene stay and the new scene's start-up
    // object meets an existing one.
    SceneManager::LoadScene("Launch", LoadSceneMode::Additive);
    Frame();
    // The earlier instance must be the one that stays, since other code may already hold it. The
    // counts below show that the newcomer took its service component with it.
    EXPECT_EQ(GameInit::inst(), first);
    EXPECT_EQ(Object::FindObjectsOfType<GameInit>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<ThirdInit>().size(), 1u);
}

} // namespace
} // namespace boottest

// The service event hub, the service start-up, the ad request and the analytics events.
#include "ads/game/AdAgent.h"
#include "ads/game/AdLabor.h"
#include "ads/game/AnalysticsUtil.h"
#include "core/globals/CLog.h"
#include "core/runtime/CodePipeline.h"
#include "economy/features/FeatureManager.h"
#include "library/MsgType.h"
#include "library/TimeManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/lang/Log.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/ConsentService.h"
#include "platform/services/FirebaseService.h"
#include "services/ThirdEvent.h"
#include "services/ThirdInit.h"
#include "services/ThirdSDK.h"
#include "services/ThirdThread.h"
#include "support/ScopedLogListener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Type = THIRD_EVENT_TYPE;

// Main-thread hand-over is what ties these cases together: services answer on a worker or on the
// engine clock, the answer is queued in CodePipeline, and the game hears it when the test pumps.
// This helper makes the calling thread the pipeline's main thread and routes hub deliveries there.
// The hub cases use it directly; the start-up cases use a fixture that builds the ad agent and
// ThirdInit and counts their signals. Checks sit on both sides of a pump, to show that nothing
// arrives early and nothing arrives twice.
void UsePipeline() {
    CodePipeline::Init(CodePipeline::CurrentManagedThreadId());
    ThirdThread::inst().SetMainThread([](std::function<void()> a) { CodePipeline::Push4Invoke(std::move(a)); });
}

struct Recorder {
    std::vector<std::string> calls;
    void A(const std::any&) { calls.push_back("A"); }
    // The payload is optional, but if there is one it must be a std::string; any_cast throws on
    // another type.
    void B(const std::any& v) { calls.push_back("B" + (v.has_value() ? std::any_cast<std::string>(v) : std::string())); }
};

TEST(ThirdEventTest, EventsReachListenersOnTheMainThreadAtTheNextPumpInSendOrder) {
    UsePipeline();
    Recorder r;
    ThirdEvent::inst().AddListener(Type::TET_FB_DEEP_LINK_URL, ThirdEventListener::Bind(&r, &Recorder::B));
    std::thread worker([] {
        ThirdEvent::SendEvent(Type::TET_FB_DEEP_LINK_URL, std::string("1"));
        ThirdEvent::SendEvent(Type::TET_FB_DEEP_LINK_URL, std::string("2"));
    });
    // Joining before the third send makes the order certain: the worker's two events are already
    // handed over when the main thread sends "3", and "3" is still delivered first.
    worker.join();
    ThirdEvent::SendEvent(Type::TET_FB_DEEP_LINK_URL, std::string("3"));
    EXPECT_TRUE(r.calls.empty()) << "never delivered inside SendEvent";
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"B3", "B1", "B2"}))
        << "the main thread's own sends were queued before the worker's were taken over";
}

TEST(ThirdEventTest, ARepeatedRegistrationMovesTheListenerToTheEnd) {
    UsePipeline();
    Recorder r;
    ThirdEvent& hub = ThirdEvent::inst();
    const auto a = ThirdEventListener::Bind(&r, &Recorder::A);
    const auto b = ThirdEventListener::Bind(&r, &Recorder::B);
    hub.AddListener(Type::TET_ADMOB_AD_SHOW, a);
    hub.AddListener(Type::TET_ADMOB_AD_SHOW, b);
    // The list goes from A, B to B, A: the repeat neither adds a second entry for A nor keeps its
    // old place. One removal is therefore enough for A below.
    hub.AddListener(Type::TET_ADMOB_AD_SHOW, a);
    ThirdEvent::SendEvent(Type::TET_ADMOB_AD_SHOW);
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"B", "A"}));
    hub.RemoveListener(Type::TET_ADMOB_AD_SHOW, a);
    hub.RemoveListener(Type::TET_ADMOB_AD_SHOW, b);
    EXPECT_FALSE(hub.HasListeners(Type::TET_ADMOB_AD_SHOW));
}

TEST(ThirdEventTest, AnEventSentBeforeTheRunnerIsSetIsLost) {
    Recorder r;
    ThirdEvent::SendEvent(Type::TET_ADMOB_AD_SHOW);
    UsePipeline();
    ThirdEvent::inst().AddListener(Type::TET_ADMOB_AD_SHOW, ThirdEventListener::Bind(&r, &Recorder::A));
    // This pump shows that the hub did not store the early event for later: the runner and a
    // listener now exist, and still nothing comes.
    CodePipeline::OnMainThreadUpdate();
    EXPECT_TRUE(r.calls.empty());
    // A listener added after a send but before its delivery hears it.
    ThirdEvent::SendEvent(Type::TET_GAME_ENTER);
    // Listeners are looked up at delivery, not at the send, so registering between the two is
    // early enough.
    ThirdEvent::inst().AddListener(Type::TET_GAME_ENTER, ThirdEventListener::Bind(&r, &Recorder::A));
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(r.calls, std::vector<std::string>{"A"});
}

// Runs the real start-up objects against the simulated services. The services answer on their own
// threads here, so a case has to use Pump, which waits for them, rather than the bare pipeline
// update.
class ServiceStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("hatch_services_" + std::to_string(::getpid()));
        Application::SetPersistentDataPath(dir.string());
        CodePipeline::Init(CodePipeline::CurrentManagedThreadId());
        // The pump's time budget runs on a stopped clock, so a loaded machine cannot push a
        // hand-over into a later pump than the case counts on.
        CodePipeline::SetRealtimeClock([] { return 0.0; });
        // These cases check the hand-over from the service's own thread.
        ConsentService::SetDelivery(ConsentService::Delivery::WorkerThread);
        FirebaseService::SetDelivery(FirebaseService::Delivery::WorkerThread);
        // The first scene's ad agent and service start-up.
        GameObject::Create("AdAgent")->AddComponent<AdAgent>();
        GameObject* obj = GameObject::Create("ThirdInit");
        third = obj->AddComponent<ThirdInit>();
        // Counts are kept instead of flags so that a signal raised twice can be told from one
        // raised once.
        VorLabs::MsgType::UMP_INIT += Action<>([this] { ++umpSignals; });
        VorLabs::MsgType::LOBBY_THIRD_INIT_COMPLETE += Action<>([this] { ++readySignals; });
    }
    void TearDown() override {
        // A case may end with an answer still held. It is let go first, and the waits then cover
        // the work that the release starts.
        ConsentService::ReleaseHeld();
        ConsentService::WaitIdle();
        FirebaseService::WaitIdle();
        CodePipeline::SetRealtimeClock({});
        std::filesystem::remove_all(dir);
    }
    void Pump() {
        // The waits come first so that whatever the workers queue is there before the pump.
        // Without them the result would depend on how fast a thread ran.
        ConsentService::WaitIdle();
        FirebaseService::WaitIdle();
        CodePipeline::OnMainThreadUpdate();
    }
    // Enough pumps for every hand-over of the start-up (consent, then the Firebase check).
    void Settle() {
        // A hand-over run by one pump can start the next request, whose answer is heard at a later
        // pump, so a single pump cannot finish the chain.
        for (int i = 0; i < 4; ++i) Pump();
    }
    std::filesystem::path dir;
    ThirdInit* third = nullptr;
    int umpSignals = 0;
    int readySignals = 0;
};

TEST_F(ServiceStartTest, ConsentThenReadinessArriveOnceThroughThePipeline) {
    // The mode has to be set before Init, since Init is what sends the request.
    ConsentService::SetMode(ConsentService::Mode::Held);
    third->Init();
    third->Init();
    EXPECT_EQ(ConsentService::requestCount(), 1) << "the layer starts once";
    // The wait inside Pump returns although the answer is held, so a held answer does not count as
    // work in progress.
    Pump();
    EXPECT_FALSE(third->isUmpInit());
    ConsentService::ReleaseHeld();
    EXPECT_FALSE(third->isUmpInit()) << "the consent thread does not touch the game";
    // The release put the answer in the queue; this pump is what makes the game see it. Readiness
    // is still at 0 afterwards because the Firebase check has yet to report.
    Pump();
    EXPECT_TRUE(third->isUmpInit());
    EXPECT_EQ(readySignals, 0) << "readiness waits for Firebase as well";
    Settle();
    EXPECT_EQ(umpSignals, 1);
    EXPECT_EQ(readySignals, 1);
    EXPECT_TRUE(AdAgent::inst().isInit());
    EXPECT_TRUE(AdAgent::inst().appStarted());
    EXPECT_TRUE(AnalysticsCacher::inst().isValidated());
    // Further pumps look for a late repeat of either signal.
    for (int i = 0; i < 3; ++i) Pump();
    EXPECT_EQ(umpSignals, 1);
    EXPECT_EQ(readySignals, 1);
}

TEST_F(ServiceStartTest, AFailedConsentUpdateStillFinishesTheConsentStep) {
    ConsentService::SetUpdateFails(true);
    third->Init();
    // A failed update must not block the start: the consent step is marked as done and readiness
    // follows, the same end as with a successful update.
    Settle();
    EXPECT_TRUE(third->isUmpInit());
    EXPECT_EQ(umpSignals, 1);
    EXPECT_EQ(readySignals, 1);
}

TEST_F(ServiceStartTest, GameEventsCarryThePlayClockAndWaitForTheServiceLayer) {
    AnalyticsSink::Clear();
    // These two events are sent before the start-up on purpose. They have to come out after it, in
    // this order and ahead of the event sent once the layer is running.
    AnalysticsUtil::ShopUI(true);
    AnalysticsUtil::EggBoxSell("123456789012345678901234567890");
    EXPECT_TRUE(AnalyticsSink::Events().empty()) << "cached until the facade is bound";
    third->Init();
    Settle();
    AnalysticsUtil::ShopUI(false);
    for (int i = 0; i < 3; ++i) Pump();
    const auto events = AnalyticsSink::Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "shop_ui");
    // Firebase keeps 64-bit integers.
    EXPECT_EQ(events[0].params, (AnalyticsParams{{"ui_show", std::int64_t{0}}, {"heart_time", std::int64_t{0}}}));
    EXPECT_EQ(events[1].name, "egg_box_sell");
    // Thirty digits do not fit a 64-bit integer, which ends at 19 digits, so the amount travels as
    // text and keeps every digit.
    EXPECT_EQ(events[1].params[0].second, AnalyticsValue(std::string("123456789012345678901234567890")));
    EXPECT_EQ(events[2].name, "shop_ui");
    EXPECT_EQ(events[2].params[0].second, AnalyticsValue(std::int64_t{1}));
}

// The whole road of an interstitial (network ready, ad loaded, the gap) is checked with the ad
// layer's own tests; here only that the service start-up is what opens it.
TEST_F(ServiceStartTest, AnInterstitialRequestWaitsForTheAdLayerToStart) {
    AdLabor::ResetForTests();
    // The lines checked at the end are debug output that depends on this switch, so it goes on
    // before the first request and off again afterwards.
    CLog::FireLog = true;
    std::vector<std::string> debug;
    testsupport::ScopedLogListener listener([&](LogLevel level, const std::string& line) {
        // rfind with position 0 matches only at the start of the line, so a message that merely
        // mentions AdLabor further on is not collected.
        if (level == LogLevel::Debug && line.rfind("AdLabor", 0) == 0) debug.push_back(line);
    });
    // With the feature unlocked, a refusal cannot be put down to a locked feature; what remains is
    // the state of the ad layer.
    GameLogic::FeatureManager::inst().UnlockFeature(GameLogic::FeatureEnum::Ad_Insert);
    AdLabor::ShowInsertAd(5.f);
    EXPECT_FALSE(AdLabor::insertWaiting()) << "the ad layer has not started";
    third->Init();
    Settle();
    EXPECT_TRUE(AdAgent::inst().appStarted());
    AdLabor::ShowInsertAd(5.f);
    EXPECT_FALSE(AdLabor::insertWaiting()) << "the ad network has not reported ready";
    listener.Remove();
    CLog::FireLog = false;
    ASSERT_GE(debug.size(), 2u);
    // The first two lines belong to the request made before Init: the call itself, with 5.f
    // printed as "5", and then the reason for the refusal.
    EXPECT_EQ(debug.front(), "AdLabor: ShowInsertAd, delay: 5");
    EXPECT_EQ(debug[1], "AdLabor: CanShowInsertAd failed, hasInit is false");
    AdLabor::ResetForTests();
}

// By default the consent service answers on the engine's frame clock, so a run is the same every time.
class EngineClockConsentTest : public ServiceStartTest {
protected:
    void SetUp() override {
        ServiceStartTest::SetUp();
        // This has to follow the base SetUp, which selects the worker thread and would overwrite
        // an earlier choice.
        ConsentService::SetDelivery(ConsentService::Delivery::EngineClock);
        // The pump's time budget must not depend on how busy the machine is: its clock stands still.
        CodePipeline::SetRealtimeClock([] { return 0.0; });
    }
    void TearDown() override {
        CodePipeline::SetRealtimeClock({});
        // The consent service is reset before the base TearDown, so an answer still scheduled on
        // the engine clock is dropped and not left for later.
        ConsentService::ResetForTests();
        ServiceStartTest::TearDown();
    }
    // One frame of the given unscaled length, then the pipeline's pump.
    void FrameThenPump(float dt) {
        // An answer released by this step is queued in time for the pump below, so both belong to
        // the same counted frame.
        Engine::Step(dt);
        CodePipeline::OnMainThreadUpdate();
    }
};

struct ConsentTiming {
    float timeScale;
    float delay;
};

class ConsentTimingTest : public EngineClockConsentTest, public ::testing::WithParamInterface<ConsentTiming> {};

TEST_P(ConsentTimingTest, TheAnswerArrivesAfterTheDelayOfFrameTimeEvenWithTheGamePaused) {
    const ConsentTiming c = GetParam();
    ConsentService::SetAnswerDelay(c.delay);
    // A time scale of 0 stands for a paused game. The delay has to run on unscaled time, or the
    // paused row would never get its answer.
    Time::SetTimeScale(c.timeScale);
    third->Init();
    CodePipeline::OnMainThreadUpdate();
    EXPECT_FALSE(third->isUmpInit()) << "no answer before any frame ran";
    const float dt = 0.1f;
    int frames = 0;
    // The limit of 100 frames, or 10 s, makes a missing answer fail at the assertion below instead
    // of looping forever.
    while (!third->isUmpInit() && frames < 100) {
        FrameThenPump(dt);
        ++frames;
    }
    ASSERT_TRUE(third->isUmpInit());
    // Answered at the end of the frame that reaches the delay, heard at the pump after it.
    const int answerFrame = std::max(1, static_cast<int>(std::ceil(c.delay / dt - 1e-4f)));
    EXPECT_EQ(frames, answerFrame);
    EXPECT_EQ(umpSignals, 1);
    for (int i = 0; i < 3; ++i) FrameThenPump(dt);
    EXPECT_EQ(umpSignals, 1);
    EXPECT_EQ(ConsentService::requestCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Timings, ConsentTimingTest,
                         ::testing::Values(ConsentTiming{1.f, ConsentService::kDefaultAnswerDelay},
                                           ConsentTiming{0.f, 0.5f}, ConsentTiming{1.f, 0.f},
                                           ConsentTiming{1.f, 2.35f}),
                         [](const ::testing::TestParamInfo<ConsentTiming>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the delay is written in whole milliseconds: 2.35 s
                             // becomes "scale1_delayMs2350". Rounding keeps a product slightly
                             // below 2350 from being cut to 2349.
                             return "scale" + std::to_string(static_cast<int>(info.param.timeScale)) + "_delayMs" +
                                    std::to_string(static_cast<int>(std::lround(info.param.delay * 1000.f)));
                         });

TEST_F(EngineClockConsentTest, AReleasedAnswerReachesTheGameOnlyThroughThePipeline) {
    ConsentService::SetMode(ConsentService::Mode::Held);
    third->Init();
    // Six seconds of frames pass without an answer, so a held answer is not released by time.
    for (int i = 0; i < 60; ++i) FrameThenPump(0.1f);
    EXPECT_FALSE(third->isUmpInit()) << "a held answer waits for the release";
    ConsentService::ReleaseHeld();
    EXPECT_FALSE(third->isUmpInit());
    // No engine step is needed after the release; the pipeline's pump alone carries the answer to
    // the game.
    CodePipeline::OnMainThreadUpdate();
    EXPECT_TRUE(third->isUmpInit());
    EXPECT_EQ(umpSignals, 1);
}

TEST_F(EngineClockConsentTest, AnAnswerScheduledBeforeAResetNeverArrives) {
    int answers = 0;
    ConsentService::Request(false, [&](bool) { ++answers; });
    ConsentService::ResetForTests();
    // The callback counts directly and does not go through the pipeline, so stepping the engine is
    // enough to reveal an answer that survived the reset.
    for (int i = 0; i < 60; ++i) Engine::Step(0.1f);
    EXPECT_EQ(answers, 0);
    // A second request shows that the reset cancelled the old answer without disabling the
    // service. The total of 1 also excludes a late arrival of the first.
    ConsentService::Request(false, [&](bool) { ++answers; });
    for (int i = 0; i < 60; ++i) Engine::Step(0.1f);
    EXPECT_EQ(answers, 1);
}

} // namespace

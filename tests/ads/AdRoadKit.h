#pragma once
// The ad layer as the game runs it: the service start-up, the ad agent, the AdMob adapter over
// the scripted network stand-in, on a stepped engine clock with the main-thread pipeline pumped
// every frame.
#include "ads/core/ADSceneBase.h"
#include "ads/core/ADTrader.h"
#include "ads/core/ADUnitBase.h"
#include "ads/core/ADUtil.h"
#include "ads/core/AdMonitor.h"
#include "ads/core/VuvAdBroker.h"
#include "ads/game/AdAgent.h"
#include "ads/game/AdLabor.h"
#include "ads/game/AdSceneName.h"
#include "ads/game/InternalEventManager.h"
#include "core/runtime/CodePipeline.h"
#include "economy/features/FeatureManager.h"
#include "library/MsgType.h"
#include "library/TimeManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/ConsentService.h"
#include "platform/services/FirebaseService.h"
#include "services/ThirdInit.h"
#include "ui/bindings/PreloadBinder.h"
#include "ui/framework/OcclusionFullWinExtend.h"
#include "ui/framework/UITool.h"
#include "ui/framework/WindowManager.h"
#include "ui/preload/FullBannerRootWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace adroad {

// The network ids of the shipped configuration.
inline const std::string kInsertId = "ca-app-pub-3940256099942544/1033173712";
inline const std::string kVideoId = "ca-app-pub-3940256099942544/5224354917";
inline const std::string kBannerId = "ca-app-pub-3940256099942544/6300978111";

// The ad layer's run on its own, for fixtures of any kind.
class AdLayer {
public:
    // A fresh engine, network and main-thread pipeline, the saves in a directory of this run's own.
    // First thing in SetUp.
    void BeginAdLayer() {
        dir = std::filesystem::temp_directory_path() / ("hatch_adroad_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        Application::SetPersistentDataPath(dir.string());
        Engine::Reset();
        adsim::AdNetwork::ResetForTests();
        CodePipeline::Init(CodePipeline::CurrentManagedThreadId());
        ConsentService::SetDelivery(ConsentService::Delivery::EngineClock);
        FirebaseService::SetDelivery(FirebaseService::Delivery::EngineClock);
        AnalyticsSink::Clear();
        // The first scene's ad agent: it drives the ad clock from here on.
        GameObject::Create("AdAgent")->AddComponent<AdAgent>();
        // The banner root window, which the rules open for the banner's placeholder.
        UI::Preload::PreloadBinder::BindAll();
        UITool::LoadUIPackage("Preload", Action<>(), false, "");
        WindowManager::Register(WindowId::FULL_ROOT, "Preload", BinderTypeOf<UI::Preload::PreloadBinder>(),
                                SkinTypeOf<UI::Preload::UIFullBannerRootFrame>(), WindowTypeOf<FullBannerRootWindow>(),
                                false);
    }
    // Last thing in TearDown.
    void EndAdLayer() {
        AdLabor::ResetForTests();
        WindowManager::ResetForTests();
        UITool::ResetForTests();
        OcclusionFullWinExtend::FixBottomHeight = 0.f;
        adsim::AdNetwork::ResetForTests();
        Engine::Reset();
        std::filesystem::remove_all(dir);
    }

    static float Now() { return Time::realtimeSinceStartup(); }

    // One frame: the engine (the ad agent ticks, the network answers), the timers, the pipeline.
    static void Frame(float dt = 0.1f) {
        Engine::Step(dt);
        VorLabs::TimeManager::Update(dt);
        CodePipeline::OnMainThreadUpdate();
    }
    static void Run(float seconds, float dt = 0.1f) {
        const int n = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    static void RunTo(float t) {
        while (Now() < t - 1e-3f) Frame(0.1f);
    }
    static bool RunUntil(const std::function<bool()>& done, float maxSeconds, float dt = 0.1f) {
        const float end = Now() + maxSeconds;
        while (!done()) {
            if (Now() > end) return false;
            Frame(dt);
        }
        return true;
    }

    // The game's start-up of the services; it starts the ad agent, which deploys the shipped
    // configuration; done once the ad network reports ready.
    void StartGame() {
        GameObject* obj = GameObject::Create("ThirdInit");
        obj->AddComponent<ThirdInit>()->Init();
        ASSERT_TRUE(RunUntil([] { return AdAgent::HasInstance() && AdAgent::inst().appStarted() && AdLabor::hasInit(); }, 20));
        startCheck = AdLabor::lastVideoClose();
    }

    std::filesystem::path dir;
    float startCheck = 0.f;
};

class AdRoad : public ::testing::Test, protected AdLayer {
protected:
    using AdLayer::Run; // not the test's own
    void SetUp() override {
        BeginAdLayer();
        VorLabs::MsgType::SHOW_INSERT_AD += Action<>([this] { insertShows.push_back(Now()); });
    }
    void TearDown() override { EndAdLayer(); }

    static std::vector<AnalyticsEvent> Sent(const std::string& name) {
        std::vector<AnalyticsEvent> out;
        for (auto& e : AnalyticsSink::Events())
            if (e.name == name) out.push_back(e);
        return out;
    }

    std::vector<float> insertShows;
};

// A fixture of another kind (the window tests) with the ad layer started under it: the game's
// services start after the fixture's own set-up, and every step of the test is a whole frame, so
// the network's answers and the main-thread pipeline run as they do in the game.
template <class Base> class WithAdLayer : public Base, protected AdLayer {
protected:
    using AdLayer::Run; // not the test's own
    void SetUp() override {
        BeginAdLayer();
        Base::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        VorLabs::MsgType::SHOW_VIDEO_AD += _countShow;
        StartGame();
    }
    void TearDown() override {
        VorLabs::MsgType::SHOW_VIDEO_AD -= _countShow;
        Base::TearDown();
        EndAdLayer();
    }
    static void Step(float seconds, float dt = 0.02f) { Run(seconds, dt); }
    // Until the scene has a video to show (the network filled it).
    static bool RunUntilVideo(const std::string& scene, float maxSeconds = 10.f) {
        return RunUntil([&] { return ADTrader::inst().IsAvaiable(scene); }, maxSeconds, 0.02f);
    }
    // Until no video is showing any more (the network closed it or it broke off).
    static bool RunUntilVideoEnds(float maxSeconds = 10.f) {
        return RunUntil([] { return AdLabor::adState() != AdLabor::EnumAdState::ShowingVideoAd; }, maxSeconds, 0.02f);
    }

    int videoShows = 0;

private:
    Action<> _countShow = Action<>([this] { ++videoShows; });
};

} // namespace adroad

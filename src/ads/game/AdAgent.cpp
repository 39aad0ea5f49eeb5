/*
 * Ties the ad layer to the game and keeps its clock running. InitAd hands the layer its game
 * callbacks, starts the facade, subscribes to the SDK-ready event and deploys the configuration,
 * while AppStart applies the ads-disabled switch and starts AdLabor's rules. Two flags, _hasInit
 * and _isStart, let each of these run once per agent and tell OnDestroy which subscriptions to
 * undo. The camera part is separate: AdCamera stores its camera in a slot that the layer reads
 * back through FetchMainCamera.
 */
#include "ads/game/AdAgent.h"

#include "ads/core/ADTrader.h"
#include "ads/core/ADUtil.h"
#include "ads/core/RmtCfgDef.h"
#include "ads/game/AdLabor.h"
#include "core/runtime/CodePipeline.h"
#include "library/MsgType.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "services/ThirdSDK.h"
#include "ui/preload/UIBannerPlaceHolder.h"

#include <sstream>

HATCH_REGISTER_COMPONENT(AdAgent);
HATCH_REGISTER_COMPONENT(AdCamera);

namespace {
// A function-local static is built on first use, so the slot exists whichever AdCamera wakes
// first.
Ref<Camera>& MainCamera() {
    static Ref<Camera> camera;
    return camera;
}
} // namespace

AdAgent& AdAgent::inst() {
    AdAgent* agent = SingletonMonoBase::inst();
    if (agent == nullptr) throw InvalidOperationException("AdAgent: the first scene has no ad agent");
    return *agent;
}

bool AdAgent::IsNoAds() { return PlayerPrefs::GetInt(NO_ADS_KEY, 0) != 0; }

void AdAgent::SetNoAds(bool on) {
    PlayerPrefs::SetInt(NO_ADS_KEY, on ? 1 : 0);
    VorLabs::MsgType::NO_AD_UPDATE.SafeInvoke();
}

void AdAgent::Awake() {
    _isHegemony = true;
    SingletonMonoBase::Awake();
}

// From the first frame on, also before InitAd: a load asked for at start-up is timed correctly.
void AdAgent::Update() {
    // The instance check keeps a second agent, alive until its destruction, from advancing the
    // layer's clock twice in a frame.
    if (SingletonMonoBase::inst() == this) Ad::ADUtil::OnUpdate(Time::realtimeSinceStartup());
}

void AdAgent::OnDestroy() {
    // Checked before the base OnDestroy runs, and a duplicate agent skips it because the
    // subscriptions belong to the registered one. Removal builds a fresh binding, so it relies on
    // bindings of the same object and method comparing equal.
    if (SingletonMonoBase::inst() == this) {
        if (_hasInit)
            ThirdSDK::inst().RemoveListener(THIRD_EVENT_TYPE::TET_AD_INIT_COMPLETE,
                                            ThirdEventListener::Bind(this, &AdAgent::OnAdInitComplete));
        if (_isStart) VorLabs::MsgType::NO_AD_UPDATE -= Action<>::Bind(this, &AdAgent::OnNoAdUpdate);
    }
    SingletonMonoBase::OnDestroy();
}

void AdAgent::InitAd() {
    if (_hasInit) return;
    // The callbacks go in before ADTrader::InitAd below, so the layer can already reach the game
    // when the facade starts.
    Ad::ADUtil::Init([](std::function<void()> action) { CodePipeline::Push4Invoke(std::move(action)); },
                     &AdCamera::FetchMainCamera, nullptr);
    Ad::ADUtil::calleeShowOnce4DailySave = &AdAgent::ShowOnce4DailySave;
    Ad::ADUtil::calleeDailyShowCnt = &AdAgent::DailyShowCnt;
    Ad::ADUtil::calleeVideoStateChange = &AdLabor::OnVideoStateChange;
    Ad::ADUtil::calleeNativeInterstitialTrap = &AdAgent::NeedTrapNativeInterstitial;
    Ad::ADUtil::calleeNativeInterstitialCatchOnce = &AdAgent::OnNativeInterstitialCatchOnce;
    // The guard matters because AdAgent::inst() throws without an agent; the layer then gets 0.
    Ad::ADUtil::calleeLastGameName = [] { return AdAgent::HasInstance() ? AdAgent::inst().FetchLastGameName() : 0; };
    Ad::ADUtil::calleeCountryCode = [] { return ThirdSDK::inst().GetCurFixedCountryCode(); };
    // The banner placeholder shows, loads and closes its banners through the facade.
    UI::Preload::UIBannerPlaceHolder::adCalls = {
        [](const std::string& scene) { return ADTrader::inst().IsAvaiable(scene); },
        [](const std::string& scene) { ADTrader::inst().ShowBanner(scene); },
        [](const std::string& scene) { ADTrader::inst().Load(scene); },
        [] {
            // Going through the agent also forgets the native banner holder; without an agent the
            // layer is asked directly.
            if (AdAgent::HasInstance()) AdAgent::inst().CloseAllBanner();
            else Ad::ADUtil::CloseAllBanner();
        }};
    ADTrader::inst().InitAd();
    _hasInit = true;
    ThirdSDK::inst().AddListener(THIRD_EVENT_TYPE::TET_AD_INIT_COMPLETE,
                                 ThirdEventListener::Bind(this, &AdAgent::OnAdInitComplete));
    DeployAd();
}

void AdAgent::DeployAd() {
    // The built-in text, the same that the remote configuration holds as its local default.
    RmtCfgDef::InitDefault();
    const auto& defaults = RmtCfgDef::defaults();
    const auto it = defaults.find(RmtCfgDef::AD_CFG);
    // A missing AD_CFG entry deploys an empty string instead of dereferencing the end iterator.
    ADTrader::inst().Deploy(it != defaults.end() ? it->second : std::string());
}

void AdAgent::AppStart() {
    if (_isStart) return;
    // With the switch already on, ads are cleared here and no listener is bound; otherwise the
    // listener clears them when the switch is turned on.
    if (IsNoAds()) Ad::ADUtil::ClearForNoAds();
    else VorLabs::MsgType::NO_AD_UPDATE += Action<>::Bind(this, &AdAgent::OnNoAdUpdate);
    AdLabor::OnAppStartCheck();
    _isStart = true;
}

void AdAgent::OnAdInitComplete(const std::any&) { AdLabor::OnAdSDKReady(); }

void AdAgent::OnNoAdUpdate() {
    // SetNoAds announces both directions, so the switch is read again and turning it off clears
    // nothing.
    if (IsNoAds()) Ad::ADUtil::ClearForNoAds();
}

void AdAgent::CloseAllBanner() {
    Ad::ADUtil::CloseAllBanner();
    _fbNativeBannerHolder = nullptr;
}

// The comparison is strict: a draw of 0.05 gives true, a draw of 0.1f gives false.
bool AdAgent::NeedTrapNativeInterstitial() { return Random::value() < 0.1f; }

void AdAgent::CollectAdData(const std::string& strEvent, const std::string& source, const std::string& unit,
                            const std::string& reason, double loadSec, std::int64_t game, std::int64_t, std::int64_t) {
    std::ostringstream line;
    line << "CollectAdData e: [" << strEvent << "] source : [" << source << "] uint:[" << unit << "] r: [" << reason
         << "] + loadSec : [" << loadSec << "] game : [" << game << "]";
    Log::Write(LogLevel::Debug, line.str());
}

// Each waking AdCamera overwrites the slot, so the last one wins.
void AdCamera::Awake() { MainCamera() = GetComponent<Camera>(); }

Camera* AdCamera::FetchMainCamera() { return MainCamera().get(); }

Vector3 AdCamera::CvtPos2Screen(const Vector3& pos) {
    const Camera* camera = FetchMainCamera();
    return camera != nullptr ? camera->WorldToScreenPoint(pos) : pos;
}

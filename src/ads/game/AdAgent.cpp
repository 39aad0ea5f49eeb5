#include "ads/game/AdAgent.h"

#include "ads/core/ADTrader.h"
#include "ads/core/ADUtil.h"
#include "ads/core/RmtCfgDef.h"
#include "ads/game/AdLabor.h"
#include "ads/game/InternalEventManager.h"
#include "core/runtime/CodePipeline.h"
#include "library/MsgType.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "services/ThirdSDK.h"
#include "ui/bindings/PreloadBinder.h"

namespace {

// A hidden persistent object whose Update ticks the ad layer.
class AdAgentTicker final : public MonoBehaviour {
public:
    void Update() override { AdAgent::inst().OnUpdate(); }
};

Ref<AdAgentTicker>& Ticker() {
    static Ref<AdAgentTicker> t;
    return t;
}

} // namespace

AdAgent::AdAgent() { EnsureTicker(); }

bool AdAgent::IsNoAds() { return PlayerPrefs::GetInt(NO_ADS_KEY, 0) != 0; }

void AdAgent::SetNoAds(bool on) {
    PlayerPrefs::SetInt(NO_ADS_KEY, on ? 1 : 0);
    VorLabs::MsgType::NO_AD_UPDATE.SafeInvoke();
}

void AdAgent::EnsureTicker() {
    if (Ticker().get() != nullptr) return;
    GameObject* host = GameObject::Create("[AdAgent]");
    Object::DontDestroyOnLoad(host);
    Ticker() = host->AddComponent<AdAgentTicker>();
}

void AdAgent::OnUpdate() { Ad::ADUtil::OnUpdate(Time::realtimeSinceStartup()); }

void AdAgent::InitAd() {
    if (_hasInit) return;
    EnsureTicker();
    // Ad events must meet the stored revenue and the ignore list.
    InternalEventManager::inst().Init();
    Ad::ADUtil::Init([](std::function<void()> action) { CodePipeline::Push4Invoke(std::move(action)); });
    Ad::ADUtil::calleeShowOnce4DailySave = &AdAgent::ShowOnce4DailySave;
    Ad::ADUtil::calleeDailyShowCnt = &AdAgent::DailyShowCnt;
    Ad::ADUtil::calleeVideoStateChange = &AdLabor::OnVideoStateChange;
    Ad::ADUtil::calleeLastGameName = [] { return AdAgent::inst().FetchLastGameName(); };
    Ad::ADUtil::calleeCountryCode = [] { return ThirdSDK::inst().GetCurFixedCountryCode(); };
    // The banner placeholder shows, loads and closes its banners through the facade.
    UI::Preload::UIBannerPlaceHolder::adCalls = {
        [](const std::string& scene) { return ADTrader::inst().IsAvaiable(scene); },
        [](const std::string& scene) { ADTrader::inst().ShowBanner(scene); },
        [](const std::string& scene) { ADTrader::inst().Load(scene); },
        [] { AdAgent::inst().CloseAllBanner(); }};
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
    ADTrader::inst().Deploy(it != defaults.end() ? it->second : std::string());
}

void AdAgent::AppStart() {
    if (_isStart) return;
    if (IsNoAds()) Ad::ADUtil::ClearForNoAds();
    else VorLabs::MsgType::NO_AD_UPDATE += Action<>::Bind(this, &AdAgent::OnNoAdUpdate);
    AdLabor::OnAppStartCheck();
    _isStart = true;
}

void AdAgent::OnAdInitComplete(const std::any&) { AdLabor::OnAdSDKReady(); }

void AdAgent::OnNoAdUpdate() {
    if (IsNoAds()) Ad::ADUtil::ClearForNoAds();
}

void AdAgent::CloseAllBanner() { Ad::ADUtil::CloseAllBanner(); }

/*
 * Decides when full-screen ads and the banner may appear and follows a show to its close. All
 * state is static, and one _adState covers interstitials and videos alike. An interstitial goes
 * from ShowInsertAd through a timer to ShowInsertAdDelayed and ends in OnInsertClosed; a video
 * goes from ShowVideo to OnVideoClosed. Both endings request the next load, stamp the closing time
 * and return the state to None. Shows are refused until OnAdSDKReady has set _hasInit, while
 * OnAppStartCheck starts the preloads, timers and listeners.
 */
#include "ads/game/AdLabor.h"

#include "ads/core/ADTrader.h"
#include "ads/game/AdAgent.h"
#include "ads/game/AdSceneName.h"
#include "core/globals/ABConfig.h"
#include "core/globals/CLog.h"
#include "core/startup/WindowId.h"
#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "library/MsgType.h"
#include "library/TimeManager.h"
#include "platform/engine/Time.h"
#include "platform/lang/Format.h"
#include "ui/framework/WindowManager.h"
#include "ui/preload/UIBannerPlaceHolder.h"

namespace {

// The scenes preloaded at the start check, in this order; the vehicle scene is not among them.
const char* const kPreloadVideos[] = {
    AdSceneName::SCN_VIDEO_MONEY_BOX,  AdSceneName::SCN_VIDEO_MONEY_BOX_DOUBLE, AdSceneName::SCN_VIDEO_DIAMOND_BOX,
    AdSceneName::SCN_VIDEO_DIAMOND_SIGN, AdSceneName::SCN_VIDEO_GOLD_EGG,       AdSceneName::SCN_VIDEO_HATCH_SKIP_TIME,
    AdSceneName::SCN_VIDEO_LUCK_IMPROVE};

// The answer is dropped on purpose: the call is made for its side effect, which requests the
// interstitial's load when the other conditions hold but no ad is ready.
void CheckInsertLoad() { AdLabor::CanShowInsertAd(); }

} // namespace

float AdLabor::Now() { return Time::realtimeSinceStartup(); }

bool AdLabor::IsNoAds() { return AdAgent::IsNoAds(); }

void AdLabor::OnAdSDKReady() {
    CLog::Log("AdLabor: OnAdSDKReady");
    _hasInit = true;
}

void AdLabor::OnAppStartCheck() {
    if (_started) return;
    _started = true;
    ADTrader& trader = ADTrader::inst();
    // Rewarded videos are loaded before the switch is tested, so they stay on offer with ads
    // disabled; the interstitial, the timers and the listeners below are skipped in that case.
    for (const char* scene : kPreloadVideos) trader.Load(scene);
    if (IsNoAds()) {
        HideBanner();
        return;
    }
    trader.Load(AdSceneName::SCN_INSERT_GAME_EXIT);
    _timers.push_back(VorLabs::TimeManager::Add(INSERT_LOAD_CHECK_SEC, Action<>(&CheckInsertLoad), true));
    // Stamped as if an ad had just closed, so the first interstitial has to wait the full gap from
    // the start check.
    _lastVideoClose = Now();
    _timers.push_back(VorLabs::TimeManager::Add(BANNER_FIRST_SEC, Action<>(&AdLabor::ShowBanner), false));
    _timers.push_back(VorLabs::TimeManager::Add(BANNER_REPEAT_SEC, Action<>(&AdLabor::ShowBanner), true));
    GameLogic::MsgType::ON_FEATURE_UNLOCKED += Action<GameLogic::FeatureEnum>(&AdLabor::OnFeatureUnlocked);
    VorLabs::MsgType::NO_AD_UPDATE += Action<>(&AdLabor::HideBanner);
}

void AdLabor::OnFeatureUnlocked(GameLogic::FeatureEnum feature) {
    if (feature == GameLogic::FeatureEnum::Ad_Banner) ShowBanner();
}

// Conditions are tested from the cheapest flag to the time gap, and the first failure answers.
// WaitToShowInsertAd is not a refusal, because ShowInsertAdDelayed asks again while in that state.
bool AdLabor::CanShowInsertAd() {
    if (!_hasInit) {
        CLog::Log("AdLabor: CanShowInsertAd failed, hasInit is false");
        return false;
    }
    if (IsNoAds()) {
        CLog::Log("AdLabor: CanShowInsertAd failed, the ads-disabled switch is on");
        return false;
    }
    if (!GameLogic::FeatureManager::inst().IsFeatureUnlocked(GameLogic::FeatureEnum::Ad_Insert)) {
        CLog::Log("AdLabor: CanShowInsertAd failed, "
                  "FeatureManager.inst.IsFeatureUnlocked(GameLogic.FeatureEnum.Ad_Insert) is false");
        return false;
    }
    if (_adState == EnumAdState::ShowingInsertAd || _adState == EnumAdState::ShowingVideoAd) {
        CLog::Log("AdLabor: CanShowInsertAd failed, _adState is ShowingInsertAd or ShowingVideoAd");
        return false;
    }
    ADTrader& trader = ADTrader::inst();
    if (!trader.IsAvaiable(AdSceneName::SCN_INSERT_GAME_EXIT)) {
        // A missing ad is requested here, so a later call can succeed; this one still answers
        // false.
        trader.Load(AdSceneName::SCN_INSERT_GAME_EXIT);
        return false;
    }
    // Zero means no stamp yet and skips the gap. With a close at 300 s, a call at 419 s is refused
    // and one at 420 s passes.
    if (_lastVideoClose > 0.f && Now() - _lastVideoClose < INSERT_GAP_SEC) {
        CLog::Log("AdLabor: CanShowInsertAd failed, less than 120 seconds since the last full-screen ad closed");
        return false;
    }
    CLog::Log("AdLabor: CanShowInsertAd success");
    return true;
}

void AdLabor::ShowInsertAd(float delay) {
    CLog::Log(Format("AdLabor: ShowInsertAd, delay: {0}", delay));
    if (!CanShowInsertAd()) return;
    // A second request during the wait is ignored, so the first delay stands and no second timer
    // is added.
    if (_adState == EnumAdState::WaitToShowInsertAd) return;
    _adState = EnumAdState::WaitToShowInsertAd;
    VorLabs::TimeManager::Add(delay, Action<>(&AdLabor::ShowInsertAdDelayed), false);
}

void AdLabor::CancelShowInsertAd() {
    // The timer stays queued; cancelling works through the state, which ShowInsertAdDelayed
    // compares when the timer fires. A show already in progress is left alone.
    if (_adState == EnumAdState::WaitToShowInsertAd) _adState = EnumAdState::None;
}

void AdLabor::ShowInsertAdDelayed() {
    // Asked again because the ad, the switch or the gap may have changed during the delay. A
    // refusal must put the state back to None, or later requests would be ignored as already
    // waiting.
    const bool can = CanShowInsertAd();
    if (_adState != EnumAdState::WaitToShowInsertAd) return;
    if (!can) {
        _adState = EnumAdState::None;
        return;
    }
    // Set before Show, so that a close reported during the call has the last word on the state.
    _adState = EnumAdState::ShowingInsertAd;
    VorLabs::MsgType::SHOW_INSERT_AD.SafeInvoke();
    // A show the facade does not take closes at once, so the state cannot stick.
    if (!ADTrader::inst().Show(AdSceneName::SCN_INSERT_GAME_EXIT, std::function<void()>(&AdLabor::OnInsertClosed)))
        OnInsertClosed();
}

void AdLabor::OnInsertClosed() {
    ADTrader::inst().Load(AdSceneName::SCN_INSERT_GAME_EXIT);
    OnVideoClose();
    _adState = EnumAdState::None;
}

void AdLabor::ShowVideo(const std::string& adScnenName, const VorLabs::DelegateDef::calleeBool2Void& onVideoClose) {
    // Every refusal answers "no reward" at once: the offer window has already closed, and the
    // owner must not wait for a close that will not come.
    if (!_hasInit) {
        CLog::Log("AdLabor: ShowVideo failed, hasInit is false");
        onVideoClose.SafeInvoke(false);
        return;
    }
    ADTrader& trader = ADTrader::inst();
    if (!trader.IsAvaiable(adScnenName)) {
        trader.Load(adScnenName);
        _adState = EnumAdState::None;
        onVideoClose.SafeInvoke(false);
        return;
    }
    // This also replaces a waiting interstitial's state, so its timer finds no wait to finish and
    // the two ads do not overlap.
    _adState = EnumAdState::ShowingVideoAd;
    VorLabs::MsgType::SHOW_VIDEO_AD.SafeInvoke();
    // One answer per request, whichever way the show ends.
    auto answered = std::make_shared<bool>(false);
    // Copies of the lambda share the flag through the shared pointer. If the show reports true and
    // Show then returns false, the later close(false) is ignored and the reward stands.
    auto close = [adScnenName, onVideoClose, answered](bool canRwd) {
        if (*answered) return;
        *answered = true;
        OnVideoClosed(adScnenName, onVideoClose, canRwd);
    };
    if (!trader.Show(adScnenName, std::function<void(bool)>(close))) close(false);
}

void AdLabor::OnVideoClosed(const std::string& scene, const VorLabs::DelegateDef::calleeBool2Void& onVideoClose,
                            bool canRwd) {
    // The reward runs while the state is still ShowingVideoAd, so an interstitial requested from
    // inside it is refused. The stamp that follows then holds interstitials back for the gap.
    onVideoClose.SafeInvoke(canRwd);
    ADTrader::inst().Load(scene);
    OnVideoClose();
    _adState = EnumAdState::None;
}

void AdLabor::OnVideoClose() { _lastVideoClose = Now(); }

void AdLabor::ShowBanner() {
    if (!_hasInit) {
        CLog::Log("AdLabor: ShowBanner failed, hasInit is false");
        return;
    }
    if (IsNoAds()) {
        CLog::Log("AdLabor: ShowBanner failed, the ads-disabled switch is on");
        return;
    }
    if (!GameLogic::FeatureManager::inst().IsFeatureUnlocked(GameLogic::FeatureEnum::Ad_Banner)) {
        CLog::Log("AdLabor: ShowBanner failed, "
                  "FeatureManager.inst.IsFeatureUnlocked(GameLogic.FeatureEnum.Ad_Banner) is false");
        return;
    }
    if (!ABConfig::USE_BANNER) {
        CLog::Log("AdLabor: ShowBanner failed, ABConfig.USE_BANNER is false");
        return;
    }
    // Opened before the strip is looked up, so that a strip created along with the window can be
    // found just below.
    if (!WindowManager::IsOpened(WindowId::FULL_ROOT)) WindowManager::Open(WindowId::FULL_ROOT);
    if (auto* strip = UI::Preload::UIBannerPlaceHolder::inst) {
        CLog::Log("AdLabor: ShowBanner success");
        strip->ShowBanner();
    } else {
        CLog::Log("AdLabor: ShowBanner failed, UIBannerPlaceHolder.inst is null");
    }
}

void AdLabor::HideBanner() {
    if (auto* strip = UI::Preload::UIBannerPlaceHolder::inst) strip->HideBanner();
}

void AdLabor::OnVideoStateChange(bool avaiable) { VorLabs::MsgType::AD_VIDEO_STATE_CHANGE.SafeInvoke(avaiable); }

void AdLabor::ResetForTests() {
    for (auto id : _timers) VorLabs::TimeManager::Remove(id);
    _timers.clear();
    // The delayed interstitial's timer is not kept in _timers, so it is removed by its action
    // instead.
    VorLabs::TimeManager::Remove(Action<>(&AdLabor::ShowInsertAdDelayed));
    GameLogic::MsgType::ON_FEATURE_UNLOCKED -= Action<GameLogic::FeatureEnum>(&AdLabor::OnFeatureUnlocked);
    VorLabs::MsgType::NO_AD_UPDATE -= Action<>(&AdLabor::HideBanner);
    _hasInit = false;
    _lastVideoClose = 0.f;
    _adState = EnumAdState::None;
    _started = false;
}

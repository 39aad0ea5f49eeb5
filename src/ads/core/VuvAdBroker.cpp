/*
 * Connects the adsim network to the ADUnitBase life cycle. InitMob starts the network and hooks
 * the per-frame tick that delivers its answers, and GenUnit builds the unit for a record. A unit's
 * LoadAd gives the network callbacks that lead to OnLoaded, OnError, OnPaid or OnClose. Each of
 * these captures a weak reference to the unit's _life and does nothing once the unit is gone.
 * Replaced banner views wait in a shared list for the next tick, while full-screen ads are
 * released at once.
 */
#include "ads/core/VuvAdBroker.h"

#include "ads/core/ADUtil.h"
#include "services/ThirdEvent.h"
#include "services/ThirdSDK.h"

#ifndef HATCH_AD_TEST_DEVICES
#define HATCH_AD_TEST_DEVICES 0
#endif

namespace Ad {

namespace {

#if HATCH_AD_TEST_DEVICES
constexpr const char* kDefaultTestDevice = "3D148B99E7C741C2EB3153D64B0727A6";
const std::vector<std::string> kFixedTestDevices{
    "8B328B404E7B33E7DBA5916DEFCF1540", "58AA36FFA213C3147FC0C96016843BC4", "3DF5C2C0738BA3CBB5D8245F96DF4193",
    "8E9C83B80B0F98B4FEF9DB4AFE99B2C7", "B0C954567E4719AE98AD12AB5C3F3ECE"};
#else
constexpr const char* kDefaultTestDevice = "";
const std::vector<std::string> kFixedTestDevices{};
#endif

// Marks that the start was requested; hasInitialize turns true only when the network reports
// completion.
bool g_started = false;

// A banner view is only let go at the next tick: its own notification may be what tore it down.
std::vector<std::unique_ptr<adsim::BannerView>>& Graveyard() {
    // Never destroyed: units may still let views go while the process ends.
    static auto* g = new std::vector<std::unique_ptr<adsim::BannerView>>();
    return *g;
}

// The view is hidden and destroyed at once, and only freeing the object waits. Null is accepted,
// so callers need not check for a banner.
void Bury(std::unique_ptr<adsim::BannerView> view) {
    if (!view) return;
    view->Hide();
    view->Destroy();
    Graveyard().push_back(std::move(view));
}

} // namespace

std::string VuvAdBroker::DEV_TEST_DEVICE = kDefaultTestDevice;

const std::vector<std::string>& VuvAdBroker::FixedTestDevices() { return kFixedTestDevices; }

void VuvAdBroker::InitMob(const AdCfg&) {
    if (g_started) return;
    g_started = true;
    if (HATCH_AD_TEST_DEVICES && !DEV_TEST_DEVICE.empty()) {
        std::vector<std::string> ids{DEV_TEST_DEVICE};
        ids.insert(ids.end(), kFixedTestDevices.begin(), kFixedTestDevices.end());
        adsim::AdNetwork::SetTestDeviceIds(std::move(ids));
    }
    adsim::AdNetwork::SetRaiseAdEventsOnMainThread(true);
    // The network leaves its answers for the main thread; the per-frame tick hands them over.
    ADUtil::calleeMainTicker.push_back([] {
        adsim::AdNetwork::PumpMainThread();
        // Cleared after the pump: a view buried by one of its own callbacks is freed only when
        // that callback has returned.
        Graveyard().clear();
    });
    // Comes last so that the device list, the main-thread setting and the tick are in place before
    // the network can answer.
    adsim::AdNetwork::Initialize(&VuvAdBroker::HandleInitCompleteAction);
}

void VuvAdBroker::HandleInitCompleteAction() {
    hasInitialize = true;
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_ADMOB_INIT_COMPLETE);
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_AD_INIT_COMPLETE);
}

std::unique_ptr<ADUnitBase> VuvAdBroker::GenUnit(const AdUnitRawData& info) {
    switch (info.adType) {
    case AD_TYPE::BANNER: return std::make_unique<VuvBannerView>();
    case AD_TYPE::INTERSTITIAL: return std::make_unique<VuvInterstitialAd>();
    case AD_TYPE::VIDEO: {
        auto unit = std::make_unique<VuvRewardBasedVideoAd>();
        // Taken once here, so replacing the callback in ADUtil later does not reach units already
        // built.
        unit->calleeVideoStateChange = ADUtil::calleeVideoStateChange;
        return unit;
    }
    // Both native formats end here as well, so callers must handle a null unit.
    default: return nullptr;
    }
}

std::optional<std::string> VuvAdBroker::GetAdFormat(AD_TYPE adType) {
    switch (adType) {
    case AD_TYPE::BANNER: return "banner";
    case AD_TYPE::INTERSTITIAL: return "interstitial";
    case AD_TYPE::VIDEO: return "rewarded";
    case AD_TYPE::NATIVE: return "native";
    case AD_TYPE::NATIVE_INTERSTITIAL: return std::nullopt;
    default: return "";
    }
}

std::string VuvAdBroker::GetAdapterResponseExtra(const std::string& keyName,
                                                 const std::map<std::string, std::string>* respExtras) {
    // A null map and an absent key both give an empty string, so the caller cannot tell them
    // apart.
    if (!respExtras) return "";
    auto it = respExtras->find(keyName);
    return it == respExtras->end() ? "" : it->second;
}

void VuvAdBroker::ShowIAAResErrorInfo(const adsim::AdError* adError) {
    if (!adError || adError->message.empty()) return;
    ThirdSDK::inst().SendFirebaseAnalyticsEvent("vor_iaa_res_err", {{"err_info", adError->message}});
}

void VuvAdBroker::ResetForTests() {
    hasInitialize = false;
    g_started = false;
    DEV_TEST_DEVICE = kDefaultTestDevice;
    Graveyard().clear();
}

// ---- banner ----

VuvBannerView::~VuvBannerView() {
    if (_bannerView) _bannerView->Destroy();
}

void VuvBannerView::Dispose() {
    Bury(std::move(_bannerView));
    ADUnitBase::Dispose();
}

void VuvBannerView::LoadAd() {
    // A closed unit makes no network request but still reports back, so that whoever waits for the
    // load is not left hanging.
    if (_curState == AD_UNIT_STATE::CLOSED) {
        OnLoadFeedback();
        return;
    }
    InitBanner();
    ADUnitBase::LoadAd();
}

// Replaces the current view with a new one and starts its load. A key "a;b" loads "a"; without a
// semicolon find gives npos and substr keeps the whole key. The callbacks are set before Load so
// that no answer can be missed.
void VuvBannerView::InitBanner() {
    Bury(std::move(_bannerView));
    // A banner record may list several ids; the network takes the first.
    _bannerView = std::make_unique<adsim::BannerView>(_key.substr(0, _key.find(';')));
    std::weak_ptr<int> life = _life;
    _bannerView->onAdLoaded = [this, life] {
        if (life.expired()) return;
        OnLoaded();
        OnImpression();
    };
    _bannerView->onAdFailedToLoad = [this, life](const adsim::AdError& e) {
        if (!life.expired()) OnError(e.message);
    };
    _bannerView->onPaid = [this, life](const adsim::AdValue& v) {
        if (!life.expired()) OnPaid(v.precision, v.micros);
    };
    _bannerView->Load();
}

void VuvBannerView::DestroyBanner() { Bury(std::move(_bannerView)); }

void VuvBannerView::RebuildRawUnit() {
    ADUnitBase::RebuildRawUnit();
    DestroyBanner();
}

void VuvBannerView::DisposeRawUnit() {
    ADUnitBase::DisposeRawUnit();
    DestroyBanner();
}

void VuvBannerView::CloseOnShow() {
    if (_curState != AD_UNIT_STATE::INIT) RebuildRawUnit();
}

void VuvBannerView::ShowBanner() {
    // With no view the call has no effect and is not remembered for a banner loaded later.
    if (_bannerView) _bannerView->Show();
}

void VuvBannerView::HideBanner() {
    if (_bannerView) _bannerView->Hide();
}

// ---- full-screen ----

VuvFullScreenAd::~VuvFullScreenAd() { DestroyAd(); }

void VuvFullScreenAd::Dispose() {
    DestroyAd();
    ADUnitBase::Dispose();
}

// May run repeatedly, as when Dispose is followed by the destructor: the second call finds no ad.
void VuvFullScreenAd::DestroyAd() {
    if (_ad) _ad->Destroy();
    _ad.reset();
}

void VuvFullScreenAd::LoadAd() {
    ADUnitBase::LoadAd();
    // The old ad goes before the request is made, so a failed load leaves the unit with none to
    // show.
    DestroyAd();
    std::weak_ptr<int> life = _life;
    auto done = [this, life](std::shared_ptr<adsim::FullScreenAd> ad, std::optional<adsim::AdError> error) {
        if (!life.expired()) ProcessLoaded(std::move(ad), error);
    };
    if (_rewarded) adsim::FullScreenAd::LoadRewarded(_key, std::move(done));
    else adsim::FullScreenAd::LoadInterstitial(_key, std::move(done));
}

void VuvFullScreenAd::ProcessLoaded(std::shared_ptr<adsim::FullScreenAd> ad, const std::optional<adsim::AdError>& error) {
    // An error counts as failure even if an ad came with it; a missing ad without an error is
    // reported with an empty message.
    if (!ad || error) {
        OnError(error ? error->message : std::string());
        AfterAnswer();
        return;
    }
    _ad = std::move(ad);
    std::weak_ptr<int> life = _life;
    // The handlers are attached before OnLoaded, so they are in place if that step leads straight
    // to a show.
    _ad->onPaid = [this, life](const adsim::AdValue& v) {
        if (!life.expired()) OnPaid(v.precision, v.micros);
    };
    _ad->onClosed = [this, life] {
        if (!life.expired()) OnClosed();
    };
    _ad->onFailedToShow = [this, life](const adsim::AdError& e) {
        if (!life.expired()) OnShowFailed(e.message);
    };
    OnLoaded();
    // Runs on the failure path too, after OnLoaded or OnError, so a rewarded unit reports its
    // availability after either result.
    AfterAnswer();
}

void VuvFullScreenAd::Show() {
    // A missing or unshowable ad ends in OnError; the base Show, the impression and the show event
    // are all skipped.
    if (!_ad || !_ad->CanShow()) {
        OnError("check show error");
        return;
    }
    ADUnitBase::Show();
    if (_rewarded) {
        std::weak_ptr<int> life = _life;
        _ad->Show([this, life] {
            if (!life.expired()) OnVideoReward();
        });
    } else {
        _ad->Show();
    }
    // Recorded as soon as the network's Show call returns; a later onFailedToShow does not take it
    // back.
    OnImpression();
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_ADMOB_AD_SHOW, static_cast<int>(_type));
}

void VuvRewardBasedVideoAd::Dispose() {
    // Cleared first, so nothing reached during the teardown can report a state change.
    calleeVideoStateChange = nullptr;
    VuvFullScreenAd::Dispose();
}

void VuvRewardBasedVideoAd::Show() {
    VuvFullScreenAd::Show();
    // Also runs when the base class refused the show, so listeners hear the current state either
    // way.
    StateChange(isAvaiable());
}

void VuvRewardBasedVideoAd::AfterAnswer() { StateChange(isAvaiable()); }

void VuvRewardBasedVideoAd::OnShowFailed(const std::string& message) {
    OnError(message);
    // Reports false without asking isAvaiable; the next load answer reports again through
    // AfterAnswer.
    StateChange(false);
}

void VuvRewardBasedVideoAd::OnClosed() {
    OnClose(true);
    // Sent after OnClose, so listeners hear that no video is ready once the close has been
    // handled.
    StateChange(false);
}

void VuvRewardBasedVideoAd::StateChange(bool avaiable) {
    // The callback may be empty, either because none was set when the unit was built or because
    // Dispose cleared it.
    if (calleeVideoStateChange) calleeVideoStateChange(avaiable);
}

} // namespace Ad

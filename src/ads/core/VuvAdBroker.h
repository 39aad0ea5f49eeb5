#pragma once
// The AdMob adapter: starts the network and builds the unit of a record by its format. Each unit
// class turns the network's answers into the unit's On... steps, so groups, queue and analytics
// see one life cycle for every format. The network raises its events on the main thread.
#include "ads/core/ADUnitBase.h"
#include "ads/core/AdCfg.h"
#include "ads/core/IBanner.h"
#include "ads/core/INative.h"
#include "platform/ads/AdNetwork.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ad {

class VuvAdBroker {
public:
    VuvAdBroker() = delete;

    static inline bool hasInitialize = false;
    // The default test device; empty (and never set) in builds without test devices.
    static std::string DEV_TEST_DEVICE;
    // The fixed test devices that follow the default one; empty in builds without test devices.
    static const std::vector<std::string>& FixedTestDevices();

    // Starts the network once; the configuration is not read.
    static void InitMob(const AdCfg& cfg);
    static void HandleInitCompleteAction();
    static std::unique_ptr<ADUnitBase> GenUnit(const AdUnitRawData& info);
    // "banner", "interstitial", "rewarded", "native"; none for a native interstitial; "" otherwise.
    static std::optional<std::string> GetAdFormat(AD_TYPE adType);
    static std::string GetAdapterResponseExtra(const std::string& keyName,
                                               const std::map<std::string, std::string>* respExtras);
    static void ShowIAAResErrorInfo(const adsim::AdError* adError);

    static void ResetForTests();
};

// The bottom adaptive banner. Its ad counts as shown as soon as it arrives.
class VuvBannerView : public ADUnitBase, public IBanner {
public:
    ~VuvBannerView() override;
    void Dispose() override;
    void LoadAd() override;
    void RebuildRawUnit() override;
    void DisposeRawUnit() override;
    void Show() override { ADUnitBase::Show(); }

    void CloseOnShow() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowCollapsibleBanner() override {}
    void HideCollapsibleBanner() override {}

    const adsim::BannerView* view() const { return _bannerView.get(); }

private:
    void InitBanner();
    void DestroyBanner();
    std::unique_ptr<adsim::BannerView> _bannerView;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

// An interstitial or a rewarded video: keeps at most one loaded ad; every load drops the last.
class VuvFullScreenAd : public ADUnitBase {
public:
    explicit VuvFullScreenAd(bool rewarded) : _rewarded(rewarded) {}
    ~VuvFullScreenAd() override;
    void Dispose() override;
    void LoadAd() override;
    void Show() override;

    bool hasAd() const { return _ad != nullptr; }

protected:
    void ProcessLoaded(std::shared_ptr<adsim::FullScreenAd> ad, const std::optional<adsim::AdError>& error);
    void DestroyAd();
    virtual void AfterAnswer() {}
    virtual void OnShowFailed(const std::string& message) { OnError(message); }
    virtual void OnClosed() { OnClose(true); }

    bool _rewarded;
    std::shared_ptr<adsim::FullScreenAd> _ad;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class VuvInterstitialAd : public VuvFullScreenAd {
public:
    VuvInterstitialAd() : VuvFullScreenAd(false) {}
};

class VuvRewardBasedVideoAd : public VuvFullScreenAd {
public:
    VuvRewardBasedVideoAd() : VuvFullScreenAd(true) {}
    void Dispose() override;
    void Show() override;

    calleeBool2Void calleeVideoStateChange;

private:
    void AfterAnswer() override;
    void OnShowFailed(const std::string& message) override;
    void OnClosed() override;
    void StateChange(bool avaiable);
};

// The native placeholders: the network of this game serves no native ad, so GenUnit never
// builds a native unit and the wrapper draws nothing.
class VuvNativeAdWrapper : public INativeWrapper {
public:
    void Show() override {}
    void Dispose() override {}
    AD_CHANNEL GetAdChannel() const override { return AD_CHANNEL::GOOGLE; }
    void Show(int, int, int, int, NATIVE_STYLE) override {}
};

class VuvNativeView : public ADUnitBase, public INativeUnit {
public:
    void Dispose() override { ADUnitBase::Dispose(); }
    // No network call: only the load start.
    void LoadAd() override { ADUnitBase::LoadAd(); }
    std::shared_ptr<INativeWrapper> PopAsWrapper() override { return nullptr; }

    void HandleAdLoaded() { OnLoaded(); }
    void HandleAdFailedToLoad(const std::string& message) { OnError(message); }
    void HandleAdClosed() { OnClose(true); }
    void HandleAdPaidEvent(const adsim::AdValue& value) { OnPaid(value.precision, value.micros); }
    void HandleAdOpened() {}
    void RebuildNativeAd() {}
};

} // namespace Ad

#pragma once
// The game's host of the ad layer, a persistent component of the first scene: it drives the
// layer's clock every frame from its creation on and, once the service layer is ready, installs
// the callbacks through which the layer reaches the game, deploys the built-in configuration and
// starts the ad rules. A second agent in a later scene destroys itself.
#include "ads/core/INative.h"
#include "library/SingletonMonoBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"

#include <any>
#include <cstdint>
#include <string>

class Camera;

class AdAgent : public VorLabs::SingletonMonoBase<AdAgent> {
public:
    // The ads-disabled switch: a stored setting, off unless turned on.
    static constexpr const char* NO_ADS_KEY = "ad_no_ads";
    static bool IsNoAds();
    // Stores the switch and announces the change (NO_AD_UPDATE).
    static void SetNoAds(bool on);

    // The agent of the scene; throws when there is none (ask HasInstance first).
    static AdAgent& inst();
    static bool HasInstance() { return SingletonMonoBase::inst() != nullptr; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void InitAd();
    void DeployAd();
    void AppStart();
    // Every banner goes, and the native banner holder is forgotten.
    void CloseAllBanner();

    static int DailyShowCnt(const std::string&) { return 0; }
    static void ShowOnce4DailySave(const std::string&) {}
    int FetchLastGameName() const { return lastJoinGame; }
    // True one time in ten.
    static bool NeedTrapNativeInterstitial();
    static void OnNativeInterstitialCatchOnce() {}
    Ad::IFBNativeBannerHolder* FetchNativeBannerHolder() const { return _fbNativeBannerHolder; }
    void SetNativeBannerHolder(Ad::IFBNativeBannerHolder* holder) { _fbNativeBannerHolder = holder; }
    // A collector that only writes one log line; InitAd does not install it.
    static void CollectAdData(const std::string& strEvent, const std::string& source, const std::string& unit,
                              const std::string& reason, double loadSec, std::int64_t game, std::int64_t fcnt,
                              std::int64_t ftotal);

    bool isInit() const { return _hasInit; }
    bool appStarted() const { return _isStart; }

    int lastJoinGame = 0;

private:
    void OnAdInitComplete(const std::any&);
    void OnNoAdUpdate();

    bool _hasInit = false;
    bool _isStart = false;
    Ad::IFBNativeBannerHolder* _fbNativeBannerHolder = nullptr; // not owned
};

// The ad layer's view of the main camera: the component on the main camera stores its camera.
class AdCamera : public MonoBehaviour {
public:
    void Awake() override;

    // The camera of the last AdCamera created; none when there is none (or it is gone).
    static Camera* FetchMainCamera();
    // The screen position of a world position through that camera; the position itself without one.
    static Vector3 CvtPos2Screen(const Vector3& pos);
};

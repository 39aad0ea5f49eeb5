#pragma once
// The game's host of the ad layer: started once the service layer is ready, it installs the
// callbacks through which the layer reaches the game, deploys the built-in configuration, starts
// the ad rules and drives the layer's clock every frame (from its creation on).
#include "library/SingletonBase.h"

#include <any>
#include <string>

class AdAgent : public VorLabs::SingletonBase<AdAgent> {
public:
    // The ads-disabled switch: a stored setting, off unless turned on.
    static constexpr const char* NO_ADS_KEY = "ad_no_ads";
    static bool IsNoAds();
    // Stores the switch and announces the change (NO_AD_UPDATE).
    static void SetNoAds(bool on);

    void InitAd();
    void DeployAd();
    void AppStart();
    void CloseAllBanner();
    // The per-frame tick: the ad clock follows the real-time clock.
    void OnUpdate();

    static int DailyShowCnt(const std::string&) { return 0; }
    static void ShowOnce4DailySave(const std::string&) {}
    int FetchLastGameName() const { return lastJoinGame; }

    bool isInit() const { return _hasInit; }
    bool appStarted() const { return _isStart; }

    int lastJoinGame = 0;

private:
    friend class VorLabs::SingletonBase<AdAgent>;
    AdAgent();
    void EnsureTicker();
    void OnAdInitComplete(const std::any&);
    void OnNoAdUpdate();

    bool _hasInit = false;
    bool _isStart = false;
};

#pragma once
// The game's ad rules: when an interstitial, a rewarded video or the banner may show. Game code
// asks for an interstitial with a delay only, and for a rewarded video through the watch-ad
// button; the loading and showing go to the ad facade. Main thread only.
#include "economy/features/FeatureEnum.h"
#include "library/DelegateDef.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class AdLabor {
public:
    AdLabor() = delete;

    enum class EnumAdState { None = 0, WaitToShowInsertAd = 1, ShowingInsertAd = 2, ShowingVideoAd = 3 };

    // Real seconds after any full-screen ad closed (or the start check) before an interstitial may show.
    static constexpr float INSERT_GAP_SEC = 120.f;
    static constexpr float INSERT_LOAD_CHECK_SEC = 10.f;
    static constexpr float BANNER_FIRST_SEC = 5.f;
    static constexpr float BANNER_REPEAT_SEC = 300.f;

    static void OnAdSDKReady();
    static void OnAppStartCheck();
    static bool CanShowInsertAd();
    static void ShowInsertAd(float delay);
    static void CancelShowInsertAd();
    // onVideoClose(canRwd) runs once for every request: true only when the player earned the reward.
    static void ShowVideo(const std::string& adScnenName, const VorLabs::DelegateDef::calleeBool2Void& onVideoClose);
    static void OnVideoClose();
    static void ShowBanner();
    static void HideBanner();
    static void OnVideoStateChange(bool avaiable);

    static bool hasInit() { return _hasInit; }
    static EnumAdState adState() { return _adState; }
    static float lastVideoClose() { return _lastVideoClose; }
    static bool insertWaiting() { return _adState == EnumAdState::WaitToShowInsertAd; }

    // Back to the start values, timers and listeners dropped. For tests.
    static void ResetForTests();

private:
    static void ShowInsertAdDelayed();
    static void OnInsertClosed();
    static void OnVideoClosed(const std::string& scene, const VorLabs::DelegateDef::calleeBool2Void& onVideoClose,
                              bool canRwd);
    static void OnFeatureUnlocked(GameLogic::FeatureEnum feature);
    static float Now();
    static bool IsNoAds();

    static inline bool _hasInit = false;
    static inline float _lastVideoClose = 0.f;
    static inline EnumAdState _adState = EnumAdState::None;
    static inline bool _started = false;
    static inline std::vector<std::uint32_t> _timers;
};

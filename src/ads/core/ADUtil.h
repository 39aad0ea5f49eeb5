#pragma once
// The ad layer's glue to its host: the ad clock, the callbacks the host installs and the load
// time-out. The host sets the callbacks before the configuration is deployed.
#include "ads/core/AdCfg.h"
#include "ads/core/INative.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Camera;
class GameObject;
class MonoBehaviour;

namespace Ad {

class ADUnitBase;
class ADSceneBase;

using calleeCollectAD = std::function<void(const std::string& strEvent, const std::string& source,
                                           const std::string& unit, const std::string& reason, double loadSec,
                                           std::int64_t game, std::int64_t fcnt, std::int64_t ftotal,
                                           const std::string& scene, const std::string& group, int adType,
                                           int paidType, double paidValue)>;
using calleeMainThread = std::function<void(std::function<void()>)>;
using calleePipelineInovke = std::function<void(std::function<void()>)>;
using calleeInt2Void = std::function<void(int)>;
using calleeBytes2Void = std::function<void(const std::vector<std::uint8_t>&)>;
using calleeVoid2Bool = std::function<bool()>;
using calleeFetchMainCamera = std::function<Camera*()>;
using calleeFetchNative2Show = std::function<void(std::shared_ptr<INativeWrapper>)>;
using calleeFetchFBBannerHolder = std::function<IFBNativeBannerHolder*()>;
using calleeString2Int = std::function<int(const std::string&)>;
using calleeStr2Void = std::function<void(const std::string&)>;
using calleeVoid2Int = std::function<int()>;
using calleeVoid2Void = std::function<void()>;
using calleeBool2Void = std::function<void(bool)>;
using calleeUnitBack = std::function<void(ADUnitBase&)>;
// The callback types of the layer, under the name the host code knows them by.
struct ADExternalHandleDef {
    using calleeCollectAD = ::Ad::calleeCollectAD;
    using calleeMainThread = ::Ad::calleeMainThread;
    using calleePipelineInovke = ::Ad::calleePipelineInovke;
    using calleeInt2Void = ::Ad::calleeInt2Void;
    using calleeBool2Void = ::Ad::calleeBool2Void;
    using calleeBytes2Void = ::Ad::calleeBytes2Void;
    using calleeStr2Void = ::Ad::calleeStr2Void;
    using calleeVoid2Void = ::Ad::calleeVoid2Void;
    using calleeString2Int = ::Ad::calleeString2Int;
    using calleeVoid2Bool = ::Ad::calleeVoid2Bool;
    using calleeVoid2Int = ::Ad::calleeVoid2Int;
    using calleeFetchMainCamera = ::Ad::calleeFetchMainCamera;
    using calleeUnitBack = ::Ad::calleeUnitBack;
    using calleeFetchNative2Show = ::Ad::calleeFetchNative2Show;
    using calleeFetchFBBannerHolder = ::Ad::calleeFetchFBBannerHolder;
};

// Builds the network unit of a record (the network adapter installs it); none for a format it lacks.
using calleeGenUnit = std::function<std::unique_ptr<ADUnitBase>(const AdUnitRawData&)>;

class ADUtil {
public:
    ADUtil() = delete;

    static inline float realtimeSinceStartup = 0.f;
    static inline float _unitLoadOvertimeSec = 60.f;
    static inline bool isNoAds = false;

    static inline ::Ad::calleeCollectAD calleeADDataCollect;
    static inline ::Ad::calleeMainThread calleeMainThread;
    static inline std::vector<calleeVoid2Void> calleeMainTicker;
    static inline calleeVoid2Int calleeLastGameName;
    static inline calleeString2Int calleeDailyShowCnt;
    static inline calleeStr2Void calleeShowOnce4DailySave;
    static inline calleeBool2Void calleeVideoStateChange;
    static inline std::function<std::string()> calleeCountryCode;
    static inline calleeGenUnit calleeGenNetworkUnit;
    static inline ::Ad::calleeFetchMainCamera calleeFetchMainCamera;
    static inline calleePipelineInovke calleePipleInvoke;
    // Installed by the host; the layer itself never calls them.
    static inline calleeVoid2Bool calleeNativeInterstitialTrap;
    static inline calleeVoid2Void calleeNativeInterstitialCatchOnce;
    static inline Camera* _mainCamera = nullptr; // not read: the camera comes from the provider
    static constexpr float FACEBOOK_ERROR_REQ_CD = 35.0f;

    // The host's camera provider's answer; none without a provider.
    static Camera* validCamera4NativeAd();

    // Hands an action to the host's main-thread runner; with no runner installed it is dropped
    // (logged), since running it inside the caller would break the order the layer relies on.
    static void RunOnMainThread(std::function<void()> action);
    static bool IsUnitLoadOvertime(float startSec);
    static std::unique_ptr<ADUnitBase> GenUnit(const AdUnitRawData& info);
    static bool ContainBanner(const AdGroupRawData& info);
    static bool ContainNative(const AdGroupRawData& info);
    static int FetchDailyShowCntInScene(const std::string& sceneName, const std::string& groupName);
    static void ShowOnceInScene4DailySave(const std::string& sceneName, const std::string& groupName);
    static std::string GetSceneCheckResult(const std::string& newResult, const std::string& old);
    static void Collect(const std::string& strEvent, const std::string& source, const std::string& unit,
                        const std::string& reason, double loadSec, std::int64_t game, const std::string& scene,
                        const std::string& group, int adType, int paidType, double paidValue);

    // Installs the runner, the camera provider, the pipeline invoker and the default collector,
    // and adds the queue's timed check to the per-frame ticker (once more on every call).
    static void Init(::Ad::calleeMainThread threadMain, ::Ad::calleeFetchMainCamera fetchMainCamera,
                     calleePipelineInovke pipelineInvoke);
    // The host's long form: only the runner, the camera provider and the invoker are used.
    static void Init(GameObject* rootObj, MonoBehaviour* behaviour, int screenWidth, int screenHeight, float dpi,
                     const std::string& countryCode, ::Ad::calleeCollectAD collector,
                     ::Ad::calleeFetchFBBannerHolder fetchBannerHolder, int cutoutSize, float standardDpi,
                     bool bannerStartsHidden, ::Ad::calleeMainThread threadMain,
                     ::Ad::calleeFetchMainCamera fetchMainCamera, calleePipelineInovke pipelineInvoke);
    // The per-frame tick: the ad clock, then every ticker.
    static void OnUpdate(float secFromStar);
    static void DefaultCollectAD(const std::string& strEvent, const std::string& source, const std::string& unit,
                                 const std::string& reason, double loadSec, std::int64_t game, std::int64_t fcnt,
                                 std::int64_t ftotal, const std::string& scene, const std::string& group, int adType,
                                 int paidType, double paidValue);
    // The ads-disabled switch turned on: banners go, and nothing but rewarded videos is waited for.
    static void ClearForNoAds();
    // Whether the switch holds this scene back (a scene with no record is not held back).
    static bool LimitByNoAds(const ADSceneBase* scene);
    static void CloseAllBanner();
    // Replaces the network's default test device (builds with test devices only).
    static void DevAdmobTestDevice(const std::string& device);

    // Every slot back to its start value. For tests.
    static void ResetForTests();
};

} // namespace Ad

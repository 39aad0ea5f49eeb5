#pragma once
// The one entry point through which the game reaches outside services. Each operation forwards
// to the service layer's adapter for it; an operation whose service is absent answers harmlessly
// (false, the empty text, or nothing).
#include "library/SingletonBase.h"
#include "platform/lang/DateTime.h"
#include "platform/services/AnalyticsSink.h"
#include "services/FirebaseWrappers.h"
#include "services/IVorFirebaseRemoteConfig.h"
#include "services/StarkSDKManager.h"
#include "services/ThirdEvent.h"
#include "services/ThirdThread.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class GameObject;

class ThirdSDK : public VorLabs::SingletonBase<ThirdSDK> {
public:
    using calleeVoid2Int = std::function<int()>;

    // Start and events.
    // Stores the main-thread runner and the level provider and starts the service layer.
    void Init(ThirdEventMainThread mainThread, GameObject* rootObj, calleeVoid2Int fetchGameLv, bool banUmp);
    void OnActive();
    void AddListener(THIRD_EVENT_TYPE eventType, const ThirdEventListener& listener) {
        ThirdEvent::inst().AddListener(eventType, listener);
    }
    void RemoveListener(THIRD_EVENT_TYPE eventType, const ThirdEventListener& listener) {
        ThirdEvent::inst().RemoveListener(eventType, listener);
    }

    // Analytics.
    // Dropped when the name is on the ignore list.
    void SendAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params);
    // The ignore list does not apply.
    void SendFirebaseAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params);
    // Facebook app events: value 0 for a plain one.
    void SendFacebookAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params);
    void SendFacebookAnalyticsValueEvent(const std::string& eventName, const AnalyticsParams& params, float eventValue);
    // Singular and Adjust are not connected.
    void SendSingularAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params);
    void SendSingularAdRevenueEvent(const std::string& eventName, double amount);
    void SendSingularPurchaseRevenueEvent(const std::string& currency, double amount);
    void SendAdjustEvent(const std::string& eventToken);
    void SendAdjustRevenueEvent(const std::string& eventToken, double revenue);
    void SetUserProperty(const std::string& name, const std::string& property);
    // Answered by TET_FIREBASE_GET_INSTANCE_ID.
    void GetFirebaseInstanceId();
    bool IsFirebaseAvailable() const;
    bool IsFirebaseAvaliable() const { return false; }
    void StartAnalyticsLevel(const std::string& level);
    void FinishAnalyticsLevel(const std::string& level);
    void SetAnalyticsCurrentScreen(const std::string&, const std::string&) {}
    // No crash reporter is connected.
    void RecordException(const std::string& name, const std::string& reason, const std::string& stackTrace);
    // Comma-separated names; the list only grows.
    void SetIgnoreEvent(const std::string& ignoreStr);

    // Remote configuration.
    IVorFirebaseRemoteConfig& GetRemoteConfigInterface();
    void SetRemoteConfig(const std::map<std::string, Json>& dictCfg) { GetRemoteConfigInterface().SetDefault(dictCfg); }
    bool HasRemoteConfig(const std::string& key) { return GetRemoteConfigInterface().Contains(key); }
    template <class T> T GetRemoteConfigValue(const std::string& key) { return GetRemoteConfigInterface().GetValue<T>(key); }
    void FetchRemoteConfig() {}

    // Install, country and device data.
    std::uint32_t utcInstallTime() const;
    bool is1stInstall() const;
    std::string installCountry() const;
    std::uint32_t GetUtcSecond() const;
    // The device's current country code ("MY"); empty when the device cannot say.
    std::string GetCurCountryCode() const;
    // The same, or the country of the system language when the device names none.
    std::string GetCurFixedCountryCode() const;
    std::string GetAdvertisingId() const;
    std::string GetOSVersion() const;
    std::string GetOSBuild() const;
    std::string GetAppVersionCode() const;
    void GetAppSetId() {}
    // Answered by TET_GOOGLE_INSTALL_REFERRER when the platform knows one.
    void GetGoogleInstallReferrerInfo();
    int GetStandDpi() const { return 160; }
    bool HasBangs() const;
    int GetBangsHeight() const;
    void SetNotchFullScreen() {}

    // Consent and tracking permission.
    // onDone runs when the consent service answers (maybe off the main thread), in every case.
    void RequestUmpConsent(std::function<void()> onDone);
    // This platform has no tracking prompt: TET_IDFA_PERMISSION_REQ_COMPLETE with false.
    void RequestIDFAPermission(GameObject* rootObj);
    void SetThirdSdkIDFAPermission(bool) {}

    // Ad counters and revenue thresholds: the ad profile (which counts nothing) and the ad
    // analytics own them.
    int GetAdShowCnt(int adType) const;
    void AddAdShowSentEventParam(int adType, int adCnt, const std::string& eventName);
    void AddAdPaidSentEventParam(float checkPaid, std::uint32_t limitSec, const std::string& eventName);
    void SetAdsLTVThresholdVal(const std::string& val);
    double GetTotalAccumulatePaid() const;

    // Local notifications (badge -1).
    void ScheduleNotification(int id, const DateTime& triggerDateTime, const std::string& title, const std::string& text);
    void ScheduleNotification(int id, int triggerInSeconds, const std::string& title, const std::string& text);
    void CancelNotification(int id);
    void SetNotificationInitParams(bool, bool) {}
    void SubscribeFcmMessage(const std::string& topic);
    void UnsubscribeFcmMessage(const std::string& topic);

    // Vendor configuration, kept by the adapters.
    void SetAdjustConfig(const std::string& appToken);
    void SetAppsFlyerConfig(const std::string& appsFlyerKey, const std::string& appId);
    void SetAppsFlyerCheckEventCallback(std::function<bool(const std::string&)> callback);
    void StopAppsFlyerTrack();
    void SetBuglyConfig(const std::string& appId);
    void SetKochavaConfig(const std::string& appGuid, bool needGetAttr);
    void SetSingularConfig(const std::string& apiKey, const std::string& apiSecret);
    void SetTenjinConfig(const std::string& apiKey);
    void DelayGetTenjinDeeplink();
    void SetUMengConfig(const std::string& appKey, const std::string& channelId);
    void SetGoogleCloudConfig(const std::string& userId, const std::string& version, int sendInterval);
    void UpdateGameTotalTime(int totalTime);

    // Firebase storage, accounts and databases: wrappers that answer "interface not implement".
    std::shared_ptr<IVorFirebaseStorage> CreateFirebaseStorageInterface();
    std::shared_ptr<IVorFirebaseAuth> GetAuthInterface();
    std::shared_ptr<IVorFirebaseFirestore> GetFirebaseFirestoreInterface();
    std::shared_ptr<IVorFirebaseDatabase> GetFirebaseDatabaseInterface();
    void SetDataBaseUrl(const std::string&, const std::string&) {}
    void SaveDataToDatabase(const std::string&, bool) {}
    void GetDataFromDatabase() {}

    // The mini-game platform.
    void SetSrarkConfig(const std::string& appId, const std::string& secret, const std::string& version,
                        const std::string& dbEnv, const std::string& dbName);
    void StartNavigateToScene();
    void StartRecord();
    void StopRecord(bool needShare);
    void ShareRecord();
    void CreateShortcut();
    void LoadStarkCloudDBData();
    void CheckUpdateStarkDBData();
    bool HasStarkDBData(const std::string& key);
    void DeleteStarkDBData(const std::string& key);
    template <class T> T GetStarkDBData(const std::string& key, T defVal) { return StarkSDKManager::inst().GetStarkDBData<T>(key, defVal); }
    template <class T> void SetStarkDBData(const std::string& key, T val) { StarkSDKManager::inst().SetStarkDBData<T>(key, val); }

    // Publisher extras (not connected).
    void AddScriptableObject(const void* obj);
    bool ShouldShowQuarvelPrivacySettings() const;
    void ShowQuarvelPrivacySettings();
    void ShowQuarvelRateUs();

    // Social: sharing and invites go to Facebook; no account service is connected.
    void Share(const std::string& contentURL, const std::string& contentTitle, const std::string& contentDescription,
               const std::string& photoURL);
    void Invite(const std::string& message);
    void LoginWithFacebook() {}
    void LoginWithGoogle(const std::string&) {}
    void LoginAnonymous() {}
    void SignOut() {}
    bool HasLoggedin() const { return false; }
    std::string GetUserId() const { return {}; }
    std::string GetDisplayName() const { return {}; }

    static inline calleeVoid2Int fetchGameLv;

private:
    friend class VorLabs::SingletonBase<ThirdSDK>;
    ThirdSDK() = default;
};

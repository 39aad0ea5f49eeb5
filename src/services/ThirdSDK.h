#pragma once
// The one entry point through which the game reaches outside services. Each operation forwards
// to the service layer's adapter for it; an operation whose service is absent answers harmlessly
// (false, the empty text, or nothing).
#include "library/SingletonBase.h"
#include "platform/services/AnalyticsSink.h"
#include "services/ThirdEvent.h"
#include "services/ThirdThread.h"

#include <cstdint>
#include <functional>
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
    void SendFacebookAnalyticsEvent(const std::string&, const AnalyticsParams&) {}
    void SendFacebookAnalyticsValueEvent(const std::string&, const AnalyticsParams&, float) {}
    void SendSingularAnalyticsEvent(const std::string&, const AnalyticsParams&) {}
    void SendSingularAdRevenueEvent(const std::string&, double) {}
    void SendSingularPurchaseRevenueEvent(const std::string&, double) {}
    void SendAdjustEvent(const std::string&) {}
    void SendAdjustRevenueEvent(const std::string&, double) {}
    void SetUserProperty(const std::string& name, const std::string& property);
    // Answered by TET_FIREBASE_GET_INSTANCE_ID.
    void GetFirebaseInstanceId();
    bool IsFirebaseAvailable() const;
    bool IsFirebaseAvaliable() const { return false; }
    void StartAnalyticsLevel(const std::string&) {}
    void FinishAnalyticsLevel(const std::string&) {}
    void SetAnalyticsCurrentScreen(const std::string&, const std::string&) {}
    // No crash reporter is connected.
    void RecordException(const std::string&, const std::string&, const std::string&) {}
    // Comma-separated names; the list only grows.
    void SetIgnoreEvent(const std::string& ignoreStr);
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

    // Social: no account service is connected.
    void Share(const std::string&, const std::string&, const std::string&, const std::string&) {}
    void Invite(const std::string&) {}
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

#pragma once
// What every service adapter needs to know about this install and this device: when and in
// which country the app first ran, which analytics events are switched off, and the consent step.
#include "library/SingletonBase.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

class CommonManager : public VorLabs::SingletonBase<CommonManager> {
public:
    static constexpr int BANGS_HEIGHT = 60;

    // A stored value that does not read back is logged and recorded again, as at a first launch.
    void InitInstallUtc();
    void InitInstallCountry();
    void Init() {
        InitInstallUtc();
        InitInstallCountry();
    }

    std::uint32_t utcInstallTime() const { return utcInstall; }
    bool is1stInstall() const { return _is1stInstall; }
    const std::string& installCountry() const { return _installCountry; }
    std::uint32_t GetUtcSecond() const;

    // Splits at every comma, empty pieces included; earlier entries stay.
    void SetIgnoreEvent(const std::string& ignoreStr);
    bool IsIgnoreEvent(const std::string& eventName) const { return ignoreEventDict.contains(eventName); }

    // consentResponse runs once the consent step is over, whatever its outcome, on the thread the
    // consent service answers on. A second request replaces the stored callback.
    void RequestUmpConsent(std::function<void()> consentResponse);

    std::string GetCurCountryCode() const;
    std::string GetCurFixedCountryCode() const;
    std::string GetAdvertisingId() const;
    std::string GetOSVersion() const;
    std::string GetOSBuild() const;
    std::string GetAppVersionCode() const;
    int GetStandDpi() const { return 160; }
    bool HasBangs() const;
    int GetBangsHeight() const { return HasBangs() ? BANGS_HEIGHT : 0; }

    // Asks the platform for the install referrer; the answer comes back as
    // OnInstallReferrerEventsFinishedEvent.
    void GetGoogleInstallReferrerInfo();
    void OnInstallReferrerEventsFinishedEvent(const std::map<std::string, std::string>& data);
    void GetAppSetId() {}
    void OnGetAppSetIdFinished(const std::string& id);
    void SetNotchFullScreen() {}
    void SetAdmobAudienceNetworkMediationIDFAPermission(bool) {}

    void RequestIDFAPermission();
    // Passed on to the Facebook and Kochava adapters.
    void SetThirdSdkIDFAPermission(bool isPermission);

private:
    friend class VorLabs::SingletonBase<CommonManager>;
    CommonManager() = default;
    void RecordInstallUtc();
    void OnIdfaRetry(const std::any&);
    void OnIdfaInternalComplete(const std::any&);

    std::uint32_t utcInstall = 0;
    bool _is1stInstall = false;
    std::string _installCountry;
    std::map<std::string, int> ignoreEventDict;
    std::function<void()> umpConsentResponse;
};

#pragma once
// Device facts that only the native side can answer, asked through the native bridge.
#include <string>

class LocalUtil {
public:
    static constexpr int MAX_RETRY_CNT = 3;

    // The maker's locale helper ("LocaleHelper" "countryCode"); empty when the call fails.
    static std::string CurCountryCode();
    // The same, or the country of the system language when the device names none.
    static std::string CurFixedCountryCode();
    static std::string Lang2CountryCode();
    // "AdvertisingIdClient" "getId"; empty when the client is missing or fails.
    static std::string GetAdvertisingId();
    // These let a failing call through to the caller.
    static std::string GetOSVersion();
    static std::string GetOSBuild();
    static std::string GetAppVersionCode();

    // The device's answer to the tracking-permission prompt.
    static void onReqIDFAPermissionCallback(bool isPermission, bool needRetry);
    static int retryCnt() { return _retryCnt; }
    static void ResetForTests() { _retryCnt = 0; }

private:
    static inline int _retryCnt = 0;
};

/*
 * Asks the native bridge for country, advertising id and version data, and decides whether a
 * refused tracking permission is asked for again or reported as final.
 */
#include "services/LocalUtil.h"

#include "library/DeviceInfo.h"
#include "library/NativeBridge.h"
#include "services/ThirdEvent.h"

#include <exception>

std::string LocalUtil::CurCountryCode() {
    try {
        return NativeBridge::CallStaticString("LocaleHelper", "countryCode");
    } catch (const std::exception&) {
        return {};
    }
}

std::string LocalUtil::CurFixedCountryCode() {
    // An empty code stands for both a failed call and an empty native answer. The fallback can be
    // empty too, for example when the system language is English, so callers must still handle an
    // empty result.
    std::string code = CurCountryCode();
    return code.empty() ? Lang2CountryCode() : code;
}

std::string LocalUtil::Lang2CountryCode() {
    switch (DeviceInfo::systemLanguage()) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return "CN";
        case SystemLanguage::Korean: return "KR";
        case SystemLanguage::Portuguese: return "BR";
        case SystemLanguage::Russian: return "RU";
        case SystemLanguage::ChineseTraditional: return "TW";
        default: return {};
    }
}

std::string LocalUtil::GetAdvertisingId() {
    try {
        return NativeBridge::CallStaticString("AdvertisingIdClient", "getId");
    } catch (const std::exception&) {
        return {};
    }
}

std::string LocalUtil::GetOSVersion() { return NativeBridge::CallStaticString("LocaleHelper", "getOSVersion"); }
std::string LocalUtil::GetOSBuild() { return NativeBridge::CallStaticString("LocaleHelper", "getOSBuild"); }
std::string LocalUtil::GetAppVersionCode() {
    return std::to_string(NativeBridge::CallStaticInt("PackageManager", "versionCode"));
}

void LocalUtil::onReqIDFAPermissionCallback(bool isPermission, bool needRetry) {
    // Refusals are retried at most MAX_RETRY_CNT times. With (false, true) on four calls, the
    // first three raise the count to 1, 2 and 3 and send the retry event; the fourth reports
    // completion with false. A grant leaves the count as it is.
    if (!isPermission && needRetry && _retryCnt < MAX_RETRY_CNT) {
        ++_retryCnt;
        ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_IDFA_PERMISSION_RETRY);
        return;
    }
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_IDFA_PERMISSION_REQ_INTERNAL_COMPLETE, isPermission);
}

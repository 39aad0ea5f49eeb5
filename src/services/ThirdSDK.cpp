#include "services/ThirdSDK.h"

#include "services/CommonManager.h"
#include "services/FirebaseSDK.h"
#include "services/InternalSdkManager.h"

void ThirdSDK::Init(ThirdEventMainThread mainThread, GameObject* rootObj, calleeVoid2Int fetchLevel, bool banUmp) {
    ThirdThread::inst().SetMainThread(std::move(mainThread));
    fetchGameLv = fetchLevel;
    FirebaseSDK::fetchGameLv = std::move(fetchLevel);
    InternalSdkManager::inst().Init(rootObj, banUmp);
}

void ThirdSDK::OnActive() { InternalSdkManager::inst().OnActive(); }

void ThirdSDK::SendAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params) {
    if (CommonManager::inst().IsIgnoreEvent(eventName)) return;
    FirebaseSDK::inst().SendAnalyticsEvent(eventName, params);
}

void ThirdSDK::SendFirebaseAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params) {
    FirebaseSDK::inst().SendAnalyticsEvent(eventName, params);
}

void ThirdSDK::SetUserProperty(const std::string& name, const std::string& property) {
    FirebaseSDK::inst().SetUserProperty(name, property);
}
void ThirdSDK::GetFirebaseInstanceId() { FirebaseSDK::inst().GetFirebaseInstanceId(); }
bool ThirdSDK::IsFirebaseAvailable() const { return FirebaseSDK::inst().IsFirebaseAvailable(); }
void ThirdSDK::SetIgnoreEvent(const std::string& ignoreStr) { CommonManager::inst().SetIgnoreEvent(ignoreStr); }

std::uint32_t ThirdSDK::utcInstallTime() const { return CommonManager::inst().utcInstallTime(); }
bool ThirdSDK::is1stInstall() const { return CommonManager::inst().is1stInstall(); }
std::string ThirdSDK::installCountry() const { return CommonManager::inst().installCountry(); }
std::uint32_t ThirdSDK::GetUtcSecond() const { return CommonManager::inst().GetUtcSecond(); }
std::string ThirdSDK::GetCurCountryCode() const { return CommonManager::inst().GetCurCountryCode(); }
std::string ThirdSDK::GetCurFixedCountryCode() const { return CommonManager::inst().GetCurFixedCountryCode(); }
std::string ThirdSDK::GetAdvertisingId() const { return CommonManager::inst().GetAdvertisingId(); }
std::string ThirdSDK::GetOSVersion() const { return CommonManager::inst().GetOSVersion(); }
std::string ThirdSDK::GetOSBuild() const { return CommonManager::inst().GetOSBuild(); }
std::string ThirdSDK::GetAppVersionCode() const { return CommonManager::inst().GetAppVersionCode(); }
void ThirdSDK::GetGoogleInstallReferrerInfo() { CommonManager::inst().GetGoogleInstallReferrerInfo(); }
bool ThirdSDK::HasBangs() const { return CommonManager::inst().HasBangs(); }
int ThirdSDK::GetBangsHeight() const { return CommonManager::inst().GetBangsHeight(); }

void ThirdSDK::RequestUmpConsent(std::function<void()> onDone) { CommonManager::inst().RequestUmpConsent(std::move(onDone)); }

void ThirdSDK::RequestIDFAPermission(GameObject*) {
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_IDFA_PERMISSION_REQ_COMPLETE, false);
}

/*
 * Routes the game's service calls to the singletons that carry them out. Init comes first: it
 * installs the main-thread runner that event delivery depends on, shares the level provider, and
 * then starts the sequence in InternalSdkManager. After that most methods are a single forward,
 * and results come back either as return values or later as ThirdEvent events. The few decisions
 * taken here are the ignore-list check, the fixed value of plain Facebook events, the notification
 * badge and the tracking-permission answer.
 */
#include "services/ThirdSDK.h"

#include "ads/game/AdProfileManager.h"
#include "ads/game/InternalEventManager.h"
#include "services/CollectAdapters.h"
#include "services/CommonManager.h"
#include "services/FacebookSDK.h"
#include "services/UTNotificationsManager.h"
#include "services/VendorAdapters.h"
#include "services/FirebaseSDK.h"
#include "services/InternalSdkManager.h"

void ThirdSDK::Init(ThirdEventMainThread mainThread, GameObject* rootObj, calleeVoid2Int fetchLevel, bool banUmp) {
    // Must come first: SendEvent drops events while no runner is set, so anything announced during
    // the start below would be lost.
    ThirdThread::inst().SetMainThread(std::move(mainThread));
    // Three separate copies of the provider are stored, so assigning one later does not change the
    // others. The parameter is moved only in the last of them; moving it earlier would leave the
    // following ones without a dependable value.
    fetchGameLv = fetchLevel;
    FirebaseSDK::fetchGameLv = fetchLevel;
    GoogleCloudManager::fetchGameLv = std::move(fetchLevel);
    // Last, so that services started from here already find the runner and the level provider in
    // place.
    InternalSdkManager::inst().Init(rootObj, banUmp);
}

void ThirdSDK::OnActive() { InternalSdkManager::inst().OnActive(); }

void ThirdSDK::SendAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params) {
    // After SetIgnoreEvent("level_start"), a "level_start" sent here ends without a message, while
    // the same name sent through SendFirebaseAnalyticsEvent still goes to FirebaseSDK.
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

// These queries keep no copy here: each call asks CommonManager again, so a caller that needs a
// stable value should hold on to its own.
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

// The callback is moved on, so nothing of it remains here. As it may run on another thread, it
// should hand game work to the main thread, for example through ThirdEvent::SendEvent.
void ThirdSDK::RequestUmpConsent(std::function<void()> onDone) { CommonManager::inst().RequestUmpConsent(std::move(onDone)); }

void ThirdSDK::RequestIDFAPermission(GameObject*) {
    // The answer is queued, not delivered inside this call. A listener added right after the
    // request still hears it if it is registered before the next pump. The parameter holds a bool,
    // so read it with any_cast<bool>.
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_IDFA_PERMISSION_REQ_COMPLETE, false);
}

void ThirdSDK::SendFacebookAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params) {
    // The ignore list is not consulted on this path or on the Singular and Adjust ones; a caller
    // that wants filtering has to do it first.
    FacebookSDK::inst().SendAnalyticsEventDirect(eventName, params, 0.f);
}
void ThirdSDK::SendFacebookAnalyticsValueEvent(const std::string& eventName, const AnalyticsParams& params, float eventValue) {
    FacebookSDK::inst().SendAnalyticsEventDirect(eventName, params, eventValue);
}
void ThirdSDK::SendSingularAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params) {
    SingularManager::inst().SendAnalyticsEvent(eventName, params);
}
void ThirdSDK::SendSingularAdRevenueEvent(const std::string& eventName, double amount) {
    // The text is an event name here but a currency in SendSingularPurchaseRevenueEvent. Both take
    // a string and a double, so the compiler does not notice when one is called for the other.
    SingularManager::inst().SendAdRevenueEvent(eventName, amount);
}
void ThirdSDK::SendSingularPurchaseRevenueEvent(const std::string& currency, double amount) {
    SingularManager::inst().SendPurchaseRevenueEvent(currency, amount);
}
void ThirdSDK::SendAdjustEvent(const std::string& eventToken) { AdjustManager::inst().SendEvent(eventToken); }
void ThirdSDK::SendAdjustRevenueEvent(const std::string& eventToken, double revenue) {
    AdjustManager::inst().SendRevenueEvent(eventToken, revenue);
}
void ThirdSDK::StartAnalyticsLevel(const std::string& level) { UMengManager::inst().StartAnalyticsLevel(level); }
void ThirdSDK::FinishAnalyticsLevel(const std::string& level) { UMengManager::inst().FinishAnalyticsLevel(level); }
void ThirdSDK::RecordException(const std::string& name, const std::string& reason, const std::string& stackTrace) {
    BuglyManager::inst().RecordException(name, reason, stackTrace);
}

// Returned by reference, not as a copy. SetRemoteConfig, HasRemoteConfig and GetRemoteConfigValue
// go through this call too, so they and direct callers use the same interface.
IVorFirebaseRemoteConfig& ThirdSDK::GetRemoteConfigInterface() { return FirebaseSDK::inst().GetRemoteConfigInterface(); }

int ThirdSDK::GetAdShowCnt(int adType) const { return AdProfileManager::inst().GetAdShowCnt(adType); }
void ThirdSDK::AddAdShowSentEventParam(int adType, int adCnt, const std::string& eventName) {
    // The order is ad type, count, event name. The first two are both int, so swapped arguments
    // would still compile.
    AdProfileManager::inst().AddAdShowSentEventParam(adType, adCnt, eventName);
}
void ThirdSDK::AddAdPaidSentEventParam(float checkPaid, std::uint32_t limitSec, const std::string& eventName) {
    // limitSec is unsigned: a negative argument would wrap to a huge limit, -1 becoming
    // 4,294,967,295.
    InternalEventManager::inst().AddAdPaidSentEventParam(checkPaid, limitSec, eventName);
}
// The text is passed on unparsed; its format is a matter for InternalEventManager.
void ThirdSDK::SetAdsLTVThresholdVal(const std::string& val) { InternalEventManager::inst().SetAdsLTVThresholdVal(val); }
double ThirdSDK::GetTotalAccumulatePaid() const { return InternalEventManager::inst().GetTotalAccumulatePaid(); }

void ThirdSDK::ScheduleNotification(int id, const DateTime& triggerDateTime, const std::string& title, const std::string& text) {
    // This overload takes a point in time and the next one a delay: an int such as 3600 selects
    // the delay. The id is the caller's choice and the handle that CancelNotification takes, so
    // keep it if the notification may have to be withdrawn.
    UTNotificationsManager::inst().ScheduleNotification(id, triggerDateTime, title, text, -1);
}
void ThirdSDK::ScheduleNotification(int id, int triggerInSeconds, const std::string& title, const std::string& text) {
    UTNotificationsManager::inst().ScheduleNotification(id, triggerInSeconds, title, text, -1);
}
void ThirdSDK::CancelNotification(int id) { UTNotificationsManager::inst().CancelNotification(id); }
// The topic is passed on unchanged, so unsubscribing needs the same text that was used here.
void ThirdSDK::SubscribeFcmMessage(const std::string& topic) { FirebaseSDK::inst().SubscribeMessage(topic); }
void ThirdSDK::UnsubscribeFcmMessage(const std::string& topic) { FirebaseSDK::inst().UnsubscribeMessage(topic); }

void ThirdSDK::SetAdjustConfig(const std::string& appToken) { AdjustManager::inst().SetAdjustConfig(appToken); }
void ThirdSDK::SetAppsFlyerConfig(const std::string& appsFlyerKey, const std::string& appId) {
    // Key first, then app id. Both are strings, so a swap compiles and would only show at run
    // time.
    AppsFlyerManager::inst().SetAppsFlyerConfig(appsFlyerKey, appId);
}
void ThirdSDK::SetAppsFlyerCheckEventCallback(std::function<bool(const std::string&)> callback) {
    // The callback is moved into the adapter and may outlive the caller, so it must not capture
    // references to short-lived objects.
    AppsFlyerManager::inst().SetCheckAnalyticsEventCallback(std::move(callback));
}
void ThirdSDK::StopAppsFlyerTrack() { AppsFlyerManager::inst().StopAppsFlyerTrack(); }
void ThirdSDK::SetBuglyConfig(const std::string& appId) { BuglyManager::inst().SetBuglyConfig(appId); }
void ThirdSDK::SetKochavaConfig(const std::string& appGuid, bool needGetAttr) {
    KochavaManager::inst().SetKochavaConfig(appGuid, needGetAttr);
}
void ThirdSDK::SetSingularConfig(const std::string& apiKey, const std::string& apiSecret) {
    SingularManager::inst().SetSingularConfig(apiKey, apiSecret);
}
void ThirdSDK::SetTenjinConfig(const std::string& apiKey) { TenjinManager::inst().SetTenjinConfig(apiKey); }
void ThirdSDK::DelayGetTenjinDeeplink() { TenjinManager::inst().DelayGetDeeplink(); }
void ThirdSDK::SetUMengConfig(const std::string& appKey, const std::string& channelId) {
    UMengManager::inst().SetUMengConfig(appKey, channelId);
}
void ThirdSDK::SetGoogleCloudConfig(const std::string& userId, const std::string& version, int sendInterval) {
    GoogleCloudManager::inst().SetGoogleCloudConfig(userId, version, sendInterval);
}
// Overwrites the total and does not add to it: calls with 100 and then 160 leave 160, so pass the
// full time and not the increase.
void ThirdSDK::UpdateGameTotalTime(int totalTime) { GoogleCloudManager::inst().totalGameTime = totalTime; }

std::shared_ptr<IVorFirebaseStorage> ThirdSDK::CreateFirebaseStorageInterface() {
    // The shared_ptr gives the caller a share in the ownership, so the wrapper stays alive for as
    // long as the caller keeps it. The same holds for the three getters below.
    return FirebaseSDK::inst().CreateFirebaseStorageInterface();
}
std::shared_ptr<IVorFirebaseAuth> ThirdSDK::GetAuthInterface() { return FirebaseSDK::inst().GetAuthInterface(); }
std::shared_ptr<IVorFirebaseFirestore> ThirdSDK::GetFirebaseFirestoreInterface() { return FirebaseSDK::inst().GetFirestoreInterface(); }
std::shared_ptr<IVorFirebaseDatabase> ThirdSDK::GetFirebaseDatabaseInterface() {
    return FirebaseSDK::inst().GetFirebaseDatabaseInterface();
}

void ThirdSDK::SetSrarkConfig(const std::string& appId, const std::string& secret, const std::string& version,
                              const std::string& dbEnv, const std::string& dbName) {
    // Five strings in a row: app id, secret, version, database environment, database name. The
    // order must match StarkSDKManager::SetSrarkConfig, as the compiler cannot tell them apart.
    StarkSDKManager::inst().SetSrarkConfig(appId, secret, version, dbEnv, dbName);
}
// This call and the recording, shortcut and cloud-load calls after it end in empty bodies in
// StarkSDKManager, so no event follows and the recording fields stay as they are.
void ThirdSDK::StartNavigateToScene() { StarkSDKManager::inst().StartNavigateToScene(); }
void ThirdSDK::StartRecord() { StarkSDKManager::inst().StartRecord(); }
void ThirdSDK::StopRecord(bool needShare) { StarkSDKManager::inst().StopRecord(needShare); }
void ThirdSDK::ShareRecord() { StarkSDKManager::inst().ShareRecord(); }
void ThirdSDK::CreateShortcut() { StarkSDKManager::inst().CreateShortcut(); }
void ThirdSDK::LoadStarkCloudDBData() { StarkSDKManager::inst().LoadCloudDBData(); }
void ThirdSDK::CheckUpdateStarkDBData() { StarkSDKManager::inst().CheckUpdateStarkDBData(); }
// False for every key, which matches GetStarkDBData handing back the caller's default.
bool ThirdSDK::HasStarkDBData(const std::string& key) { return StarkSDKManager::inst().HasStarkDBData(key); }
void ThirdSDK::DeleteStarkDBData(const std::string& key) { StarkSDKManager::inst().DeleteStarkDBData(key); }

// A raw pointer is passed on. Nothing here extends the object's life or records its type, so the
// caller stays responsible for both.
void ThirdSDK::AddScriptableObject(const void* obj) { QuarvelsManager::inst().AddScriptableObject(obj); }
bool ThirdSDK::ShouldShowQuarvelPrivacySettings() const { return QuarvelsManager::inst().ShouldShowPrivacySettings(); }
void ThirdSDK::ShowQuarvelPrivacySettings() { QuarvelsManager::inst().ShowPrivacySettings(); }
void ThirdSDK::ShowQuarvelRateUs() { QuarvelsManager::inst().ShowRateUs(); }

void ThirdSDK::Share(const std::string& contentURL, const std::string& contentTitle, const std::string& contentDescription,
                     const std::string& photoURL) {
    // The photo address comes last, after the description; four strings in a row make the order
    // easy to mix up.
    FacebookSDK::inst().Share(contentURL, contentTitle, contentDescription, photoURL);
}
void ThirdSDK::Invite(const std::string& message) { FacebookSDK::inst().Invite(message); }

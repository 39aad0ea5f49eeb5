#include "services/ThirdSDK.h"

#include "platform/services/ConsentService.h"
#include "services/FirebaseSDK.h"
#include "services/InternalSdkManager.h"
#include "services/LocalUtil.h"

std::string ThirdSDK::GetCurCountryCode() const { return LocalUtil::CurCountryCode(); }

void ThirdSDK::Init(ThirdEventMainThread mainThread, GameObject* rootObj, calleeVoid2Int fetchLevel, bool banUmp) {
    ThirdThread::inst().SetMainThread(std::move(mainThread));
    fetchGameLv = std::move(fetchLevel);
    InternalSdkManager::inst().Init(rootObj, banUmp);
}

void ThirdSDK::OnActive() { InternalSdkManager::inst().OnActive(); }

void ThirdSDK::RequestUmpConsent(std::function<void()> onDone) {
    // The outcome does not matter to the game: a failed update is a finished consent step.
    ConsentService::Request(false, [onDone = std::move(onDone)](bool) {
        if (onDone) onDone();
    });
}

void ThirdSDK::SendAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params) {
    FirebaseSDK::inst().SendEvent(eventName, params);
}

void ThirdSDK::SendFirebaseAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params) {
    FirebaseSDK::inst().SendEvent(eventName, params);
}

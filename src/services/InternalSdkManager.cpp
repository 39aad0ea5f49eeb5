#include "services/InternalSdkManager.h"

#include "services/FirebaseSDK.h"
#include "services/ThirdEvent.h"
#include "services/ThirdSDK.h"
#include "services/ThirdThread.h"

void InternalSdkManager::Init(GameObject* rootObj, bool banUmp) {
    _rootObj = rootObj;
    if (banUmp) {
        MarkUmpDone();
        InitThirdSdk();
        return;
    }
    // The answer may come on the consent service's own thread; the rest runs through the pipeline.
    ThirdSDK::inst().RequestUmpConsent([] {
        ThirdThread::inst().MainThreadRun([] { InternalSdkManager::inst().OnUmpFinished(); });
    });
}

void InternalSdkManager::OnUmpFinished() {
    InitThirdSdk();
    MarkUmpDone();
}

void InternalSdkManager::MarkUmpDone() {
    _isUmpInit = true;
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_UMP_INIT_COMPLETE);
    CheckReady();
}

void InternalSdkManager::InitThirdSdk() {
    ThirdEvent& hub = ThirdEvent::inst();
    const ThirdEventListener onFirebase = ThirdEventListener::Bind(this, &InternalSdkManager::OnFirebaseInit);
    hub.AddListener(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_COMPLETE, onFirebase);
    hub.AddListener(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_FAILURE, onFirebase);
    ThirdThread::inst().MainThreadRun([] { FirebaseSDK::inst().Init(); });
}

void InternalSdkManager::OnFirebaseInit(const std::any&) {
    _isFirebaseInit = true;
    CheckReady();
}

void InternalSdkManager::CheckReady() {
    if (!_isUmpInit || !_isFirebaseInit || _readySent) return;
    _readySent = true;
    ThirdThread::inst().MainThreadRun(
        [] { ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_THIRD_SDK_INIT_COMPLETE, std::any(true)); });
}

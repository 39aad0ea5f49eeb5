#include "services/FirebaseSDK.h"

#include "services/ThirdEvent.h"

void FirebaseSDK::Init() {
    if (_firebaseInitComplete) return;
    _firebaseInitComplete = true;
    for (const AnalyticsEvent& e : _eventCache) AnalyticsSink::Send(e.name, e.params);
    _eventCache.clear();
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_COMPLETE);
}

void FirebaseSDK::SendEvent(const std::string& eventName, const AnalyticsParams& params) {
    if (!_firebaseInitComplete) {
        _eventCache.push_back({eventName, params});
        return;
    }
    AnalyticsSink::Send(eventName, params);
}

#pragma once
// The analytics service's adapter: events sent before it is ready wait in its cache and go out
// once it is; every event reaches the analytics back end.
#include "library/SingletonBase.h"
#include "platform/services/AnalyticsSink.h"

#include <string>
#include <vector>

class FirebaseSDK : public VorLabs::SingletonBase<FirebaseSDK> {
public:
    // Starts the service; announces TET_FIREBASE_INIT_COMPLETE when it is up.
    void Init();
    void SendEvent(const std::string& eventName, const AnalyticsParams& params);
    bool firebaseInitComplete() const { return _firebaseInitComplete; }

private:
    friend class VorLabs::SingletonBase<FirebaseSDK>;
    FirebaseSDK() = default;

    bool _firebaseInitComplete = false;
    std::vector<AnalyticsEvent> _eventCache;
};

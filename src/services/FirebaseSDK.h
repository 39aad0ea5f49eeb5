#pragma once
// The Firebase adapter: analytics (every analytics event of the game ends here) and crash
// reporting. Events sent before analytics is ready wait in a cache and go out once it is, one per
// main-thread pump, in the order they were sent; once the dependency check has failed (there is
// no retry within a launch) the cache is let go and later events are dropped.
#include "library/SingletonBase.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/FirebaseService.h"
#include "services/FirebaseWrappers.h"
#include "services/IVorFirebaseRemoteConfig.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

class FirebaseSDK : public VorLabs::SingletonBase<FirebaseSDK> {
public:
    static inline std::function<int()> fetchGameLv;

    // Asks for the dependency check; announces TET_FIREBASE_INIT_COMPLETE or
    // TET_FIREBASE_INIT_FAILURE, then TET_FIREBASE_LOGIN_UPDATE. Main thread, once.
    void Init();
    void SendAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params);
    void SendAnalyticsEventDirect(const std::string& eventName, const AnalyticsParams& params);
    void SendEvent(const std::string& eventName, const AnalyticsParams& params) { SendAnalyticsEvent(eventName, params); }
    void SetUserProperty(const std::string& name, const std::string& property);
    // Answered by TET_FIREBASE_GET_INSTANCE_ID with the id.
    void GetFirebaseInstanceId();
    bool IsFirebaseAvailable() const { return _firebaseInitComplete; }
    bool firebaseInitComplete() const { return _firebaseInitComplete; }
    std::size_t cachedEventCount() const { return _eventCache.size(); }

    IVorFirebaseRemoteConfig& GetRemoteConfigInterface();
    // The wrapper made at start-up, or a new one before that.
    std::shared_ptr<IVorFirebaseAuth> GetAuthInterface();
    std::shared_ptr<IVorFirebaseFirestore> GetFirestoreInterface();
    std::shared_ptr<IVorFirebaseDatabase> GetFirebaseDatabaseInterface();
    // A new wrapper on every call.
    std::shared_ptr<IVorFirebaseStorage> CreateFirebaseStorageInterface();

    void OnActive() {}
    void SubscribeMessage(const std::string&) {}
    void UnsubscribeMessage(const std::string&) {}
    void InitFirebaseMessage() {}
    void InitDynamicLinks() {}

private:
    friend class VorLabs::SingletonBase<FirebaseSDK>;
    FirebaseSDK() = default;

    void OnDependencies(bool completed, FirebaseService::DependencyStatus status);
    void DrainOne();

    bool _initStarted = false;
    bool _firebaseInitComplete = false;
    bool _failed = false;
    bool _dropLogged = false;
    std::deque<AnalyticsEvent> _eventCache;
    std::shared_ptr<IVorFirebaseAuth> _auth;
    std::shared_ptr<IVorFirebaseDatabase> _iDatabase;
    std::shared_ptr<IVorFirebaseFirestore> _iFirestore;
};

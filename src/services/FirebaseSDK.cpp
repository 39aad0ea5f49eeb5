/*
 * Starts Firebase once, sets up its modules on the main thread and sends analytics events. Init
 * asks for the dependencies and OnDependencies takes the result: it either marks the start as
 * failed or queues the set-up steps. Until that is settled SendAnalyticsEvent caches; afterwards
 * it sends directly or drops, depending on _firebaseInitComplete and _failed. The auth, Firestore
 * and database objects are also made on demand by their getters.
 */
#include "services/FirebaseSDK.h"

#include "platform/lang/Log.h"
#include "services/FirebaseRemoteConfigWrapper.h"
#include "services/ThirdEvent.h"
#include "services/ThirdThread.h"

#include <type_traits>

void FirebaseSDK::Init() {
    // Nothing here resets the flag, so a later call does nothing, even after a failed start.
    if (_initStarted) return;
    _initStarted = true;
    // The real check answers on a worker thread: its result is handed to the main thread first,
    // so every module is set up there, in order, through the one queue.
    FirebaseService::CheckAndFixDependencies([](bool completed, FirebaseService::DependencyStatus status) {
        ThirdThread::inst().MainThreadRun([completed, status] { FirebaseSDK::inst().OnDependencies(completed, status); });
    });
}

void FirebaseSDK::OnDependencies(bool completed, FirebaseService::DependencyStatus status) {
    if (!completed || status != FirebaseService::DependencyStatus::Available) {
        // Set before the cache is cleared and the events go out: from here on SendAnalyticsEvent
        // drops instead of filling a cache that nobody would drain.
        _failed = true;
        if (!_eventCache.empty())
            Log::Write(LogLevel::Warning, "FirebaseSDK: analytics unavailable, dropping " +
                                              std::to_string(_eventCache.size()) + " cached events");
        _eventCache.clear();
        ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_FAILURE);
    } else {
        _auth = std::make_shared<FirebaseAuthWrapperNoImp>();
        _iDatabase = std::make_shared<FirebaseDatabaseWrapperNoImp>();
        // Analytics first: collection on and the flag set before anyone hears that Firebase is up.
        ThirdThread::inst().MainThreadRun([] {
            FirebaseService::SetAnalyticsCollectionEnabled(true);
            FirebaseSDK& self = FirebaseSDK::inst();
            self._firebaseInitComplete = true;
            // Draining starts only after the flag is set. SendAnalyticsEventDirect does not check
            // readiness itself, so it must not be reached earlier.
            ThirdThread::inst().MainThreadRun([] { FirebaseSDK::inst().DrainOne(); });
        });
        ThirdThread::inst().MainThreadRun([] { FirebaseRemoteConfigWrapper::inst().Init(); });
        FirebaseMessage::inst().Init();
        _iFirestore = std::make_shared<FirebaseFirestoreWrapperNoImp>();
        ThirdThread::inst().MainThreadRun([] {
            FirebaseService::SetCrashlyticsCollectionEnabled(true);
            FirebaseService::SetReportUncaughtExceptionsAsFatal(true);
        });
        ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_COMPLETE);
    }
    // Sent after success and failure alike, following the event that tells which of the two it
    // was.
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_FIREBASE_LOGIN_UPDATE);
}

// Handles one event per queued task. The cached parameters already carry their level, so they go
// straight to the direct send and not through SendAnalyticsEvent, which would add vor_lv a second
// time.
void FirebaseSDK::DrainOne() {
    if (_eventCache.empty()) return;
    AnalyticsEvent e = std::move(_eventCache.front());
    _eventCache.pop_front();
    SendAnalyticsEventDirect(e.name, e.params);
    if (!_eventCache.empty()) ThirdThread::inst().MainThreadRun([] { FirebaseSDK::inst().DrainOne(); });
}

void FirebaseSDK::SendAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params) {
    AnalyticsParams withLevel;
    const AnalyticsParams* sent = &params;
    // The level is read when the event happens, not when it is sent: one cached at level 3 and
    // drained at level 5 still reports 3. Without a level source the caller's parameters are used
    // as they are, with no copy made.
    if (fetchGameLv) {
        withLevel = params;
        withLevel.emplace_back("vor_lv", static_cast<std::int32_t>(fetchGameLv()));
        sent = &withLevel;
    }
    if (_firebaseInitComplete) {
        SendAnalyticsEventDirect(eventName, *sent);
        return;
    }
    if (_failed) {
        // The warning is written for the first dropped event only; _dropLogged keeps the rest
        // quiet.
        if (!_dropLogged) Log::Write(LogLevel::Warning, "FirebaseSDK: analytics unavailable, events are dropped");
        _dropLogged = true;
        return;
    }
    _eventCache.push_back({eventName, *sent});
}

void FirebaseSDK::SendAnalyticsEventDirect(const std::string& eventName, const AnalyticsParams& params) {
    FirebaseService::Parameters logged;
    // A lower bound, not a limit: an empty value adds two entries below, and the vector then
    // grows.
    logged.reserve(params.size());
    for (const auto& [key, value] : params) {
        std::visit(
            [&, &key = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Integers are widened to 64 bits and floating-point values to double, so the
                // service sees one type of each.
                if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::int32_t>) {
                    logged.emplace_back(key, static_cast<std::int64_t>(v));
                } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
                    logged.emplace_back(key, static_cast<double>(v));
                } else if constexpr (std::is_same_v<T, std::string>) {
                    logged.emplace_back(key, v);
                } else {
                    // An empty value under "zone" is logged as zone = "is null value" plus
                    // is_error_type = "zone". Another unsupported type adds only the second entry,
                    // so its value is lost but its key can still be found. The event is sent
                    // either way.
                    if constexpr (std::is_same_v<T, std::monostate>) logged.emplace_back(key, std::string("is null value"));
                    logged.emplace_back("is_error_type", key);
                    Log::Write(LogLevel::Debug, "error analytics type:" + eventName + ":" + key);
                }
            },
            value);
    }
    FirebaseService::LogEvent(eventName, logged);
}

// Unlike events, a property set before the start is complete is not cached; it has to be set again
// later.
void FirebaseSDK::SetUserProperty(const std::string& name, const std::string& property) {
    if (_firebaseInitComplete) FirebaseService::SetUserProperty(name, property);
}

void FirebaseSDK::GetFirebaseInstanceId() {
    if (!_firebaseInitComplete) return;
    FirebaseService::GetAnalyticsInstanceId(
        [](std::string id) { ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_FIREBASE_GET_INSTANCE_ID, std::move(id)); });
}

IVorFirebaseRemoteConfig& FirebaseSDK::GetRemoteConfigInterface() { return FirebaseRemoteConfigWrapper::inst(); }

// Creates the object if there is none yet, so a caller before the start or after a failed one gets
// an object instead of null. The two getters below work the same way.
std::shared_ptr<IVorFirebaseAuth> FirebaseSDK::GetAuthInterface() {
    if (!_auth) _auth = std::make_shared<FirebaseAuthWrapperNoImp>();
    return _auth;
}
std::shared_ptr<IVorFirebaseFirestore> FirebaseSDK::GetFirestoreInterface() {
    if (!_iFirestore) _iFirestore = std::make_shared<FirebaseFirestoreWrapperNoImp>();
    return _iFirestore;
}
std::shared_ptr<IVorFirebaseDatabase> FirebaseSDK::GetFirebaseDatabaseInterface() {
    if (!_iDatabase) _iDatabase = std::make_shared<FirebaseDatabaseWrapperNoImp>();
    return _iDatabase;
}
// Makes a new object on each call and keeps none, so the caller's pointer is what keeps it alive.
std::shared_ptr<IVorFirebaseStorage> FirebaseSDK::CreateFirebaseStorageInterface() {
    return std::make_shared<FirebaseStorageWrapperNoImp>();
}

/*
 * Fetches remote values, activates them and serves typed lookups from the service. Init passes on
 * the defaults and starts the fetch; its end goes through the main-thread queue to
 * FetchCfgComplete, which activates the values on success and then sends
 * TET_REMOTE_CONFIG_SUCCESS. The typed getters share Read, which turns a missing start or a thrown
 * error into a default value, so callers need no error handling of their own.
 */
#include "services/FirebaseRemoteConfigWrapper.h"

#include "platform/lang/Log.h"
#include "platform/services/RemoteConfigService.h"
#include "services/FirebaseSDK.h"
#include "services/ThirdEvent.h"
#include "services/ThirdThread.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <sstream>

void FirebaseRemoteConfigWrapper::Init() {
    // Defaults set through SetDefault after this call only change the stored copy; they reach the
    // service when Init runs again.
    RemoteConfigService::SetDefaultsAsync(_defaultCfg);
    // The continuation may come on any thread: the status is read on the main thread.
    RemoteConfigService::FetchAsync(CACHE_EXPIRATION_SECONDS, [](bool completed) {
        ThirdThread::inst().MainThreadRun([completed] { FirebaseRemoteConfigWrapper::inst().FetchCfgComplete(completed); });
    });
}

void FirebaseRemoteConfigWrapper::FetchCfgComplete(bool completed) {
    // Every end other than success only writes to the log. No event is sent for it, so a listener
    // must not wait for one.
    if (!completed) {
        Debug::LogWarning("firebase remoteconfig Retrieval hasn't finished.");
        return;
    }
    try {
        const RemoteConfigService::Info info = RemoteConfigService::info();
        switch (info.lastFetchStatus) {
        case RemoteConfigService::LastFetchStatus::Success:
            Debug::LogWarning("firebase remoteconfig Remote data loaded and ready");
            // Announced once the values are active, so a listener reads the new ones.
            RemoteConfigService::ActivateAsync([](bool) {
                // The activation's own result is not looked at: the event goes out whether it
                // reports true or false. It is queued because the continuation need not run on the
                // main thread.
                ThirdThread::inst().MainThreadRun([] { ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_REMOTE_CONFIG_SUCCESS); });
            });
            break;
        case RemoteConfigService::LastFetchStatus::Failure:
            // Throttling is told apart because it has an end time worth logging. A failure with
            // any other reason than these two leaves no line.
            if (info.lastFetchFailureReason == RemoteConfigService::FetchFailureReason::Throttled) {
                std::ostringstream until;
                until << info.throttledEndTime;
                Debug::LogWarning("firebase remoteconfig Fetch throttled until " + until.str());
            } else if (info.lastFetchFailureReason == RemoteConfigService::FetchFailureReason::Error) {
                Debug::LogWarning("firebase remoteconfig Fetch failed for unknown reason");
            }
            break;
        case RemoteConfigService::LastFetchStatus::Pending:
            Debug::LogWarning("firebase remoteconfig Latest Fetch call still pending.");
            break;
        }
    } catch (const std::exception& e) {
        Debug::Log(std::string("firebase remote config FetchCfgComplete exception: ") + e.what());
    }
}

void FirebaseRemoteConfigWrapper::SetDefault(const std::map<std::string, Json>& dictCfg) { _defaultCfg = dictCfg; }

bool FirebaseRemoteConfigWrapper::Contains(const std::string& key) {
    // The key list is asked for only after Firebase has started; until then the answer is false
    // for any key. Each call fetches the list and searches it from the start.
    if (!FirebaseSDK::inst().firebaseInitComplete()) return false;
    const std::vector<std::string> keys = RemoteConfigService::Keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// T{} is the answer both before the start and after an exception: an empty text, 0, false or no
// bytes. A caller cannot tell it from a stored value that happens to be the same, so presence has
// to be checked with Contains. The reader runs before this returns, which lets GetInt32 capture
// its key by reference.
template <class T, class ReadFn> T FirebaseRemoteConfigWrapper::Read(const std::string& key, ReadFn read) {
    if (!FirebaseSDK::inst().firebaseInitComplete()) return T{};
    try {
        return read(RemoteConfigService::GetValue(key));
    } catch (const std::exception& e) {
        Debug::Log(std::string("firebase remote config Getvalue failed: ") + e.what());
        return T{};
    }
}

std::string FirebaseRemoteConfigWrapper::GetString(const std::string& key) {
    return Read<std::string>(key, [](const RemoteConfigService::Value& v) { return v.StringValue(); });
}
std::int64_t FirebaseRemoteConfigWrapper::GetInt64(const std::string& key) {
    return Read<std::int64_t>(key, [](const RemoteConfigService::Value& v) { return v.LongValue(); });
}
std::int32_t FirebaseRemoteConfigWrapper::GetInt32(const std::string& key) {
    // The service only knows 64-bit integers; a 32-bit read goes through them instead of
    // answering 0 for a key that holds a number.
    return Read<std::int32_t>(key, [&key](const RemoteConfigService::Value& v) -> std::int32_t {
        const std::int64_t wide = v.LongValue();
        // The range is checked before the cast, which would otherwise change the number silently.
        // 2147483647 passes; 2147483648 is logged and becomes 0.
        if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
            Debug::Log("firebase remote config Getvalue failed: " + key + " does not fit 32 bits");
            return 0;
        }
        return static_cast<std::int32_t>(wide);
    });
}
double FirebaseRemoteConfigWrapper::GetDouble(const std::string& key) {
    return Read<double>(key, [](const RemoteConfigService::Value& v) { return v.DoubleValue(); });
}
bool FirebaseRemoteConfigWrapper::GetBool(const std::string& key) {
    return Read<bool>(key, [](const RemoteConfigService::Value& v) { return v.BooleanValue(); });
}
IVorFirebaseRemoteConfig::Bytes FirebaseRemoteConfigWrapper::GetBytes(const std::string& key) {
    return Read<Bytes>(key, [](const RemoteConfigService::Value& v) { return v.ByteArrayValue(); });
}

/*
 * Gives each service a singleton that callers can initialise, activate and send events to without
 * checking whether anything is connected. The bodies are mostly empty, store a value in a public
 * field or return a constant. PelicorSDKManager and TenjinManager also turn vendor callbacks into
 * ThirdEvents. The order of calls matters for TenjinManager, whose Init looks at the key stored
 * earlier. No member here takes a lock around the fields.
 */
#pragma once
// The attribution, analytics, crash-reporting and publisher services this build does not
// connect. Each adapter keeps the configuration it is given (keys stay in memory and are never
// written to the log) and otherwise answers harmlessly.
#include "library/SingletonBase.h"
#include "platform/services/AnalyticsSink.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// A forward declaration is enough, because the type appears here only as an unnamed pointer
// parameter that no body dereferences.
class GameObject;

using CheckSendAnalyticsEventCallback = std::function<bool(const std::string& eventName)>;

// Every value is text, the first-launch flag included, so a reader has to compare strings rather
// than test a bool.
struct AppsFlyerConversionData {
    std::string af_adset_id;
    std::string af_channel;
    std::string is_first_launch;
};
struct ThirdAdjustAttr {
    std::string network;
    std::string campaignName;
};

// SetAdjustConfig only stores the token. Init leaves hasInitComplete false, so code that waits for
// that flag keeps waiting unless something outside the class sets it.
class AdjustManager : public VorLabs::SingletonBase<AdjustManager> {
public:
    void Init(GameObject*) {}
    void OnActive() {}
    void SendEvent(const std::string&) {}
    void SendRevenueEvent(const std::string&, double) {}
    void SetAdjustConfig(const std::string& token) { appToken = token; }
    bool hasInitComplete = false;
    std::string appToken;

private:
    // The constructor is private, so the singleton base needs this friendship to create the
    // instance; the other adapters follow the same pattern.
    friend class VorLabs::SingletonBase<AdjustManager>;
    AdjustManager() = default;
};

// The key, app id and callback are kept for reading back. Events given to SendAnalyticsEvent are
// dropped without a look at any of them.
class AppsFlyerManager : public VorLabs::SingletonBase<AppsFlyerManager> {
public:
    void Init(GameObject*) {}
    void OnActive() {}
    void StopAppsFlyerTrack() {}
    void SendAnalyticsEvent(const std::string&, const AnalyticsParams&) {}
    // Both values are replaced together; a second call overwrites the first, and empty strings are
    // stored like any others.
    void SetAppsFlyerConfig(const std::string& key, const std::string& id) {
        appsFlyerKey = key;
        appId = id;
    }
    // Replaces any earlier callback, and an empty function clears it. SendAnalyticsEvent does not
    // consult it, so the filter takes effect only where other code reads checkEventCallback and
    // calls it.
    void SetCheckAnalyticsEventCallback(CheckSendAnalyticsEventCallback callback) { checkEventCallback = std::move(callback); }
    std::string appsFlyerKey;
    std::string appId;
    bool hasInitComplete = false;
    CheckSendAnalyticsEventCallback checkEventCallback;

private:
    friend class VorLabs::SingletonBase<AppsFlyerManager>;
    AppsFlyerManager() = default;
};

// RecordException discards its three texts, so a caller that needs a trace of the error has to log
// it separately.
class BuglyManager : public VorLabs::SingletonBase<BuglyManager> {
public:
    void Init() {}
    void OnActive() {}
    void RecordException(const std::string&, const std::string&, const std::string&) {}
    void SetBuglyConfig(const std::string& id) { appId = id; }
    std::string appId;

private:
    friend class VorLabs::SingletonBase<BuglyManager>;
    BuglyManager() = default;
};

class LomariSDKManager : public VorLabs::SingletonBase<LomariSDKManager> {
public:
    void Init() {}

private:
    friend class VorLabs::SingletonBase<LomariSDKManager>;
    LomariSDKManager() = default;
};

// The cache calls have nothing to flush: SendAnalyticsEvent drops the event at once instead of
// queueing it.
class QuarvelsManager : public VorLabs::SingletonBase<QuarvelsManager> {
public:
    void Init(GameObject*) {}
    void OnActive() {}
    void InitRemoteScriptable(GameObject*) {}
    void SendAnalyticsEvent(const std::string&, const AnalyticsParams&) {}
    void CheckSendCacheEvent() {}
    void OnProcessTickerSendCache() {}
    void AddScriptableObject(const void*) {}
    // The constant false tells callers there is no privacy screen to offer, which fits
    // ShowPrivacySettings doing nothing.
    bool ShouldShowPrivacySettings() const { return false; }
    void ShowPrivacySettings() {}
    void ShowRateUs() {}
    bool hasInitComplete = false;

private:
    friend class VorLabs::SingletonBase<QuarvelsManager>;
    QuarvelsManager() = default;
};

// The one active path is OnPelicorInitCallback. Init does not trigger it, so the completion event
// depends on some other code delivering the state.
class PelicorSDKManager : public VorLabs::SingletonBase<PelicorSDKManager> {
public:
    // The only state the callback accepts; any other value is ignored and leaves hasInitCall
    // false, so a later 200 still gets through.
    static constexpr int INIT_OK = 200;
    void Init() {}
    void OnActive() {}
    void SendAnalyticsEvent(const std::string&, const AnalyticsParams&) {}
    // State 200 announces TET_PELICOR_INIT_COMPLETE, at most once per process.
    void OnPelicorInitCallback(int state, const std::string& message);
    std::map<std::string, bool> eventLog;
    // Static, so the once-only rule belongs to the process and not to an instance. Nothing in this
    // class resets it; setting it back to false would let the event go out again.
    static inline bool hasInitCall = false;

private:
    friend class VorLabs::SingletonBase<PelicorSDKManager>;
    PelicorSDKManager() = default;
};

class GameAnalyticsManager : public VorLabs::SingletonBase<GameAnalyticsManager> {
public:
    void Init(GameObject*) {}
    void OnActive() {}
    void SendAnalyticsEvent(const std::string&, const AnalyticsParams&) {}
    void CheckSendCacheEvent() {}
    void OnProcessTickerSendCache() {}
    bool hasInitComplete = false;

private:
    friend class VorLabs::SingletonBase<GameAnalyticsManager>;
    GameAnalyticsManager() = default;
};

class HuaweiManager : public VorLabs::SingletonBase<HuaweiManager> {
public:
    void Init() {}
    void OnActive() {}
    void SendAnalyticsEvent(const std::string&, const AnalyticsParams&) {}
    bool hasInitComplete = false;

private:
    friend class VorLabs::SingletonBase<HuaweiManager>;
    HuaweiManager() = default;
};

// Stores the app guid and two switches. SubCreativeId is static and touches none of them, so it
// works before any configuration.
class KochavaManager : public VorLabs::SingletonBase<KochavaManager> {
public:
    void Init() {}
    void OnActive() {}
    void SetKochavaConfig(const std::string& guid, bool needGetAttr) {
        appGuid = guid;
        isNeedGetAttr = needGetAttr;
    }
    // Records the answer only; it neither asks the player nor informs a service. Until the first
    // call the permission counts as refused.
    void SetThirdSdkIDFAPermission(bool permission) { isTrackingTransparency = permission; }
    // No attribution arrives in this build: no map.
    std::map<std::string, std::string> ParseKochavaAttr(const std::string&) const { return {}; }
    // The text inside the last parenthesised part, or the id itself when it has none.
    static std::string SubCreativeId(const std::string& creativeId);
    std::string appGuid;
    bool hasInitComplete = false;
    bool isNeedGetAttr = false;
    bool isTrackingTransparency = false;

private:
    friend class VorLabs::SingletonBase<KochavaManager>;
    KochavaManager() = default;
};

// Ad and purchase revenue have separate send and cache calls, and all of them discard the amount,
// so no total can be read back from here.
class SingularManager : public VorLabs::SingletonBase<SingularManager> {
public:
    void Init(GameObject*) {}
    void OnActive() {}
    void SetSingularConfig(const std::string&, const std::string&) {}
    void SendAnalyticsEvent(const std::string&, const AnalyticsParams&) {}
    void SendAdRevenueEvent(const std::string&, double) {}
    void SendPurchaseRevenueEvent(const std::string&, double) {}
    void CacheAdRevenueEvent(double) {}
    void SendCacheAdRevenueEvent(const AnalyticsParams&) {}
    void CachePurchaseRevenueEvent(const std::string&, double) {}
    void SendCachePurchaseRevenueEvent(const AnalyticsParams&) {}
    void CheckSendCacheEvent() {}
    void OnProcessTickerSendCache() {}
    // A fixed label that does not depend on which ad was shown or on any earlier call.
    std::string GetAdType() const { return "AdMob"; }

private:
    friend class VorLabs::SingletonBase<SingularManager>;
    SingularManager() = default;
};

// Unlike the other adapters, this one can report itself initialised, although no connection is
// made: the flag reflects only whether a key is present.
class TenjinManager : public VorLabs::SingletonBase<TenjinManager> {
public:
    // Call SetTenjinConfig first. With an empty key the flag becomes false, and a key set
    // afterwards changes nothing until Init runs again.
    void Init() { hasInitComplete = !apiKey.empty(); }
    void SetTenjinConfig(const std::string& key) { apiKey = key; }
    void ConnectTenjin() {}
    void OnActive() {}
    void DelayGetDeeplink() {}
    // A deep link of the first session goes out as TET_TENJIN_DEEP_LINK_URL with the whole map.
    void DeferredDeeplinkCallback(const std::map<std::string, std::string>& data);
    std::string apiKey;
    bool hasInitComplete = false;

private:
    friend class VorLabs::SingletonBase<TenjinManager>;
    TenjinManager() = default;
};

// Key and channel are kept for reading back; the level start and finish calls record nothing, so
// they need not be paired.
class UMengManager : public VorLabs::SingletonBase<UMengManager> {
public:
    void Init() {}
    void OnActive() {}
    void SendAnalyticsEvent(const std::string&, const AnalyticsParams&) {}
    void StartAnalyticsLevel(const std::string&) {}
    void FinishAnalyticsLevel(const std::string&) {}
    void SetUMengConfig(const std::string& key, const std::string& channel) {
        appKey = key;
        channelId = channel;
    }
    std::string appKey;
    std::string channelId;
    bool hasInitComplete = false;

private:
    friend class VorLabs::SingletonBase<UMengManager>;
    UMengManager() = default;
};

class TarqSDKManager : public VorLabs::SingletonBase<TarqSDKManager> {
public:
    void Init() {}
    void OnActive() {}
    void SendAnalyticsEvent(const std::string&, const AnalyticsParams&) {}

private:
    friend class VorLabs::SingletonBase<TarqSDKManager>;
    TarqSDKManager() = default;
};

#pragma once
// The Facebook adapter: starts and activates the client, fetches the install's deferred deep link
// once and remembers it, and sends app events only for players who came from Facebook (a deferred
// link, or a Facebook or Instagram install campaign). Events sent before the client is ready wait
// and are judged when they drain. Login, share and invite report success as service events.
// The access token travels only in TET_FB_LOGIN_SUCCESS; it is never written to the log.
#include "library/SingletonBase.h"
#include "platform/services/AnalyticsSink.h"

#include <any>
#include <deque>
#include <string>

class FacebookSDK : public VorLabs::SingletonBase<FacebookSDK> {
public:
    ~FacebookSDK();

    // Main thread, queued by the start-up.
    void Init();
    // Back from pause: activation again, without the deep-link step.
    void OnActive();
    void SendAnalyticsEventDirect(const std::string& eventName, const AnalyticsParams& dicParam, float eventValue);
    void SendAnalyticsEvent(const std::string&, const AnalyticsParams&) {}
    void Login();
    void Share(const std::string& contentURL, const std::string& contentTitle, const std::string& contentDescription,
               const std::string& photoURL);
    void Invite(const std::string& message);
    void SetThirdSdkIDFAPermission(bool isPermission) { isIDFAPermision = isPermission; }
    void CheckMarkFbUser(const std::string& deepLink);
    static std::string FormatDLinkUrl(const std::string& url);

    bool isFbUser() const { return _isFbUser; }
    bool idfaPermission() const { return isIDFAPermision; }
    std::size_t cachedEventCount() const { return _eventCache.size(); }

private:
    friend class VorLabs::SingletonBase<FacebookSDK>;
    FacebookSDK();

    struct CachedEvent {
        std::string name;
        AnalyticsParams params;
        float value = 0.f;
    };

    void Activate(bool withDeepLink);
    void DrainOne();
    void ReportLogin();
    void OnFirebaseLogout(const std::any&);
    void OnMarkFb4aUser(const std::any&);

    bool _isFbUser = false;
    bool isIDFAPermision = false;
    std::deque<CachedEvent> _eventCache;
};

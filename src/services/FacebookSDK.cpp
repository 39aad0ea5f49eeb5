/*
 * Drives the Facebook client from start to activation, and from there to the deep link and the app
 * events. Init and OnActive both lead to Activate, which starts draining the events cached while
 * the client was not ready and, on the first path only, looks up the deep link. That link, or a
 * mark event from another service, sets _isFbUser, and the flag decides whether an event is logged
 * or dropped. Callbacks reach the object through inst() rather than a captured pointer.
 */
#include "services/FacebookSDK.h"

#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Log.h"
#include "platform/services/FacebookService.h"
#include "services/InternalPrefsDef.h"
#include "services/ThirdEvent.h"
#include "services/ThirdThread.h"

#include <charconv>
#include <map>
#include <type_traits>
#include <variant>

namespace {

// App-event parameters go to Facebook as text.
std::string AsText(const AnalyticsValue& value) {
    // The bool branch must come before the last one, because std::to_chars has no usable overload
    // for bool. Numbers are written in their own type and in the shortest form that reads back: a
    // float 0.1 gives "0.1", whereas widened to double first it would give a long tail of digits.
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::monostate>) return {};
            else {
                char buf[64];
                const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
                return ec == std::errc{} ? std::string(buf, end) : std::string();
            }
        },
        value);
}

} // namespace

FacebookSDK::FacebookSDK() {
    ThirdEvent& hub = ThirdEvent::inst();
    hub.AddListener(THIRD_EVENT_TYPE::TET_FIREBASE_LOGOUT, ThirdEventListener::Bind(this, &FacebookSDK::OnFirebaseLogout));
    hub.AddListener(THIRD_EVENT_TYPE::TET_THIRD_MARK_FB4A_USER, ThirdEventListener::Bind(this, &FacebookSDK::OnMarkFb4aUser));
}

FacebookSDK::~FacebookSDK() {
    ThirdEvent& hub = ThirdEvent::inst();
    // The binding is built anew from the same object and method as in the constructor; no handle
    // is kept from there.
    hub.RemoveListener(THIRD_EVENT_TYPE::TET_FIREBASE_LOGOUT, ThirdEventListener::Bind(this, &FacebookSDK::OnFirebaseLogout));
    hub.RemoveListener(THIRD_EVENT_TYPE::TET_THIRD_MARK_FB4A_USER, ThirdEventListener::Bind(this, &FacebookSDK::OnMarkFb4aUser));
}

void FacebookSDK::OnFirebaseLogout(const std::any&) {
    if (FacebookService::IsInitialized() && FacebookService::IsLoggedIn()) FacebookService::LogOut();
}

void FacebookSDK::OnMarkFb4aUser(const std::any&) { _isFbUser = true; }

void FacebookSDK::Init() {
    if (FacebookService::IsInitialized()) {
        Activate(true);
        return;
    }
    FacebookService::Init([] {
        // The callback carries no result, so the state is asked again to tell success from
        // failure.
        if (FacebookService::IsInitialized()) FacebookSDK::inst().Activate(true);
        else Debug::Log("Failed to Initialize the Facebook SDK");
    });
}

void FacebookSDK::OnActive() {
    if (FacebookService::IsInitialized()) Activate(false);
}

void FacebookSDK::Activate(bool withDeepLink) {
    FacebookService::ActivateApp();
    ThirdThread::inst().MainThreadRun([] { FacebookSDK::inst().DrainOne(); });
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_FB_INIT_COMPLETE);
    if (!withDeepLink) return;
    // The test is for the key, not for a non-empty text. A remembered link is announced on each
    // start, but TET_FB_DEEP_LINK_URL_FIRST_GET goes out only with the fetch below.
    if (PlayerPrefs::HasKey(InternalPrefsDef::FB_APP_LINK_CACHE)) {
        const std::string link = PlayerPrefs::GetString(InternalPrefsDef::FB_APP_LINK_CACHE);
        ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_FB_DEEP_LINK_URL, link);
        CheckMarkFbUser(link);
        return;
    }
    // Once per install: the answer is kept, the empty text included.
    FacebookService::FetchDeferredAppLinkData([](std::string link) {
        PlayerPrefs::SetString(InternalPrefsDef::FB_APP_LINK_CACHE, link);
        ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_FB_DEEP_LINK_URL, link);
        ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_FB_DEEP_LINK_URL_FIRST_GET, link);
        FacebookSDK::inst().CheckMarkFbUser(link);
    });
}

void FacebookSDK::CheckMarkFbUser(const std::string& deepLink) {
    if (!deepLink.empty()) _isFbUser = true;
}

std::string FacebookSDK::FormatDLinkUrl(const std::string& url) {
    const std::size_t at = url.find("://");
    return at == std::string::npos ? url : url.substr(at + 3);
}

void FacebookSDK::SendAnalyticsEventDirect(const std::string& eventName, const AnalyticsParams& dicParam, float eventValue) {
    // Readiness is tested before the user flag, so an event sent early is kept even while the
    // player's origin is still unknown. Once the client is ready, events of other players are
    // dropped, not cached.
    if (!FacebookService::IsInitialized()) {
        _eventCache.push_back({eventName, dicParam, eventValue});
        return;
    }
    if (!_isFbUser) return;
    // Stays nullopt for an event without parameters, so the service gets no map rather than an
    // empty one. If a key occurs twice, the later value wins.
    std::optional<std::map<std::string, std::string>> parameters;
    if (!dicParam.empty()) {
        parameters.emplace();
        for (const auto& [key, value] : dicParam) (*parameters)[key] = AsText(value);
    }
    FacebookService::LogAppEvent(eventName, eventValue, parameters);
}

// Sends one event and queues itself again while more remain, which spreads a long backlog over
// several main-thread tasks. The event leaves the queue before it is sent.
void FacebookSDK::DrainOne() {
    if (_eventCache.empty()) return;
    CachedEvent e = std::move(_eventCache.front());
    _eventCache.pop_front();
    SendAnalyticsEventDirect(e.name, e.params, e.value);
    if (!_eventCache.empty()) ThirdThread::inst().MainThreadRun([] { FacebookSDK::inst().DrainOne(); });
}

void FacebookSDK::Login() {
    if (!FacebookService::IsInitialized()) return;
    if (FacebookService::IsLoggedIn()) {
        ReportLogin();
        return;
    }
    FacebookService::LogInWithReadPermissions({"public_profile", "email"}, [](FacebookService::LoginResult) {
        // The login result is ignored; the client's own state decides, and every outcome without a
        // login is logged as a cancellation.
        if (FacebookService::IsLoggedIn()) FacebookSDK::inst().ReportLogin();
        else Debug::Log("User cancelled login");
    });
}

void FacebookSDK::ReportLogin() {
    if (const auto token = FacebookService::CurrentAccessToken())
        ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_FB_LOGIN_SUCCESS, *token);
}

void FacebookSDK::Share(const std::string& contentURL, const std::string& contentTitle, const std::string& contentDescription,
                        const std::string& photoURL) {
    if (!FacebookService::IsInitialized()) return;
    const std::optional<std::string> photo = photoURL.empty() ? std::nullopt : std::optional<std::string>(photoURL);
    FacebookService::ShareLink(contentURL, contentTitle, contentDescription, photo, [](FacebookService::Result r) {
        // Success needs all three: no error, not cancelled and a non-empty raw result. Anything
        // else ends silently, and Invite applies the same test.
        if (r.error.empty() && !r.cancelled && !r.rawResult.empty()) ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_FB_SHARE);
    });
}

void FacebookSDK::Invite(const std::string& message) {
    if (!FacebookService::IsInitialized()) return;
    FacebookService::AppRequest(message, [](FacebookService::Result r) {
        if (r.error.empty() && !r.cancelled && !r.rawResult.empty()) ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_FB_INVITE);
    });
}

/*
 * Starts the third-party services and announces once that start-up is over. Init settles consent
 * first, or skips it, then InitThirdSdk queues the steps on the main-thread pipeline, adding
 * listeners ahead of the steps that answer them. A referrer, fresh or stored, ends in
 * HandleReferrer. Consent and Firebase each set a flag and call CheckReady, so whichever finishes
 * last triggers the announcement.
 */
#include "services/InternalSdkManager.h"

#include "ads/game/InternalEventManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Json.h"
#include "platform/lang/Log.h"
#include "services/CommonManager.h"
#include "services/FacebookSDK.h"
#include "services/FirebaseSDK.h"
#include "services/InternalPrefsDef.h"
#include "services/ThirdEvent.h"
#include "services/ThirdSDK.h"
#include "services/ThirdThread.h"

#include <optional>

namespace {

using Fields = std::map<std::string, std::string>;

// A stored text quoted in the log is kept short, cut on a character boundary.
std::string Quoted(std::string text) {
    if (text.size() > JsonUtil::MaxErrorLength) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. If a three-byte character starts
        // one byte before the limit, the byte at the limit is its second; the loop steps back one
        // and the whole character is left out.
        std::size_t cut = JsonUtil::MaxErrorLength;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
        text += "...";
    }
    return "\"" + text + "\"";
}

// The stored referrer, or none (logged) when it is not a JSON object of texts.
std::optional<Fields> ReadStoredReferrer() {
    const std::string text = PlayerPrefs::GetString(InternalPrefsDef::GOOGLE_INSTALL);
    std::string error;
    const std::optional<Json> json = JsonUtil::TryParse(text, &error);
    if (json && json->is_object()) {
        Fields fields;
        // One value that isn't text rejects the whole record, so a half-read referrer is never
        // returned.
        bool allText = true;
        for (const auto& [key, value] : json->items()) {
            if (!value.is_string()) {
                allText = false;
                break;
            }
            fields[key] = value.get<std::string>();
        }
        if (allText) return fields;
    }
    // Also reached by JSON that parses but has the wrong shape, such as {"utm_source":5}; the
    // parser's message is added when there is one.
    Log::Write(LogLevel::Error, "InternalSdkManager: unreadable install referrer " + Quoted(text) +
                                    (error.empty() ? std::string() : " (" + error + ")") + ", asking the platform again");
    return std::nullopt;
}

} // namespace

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
    ThirdThread& main = ThirdThread::inst();
    ThirdEvent& hub = ThirdEvent::inst();

    main.MainThreadRun([] {
        CommonManager::inst().InitInstallUtc();
        CommonManager::inst().InitInstallCountry();
    });
    // A negative _logHook means no listener yet. InitThirdSdk can run again after the IDFA answer,
    // and a second listener would report each error twice.
    if (_logHook < 0) {
        // Errors of the engine's log go to the crash reporter (warnings and plain lines do not).
        _logHook = Log::AddListener([](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) ThirdSDK::inst().RecordException("", line, "");
        });
    }

    // The ad analytics listen before the deep-link and referrer steps can announce anything.
    main.MainThreadRun([] { InternalEventManager::inst().Init(); });

    // One handler serves success and failure, so a failed Firebase doesn't hold up the ready
    // announcement.
    const ThirdEventListener onFirebase = ThirdEventListener::Bind(this, &InternalSdkManager::OnFirebaseInit);
    hub.AddListener(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_COMPLETE, onFirebase);
    hub.AddListener(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_FAILURE, onFirebase);
    main.MainThreadRun([] { FirebaseSDK::inst().Init(); });

    // The adapter is made here, so its listener for Facebook-campaign installs is in place before
    // the referrer step can announce one.
    FacebookSDK::inst();
    hub.AddListener(THIRD_EVENT_TYPE::TET_FB_DEEP_LINK_URL, ThirdEventListener::Bind(this, &InternalSdkManager::OnFbDeepLink));
    main.MainThreadRun([] { FacebookSDK::inst().Init(); });

    const ThirdEventListener onReferrer = ThirdEventListener::Bind(this, &InternalSdkManager::OnInstallReferrer);
    // With a stored referrer the platform isn't asked, and the listener is added just when the
    // stored text proves unreadable.
    if (PlayerPrefs::HasKey(InternalPrefsDef::GOOGLE_INSTALL)) {
        main.MainThreadRun([onReferrer] {
            InternalSdkManager& self = InternalSdkManager::inst();
            if (const auto stored = ReadStoredReferrer()) {
                self.HandleReferrer(*stored);
                return;
            }
            // Gone on as at a first launch: the next referrer that arrives is stored in its place.
            PlayerPrefs::DeleteKey(InternalPrefsDef::GOOGLE_INSTALL);
            ThirdEvent::inst().AddListener(THIRD_EVENT_TYPE::TET_GOOGLE_INSTALL_REFERRER, onReferrer);
            ThirdSDK::inst().GetGoogleInstallReferrerInfo();
        });
    } else {
        hub.AddListener(THIRD_EVENT_TYPE::TET_GOOGLE_INSTALL_REFERRER, onReferrer);
        main.MainThreadRun([] { ThirdSDK::inst().GetGoogleInstallReferrerInfo(); });
    }
}

void InternalSdkManager::OnInstallReferrer(const std::any& arg) {
    // The pointer form of any_cast gives null for another type or an empty payload, so such an
    // event is ignored instead of throwing. The type has to be exactly this map.
    if (const Fields* fields = std::any_cast<Fields>(&arg)) HandleReferrer(*fields);
}

// Serves stored referrers too, so a matching install source is announced again on later launches.
void InternalSdkManager::HandleReferrer(const Fields& fields) {
    const auto field = [&fields](const char* key) {
        const auto it = fields.find(key);
        return it == fields.end() ? std::string() : it->second;
    };
    _utmCampaign = field("utm_campaign");
    _utmSource = field("utm_source");
    _utmContent = field("utm_content");
    // The first referrer stored stays: a later one updates the fields in memory but not the saved
    // copy.
    if (!PlayerPrefs::HasKey(InternalPrefsDef::GOOGLE_INSTALL)) {
        Json json = Json::object();
        for (const auto& [key, value] : fields) json[key] = value;
        PlayerPrefs::SetString(InternalPrefsDef::GOOGLE_INSTALL, JsonUtil::Write(json));
    }
    // The campaign is tested first. If it matches and the source is VOR_CROSS as well, just the
    // FB4A event goes out. That event carries the content, the other one the campaign.
    if (_utmCampaign == VOR_FB4A || _utmCampaign == VOR_IG4A) {
        ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_THIRD_MARK_FB4A_USER, _utmContent);
    } else if (_utmSource == VOR_CROSS) {
        ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_VOR_CROSS_URL, _utmCampaign);
    }
}

void InternalSdkManager::RequestIDFAPermission(GameObject* rootObj) {
    ThirdEvent::inst().AddListener(THIRD_EVENT_TYPE::TET_IDFA_PERMISSION_REQ_COMPLETE,
                                   ThirdEventListener::Bind(this, &InternalSdkManager::OnIdfaPermission));
    ThirdSDK::inst().RequestIDFAPermission(rootObj);
}

// The answer itself isn't looked at: start-up goes on whether permission was given or refused.
void InternalSdkManager::OnIdfaPermission(const std::any&) {
    InitThirdSdk();
    CheckReady();
}

// Records that Firebase has answered, not that it works; FirebaseSDK::IsFirebaseAvailable tells
// the two apart.
void InternalSdkManager::OnFirebaseInit(const std::any&) {
    _isFirebaseInit = true;
    CheckReady();
}

void InternalSdkManager::CheckReady() {
    // If consent comes first, this returns until Firebase answers, and the other way round.
    // _readySent is set before the event is queued, so another call arriving before it goes out
    // can't queue a second one.
    if (!_isUmpInit || !_isFirebaseInit || _readySent) return;
    _readySent = true;
    ThirdThread::inst().MainThreadRun(
        [] { ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_THIRD_SDK_INIT_COMPLETE, std::any(true)); });
}

void InternalSdkManager::OnActive() { FacebookSDK::inst().OnActive(); }

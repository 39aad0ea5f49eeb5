/*
 * Loads or records the install time and country in PlayerPrefs, and passes device queries,
 * consent, install referrer and tracking permission between the platform and the other services.
 * Init has to run before the install getters mean anything, since until then they return zero,
 * false and an empty text. Answers from the platform do not come back as return values: they leave
 * as ThirdEvent messages or through the consent callback.
 */
#include "services/CommonManager.h"

#include "core/util/InternalTimeUtil.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Log.h"
#include "platform/services/ConsentService.h"
#include "platform/services/InstallReferrer.h"
#include "services/InternalPrefsDef.h"
#include "services/FacebookSDK.h"
#include "services/LocalUtil.h"
#include "services/VendorAdapters.h"
#include "services/ThirdEvent.h"
#include "services/ThirdScreenAdaptUtil.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace {

// A key that holds another kind than text reads as this.
constexpr const char* kNotText = "\x01not-text";

// Accepts only a complete unsigned decimal number that fits 32 bits. "1700000000" reads back,
// while "-5", "17 " and "4294967296" (one past the maximum) all give nullopt, so the caller can
// tell a bad text from a stored 0.
std::optional<std::uint32_t> ParseUtc(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// Empty (a device that named none at the first launch) or two upper-case letters.
bool IsCountryCode(const std::string& text) {
    if (text.empty()) return true;
    return text.size() == 2 && std::isupper(static_cast<unsigned char>(text[0])) &&
           std::isupper(static_cast<unsigned char>(text[1]));
}

} // namespace

std::uint32_t CommonManager::GetUtcSecond() const { return InternalTimeUtil::UtcSecond(); }

void CommonManager::InitInstallUtc() {
    if (!PlayerPrefs::HasKey(InternalPrefsDef::INSTALLATION_UTC)) {
        RecordInstallUtc();
        return;
    }
    // kNotText is the fallback for the read. It begins with a control character, so ParseUtc can
    // never take it for a time, and the log line below can name the case without printing it.
    const std::string text = PlayerPrefs::GetString(InternalPrefsDef::INSTALLATION_UTC, kNotText);
    if (const auto utc = ParseUtc(text)) {
        utcInstall = *utc;
        _is1stInstall = false;
        return;
    }
    Log::Write(LogLevel::Error, "CommonManager: unreadable install time \"" + (text == kNotText ? std::string("(not text)") : text) +
                                    "\", recording it again");
    RecordInstallUtc();
}

void CommonManager::RecordInstallUtc() {
    utcInstall = GetUtcSecond();
    // An unreadable stored time ends here too, so the flag means that the time was recorded in
    // this run, not strictly that the app is new.
    _is1stInstall = true;
    PlayerPrefs::SetString(InternalPrefsDef::INSTALLATION_UTC, std::to_string(utcInstall));
}

void CommonManager::InitInstallCountry() {
    if (PlayerPrefs::HasKey(InternalPrefsDef::INSTALLATION_COUNTRY)) {
        const std::string text = PlayerPrefs::GetString(InternalPrefsDef::INSTALLATION_COUNTRY, kNotText);
        if (IsCountryCode(text)) {
            _installCountry = text;
            return;
        }
        Log::Write(LogLevel::Error, "CommonManager: unreadable install country \"" +
                                        (text == kNotText ? std::string("(not text)") : text) + "\", recording it again");
    }
    // Reached when the key is missing or its text is no country code. An empty answer is stored as
    // well; the next launch accepts it as valid and does not ask the device again.
    _installCountry = GetCurFixedCountryCode();
    PlayerPrefs::SetString(InternalPrefsDef::INSTALLATION_COUNTRY, _installCountry);
}

// Only the keys matter, the value 1 is a filler. "a,b" adds "a", moves start to 2, finds no
// further comma, adds "b" and stops. After a trailing comma start equals the length, which substr
// allows, giving one empty entry. Names are not trimmed, so "a, b" stores " b" with its space.
void CommonManager::SetIgnoreEvent(const std::string& ignoreStr) {
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = ignoreStr.find(',', start);
        ignoreEventDict[ignoreStr.substr(start, comma == std::string::npos ? std::string::npos : comma - start)] = 1;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

void CommonManager::RequestUmpConsent(std::function<void()> consentResponse) {
    // The lambdas below hold their own copy of the callback, so a second request that replaces the
    // field leaves the answer to the first one intact.
    umpConsentResponse = std::move(consentResponse);
    // An update error and a form error both end the step: the answer never depends on them.
    // Handed over here, on the main thread: the consent worker never reads the field.
    ConsentService::Request(false, [response = umpConsentResponse](bool updateFailed) {
        if (updateFailed) {
            Log::Write(LogLevel::Warning, "CommonManager: the consent information could not be updated");
            // Without updated information no form is loaded, but the caller is still answered. The
            // test is needed because calling an empty std::function throws.
            if (response) response();
            return;
        }
        ConsentService::LoadAndShowConsentFormIfRequired([response](const std::string& formError) {
            if (!formError.empty()) Log::Write(LogLevel::Warning, "CommonManager: consent form error: " + formError);
            if (response) response();
        });
    });
}

std::string CommonManager::GetCurCountryCode() const { return LocalUtil::CurCountryCode(); }
std::string CommonManager::GetCurFixedCountryCode() const { return LocalUtil::CurFixedCountryCode(); }
std::string CommonManager::GetAdvertisingId() const { return LocalUtil::GetAdvertisingId(); }
std::string CommonManager::GetOSVersion() const { return LocalUtil::GetOSVersion(); }
std::string CommonManager::GetOSBuild() const { return LocalUtil::GetOSBuild(); }
std::string CommonManager::GetAppVersionCode() const { return LocalUtil::GetAppVersionCode(); }
bool CommonManager::HasBangs() const { return ThirdScreenAdaptUtil::HasCutoutInScreen(); }

void CommonManager::GetGoogleInstallReferrerInfo() {
    InstallReferrer::Request(
        [](const InstallReferrer::Fields& fields) { CommonManager::inst().OnInstallReferrerEventsFinishedEvent(fields); });
}

void CommonManager::OnInstallReferrerEventsFinishedEvent(const std::map<std::string, std::string>& data) {
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_GOOGLE_INSTALL_REFERRER, data);
}

void CommonManager::OnGetAppSetIdFinished(const std::string& id) {
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_GET_APP_SET_ID, id);
}

// Only registers the two listeners. The result arrives later as an event and is handled in
// OnIdfaInternalComplete.
void CommonManager::RequestIDFAPermission() {
    ThirdEvent& hub = ThirdEvent::inst();
    hub.AddListener(THIRD_EVENT_TYPE::TET_IDFA_PERMISSION_REQ_INTERNAL_COMPLETE,
                    ThirdEventListener::Bind(this, &CommonManager::OnIdfaInternalComplete));
    hub.AddListener(THIRD_EVENT_TYPE::TET_IDFA_PERMISSION_RETRY, ThirdEventListener::Bind(this, &CommonManager::OnIdfaRetry));
}

void CommonManager::OnIdfaRetry(const std::any&) {
    // No scene object runs the delayed retry on this platform, so the retry ends here.
}

void CommonManager::OnIdfaInternalComplete(const std::any& arg) {
    // The pointer form of any_cast yields null for another type instead of throwing, so an
    // argument that is not a bool counts as a refusal.
    const bool* granted = std::any_cast<bool>(&arg);
    const bool permission = granted && *granted;
    // The adapters get the answer before the public event goes out, so a listener that turns to
    // them finds the new value.
    SetThirdSdkIDFAPermission(permission);
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_IDFA_PERMISSION_REQ_COMPLETE, permission);
}

void CommonManager::SetThirdSdkIDFAPermission(bool isPermission) {
    FacebookSDK::inst().SetThirdSdkIDFAPermission(isPermission);
    KochavaManager::inst().SetThirdSdkIDFAPermission(isPermission);
}

/*
 * Turns ad reports into analytics events and keeps two running revenue sums. Init must come first:
 * it restores both sums, fills the ignore set and subscribes to the SDK hub. CollectAdData is the
 * entry for ad reports; a paid one passes through CheckSendAdAccumulatePaid, which sends revenue
 * in small batches, and then SaveTotalAccumulatePaid, which tests the lifetime thresholds. The
 * three hub callbacks send their own events and touch neither sum.
 */
#include "ads/game/InternalEventManager.h"

#include "platform/engine/PlayerPrefs.h"
#include "services/InternalPrefsDef.h"
#include "services/ThirdSDK.h"

#include <sstream>

namespace {

// Accepts the two text types a hub event may carry. The pointer form of any_cast yields null on
// another type instead of throwing, so an unexpected payload, like a null C string, ends as empty
// text.
std::string TextOf(const std::any& obj) {
    if (const auto* s = std::any_cast<std::string>(&obj)) return *s;
    if (const auto* c = std::any_cast<const char*>(&obj)) return *c ? *c : "";
    return {};
}

} // namespace

void InternalEventManager::Init() {
    // A second pass would register the listeners again and overwrite the sums in memory with the
    // stored ones.
    if (_isInitComplete) return;
    _isInitComplete = true;
    ThirdSDK& sdk = ThirdSDK::inst();
    sdk.AddListener(THIRD_EVENT_TYPE::TET_FB_DEEP_LINK_URL_FIRST_GET,
                    ThirdEventListener::Bind(this, &InternalEventManager::OnFbDeepLinkFirstGetEvent));
    sdk.AddListener(THIRD_EVENT_TYPE::TET_GET_APP_SET_ID,
                    ThirdEventListener::Bind(this, &InternalEventManager::OnGetAppSetIdEvent));
    sdk.AddListener(THIRD_EVENT_TYPE::TET_VOR_CROSS_URL,
                    ThirdEventListener::Bind(this, &InternalEventManager::OnVorCrossUrlEvent));
    if (PlayerPrefs::HasKey(InternalPrefsDef::TOTAL_ACCUMULATE_PAID))
        _totalAccumulatePaid = PlayerPrefs::GetFloat(InternalPrefsDef::TOTAL_ACCUMULATE_PAID);
    if (PlayerPrefs::HasKey(InternalPrefsDef::ACCUMULATE_PAID))
        _prevAccumulatePaid = PlayerPrefs::GetFloat(InternalPrefsDef::ACCUMULATE_PAID);
    _ignoreEvents.clear();
    std::stringstream list(IGNORE_EVT_LIST);
    // Splits at commas without trimming, so a space after a comma in the list would become part of
    // the name and the event would no longer match.
    for (std::string name; std::getline(list, name, ',');) _ignoreEvents.insert(name);
}

void InternalEventManager::CollectAdData(const std::string& strEvent, const std::string& source,
                                         const std::string& unit, const std::string& reason, double loadSec,
                                         std::int64_t game, std::int64_t fcnt, std::int64_t ftotal,
                                         const std::string& scene, const std::string& group, int adType,
                                         int paidType, double paidValue) {
    // Leaves before the paid part too, so revenue attached to an ignored event is not counted.
    if (_ignoreEvents.contains(strEvent)) return;
    AnalyticsParams p;
    p.emplace_back("source", source);
    p.emplace_back("unit", unit);
    if (!reason.empty()) p.emplace_back("reason", reason);
    // Each optional value has its own "not given" mark: -1 for loadSec, game and adType, 0 for
    // fcnt, ftotal and paidType, empty for text. A load time of 0 is therefore still reported.
    if (loadSec != -1.0) p.emplace_back("load_sec", loadSec);
    if (game != -1) p.emplace_back("game_name", game);
    if (fcnt != 0) p.emplace_back("fcnt", fcnt);
    if (ftotal != 0) p.emplace_back("ftotal", ftotal);
    if (!scene.empty()) p.emplace_back("scene", scene);
    if (!group.empty()) p.emplace_back("group", group);
    if (adType != -1) p.emplace_back("adType", static_cast<std::int32_t>(adType));
    // paidType alone decides whether this is a paid report; a paidValue passed with type 0 is
    // dropped.
    if (paidType != 0) {
        p.emplace_back("paidType", static_cast<std::int32_t>(paidType));
        p.emplace_back("paidValue", paidValue);
        // The revenue events leave before the paid report itself.
        CheckSendAdAccumulatePaid(paidValue);
        SaveTotalAccumulatePaid(paidValue);
    }
    SendAnalyticsEvent(strEvent, p);
}

void InternalEventManager::CheckSendAdAccumulatePaid(double paidValue) {
    _prevAccumulatePaid += paidValue;
    // Sends the whole sum, not just one step, so no remainder carries over. Three reports of 0.004
    // give 0.004, 0.008 and 0.012; the third sends 0.012 and starts again from 0.
    if (_prevAccumulatePaid >= REVENUE_STEP) {
        SendAnalyticsEvent("Total_Ads_Revenue_001", {{"currency", std::string("USD")}, {"value", _prevAccumulatePaid}});
        ThirdSDK::inst().SendFacebookAnalyticsValueEvent("AdImpression", {{"fb_currency", std::string("USD")}},
                                                         static_cast<float>(_prevAccumulatePaid));
        _prevAccumulatePaid = 0.0;
    }
    // Saved on both paths, so a restart neither loses a partial sum nor sends a reported one
    // again.
    PlayerPrefs::SetFloat(InternalPrefsDef::ACCUMULATE_PAID, static_cast<float>(_prevAccumulatePaid));
}

void InternalEventManager::SaveTotalAccumulatePaid(double paidValue) {
    // Must run before the addition, since the check needs the total on both sides of this report.
    CheckSendAdPaidEvent(_totalAccumulatePaid, _totalAccumulatePaid + paidValue);
    _totalAccumulatePaid += paidValue;
    PlayerPrefs::SetFloat(InternalPrefsDef::TOTAL_ACCUMULATE_PAID, static_cast<float>(_totalAccumulatePaid));
}

void InternalEventManager::CheckSendAdPaidEvent(double prevPaid, double curPaid) {
    if (_lstSendEventParam.empty()) return;
    const std::uint64_t now = ThirdSDK::inst().GetUtcSecond();
    for (const auto& e : _lstSendEventParam) {
        // The time limit counts from install: installed at second 1000 with a limit of 86400, the
        // entry still counts at 87400 and is skipped from 87401. Widening to 64 bits before adding
        // keeps the sum from wrapping.
        if (e.limitSec != 0 && static_cast<std::uint64_t>(ThirdSDK::inst().utcInstallTime()) + e.limitSec < now)
            continue;
        // A report that lands exactly on the threshold reaches it: otherwise it would never fire.
        if (prevPaid < e.checkPaid && e.checkPaid <= curPaid)
            ThirdSDK::inst().SendFacebookAnalyticsEvent("fb_" + e.eventName, {});
    }
}

void InternalEventManager::AddAdPaidSentEventParam(float checkPaid, std::uint32_t limitSec,
                                                   const std::string& eventName) {
    // Kept in memory only, so thresholds have to be registered again at each launch. One that the
    // total has already passed stays silent, and one added twice fires twice.
    _lstSendEventParam.push_back({checkPaid, limitSec, eventName});
}

std::string InternalEventManager::GetLTVThresholdEventName(int index) {
    static const char* const names[] = {"AdLTV_OneDay_Top50Percent", "AdLTV_OneDay_Top40Percent",
                                        "AdLTV_OneDay_Top30Percent", "AdLTV_OneDay_Top20Percent",
                                        "AdLTV_OneDay_Top10Percent"};
    // Index 0 is the top 50 percent and 4 the top 10; anything outside 0 to 4 gives an empty name.
    return index >= 0 && index < 5 ? names[index] : "";
}

std::string InternalEventManager::FormatDLinkUrl(const std::string& url) {
    const auto at = url.find("://");
    return at == std::string::npos ? url : url.substr(at + 3);
}

void InternalEventManager::OnFbDeepLinkFirstGetEvent(const std::any& obj) {
    const std::string url = TextOf(obj);
    if (url.empty()) return;
    SendAnalyticsEvent("from_ad", {{"source", FormatDLinkUrl(url)}, {"ad_network", std::string("fb")}});
}

void InternalEventManager::OnGetAppSetIdEvent(const std::any& obj) {
    const std::string id = TextOf(obj);
    if (id.empty()) return;
    SendAnalyticsEvent("S_ASCRIBE_INFO", {{"app_set_id", id}});
    // Set only after a non-empty id has been sent, so an empty answer leaves the flag untouched.
    PlayerPrefs::SetInt(InternalPrefsDef::APP_SET_ID, 1);
}

void InternalEventManager::OnVorCrossUrlEvent(const std::any& obj) {
    SendAnalyticsEvent("from_vornath", {{"source", TextOf(obj)}});
}

void InternalEventManager::SendAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params) {
    ThirdSDK::inst().SendAnalyticsEvent(eventName, params);
}

void InternalEventManager::ResetForTests() {
    // Listeners are removed so that a later Init does not register them twice. The stored
    // preferences stay, and that Init reads the sums back from them.
    ThirdSDK& sdk = ThirdSDK::inst();
    sdk.RemoveListener(THIRD_EVENT_TYPE::TET_FB_DEEP_LINK_URL_FIRST_GET,
                       ThirdEventListener::Bind(this, &InternalEventManager::OnFbDeepLinkFirstGetEvent));
    sdk.RemoveListener(THIRD_EVENT_TYPE::TET_GET_APP_SET_ID,
                       ThirdEventListener::Bind(this, &InternalEventManager::OnGetAppSetIdEvent));
    sdk.RemoveListener(THIRD_EVENT_TYPE::TET_VOR_CROSS_URL,
                       ThirdEventListener::Bind(this, &InternalEventManager::OnVorCrossUrlEvent));
    _ignoreEvents.clear();
    _prevAccumulatePaid = 0.0;
    _totalAccumulatePaid = 0.0;
    _adsLTVThreshold.clear();
    _isInitComplete = false;
    _lstSendEventParam.clear();
}

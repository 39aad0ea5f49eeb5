/*
 * Keeps the units by code and moves each through its states as requests, network results and shows
 * are reported. Request marks the unit LOADING and gives its code to the request queue; the
 * handlers for results then set the state, send a statistics event and tell listeners through the
 * main-thread runner. Times are read from the ad clock in ADUtil, and -1 marks a time that is not
 * set.
 */
#include "ads/core/ADUnitBase.h"

#include "ads/core/ADGroup.h"
#include "ads/core/AdMonitor.h"
#include "ads/core/AdReqCenter.h"

#include <stdexcept>

namespace Ad {

// InitUint indexes this by the numeric value of AD_CHANNEL, so the order is fixed: swapping two
// entries would send events under the wrong network name.
const std::array<const char*, 15> ADUnitBase::AD_CHANNEL_NAME{
    "admob", "huawei", "maxapplovin", "vivorpk", "opporpk", "huaweirpk", "tiktok", "topon",
    "minigame", "oppoapk", "vivoapk", "gdrpk", "quarvels", "tarqsdk", "pelicor"};

void ADUnitBase::BuildUnits(const std::vector<AdUnitRawData>& records) {
    ClearUnits();
    for (const auto& r : records) {
        if (_dictUnit.count(r.code)) throw std::invalid_argument("repeated ad unit code \"" + r.code + "\"");
        auto unit = ADUtil::GenUnit(r);
        // A record without a unit is skipped silently, so FetchUnit returns null for its code and
        // callers must allow for that. Its code does not count as taken either.
        if (!unit) continue;
        unit->InitUint(r);
        _dictUnit.emplace(r.code, std::move(unit));
    }
}

ADUnitBase* ADUnitBase::FetchUnit(const std::string& code) {
    auto it = _dictUnit.find(code);
    return it == _dictUnit.end() ? nullptr : it->second.get();
}

void ADUnitBase::ClearUnits() {
    // Dispose is virtual and runs while the whole object still exists; called from the base
    // destructor it would not reach an override.
    for (auto& [code, unit] : _dictUnit) unit->Dispose();
    _dictUnit.clear();
}

void ADUnitBase::InitUint(const AdUnitRawData& record) {
    _curState = _preState = AD_UNIT_STATE::INIT;
    _ch = record.adChannel;
    const auto ch = static_cast<std::size_t>(_ch);
    // A value outside the table gives an empty name instead of a read past its end.
    _strCh = ch < AD_CHANNEL_NAME.size() ? AD_CHANNEL_NAME[ch] : "";
    _type = record.adType;
    _key = record.unit;
    _code = record.code;
    _reqItvSec = record.reqcd;
}

void ADUnitBase::Dispose() {
    calleeClose.Clear();
    calleeFail.Clear();
    calleeLoadFeedback = nullptr;
}

void ADUnitBase::Request(bool isBackUp, int gameName) {
    // The state changes before the queue gets the code, so a load started at once already finds
    // the unit LOADING.
    OnRequest(isBackUp, gameName);
    AdReqCenter::inst().LoadAd(_code);
}

void ADUnitBase::OnRequest(bool, int gameName) {
    _gameName = gameName;
    _preState = _curState;
    _curState = AD_UNIT_STATE::LOADING;
}

void ADUnitBase::LoadAd() {
    _reqStartTime = ADUtil::realtimeSinceStartup;
    ADUtil::Collect(AD_UNIT_EVT::REQUEST, _strCh, _code, "", -1, _gameName, "", "", -1, 0, 0);
}

void ADUnitBase::RebuildRawUnit() { _curState = _preState = AD_UNIT_STATE::INIT; }

void ADUnitBase::DisposeRawUnit() { _curState = AD_UNIT_STATE::CLOSED; }

void ADUnitBase::Show() {
    _curState = AD_UNIT_STATE::SHOWUP;
    // A reward belongs to one show: the flag is cleared here, set by OnVideoReward and read by
    // OnClose.
    _canBeRewared = false;
    AdMonitor::OnUnitShow(_type);
}

void ADUnitBase::GroupShow(const std::string& group, const std::string& sceneName) {
    // Both names are set before Show because OnImpression and OnPaid report them.
    _lastGroupShown = group;
    _lastSceneShown = sceneName;
    Show();
}

// run is a plain function pointer, so a notification can capture nothing and takes all it needs
// from the unit it is given.
void ADUnitBase::Defer(void (*run)(ADUnitBase&)) {
    ADUtil::RunOnMainThread([code = _code, self = this, run] {
        // The registry owns every unit that reports; a unit no longer there was disposed.
        if (FetchUnit(code) != self) return;
        run(*self);
    });
}

void ADUnitBase::OnLoadFeedback() {
    if (!calleeLoadFeedback) return;
    Defer([](ADUnitBase& u) {
        // Tested again because Dispose may have emptied the slot since the notification was handed
        // over.
        if (u.calleeLoadFeedback) u.calleeLoadFeedback(u);
    });
}

void ADUnitBase::OnLoaded() {
    _curState = AD_UNIT_STATE::LOADED;
    OnLoadFeedback();
    _lastLoadedTime = ADUtil::realtimeSinceStartup;
    // Without a start time the unit still becomes LOADED, but no load event is sent. With a start
    // at 12 and the clock at 14.5, devLoadSec is 2.5; the reset below keeps a second report from
    // being timed again.
    if (_reqStartTime != -1.f) {
        devLoadSec = ADUtil::realtimeSinceStartup - _reqStartTime;
        ADUtil::Collect(AD_UNIT_EVT::LOADED, _strCh, _code, "", devLoadSec, -1, "", "", -1, 0, 0);
    }
    _reqStartTime = -1.f;
    DetectAbandoned();
}

void ADUnitBase::OnError(const std::string& errorMsg) {
    // A show that breaks off ends like a close without reward, so the showing counts come back.
    if (showing()) AdMonitor::OnUnitClose(_type, false);
    // Must follow the showing() test, which would be false once the state is ERROR.
    _curState = AD_UNIT_STATE::ERROR;
    devLastError = errorMsg;
    _lastErrorTime = ADUtil::realtimeSinceStartup;
    OnLoadFeedback();
    // An empty message still fails the unit and tells the listeners; just the statistics event is
    // left out.
    if (!errorMsg.empty()) ADUtil::Collect(AD_UNIT_EVT::ERROR, _strCh, _code, errorMsg, -1, -1, "", "", -1, 0, 0);
    if (!calleeFail.empty()) Defer([](ADUnitBase& u) { u.calleeFail.Invoke(u); });
    DetectAbandoned();
}

void ADUnitBase::OnImpression() {
    _curState = AD_UNIT_STATE::IMPRESSION;
    // The game is asked for at the moment of the impression, since it may differ from the one
    // stored with the request.
    const int game = ADUtil::calleeLastGameName ? ADUtil::calleeLastGameName() : -1;
    ADUtil::Collect(AD_UNIT_EVT::SHOWED, _strCh, _code, "", ADUtil::realtimeSinceStartup - _lastLoadedTime, game,
                    _lastSceneShown, _lastGroupShown, static_cast<int>(_type), 0, 0);
}

void ADUnitBase::OnClick() {
    ADUtil::Collect(AD_UNIT_EVT::CLICK, _strCh, _code, "", -1, _gameName, "", "", -1, 0, 0);
}

void ADUnitBase::OnPaid(int paidType, std::int64_t paidValue) {
    // The value arrives in millionths: 2500000 is reported as 2.5. The cast comes before the
    // division, so the fraction is kept whatever type the divisor has.
    ADUtil::Collect(AD_UNIT_EVT::PAID, _strCh, _code, "", -1, _gameName, _lastSceneShown, _lastGroupShown,
                    static_cast<int>(_type), paidType, static_cast<double>(paidValue) / GetPaidParam());
}

void ADUnitBase::OnClose(bool sendEvent) {
    _curState = AD_UNIT_STATE::CLOSED;
    AdMonitor::OnUnitClose(_type, _canBeRewared);
    if (sendEvent) ADUtil::Collect(AD_UNIT_EVT::CLOSE, _strCh, _code, "", -1, _gameName, "", "", -1, 0, 0);
    if (!calleeClose.empty())
        Defer([](ADUnitBase& u) {
            // Listeners run first because they may read the reward flag and the shown names, which
            // are cleared right after.
            u.calleeClose.Invoke(u);
            u._canBeRewared = false;
            u._lastGroupShown.clear();
            u._lastSceneShown.clear();
        });
    DetectAbandoned();
}

// Only reports the conflict; state and request stay untouched. It has to run before OnRequest,
// which sets LOADING itself.
void ADUnitBase::DetectRequestConflict() {
    if (_curState == AD_UNIT_STATE::LOADING)
        ADUtil::Collect(AD_UNIT_EVT::ERROR, _strCh, _code, "Request On Loading", -1, _gameName, "", "", -1, 0, 0);
}

void ADUnitBase::DetectAbandoned() {
    if (_abandoned) Dispose();
}

bool ADUnitBase::onReqCD() const {
    // With an error at 100 and a reqcd of 30, the unit is held back at 120 (20 < 30) and free at
    // 130 (30 < 30 is false). A unit that never failed is not held back.
    return _lastErrorTime != -1.f && ADUtil::realtimeSinceStartup - _lastErrorTime < _reqItvSec;
}

bool ADUnitBase::isLoadOvertime() const {
    // A unit still waiting in the queue can be LOADING with a start time of -1; that does not
    // count as overtime.
    return _curState == AD_UNIT_STATE::LOADING && ADUtil::IsUnitLoadOvertime(_reqStartTime);
}

} // namespace Ad

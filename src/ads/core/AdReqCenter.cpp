/*
 * Starts queued unit loads one at a time within a limit on loads in flight. LoadAd, a unit's
 * feedback and the ticker all lead to Process, which takes the front code, claims a slot and calls
 * the unit. The feedback returns the slot and calls Process again, so a queue keeps draining
 * without new requests.
 */
#include "ads/core/AdReqCenter.h"

#include "ads/core/ADGroup.h"
#include "ads/core/ADUnitBase.h"
#include "ads/core/ADUtil.h"

#include <algorithm>

namespace Ad {

AdReqCenter& AdReqCenter::inst() {
    static AdReqCenter q;
    return q;
}

void AdReqCenter::LoadAd(const std::string& unitCode) {
    // Only waiting codes are compared; one whose load has already started can be queued again.
    if (std::find(_lstPendingUnitCode.begin(), _lstPendingUnitCode.end(), unitCode) != _lstPendingUnitCode.end())
        return;
    _lstPendingUnitCode.push_back(unitCode);
    SortPendingList();
    Process();
}

// Stable and strict: equal weights keep their request order.
void AdReqCenter::SortPendingList() {
    if (_lstPendingUnitCode.size() < 2) return;
    std::stable_sort(_lstPendingUnitCode.begin(), _lstPendingUnitCode.end(),
                     [](const std::string& a, const std::string& b) {
                         return ADCenter::UnitWeight(a) > ADCenter::UnitWeight(b);
                     });
}

void AdReqCenter::Process() {
    // A code whose unit is gone is dropped and the next one tried, still one start per call.
    while (!_lstPendingUnitCode.empty()) {
        // Runs before the limit test so that an overdue load frees room in this same call: 5 of 5
        // becomes 5 of 6, and the front code starts.
        ConcurrentExpandsionCheck();
        if (_curLoadingCnt >= _maxCnt) return;
        const std::string code = _lstPendingUnitCode.front();
        _lstPendingUnitCode.erase(_lstPendingUnitCode.begin());
        ADUnitBase* unit = ADUnitBase::FetchUnit(code);
        if (!unit) continue;
        unit->calleeLoadFeedback = [this](ADUnitBase& u) { OnUnitFeedback(u); };
        // Counted before the call because a unit may answer inside LoadAd; that feedback must find
        // its own slot to give back.
        ++_curLoadingCnt;
        _lastReqTimeMark = ADUtil::realtimeSinceStartup;
        unit->LoadAd();
        return;
    }
}

void AdReqCenter::ConcurrentExpandsionCheck() {
    if (_curLoadingCnt >= _maxCnt && ADUtil::IsUnitLoadOvertime(_lastReqTimeMark)) ++_maxCnt;
}

void AdReqCenter::ConcurrentShrinkCheck() {
    // At 7 of 7, one answer leaves 6 of 6, so a waiting code gets no slot unless the last start is
    // overdue.
    if (_maxCnt > STD_MAX_CNT) --_maxCnt;
}

void AdReqCenter::OnUnitFeedback(ADUnitBase&) {
    // The zero test keeps a feedback that arrives after a reset from making the count negative.
    if (_curLoadingCnt != 0) --_curLoadingCnt;
    ConcurrentShrinkCheck();
    Process();
}

void AdReqCenter::OnTicker() {
    // Covers the case where no feedback comes: without this retry a full queue with hung loads
    // would wait for the next request.
    if (ADUtil::realtimeSinceStartup - _lastProcessCheckTime > ADUtil::_unitLoadOvertimeSec) {
        _lastProcessCheckTime = ADUtil::realtimeSinceStartup;
        Process();
    }
}

void AdReqCenter::CancelAdInPending(const std::string& unitCode) { std::erase(_lstPendingUnitCode, unitCode); }

void AdReqCenter::RemovePendingForNoAds() {
    std::erase_if(_lstPendingUnitCode, [](const std::string& code) {
        ADUnitBase* u = ADUnitBase::FetchUnit(code);
        // Codes without a unit go too, whereas RemovePendingBanner keeps them for Process to drop.
        return !u || u->_type != AD_TYPE::VIDEO;
    });
}

void AdReqCenter::RemovePendingBanner() {
    std::erase_if(_lstPendingUnitCode, [](const std::string& code) {
        ADUnitBase* u = ADUnitBase::FetchUnit(code);
        return u && u->_type == AD_TYPE::BANNER;
    });
}

void AdReqCenter::ResetForTests() { *this = AdReqCenter(); }

} // namespace Ad

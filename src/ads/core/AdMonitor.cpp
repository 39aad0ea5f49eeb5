/*
 * Tracks show cool-downs and ad counts in process-wide statics, timed by
 * ADUtil::realtimeSinceStartup. A group's init, show and close each write a time under its
 * cool-down length, and InGlobalGroupShowCD compares the clock with that record. Unit shows and
 * closes move separate counters by format and do not touch the cool-downs.
 */
#include "ads/core/AdMonitor.h"

#include "ads/core/ADUtil.h"

namespace Ad {

// The first record of a value c is c itself, read as a time: such a group is first chosen at 2c.
void AdMonitor::OnGroupInit(int itvSec) {
    // A repeated init, or one from another group with the same value, overwrites a real show time
    // with c.
    if (itvSec > 0) _dictGlobalGroupLastShowSec[itvSec] = static_cast<float>(itvSec);
}

void AdMonitor::OnGroupShow(int itvSec) {
    if (itvSec > 0) _dictGlobalGroupLastShowSec[itvSec] = ADUtil::realtimeSinceStartup;
}

void AdMonitor::OnGroupClose(int itvSec) {
    // Closing restarts the wait: with 60, a show at 100 closed at 130 blocks until 190, not 160.
    if (itvSec > 0) _dictGlobalGroupLastShowSec[itvSec] = ADUtil::realtimeSinceStartup;
}

bool AdMonitor::InGlobalGroupShowCD(int itvSec) {
    if (itvSec <= 0) return false;
    auto it = _dictGlobalGroupLastShowSec.find(itvSec);
    // Strictly less, so the group is free again once exactly itvSec seconds have passed.
    if (it != _dictGlobalGroupLastShowSec.end()) return ADUtil::realtimeSinceStartup - it->second < itvSec;
    // With no record the wait runs from startup: 30 is free at 30, but only at 60 after
    // OnGroupInit.
    return ADUtil::realtimeSinceStartup < itvSec;
}

void AdMonitor::SetGlobalGroupShowSec(float startupTimeInSec) {
    // Exactly -1 stands for the current time; other values are stored as given.
    const float t = startupTimeInSec == -1.f ? ADUtil::realtimeSinceStartup : startupTimeInSec;
    // Rewrites existing records only; a length never recorded still gets none.
    for (auto& [key, value] : _dictGlobalGroupLastShowSec)
        if (key >= 1) value = t;
}

void AdMonitor::OnUnitShow(AD_TYPE type) {
    switch (type) {
    case AD_TYPE::VIDEO:
        ++VideoShowingCnt;
        ++_totalCntVideo;
        LastVideoOpenSec = ADUtil::realtimeSinceStartup;
        break;
    case AD_TYPE::INTERSTITIAL:
    case AD_TYPE::NATIVE_INTERSTITIAL:
        ++InterstitialShowingCnt;
        ++_totalCntInterstitial;
        LastItstOpenSec = ADUtil::realtimeSinceStartup;
        break;
    case AD_TYPE::NATIVE: ++_totalCntNative; break;
    default: break;
    }
}

void AdMonitor::OnUnitClose(AD_TYPE type, bool canRwd) {
    switch (type) {
    case AD_TYPE::INTERSTITIAL:
    case AD_TYPE::NATIVE_INTERSTITIAL:
        --InterstitialShowingCnt;
        LastItstCloseSec = ADUtil::realtimeSinceStartup;
        break;
    case AD_TYPE::VIDEO:
        --VideoShowingCnt;
        LastVideoCloseSec = ADUtil::realtimeSinceStartup;
        if (canRwd) ++VideoRwdCnt;
        break;
    default: break;
    }
}

// Leaves VideoRwdCnt and the last open and close times as they were; ResetForTests clears those
// too.
void AdMonitor::Reset() {
    _totalCntVideo = _totalCntInterstitial = _totalCntNative = 0;
    VideoShowingCnt = InterstitialShowingCnt = 0;
    _dictGlobalGroupLastShowSec.clear();
}

void AdMonitor::ResetForTests() {
    Reset();
    VideoRwdCnt = 0;
    LastVideoCloseSec = LastVideoOpenSec = LastItstOpenSec = LastItstCloseSec = 0.f;
}

} // namespace Ad

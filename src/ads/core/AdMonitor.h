#pragma once
// Show cool-downs, keyed by the cool-down value so that every group with the same value shares
// one record, and the counters of shows and closes by kind. Nothing here is saved.
#include "ads/core/AdCfg.h"

#include <map>

namespace Ad {

class AdMonitor {
public:
    AdMonitor() = delete;

    static void OnGroupInit(int itvSec);
    static void OnGroupShow(int itvSec);
    static void OnGroupClose(int itvSec);
    static bool InGlobalGroupShowCD(int itvSec);
    static void SetGlobalGroupShowSec(float startupTimeInSec);
    static void OnUnitShow(AD_TYPE type);
    static void OnUnitClose(AD_TYPE type, bool canRwd);
    static void Reset();

    static inline int VideoShowingCnt = 0;
    static inline int InterstitialShowingCnt = 0;
    static inline float LastVideoCloseSec = 0.f;
    static inline float LastVideoOpenSec = 0.f;
    static inline float LastItstOpenSec = 0.f;
    static inline float LastItstCloseSec = 0.f;
    static inline int VideoRwdCnt = 0;
    static int VideoShowedCnt() { return _totalCntVideo; }
    static int InterstitialShowedCnt() { return _totalCntInterstitial; }
    static int NativeShowedCnt() { return _totalCntNative; }

    // Everything back to the start values. For tests.
    static void ResetForTests();

private:
    static inline std::map<int, float> _dictGlobalGroupLastShowSec;
    static inline int _totalCntVideo = 0;
    static inline int _totalCntInterstitial = 0;
    static inline int _totalCntNative = 0;
};

} // namespace Ad

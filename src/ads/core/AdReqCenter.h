#pragma once
// The queue that decides when a requested unit really starts loading: highest weight first, at
// most a limit of loads in flight; the limit grows while the queue is full and its last load has
// hung, and shrinks back as loads report.
#include <string>
#include <vector>

namespace Ad {

class ADUnitBase;

class AdReqCenter {
public:
    static constexpr int STD_MAX_CNT = 5;

    static AdReqCenter& inst();

    void LoadAd(const std::string& unitCode);
    void Process();
    void OnUnitFeedback(ADUnitBase& unit);
    void OnTicker();
    void SortPendingList();
    void ConcurrentExpandsionCheck();
    void ConcurrentShrinkCheck();
    void CancelAdInPending(const std::string& unitCode);
    void RemovePendingForNoAds();
    void RemovePendingBanner();

    int maxCnt() const { return _maxCnt; }
    int curLoadingCnt() const { return _curLoadingCnt; }
    const std::vector<std::string>& pending() const { return _lstPendingUnitCode; }

    // Back to the start values. For tests.
    void ResetForTests();

private:
    int _maxCnt = STD_MAX_CNT;
    std::vector<std::string> _lstPendingUnitCode;
    int _curLoadingCnt = 0;
    float _lastReqTimeMark = 0.f;
    float _lastProcessCheckTime = 0.f;
};

} // namespace Ad

#pragma once
// The service layer's own analytics source: turns ad-layer events into analytics events with only
// the parameters that carry a value, adds up ad revenue and reports it each time a cent has
// gathered, and fires one-off events when the lifetime revenue passes registered thresholds.
// The two revenue amounts survive a restart through the preference store.
#include "library/SingletonBase.h"
#include "platform/services/AnalyticsSink.h"

#include <any>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct AdPaidSendEventParam {
    float checkPaid = 0.f;
    std::uint32_t limitSec = 0; // seconds after install within which it counts; 0: always
    std::string eventName;
};

class InternalEventManager : public VorLabs::SingletonBase<InternalEventManager> {
public:
    static constexpr const char* IGNORE_EVT_LIST = "ad_check,ad_request,ad_error,ad_scene_show";
    static constexpr double REVENUE_STEP = 0.01;

    // Once: hub listeners, the stored amounts, the ignore set.
    void Init();
    void CollectAdData(const std::string& strEvent, const std::string& source, const std::string& unit,
                       const std::string& reason, double loadSec, std::int64_t game, std::int64_t fcnt,
                       std::int64_t ftotal, const std::string& scene, const std::string& group, int adType,
                       int paidType, double paidValue);
    void AddAdPaidSentEventParam(float checkPaid, std::uint32_t limitSec, const std::string& eventName);
    double GetTotalAccumulatePaid() const { return _totalAccumulatePaid; }
    double prevAccumulatePaid() const { return _prevAccumulatePaid; }
    void SetAdsLTVThresholdVal(const std::string& val) { _adsLTVThreshold = val; }
    static std::string GetLTVThresholdEventName(int index);
    static std::string FormatDLinkUrl(const std::string& url);
    void CheckSendAdThresholdPaid(double) {}
    void CheckSendRevenue(double) {}
    void CheckSendMaxAdImpression(double) {}
    bool isInitComplete() const { return _isInitComplete; }
    // Forgets everything in memory, as a new launch would start. For tests.
    void ResetForTests();

    void OnFbDeepLinkFirstGetEvent(const std::any& obj);
    void OnGetAppSetIdEvent(const std::any& obj);
    void OnVorCrossUrlEvent(const std::any& obj);

private:
    friend class VorLabs::SingletonBase<InternalEventManager>;
    InternalEventManager() = default;

    void CheckSendAdAccumulatePaid(double paidValue);
    void SaveTotalAccumulatePaid(double paidValue);
    void CheckSendAdPaidEvent(double prevPaid, double curPaid);
    static void SendAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params);

    std::set<std::string> _ignoreEvents;
    double _prevAccumulatePaid = 0.0;
    double _totalAccumulatePaid = 0.0;
    std::string _adsLTVThreshold;
    bool _isInitComplete = false;
    std::vector<AdPaidSendEventParam> _lstSendEventParam;
};

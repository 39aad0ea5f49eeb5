#pragma once
// The game's analytics vocabulary: one method per game event, each sent through the service
// facade with its parameters in a fixed order and the play clock as "heart_time". Events sent
// before Init wait in AnalysticsCacher.
#include "library/SingletonBase.h"
#include "platform/services/AnalyticsSink.h"

#include <string>
#include <vector>

class AnalysticsUtil {
public:
    AnalysticsUtil() = delete;

    static void Init();
    static bool isInit() { return _isInit; }

    static void WorkbenchPlace(int place_type, const std::string& place_skrondle_type, int place_trait_type,
                               int place_skrondle_uid, int place_level, int workbench_id, int swap_down_type,
                               const std::string& swap_down_skrondle_type, int swap_down_trait_type,
                               int swap_down_skrondle_uid, int swap_down_level);
    static void EggHatch(const std::string& skrondle_type, int trait_type, int skrondle_uid, int hatch_type,
                         int start_heart_time);
    static void WorkbenchUnlock(int workbench_id);
    static void SkrondleLevelUp(int skrondle_level, int skrondle_uid, int trait_type, const std::string& skrondle_type);
    static void EggBoxSell(const std::string& money_count);
    static void SkrondleSell(int sell_type, const std::string& skrondle_type, int trait_type, int skrondle_level,
                             int skrondle_uid, const std::string& money_count);
    static void PickMoney(int shop_type, const std::string& money_count);
    static void ShopUI(bool is_show);
    static void BuyEgg(const std::string& skrondle_type, int trait_type, int skrondle_uid, int buy_type);
    static void EggRefresh(const std::string& skrondle_type, int trait_type, int skrondle_uid);
    static void LuckLevelUp(int luck_level);
    // A guide asked about while unfinished (is_start), or marked finished.
    static void GuideEvent(bool is_start, const std::string& guide_id);

    static void SendEventWithLocalParams(const std::string& evtName);

private:
    static int HeartTime();

    static inline bool _isInit = false;
    static inline AnalyticsParams _dictParams;
};

// Holds events sent before the service facade was bound.
class AnalysticsCacher : public VorLabs::SingletonBase<AnalysticsCacher> {
public:
    static constexpr int PROCESS_CNT_PER_TICKER = 6;
    void AppendCache(const std::string& name, const AnalyticsParams& params);
    // The service layer is ready: from now on nothing is cached; the cache is sent 6 per pump.
    void ValidateCache();
    void OnProcessTicker();
    bool isValidated() const { return _isValidated; }
    std::size_t cacheSize() const { return _lstCache.size(); }

private:
    friend class VorLabs::SingletonBase<AnalysticsCacher>;
    AnalysticsCacher() = default;
    std::vector<AnalyticsEvent> _lstCache;
    bool _isValidated = false;
};

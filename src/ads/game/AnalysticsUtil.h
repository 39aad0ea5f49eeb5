#pragma once
// The game's analytics vocabulary: one method per game event, each sent through the service
// facade with its parameters in a fixed order and the play clock as "heart_time". Events sent
// before Init wait in AnalysticsCacher.
#include "library/SingletonBase.h"
#include "platform/services/AnalyticsSink.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

class AnalysticsUtil {
public:
    AnalysticsUtil() = delete;

    // The senders by type: 0 the service facade, 1 Facebook, 2 Singular.
    static constexpr int SDK_FIREBASE = 0;
    static constexpr int SDK_FACEBOOK = 1;
    static constexpr int SDK_SINGULAR = 2;
    using Sender = std::function<void(const std::string&, const AnalyticsParams&)>;

    static void Init();
    static bool isInit() { return _isInit; }

    static void TaskStart(int task_id);
    static void TaskEnd(int task_id, int task_start_time);
    static void CollectMixGameStart(int lv);
    static void CollectMixGameEnd(int lv, float duration, bool passed);
    static void AchievementStart(int achievement_id);
    static void AchievementEnd(int achievement_id, int achievement_start_time);
    static void QuestsStart(int quests_id, int loop_count);
    static void QuestsEnd(int quests_id, int loop_count);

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
    static void GuideEvent(bool is_start, const std::string& guide_id);
    static void PickMoneyBox(int money_multiplier, const std::string& money_count);
    static void BuildUnlock(int build_id);
    static void BuildLevelUp(int build_id, int build_level);
    static void RoadUnlock(int road_id);
    static void FarmUnlock(int farm_id);
    static void FarmLevelUp(int farm_id, int farm_level);
    static void FarmerUnlock(int ranch_id);
    static void FarmerLevelUp(int ranch_id, int ranch_level);
    static void HomelandPickMoney(const std::string& money_count);
    static void HomelandPickDiamond(int diamond_count);
    static void CollectFbDeepLink(const std::string& url);
    static void CollectVorCross(const std::string& url);
    static void CollectTenjinDeepLink(const std::string& adNetwork, const std::string& campaignName, int cntTry);

    static void SendEventWithLocalParams(const std::string& evtName);
    // An event without parameters to the sender typeSdk; cached before Init.
    static void CollectEvent(const std::string& strEvent, int typeSdk);
    // Dropped before Init.
    static void CollectEventNoCache(const std::string& strEvent, const AnalyticsParams& dictParams, int typeSdk);
    static void SendFacebookAnalyticsEvent(const std::string& eventName, const AnalyticsParams& dictParam);

    // Back to before Init: no senders, no shared parameters (tests).
    static void ResetForTests();

private:
    static int HeartTime();
    static void Collect(const std::string& strEvent, const AnalyticsParams& params, int typeSdk);

    static inline bool _isInit = false;
    static inline AnalyticsParams _dictParams;
    static inline std::array<Sender, 3> _arrCollector;
};

// One cached event as text: name, typed parameters in order, sender type.
struct AnalysticsEvtPair {
    std::string nameEvt;
    AnalyticsParams dictParams;
    int typeSdk = 0;
    static std::string GenEvtPairString(const std::string& name, const AnalyticsParams& dictParams, int typeSdk);
    // A text that does not read back gives an event without a name (logged).
    static AnalysticsEvtPair GenEvtPairObj(const std::string& strJson);
};

// Maps game-end results to extra events for outside services; nothing fills the maps.
class AdOptimizeCollector {
public:
    AdOptimizeCollector() = delete;
    static inline std::map<std::string, std::string> FACEBOOK_EVT;
    static inline std::map<std::string, std::string> SIGNULAR_EVT;
    static inline std::map<std::string, std::string> FIREBASE_EVT;
    static void OnGameEnd(int lv, int type);
};

// Holds events sent before the service facade was bound.
class AnalysticsCacher : public VorLabs::SingletonBase<AnalysticsCacher> {
public:
    static constexpr int PROCESS_CNT_PER_TICKER = 6;
    void AppendCache(const std::string& name, const AnalyticsParams& params, int typeSdk = 0);
    // The service layer is ready: from now on nothing is cached; the cache is sent 6 per pump.
    void ValidateCache();
    void OnProcessTicker();
    bool isValidated() const { return _isValidated; }
    std::size_t cacheSize() const { return _lstCache.size(); }
    // The waiting events read back, in order (for tests).
    std::vector<AnalyticsEvent> cachedEvents() const;

private:
    friend class VorLabs::SingletonBase<AnalysticsCacher>;
    AnalysticsCacher() = default;
    std::vector<std::string> _lstCache;
    bool _isValidated = false;
};

#include "ads/game/AnalysticsUtil.h"

#include "core/runtime/CodePipeline.h"
#include "core/save/HeartTimeManager.h"
#include "services/ThirdSDK.h"

#include <algorithm>

void AnalysticsUtil::Init() { _isInit = true; }

int AnalysticsUtil::HeartTime() { return HeartTimeManager::inst().HeartTime(); }

void AnalysticsUtil::SendEventWithLocalParams(const std::string& evtName) {
    if (!_isInit) {
        AnalysticsCacher::inst().AppendCache(evtName, _dictParams);
        return;
    }
    ThirdSDK::inst().SendAnalyticsEvent(evtName, _dictParams);
}

void AnalysticsUtil::WorkbenchPlace(int place_type, const std::string& place_skrondle_type, int place_trait_type,
                                    int place_skrondle_uid, int place_level, int workbench_id, int swap_down_type,
                                    const std::string& swap_down_skrondle_type, int swap_down_trait_type,
                                    int swap_down_skrondle_uid, int swap_down_level) {
    _dictParams = {{"place_type", place_type},
                   {"place_skrondle_type", place_skrondle_type},
                   {"place_trait_type", place_trait_type},
                   {"place_skrondle_uid", place_skrondle_uid},
                   {"place_level", place_level},
                   {"workbench_id", workbench_id},
                   {"swap_down_type", swap_down_type},
                   {"swap_down_skrondle_type", swap_down_skrondle_type},
                   {"swap_down_trait_type", swap_down_trait_type},
                   {"swap_down_skrondle_uid", swap_down_skrondle_uid},
                   {"swap_down_level", swap_down_level},
                   {"heart_time", HeartTime()}};
    SendEventWithLocalParams("workbench_place");
}

void AnalysticsUtil::EggHatch(const std::string& skrondle_type, int trait_type, int skrondle_uid, int hatch_type,
                              int start_heart_time) {
    const int now = HeartTime();
    _dictParams = {{"skrondle_type", skrondle_type}, {"trait_type", trait_type},  {"skrondle_uid", skrondle_uid},
                   {"hatch_type", hatch_type},       {"heart_time", now},         {"hatch_time", now - start_heart_time}};
    SendEventWithLocalParams("egg_hatch");
}

void AnalysticsUtil::GuideEvent(bool is_start, const std::string& guide_id) {
    _dictParams = {{"guide_state", is_start ? 0 : 1}, {"guide_id", guide_id}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("guide_event");
}

void AnalysticsUtil::WorkbenchUnlock(int workbench_id) {
    _dictParams = {{"workbench_id", workbench_id}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("workbench_unlock");
}

void AnalysticsUtil::SkrondleLevelUp(int skrondle_level, int skrondle_uid, int trait_type,
                                     const std::string& skrondle_type) {
    _dictParams = {{"skrondle_level", skrondle_level},
                   {"skrondle_uid", skrondle_uid},
                   {"trait_type", trait_type},
                   {"skrondle_type", skrondle_type},
                   {"heart_time", HeartTime()}};
    SendEventWithLocalParams("skrondle_level_up");
}

void AnalysticsUtil::EggBoxSell(const std::string& money_count) {
    _dictParams = {{"money_count", money_count}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("egg_box_sell");
}

void AnalysticsUtil::SkrondleSell(int sell_type, const std::string& skrondle_type, int trait_type, int skrondle_level,
                                  int skrondle_uid, const std::string& money_count) {
    _dictParams = {{"sell_type", sell_type},         {"trait_type", trait_type},   {"skrondle_type", skrondle_type},
                   {"skrondle_level", skrondle_level}, {"skrondle_uid", skrondle_uid}, {"money_count", money_count},
                   {"heart_time", HeartTime()}};
    SendEventWithLocalParams("skrondle_sell");
}

void AnalysticsUtil::PickMoney(int shop_type, const std::string& money_count) {
    _dictParams = {{"shop_type", shop_type}, {"money_count", money_count}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("pick_money");
}

void AnalysticsUtil::ShopUI(bool is_show) {
    _dictParams = {{"ui_show", is_show ? 0 : 1}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("shop_ui");
}

void AnalysticsUtil::BuyEgg(const std::string& skrondle_type, int trait_type, int skrondle_uid, int buy_type) {
    _dictParams = {{"skrondle_type", skrondle_type}, {"trait_type", trait_type}, {"skrondle_uid", skrondle_uid},
                   {"buy_type", buy_type},           {"heart_time", HeartTime()}};
    SendEventWithLocalParams("buy_egg");
}

void AnalysticsUtil::EggRefresh(const std::string& skrondle_type, int trait_type, int skrondle_uid) {
    _dictParams = {{"skrondle_type", skrondle_type},
                   {"trait_type", trait_type},
                   {"skrondle_uid", skrondle_uid},
                   {"heart_time", HeartTime()}};
    SendEventWithLocalParams("egg_refresh");
}

void AnalysticsUtil::LuckLevelUp(int luck_level) {
    _dictParams = {{"luck_level", luck_level}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("luck_level_up");
}

void AnalysticsCacher::AppendCache(const std::string& name, const AnalyticsParams& params) {
    if (_isValidated) return;
    _lstCache.push_back({name, params});
}

void AnalysticsCacher::ValidateCache() {
    if (_isValidated) return;
    _isValidated = true;
    if (!_lstCache.empty()) CodePipeline::Push4Invoke([] { inst().OnProcessTicker(); });
}

void AnalysticsCacher::OnProcessTicker() {
    const std::size_t n = std::min<std::size_t>(_lstCache.size(), PROCESS_CNT_PER_TICKER);
    for (std::size_t i = 0; i < n; ++i) ThirdSDK::inst().SendAnalyticsEvent(_lstCache[i].name, _lstCache[i].params);
    _lstCache.erase(_lstCache.begin(), _lstCache.begin() + static_cast<std::ptrdiff_t>(n));
    if (!_lstCache.empty()) CodePipeline::Push4Invoke([] { inst().OnProcessTicker(); });
}

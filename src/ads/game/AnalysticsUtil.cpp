/*
 * Turns game happenings into named analytics events and delivers them to Firebase, Facebook or
 * Singular. Most reporting methods fill the shared _dictParams and call SendEventWithLocalParams,
 * which sends to Firebase; CollectEvent instead picks a sender from a table that Init fills.
 * Before Init, both routes store the event in AnalysticsCacher as JSON text. ValidateCache closes
 * that cache to new entries and starts queued passes that decode and replay it in batches through
 * CollectEventNoCache. Init has to come before those passes, since replay without it discards the
 * events.
 */
#include "ads/game/AnalysticsUtil.h"

#include "core/globals/CLog.h"
#include "core/runtime/CodePipeline.h"
#include "core/save/HeartTimeManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/lang/Json.h"
#include "platform/lang/Log.h"
#include "services/ThirdSDK.h"

#include <algorithm>
#include <exception>
#include <type_traits>

void AnalysticsUtil::Init() {
    _arrCollector[SDK_FIREBASE] = [](const std::string& name, const AnalyticsParams& params) {
        ThirdSDK::inst().SendAnalyticsEvent(name, params);
    };
    _arrCollector[SDK_FACEBOOK] = [](const std::string& name, const AnalyticsParams& params) {
        SendFacebookAnalyticsEvent(name, params);
    };
    _arrCollector[SDK_SINGULAR] = [](const std::string& name, const AnalyticsParams& params) {
        ThirdSDK::inst().SendSingularAnalyticsEvent(name, params);
    };
    // Set last, once the three senders are in the table, because the flag switches events from the
    // cache to direct sending. Init does not replay the cache itself; ValidateCache starts that.
    _isInit = true;
}

// Clears this class's own state; events already held by AnalysticsCacher stay there.
void AnalysticsUtil::ResetForTests() {
    _isInit = false;
    _dictParams = {};
    _arrCollector = {};
}

int AnalysticsUtil::HeartTime() { return HeartTimeManager::inst().HeartTime(); }

// Sends whatever _dictParams holds at this moment, so a caller must assign the whole list just
// before the call. The cached form is text, so reusing _dictParams for the next event cannot
// change an earlier one.
void AnalysticsUtil::SendEventWithLocalParams(const std::string& evtName) {
    if (!_isInit) {
        AnalysticsCacher::inst().AppendCache(evtName, _dictParams, SDK_FIREBASE);
        return;
    }
    try {
        // A failing sender is logged and goes no further, so analytics cannot interrupt the game
        // action that reported the event.
        ThirdSDK::inst().SendAnalyticsEvent(evtName, _dictParams);
    } catch (const std::exception& e) {
        Debug::LogError("AnalysticsUtil: sending \"" + evtName + "\" failed: " + e.what());
    }
}

void AnalysticsUtil::Collect(const std::string& strEvent, const AnalyticsParams& params, int typeSdk) {
    // A sender type outside the table is refused instead of read past its end.
    if (typeSdk < 0 || typeSdk >= static_cast<int>(_arrCollector.size()) || !_arrCollector[typeSdk]) {
        Debug::LogError("AnalysticsUtil: no sender " + std::to_string(typeSdk) + " for \"" + strEvent + "\"");
        return;
    }
    try {
        _arrCollector[typeSdk](strEvent, params);
    } catch (const std::exception& e) {
        Debug::LogError("AnalysticsUtil: sending \"" + strEvent + "\" failed: " + e.what());
    }
}

// Events sent this way carry no parameters. The sender type is stored with a cached event, so the
// replay reaches the same service.
void AnalysticsUtil::CollectEvent(const std::string& strEvent, int typeSdk) {
    if (!_isInit) {
        AnalysticsCacher::inst().AppendCache(strEvent, {}, typeSdk);
        return;
    }
    Collect(strEvent, {}, typeSdk);
}

void AnalysticsUtil::CollectEventNoCache(const std::string& strEvent, const AnalyticsParams& dictParams, int typeSdk) {
    // Never caches: this is the replay's exit, and storing the event again would send it round in
    // circles. Before Init the event is simply lost.
    if (!_isInit) return;
    Collect(strEvent, dictParams, typeSdk);
}

void AnalysticsUtil::SendFacebookAnalyticsEvent(const std::string& eventName, const AnalyticsParams& dictParam) {
    ThirdSDK::inst().SendFacebookAnalyticsEvent(eventName, dictParam);
}

std::vector<AnalyticsEvent> AnalysticsCacher::cachedEvents() const {
    std::vector<AnalyticsEvent> out;
    for (const std::string& text : _lstCache) {
        // Decodes copies and leaves the cache as it is. An unreadable entry still yields an event,
        // with an empty name and no parameters, so the result has as many elements as the cache.
        AnalysticsEvtPair pair = AnalysticsEvtPair::GenEvtPairObj(text);
        out.push_back({std::move(pair.nameEvt), std::move(pair.dictParams)});
    }
    return out;
}

void AnalysticsUtil::TaskStart(int task_id) {
    // Assigning a new list drops the previous event's parameters. Task ids count from zero and
    // stages from one, so task 0 is reported as stage 1.
    _dictParams = {{"game_name", 0}, {"game_stage", task_id + 1}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("game_start");
}

void AnalysticsUtil::TaskEnd(int task_id, int task_start_time) {
    // Read once so that the duration and heart_time agree: a task started at 400 and ended at 460
    // reports game_time 60 and heart_time 460.
    const int now = HeartTime();
    _dictParams = {{"game_name", 0}, {"game_stage", task_id + 1}, {"game_time", now - task_start_time}, {"heart_time", now}, {"fail", 0}};
    SendEventWithLocalParams("game_end");
}

// Shares the game_start event name with TaskStart, but the level goes out unchanged, without the
// added one, and without heart_time.
void AnalysticsUtil::CollectMixGameStart(int lv) {
    _dictParams = {{"game_stage", lv}};
    SendEventWithLocalParams("game_start");
}

void AnalysticsUtil::CollectMixGameEnd(int lv, float duration, bool passed) {
    // Here fail is 0 for a pass and 1 for a loss, whereas TaskEnd sends a constant 0. The
    // reachability value is cast to a 64-bit integer because the parameter type holds plain
    // numbers, not the enum.
    _dictParams = {{"game_stage", lv},
                   {"game_time", duration},
                   {"fail", passed ? 0 : 1},
                   {"net_state", static_cast<std::int64_t>(Application::internetReachability())}};
    SendEventWithLocalParams("game_end");
}

void AnalysticsUtil::AchievementStart(int achievement_id) {
    _dictParams = {{"achievement_id", achievement_id}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("achievement_start");
}

void AnalysticsUtil::AchievementEnd(int achievement_id, int achievement_start_time) {
    // One reading serves both the elapsed time and heart_time, as in TaskEnd; the start value must
    // therefore come from the same heart-time clock.
    const int now = HeartTime();
    _dictParams = {{"achievement_id", achievement_id}, {"achievement_time", now - achievement_start_time}, {"heart_time", now}};
    SendEventWithLocalParams("achievement_end");
}

void AnalysticsUtil::QuestsStart(int quests_id, int loop_count) {
    _dictParams = {{"quests_id", quests_id}, {"loop_count", loop_count}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("quests_start");
}

void AnalysticsUtil::QuestsEnd(int quests_id, int loop_count) {
    _dictParams = {{"quests_id", quests_id}, {"loop_count", loop_count}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("quests_end");
}

// One event describes both sides of a swap: the place_ values for what goes onto the workbench and
// the swap_down_ values for what comes off. Both sets are sent every time, so the caller must
// supply values for the second one even when nothing was swapped.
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
    // The start value is turned into a duration: a hatch begun at 100 and finished at 250 sends
    // hatch_time 150. The start itself is not sent.
    _dictParams = {{"skrondle_type", skrondle_type}, {"trait_type", trait_type},  {"skrondle_uid", skrondle_uid},
                   {"hatch_type", hatch_type},       {"heart_time", now},         {"hatch_time", now - start_heart_time}};
    SendEventWithLocalParams("egg_hatch");
}

void AnalysticsUtil::GuideEvent(bool is_start, const std::string& guide_id) {
    // The flag is inverted on the way out: a start is sent as 0 and an end as 1.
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
    // The amount travels as the caller's text, so its formatting is decided at the call site and
    // it is cached with the string type.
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
    // Inverted like guide_state: showing the shop is sent as 0, hiding it as 1.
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

void AnalysticsUtil::PickMoneyBox(int money_multiplier, const std::string& money_count) {
    _dictParams = {{"money_multiplier", money_multiplier}, {"money_count", money_count}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("pick_money_box");
}

void AnalysticsUtil::BuildUnlock(int build_id) {
    _dictParams = {{"build_id", build_id}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("build_unlock");
}

void AnalysticsUtil::BuildLevelUp(int build_id, int build_level) {
    _dictParams = {{"build_id", build_id}, {"build_level", build_level}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("build_level_up");
}

void AnalysticsUtil::RoadUnlock(int road_id) {
    _dictParams = {{"road_id", road_id}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("road_unlock");
}

void AnalysticsUtil::FarmUnlock(int farm_id) {
    _dictParams = {{"farm_id", farm_id}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("farm_unlock");
}

void AnalysticsUtil::FarmLevelUp(int farm_id, int farm_level) {
    _dictParams = {{"farm_id", farm_id}, {"farm_level", farm_level}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("farm_level_up");
}

void AnalysticsUtil::FarmerUnlock(int ranch_id) {
    _dictParams = {{"ranch_id", ranch_id}, {"heart_time", HeartTime()}};
    // The event and its parameter say ranch where the method says farmer; a search for the
    // method's name will not find the event, and the same holds for FarmerLevelUp.
    SendEventWithLocalParams("ranch_unlock");
}

void AnalysticsUtil::FarmerLevelUp(int ranch_id, int ranch_level) {
    _dictParams = {{"ranch_id", ranch_id}, {"ranch_level", ranch_level}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("ranch_level_up");
}

void AnalysticsUtil::HomelandPickMoney(const std::string& money_count) {
    _dictParams = {{"money_count", money_count}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("homeland_pick_money");
}

void AnalysticsUtil::HomelandPickDiamond(int diamond_count) {
    _dictParams = {{"diamond_count", diamond_count}, {"heart_time", HeartTime()}};
    SendEventWithLocalParams("homeland_pick_diamond");
}

void AnalysticsUtil::CollectFbDeepLink(const std::string& url) {
    CLog::Log("FROM_AD " + url + " ");
    // Link events leave out heart_time, so they do not touch HeartTimeManager.
    _dictParams = {{"source", url}};
    SendEventWithLocalParams("from_ad");
}

void AnalysticsUtil::CollectVorCross(const std::string& url) {
    _dictParams = {{"source", url}};
    SendEventWithLocalParams("from_vornath");
}

void AnalysticsUtil::CollectTenjinDeepLink(const std::string& adNetwork, const std::string& campaignName, int cntTry) {
    CLog::Log("FROM_TJ " + adNetwork + " " + campaignName);
    // The try count is sent as given, so repeated attempts for one link can be told apart by
    // cnt_tjdl.
    _dictParams = {{"ad_network", adNetwork}, {"campaign_name", campaignName}, {"cnt_tjdl", cntTry}};
    SendEventWithLocalParams("from_tenjin");
}

namespace {

// The explicit Json return type lets one visitor serve every alternative, although they hold
// different types. An empty value becomes JSON null.
Json TypedValue(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
            else return v;
        },
        value);
}

// The type name restores what JSON alone loses, such as the difference between int32 and int64 or
// float and double. The JSON kind must match too: type bool with the value 1 gives nullopt, while
// type int32 with the value 5 gives a 32-bit 5. The names must stay in step with
// AnalyticsSink::TypeName, or cached events stop being readable.
std::optional<AnalyticsValue> ReadTyped(const std::string& type, const Json& v) {
    if (type == "null") return AnalyticsValue(std::monostate{});
    if (type == "string" && v.is_string()) return AnalyticsValue(v.get<std::string>());
    if (type == "bool" && v.is_boolean()) return AnalyticsValue(v.get<bool>());
    if (type == "int32" && v.is_number_integer()) return AnalyticsValue(v.get<std::int32_t>());
    if (type == "int64" && v.is_number_integer()) return AnalyticsValue(v.get<std::int64_t>());
    if (type == "float" && v.is_number()) return AnalyticsValue(v.get<float>());
    if (type == "double" && v.is_number()) return AnalyticsValue(v.get<double>());
    return std::nullopt;
}

} // namespace

std::string AnalysticsEvtPair::GenEvtPairString(const std::string& name, const AnalyticsParams& dictParams, int typeSdk) {
    // An array of objects keeps the parameters in their order and allows a repeated key, which a
    // JSON object would not.
    Json params = Json::array();
    for (const auto& [key, value] : dictParams)
        params.push_back(Json{{"key", key}, {"type", AnalyticsSink::TypeName(value)}, {"value", TypedValue(value)}});
    return JsonUtil::Write(Json{{"nameEvt", name}, {"dictParams", params}, {"typeSdk", typeSdk}});
}

// All failures end in one place: text that does not parse, a wrong root, a missing field or a
// mistyped value leads to the log line and an empty pair. Callers recognise failure by the empty
// name, and parameters read before the fault are not returned.
AnalysticsEvtPair AnalysticsEvtPair::GenEvtPairObj(const std::string& strJson) {
    AnalysticsEvtPair pair;
    const std::optional<Json> json = JsonUtil::TryParse(strJson);
    try {
        if (json && json->is_object()) {
            pair.nameEvt = json->at("nameEvt").get<std::string>();
            pair.typeSdk = json->at("typeSdk").get<int>();
            for (const auto& p : json->at("dictParams")) {
                const auto value = ReadTyped(p.at("type").get<std::string>(), p.at("value"));
                // Thrown to reach the catch below, so one bad parameter rejects the whole event
                // instead of sending it incomplete.
                if (!value) throw std::invalid_argument("bad parameter");
                pair.dictParams.emplace_back(p.at("key").get<std::string>(), *value);
            }
            return pair;
        }
    } catch (const std::exception&) {
    }
    Debug::LogError("AnalysticsEvtPair: unreadable cached event " + strJson);
    return {};
}

void AdOptimizeCollector::OnGameEnd(int lv, int type) {
    // The trailing comma is part of the key: type 2 at level 15 looks up "2_15,", and table
    // entries must be spelled the same way. The three lookups are independent, so one game end can
    // send to several services or to none.
    const std::string key = std::to_string(type) + "_" + std::to_string(lv) + ",";
    if (const auto it = FACEBOOK_EVT.find(key); it != FACEBOOK_EVT.end()) AnalysticsUtil::CollectEvent(it->second, AnalysticsUtil::SDK_FACEBOOK);
    if (const auto it = SIGNULAR_EVT.find(key); it != SIGNULAR_EVT.end()) AnalysticsUtil::CollectEvent(it->second, AnalysticsUtil::SDK_SINGULAR);
    if (const auto it = FIREBASE_EVT.find(key); it != FIREBASE_EVT.end()) AnalysticsUtil::CollectEvent(it->second, AnalysticsUtil::SDK_FIREBASE);
}

// Accepts events until ValidateCache has run; after that a new event is dropped, since later
// passes work off what is already stored.
void AnalysticsCacher::AppendCache(const std::string& name, const AnalyticsParams& params, int typeSdk) {
    if (_isValidated) return;
    _lstCache.push_back(AnalysticsEvtPair::GenEvtPairString(name, params, typeSdk));
}

void AnalysticsCacher::ValidateCache() {
    if (_isValidated) return;
    // Set before the pass is queued, so a second call cannot start a parallel chain of passes. The
    // replay is queued on CodePipeline rather than run inside this call.
    _isValidated = true;
    CodePipeline::Push4Invoke([] { inst().OnProcessTicker(); });
    Debug::Log("AnalysticsCacher validate @ " + std::to_string(Time::realtimeSinceStartup()) + " sec");
}

void AnalysticsCacher::OnProcessTicker() {
    if (_lstCache.empty()) return;
    // Limits the work of one pass: with a limit of 10, a cache of 25 events would take three
    // passes of 10, 10 and 5, oldest first.
    const std::size_t n = std::min<std::size_t>(_lstCache.size(), PROCESS_CNT_PER_TICKER);
    // Taken off the list first: a sender that caches again cannot disturb the batch.
    std::vector<std::string> batch(_lstCache.begin(), _lstCache.begin() + static_cast<std::ptrdiff_t>(n));
    _lstCache.erase(_lstCache.begin(), _lstCache.begin() + static_cast<std::ptrdiff_t>(n));
    for (const auto& text : batch) {
        const AnalysticsEvtPair pair = AnalysticsEvtPair::GenEvtPairObj(text);
        // An empty name marks an entry that could not be decoded; it has already been logged and
        // removed, so it is skipped rather than retried.
        if (!pair.nameEvt.empty()) AnalysticsUtil::CollectEventNoCache(pair.nameEvt, pair.dictParams, pair.typeSdk);
    }
    // Each pass queues the next one while entries remain, so the chain stops by itself when the
    // cache is empty.
    if (!_lstCache.empty()) CodePipeline::Push4Invoke([] { inst().OnProcessTicker(); });
}

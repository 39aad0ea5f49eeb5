#pragma once
// Small achievement and daily tables in place of the shipped ones, the events that complete their
// rows, and reads of the analytics events the managers sent.
#include "TaskTestSupport.h"

#include "ads/game/AnalysticsUtil.h"
#include "config/ConfigManager.h"
#include "economy/events/MsgType.h"
#include "framework/MonoMgr.h"

#include <optional>
#include <string>
#include <vector>

namespace tasktest {

// One grouped row paying diamonds.
inline std::string GroupRow(int id, const std::string& description, const std::string& condition, int diamonds) {
    return R"({"id": )" + std::to_string(id) + R"(, "description_t": ")" + description +
           R"(", "lst_command": [], "condition": )" + condition +
           R"(, "reward": {"$type": "DiamondResourceData", "count": )" + std::to_string(diamonds) + "}}";
}
inline std::string BuyEggs(int count) {
    return R"({"$type": "BuyEggConditionData", "type": 0, "quality": 0, "addition": 0, "count": )" +
           std::to_string(count) + "}";
}
inline std::string PutEggs(int count) {
    return R"({"$type": "PutEggToWorkbenchConditionData", "type": 0, "quality": 0, "addition": 0, "count": )" +
           std::to_string(count) + "}";
}
inline std::string Swaps(int count) {
    return R"({"$type": "SwapSpawnerOnWorkbenchConditionData", "count": )" + std::to_string(count) + "}";
}

// Achievements: group 1 buys 1 then 2 eggs, group 2 puts 3 eggs on benches, group 3 swaps once.
inline std::string SmallAchievements() {
    return "[" R"({"id": 1, "lst_achievement": [)" + GroupRow(10001, "Buy {Count} eggs", BuyEggs(1), 5) + "," +
           GroupRow(10002, "Buy {Count} eggs", BuyEggs(2), 10) + "]}," + R"({"id": 2, "lst_achievement": [)" +
           GroupRow(20001, "Put {Count} eggs on workbenches", PutEggs(3), 7) + "]}," +
           R"({"id": 3, "lst_achievement": [)" + GroupRow(30001, "Swap {Count} spawners on workbenches", Swaps(1), 9) +
           "]}]";
}
// Daily tasks: loop group 1 buys an egg then puts one on a bench; one-time group 2 buys 2 eggs.
inline std::string SmallDailyTasks() {
    return "[" R"({"id": 1, "is_loop": true, "lst_task": [)" + GroupRow(10001, "Buy {Count} eggs", BuyEggs(1), 3) + "," +
           GroupRow(10002, "Put {Count} eggs on workbenches", PutEggs(1), 4) + "]}," +
           R"({"id": 2, "is_loop": false, "lst_task": [)" + GroupRow(20001, "Buy {Count} eggs", BuyEggs(2), 10) +
           "]}]";
}

// The shipped tables, but these two texts for the achievement and daily tables.
inline void UseGroupTables(const std::string& achievements, const std::string& daily) {
    cfg::ConfigManager::SetTextLoader([achievements, daily](const std::string& name) -> std::optional<std::string> {
        if (name == "tbachievement") return achievements;
        if (name == "tbdailytask") return daily;
        return cfg::ConfigManager::ReadTextFromAssets(name);
    });
}

inline void BuyAnEgg() {
    GameLogic::MsgType::ON_PLAYER_BOUGHT_EGG.SafeInvoke(cfg::EnumEggType::Wimblewomp, cfg::EnumAddition::None);
}
inline void PutAnEgg() {
    GameLogic::MsgType::ON_EGG_PUT_TO_WORKBENCH.SafeInvoke(1, 0, cfg::EnumEggType::Wimblewomp, cfg::EnumAddition::None);
}
inline void SwapASpawner() { GameLogic::MsgType::ON_SWAP_SPAWNER_ON_WORKBENCH.SafeInvoke(1, 0); }

inline void Frame(float dt = 0.02f) {
    Engine::Step(dt);
    VorLabs::TimeManager::Update(dt);
}
inline void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

// The analytics events sent so far (the service layer is not up, so they wait in the cache).
inline std::vector<AnalyticsEvent> Sent(const std::string& name) {
    std::vector<AnalyticsEvent> out;
    for (const AnalyticsEvent& e : AnalysticsCacher::inst().cachedEvents())
        if (e.name == name) out.push_back(e);
    return out;
}
inline int IntParam(const AnalyticsEvent& e, const std::string& key);
// The named parameter of the last such event whose idKey is id; -999 when there is none.
inline int LastParam(const std::string& name, const std::string& idKey, int id, const std::string& key) {
    const std::vector<AnalyticsEvent> events = Sent(name);
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (IntParam(*it, idKey) == id) return IntParam(*it, key);
    return -999;
}
inline int IntParam(const AnalyticsEvent& e, const std::string& key) {
    for (const auto& [k, v] : e.params)
        if (k == key) return std::get<std::int32_t>(v);
    return -999;
}

template <class Manager> std::vector<int> Ids(const Manager& manager, bool waiting) {
    std::vector<int> ids;
    for (const auto& task : waiting ? manager.GetWaitingGetRewardTasks() : manager.GetRunningTasks())
        ids.push_back(task->TaskId());
    return ids;
}

} // namespace tasktest

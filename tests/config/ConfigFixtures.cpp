/*
 * Builds an in-memory set of config tables as JSON text, which tests can change before it is
 * loaded. The texts are keyed by table file name; the separate name list gives the load order,
 * which the sorted map cannot keep. The loader takes ownership of a set and parses a text each
 * time its name is asked for. Other tests depend on exact rows, positions and counts in this data,
 * so an edit here can change what they expect.
 */
#include "ConfigFixtures.h"

#include <stdexcept>
#include <utility>

namespace cfgtest {
namespace {

// A bare JSON object without brackets, so it can be spliced into the task, achievement and daily
// task tables; a change to it shows up in all three.
constexpr const char* kTask = R"({"id": 1, "description_t": "TASK_BUY_EGG",
    "lst_command": [{"name": "FeatureManager.UnlockFeature", "args": "1000"}],
    "condition": {"$type": "BuyEggConditionData", "type": 0, "quality": 0, "addition": 0, "count": 3},
    "reward": {"$type": "DiamondResourceData", "count": 5}})";

} // namespace

// Each call builds a new map and returns it by value, so a test may replace entries without
// affecting another test's set.
Texts ValidTexts() {
    Texts t;
    // The row carries index 0 because the turntable lookup asks for that key and raises when it is
    // absent.
    t["tbinsertadturntable"] = R"([
        {"index": 0, "lst_gift": [
            {"type": 0, "egg_type": 0, "egg_addition": 0, "weight": 10, "count": 60},
            {"type": 1, "egg_type": 2, "egg_addition": 1, "weight": 1, "count": 1}]}
    ])";
    // Both rows have type 2 and differ in addition, so a lookup needs the pair to tell them apart.
    // Type 2 with addition 1 gives the second row, which the lookup tests expect at position 1.
    t["tbegg"] = R"([
        {"type": 2, "addition": 0, "quality": 1, "name": "Wimblewomp", "description": "d",
         "price": {"value": "100"}, "sell_price": {"value": "150"}, "incubation_time": 30},
        {"type": 2, "addition": 1, "quality": 2, "name": "Gold Wimblewomp", "description": "d",
         "price": {"value": "1000"}, "sell_price": {"value": "1500"}, "incubation_time": 60}
    ])";
    // The only row has level 1 but sits at position 0, and shop lookups go by position.
    t["tbeggshop"] = R"([
        {"level": 1, "refresh_cost": {"value": "50"}, "upgrade_cost": {"value": "1000"}, "upgrade_time": 60,
         "egg_refresh_data": {"lst_quality_data": [
            {"quality": 1, "weight": 1.5, "lst_addition_data": [{"addition": 0, "weight": 9}, {"addition": 1, "weight": 1}]}]}}
    ])";
    // Only addition 0 is present for type 2. A lookup test relies on the gap: asking for the same
    // type with addition 1 must find nothing.
    t["tbeggspawner"] = R"([
        {"type": 2, "addition": 0, "quality": 1, "name": "Wimblewomp Nest", "description": "d",
         "egg_type": 2, "egg_addition": 0, "lst_level_data": [
            {"spawn_interval": 2.5, "egg_price": {"value": "10"}, "upgrade_cost": {"value": "200"}},
            {"spawn_interval": 2, "egg_price": {"value": "20"}, "upgrade_cost": {"value": "0"}}]}
    ])";
    t["tbeggspawnerlevelstarmap"] = R"([{"level": 0, "star_count": 1}, {"level": 1, "star_count": 2}])";
    // The $type key decides the shape of count: a diamond count is a plain number, while a money
    // count is an object holding text, since it may outgrow the built-in integers.
    t["homeland_tbroad"] = R"([
        {"id": 1, "build_cost": {"$type": "DiamondResourceData", "count": 50},
         "reward": {"$type": "MoneyResourceData", "count": {"value": "1000"}}}
    ])";
    t["homeland_tbfarm"] = R"([
        {"id": 1, "name_t": "FARM_1", "desc_t": "FARM_1_DESC",
         "build_cost": {"$type": "DiamondResourceData", "count": 100},
         "base_income": {"$type": "DiamondResourceData", "count": 2}, "income_interval": 10,
         "lst_spawner_count_data": [{"level": 0, "income": 0, "upgrade_cost": {"$type": "DiamondResourceData", "count": 10}, "desc_t": "S0"}],
         "lst_income_level_data": [{"level": 0, "income": 1, "upgrade_cost": {"$type": "DiamondResourceData", "count": 20}, "desc_t": "I0"}],
         "lst_spawner_type": [2, 3], "lst_spawner_addition": [0, 1]}
    ])";
    t["homeland_tbfarmer"] = R"([
        {"id": 1, "name_t": "FARMER_1", "desc_t": "FARMER_1_DESC", "build_cost": {"$type": "DiamondResourceData", "count": 30},
         "lst_level_data": [{"level": 0, "move_speed": 3.5, "work_time": 2, "upgrade_cost": {"$type": "DiamondResourceData", "count": 15}, "desc_t": "L0"}]}
    ])";
    t["homeland_tbbuilding"] = R"([
        {"id": 1, "name_t": "BUILDING_1", "desc_t": "BUILDING_1_DESC", "build_cost": {"$type": "DiamondResourceData", "count": 40},
         "lst_level_data": [{"level": 0, "upgrade_cost": {"$type": "DiamondResourceData", "count": 25}, "buff": "IncomeBuff,1.5", "desc_t": "L0"}]}
    ])";
    // Each weight list is as long as its pool, two and two for normal, one and one for rare. Keep
    // them equal when adding a reward.
    t["homeland_tbshopadditionreward"] = R"([
        {"lst_normal_reward_pool": [{"$type": "DiamondResourceData", "count": 1}, {"$type": "AdTicketResourceData", "count": 1}],
         "lst_normal_reward_weight": [1, 2.5],
         "lst_rare_reward_pool": [{"$type": "DiamondResourceData", "count": 10}],
         "lst_rare_reward_weight": [1], "trigger_insurance_times": 10}
    ])";
    t["tbproductionline"] =
        R"([{"id": 1, "lst_workbench_data": [{"build_cost": {"value": "0"}}, {"build_cost": {"value": "500"}}]}])";
    // The table is written as a list but holds exactly one row, which is read as a single record.
    // Its two lists have two entries each, so both accept the indices 0 and 1.
    t["tbstage"] = R"([
        {"init_money": {"value": "100"}, "init_diamond": 5,
         "lst_money_per_model": [{"value": "1"}, {"value": "10"}], "lst_egg_count_per_model": [1, 2]}
    ])";
    // The shared task is row 1 and fourteen more follow, giving the fifteen rows the lookup tests
    // count. Some amounts are large on purpose: 1099511627776 is 2 to the power 40, too big for 32
    // bits, and "1e21" passes the 64-bit limit of about 9.2e18. The std::string around the first
    // piece is needed because two character pointers cannot be joined with +.
    t["tbtask"] = std::string("[") + kTask + R"(,
        {"id": 2, "description_t": "T", "lst_command": [], "reward": {"$type": "AdTicketResourceData", "count": 1},
         "condition": {"$type": "PutEggToWorkbenchConditionData", "type": 2, "quality": 1, "addition": 0, "count": 1}},
        {"id": 3, "description_t": "T", "lst_command": [], "reward": {"$type": "DiamondResourceData", "count": 1},
         "condition": {"$type": "SellEggSpawnerConditionData", "type": 0, "quality": 0, "addition": 1, "target_level": 2, "count": 1}},
        {"id": 4, "description_t": "T", "lst_command": [], "reward": {"$type": "DiamondResourceData", "count": 1},
         "condition": {"$type": "UpgradeEggSpawnerConditionData", "type": 0, "quality": 0, "addition": 0, "target_level": 5, "count": 1}},
        {"id": 5, "description_t": "T", "lst_command": [], "reward": {"$type": "DiamondResourceData", "count": 1},
         "condition": {"$type": "EggShopUpgradeConditionData", "target_level": 3}},
        {"id": 6, "description_t": "T", "lst_command": [], "reward": {"$type": "DiamondResourceData", "count": 1},
         "condition": {"$type": "UnlockWorkbenchConditionData", "workbench_index": 1}},
        {"id": 7, "description_t": "T", "lst_command": [], "reward": {"$type": "MoneyResourceData", "count": {"value": "5"}},
         "condition": {"$type": "EarnMoneyConditionData", "count": {"value": "500"}}},
        {"id": 8, "description_t": "T", "lst_command": [], "reward": {"$type": "DiamondResourceData", "count": 1},
         "condition": {"$type": "TotalMoneyConditionData", "count": {"value": "1e21"}}},
        {"id": 9, "description_t": "T", "lst_command": [], "reward": {"$type": "DiamondResourceData", "count": 1},
         "condition": {"$type": "PlayerGetMoneyPerSecondConditionData", "count": {"value": "20"}}},
        {"id": 10, "description_t": "T", "lst_command": [], "reward": {"$type": "DiamondResourceData", "count": 1},
         "condition": {"$type": "TotalSpawnedEggConditionData", "count": 1099511627776}},
        {"id": 11, "description_t": "T", "lst_command": [], "reward": {"$type": "DiamondResourceData", "count": 1},
         "condition": {"$type": "EarnMoneyBySecondConditionData", "count": 60}},
        {"id": 12, "description_t": "T", "lst_command": [], "reward": {"$type": "DiamondResourceData", "count": 1},
         "condition": {"$type": "PlayTimeConditionData", "count": 5}},
        {"id": 13, "description_t": "T", "lst_command": [], "reward": {"$type": "DiamondResourceData", "count": 1},
         "condition": {"$type": "TotalPlayTimeConditionData", "count": 30}},
        {"id": 14, "description_t": "T", "lst_command": [], "reward": {"$type": "DiamondResourceData", "count": 1},
         "condition": {"$type": "EggShopRefreshCountConditionData", "count": 2}},
        {"id": 15, "description_t": "T", "lst_command": [], "reward": {"$type": "DiamondResourceData", "count": 1},
         "condition": {"$type": "SwapSpawnerOnWorkbenchConditionData", "count": 4}}
    ])";
    // The literal ends inside the open inner list; the closing text then ends, in turn, that list,
    // the group and the table. The daily task table below is put together the same way.
    t["tbachievement"] = std::string(R"([{"id": 1, "lst_achievement": [)") + kTask + "]}]";
    t["tbdailytask"] = std::string(R"([{"id": 1, "is_loop": true, "lst_task": [)") + kTask + "]}]";
    // Rows are keyed by text here, and the case counts: "Walk" is found, "walk" is not.
    t["tbvehicle"] =
        R"([{"id": "Walk", "slot_type": 0, "move_speed": 5}, {"id": "BalanceCar", "slot_type": 1, "move_speed": 8.5}])";
    return t;
}

const std::vector<std::string>& FileNames() {
    // The list is static, so it is built on the first call and the returned reference stays valid
    // afterwards. A new table needs an entry here as well as a text in ValidTexts.
    static const std::vector<std::string> names = {"tbinsertadturntable",
                                                   "tbegg",
                                                   "tbeggshop",
                                                   "tbeggspawner",
                                                   "tbeggspawnerlevelstarmap",
                                                   "homeland_tbroad",
                                                   "homeland_tbfarm",
                                                   "homeland_tbfarmer",
                                                   "homeland_tbbuilding",
                                                   "homeland_tbshopadditionreward",
                                                   "tbproductionline",
                                                   "tbstage",
                                                   "tbtask",
                                                   "tbachievement",
                                                   "tbdailytask",
                                                   "tbvehicle"};
    return names;
}

// The map is taken by value and moved into the lambda, so the loader owns its texts and can
// outlive the caller's copy.
cfg::Tables::Loader MemoryLoader(Texts texts) {
    return [texts = std::move(texts)](const std::string& name) {
        // Uses find because the captured map is const inside the lambda, and because operator[]
        // would add an empty text for an unknown name instead of reporting it.
        const auto it = texts.find(name);
        if (it == texts.end()) throw std::runtime_error("no text for " + name);
        // Parsing happens per call, so every result is a separate document. Malformed text throws
        // the JSON library's parse error from here, not when the loader is made.
        return nlohmann::json::parse(it->second);
    };
}

} // namespace cfgtest

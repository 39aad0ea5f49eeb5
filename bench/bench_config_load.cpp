// links: hatch_config
// Loading the sixteen design tables from texts in memory, against a bare JSON parse of the same
// texts, and the record readers alone over texts already parsed. The data set is made up here at
// about the size a late game ships.
#include "config/Tables.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace {

using nlohmann::json;

json Big(const std::string& digits) {
    return json{{"value", digits}};
}
json Diamonds(int n) {
    return json{{"$type", "DiamondResourceData"}, {"count", n}};
}
std::string Power(int n) {
    return "1e" + std::to_string(n);
}

json Task(int id) {
    return json{
        {"id", id},
        {"description_t", "TASK_" + std::to_string(id)},
        {"lst_command", json::array({json{{"name", "FeatureManager.UnlockFeature"}, {"args", "1000"}}})},
        {"condition", id % 2 ? json{{"$type", "BuyEggConditionData"},
                                    {"type", 0},
                                    {"quality", 1},
                                    {"addition", 0},
                                    {"count", id}}
                             : json{{"$type", "TotalMoneyConditionData"}, {"count", Big(Power(id % 60))}}},
        {"reward", Diamonds(id)}};
}

std::map<std::string, std::string> MakeTexts() {
    const int eggTypes[] = {1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    std::map<std::string, json> t;
    json gifts = json::array();
    for (int i = 0; i < 8; ++i)
        gifts.push_back(
            {{"type", i % 2}, {"egg_type", 2}, {"egg_addition", 0}, {"weight", 10}, {"count", 60}});
    t["tbinsertadturntable"] = json::array({json{{"index", 0}, {"lst_gift", gifts}}});

    json eggs = json::array(), spawners = json::array();
    for (int type : eggTypes) {
        for (int addition = 0; addition < 2; ++addition) {
            eggs.push_back({{"type", type},
                            {"addition", addition},
                            {"quality", 1 + type % 7},
                            {"name", "Egg"},
                            {"description", "An egg"},
                            {"price", Big(Power(type))},
                            {"sell_price", Big(Power(type + 1))},
                            {"incubation_time", 30 * type}});
            json levels = json::array();
            for (int level = 0; level < 40; ++level)
                levels.push_back({{"spawn_interval", 3.0 - level * 0.05},
                                  {"egg_price", Big(Power(type + level))},
                                  {"upgrade_cost", Big(level == 39 ? "0" : Power(type + level + 2))}});
            spawners.push_back({{"type", type},
                                {"addition", addition},
                                {"quality", 1 + type % 7},
                                {"name", "Nest"},
                                {"description", "A nest"},
                                {"egg_type", type},
                                {"egg_addition", addition},
                                {"lst_level_data", levels}});
        }
    }
    t["tbegg"] = eggs;
    t["tbeggspawner"] = spawners;

    json shop = json::array();
    for (int level = 0; level < 50; ++level) {
        json qualities = json::array();
        for (int q = 1; q <= 7; ++q)
            qualities.push_back({{"quality", q},
                                 {"weight", 10.0 / q},
                                 {"lst_addition_data", json::array({json{{"addition", 0}, {"weight", 9}},
                                                                    json{{"addition", 1}, {"weight", 1}}})}});
        shop.push_back({{"level", level},
                        {"refresh_cost", Big(Power(level + 2))},
                        {"upgrade_cost", Big(Power(level + 3))},
                        {"upgrade_time", 60 * level},
                        {"egg_refresh_data", {{"lst_quality_data", qualities}}}});
    }
    t["tbeggshop"] = shop;

    json stars = json::array();
    for (int level = 0; level < 40; ++level)
        stars.push_back({{"level", level}, {"star_count", level / 5}});
    t["tbeggspawnerlevelstarmap"] = stars;

    json roads = json::array(), farms = json::array(), farmers = json::array(), buildings = json::array();
    for (int id = 1; id <= 20; ++id) {
        json income = json::array(), farmerLevels = json::array(), buildingLevels = json::array();
        for (int level = 0; level < 10; ++level) {
            income.push_back({{"level", level},
                              {"income", level},
                              {"upgrade_cost", Diamonds(10 * level)},
                              {"desc_t", "L"}});
            farmerLevels.push_back({{"level", level},
                                    {"move_speed", 3.5},
                                    {"work_time", 2.0},
                                    {"upgrade_cost", Diamonds(level)},
                                    {"desc_t", "L"}});
            buildingLevels.push_back({{"level", level},
                                      {"upgrade_cost", Diamonds(level)},
                                      {"buff", "IncomeBuff,1.5"},
                                      {"desc_t", "L"}});
        }
        roads.push_back({{"id", id},
                         {"build_cost", Diamonds(id)},
                         {"reward", json{{"$type", "MoneyResourceData"}, {"count", Big("1000")}}}});
        farms.push_back({{"id", id},
                         {"name_t", "F"},
                         {"desc_t", "D"},
                         {"build_cost", Diamonds(id)},
                         {"base_income", Diamonds(2)},
                         {"income_interval", 10},
                         {"lst_spawner_count_data", income},
                         {"lst_income_level_data", income},
                         {"lst_spawner_type", json::array({2, 3, 4})},
                         {"lst_spawner_addition", json::array({0, 0, 1})}});
        farmers.push_back({{"id", id},
                           {"name_t", "F"},
                           {"desc_t", "D"},
                           {"build_cost", Diamonds(id)},
                           {"lst_level_data", farmerLevels}});
        buildings.push_back({{"id", id},
                             {"name_t", "B"},
                             {"desc_t", "D"},
                             {"build_cost", Diamonds(id)},
                             {"lst_level_data", buildingLevels}});
    }
    t["homeland_tbroad"] = roads;
    t["homeland_tbfarm"] = farms;
    t["homeland_tbfarmer"] = farmers;
    t["homeland_tbbuilding"] = buildings;
    json pool = json::array(), weights = json::array();
    for (int i = 0; i < 10; ++i) {
        pool.push_back(Diamonds(i + 1));
        weights.push_back(1.0 + i);
    }
    t["homeland_tbshopadditionreward"] = json::array({json{{"lst_normal_reward_pool", pool},
                                                           {"lst_normal_reward_weight", weights},
                                                           {"lst_rare_reward_pool", pool},
                                                           {"lst_rare_reward_weight", weights},
                                                           {"trigger_insurance_times", 10}}});

    json lines = json::array();
    for (int id = 1; id <= 3; ++id) {
        json benches = json::array();
        for (int b = 0; b < 12; ++b)
            benches.push_back({{"build_cost", Big(Power(id * 12 + b))}});
        lines.push_back({{"id", id}, {"lst_workbench_data", benches}});
    }
    t["tbproductionline"] = lines;
    json money = json::array(), eggCount = json::array();
    for (int i = 0; i < 36; ++i) {
        money.push_back(Big(Power(i)));
        eggCount.push_back(1 + i);
    }
    t["tbstage"] = json::array({json{{"init_money", Big("100")},
                                     {"init_diamond", 5},
                                     {"lst_money_per_model", money},
                                     {"lst_egg_count_per_model", eggCount}}});

    json tasks = json::array(), achievements = json::array(), daily = json::array();
    for (int id = 1; id <= 200; ++id)
        tasks.push_back(Task(id));
    for (int g = 1; g <= 20; ++g) {
        json list = json::array();
        for (int i = 0; i < 10; ++i)
            list.push_back(Task(g * 100 + i));
        achievements.push_back({{"id", g}, {"lst_achievement", list}});
        if (g <= 10) daily.push_back({{"id", g}, {"is_loop", g % 2 == 0}, {"lst_task", list}});
    }
    t["tbtask"] = tasks;
    t["tbachievement"] = achievements;
    t["tbdailytask"] = daily;
    t["tbvehicle"] = json::array({json{{"id", "Walk"}, {"slot_type", 0}, {"move_speed", 5.0}},
                                  json{{"id", "BalanceCar"}, {"slot_type", 1}, {"move_speed", 8.5}}});

    std::map<std::string, std::string> texts;
    for (const auto& [name, root] : t)
        texts[name] = root.dump(2);
    return texts;
}

const std::map<std::string, std::string>& Texts() {
    static const auto texts = MakeTexts();
    return texts;
}

std::size_t TotalBytes() {
    std::size_t n = 0;
    for (const auto& [name, text] : Texts())
        n += text.size();
    return n;
}

void BM_LoadAllTables(benchmark::State& state) {
    const auto& texts = Texts();
    for (auto _ : state) {
        const cfg::Tables tables([&](const std::string& name) { return json::parse(texts.at(name)); });
        benchmark::DoNotOptimize(&tables);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

void BM_ParseTextsOnly(benchmark::State& state) {
    const auto& texts = Texts();
    for (auto _ : state) {
        for (const auto& [name, text] : texts) {
            json root = json::parse(text);
            benchmark::DoNotOptimize(root);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_ParseTextsOnly)->Unit(benchmark::kMillisecond);

// The readers alone: the roots are parsed once, outside the loop (each load still copies them).
void BM_ReadParsedRoots(benchmark::State& state) {
    std::map<std::string, json> roots;
    for (const auto& [name, text] : Texts())
        roots[name] = json::parse(text);
    for (auto _ : state) {
        const cfg::Tables tables([&](const std::string& name) { return roots.at(name); });
        benchmark::DoNotOptimize(&tables);
    }
}
BENCHMARK(BM_ReadParsedRoots)->Unit(benchmark::kMillisecond);

} // namespace

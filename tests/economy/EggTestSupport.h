/*
 * Gives egg tests an asset folder whose egg and spawner tables and prefabs are fixed here, while
 * other tables come from a copy of the shipped configs. EggWorld writes the templates as JSON
 * files, then points the resource root, the table loader and the UTC provider at its own data.
 * These three hooks are global, so TearDown resets them before the base fixture finishes. Game
 * time and UTC move separately: Frame steps the engine and the entities, Advance shifts the clock.
 */
#pragma once
// A small egg world for tests: its own design rows and templates in a temporary assets folder, a
// hand-driven UTC clock, and frames that also run the entity updates.
#include "EconomyTestSupport.h"

#include "config/ConfigManager.h"
#include "framework/EntityManager.h"
#include "platform/engine/Engine.h"
#include "platform/lang/DateTime.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace eggtest {

// TestEgg: the common kind; TestEgg_Gold: a fast gold kind; Wimblewomp: a spawner row without
// levels, an egg template without a panel and no small-egg template; Flushmonger: templates
// without table rows; Drumbleknock: nothing at all.
inline constexpr const char* kEggTable = R"([
 {"type": 1, "addition": 0, "quality": 1, "name": "TestEgg", "description": "", "price": {"value": "48"}, "sell_price": {"value": "24"}, "incubation_time": 90},
 {"type": 1, "addition": 1, "quality": 2, "name": "Gold TestEgg", "description": "", "price": {"value": "1234"}, "sell_price": {"value": "80"}, "incubation_time": 60},
 {"type": 2, "addition": 0, "quality": 0, "name": "Wimblewomp", "description": "", "price": {"value": "20"}, "sell_price": {"value": "10"}, "incubation_time": 20}
])";

// Rows pair with kEggTable through egg_type and egg_addition: the nests point at eggs (1, 0), (1,
// 1) and (2, 0), so a change to those keys in one table needs the same change in the other. The
// first row's upgrade costs run 0, 30, 80, 200, 0, with a zero at both ends.
inline constexpr const char* kSpawnerTable = R"([
 {"type": 1, "addition": 0, "quality": 1, "name": "TestEgg Nest", "description": "", "egg_type": 1, "egg_addition": 0, "lst_level_data": [
   {"spawn_interval": 1.0, "egg_price": {"value": "1"}, "upgrade_cost": {"value": "0"}},
   {"spawn_interval": 1.0, "egg_price": {"value": "1"}, "upgrade_cost": {"value": "30"}},
   {"spawn_interval": 0.9, "egg_price": {"value": "2"}, "upgrade_cost": {"value": "80"}},
   {"spawn_interval": 0.8, "egg_price": {"value": "3"}, "upgrade_cost": {"value": "200"}},
   {"spawn_interval": 0.7, "egg_price": {"value": "5"}, "upgrade_cost": {"value": "0"}}]},
 {"type": 1, "addition": 1, "quality": 2, "name": "Gold Nest", "description": "", "egg_type": 1, "egg_addition": 1, "lst_level_data": [
   {"spawn_interval": 0.05, "egg_price": {"value": "2"}, "upgrade_cost": {"value": "0"}},
   {"spawn_interval": 0.05, "egg_price": {"value": "2"}, "upgrade_cost": {"value": "50"}},
   {"spawn_interval": 0.05, "egg_price": {"value": "4"}, "upgrade_cost": {"value": "0"}}]},
 {"type": 2, "addition": 0, "quality": 1, "name": "Wimble Nest", "description": "", "egg_type": 2, "egg_addition": 0, "lst_level_data": []}
])";

// Yields a comma-separated run of siblings without brackets, so a caller can append more children
// after it. badgeActive is pasted in as raw JSON and has to be the word true or false.
inline std::string Texts(const char* badgeActive) {
    return std::string(R"({"name": "TMP_Name", "components": [{"type": "TextMesh"}]},
        {"name": "TMP_Quality", "components": [{"type": "TextMesh"}]},
        {"name": "Sprite_Addition", "active": )") + badgeActive + R"(, "components": [{"type": "SpriteRenderer"}]},
        {"name": "TMP_Price", "components": [{"type": "TextMesh"}]})";
}

// The panel text starts with a comma because it continues the root object, whose closing brace is
// added last; without a panel the root has no children key. The mask reference 2 must match the id
// of the Mask child.
inline std::string EggTemplate(bool withPanel) {
    const std::string panel = R"(, "children": [{"name": "EggInfoPanel", "components": [{"type": "GameLogic::Egg::EggInfoPanel"}],
        "children": [)" + Texts("false") + R"(,
        {"name": "ProgressBar", "active": false, "components": [{"type": "Utility::ProgressBar", "fields": {"_mask": {"ref": 2}}}],
         "children": [{"name": "Mask", "id": 2}]},
        {"name": "TMP_IncubationTime", "active": false, "components": [{"type": "TextMesh"}]}]}])";
    return R"({"name": "Egg", "components": [{"type": "GameLogic::Egg::Egg"}])" + (withPanel ? panel : "") + "}";
}

inline std::string SpawnEggTemplate() {
    return R"({"name": "SpawnEgg", "layer": 13, "scale": [0.5, 0.5, 0.5], "components": [
        {"type": "GameLogic::Egg::SpawnEgg"}, {"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.5}}]})";
}

// References 1 and 3 name the SpawnPoint and MaxLevelEffect children, so ids and refs change
// together. The scale steps at 10 and 20 lie beyond the five level entries of kSpawnerTable's
// longest row.
inline std::string SpawnerTemplate() {
    return R"({"name": "Nest", "components": [
        {"type": "GameLogic::Egg::EggSpawner", "fields": {"_eggSpawnPoint": {"ref": 1},
          "_lstScaleByLevel": [[1, 1.0], [10, 2.0], [20, 3.0]], "_maxLevelEffect": {"ref": 3}}},
        {"type": "ScaleShaker"}],
      "children": [{"name": "SpawnPoint", "id": 1, "position": [0, 2, 1]},
        {"name": "MaxLevelEffect", "id": 3, "active": false},
        {"name": "EggSpawnerInfoPanel", "scale": [2, 2, 2], "components": [{"type": "GameLogic::Egg::EggSpawnerInfoPanel"}],
         "children": [)" + Texts("false") + R"(, {"name": "TMP_Level", "components": [{"type": "TextMesh"}]}]}]})";
}

class EggWorld : public econtest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        assets_ = root_ / "assets";
        // The tables are assets too: this folder carries the shipped ones.
        std::filesystem::create_directories(assets_);
        // The assets folder has to exist by now: a recursive copy creates Configs itself but not a
        // missing directory above it.
        std::filesystem::copy(std::filesystem::path(HATCH_ASSETS_DIR) / "Configs", assets_ / "Configs",
                              std::filesystem::copy_options::recursive);
        Put("Prefabs/Eggs/TestEgg", EggTemplate(true));
        Put("Prefabs/Eggs/TestEgg_Gold", EggTemplate(true));
        Put("Prefabs/Eggs/Wimblewomp", EggTemplate(false));
        Put("Prefabs/Eggs/Flushmonger", EggTemplate(true));
        Put("Prefabs/SpawnEggs/TestEgg", SpawnEggTemplate());
        Put("Prefabs/SpawnEggs/TestEgg_Gold", SpawnEggTemplate());
        Put("Prefabs/EggSpawners/TestEgg", SpawnerTemplate());
        Put("Prefabs/EggSpawners/TestEgg_Gold", SpawnerTemplate());
        Put("Prefabs/EggSpawners/Wimblewomp", SpawnerTemplate());
        Put("Prefabs/EggSpawners/Flushmonger", SpawnerTemplate());
        Put("Fonts/Name", R"({"bottomLeft": [1, 0, 0, 1]})");
        Resources::SetRoot(assets_);
        cfg::ConfigManager::SetTextLoader([](const std::string& name) -> std::optional<std::string> {
            if (name == "tbegg") return kEggTable;
            if (name == "tbeggspawner") return kSpawnerTable;
            return cfg::ConfigManager::ReadTextFromAssets(name);
        });
        // The lambda reads now_ at each call, so Advance shows at once; it holds this, so it must
        // be cleared before the fixture is destroyed.
        DateTime::SetUtcNowProvider([this] { return now_; });
    }

    void TearDown() override {
        DateTime::SetUtcNowProvider({});
        cfg::ConfigManager::SetTextLoader({});
        Resources::SetRoot(HATCH_ASSETS_DIR);
        EconomyFixture::TearDown();
    }

    void Put(const std::string& path, const std::string& json) {
        const std::filesystem::path file = assets_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // Put returns; a second Put to the same path replaces the text.
        std::ofstream(file) << json;
    }

    // One frame of dt seconds, then the entity pass the manager loop would run.
    static void Frame(float dt = 0.02f) {
        Engine::Step(dt);
        Framework::EntityManager::inst().Update(dt, dt);
    }

    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

    std::filesystem::path assets_;
    // gtest builds a new fixture for each test, so each one starts here; Advance(144000), 40
    // hours, lands on midnight of 1 January 2027.
    DateTime now_{2026, 12, 30, 8, 0, 0, DateTimeKind::Utc};
};

} // namespace eggtest

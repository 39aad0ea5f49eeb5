/*
 * Builds production line prefabs from a list of locked and unlocked benches and offers short
 * helpers to wake, start and inspect them. LineTemplate writes the JSON through Put, MakeLine
 * loads and instantiates it, and StartLine adds the frame in which the line starts. The HUD is
 * opened only when a test asks for it, and is closed before the player world is taken down.
 */
#pragma once
// A production line world for tests: the player's world plus a line table of two lines (ids 1
// and 2, with 5 and 3 benches), line templates built from a list of bench states, and a HUD.
#include "HudTestSupport.h"
#include "PlayerTestSupport.h"

#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "economy/productionline/ProductionLine.h"
#include "economy/productionline/Workbench.h"
#include "ui/hud/GameMainWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace linetest {

using GameLogic::FeatureEnum;
using GameLogic::Player::Player;
using GameLogic::FeatureManager;
using GameLogic::ProductionLine::ProductionLine;
using GameLogic::ProductionLine::ProductionLineManager;
using GameLogic::ProductionLine::Workbench;

inline constexpr const char* kLineTable = R"([
 {"id": 2, "lst_workbench_data": [{"build_cost": {"value": "1000"}}, {"build_cost": {"value": "2000"}}, {"build_cost": {"value": "3000"}}]},
 {"id": 1, "lst_workbench_data": [{"build_cost": {"value": "0"}}, {"build_cost": {"value": "100"}}, {"build_cost": {"value": "200"}},
   {"build_cost": {"value": "300"}}, {"build_cost": {"value": "400"}}]}
])";

// HUD button numbers.
inline constexpr int kPut = 2, kIncubate = 3, kWatchAd = 7;

class LineWorld : public playertest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // This replaces the loader EggWorld installed, so the two egg tables must be answered here
        // again; otherwise they would come from the shipped configs. EggWorld's TearDown clears
        // it.
        cfg::ConfigManager::SetTextLoader([](const std::string& name) -> std::optional<std::string> {
            if (name == "tbproductionline") return kLineTable;
            if (name == "tbegg") return eggtest::kEggTable;
            if (name == "tbeggspawner") return eggtest::kSpawnerTable;
            return cfg::ConfigManager::ReadTextFromAssets(name);
        });
    }
    void TearDown() override {
        // Runs whether or not Hud() was used, and comes first, while the base worlds are still set
        // up.
        hudtest::CloseHud();
        hud_ = nullptr;
        PlayerWorld::TearDown();
    }

    // The HUD, opened from the shipped package on first use.
    GameMainWindow& Hud() {
        // The package file goes through Put into this test's asset folder, and later calls return
        // the cached window.
        if (hud_ == nullptr) hud_ = hudtest::OpenHud([this](const std::string& p, const std::string& j) { Put(p, j); });
        return *hud_;
    }

    // A line template "Prefabs/Line<lineId>_<saveId>" whose benches are unlocked as given.
    std::string LineTemplate(int lineId, int saveId, const std::vector<bool>& unlocked) {
        std::string refs, children;
        for (std::size_t i = 0; i < unlocked.size(); ++i) {
            // Each bench gets a block of ten ids and uses offsets 0 to 7, clear of the root's 1
            // and 2. Bench 1 has 110 to 117: 111 is its Workbench component, 115 its unlock
            // trigger and 117 its option trigger.
            const int b = 100 + static_cast<int>(i) * 10;
            auto id = [b](int k) { return std::to_string(b + k); };
            if (i > 0) { refs += ", "; children += ", "; }
            // The line's list refers to the component at offset 1, not to the bench object at
            // offset 0.
            refs += "{\"ref\": " + id(1) + "}";
            children += R"({"name": "Bench)" + std::to_string(i) + R"(", "id": )" + id(0) +
                        R"(, "components": [{"type": "GameLogic::ProductionLine::Workbench", "id": )" + id(1) +
                        R"(, "fields": {"_isUnlocked": )" + (unlocked[i] ? "true" : "false") +
                        R"(, "_unlockTrigger": {"ref": )" + id(5) + R"(}, "_optionTrigger": {"ref": )" + id(7) +
                        R"(}, "_workbenchEntity": {"ref": )" + id(2) + R"(}, "EggSpawnerPos": {"ref": )" + id(3) + R"(}}}],
                "children": [{"name": "Entity", "id": )" + id(2) + R"(}, {"name": "Pos", "id": )" + id(3) + R"(},
                  {"name": "Unlock", "id": )" + id(4) + R"(, "components": [{"type": "GameLogic::MoneyTrigger", "id": )" + id(5) + R"(}]},
                  {"name": "Option", "id": )" + id(6) + R"(, "components": [{"type": "MutualTrigger", "id": )" + id(7) + R"(}]}]})";
        }
        const std::string path = "Prefabs/Line" + std::to_string(lineId) + "_" + std::to_string(saveId);
        Put(path, R"({"name": "Line", "id": 1, "components": [{"type": "GameLogic::ProductionLine::ProductionLine", "id": 2,
            "fields": {"_lineId": )" + std::to_string(lineId) + R"(, "_saveId": )" + std::to_string(saveId) +
                      R"(, "_lstWorkbenches": [)" + refs + R"(]}}], "children": [)" + children + "]}");
        return path;
    }

    // The line woken (it starts at the next frame).
    ProductionLine* MakeLine(int lineId, const std::vector<bool>& unlocked, int saveId = 1) {
        GameObject* go = Object::Instantiate(Resources::Load<GameObject>(LineTemplate(lineId, saveId, unlocked)));
        return go != nullptr ? go->GetComponent<ProductionLine>() : nullptr;
    }
    ProductionLine* StartLine(int lineId, const std::vector<bool>& unlocked, int saveId = 1) {
        ProductionLine* line = MakeLine(lineId, unlocked, saveId);
        Frame();
        return line;
    }

    // at() throws for an index outside the list; a negative i becomes a huge one in the cast and
    // throws too.
    static Workbench* Bench(const ProductionLine* line, int i) { return line->Workbenches().at(static_cast<std::size_t>(i)).get(); }
    static std::vector<bool> Shown(const ProductionLine* line) {
        std::vector<bool> out;
        for (const auto& b : line->Workbenches()) out.push_back(b->gameObject()->activeSelf());
        return out;
    }
    // The player stands in bench i's option spot.
    static void Select(ProductionLine* line, int i) { Bench(line, i)->OnEnterOptionTrigger(); }

    // The count rests on the exact wording of a debug line, and on CLog::FireLog, which
    // PlayerWorld switches on for the test.
    int InsertAdRequests() { return Count(LogLevel::Debug, "AdLabor: ShowInsertAd, delay: 5"); }

    GameMainWindow* hud_ = nullptr;
};

} // namespace linetest

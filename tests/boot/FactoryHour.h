#pragma once
// The scripted hour shared by the factory benchmark and the test that keeps its results: the whole
// factory bought, a spawner on every bench, then the player's round (collector, sale spot, coin
// pile) again and again. Snapshot() is what the game holds afterwards: object counts by component
// type, the wallet and every record's saved data (without the envelopes' time stamps).
#include "ScriptedPlayer.h"

#include "config/ConfigManager.h"
#include "core/save/SaveManager.h"
#include "core/startup/GameProcedure.h"
#include "economy/egg/EggSpawner.h"
#include "economy/egg/EggSpawnerFactory.h"
#include "economy/features/FeatureManager.h"
#include "economy/piles/MoneyMatrix.h"
#include "economy/productionline/EggCollector.h"
#include "economy/productionline/EggSaleOffice.h"
#include "economy/productionline/ProductionLine.h"
#include "economy/productionline/Workbench.h"
#include "economy/wallet/MoneyManager.h"
#include "framework/ProcedureMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics/Collider.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Json.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace factoryhour {

using namespace GameLogic;

constexpr float kFrame = 1.f / 60.f;
// Frames of an hour at 60 frames per second.
constexpr int kHourFrames = 216000;

// The UTC clock (the engine's and the date type's) starts on a fixed day and follows the frames,
// so every run is the same.
inline void StartDayClock() {
    Time::SetUtcClock(Time::FrameUtcClock(std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{8}));
}

inline bool InGame() {
    auto& procedures = Framework::ProcedureMgr::inst();
    return procedures.ProcedureFSM() && dynamic_cast<GameProcedure*>(procedures.CurrentProcedure()) != nullptr;
}

// Loads the first scene, plays into the game, buys every bench, puts a spawner on each and lets
// the belts fill for a minute. `step` runs one frame of kFrame.
inline bool BuildFactory(const std::function<void()>& step) {
    SceneManager::LoadScene("Launch");
    for (int i = 0; i < 10000 && !InGame(); ++i) step();
    if (!InGame()) return false;
    for (int i = 0; i < 60; ++i) step();
    FeatureManager& features = FeatureManager::inst();
    features.UnlockFeature(FeatureEnum::SaleOffice);
    features.UnlockFeature(FeatureEnum::PayForWorkbench);
    int id = 1;
    for (const auto& line : ProductionLine::ProductionLineManager::inst().GetAllLines()) {
        for (std::size_t i = 0; i < line->Workbenches().size(); ++i)
            features.UnlockFeature(line->GetWorkbenchFeature(static_cast<int>(i)));
        for (const auto& bench : line->Workbenches()) {
            Egg::EggSpawner* spawner =
                Egg::EggSpawnerFactory::CreateEggSpawner(cfg::EnumEggType::Wimblewomp, cfg::EnumAddition::None, id++);
            if (spawner == nullptr) return false;
            bench->PutSpawner(spawner);
        }
    }
    for (int i = 0; i < 60 * 60; ++i) step();
    return true;
}

// The player's round: collector, sale spot, coin pile.
class Round {
public:
    explicit Round(scripted::ScriptedPlayer& p) : p_(p) {
        auto* line = ProductionLine::ProductionLineManager::inst().GetLine(1);
        collector_ = line->GetComponentInChildren<EggCollector>(true)->transform()->position();
        auto* office = Object::FindObjectOfType<ProductionLine::EggSaleOffice>(true);
        sell_ = office->_sellEggTrigger->transform()->position();
        pile_ = office->GetMoneyMatrix()->transform()->position();
    }
    void Walk() {
        p_.WalkTo(collector_, 30.f);
        p_.Stand(0.5f);
        p_.WalkTo(sell_, 30.f);
        p_.Stand(1.f);
        p_.WalkTo(pile_, 30.f);
        p_.Stand(0.5f);
    }

private:
    scripted::ScriptedPlayer& p_;
    Vector3 collector_{0.f}, sell_{0.f}, pile_{0.f};
};

// Plays whole rounds until `frames` frames have run; returns the frames run.
inline int PlayRounds(const std::function<void()>& step, int frames) {
    int played = 0;
    scripted::ScriptedPlayer p(
        [&] {
            ++played;
            step();
        },
        kFrame);
    Round round(p);
    while (played < frames) round.Walk();
    return played;
}

// Writes what changed and reads back every record in the save folder.
inline Json Snapshot() {
    SaveManager::Shutdown();
    Json s = Json::object();
    std::map<std::string, int> all, active;
    for (GameObject* g : engine_detail::SceneObjects(true))
        for (int i = 0; i < g->componentCount(); ++i) {
            const std::string& type = g->GetComponentAt(i)->type().name;
            ++all[type];
            if (g->activeInHierarchy()) ++active[type];
        }
    s["components"] = all;
    s["activeComponents"] = active;
    const MoneyManager& wallet = MoneyManager::inst();
    s["money"] = wallet.Money().ToString();
    s["totalGetMoney"] = wallet.TotalGetMoney().ToString();
    std::map<std::string, Json> records;
    for (const auto& entry : std::filesystem::directory_iterator(SaveManager::SavePath())) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".json") continue;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        SaveEnvelope envelope;
        if (!SaveManager::TryParseEnvelope(text.str(), envelope)) {
            records[path.stem().string()] = "unreadable";
            continue;
        }
        Json record = Json::object();
        record["SaveVersion"] = envelope.SaveVersion;
        record["SaveData"] = Json::parse(envelope.SaveDataJson, nullptr, false);
        records[path.stem().string()] = std::move(record);
    }
    Json r = Json::object();
    for (auto& [key, value] : records) r[key] = std::move(value);
    s["records"] = std::move(r);
    return s;
}

} // namespace factoryhour

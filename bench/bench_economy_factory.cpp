// links: hatch_frontend hatch_core hatch_ui hatch_ui_toolkit hatch_services hatch_service_standins hatch_ads hatch_tasks hatch_economy hatch_config hatch_library hatch_framework hatch_controls hatch_tween hatch_pool hatch_engine hatch_lang
// The whole factory running headless: both lines with every bench bought and holding a spawner,
// belts carrying small eggs, and the scripted player walking its rounds (collector, sale office,
// coin pile). One boot per process; the benchmarks share it.
//   BM_FactoryFrame    median time of one Engine::Step at 60 frames per second
//   BM_OneHourOfPlay   216,000 frames of play, total time
#define SCRIPTED_PLAYER_NO_GTEST
#include "../tests/boot/ScriptedPlayer.h"

#include "core/audio/AudioManager.h"
#include "core/audio/EffectManager.h"
#include "core/runtime/AutoFPS.h"
#include "core/startup/GameInit.h"
#include "core/startup/GameProcedure.h"
#include "core/startup/PreloadInit.h"
#include "economy/ad/AdRewardBox.h"
#include "economy/ad/AdRewardBoxController.h"
#include "economy/ad/AdRewardConfig.h"
#include "economy/egg/EggSpawner.h"
#include "economy/egg/EggSpawnerFactory.h"
#include "economy/features/FeatureManager.h"
#include "economy/piles/DiamondPicker.h"
#include "economy/piles/MoneyMatrix.h"
#include "economy/piles/MoneyPicker.h"
#include "economy/player/CameraController.h"
#include "economy/productionline/ConveyerBelt.h"
#include "economy/productionline/EggCollector.h"
#include "economy/productionline/EggSaleOffice.h"
#include "economy/productionline/ProductionLine.h"
#include "economy/productionline/Workbench.h"
#include "economy/shop/EggShop.h"
#include "framework/ProcedureMgr.h"
#include "library/Core.h"
#include "platform/controls/JoystickInput.h"
#include "platform/controls/VirtualCamera.h"
#include "platform/engine/Application.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Log.h"
#include "platform/services/ConsentService.h"
#include "services/ThirdInit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <unistd.h>
#include <vector>

namespace {

using namespace GameLogic;

constexpr float kFrame = 1.f / 60.f;

bool InGame() {
    auto& procedures = Framework::ProcedureMgr::inst();
    return procedures.ProcedureFSM() && dynamic_cast<GameProcedure*>(procedures.CurrentProcedure()) != nullptr;
}

void Step() {
    ConsentService::WaitIdle();
    Engine::Step(kFrame);
}

// Boots once, buys every bench, puts a spawner on each and lets the belts fill.
bool Factory() {
    static const bool ready = [] {
        const auto dir = std::filesystem::temp_directory_path() / ("hatch_bench_factory_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        Application::SetPersistentDataPath(dir.string());
        Log::SetConsoleLevel(LogLevel::Warning);
        const DateTime day = DateTime::ParseIso("2026-03-01T08:00:00Z");
        DateTime::SetUtcNowProvider([day] { return day.AddSeconds(Time::timeAsDouble()); });
        SceneManager::LoadScene("Launch");
        for (int i = 0; i < 10000 && !InGame(); ++i) Step();
        if (!InGame()) return false;
        for (int i = 0; i < 60; ++i) Step();
        FeatureManager& features = FeatureManager::inst();
        features.UnlockFeature(FeatureEnum::SaleOffice);
        features.UnlockFeature(FeatureEnum::PayForWorkbench);
        int id = 1;
        for (const auto& line : ProductionLine::ProductionLineManager::inst().GetAllLines()) {
            for (std::size_t i = 0; i < line->Workbenches().size(); ++i)
                features.UnlockFeature(line->GetWorkbenchFeature(static_cast<int>(i)));
            for (const auto& bench : line->Workbenches()) {
                Egg::EggSpawner* spawner = Egg::EggSpawnerFactory::CreateEggSpawner(cfg::EnumEggType::Wimblewomp,
                                                                                   cfg::EnumAddition::None, id++);
                if (spawner == nullptr) return false;
                bench->PutSpawner(spawner);
            }
        }
        // A minute of spawning: the belts are full from bench to collector.
        for (int i = 0; i < 60 * 60; ++i) Step();
        return true;
    }();
    return ready;
}

// The player's round: collector, sale spot, coin pile, and back.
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

void BM_FactoryFrame(benchmark::State& state) {
    if (!Factory()) {
        state.SkipWithError("the factory did not start");
        return;
    }
    // The player walks in a circle all the while.
    std::vector<double> micros;
    int frame = 0;
    for (auto _ : state) {
        const float a = static_cast<float>(frame++) * 0.02f;
        Input::SetJoystick(Vector2(std::cos(a), std::sin(a)));
        const auto t0 = std::chrono::steady_clock::now();
        Step();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    Input::SetJoystick(Vector2(0.f));
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros.empty() ? 0.0 : micros[micros.size() / 2];
    state.counters["colliders"] = static_cast<double>(Object::FindObjectsOfType<Collider>().size());
}
BENCHMARK(BM_FactoryFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_OneHourOfPlay(benchmark::State& state) {
    if (!Factory()) {
        state.SkipWithError("the factory did not start");
        return;
    }
    // The test run's brief pass only proves the benchmark still plays; a measurement plays the hour.
    const int kFrames = std::getenv("HATCH_BENCH_BRIEF") != nullptr ? 3000 : 216000;
    for (auto _ : state) {
        int frames = 0;
        scripted::ScriptedPlayer p(
            [&frames] {
                ++frames;
                Step();
            },
            kFrame);
        Round round(p);
        while (frames < kFrames) round.Walk();
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BM_OneHourOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

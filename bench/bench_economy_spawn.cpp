// links: hatch_economy hatch_ui hatch_core hatch_framework hatch_config hatch_library hatch_engine hatch_lang
// A dozen spawners on the 0.1 s floor, from the shipped templates and tables: every step is one
// spawn per spawner (a small egg from its pool, placed, counted, with its money tip), and the eggs
// go back to their pools as the belt's recyclers would give them back.
#include "core/save/SaveManager.h"
#include "economy/egg/EggFactory.h"
#include "economy/egg/EggSpawner.h"
#include "economy/egg/EggSpawnerFactory.h"
#include "economy/egg/SpawnEgg.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace {

using namespace GameLogic::Egg;

void BM_SpawnAndRecycle(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "hatch_bench_spawn";
    SaveManager::SetSavePath(dir);
    Engine::Reset();
    std::vector<EggSpawner*> spawners;
    for (int i = 0; i < 12; ++i) {
        const auto addition = i % 2 ? cfg::EnumAddition::Gold : cfg::EnumAddition::None;
        EggSpawner* s = EggSpawnerFactory::CreateEggSpawner(cfg::EnumEggType::TestEgg, addition, i);
        if (s == nullptr) {
            state.SkipWithError("no spawner template");
            return;
        }
        s->StartSpawn();
        spawners.push_back(s);
    }
    Engine::Step(0.f);
    for (auto _ : state) {
        for (EggSpawner* s : spawners) s->CheckSpawn(1.f);
        for (SpawnEgg* egg : Object::FindObjectsOfType<SpawnEgg>()) EggFactory::RecycleSpawnEgg(egg);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(spawners.size()));
    Engine::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SpawnAndRecycle);

} // namespace

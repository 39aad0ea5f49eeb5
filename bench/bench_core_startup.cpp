// links: hatch_core hatch_ui hatch_ui_toolkit hatch_services hatch_service_standins hatch_ads hatch_tasks hatch_economy hatch_config hatch_library hatch_framework hatch_engine hatch_lang
// Start-up from a fresh process to the running game: the first scene, the loading screen, the
// consent step, the game scene's load and the hand-over to GameProcedure, headless. Singletons
// live for the process, so one boot is measured per run.
#include "core/audio/AudioManager.h"
#include "core/runtime/AutoFPS.h"
#include "core/audio/EffectManager.h"
#include "core/startup/GameInit.h"
#include "core/startup/GameProcedure.h"
#include "core/startup/PreloadInit.h"
#include "framework/ProcedureMgr.h"
#include "library/Core.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/lang/Log.h"
#include "platform/services/ConsentService.h"
#include "services/ThirdInit.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <typeinfo>
#include <unistd.h>

namespace {

// The first scene names these components and nothing else refers to them: keep their objects.
[[maybe_unused]] const std::type_info* const kSceneOnly[] = {
    &typeid(GameInit), &typeid(PreloadInit), &typeid(ThirdInit), &typeid(VorLabs::Core),
    &typeid(AutoFPS), &typeid(Utility::AudioManager), &typeid(Utility::EffectManager)};

bool InGame() {
    auto& procedures = Framework::ProcedureMgr::inst();
    return procedures.ProcedureFSM() && dynamic_cast<GameProcedure*>(procedures.CurrentProcedure()) != nullptr;
}

void BM_BootToGameProcedure(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("hatch_bench_boot_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Application::SetPersistentDataPath(dir.string());
    Log::SetConsoleLevel(LogLevel::Warning);
    int frames = 0;
    for (auto _ : state) {
        SceneManager::LoadScene("Launch");
        while (!InGame() && frames < 10000) {
            ConsentService::WaitIdle();
            Engine::Step(1.f / 60.f);
            ++frames;
        }
    }
    state.counters["frames"] = frames;
    if (!InGame()) state.SkipWithError("the boot did not reach GameProcedure");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BootToGameProcedure)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// links: hatch_core hatch_ui hatch_ui_toolkit hatch_services hatch_service_standins hatch_ads hatch_tasks hatch_homeland hatch_tutorial hatch_economy hatch_config hatch_controls hatch_tween hatch_pool hatch_library hatch_framework hatch_engine hatch_lang
// Start-up from a fresh process to the running game: the first scene, the loading screen, the
// consent step, the game scene's load and the hand-over to GameProcedure, headless, with the
// libraries linked as the app links them. Singletons live for the process, so one boot is measured
// per run; "peak_MiB" is the process's peak resident memory once in the game.
#include "core/save/SaveManager.h"
#include "core/startup/GameProcedure.h"
#include "framework/ProcedureMgr.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/lang/Log.h"
#include "platform/services/ConsentService.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

double PeakResidentMiB() {
    rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // KiB on Linux
}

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
    state.counters["peak_MiB"] = PeakResidentMiB();
    if (!InGame()) state.SkipWithError("the boot did not reach GameProcedure");
    SaveManager::WaitForSave();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BootToGameProcedure)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

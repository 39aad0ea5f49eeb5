// links: hatch_frontend hatch_core hatch_tutorial hatch_ui hatch_ui_toolkit hatch_services hatch_service_standins hatch_ads hatch_tasks hatch_homeland hatch_bt hatch_economy hatch_config hatch_library hatch_framework hatch_controls hatch_tween hatch_pool hatch_engine hatch_lang
// The whole factory running headless, linked as the app is: both lines with every bench bought and
// holding a spawner, belts carrying small eggs, and the scripted player walking its rounds
// (collector, sale office, coin pile). Every auto-save is written, as the app's --fast loop does:
// before a frame, a pass still being written is waited for, and those waits are counted apart.
// One boot per process; the benchmarks share it, the hour first.
//   BM_OneHourOfPlay   216,000 frames of play: main_s is the main thread's time without the waits
//                      for the save worker (wait_s), goal_ratio main_s / 2 s; early_us and late_us
//                      the median frame of the hour's first and last ten minutes; baseline 1 when
//                      the state after the hour is the one in tests/boot/data/factory_hour.json
//                      (HATCH_BENCH_RECORD=1 writes it)
//   BM_FactoryFrame    median time of one Engine::Step at 60 frames per second, goal_ratio / 250 µs
#define SCRIPTED_PLAYER_NO_GTEST
#include "../tests/boot/FactoryHour.h"

#include "platform/engine/Application.h"
#include "platform/lang/Log.h"
#include "platform/services/ConsentService.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// The assets folder sits beside the tests in the source tree.
const fs::path kHourBaseline = fs::path(HATCH_ASSETS_DIR).parent_path() / "tests/boot/data/factory_hour.json";

double g_waitSeconds = 0;

// One frame as the app's --fast loop runs it.
void Step() {
    ConsentService::WaitIdle();
    if (SaveManager::IsSaving()) {
        const auto t0 = Clock::now();
        SaveManager::WaitForSave();
        g_waitSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    Engine::Step(factoryhour::kFrame);
}

// The temporary folder goes when the program ends.
struct DataFolder {
    fs::path path = fs::temp_directory_path() / ("hatch_bench_factory_" + std::to_string(::getpid()));
    ~DataFolder() {
        SaveManager::WaitForSave();
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

bool Factory() {
    static DataFolder folder;
    static const bool ready = [] {
        fs::remove_all(folder.path);
        Application::SetPersistentDataPath(folder.path.string());
        Log::SetConsoleLevel(LogLevel::Warning);
        factoryhour::StartDayClock();
        return factoryhour::BuildFactory(Step);
    }();
    return ready;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_OneHourOfPlay(benchmark::State& state) {
    if (!Factory()) {
        state.SkipWithError("the factory did not start");
        return;
    }
    // The test run's brief pass only proves the benchmark still plays; a measurement plays the hour.
    const bool brief = std::getenv("HATCH_BENCH_BRIEF") != nullptr;
    const int kFrames = brief ? 3000 : factoryhour::kHourFrames;
    const int kTenMinutes = std::min(kFrames / 6, 36000);
    for (auto _ : state) {
        std::vector<double> early, late;
        early.reserve(static_cast<std::size_t>(kTenMinutes));
        late.reserve(static_cast<std::size_t>(kTenMinutes));
        int frame = 0;
        g_waitSeconds = 0;
        const auto start = Clock::now();
        const int frames = factoryhour::PlayRounds(
            [&] {
                const auto t0 = Clock::now();
                const double waited = g_waitSeconds;
                Step();
                const double us =
                    std::chrono::duration<double, std::micro>(Clock::now() - t0).count() - (g_waitSeconds - waited) * 1e6;
                if (frame < kTenMinutes) early.push_back(us);
                else if (frame >= kFrames - kTenMinutes) late.push_back(us);
                ++frame;
            },
            kFrames);
        const double total = std::chrono::duration<double>(Clock::now() - start).count();
        const double main = total - g_waitSeconds;
        state.SetIterationTime(main);
        state.counters["frames"] = frames;
        state.counters["main_s"] = main;
        state.counters["wait_s"] = g_waitSeconds;
        state.counters["goal_ratio"] = main / (2.0 * frames / factoryhour::kHourFrames);
        state.counters["early_us"] = Median(early);
        state.counters["late_us"] = Median(late);
    }
    if (brief) return;
    const Json now = factoryhour::Snapshot();
    if (std::getenv("HATCH_BENCH_RECORD") != nullptr) {
        std::ofstream(kHourBaseline) << now.dump(1) << '\n';
        return;
    }
    std::ifstream in(kHourBaseline);
    const Json baseline = Json::parse(in, nullptr, false);
    state.counters["baseline"] = baseline == now ? 1 : 0;
    if (baseline != now) {
        const fs::path got = fs::temp_directory_path() / "factory_hour.got.json";
        std::ofstream(got) << now.dump(1) << '\n';
        std::fprintf(stderr, "The state after the hour differs from %s; it is in %s\n", kHourBaseline.c_str(),
                     got.c_str());
    }
}
BENCHMARK(BM_OneHourOfPlay)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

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
        const auto t0 = Clock::now();
        const double waited = g_waitSeconds;
        Step();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count() -
                         (g_waitSeconds - waited) * 1e6);
    }
    Input::SetJoystick(Vector2(0.f));
    const double median = Median(micros);
    state.counters["median_us"] = median;
    state.counters["goal_ratio"] = median / 250.0;
    state.counters["colliders"] = static_cast<double>(Object::FindObjectsOfType<Collider>().size());
}
BENCHMARK(BM_FactoryFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace

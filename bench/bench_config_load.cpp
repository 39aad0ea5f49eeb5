// links: hatch_config
// Loading the shipped design tables (assets/Configs) as the game does (cfg::ConfigManager::ReadRows
// over the engine's text assets, already read into memory: the depth-bounded parse handing each row
// to the table readers), paired in one loop with a bare JSON parse of the same bytes: "ratio" is the
// load over the parse, "goal_ratio" that over the 1.2 it may reach, "cpu_ratio" the ratio over the
// thread's CPU time. The readers alone over roots already parsed are measured apart.
#include "config/ConfigManager.h"
#include "config/Tables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Every table file the game ships, by name ("tbegg"); empty when the folder is missing.
std::map<std::string, std::string> ReadShippedTables() {
    std::map<std::string, std::string> texts;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(HATCH_ASSETS_DIR) / "Configs", ec)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream buf;
        buf << in.rdbuf();
        texts[entry.path().stem().string()] = buf.str();
    }
    return texts;
}

const std::map<std::string, std::string>& Texts() {
    static const auto texts = ReadShippedTables();
    return texts;
}

std::size_t TotalBytes() {
    std::size_t n = 0;
    for (const auto& [name, text] : Texts()) n += text.size();
    return n;
}

bool HaveTables(benchmark::State& state) {
    if (!Texts().empty()) return true;
    state.SkipWithError("no table files under " HATCH_ASSETS_DIR "/Configs");
    return false;
}

// Wall and thread CPU seconds spent in the runs of one side.
struct Spent {
    double wall = 0, cpu = 0;

    static double ThreadCpuSeconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }

    // Runs f once and returns its wall seconds.
    template <class F> double Add(const F& f) {
        const auto w0 = std::chrono::steady_clock::now();
        const double c0 = ThreadCpuSeconds();
        f();
        const double c = ThreadCpuSeconds() - c0;
        const double w = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        wall += w;
        cpu += c;
        return w;
    }
};

// The iteration time is the load; the parse of the same bytes runs next to it in each iteration.
void BM_LoadShippedTablesAgainstBareParse(benchmark::State& state) {
    if (!HaveTables(state)) return;
    const auto& texts = Texts();
    // The game's source: the text assets, read from disk once (as at the game's start) before timing.
    Application::SetDataPath(HATCH_ASSETS_DIR);
    for (const auto& [name, text] : texts) {
        const TextAsset* asset = Resources::Load<TextAsset>("Configs/" + name);
        if (asset == nullptr || asset->text() != text) {
            state.SkipWithError("the assets do not hold the table files");
            return;
        }
    }
    const auto parse = [&texts] {
        for (const auto& [name, text] : texts) {
            json root = json::parse(text);
            benchmark::DoNotOptimize(root);
        }
    };
    const auto load = [] {
        const cfg::Tables tables(&cfg::ConfigManager::ReadRows);
        benchmark::DoNotOptimize(&tables);
    };
    Spent loadTime, parseTime;
    bool loadFirst = false;
    for (auto _ : state) {
        // Each goes first every other time, so neither inherits the other's heap and caches.
        double loadWall = 0;
        if (loadFirst) {
            loadWall = loadTime.Add(load);
            parseTime.Add(parse);
        } else {
            parseTime.Add(parse);
            loadWall = loadTime.Add(load);
        }
        loadFirst = !loadFirst;
        state.SetIterationTime(loadWall);
    }
    state.counters["parse_ms"] = benchmark::Counter(parseTime.wall * 1e3, benchmark::Counter::kAvgIterations);
    const double ratio = parseTime.wall > 0 ? loadTime.wall / parseTime.wall : 0;
    state.counters["ratio"] = ratio;
    state.counters["goal_ratio"] = ratio / 1.2;
    // The same over the thread's own CPU time: steadier when other processes share the cores.
    state.counters["cpu_ratio"] = parseTime.cpu > 0 ? loadTime.cpu / parseTime.cpu : 0;
    state.counters["files"] = static_cast<double>(texts.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_LoadShippedTablesAgainstBareParse)->UseManualTime()->Unit(benchmark::kMillisecond);

// The readers alone: the roots are parsed once, outside the loop (each load still copies them).
void BM_ReadParsedRoots(benchmark::State& state) {
    if (!HaveTables(state)) return;
    std::map<std::string, json> roots;
    for (const auto& [name, text] : Texts()) roots[name] = json::parse(text);
    for (auto _ : state) {
        const cfg::Tables tables([&](const std::string& name) { return roots.at(name); });
        benchmark::DoNotOptimize(&tables);
    }
}
BENCHMARK(BM_ReadParsedRoots)->Unit(benchmark::kMillisecond);

} // namespace

// links: hatch_config
// Loading the shipped design tables (assets/Configs) from their bytes in memory through the game's
// own loader (cfg::ConfigManager::Loader: its depth guard and parse, then the table readers),
// paired in one loop with a bare JSON parse of the same bytes: "ratio" is the load over the parse,
// "goal_ratio" that over the 1.2 it may reach. The readers alone over roots already parsed are
// measured apart.
#include "config/ConfigManager.h"
#include "config/Tables.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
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

// The iteration time is the load; the parse of the same bytes runs next to it in each iteration.
void BM_LoadShippedTablesAgainstBareParse(benchmark::State& state) {
    if (!HaveTables(state)) return;
    using Clock = std::chrono::steady_clock;
    const auto& texts = Texts();
    cfg::ConfigManager::SetTextLoader([&texts](const std::string& name) -> std::optional<std::string> {
        const auto it = texts.find(name);
        return it != texts.end() ? std::optional<std::string>(it->second) : std::nullopt;
    });
    double loadSeconds = 0, parseSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const auto& [name, text] : texts) {
            json root = json::parse(text);
            benchmark::DoNotOptimize(root);
        }
        const auto t1 = Clock::now();
        {
            const cfg::Tables tables(&cfg::ConfigManager::Loader);
            benchmark::DoNotOptimize(&tables);
        }
        const auto t2 = Clock::now();
        const double parse = std::chrono::duration<double>(t1 - t0).count();
        const double load = std::chrono::duration<double>(t2 - t1).count();
        parseSeconds += parse;
        loadSeconds += load;
        state.SetIterationTime(load);
    }
    state.counters["parse_ms"] = benchmark::Counter(parseSeconds * 1e3, benchmark::Counter::kAvgIterations);
    cfg::ConfigManager::SetTextLoader({});
    const double ratio = parseSeconds > 0 ? loadSeconds / parseSeconds : 0;
    state.counters["ratio"] = ratio;
    state.counters["goal_ratio"] = ratio / 1.2;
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

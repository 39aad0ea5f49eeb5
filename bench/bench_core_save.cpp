// links: hatch_core hatch_framework hatch_library hatch_engine hatch_lang
// The save pass's main-thread cost with 40 saveables (and its gathering alone), and one record's
// write on the worker against a bare write + fsync + rename + folder fsync of the same bytes (the
// durable-write floor). BM_WorkerAgainstFloor runs the two in turn, so the disk's drift falls on
// both: "ratio" is the worker's time over the floor's, "goal_ratio" that over 1.1.
#include "core/save/SaveManager.h"
#include "framework/ReferencePool.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class BenchData : public SaveRecord<BenchData> {
public:
    int level = 0;
    BigInteger money;
    float speed = 0.f;
    std::vector<int> items;
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("money", money);
        v("speed", speed);
        v("items", items);
    }
    void Clear() override {
        SaveRecord::Clear();
        level = 0;
        money = 0;
        speed = 0.f;
        items.clear();
    }
};

// Copies its own state into a pooled record, as the game's managers do.
class BenchSaveable : public ISaveable {
public:
    explicit BenchSaveable(std::string key)
        : money_(BigInteger::Parse("1234567890123456789012345678901234567890")), items_(16, 7), key_(std::move(key)) {}
    bool IsDirty() const override { return dirty; }
    void SetIsDirty(bool d) override { dirty = d; }
    std::unique_ptr<SaveDataBase> GetSaveData() override {
        auto rec = Framework::ReferencePool::Acquire<BenchData>();
        rec->FileName = key_;
        rec->level = 12;
        rec->money = money_;
        rec->speed = 2.5f;
        rec->items = items_;
        return rec;
    }
    bool dirty = false;

private:
    BigInteger money_;
    std::vector<int> items_;
    std::string key_;
};

// The folders made here go when the program ends, so runs in CI leave nothing behind.
struct MadeFolders {
    std::vector<fs::path> paths;
    ~MadeFolders() {
        std::error_code ec;
        for (const auto& p : paths) fs::remove_all(p, ec);
    }
};

fs::path MakeFolder(const fs::path& parent) {
    static MadeFolders made;
    std::string tmpl = (parent / "hatch_bench_save_XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return fs::path("hatch_bench_save");
    made.paths.emplace_back(tmpl);
    return made.paths.back();
}

// The worker's writes go to the real disk: their flush is what they cost.
fs::path BenchFolder() {
    static const fs::path dir = MakeFolder(fs::temp_directory_path());
    return dir;
}

// The pass's writes happen off the clock; memory-backed storage keeps the benchmark short.
fs::path PassFolder() {
    static const fs::path dir = MakeFolder(fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path());
    return dir;
}

void SetUp() {
    static bool done = false;
    if (done) return;
    done = true;
    SaveManager::SetApplicationVersion("bench");
}

void BM_SavePass(benchmark::State& state) {
    SetUp();
    SaveManager::SetSavePath(PassFolder() / "Save");
    const int dirty = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<BenchSaveable>> saveables;
    for (int i = 0; i < 40; ++i) {
        saveables.push_back(std::make_unique<BenchSaveable>("Bench" + std::to_string(i)));
        SaveManager::RegisterSaveable(saveables.back().get());
    }
    // Timed by hand around Save() alone: pausing the benchmark's own timer costs more than a pass.
    // A fixed count of passes: the untimed writes behind them are what makes a run long.
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        for (int i = 0; i < dirty; ++i) saveables[static_cast<std::size_t>(i)]->dirty = true;
        const auto t0 = Clock::now();
        SaveManager::Save(); // gathering and the hand-off to the worker: the main thread's share
        const auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        SaveManager::WaitForSave();
    }
    for (auto& s : saveables) SaveManager::UnregisterSaveable(s.get());
}
BENCHMARK(BM_SavePass)->Arg(0)->Arg(5)->Arg(40)->Iterations(400)->UseManualTime();

// The gathering alone: the pass's task is run after the clock stops, on this thread.
void BM_SavePassGatherOnly(benchmark::State& state) {
    SetUp();
    SaveManager::SetSavePath(PassFolder() / "Save");
    std::vector<std::unique_ptr<BenchSaveable>> saveables;
    for (int i = 0; i < 40; ++i) {
        saveables.push_back(std::make_unique<BenchSaveable>("Gather" + std::to_string(i)));
        SaveManager::RegisterSaveable(saveables.back().get());
    }
    std::function<void()> held;
    SaveManager::SetWorkerRunner([&](std::function<void()> task) { held = std::move(task); });
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        for (auto& s : saveables) s->dirty = true;
        const auto t0 = Clock::now();
        SaveManager::Save();
        const auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        if (held) std::exchange(held, nullptr)();
    }
    SaveManager::SetWorkerRunner(nullptr);
    for (auto& s : saveables) SaveManager::UnregisterSaveable(s.get());
}
BENCHMARK(BM_SavePassGatherOnly)->Iterations(400)->UseManualTime();

void BM_WorkerWriteOneRecord(benchmark::State& state) {
    SetUp();
    SaveManager::SetSavePath(BenchFolder() / "Save");
    BenchSaveable source("One");
    auto rec = source.GetSaveData();
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::SaveData("One", *rec));
}
BENCHMARK(BM_WorkerWriteOneRecord);

// One durable write of bytes to path as plainly as it can be done; false when a step fails.
bool BareWrite(const std::string& path, const std::string& folder, const std::string& bytes) {
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(tmp.c_str(), path.c_str()) != 0) return false;
    // The rename is durable only once the folder is on disk too, as the worker does it.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return false;
    const bool synced = ::fsync(dirFd) == 0;
    ::close(dirFd);
    return synced;
}

std::string EnvelopeBytes(const SaveDataBase& rec) {
    return SaveManager::EnvelopeText(SaveManager::BuildEnvelope(JsonUtil::Write(rec.ToJson()), 1));
}

void BM_BareWriteFsyncRename(benchmark::State& state) {
    SetUp();
    SaveManager::SetSavePath(BenchFolder() / "Save");
    BenchSaveable source("Bare");
    auto rec = source.GetSaveData();
    const std::string bytes = EnvelopeBytes(*rec);
    fs::create_directories(BenchFolder() / "Save");
    const std::string path = (BenchFolder() / "Save" / "Bare.json").string();
    const std::string folder = (BenchFolder() / "Save").string();
    for (auto _ : state)
        if (!BareWrite(path, folder, bytes)) {
            state.SkipWithError("the bare write failed");
            break;
        }
}
BENCHMARK(BM_BareWriteFsyncRename);

// The worker's write and the floor in turn, each timed on its own.
void BM_WorkerAgainstFloor(benchmark::State& state) {
    SetUp();
    SaveManager::SetSavePath(BenchFolder() / "Save");
    BenchSaveable source("Pair");
    auto rec = source.GetSaveData();
    const std::string bytes = EnvelopeBytes(*rec);
    fs::create_directories(BenchFolder() / "Save");
    const std::string path = (BenchFolder() / "Save" / "PairBare.json").string();
    const std::string folder = (BenchFolder() / "Save").string();
    using Clock = std::chrono::steady_clock;
    double worker = 0, floor = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const bool saved = SaveManager::SaveData("Pair", *rec);
        const auto t1 = Clock::now();
        const bool bare = BareWrite(path, folder, bytes);
        const auto t2 = Clock::now();
        if (!saved || !bare) {
            state.SkipWithError("a write failed");
            break;
        }
        worker += std::chrono::duration<double>(t1 - t0).count();
        floor += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    const double ratio = floor > 0 ? worker / floor : 0;
    state.counters["worker_us"] = benchmark::Counter(worker * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["floor_us"] = benchmark::Counter(floor * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = ratio;
    state.counters["goal_ratio"] = ratio / 1.1;
}
BENCHMARK(BM_WorkerAgainstFloor)->Iterations(20)->UseManualTime();

} // namespace

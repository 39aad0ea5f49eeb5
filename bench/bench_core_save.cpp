// links: hatch_core hatch_framework hatch_library hatch_engine hatch_lang
// The save pass's main-thread cost with 40 saveables, and one record's write on the worker
// against a bare write + fsync + rename + folder fsync of the same bytes (the durable-write floor).
#include "core/save/SaveManager.h"
#include "framework/ReferencePool.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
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

class BenchSaveable : public ISaveable {
public:
    explicit BenchSaveable(std::string key) : key_(std::move(key)) {}
    bool IsDirty() const override { return dirty; }
    void SetIsDirty(bool d) override { dirty = d; }
    std::unique_ptr<SaveDataBase> GetSaveData() override {
        auto rec = Framework::ReferencePool::Acquire<BenchData>();
        rec->FileName = key_;
        rec->level = 12;
        rec->money = BigInteger::Parse("1234567890123456789012345678901234567890");
        rec->speed = 2.5f;
        rec->items.assign(16, 7);
        return rec;
    }
    bool dirty = false;

private:
    std::string key_;
};

fs::path MakeFolder(const fs::path& parent) {
    std::string tmpl = (parent / "hatch_bench_save_XXXXXX").string();
    const char* made = mkdtemp(tmpl.data());
    return fs::path(made ? made : "hatch_bench_save");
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
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < dirty; ++i) saveables[static_cast<std::size_t>(i)]->dirty = true;
        state.ResumeTiming();

        SaveManager::Save(); // gathering and starting the worker: the main thread's share

        state.PauseTiming();
        SaveManager::WaitForSave();
        state.ResumeTiming();
    }
    for (auto& s : saveables) SaveManager::UnregisterSaveable(s.get());
}
BENCHMARK(BM_SavePass)->Arg(0)->Arg(5)->Arg(40)->Iterations(2000);

void BM_WorkerWriteOneRecord(benchmark::State& state) {
    SetUp();
    SaveManager::SetSavePath(BenchFolder() / "Save");
    BenchSaveable source("One");
    auto rec = source.GetSaveData();
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::SaveData("One", *rec));
}
BENCHMARK(BM_WorkerWriteOneRecord);

void BM_BareWriteFsyncRename(benchmark::State& state) {
    SetUp();
    SaveManager::SetSavePath(BenchFolder() / "Save");
    BenchSaveable source("Bare");
    auto rec = source.GetSaveData();
    const std::string bytes =
        SaveManager::EnvelopeText(SaveManager::BuildEnvelope(JsonUtil::Write(rec->ToJson()), 1));
    fs::create_directories(BenchFolder() / "Save");
    const std::string path = (BenchFolder() / "Save" / "Bare.json").string();
    const std::string tmp = path + ".tmp";
    const std::string folder = (BenchFolder() / "Save").string();
    for (auto _ : state) {
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) {
            state.SkipWithError("write failed");
            break;
        }
        ::close(fd);
        if (::rename(tmp.c_str(), path.c_str()) != 0) {
            state.SkipWithError("rename failed");
            break;
        }
        // The rename is durable only once the folder is on disk too, as the worker does it.
        const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd < 0 || ::fsync(dirFd) != 0) {
            state.SkipWithError("folder sync failed");
            break;
        }
        ::close(dirFd);
    }
}
BENCHMARK(BM_BareWriteFsyncRename);

} // namespace

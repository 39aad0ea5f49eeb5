/*
 * Supplies what the save tests share: a record and saveables whose answers can be steered, file
 * helpers, and a fixture that points SaveManager at a temporary folder and a clock the test
 * controls. A saveable hands out a pooled record with its state, and the fixture reads the
 * resulting files and log lines back. Saving may run on a worker, so the log is guarded by a mutex
 * and TearDown waits for the save before it takes anything away.
 */
#pragma once
// A temporary save folder per test, a fixed clock, captured log lines and small saveables.
#include "core/save/SaveManager.h"
#include "framework/ReferencePool.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace savetest {

// The values have a gap and do not start at 0, so a value cannot be mistaken for its position in
// the list.
enum class Fruit { Apple = 1, Pear = 2, Plum = 5 };
HATCH_ENUM_NAMES(Fruit, Apple, Pear, Plum)

struct Crate {
    int count = 0;
    std::string label;
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("label", label);
    }
};

// Mixes plain numbers, a big number, an enum-keyed map, a list of nested records and an optional,
// so one record exercises many kinds of field. A new member must also be listed in Fields to be
// seen by a visitor.
class TestData : public SaveRecord<TestData> {
public:
    int level = 0;
    BigInteger money;
    float speed = 0.f;
    bool open = false;
    std::map<Fruit, int> fruits;
    std::vector<Crate> crates;
    std::optional<std::string> note;

    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("money", money);
        v("speed", speed);
        v("open", open);
        v("fruits", fruits);
        v("crates", crates);
        v("note", note);
    }
    void Clear() override {
        // Records are reused through the pool, so no value may survive. Assigning a fresh TestData
        // resets each member to its initializer, including ones added later.
        SaveRecord::Clear();
        *this = TestData();
    }
};

// A saveable with one number of state, its record taken from the pool.
class CounterSaveable : public ISaveable {
public:
    explicit CounterSaveable(std::string key) : key_(std::move(key)) {}
    bool IsDirty() const override { return dirty; }
    void SetIsDirty(bool d) override { dirty = d; }
    std::unique_ptr<SaveDataBase> GetSaveData() override {
        // Counted before the early exits, so requests that throw or give none are included. If
        // both switches are set, the throw wins.
        ++asked;
        if (throwOnGet) throw InvalidOperationException("boom");
        if (returnNone) return nullptr;
        auto rec = Framework::ReferencePool::Acquire<TestData>();
        rec->FileName = key_;
        rec->level = level;
        return rec;
    }
    void Change(int newLevel) {
        level = newLevel;
        dirty = true;
    }

    bool dirty = false;
    int level = 0;
    int asked = 0;
    bool returnNone = false;
    bool throwOnGet = false;

private:
    std::string key_;
};

class NullSaveable : public CounterSaveable {
public:
    NullSaveable() : CounterSaveable("Null") { returnNone = true; }
};

// A file that cannot be opened gives an empty string, just like an empty file.
inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces existing content but does not create the folder, which is why Put creates it first.
inline void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::filesystem::path MakeTempDir() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer and not a
    // literal.
    std::string tmpl = (std::filesystem::temp_directory_path() / "hatch_save_XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    if (!made) throw std::runtime_error("mkdtemp failed");
    return made;
}

class SaveFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t Now = 1767052800; // 2025-12-30T00:00:00Z

    void SetUp() override {
        root_ = MakeTempDir();
        save_ = root_ / "Save";
        SaveManager::SetSavePath(save_);
        SaveManager::SetApplicationVersion("1.2.3");
        // The clock reads clock_ at each call, so a test moves time by assigning to it.
        SaveManager::SetClock([this] { return clock_; });
        listener_ = Log::AddListener([this](LogLevel level, const std::string& line) {
            // Lines can come from the worker while the test reads the list, so each access takes
            // the lock.
            std::lock_guard lock(logMutex_);
            log_.push_back({level, line});
        });
    }

    void TearDown() override {
        // Comes first because a running save may still use the listener, the clock and the files.
        SaveManager::WaitForSave();
        Log::RemoveListener(listener_);
        // With an error_code a failed deletion does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Holds the worker's task back until RunWorker().
    void HoldWorker() {
        // There is room for one task: a second one handed over before RunWorker() replaces the
        // first.
        SaveManager::SetWorkerRunner([this](std::function<void()> task) { held_ = std::move(task); });
    }
    void RunWorker() {
        ASSERT_TRUE(held_) << "no pass is waiting";
        // The task is moved out and held_ emptied before it runs, so a pass that it starts can be
        // stored in held_ without being wiped.
        auto task = std::move(held_);
        held_ = nullptr;
        task();
    }

    std::filesystem::path File(const std::string& key) const { return save_ / (key + ".json"); }

    std::string Envelope(int version, const std::string& record, const std::string& gameVersion = "1.2.3",
                         std::int64_t ts = Now) const {
        SaveEnvelope e;
        e.SaveVersion = version;
        e.GameVersion = gameVersion;
        e.Timestamp = ts;
        e.SaveDataJson = record;
        return SaveManager::EnvelopeText(e);
    }

    void Put(const std::string& key, const std::string& text) {
        std::filesystem::create_directories(save_);
        WriteFile(File(key), text);
    }

    std::vector<std::string> Lines(LogLevel level) {
        // Returns a copy made under the lock, so the caller can go through it while more lines
        // arrive.
        std::lock_guard lock(logMutex_);
        std::vector<std::string> out;
        for (const auto& [l, line] : log_)
            if (l == level) out.push_back(line);
        return out;
    }
    bool Logged(LogLevel level, const std::string& part) {
        // Lines does the locking. Taking logMutex_ here as well would deadlock, as the mutex is
        // not recursive.
        for (const auto& line : Lines(level))
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    void ClearLog() {
        std::lock_guard lock(logMutex_);
        log_.clear();
    }

    std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& dir) const {
        std::vector<std::filesystem::path> out;
        std::error_code ec;
        // A missing folder sets ec and gives an empty list. Directory order is unspecified, so the
        // names are sorted before they are returned.
        for (const auto& e : std::filesystem::directory_iterator(dir, ec)) out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }

    std::filesystem::path root_, save_;
    std::int64_t clock_ = Now;
    std::function<void()> held_;
    int listener_ = 0;
    std::mutex logMutex_;
    std::vector<std::pair<LogLevel, std::string>> log_;
};

} // namespace savetest

#pragma once
// The store of every saveable state: one JSON file per key in "Save" under the persistent data
// folder, each wrapping its record in a versioned envelope.
//
//   A manager:   SaveManager::RegisterSaveable(this);          // polled once a second
//                if (auto rec = SaveManager::LoadData<MoneySaveData>("MoneyManager")) ...;
//   Its record:  a SaveRecord<T> (SaveDataBase.h) taken from Framework::ReferencePool in
//                GetSaveData(); the writer hands it back to the pool of its class.
//
// Save() gathers the dirty saveables' records on the main thread and hands them to the one save
// worker thread, which lives for the process; each file is written to "<key>.json.tmp", flushed to disk and renamed over the old one.
// A record whose write fails marks its saveable dirty again, so the next pass retries it.
// A key is a plain file name: an empty key, an absolute path, ".." or a path separator is refused
// with an error, so no save, load or delete reaches outside the save folder.
// A file that exists but cannot be used is copied aside once as "<key>.json.unreadable-<UTC s>"
// (moved there when no copy can be made). A file that cannot be read at all, or kept aside, is
// left in place and nothing is written under its key for the rest of the session.
// A record of the current version that lacks one of its fields (nested ones and list elements
// too) is damaged: a warning names the key and the fields, a copy goes aside, and they keep
// their defaults. Older and bare records may lack fields silently.
// Shutdown() (run by Application::quitting) writes what changed and waits for the worker.
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "core/save/SaveEnvelope.h"
#include "core/save/SaveJson.h"
#include "core/save/SaveMigration.h"
#include "platform/lang/Exceptions.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

class SaveManager {
public:
    SaveManager() = delete;

    static constexpr int CurrentSaveVersion = 1;

    static void RegisterSaveable(ISaveable* saveable);
    static void UnregisterSaveable(ISaveable* saveable);
    static void RegisterMigration(std::shared_ptr<ISaveMigration> migration);

    // One save pass; dropped with a warning while the previous pass still writes.
    static void Save();

    // Writes one record now, on the calling thread. False (with the error logged) on failure.
    static bool SaveData(const std::string& fileName, const SaveDataBase& data);
    template <SaveJson::Record T>
        requires(!std::is_base_of_v<SaveDataBase, T>)
    static bool SaveData(const std::string& fileName, const T& data) {
        return SaveRecordJson(fileName, [&] { return SaveJson::ToText(data); });
    }

    // Reads, migrates and returns the key's record; none when there is no usable file.
    // T is a record class (SaveRecord<T>) or a plain class with a field list. A record JSON that
    // holds none of the record's fields gives a record of defaults, with a warning naming the key
    // and a copy of the file kept aside.
    template <class T>
    static std::unique_ptr<T> LoadData(const std::string& fileName) {
        auto record = std::make_unique<T>();
        const bool ok = LoadRecordJson(fileName, [&](const std::string& json) {
            const Json j = JsonUtil::Parse(json);
            if (j.is_null()) throw FormatException("The record is null");
            if constexpr (std::is_base_of_v<SaveDataBase, T>) record->FromJson(j);
            else SaveJson::Read(j, *record);
            if constexpr (SaveJson::Record<T>) return SaveJson::HoldsAnyField(j, *record);
            else return true;
        }, [&] {
            // The record as it loaded, for a damaged file that is written back repaired.
            if constexpr (std::is_base_of_v<SaveDataBase, T>) {
                record->FileName = fileName;
                return JsonUtil::Write(record->ToJson());
            } else if constexpr (SaveJson::Record<T>) {
                return SaveJson::ToText(*record);
            } else {
                return std::string();
            }
        });
        if (!ok) return nullptr;
        return record;
    }

    // A loaded value out of its range (a negative amount): a warning naming the key, the field
    // and the value, and a copy of the file aside. The caller loads it as loadsAs.
    static void ReportOutOfRange(const std::string& fileName, const std::string& field, const std::string& value,
                                 const std::string& loadsAs = "0");

    static void DeleteData(const std::string& fileName);

    // Waits until the save worker has finished the pass it was handed, if any.
    static void WaitForSave();
    // One last pass for whatever changed, then waits for it.
    static void Shutdown();

    static std::filesystem::path SavePath();
    // The folder and version are read from Application on first use; hosts and tests may set them.
    static void SetSavePath(const std::filesystem::path& path);
    static void SetApplicationVersion(const std::string& version);
    // UTC seconds since 1970 for envelope time stamps (system clock by default). Any thread.
    static void SetClock(std::function<std::int64_t()> utcSeconds);
    // Runs a pass's writer; by default on the save worker. Tests may hold the task back.
    static void SetWorkerRunner(std::function<void(std::function<void()>)> runner);
    // Called after the temporary file is complete and before it replaces the save; a throw fails
    // the write there (tests of failed writes).
    static void SetBeforeReplaceHook(std::function<void(const std::filesystem::path& tmpPath)> hook);

    // Steps of file handling where tests inject a failure: a throw from the hook fails the step
    // (Read: opening a save to read it; CopyAside: after the copy's bytes are written, before it
    // is complete; MoveAside: renaming an unusable file aside).
    enum class FileStep { Read, CopyAside, MoveAside };
    static void SetFaultHook(std::function<void(FileStep, const std::filesystem::path&)> hook);

    static bool IsSaving();

    // Waits for the worker, then forgets the saveables, blocked keys, folder, version, clock,
    // runner, hooks and added migrations, and hooks the save at quitting again (tests).
    static void ResetForTests();

    // Internal steps, public for tests.
    static void EnsureSaveDirectory();
    static void WriteAllTextAtomic(const std::filesystem::path& path, const std::string& content);
    static SaveEnvelope BuildEnvelope(const std::string& saveDataJson, int saveVersion, const std::string* gameVersion = nullptr);
    static bool TryParseEnvelope(const std::string& rawJson, SaveEnvelope& envelope);
    static bool TryMigrateEnvelope(const std::string& saveKey, SaveEnvelope& envelope, bool& migrated);
    static std::string EnvelopeText(const SaveEnvelope& envelope);

private:
    static bool SaveRecordJson(const std::string& fileName, const std::function<std::string()>& recordJson);
    // read gives false when the record held none of its fields.
    // write gives the record JSON of what read loaded.
    static bool LoadRecordJson(const std::string& fileName, const std::function<bool(const std::string&)>& read,
                               const std::function<std::string()>& write);
    static void SaveTask();
};

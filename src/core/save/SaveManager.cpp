#include "core/save/SaveManager.h"

#include "framework/ReferencePool.h"
#include "platform/engine/Application.h"
#include "platform/lang/FileBytes.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <set>
#include <sched.h>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct PendingRecord {
    ISaveable* owner = nullptr;
    std::unique_ptr<SaveDataBase> record;
};

struct State {
    // Set up on first use; _savePath is resolved when first needed so that a host or a test can
    // point it elsewhere before anything touches the default folder.
    std::optional<fs::path> _savePath;
    std::vector<ISaveable*> _lstSaveable;
    std::vector<PendingRecord> _lstSaveDataBuffer;
    std::atomic<bool> _isSaving{false};
    std::optional<std::string> _applicationVersion;

    // Saveables whose record the last pass could not write; filled by the worker, read by the
    // main thread once _isSaving is false again.
    std::vector<ISaveable*> failed;

    // The one save worker, started by the first pass and kept for the process: a pass hands it the
    // buffer instead of paying for a new thread. `busy` runs from a hand-off until its task ends.
    std::thread worker;
    std::mutex workerMutex;
    std::condition_variable workerWake;
    std::condition_variable workerIdle;
    bool workerPending = false;
    bool workerBusy = false;
    // Only a test's reset ends the worker (a fresh process has none, and a child forked later
    // must not wait on a thread it never had).
    bool workerStop = false;

    std::mutex configMutex;
    std::function<std::int64_t()> clock;
    std::function<void(std::function<void()>)> runner;
    std::function<void(const fs::path&)> beforeReplace;
    std::function<void(SaveManager::FileStep, const fs::path&)> fault;

    // Keys whose file is there but was not read (or could not be kept aside): nothing is written
    // under them this session, so bytes never read are never replaced. Read by the worker too.
    std::mutex blockedMutex;
    std::set<std::string> blocked;
};

State& Init(State& s);

State& S() {
    // Never destroyed: a worker still writing at exit must not meet a dead state.
    static State& s = Init(*new State());
    return s;
}

void RegisterDefaultMigration() {
    try {
        std::shared_ptr<ISaveMigration> existing;
        if (!SaveMigrationRegistry::TryGetMigration(std::string(SaveMigrationRegistry::GlobalSaveKey), 0, existing))
            SaveMigrationRegistry::Register(
                std::make_shared<NoSaveMigration>(std::string(SaveMigrationRegistry::GlobalSaveKey), 0));
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("注册默认全局存档迁移失败: ") + ex.what());
    }
}

State& Init(State& s) {
    RegisterDefaultMigration();
    // An orderly quit writes the last changes before the process ends.
    Application::quitting += Action<>(&SaveManager::Shutdown);
    return s;
}

std::int64_t NowSeconds() {
    State& s = S();
    std::function<std::int64_t()> clock;
    {
        std::lock_guard lock(s.configMutex);
        clock = s.clock;
    }
    if (clock) return clock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string ApplicationVersion() {
    State& s = S();
    std::lock_guard lock(s.configMutex);
    if (!s._applicationVersion) s._applicationVersion = Application::version();
    return *s._applicationVersion;
}

void Fault(SaveManager::FileStep step, const fs::path& path) {
    State& s = S();
    std::function<void(SaveManager::FileStep, const fs::path&)> hook;
    {
        std::lock_guard lock(s.configMutex);
        hook = s.fault;
    }
    if (hook) hook(step, path);
}

void Block(const std::string& key) {
    State& s = S();
    std::lock_guard lock(s.blockedMutex);
    s.blocked.insert(key);
}

bool Blocked(const std::string& key) {
    State& s = S();
    std::lock_guard lock(s.blockedMutex);
    return s.blocked.count(key) != 0;
}

fs::path FilePath(const std::string& fileName) { return SaveManager::SavePath() / (fileName + ".json"); }

// A key names one file inside the save folder and nothing else; empty when the key is fine.
std::string KeyFault(const std::string& key) {
    if (key.empty()) return "it is empty";
    if (key.find('\0') != std::string::npos) return "it contains a NUL character";
    if (fs::path(key).is_absolute()) return "it is an absolute path";
    if (key.find("..") != std::string::npos) return "it contains \"..\"";
    if (key.find_first_of("/\\") != std::string::npos) return "it contains a path separator";
    return {};
}

bool KeyRefused(const char* what, const std::string& key) {
    const std::string fault = KeyFault(key);
    if (fault.empty()) return false;
    Debug::LogError(std::string(what) + ": refused the save key \"" + key + "\": " + fault +
                    "; a key must be a plain file name inside the save folder");
    return true;
}

std::string ErrnoText(const char* what, const fs::path& path) {
    return std::string(what) + " '" + path.string() + "': " + std::strerror(errno);
}

// Plain reads, so that a read error (a folder in the file's place, a failing disk) is an error
// and not an empty text.
std::string ReadAllBytes(const fs::path& path) {
    Fault(SaveManager::FileStep::Read, path);
    FileBytes::Read r = FileBytes::ReadAll(path);
    if (r.error != 0) {
        errno = r.error;
        throw IOException(ErrnoText(r.opened ? "Could not read" : "Could not open", path));
    }
    return std::move(r.bytes);
}

std::string WithoutBom(std::string text) {
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

void WriteAll(int fd, const std::string& content, const fs::path& path) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw IOException(ErrnoText("Could not write", path));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Makes the rename itself durable.
void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw IOException(ErrnoText("Could not open folder", dir));
    const int rc = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the file itself is already on disk then.
    if (rc != 0 && err != EINVAL && err != EROFS) {
        errno = err;
        throw IOException(ErrnoText("Could not sync folder", dir));
    }
}

bool SameContent(const fs::path& a, const std::string& content) {
    try {
        return ReadAllBytes(a) == content;
    } catch (const std::exception&) {
        return false;
    }
}

// Writes bytes to a new file; on any failure the partial file is removed.
void WriteNewFile(const fs::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) throw IOException(ErrnoText("Could not create", path));
    try {
        WriteAll(fd, bytes, path);
        Fault(SaveManager::FileStep::CopyAside, path);
        if (::fsync(fd) != 0) throw IOException(ErrnoText("Could not flush", path));
    } catch (...) {
        ::close(fd);
        ::unlink(path.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        const std::string why = ErrnoText("Could not close", path);
        ::unlink(path.c_str());
        throw IOException(why);
    }
}

fs::path FreeAsidePath(const fs::path& path) {
    std::error_code ec;
    fs::path aside = path;
    aside += ".unreadable-" + std::to_string(NowSeconds());
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) {
        aside = path;
        aside += ".unreadable-" + std::to_string(NowSeconds()) + "-" + std::to_string(n);
    }
    return aside;
}

// Keeps the bytes read from a file that could not be used, once, before a later write can replace
// it: a copy, else the file itself renamed aside, else the key is written no more this session.
// True when the bytes are safe aside.
bool KeepUnusableCopy(const std::string& key, const fs::path& path, const std::string& bytes) {
    const std::string prefix = path.filename().string() + ".unreadable-";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && entry.is_regular_file(ec) && SameContent(entry.path(), bytes)) {
            Debug::LogError("LoadData: the unusable save " + key + " was copied to " + entry.path().string() + " before");
            return true;
        }
    }
    const fs::path copy = FreeAsidePath(path);
    std::string copyFault;
    try {
        WriteNewFile(copy, bytes);
        Debug::LogError("LoadData: the unusable save " + key + " was copied to " + copy.string());
        return true;
    } catch (const std::exception& ex) {
        copyFault = ex.what();
    }
    // No room for a copy: the file itself goes aside (its bytes stay as they are).
    try {
        Fault(SaveManager::FileStep::MoveAside, path);
        if (::rename(path.c_str(), copy.c_str()) != 0) throw IOException(ErrnoText("Could not rename", path));
        Debug::LogError("LoadData: the unusable save " + key + " could not be copied (" + copyFault + ") and was moved to " +
                        copy.string());
        return true;
    } catch (const std::exception& ex) {
        Block(key);
        Debug::LogError("LoadData: the unusable save " + path.string() + " could not be kept aside (" + copyFault + "; " +
                        ex.what() + "); it is left in place and nothing is written under " + key + " this session");
        return false;
    }
}

void WorkerLoop(State& s, void (*task)()) {
    // A batch thread is not given the CPU of the thread that wakes it: handing over a pass does
    // not cost the main thread its time slice. Its share of the CPU stays the same.
    sched_param param{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
    std::unique_lock lock(s.workerMutex);
    for (;;) {
        s.workerWake.wait(lock, [&] { return s.workerPending || s.workerStop; });
        if (s.workerStop) return;
        s.workerPending = false;
        lock.unlock();
        task();
        lock.lock();
        if (!s.workerPending) {
            s.workerBusy = false;
            s.workerIdle.notify_all();
        }
    }
}

// Main thread. The worker is idle here: _isSaving was false, so its last task has ended.
void HandToWorker(State& s, void (*task)()) {
    {
        std::lock_guard lock(s.workerMutex);
        s.workerPending = true;
        s.workerBusy = true;
    }
    if (s.worker.joinable()) {
        s.workerWake.notify_one();
        return;
    }
    try {
        s.worker = std::thread(&WorkerLoop, std::ref(s), task);
    } catch (...) {
        std::lock_guard lock(s.workerMutex);
        s.workerPending = false;
        s.workerBusy = false;
        throw;
    }
}

void WaitForWorker(State& s) {
    if (s.worker.get_id() == std::this_thread::get_id()) return;
    std::unique_lock lock(s.workerMutex);
    s.workerIdle.wait(lock, [&] { return !s.workerBusy; });
}

bool IsRegistered(const State& s, const ISaveable* saveable) {
    for (const ISaveable* p : s._lstSaveable)
        if (p == saveable) return true;
    return false;
}

std::string SimpleClassName(const ISaveable& saveable) { return std::string(TypeNameOf(typeid(saveable))); }

// The records taken so far are not lost: their owners are asked again next pass.
void AbandonPass(State& s) {
    for (auto& pending : s._lstSaveDataBuffer) {
        pending.owner->SetIsDirty(true);
        if (pending.record) Framework::ReferencePool::Release(std::move(pending.record));
    }
    s._lstSaveDataBuffer.clear();
    s._isSaving.store(false, std::memory_order_release);
}

} // namespace

void SaveManager::RegisterSaveable(ISaveable* saveable) {
    State& s = S();
    if (!saveable || IsRegistered(s, saveable)) return;
    s._lstSaveable.push_back(saveable);
}

void SaveManager::UnregisterSaveable(ISaveable* saveable) {
    State& s = S();
    for (auto it = s._lstSaveable.begin(); it != s._lstSaveable.end(); ++it) {
        if (*it == saveable) {
            s._lstSaveable.erase(it);
            return;
        }
    }
}

void SaveManager::RegisterMigration(std::shared_ptr<ISaveMigration> migration) {
    S();
    SaveMigrationRegistry::Register(std::move(migration));
}

void SaveManager::Save() {
    State& s = S();
    if (s._isSaving.load(std::memory_order_acquire)) {
        Debug::LogWarning("Save is already in progress");
        return;
    }
    // What the last pass could not write is asked for again (if its owner is still there).
    for (ISaveable* f : s.failed)
        if (IsRegistered(s, f)) f->SetIsDirty(true);
    s.failed.clear();

    s._isSaving.store(true, std::memory_order_relaxed);
    s._lstSaveDataBuffer.clear();
    try {
        // By index: a saveable may register another while it builds its record.
        for (std::size_t i = 0; i < s._lstSaveable.size(); ++i) {
            ISaveable* saveable = s._lstSaveable[i];
            if (!saveable->IsDirty()) continue;
            std::unique_ptr<SaveDataBase> record = saveable->GetSaveData();
            if (!record) {
                Debug::LogError("Saveable " + SimpleClassName(*saveable) + " GetSaveData is null");
                continue;
            }
            s._lstSaveDataBuffer.push_back(PendingRecord{saveable, std::move(record)});
            saveable->SetIsDirty(false);
        }
        // The task runs even for an empty buffer; it then only ends the pass.
        std::function<void(std::function<void()>)> runner;
        {
            std::lock_guard lock(s.configMutex);
            runner = s.runner;
        }
        if (runner) runner(&SaveManager::SaveTask);
        else HandToWorker(s, &SaveManager::SaveTask);
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("Save: ") + ex.what());
        AbandonPass(s);
    } catch (...) {
        Debug::LogError("Save: unknown error");
        AbandonPass(s);
    }
}

void SaveManager::SaveTask() {
    State& s = S();
    std::size_t i = 0;
    try {
        for (; i < s._lstSaveDataBuffer.size(); ++i) {
            PendingRecord& pending = s._lstSaveDataBuffer[i];
            // A refused key stays refused: only a failed write is worth another try.
            if (!SaveData(pending.record->FileName, *pending.record) && KeyFault(pending.record->FileName).empty())
                s.failed.push_back(pending.owner);
            Framework::ReferencePool::Release(std::move(pending.record));
        }
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("SaveTask: ") + ex.what());
        for (; i < s._lstSaveDataBuffer.size(); ++i) s.failed.push_back(s._lstSaveDataBuffer[i].owner);
    } catch (...) {
        Debug::LogError("SaveTask: unknown error");
        for (; i < s._lstSaveDataBuffer.size(); ++i) s.failed.push_back(s._lstSaveDataBuffer[i].owner);
    }
    s._lstSaveDataBuffer.clear();
    s._isSaving.store(false, std::memory_order_release);
}

bool SaveManager::SaveData(const std::string& fileName, const SaveDataBase& data) {
    return SaveRecordJson(fileName, [&] { return JsonUtil::Write(data.ToJson()); });
}

bool SaveManager::SaveRecordJson(const std::string& fileName, const std::function<std::string()>& recordJson) {
    if (KeyRefused("SaveData", fileName)) return false;
    // Said once, when it was not read: its file stays as it is.
    if (Blocked(fileName)) return true;
    try {
        const fs::path path = FilePath(fileName);
        const SaveEnvelope envelope = BuildEnvelope(recordJson(), CurrentSaveVersion);
        const std::string text = EnvelopeText(envelope);
        EnsureSaveDirectory();
        WriteAllTextAtomic(path, text);
        return true;
    } catch (const std::exception& ex) {
        Debug::LogError("存档时发生错误\nSaveData: " + fileName + " error: " + ex.what());
        return false;
    } catch (...) {
        Debug::LogError("存档时发生错误\nSaveData: " + fileName + " error: unknown error");
        return false;
    }
}

bool SaveManager::LoadRecordJson(const std::string& fileName, const std::function<bool(const std::string&)>& read,
                                 const std::function<std::string()>& write) {
    if (KeyRefused("LoadData", fileName)) return false;
    const fs::path path = FilePath(fileName);
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        Debug::LogWarning("LoadData: " + path.string() + " not found");
        return false;
    }
    Debug::LogInfo("LoadData: " + path.string());

    std::string bytes;
    try {
        bytes = ReadAllBytes(path);
    } catch (const std::exception& ex) {
        // Maybe only this session cannot read it: the file stays, and nothing replaces it.
        Block(fileName);
        Debug::LogError("LoadData: 读取文件失败 " + path.string() + ", error: " + ex.what() +
                        "; the file is left in place and nothing is written under " + fileName + " this session");
        return false;
    }
    const std::string text = WithoutBom(bytes);

    SaveEnvelope envelope;
    const bool wasEnvelope = TryParseEnvelope(text, envelope);
    if (!wasEnvelope) {
        const std::string none;
        envelope = BuildEnvelope(text, 0, &none);
    }

    bool migrated = false;
    bool repaired = false;
    if (!TryMigrateEnvelope(fileName, envelope, migrated)) {
        KeepUnusableCopy(fileName, path, bytes);
        return false;
    }

    try {
        // The writer writes every field, so a record of this version lacking one is damaged (a
        // flipped bit in a name); older records may lack fields added since.
        std::vector<std::string> missing;
        const bool current = wasEnvelope && !migrated;
        std::optional<SaveJson::MissingFields> watch;
        if (current) watch.emplace(missing);
        const bool held = read(envelope.SaveDataJson);
        watch.reset();
        // Nothing of the record in the file (an envelope of the wrong kinds read as a bare
        // record, say): every field defaults, so the file is kept before it is written over.
        if (!held) {
            Debug::LogWarning("LoadData: " + fileName + " holds none of its fields; they keep their defaults");
            KeepUnusableCopy(fileName, path, bytes);
        } else if (!missing.empty()) {
            // A whole map of damaged entries stays one readable line.
            constexpr std::size_t kNamed = 8;
            std::string names;
            for (std::size_t i = 0; i < missing.size() && i < kNamed; ++i)
                names += (i == 0 ? "\"" : ", \"") + missing[i] + "\"";
            if (missing.size() > kNamed) names += " and " + std::to_string(missing.size() - kNamed) + " more";
            Debug::LogWarning("LoadData: " + fileName + " lacks the field" + (missing.size() > 1 ? "s " : " ") + names +
                              " that every save of it holds; " + (missing.size() > 1 ? "they keep their defaults" : "it keeps its default"));
            // Written back as it loads, so the next start does not meet the same damage.
            repaired = KeepUnusableCopy(fileName, path, bytes);
        }
    } catch (const std::exception& ex) {
        Debug::LogError("LoadData: 反序列化业务数据失败 " + fileName + ", error: " + ex.what());
        KeepUnusableCopy(fileName, path, bytes);
        return false;
    }

    // Bytes that could not be kept aside are not written over.
    if (Blocked(fileName)) return true;
    if (repaired) {
        try {
            EnsureSaveDirectory();
            WriteAllTextAtomic(path, EnvelopeText(BuildEnvelope(write(), CurrentSaveVersion)));
        } catch (const std::exception& ex) {
            Debug::LogError("LoadData: 回写迁移结果失败 " + fileName + ", error: " + ex.what());
        }
        return true;
    }
    if (wasEnvelope && !migrated) return true;

    // The migrated record text itself goes back, not a new serialisation of the record.
    try {
        EnsureSaveDirectory();
        WriteAllTextAtomic(path, EnvelopeText(envelope));
    } catch (const std::exception& ex) {
        Debug::LogError("LoadData: 回写迁移结果失败 " + fileName + ", error: " + ex.what());
    }
    return true;
}

void SaveManager::ReportOutOfRange(const std::string& fileName, const std::string& field, const std::string& value,
                                   const std::string& loadsAs) {
    Debug::LogWarning("LoadData: " + fileName + " holds " + value + " in the field \"" + field + "\", out of its range; it loads as " +
                      loadsAs);
    if (KeyFault(fileName).empty()) {
        const fs::path path = FilePath(fileName);
        try {
            KeepUnusableCopy(fileName, path, ReadAllBytes(path));
        } catch (const std::exception& ex) {
            Debug::LogError("LoadData: could not keep a copy of " + path.string() + ": " + ex.what());
        }
    }
}

void SaveManager::SetFaultHook(std::function<void(FileStep, const fs::path&)> hook) {
    State& s = S();
    std::lock_guard lock(s.configMutex);
    s.fault = std::move(hook);
}

void SaveManager::DeleteData(const std::string& fileName) {
    if (KeyRefused("DeleteData", fileName)) return;
    std::error_code ec;
    fs::remove(FilePath(fileName), ec);
}

void SaveManager::WaitForSave() { WaitForWorker(S()); }

void SaveManager::Shutdown() {
    WaitForSave();
    Save();
    WaitForSave();
}

void SaveManager::ResetForTests() {
    State& s = S();
    WaitForWorker(s);
    if (s.worker.joinable()) {
        {
            std::lock_guard lock(s.workerMutex);
            s.workerStop = true;
        }
        s.workerWake.notify_one();
        s.worker.join();
        s.workerStop = false;
    }
    s.workerPending = false;
    s.workerBusy = false;
    // A pass a test held back and never ran leaves no pass running behind.
    s._isSaving.store(false, std::memory_order_release);
    s._lstSaveable.clear();
    s._lstSaveDataBuffer.clear();
    s.failed.clear();
    {
        std::lock_guard lock(s.configMutex);
        s._savePath.reset();
        s._applicationVersion.reset();
        s.clock = nullptr;
        s.runner = nullptr;
        s.beforeReplace = nullptr;
        s.fault = nullptr;
    }
    {
        std::lock_guard lock(s.blockedMutex);
        s.blocked.clear();
    }
    SaveMigrationRegistry::ClearForTests();
    RegisterDefaultMigration();
    Application::quitting -= Action<>(&SaveManager::Shutdown);
    Application::quitting += Action<>(&SaveManager::Shutdown);
}

fs::path SaveManager::SavePath() {
    State& s = S();
    {
        std::lock_guard lock(s.configMutex);
        if (s._savePath) return *s._savePath;
    }
    const fs::path path = fs::path(Application::persistentDataPath()) / "Save";
    std::lock_guard lock(s.configMutex);
    if (!s._savePath) s._savePath = path;
    return *s._savePath;
}

void SaveManager::SetSavePath(const fs::path& path) {
    State& s = S();
    std::lock_guard lock(s.configMutex);
    s._savePath = path;
}

void SaveManager::SetApplicationVersion(const std::string& version) {
    State& s = S();
    std::lock_guard lock(s.configMutex);
    s._applicationVersion = version;
}

void SaveManager::SetClock(std::function<std::int64_t()> utcSeconds) {
    State& s = S();
    std::lock_guard lock(s.configMutex);
    s.clock = std::move(utcSeconds);
}

void SaveManager::SetWorkerRunner(std::function<void(std::function<void()>)> runner) {
    State& s = S();
    std::lock_guard lock(s.configMutex);
    s.runner = std::move(runner);
}

void SaveManager::SetBeforeReplaceHook(std::function<void(const fs::path&)> hook) {
    State& s = S();
    std::lock_guard lock(s.configMutex);
    s.beforeReplace = std::move(hook);
}

bool SaveManager::IsSaving() { return S()._isSaving.load(std::memory_order_acquire); }

void SaveManager::EnsureSaveDirectory() {
    const fs::path dir = SavePath();
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return;
    fs::create_directories(dir); // throws filesystem_error with the reason
}

void SaveManager::WriteAllTextAtomic(const fs::path& path, const std::string& content) {
    fs::path tmp = path;
    tmp += ".tmp";
    try {
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) throw IOException(ErrnoText("Could not create", tmp));
        try {
            WriteAll(fd, content, tmp);
            // On disk before it can replace the old file, so a power cut leaves one or the other.
            if (::fsync(fd) != 0) throw IOException(ErrnoText("Could not flush", tmp));
        } catch (...) {
            ::close(fd);
            throw;
        }
        if (::close(fd) != 0) throw IOException(ErrnoText("Could not close", tmp));

        std::function<void(const fs::path&)> hook;
        {
            State& s = S();
            std::lock_guard lock(s.configMutex);
            hook = s.beforeReplace;
        }
        if (hook) hook(tmp);

        if (::rename(tmp.c_str(), path.c_str()) != 0) throw IOException(ErrnoText("Could not replace", path));
        SyncDirectory(path.parent_path());
    } catch (...) {
        std::error_code ec;
        if (fs::exists(tmp, ec)) fs::remove(tmp, ec);
        throw;
    }
}

SaveEnvelope SaveManager::BuildEnvelope(const std::string& saveDataJson, int saveVersion, const std::string* gameVersion) {
    SaveEnvelope envelope;
    envelope.SaveVersion = saveVersion;
    envelope.GameVersion = gameVersion ? *gameVersion : ApplicationVersion();
    envelope.Timestamp = NowSeconds();
    envelope.SaveDataJson = saveDataJson;
    return envelope;
}

bool SaveManager::TryParseEnvelope(const std::string& rawJson, SaveEnvelope& envelope) {
    const std::optional<Json> j = JsonUtil::TryParse(rawJson);
    if (!j || !j->is_object()) return false;
    SaveEnvelope parsed;
    try {
        SaveJson::Read(*j, parsed);
    } catch (const std::exception&) {
        return false;
    }
    if (parsed.SaveDataJson.empty()) return false;
    envelope = std::move(parsed);
    return true;
}

bool SaveManager::TryMigrateEnvelope(const std::string& saveKey, SaveEnvelope& envelope, bool& migrated) {
    migrated = false;
    int v = envelope.SaveVersion;
    if (v > CurrentSaveVersion) {
        Debug::LogError("LoadData: " + saveKey + " 存档版本 " + std::to_string(v) + " 高于当前版本 " +
                        std::to_string(CurrentSaveVersion));
        return false;
    }
    if (v == CurrentSaveVersion) return true;
    while (v < CurrentSaveVersion) {
        std::shared_ptr<ISaveMigration> migration;
        if (!SaveMigrationRegistry::TryGetMigration(saveKey, v, migration)) {
            Debug::LogError("LoadData: 缺少迁移器 " + saveKey + " " + std::to_string(v) + " -> " + std::to_string(v + 1));
            return false;
        }
        const int to = migration->ToVersion();
        if (to <= v) {
            Debug::LogError("LoadData: 迁移器版本非法 " + saveKey + " " + std::to_string(v) + " -> " + std::to_string(to));
            return false;
        }
        try {
            envelope.SaveDataJson = migration->Migrate(envelope.SaveDataJson);
        } catch (const std::exception& ex) {
            Debug::LogError("LoadData: 执行迁移失败 " + saveKey + " " + std::to_string(v) + " -> " + std::to_string(to) +
                            ", error: " + ex.what());
            return false;
        }
        v = to;
        migrated = true;
    }
    envelope.SaveVersion = v;
    envelope.GameVersion = ApplicationVersion();
    envelope.Timestamp = NowSeconds();
    return true;
}

std::string SaveManager::EnvelopeText(const SaveEnvelope& envelope) { return SaveJson::ToText(envelope); }

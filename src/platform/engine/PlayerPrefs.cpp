/*
 * Keeps typed preferences in one in-memory map guarded by one mutex, and moves them to and from a
 * JSON file. The calls that touch entries go through Ready, which takes the lock and loads the
 * file if needed; LoadLocked parses it and decides what becomes of a file it cannot use. Setters
 * and deletes change the map and mark it dirty, and Save serializes the whole map and swaps it in
 * for the old file. Two marks left by loading, unread and newerVersion, make Save refuse to write.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Application.h"
#include "platform/lang/FileBytes.h"
#include "platform/lang/Json.h"
#include "platform/lang/Log.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace fs = std::filesystem;
using json = Json; // the house JSON: ordered members, shortest float texts

namespace {

// File layout: {"version": 1, "entries": {"<key>": {"int": 1} | {"float": 0.5} | {"string": "en"}}}
constexpr int kFormatVersion = 1;

using Value = std::variant<std::int32_t, float, std::string>;

// The mutex guards all the other fields, so a helper that takes a Store& expects its caller to
// hold it.
struct Store {
    std::mutex mutex;
    bool loaded = false;
    // Set when entries differ from what was loaded or last saved; Save does nothing without it.
    bool dirty = false;
    int newerVersion = 0; // the version of a file from a newer build, never written over; 0: none
    bool unread = false;  // a file that is there but could not be read or kept aside: never written over
    std::function<void(PlayerPrefs::FileStep, const std::string&)> fault;
    std::string folder; // the data folder the entries were read from
    std::map<std::string, Value> entries;
};

// Built on the first call, which C++ makes thread-safe, so it also works from another file's
// static initializer.
Store& TheStore() {
    static Store store;
    return store;
}

// JSON has no NaN or infinities; they are kept as text.
json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    return JsonUtil::FromFloat(f);
}

std::optional<float> FloatFromJson(const json& j) {
    if (j.is_number()) {
        const double d = JsonUtil::ToDouble(j);
        // 1e39 is finite as a double but above the largest float, about 3.4e38, so it is refused
        // instead of becoming infinity.
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
            return std::nullopt;
        return JsonUtil::ToFloat(j);
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

// A store written by a newer build: not read, and not written over.
struct NewerStore {
    int version;
};

// Parses a whole store; throws std::runtime_error naming the first fault, NewerStore for a
// layout this build does not know.
std::map<std::string, Value> ParseStore(const std::string& text) {
    const json root = JsonUtil::Parse(text); // throws on bad JSON
    if (!root.is_object()) throw std::runtime_error("the top level is not an object");
    // A file without a version is of the first layout.
    const auto versionIt = root.find("version");
    if (versionIt != root.end()) {
        if (!JsonUtil::IsInteger(*versionIt)) throw std::runtime_error("\"version\" is not an integer");
        // Read as a big integer so that a version of any length can be compared. This check comes
        // before "entries" is looked at, so a newer layout without that member is reported as
        // newer, not corrupt. Version 2 throws NewerStore{2}; one beyond 32 bits is reported as
        // INT32_MAX.
        const BigInteger version = JsonUtil::ToBigInteger(*versionIt);
        if (version < 1) throw std::runtime_error("\"version\" " + version.ToString() + " is not a version");
        if (version > kFormatVersion)
            throw NewerStore{version <= INT32_MAX ? version.ToInt32() : INT32_MAX};
    }
    const auto entriesIt = root.find("entries");
    if (entriesIt == root.end() || !entriesIt->is_object()) throw std::runtime_error("no \"entries\" object");
    std::map<std::string, Value> out;
    for (const auto& [key, item] : entriesIt->items()) {
        // Exactly one member, so the kind is never ambiguous: {"int": 1, "float": 2} fails. One
        // bad entry rejects the whole file, since a partly read store would lose the rest at the
        // next Save.
        if (!item.is_object() || item.size() != 1)
            throw std::runtime_error("entry \"" + key + "\" is not a one-member object");
        const auto first = item.begin();
        const std::string& kind = first.key();
        const json& value = first.value();
        if (kind == "int") {
            if (!value.is_number_integer()) throw std::runtime_error("entry \"" + key + "\" is not an integer");
            const auto i = value.get<std::int64_t>();
            // Large unsigned values need their own test: 18446744073709551615 cast to a signed
            // 64-bit integer is -1, which the signed range test below would accept.
            if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX))
                throw std::runtime_error("entry \"" + key + "\" is out of the 32-bit range");
            if (i < INT32_MIN || i > INT32_MAX) throw std::runtime_error("entry \"" + key + "\" is out of the 32-bit range");
            out[key] = static_cast<std::int32_t>(i);
        } else if (kind == "float") {
            const auto f = FloatFromJson(value);
            if (!f) throw std::runtime_error("entry \"" + key + "\" is not a float");
            out[key] = *f;
        } else if (kind == "string") {
            if (!value.is_string()) throw std::runtime_error("entry \"" + key + "\" is not a string");
            out[key] = value.get<std::string>();
        } else {
            throw std::runtime_error("entry \"" + key + "\" has the unknown kind \"" + kind + "\"");
        }
    }
    return out;
}

// The inverse of ParseStore: the member names written here must be the kinds it accepts. The map
// is sorted by key, so equal entries are written in the same order whatever order they were set
// in.
std::string SerializeStore(const std::map<std::string, Value>& entries) {
    json items = json::object();
    for (const auto& [key, value] : entries) {
        json item = json::object();
        if (const auto* i = std::get_if<std::int32_t>(&value)) item["int"] = *i;
        else if (const auto* f = std::get_if<float>(&value)) item["float"] = FloatToJson(*f);
        else item["string"] = std::get<std::string>(value);
        items[key] = std::move(item);
    }
    json root = json::object();
    root["version"] = kFormatVersion;
    root["entries"] = std::move(items);
    // A string that is not UTF-8 has its bad bytes replaced rather than losing the whole save.
    return JsonUtil::Write(root);
}

// The hook runs with the store's mutex held, so it must not call back into PlayerPrefs.
void Fault(Store& s, PlayerPrefs::FileStep step, const fs::path& path) {
    if (s.fault) s.fault(step, path.string());
}

// The whole file, or an exception saying why not.
std::string ReadBytes(Store& s, const fs::path& file) {
    // A throw from the hook leaves by the same way as a real read error, into LoadLocked's catch.
    Fault(s, PlayerPrefs::FileStep::Read, file);
    FileBytes::Read r = FileBytes::ReadAll(file);
    if (r.error != 0) throw std::runtime_error(std::strerror(r.error));
    return std::move(r.bytes);
}

// A copy of the bytes read; a copy that fails is removed, never left half-written.
bool WriteCopy(Store& s, const fs::path& copy, const std::string& bytes, std::string& error) {
    // O_EXCL makes the open fail if the name has been taken since FreeAsidePath looked, so an
    // earlier copy is not overwritten.
    const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = true;
    try {
        const char* p = bytes.data();
        std::size_t left = bytes.size();
        while (ok && left > 0) {
            const ssize_t n = ::write(fd, p, left);
            // A signal interrupted the call before anything was written; try again with the same
            // bytes.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                ok = false;
                error = std::strerror(errno);
                break;
            }
            // write may accept only part: 4096 of 10000 bytes leaves 5904 for the next round.
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        if (ok) Fault(s, PlayerPrefs::FileStep::CopyAside, copy);
        // The copy must be on disk before it counts as kept, because Save may then replace the
        // original.
        if (ok && ::fsync(fd) != 0) {
            ok = false;
            error = std::strerror(errno);
        }
    } catch (const std::exception& e) {
        ok = false;
        error = e.what();
    }
    // close can report a late write error. It counts only if nothing failed earlier, so the first
    // reason is the one logged.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) ::unlink(copy.c_str());
    return ok;
}

// Tries "prefs.json.corrupt", then "prefs.json.corrupt.1", ".2" and so on until a name is free, so
// older corrupt files are kept.
fs::path FreeAsidePath(const fs::path& file) {
    fs::path aside = file;
    aside += ".corrupt";
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside = file;
        aside += ".corrupt." + std::to_string(n);
    }
    return aside;
}

// Tries a rename first, then a copy of the bytes already in memory. If both fail, the file stays
// where it is and is marked so that Save leaves it alone.
void SetAside(Store& s, const fs::path& file, const std::string& bytes, std::string why) {
    // A reason may quote a key or value of the file: keep the line short.
    constexpr std::size_t kMaxWhy = 240;
    if (why.size() > kMaxWhy) {
        // Steps back over UTF-8 continuation bytes so no character is split: if a three-byte
        // character starts at byte 239, the cut moves from 240 to 239.
        std::size_t cut = kMaxWhy;
        while (cut > 0 && (static_cast<unsigned char>(why[cut]) & 0xC0) == 0x80) --cut;
        why = why.substr(0, cut) + "...";
    }
    const fs::path aside = FreeAsidePath(file);
    std::string error;
    bool kept = false;
    try {
        Fault(s, PlayerPrefs::FileStep::MoveAside, file);
        kept = ::rename(file.c_str(), aside.c_str()) == 0;
        if (!kept) error = std::strerror(errno);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Cannot be moved: a copy of the bytes read, so the file may be written over.
    if (!kept) kept = WriteCopy(s, aside, bytes, error);
    if (!kept) {
        // Holds until the next load, which clears it.
        s.unread = true;
        Debug::LogError("PlayerPrefs: " + file.string() + " is corrupt (" + why + ") and could not be kept aside: " +
                        error + "; it is left in place and not written over this session; starting empty");
    } else
        Debug::LogError("PlayerPrefs: " + file.string() + " is corrupt (" + why + "); kept as " + aside.string() +
                        "; starting empty");
}

// Resets the marks as well as the entries, so trouble with one folder's file does not block saving
// in another.
void LoadLocked(Store& s, const std::string& folder) {
    s.entries.clear();
    s.dirty = false;
    s.newerVersion = 0;
    s.unread = false;
    s.folder = folder;
    // Set before reading, so a file that fails to load is logged once and not tried again on every
    // call.
    s.loaded = true;
    const fs::path file = fs::path(folder) / PlayerPrefs::FileName;
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    std::string text;
    try {
        text = ReadBytes(s, file);
    } catch (const std::exception& e) {
        // Maybe only this session cannot read it: nothing replaces bytes that were not read.
        s.unread = true;
        Debug::LogError("PlayerPrefs: cannot read " + file.string() + ": " + e.what() +
                        "; it is left in place and not written over this session; starting empty");
        return;
    }
    try {
        // ParseStore builds its own map and returns it only when complete, so a throw leaves the
        // entries empty. NewerStore is not a std::exception and needs its own catch.
        s.entries = ParseStore(text);
    } catch (const NewerStore& newer) {
        s.newerVersion = newer.version;
        Debug::LogError("PlayerPrefs: " + file.string() + " has the version " + std::to_string(newer.version) +
                        ", newer than this game's " + std::to_string(kFormatVersion) +
                        "; it is not read and not written over; starting empty");
    } catch (const std::exception& e) {
        SetAside(s, file, text, e.what());
    }
}

// Loads on first use, and again when the data folder has changed since.
Store& Ready(std::unique_lock<std::mutex>& lock) {
    // The lock is handed to the caller, which must keep it for as long as it uses the returned
    // reference.
    Store& s = TheStore();
    lock = std::unique_lock(s.mutex);
    const std::string folder = Application::persistentDataPath();
    // Loading for a new folder drops the old folder's entries, unsaved changes included.
    if (!s.loaded || s.folder != folder) LoadLocked(s, folder);
    return s;
}

// On failure errno still holds the reason, which the caller reads.
bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Temporary file, flushed to disk, then renamed over the old one: a crash leaves either
// the old store or the new one, never half of one.
bool WriteAtomically(const fs::path& file, const std::string& data, std::string& error) {
    // Beside the target, because rename replaces a file atomically only within one filesystem.
    fs::path tmp = file;
    tmp += ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The data is flushed before the rename; otherwise a crash could leave the new name on a file
    // whose contents never reached the disk.
    const bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    // Saved first because close may change errno.
    const int savedErrno = errno;
    ::close(fd);
    if (!ok) {
        error = std::strerror(savedErrno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // Flushing the folder makes the rename itself last through a power loss. A failure here is not
    // reported, as the new file is already in place.
    const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// T must be one of Value's own types. Kinds are not converted: with 1.0f stored, GetInt(key, 7)
// gives 7.
template <class T>
T GetAs(const std::string& key, const T& defaultValue) {
    std::unique_lock<std::mutex> lock;
    Store& s = Ready(lock);
    const auto it = s.entries.find(key);
    if (it == s.entries.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void Set(const std::string& key, Value value) {
    std::unique_lock<std::mutex> lock;
    Store& s = Ready(lock);
    auto it = s.entries.find(key);
    // Equality covers kind and value, so int 1 over float 1.0 is a change, while the same int
    // again leaves the store clean. NaN never equals itself, so setting it marks the store dirty
    // each time.
    if (it != s.entries.end() && it->second == value) return;
    s.entries[key] = std::move(value);
    s.dirty = true;
}

} // namespace

void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) { Set(key, value); }
std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t defaultValue) { return GetAs(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return GetAs(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return GetAs(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    std::unique_lock<std::mutex> lock;
    return Ready(lock).entries.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    std::unique_lock<std::mutex> lock;
    Store& s = Ready(lock);
    // Deleting a key that is not there changes nothing and causes no write.
    if (s.entries.erase(key) != 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    std::unique_lock<std::mutex> lock;
    Store& s = Ready(lock);
    if (s.entries.empty()) return;
    s.entries.clear();
    s.dirty = true;
}

bool PlayerPrefs::Save() {
    std::unique_lock<std::mutex> lock;
    Store& s = Ready(lock);
    // Comes before the refusals below, so an unchanged store reports success even if its file was
    // newer or unread.
    if (!s.dirty) return true;
    const fs::path file = fs::path(s.folder) / FileName;
    if (s.unread) return false; // said when it was not read
    if (s.newerVersion != 0) {
        Debug::LogError("PlayerPrefs: not saving over " + file.string() + " of the newer version " +
                        std::to_string(s.newerVersion) + "; the changes of this run are kept in memory only");
        return false;
    }
    std::error_code ec;
    // The error is not checked here: if the folder is still missing, opening the temporary file
    // fails and that is logged.
    fs::create_directories(s.folder, ec);
    std::string error;
    if (!WriteAtomically(file, SerializeStore(s.entries), error)) {
        Debug::LogError("PlayerPrefs: cannot save " + file.string() + ": " + error);
        return false;
    }
    // Reached only after a successful write; after a failure the store stays dirty and the next
    // Save tries again.
    s.dirty = false;
    return true;
}

void PlayerPrefs::SetFaultHook(std::function<void(FileStep, const std::string&)> hook) {
    // Goes past Ready so that a hook can be set before the first load and catch its Read step.
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.fault = std::move(hook);
}

void PlayerPrefs::Reload() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    // No file is touched here; Ready sees the cleared flag on the next call and LoadLocked resets
    // the rest.
    s.loaded = false;
    s.dirty = false;
    s.entries.clear();
}

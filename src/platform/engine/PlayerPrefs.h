#pragma once
// The key-value preference store: 32-bit ints, floats and strings by key, kept in
// "prefs.json" in the persistent data folder. A key holds one kind at a time; reading it
// as another kind gives the default. Changes live in memory until Save (the app also saves
// when it quits), which replaces the file atomically.
// Loaded on first use, and loaded again when the data folder changes. A file that cannot be
// read as a store is logged, moved aside as "prefs.json.corrupt" (numbered when taken), and
// the store starts empty. A file of a newer layout than this build's is logged and left as it
// is: the store starts empty and Save does not write over it. So is a file that cannot be read
// at all, or that is corrupt and can neither be moved nor copied aside: bytes that were not read
// are never replaced. Safe from any thread.
#include <cstdint>
#include <functional>
#include <string>

class PlayerPrefs {
public:
    static constexpr const char* FileName = "prefs.json";

    static void SetInt(const std::string& key, std::int32_t value);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store when it changed since it was loaded or last saved; false (and an
    // error in the log) when the file could not be written, or was of a newer layout or not read
    // (logged when it was loaded). The store stays in memory either way.
    static bool Save();

    // Steps where tests inject a failure: a throw from the hook fails the step (Read: opening the
    // file; MoveAside: renaming a corrupt file aside; CopyAside: after a copy's bytes are written).
    enum class FileStep { Read, MoveAside, CopyAside };
    static void SetFaultHook(std::function<void(FileStep, const std::string& path)> hook);

    // Forgets the store in memory, unsaved changes included; the next call reads the file
    // again, as a new run of the game would.
    static void Reload();
};

#pragma once
// Step-by-step upgrades of a save record's JSON, one version at a time, per key or for all keys.
#include <map>
#include <memory>
#include <string>
#include <string_view>

class ISaveMigration {
public:
    virtual ~ISaveMigration() = default;
    // The key whose files it migrates, or "*" for every key.
    virtual std::string SaveKey() const = 0;
    virtual int FromVersion() const = 0;
    virtual int ToVersion() const = 0;
    // The record JSON of the next version.
    virtual std::string Migrate(const std::string& oldSaveDataJson) = 0;
};

// A step that only raises the version number.
class NoSaveMigration : public ISaveMigration {
public:
    NoSaveMigration(std::string saveKey, int fromVersion) : saveKey_(std::move(saveKey)), fromVersion_(fromVersion) {}
    std::string SaveKey() const override { return saveKey_; }
    int FromVersion() const override { return fromVersion_; }
    int ToVersion() const override { return fromVersion_ + 1; }
    std::string Migrate(const std::string& oldSaveDataJson) override { return oldSaveDataJson; }

private:
    std::string saveKey_;
    int fromVersion_;
};

class SaveMigrationRegistry {
public:
    SaveMigrationRegistry() = delete;

    static constexpr std::string_view GlobalSaveKey = "*";

    // Throws ArgumentNullException, ArgumentException (blank key) or InvalidOperationException
    // (a step other than one version, or a second step for the same key and version).
    static void Register(std::shared_ptr<ISaveMigration> migration);

    // The key's own step for that version, else the "*" step, else false with none.
    static bool TryGetMigration(const std::string& saveKey, int fromVersion, std::shared_ptr<ISaveMigration>& migration);
    static bool TryGetMigrationInternal(const std::string& saveKey, int fromVersion,
                                        std::shared_ptr<ISaveMigration>& migration);

    // Forgets every step (tests).
    static void ClearForTests();

private:
    struct IgnoreCaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    static std::map<std::string, std::map<int, std::shared_ptr<ISaveMigration>>, IgnoreCaseLess> _migrations;
};

/*
 * Keeps the migration steps in one shared map, from save key to starting version to step, and
 * finds them again one version at a time. Register checks a step before storing it, so a lookup
 * can rely on each stored step raising the version by exactly one. TryGetMigration asks
 * TryGetMigrationInternal twice, first for the key's own step, then for the "*" step.
 */
#include "core/save/SaveMigration.h"

#include "platform/lang/Exceptions.h"

#include <algorithm>

namespace {
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// True for an empty string too, since all_of holds on an empty range; '\t' to '\r' covers tab,
// line feed, vertical tab, form feed and carriage return.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}
} // namespace

std::map<std::string, std::map<int, std::shared_ptr<ISaveMigration>>, SaveMigrationRegistry::IgnoreCaseLess>
    SaveMigrationRegistry::_migrations;

// Makes keys that differ only in ASCII case equal to the map: "MoneyManager" and "moneymanager"
// share one set of steps. Comparing as unsigned char orders non-ASCII bytes the same way whether
// or not char is signed.
bool SaveMigrationRegistry::IgnoreCaseLess::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(UpperAscii(x)) < static_cast<unsigned char>(UpperAscii(y));
    });
}

void SaveMigrationRegistry::Register(std::shared_ptr<ISaveMigration> migration) {
    if (!migration) throw ArgumentNullException("migration");
    const std::string key = migration->SaveKey();
    if (IsBlank(key)) throw ArgumentException("SaveKey cannot be empty. (Parameter 'migration')");
    const int from = migration->FromVersion();
    const int to = migration->ToVersion();
    // From 2 only 3 is accepted; 2 -> 4 or 2 -> 2 throws.
    if (to != from + 1)
        throw InvalidOperationException("Invalid migration version step for key '" + key + "': " + std::to_string(from) +
                                        " -> " + std::to_string(to) + ".");
    auto& steps = _migrations[key];
    if (steps.count(from))
        throw InvalidOperationException("Duplicate migration registration for key '" + key + "' version " +
                                        std::to_string(from) + ".");
    steps.emplace(from, std::move(migration));
}

bool SaveMigrationRegistry::TryGetMigration(const std::string& saveKey, int fromVersion,
                                            std::shared_ptr<ISaveMigration>& migration) {
    if (TryGetMigrationInternal(saveKey, fromVersion, migration)) return true;
    // "*" is stored like an ordinary key, so a key's own step for a version hides the global one
    // for that version only.
    if (TryGetMigrationInternal(std::string(GlobalSaveKey), fromVersion, migration)) return true;
    migration = nullptr;
    return false;
}

bool SaveMigrationRegistry::TryGetMigrationInternal(const std::string& saveKey, int fromVersion,
                                                    std::shared_ptr<ISaveMigration>& migration) {
    migration = nullptr;
    if (IsBlank(saveKey)) return false;
    const auto steps = _migrations.find(saveKey);
    if (steps == _migrations.end()) return false;
    const auto step = steps->second.find(fromVersion);
    if (step == steps->second.end()) return false;
    migration = step->second;
    return true;
}

void SaveMigrationRegistry::ClearForTests() { _migrations.clear(); }

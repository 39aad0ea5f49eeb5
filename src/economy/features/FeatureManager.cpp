/*
 * Keeps a map from feature to flag, loads it once at construction and hands out copies of it for
 * saving. UnlockFeature and LockFeature change a flag only when it really flips, then mark the
 * manager dirty and raise the matching message, in that order. A console-style command reaches
 * UnlockFeature by text.
 */
#include "economy/features/FeatureManager.h"

#include "core/runtime/CommandManager.h"
#include "core/save/SaveManager.h"
#include "economy/events/MsgType.h"
#include "framework/ReferencePool.h"
#include "platform/lang/Log.h"

namespace GameLogic {

// Without a saved record the map stays empty, which leaves every feature except None locked.
FeatureManager::FeatureManager() {
    if (auto record = SaveManager::LoadData<SaveData>(SaveKey)) _featureUnlocked = record->featureUnlocked;
    CommandManager::inst().RegisterCommand("FeatureManager.UnlockFeature",
                                           [this](const std::vector<std::string>& args) { UnlockFeatureCommand(args); });
    // Registered last, so a constructor that throws leaves nothing pointing at it.
    SaveManager::RegisterSaveable(this);
}

FeatureManager::~FeatureManager() { SaveManager::UnregisterSaveable(this); }

// A feature with no entry and one stored as false are both locked.
bool FeatureManager::IsFeatureUnlocked(FeatureEnum feature) const {
    if (feature == FeatureEnum::None) return true;
    auto it = _featureUnlocked.find(feature);
    return it != _featureUnlocked.end() && it->second;
}

// A repeated unlock only logs a warning: it sets no dirty flag and raises no second message.
void FeatureManager::UnlockFeature(FeatureEnum feature) {
    auto it = _featureUnlocked.find(feature);
    if (it != _featureUnlocked.end() && it->second) {
        Debug::LogWarning("Feature already unlocked: " + EnumToString(feature));
        return;
    }
    _featureUnlocked[feature] = true;
    // Marked before the announcement, so a listener that throws cannot leave the unlock unsaved.
    _isDirty = true;
    MsgType::ON_FEATURE_UNLOCKED.SafeInvoke(feature);
}

void FeatureManager::LockFeature(FeatureEnum feature) {
    auto it = _featureUnlocked.find(feature);
    if (it == _featureUnlocked.end() || !it->second) {
        Debug::LogWarning("Feature already locked: " + EnumToString(feature));
        return;
    }
    // The entry stays in the map as false, so a later save records the feature as locked.
    it->second = false;
    _isDirty = true;
    MsgType::ON_FEATURE_LOCKED.SafeInvoke(feature);
}

void FeatureManager::UnlockFeatureCommand(const std::vector<std::string>& args) {
    if (args.empty()) {
        Debug::LogError("Invalid args for UnlockFeatureCommand");
        return;
    }
    FeatureEnum feature = FeatureEnum::None;
    // Text that cannot be parsed ends up as None, and the next line then ignores it without a log
    // entry.
    if (!EnumTryParse<FeatureEnum>(args[0], feature)) feature = FeatureEnum::None;
    if (feature != FeatureEnum::None) UnlockFeature(feature);
}

std::unique_ptr<SaveDataBase> FeatureManager::GetSaveData() {
    auto record = Framework::ReferencePool::Acquire<SaveData>();
    record->FileName = SaveKey;
    // The record gets its own copy of the map, so later flips do not alter a record already handed
    // out. The dirty flag is left for the caller to reset through SetIsDirty.
    record->featureUnlocked = _featureUnlocked;
    return record;
}

} // namespace GameLogic

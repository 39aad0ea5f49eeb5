/*
 * Keeps each spawner id in one of two maps, depending on whether a scene object stands for it.
 * Adding an instance drops the id's bag record, and removing the instance writes a new record with
 * its current level. Changes to the records or the egg count set the dirty flag; the instance map
 * is not saved and does not set it.
 */
#include "economy/egg/EggSpawnerManager.h"

#include "core/save/SaveManager.h"
#include "economy/egg/EggSpawner.h"
#include "framework/ReferencePool.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

namespace GameLogic::Egg {

EggSpawnerManager::EggSpawnerManager() {
    if (auto record = SaveManager::LoadData<SaveData>(SaveKey)) {
        // A record without this map leaves the bag empty, and loading does not mark the manager
        // dirty.
        if (record->spawnerWithoutInstance) _dictSpawnerWithoutInstance = *record->spawnerWithoutInstance;
        _totalSpawnedEggCount = record->totalSpawnedEggCount;
    }
    // Registered last, so a constructor that throws leaves nothing pointing at it.
    SaveManager::RegisterSaveable(this);
}

EggSpawnerManager::~EggSpawnerManager() { SaveManager::UnregisterSaveable(this); }

void EggSpawnerManager::AddSpawnerInstance(EggSpawner* spawner) {
    if (spawner == nullptr) return;
    const int id = spawner->EggId();
    if (_dictSpawnerHasInstance.contains(id)) {
        Debug::LogError(Format("SpawnerInstance already exists: {0}", id));
        return;
    }
    _dictSpawnerHasInstance.emplace(id, Ref<EggSpawner>(spawner));
    RemoveSpawnerInfo(id);
}

void EggSpawnerManager::RemoveSpawnerInstance(EggSpawner* spawner) {
    if (spawner == nullptr) return;
    const int id = spawner->EggId();
    auto it = _dictSpawnerHasInstance.find(id);
    // Comparing instance ids, not only egg ids, keeps a rejected duplicate from evicting the
    // listed spawner when it is destroyed.
    if (it == _dictSpawnerHasInstance.end() || it->second.id() != spawner->GetInstanceID()) return;
    _dictSpawnerHasInstance.erase(it);
    AddSpawnerInfo(id, spawner->Type(), spawner->Addition(), spawner->Level());
}

void EggSpawnerManager::AddSpawnerInfo(int id, cfg::EnumEggType type, cfg::EnumAddition addition, int level) {
    if (_dictSpawnerWithoutInstance.contains(id)) {
        Debug::LogError(Format("SpawnerInfo already exists: {0}", id));
        return;
    }
    _dictSpawnerWithoutInstance.emplace(id, EggSpawnerInfo{id, type, addition, level});
    _isDirty = true;
}

void EggSpawnerManager::RemoveSpawnerInfo(int id) {
    // Erasing an id that was not listed changes nothing, so it triggers no save.
    if (_dictSpawnerWithoutInstance.erase(id) > 0) _isDirty = true;
}

void EggSpawnerManager::SetTotalSpawnedEggCount(int value) {
    _totalSpawnedEggCount = value;
    _isDirty = true;
}

std::unique_ptr<SaveDataBase> EggSpawnerManager::GetSaveData() {
    auto record = Framework::ReferencePool::Acquire<SaveData>();
    record->FileName = SaveKey;
    record->spawnerWithoutInstance = _dictSpawnerWithoutInstance;
    record->totalSpawnedEggCount = _totalSpawnedEggCount;
    return record;
}

} // namespace GameLogic::Egg

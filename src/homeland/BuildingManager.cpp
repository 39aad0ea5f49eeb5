/*
 * Holds the records, config rows and scene objects of the buildings by id, and carries out
 * building and upgrading. The constructor loads rows and saved records, then unlocks the features
 * of what is already built. A change works on a copy of the record and stores it through
 * SetBuildingRuntimeData before the scene building is told to refresh, because the building reads
 * its state back from here.
 */
#include "homeland/BuildingManager.h"

#include "ads/game/AnalysticsUtil.h"
#include "config/ConfigManager.h"
#include "core/save/SaveManager.h"
#include "economy/events/MsgType.h"
#include "economy/wallet/MoneyManager.h"
#include "framework/ReferencePool.h"
#include "homeland/Building.h"
#include "homeland/HomelandFeatures.h"

namespace GameLogic::Homeland {

namespace {
constexpr HomelandRegistry<Building, cfg::Homeland::BuildingData, BuildingRuntimeData>::Texts kTexts{
    "建筑已存在: {0} {1}", "建筑不存在: {0} {1}", "建筑运行时数据不存在: {0}",
    "建筑数据不存在: {0}", "建筑不存在: {0}",     "建筑存档数据异常: {0}, 建筑Id重复"};
constexpr const char* kMissingData = "建筑数据不存在: {0}";

// The record handed over when a building registers: apart from the id it keeps the struct's
// defaults, so unbuilt, level 1, nothing paid and no buff.
BuildingRuntimeData DefaultRecord(int id) {
    BuildingRuntimeData d;
    d.id = id;
    return d;
}
} // namespace

BuildingManager::BuildingManager() : _registry(kTexts) {
    _registry.AddRows(cfg::ConfigManager::inst().GetBuildingData());
    // Saved and live records have the same type, so the conversion returns its argument unchanged.
    if (auto saved = SaveManager::LoadData<SaveData>(SaveKey))
        _registry.LoadRecords(saved->dictBuildingRuntimeData, [](BuildingRuntimeData d) { return d; });
    // Unlocks are derived from the records at each construction; isBuilt is what has to be saved.
    for (const auto& [id, record] : _registry.records())
        if (record.isBuilt) UnlockHomelandFeature(FeatureBase + id);
    // Registered last, so a constructor that throws leaves nothing pointing at it.
    SaveManager::RegisterSaveable(this);
}

BuildingManager::~BuildingManager() { SaveManager::UnregisterSaveable(this); }

void BuildingManager::RegisterBuilding(Building* building) {
    if (building != nullptr) _registry.Register(building->id, building, DefaultRecord(building->id), _isDirty);
}

void BuildingManager::RemoveBuilding(Building* building) {
    if (building != nullptr) _registry.Remove(building->id, building);
}

std::optional<BuildingRuntimeData> BuildingManager::GetBuildingRuntimeData(int id) const { return _registry.Get(id); }

bool BuildingManager::SetBuildingRuntimeData(int id, const BuildingRuntimeData& data) {
    return _registry.Set(id, data, _isDirty);
}

const cfg::Homeland::BuildingData* BuildingManager::GetBuildingData(int id) const { return _registry.GetRow(id); }

Building* BuildingManager::GetBuilding(int id) const { return _registry.GetObject(id); }

// Reads the object map directly and gives null both for an id with no entry and for an entry whose
// object is gone.
Building* BuildingManager::LiveBuilding(int id) const {
    auto it = _registry.objects().find(id);
    return it != _registry.objects().end() ? it->second.get() : nullptr;
}

void BuildingManager::BuildBuilding(int id) {
    std::optional<BuildingRuntimeData> record = GetBuildingRuntimeData(id);
    if (!record) {
        Debug::LogError(Format(kMissingData, id));
        return;
    }
    // A second call for the same id stops here, so the unlock, the analytics call and the event
    // are not repeated.
    if (record->isBuilt) {
        Debug::LogWarning(Format("建筑{0}已建造", id));
        return;
    }
    record->isBuilt = true;
    // Must come before UpdateData, which reads the record from the registry and would otherwise
    // refresh the building as unbuilt.
    SetBuildingRuntimeData(id, *record);
    Building* building = GetBuilding(id);
    // With no scene object the build stays recorded and the steps below are left out.
    if (building == nullptr) return;
    building->UpdateData();
    UnlockBuildingFeature(id);
    AnalysticsUtil::BuildUnlock(id);
    MsgType::ON_HOMELAND_BUILDING_BUILT.SafeInvoke(id);
}

void BuildingManager::UnlockBuildingFeature(int id) { UnlockHomelandFeature(FeatureBase + id); }

bool BuildingManager::CanUpgradeLevel(int id) const {
    auto row = _registry.rows().find(id);
    auto it = _registry.records().find(id);
    if (row == _registry.rows().end() || row->second == nullptr || it == _registry.records().end()) {
        Debug::LogError(Format(kMissingData, id));
        return false;
    }
    if (!it->second.isBuilt) return false;
    // The number of level rows serves as the top level: with 5 rows a building at level 4 can
    // still go up, one at level 5 cannot.
    return it->second.level < static_cast<int>(row->second->LstLevelData.size());
}

void BuildingManager::UpgradeLevel(int id) {
    if (!CanUpgradeLevel(id)) return;
    // at() cannot throw here or on the next line, since CanUpgradeLevel has just found both
    // entries.
    BuildingRuntimeData record = _registry.records().at(id);
    const cfg::Homeland::BuildingData* row = _registry.rows().at(id);
    const cfg::Homeland::BuildingLevelData* level = nullptr;
    for (const auto& l : row->LstLevelData)
        if (l.Level == record.level) level = &l;
    // The row is checked first, so a missing one costs nothing. Payment is the last condition;
    // once it succeeds, the level is raised.
    if (level == nullptr || !MoneyManager::inst().TrySubtractResource(level->UpgradeCost.get())) return;
    record.level += 1;
    SetBuildingRuntimeData(id, record);
    if (Building* building = LiveBuilding(id)) {
        // Reads the new level back and applies its buff in place of the old one.
        building->UpdateData();
        AnalysticsUtil::BuildLevelUp(id, record.level);
    }
}

std::string BuildingManager::GetBuildingIconUrl(int id) const { return Format("Sprites/Homeland/Building/{0}", id); }

std::unique_ptr<SaveDataBase> BuildingManager::GetSaveData() {
    // The object may be a reused one, so both fields are set. The map is copied, and later changes
    // to the records do not reach this snapshot.
    auto data = Framework::ReferencePool::Acquire<SaveData>();
    data->FileName = SaveKey;
    data->dictBuildingRuntimeData = _registry.records();
    return data;
}

} // namespace GameLogic::Homeland

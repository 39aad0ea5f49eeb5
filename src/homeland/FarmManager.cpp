/*
 * Owns the saved state of the farms and the rules for buying and upgrading them, with rows,
 * records and scene objects held by id in one registry. Each change follows the same path: check
 * row and record, alter a copy of the record, and store it with SetFarmRuntimeData. BuildFarm and
 * UpgradeIncomeLevel then refresh the live farm, which reads the stored record back, so storing
 * has to come first. Records can change without a farm in the scene; the refresh is then left out.
 */
#include "homeland/FarmManager.h"

#include "ads/game/AnalysticsUtil.h"
#include "config/ConfigManager.h"
#include "core/save/SaveManager.h"
#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "economy/wallet/ResourceData.h"
#include "framework/ReferencePool.h"
#include "homeland/Farm.h"
#include "homeland/HomelandFeatures.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <chrono>

namespace GameLogic::Homeland {

namespace {
// Filled by position, so the order must follow the members of Texts.
constexpr HomelandRegistry<Farm, cfg::Homeland::FarmData, FarmRuntimeData>::Texts kTexts{
    "农场已存在: {0} {1}", "农场不存在: {0} {1}", "农场运行时数据不存在: {0}",
    "农场数据不存在: {0}", "农场不存在: {0}",     "农场存档数据异常: {0}, 农场Id重复"};
constexpr const char* kMissingData = "农场数据不存在: {0}";
constexpr const char* kMaxLevel = "农场{0}已达到最大升级次数";
constexpr const char* kNoDiamonds = "农场{0}升级失败，钻石不足";

// Searches by the Level value and not by position, and gives null for a level without a row. The
// pointer leads into the row's own list.
const cfg::Homeland::FarmIncomeLevelData* LevelRow(const cfg::Homeland::FarmData& row, int level) {
    for (const auto& l : row.LstIncomeLevelData)
        if (l.Level == level) return &l;
    return nullptr;
}
} // namespace

FarmManager::FarmManager() : _registry(kTexts) {
    _registry.AddRows(cfg::ConfigManager::inst().GetFarmData());
    if (auto saved = SaveManager::LoadData<SaveData>(SaveKey))
        _registry.LoadRecords(saved->dictFarmRuntimeData, &FarmManager::NormalizeRuntimeData);
    // The unlocks are derived again from the built records on each start, before any farm
    // registers.
    for (const auto& [id, record] : _registry.records())
        if (record.isBuilt) UnlockHomelandFeature(FeatureBase + id);
    // Registered last, so a constructor that throws leaves nothing pointing at it.
    SaveManager::RegisterSaveable(this);
}

FarmManager::~FarmManager() { SaveManager::UnregisterSaveable(this); }

FarmRuntimeData FarmManager::CreateDefaultRuntimeData(int farmId) {
    FarmRuntimeData d;
    d.id = farmId;
    return d;
}

// Applied to the loaded records so that the rest of the code can count on levels and spawner
// counts of at least 1 and amounts of at least 0. An incomeLevel of 0 becomes 1, for example. A
// negative timestamp becomes 0, which a farm treats as production not yet started.
FarmRuntimeData FarmManager::NormalizeRuntimeData(FarmRuntimeData data) {
    data.incomeLevel = std::max(1, data.incomeLevel);
    data.spawnerCount = std::max(1, data.spawnerCount);
    data.buildPaid = std::max(0, data.buildPaid);
    data.storedDiamondCount = std::max(0, data.storedDiamondCount);
    data.lastDiamondProductionTimestamp = std::max<std::int64_t>(0, data.lastDiamondProductionTimestamp);
    return data;
}

void FarmManager::RegisterFarm(Farm* farm) {
    if (farm == nullptr) return;
    _registry.Register(farm->id, farm, CreateDefaultRuntimeData(farm->id), _isDirty);
}

void FarmManager::RemoveFarm(Farm* farm) {
    if (farm != nullptr) _registry.Remove(farm->id, farm);
}

std::optional<FarmRuntimeData> FarmManager::GetFarmRuntimeData(int id) const { return _registry.Get(id); }

bool FarmManager::SetFarmRuntimeData(int id, const FarmRuntimeData& data) { return _registry.Set(id, data, _isDirty); }

const cfg::Homeland::FarmData* FarmManager::GetFarmData(int id) const { return _registry.GetRow(id); }

Farm* FarmManager::GetFarm(int id) const { return _registry.GetObject(id); }

std::int64_t FarmManager::GetCurrentTimestamp() {
    // Whole UTC seconds, so intervals go on counting while the game is closed and do not depend on
    // the time zone.
    return std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow().time_since_epoch()).count();
}

void FarmManager::BuildFarm(int id) {
    const cfg::Homeland::FarmData* row = GetFarmData(id);
    std::optional<FarmRuntimeData> record = GetFarmRuntimeData(id);
    if (row == nullptr || !record) {
        Debug::LogError(Format(kMissingData, id));
        return;
    }
    // A farm is bought once: a second completed payment must not build (or announce) it again.
    if (record->isBuilt) {
        Debug::LogWarning(Format("农场{0}已建造", id));
        return;
    }
    record->isBuilt = true;
    // Production starts with the purchase, so the first batch comes one interval later. A time
    // already in the record is kept.
    if (record->lastDiamondProductionTimestamp <= 0) record->lastDiamondProductionTimestamp = GetCurrentTimestamp();
    // Must precede the farm's UpdateData below, which would otherwise read the farm as not built.
    SetFarmRuntimeData(id, *record);
    UnlockFarmFeature(id);
    AnalysticsUtil::FarmUnlock(id);
    Farm* farm = GetFarm(id);
    // Without a farm in the scene the purchase is still stored and unlocked, but the built event
    // is not sent.
    if (farm == nullptr) return;
    farm->UpdateData();
    farm->UpdateSpawner();
    MsgType::ON_HOMELAND_FARM_BUILT.SafeInvoke(id);
}

void FarmManager::UnlockFarmFeature(int id) { UnlockHomelandFeature(FeatureBase + id); }

bool FarmManager::CanIncomeUpgrade(int id) const {
    const cfg::Homeland::FarmData* row = _registry.rows().count(id) ? _registry.rows().at(id) : nullptr;
    auto it = _registry.records().find(id);
    if (row == nullptr || it == _registry.records().end()) {
        Debug::LogError(Format(kMissingData, id));
        return false;
    }
    // Compares the level with the number of rows, which fits levels numbered from 1 without gaps:
    // with five rows, level 4 can rise and level 5 cannot.
    return it->second.incomeLevel < static_cast<int>(row->LstIncomeLevelData.size());
}

bool FarmManager::CanSpawnerCountAdd(int id) const {
    const cfg::Homeland::FarmData* row = _registry.rows().count(id) ? _registry.rows().at(id) : nullptr;
    auto it = _registry.records().find(id);
    if (row == nullptr || it == _registry.records().end()) {
        Debug::LogError(Format(kMissingData, id));
        return false;
    }
    // With three rows the count can grow up to 3.
    return it->second.spawnerCount < static_cast<int>(row->LstSpawnerCountData.size());
}

void FarmManager::UpgradeIncomeLevel(int id) {
    const cfg::Homeland::FarmData* row = _registry.rows().count(id) ? _registry.rows().at(id) : nullptr;
    if (row == nullptr || !_registry.HasRecord(id)) {
        Debug::LogError(Format(kMissingData, id));
        return;
    }
    // Checked before the payment, so a farm at its highest level is not charged.
    if (!CanIncomeUpgrade(id)) {
        Debug::LogInfo(Format(kMaxLevel, id));
        return;
    }
    FarmRuntimeData record = _registry.records().at(id);
    // The row of the current level holds the price of leaving it: the cost in row 2 pays for the
    // step from 2 to 3.
    const cfg::Homeland::FarmIncomeLevelData* level = LevelRow(*row, record.incomeLevel);
    // Paying is the last condition to be tested, so nothing is taken unless the upgrade goes
    // through.
    if (level == nullptr || !MoneyManager::inst().TrySubtractResource(level->UpgradeCost.get())) {
        Debug::LogInfo(Format(kNoDiamonds, id));
        return;
    }
    record.incomeLevel += 1;
    // Stored before UpgradeSpawnerCount, which takes its own copy from the registry. Storing this
    // copy afterwards would undo the spawner it adds.
    SetFarmRuntimeData(id, record);
    // A farm already at its spawner limit just logs and returns here; the income upgrade stands.
    UpgradeSpawnerCount(id);
    AnalysticsUtil::FarmLevelUp(id, record.incomeLevel);
    auto live = _registry.objects().find(id);
    // The map is searched directly because a farm that is not in the scene is a normal case here.
    if (live != _registry.objects().end())
        if (Farm* farm = live->second.get()) {
            farm->UpdateData();
            farm->UpdateSpawner();
        }
}

// Changes the record alone: it takes no payment and does not refresh the models.
// UpgradeIncomeLevel does both around its call.
void FarmManager::UpgradeSpawnerCount(int id) {
    const bool known = _registry.rows().count(id) != 0 && _registry.HasRecord(id);
    if (!known) {
        Debug::LogError(Format(kMissingData, id));
        return;
    }
    if (!CanSpawnerCountAdd(id)) {
        Debug::LogInfo(Format(kMaxLevel, id));
        return;
    }
    FarmRuntimeData record = _registry.records().at(id);
    record.spawnerCount += 1;
    SetFarmRuntimeData(id, record);
}

std::string FarmManager::GetFarmIncomeIconUrl(int) const { return "ui://66llt7zdr6ynt2wq8"; }

std::string FarmManager::GetFarmSpawnerIconUrl(int id) const { return Format("Sprites/Homeland/Farm/Spawner/{0}", id); }

Farm* FarmManager::GetAFarmWithoutFarmer() const {
    // Does not mark the farm as taken, so repeated calls give the same one until its isExistFarmer
    // is set. Null means that no built farm is free.
    for (const auto& [id, ref] : _registry.objects())
        if (Farm* farm = ref.get(); farm != nullptr && farm->isBuilt && !farm->isExistFarmer) return farm;
    return nullptr;
}

std::unique_ptr<SaveDataBase> FarmManager::GetSaveData() {
    auto data = Framework::ReferencePool::Acquire<SaveData>();
    data->FileName = SaveKey;
    // Copied into the save object, so later changes to the records do not reach a save already
    // handed over.
    data->dictFarmRuntimeData = _registry.records();
    return data;
}

} // namespace GameLogic::Homeland

/*
 * Keeps farmer records, config rows and live farmers together by id, and handles spawning, buying
 * and levelling. A purchase runs from BuildFarmer(id) to the house, which calls back into
 * BuildFarmer(id, parent) to instantiate the prefab and register the copy. Record changes pass
 * through the registry, set the dirty flag where needed and are pushed on to the live farmer by
 * ApplyDataToFarmer. The constructor loads rows and saved records before it offers itself to the
 * save system.
 */
#include "homeland/FarmerManager.h"

#include "ads/game/AnalysticsUtil.h"
#include "config/ConfigManager.h"
#include "core/save/SaveManager.h"
#include "economy/events/MsgType.h"
#include "economy/wallet/MoneyManager.h"
#include "framework/ReferencePool.h"
#include "homeland/Farmer.h"
#include "homeland/FarmerController.h"
#include "homeland/HomelandFeatures.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace GameLogic::Homeland {

namespace {
constexpr HomelandRegistry<Farmer, cfg::Homeland::FarmerData, FarmerRuntimeData>::Texts kTexts{
    "农夫已存在: {0} {1}", "农夫不存在: {0} {1}", nullptr, "农夫数据不存在: {0}", nullptr,
    "农夫存档数据异常: {0}, 农夫Id重复"};

// The id inside the record has to equal its map key, because ApplyDataToFarmer finds the config
// row by the record's id.
FarmerRuntimeData BuiltRecord(int id, int level = 1) {
    FarmerRuntimeData d;
    d.id = id;
    d.isBuilt = true;
    d.level = level;
    return d;
}
} // namespace

FarmerManager::FarmerManager() : _registry(kTexts) {
    _registry.AddRows(cfg::ConfigManager::inst().GetFarmerData());
    if (auto saved = SaveManager::LoadData<SaveData>(SaveKey))
        _registry.LoadRecords(saved->dictFarmerRuntimeData, [](FarmerRuntimeData d) {
            // Raises a saved level of 0 or below to 1. There is no upper limit here.
            d.level = std::max(1, d.level);
            return d;
        });
    for (const auto& [id, record] : _registry.records())
        if (record.isBuilt) UnlockHomelandFeature(FeatureBase + id);
    // Registered last, so a constructor that throws leaves nothing pointing at it.
    SaveManager::RegisterSaveable(this);
}

FarmerManager::~FarmerManager() { SaveManager::UnregisterSaveable(this); }

FarmerController* FarmerManager::farmerController() const { return _farmerController.get(); }

void FarmerManager::SetFarmerController(FarmerController* controller) { _farmerController = controller; }

// Makes a farmer the live object for its id. Registering the same one twice does nothing, a second
// farmer for an occupied id is logged and refused, and an entry whose farmer has been destroyed is
// free to be taken over.
void FarmerManager::RegisterFarmer(Farmer* farmer) {
    if (farmer == nullptr) return;
    const int id = farmer->id;
    auto live = _registry.objects().find(id);
    if (live != _registry.objects().end() && live->second.get() != nullptr) {
        if (live->second.get() != farmer) _registry.Log("农夫已存在: {0} {1}", id, farmer);
        return;
    }
    bool created = false;
    // This must be asked before Register, which adds the missing record. It keeps the unlock event
    // to the farmer's first registration and not each load.
    if (!_registry.HasRecord(id)) created = true;
    bool ignored = false;
    _registry.Register(id, farmer, BuiltRecord(id), ignored);
    if (created) AnalysticsUtil::FarmerUnlock(id);
    FarmerRuntimeData record = _registry.records().at(id);
    // A stored record that was not built becomes built here and keeps its level.
    record.isBuilt = true;
    _registry.Set(id, record, _isDirty);
    ApplyDataToFarmer(farmer, record);
    _isDirty = true;
}

void FarmerManager::RemoveFarmer(Farmer* farmer) {
    if (farmer != nullptr) _registry.Remove(farmer->id, farmer);
}

// Compares the object as well as the id, so a duplicate that was refused does not count as
// registered.
bool FarmerManager::IsRegistered(const Farmer* farmer) const {
    if (farmer == nullptr) return false;
    auto it = _registry.objects().find(farmer->id);
    return it != _registry.objects().end() && it->second.get() == farmer;
}

std::optional<FarmerRuntimeData> FarmerManager::GetFarmerRuntimeData(int id) const {
    auto it = _registry.records().find(id);
    if (it == _registry.records().end()) return std::nullopt;
    return it->second;
}

// Updates an existing record only; an unknown id returns false and creates nothing. The live
// farmer is given the record as read back from the registry, so the two agree.
bool FarmerManager::SetFarmerRuntimeData(int id, const FarmerRuntimeData& data) {
    if (!_registry.HasRecord(id)) return false;
    _registry.Set(id, data, _isDirty);
    auto live = _registry.objects().find(id);
    if (live != _registry.objects().end())
        if (Farmer* farmer = live->second.get()) ApplyDataToFarmer(farmer, _registry.records().at(id));
    return true;
}

const cfg::Homeland::FarmerData* FarmerManager::GetFarmerData(int id) const { return _registry.GetRow(id); }

Farmer* FarmerManager::GetFarmer(int id) const {
    auto it = _registry.objects().find(id);
    return it != _registry.objects().end() ? it->second.get() : nullptr;
}

std::vector<Farmer*> FarmerManager::CreateAllBuiltFarmer(GameObject* parent) {
    // The ids are gathered first because BuildFarmer writes to the registry that the loop would
    // still be walking.
    std::vector<int> ids;
    for (const auto& [id, record] : _registry.records())
        if (record.isBuilt) ids.push_back(id);
    std::vector<Farmer*> out;
    for (int id : ids)
        if (Farmer* farmer = BuildFarmer(id, parent)) out.push_back(farmer);
    return out;
}

Farmer* FarmerManager::BuildFarmer(int id, GameObject* parent) {
    if (Farmer* existing = GetFarmer(id)) return existing;
    const std::string path = Format(PrefabPath, id);
    GameObject* prefab = Resources::Load<GameObject>(path);
    if (prefab == nullptr) {
        Debug::LogError("农夫预制体不存在: " + path);
        return nullptr;
    }
    GameObject* copy = Object::Instantiate(prefab, parent != nullptr ? parent->transform() : nullptr, false);
    if (copy == nullptr) return nullptr;
    Farmer* farmer = copy->GetComponent<Farmer>();
    if (farmer == nullptr) {
        Debug::LogError("农夫组件不存在: " + path);
        Object::Destroy(copy);
        return nullptr;
    }
    // The id is set before registering because RegisterFarmer uses it as the key; whatever id the
    // prefab carried is replaced.
    farmer->id = id;
    RegisterFarmer(farmer);
    UnlockFarmerFeature(id);
    return farmer;
}

void FarmerManager::BuildFarmer(int id) {
    if (auto record = GetFarmerRuntimeData(id); record && record->isBuilt) {
        Debug::LogError(Format("农夫已建造: {0}", id));
        return;
    }
    const cfg::Homeland::FarmerData* row = GetFarmerData(id);
    if (row == nullptr) return;
    // Nothing is paid for a farmer that cannot be spawned: without a house or a template the
    // purchase is refused before the wallet is touched.
    FarmerController* house = farmerController();
    if (house == nullptr) {
        Debug::LogError(Format("农夫建造失败: {0}, 农夫屋不存在", id));
        return;
    }
    const std::string path = Format(PrefabPath, id);
    GameObject* prefab = Resources::Load<GameObject>(path);
    if (prefab == nullptr) {
        Debug::LogError("农夫预制体不存在: " + path);
        return;
    }
    if (prefab->GetComponent<Farmer>() == nullptr) {
        Debug::LogError("农夫组件不存在: " + path);
        return;
    }
    if (!MoneyManager::inst().TrySubtractResource(row->BuildCost.get())) {
        Debug::LogError(Format("农夫建造失败: {0}, 钻石不足", id));
        return;
    }
    // An existing unbuilt record is turned into a built one at level 1. For an id without a record
    // this changes nothing, and RegisterFarmer creates the record during the spawn.
    SetFarmerRuntimeData(id, BuiltRecord(id));
    if (house->BuildFarmer(id) == nullptr) {
        // Spawning failed after all: hand the price back rather than keep it for nothing.
        MoneyManager::inst().TryAddResource(row->BuildCost.get());
        return;
    }
    // Sent only once the farmer exists, so listeners can look it up by id.
    MsgType::ON_HOMELAND_FARMER_BUILT.SafeInvoke(id);
}

void FarmerManager::UnlockFarmerFeature(int id) { UnlockHomelandFeature(FeatureBase + id); }

bool FarmerManager::CanUpgradeFarmerLevel(int id) const {
    auto record = _registry.records().find(id);
    auto row = _registry.rows().find(id);
    if (record == _registry.records().end() || row == _registry.rows().end() || row->second == nullptr) return false;
    // The number of level rows is the highest level: with 5 rows, level 4 can still be upgraded
    // and level 5 cannot.
    return record->second.isBuilt && record->second.level < static_cast<int>(row->second->LstLevelData.size());
}

// The price stands in the row of the current level, so going from 2 to 3 costs the UpgradeCost of
// level 2. Money is the last thing checked, and only a paid upgrade is reported and stored.
bool FarmerManager::UpgradeFarmerLevel(int id) {
    if (!CanUpgradeFarmerLevel(id)) return false;
    FarmerRuntimeData record = _registry.records().at(id);
    const cfg::Homeland::FarmerData* row = _registry.rows().at(id);
    const cfg::Homeland::FarmerLevelData* level = nullptr;
    for (const auto& l : row->LstLevelData)
        if (l.Level == record.level) level = &l;
    if (level == nullptr || !MoneyManager::inst().TrySubtractResource(level->UpgradeCost.get())) return false;
    AnalysticsUtil::FarmerLevelUp(id, record.level + 1);
    record.level += 1;
    const bool result = SetFarmerRuntimeData(id, record);
    if (FarmerController* house = farmerController()) house->UpdateUpgradeWindow();
    return result;
}

// Without a config row the farmer is left as it is, level included.
void FarmerManager::ApplyDataToFarmer(Farmer* farmer, const FarmerRuntimeData& data) const {
    if (farmer == nullptr) return;
    auto row = _registry.rows().find(data.id);
    if (row != _registry.rows().end() && row->second != nullptr) farmer->ApplyData(data, row->second);
}

std::string FarmerManager::GetFarmerIconUrl(int id) const { return Format("Sprites/Homeland/Farmer/{0}", id); }

std::unique_ptr<SaveDataBase> FarmerManager::GetSaveData() {
    auto data = Framework::ReferencePool::Acquire<SaveData>();
    // The file name is the key the constructor loads by, so both have to stay the same.
    data->FileName = SaveKey;
    // A copy of the records, so later changes do not reach a save already handed out.
    data->dictFarmerRuntimeData = _registry.records();
    return data;
}

} // namespace GameLogic::Homeland

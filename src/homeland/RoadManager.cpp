/*
 * Loads, changes and saves the roads' records, leaving storage and lookups to the shared registry.
 * The constructor takes in table rows, then saved records, then unlocks the features of roads
 * already built. Road objects join and leave through RegisterRoad and RemoveRoad, while BuildRoad
 * carries a purchase through record, reward, scene object, feature, event and analytics in that
 * order.
 */
#include "homeland/RoadManager.h"

#include "ads/game/AnalysticsUtil.h"
#include "config/ConfigManager.h"
#include "core/save/SaveManager.h"
#include "economy/events/MsgType.h"
#include "economy/wallet/MoneyManager.h"
#include "framework/ReferencePool.h"
#include "homeland/HomelandFeatures.h"
#include "homeland/Road.h"

namespace GameLogic::Homeland {

namespace {
// Matched by position, so the strings must keep the order of the fields in Texts.
constexpr HomelandRegistry<Road, cfg::Homeland::RoadData, RoadRuntimeData>::Texts kTexts{
    "道路已存在: {0} {1}", "道路不存在: {0} {1}", "道路运行时数据不存在: {0}",
    "道路数据不存在: {0}", "道路不存在: {0}",     "道路存档数据异常: {0}, 道路Id重复"};
constexpr const char* kMissingData = "道路数据不存在: {0}";

RoadRuntimeData DefaultRecord(int id) {
    RoadRuntimeData d;
    d.id = id;
    return d;
}
} // namespace

RoadManager::RoadManager() : _registry(kTexts) {
    _registry.AddRows(cfg::ConfigManager::inst().GetRoadData());
    if (auto saved = SaveManager::LoadData<SaveData>(SaveKey))
        _registry.LoadRecords(saved->dictRoadRuntimeData, [](RoadRuntimeData d) { return d; });
    for (const auto& [id, record] : _registry.records())
        if (record.isBuilt) UnlockHomelandFeature(FeatureBase + id);
    // Registered last, so a constructor that throws leaves nothing pointing at it.
    SaveManager::RegisterSaveable(this);
}

RoadManager::~RoadManager() { SaveManager::UnregisterSaveable(this); }

void RoadManager::RegisterRoad(Road* road) {
    // The default record is used only when the id has none, so saved progress survives
    // registration. Creating one marks the save dirty.
    if (road != nullptr) _registry.Register(road->id, road, DefaultRecord(road->id), _isDirty);
}

void RoadManager::RemoveRoad(Road* road) {
    if (road != nullptr) _registry.Remove(road->id, road);
}

std::optional<RoadRuntimeData> RoadManager::GetRoadRuntimeData(int id) const { return _registry.Get(id); }

bool RoadManager::SetRoadRuntimeData(int id, const RoadRuntimeData& data) { return _registry.Set(id, data, _isDirty); }

const cfg::Homeland::RoadData* RoadManager::GetRoadData(int id) const { return _registry.GetRow(id); }

Road* RoadManager::GetRoad(int id) const { return _registry.GetObject(id); }

void RoadManager::BuildRoad(int id) {
    auto row = _registry.rows().find(id);
    auto it = _registry.records().find(id);
    if (row == _registry.rows().end() || row->second == nullptr || it == _registry.records().end()) {
        Debug::LogError(Format(kMissingData, id));
        return;
    }
    // The reward is paid once: a road already built is not built (nor paid for) again.
    if (it->second.isBuilt) {
        Debug::LogWarning(Format("道路{0}已建造", id));
        return;
    }
    // Edited as a copy, because records() is read-only and SetRoadRuntimeData is what raises the
    // dirty flag.
    RoadRuntimeData record = it->second;
    record.isBuilt = true;
    // Stored before the reward is paid, so a nested call for the same id would stop at the isBuilt
    // check, and before UpdateData, which reads this record back.
    SetRoadRuntimeData(id, record);
    if (row->second->Reward) MoneyManager::inst().TryAddResource(row->second->Reward.get());
    Road* road = GetRoad(id);
    if (road == nullptr) return;
    road->UpdateData();
    UnlockRoadFeature(id);
    MsgType::ON_HOMELAND_ROAD_BUILT.SafeInvoke(id);
    AnalysticsUtil::RoadUnlock(id);
}

void RoadManager::UnlockRoadFeature(int id) { UnlockHomelandFeature(FeatureBase + id); }

std::unique_ptr<SaveDataBase> RoadManager::GetSaveData() {
    auto data = Framework::ReferencePool::Acquire<SaveData>();
    data->FileName = SaveKey;
    // Copies the whole map, so later changes to the records do not alter data already handed out.
    data->dictRoadRuntimeData = _registry.records();
    return data;
}

} // namespace GameLogic::Homeland

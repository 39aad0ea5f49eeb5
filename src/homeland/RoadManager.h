/*
 * Declares the saved state of a road and the singleton that keeps it by road id, beside the table
 * rows and the live Road objects. Callers receive a record by value and put a whole one back
 * through SetRoadRuntimeData. Successful changes raise a dirty flag, which is exposed through
 * ISaveable together with a snapshot of the records.
 */
#pragma once
// The registry of the homeland's roads (saved under "Homeland_RoadManager"): a road is bought
// once and pays its money reward once.
#include "config/homeland/RoadData.h"
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "homeland/HomelandRegistry.h"
#include "library/SingletonBase.h"

#include <map>
#include <memory>
#include <optional>

namespace GameLogic::Homeland {

class Road;

struct RoadRuntimeData {
    int id = 0;
    bool isBuilt = false;
    int buildPaid = 0;

    // Hands each field to the visitor by name; a new field has to be added here too, or the
    // visitor will not see it.
    template <class V> void Fields(V& v) {
        v("id", id);
        v("isBuilt", isBuilt);
        v("buildPaid", buildPaid);
    }
    bool operator==(const RoadRuntimeData&) const = default;
};

class RoadManager : public VorLabs::SingletonBase<RoadManager>, public ISaveable {
public:
    static constexpr const char* SaveKey = "Homeland_RoadManager";
    // Added to the road id, so road 12 is feature 9012. Farm features begin at 9100, so road ids
    // must stay below 100.
    static constexpr int FeatureBase = 9000;

    class SaveData : public SaveRecord<SaveData> {
    public:
        std::map<int, RoadRuntimeData> dictRoadRuntimeData;
        template <class V> void Fields(V& v) { v("dictRoadRuntimeData", dictRoadRuntimeData); }
        void Clear() override {
            SaveRecord::Clear();
            dictRoadRuntimeData.clear();
        }
    };

    ~RoadManager() override;

    void RegisterRoad(Road* road);
    void RemoveRoad(Road* road);
    std::optional<RoadRuntimeData> GetRoadRuntimeData(int id) const;
    bool SetRoadRuntimeData(int id, const RoadRuntimeData& data);
    const cfg::Homeland::RoadData* GetRoadData(int id) const;
    Road* GetRoad(int id) const;
    void BuildRoad(int id);
    void UnlockRoadFeature(int id);

    // A reference to the live map, not a copy. Looking up an absent id here logs nothing, unlike
    // GetRoadRuntimeData.
    const std::map<int, RoadRuntimeData>& DictRoadRuntimeData() const { return _registry.records(); }

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

private:
    friend class VorLabs::SingletonBase<RoadManager>;
    RoadManager();

    HomelandRegistry<Road, cfg::Homeland::RoadData, RoadRuntimeData> _registry;
    bool _isDirty = false;
};

} // namespace GameLogic::Homeland

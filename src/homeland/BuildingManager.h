/*
 * Pairs a plain record per building id with a config row and a scene object, all held in one
 * registry. Callers can read the record map but store changes through SetBuildingRuntimeData,
 * which passes the dirty flag along. For saving, the records are copied into a pooled SaveData.
 */
#pragma once
// The registry of the homeland's buildings (saved under "Homeland_BuildingManager"): each built
// building holds the one global buff of its level.
#include "config/homeland/BuildingData.h"
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "homeland/HomelandRegistry.h"
#include "library/SingletonBase.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace GameLogic::Homeland {

class Building;

// The state of one building that outlives its scene object. It is a plain value: callers take a
// copy, edit it and store it back.
struct BuildingRuntimeData {
    int id = 0;
    bool isBuilt = false;
    int level = 1;
    // Part payment towards the building, given back to the build trigger while the building is
    // unbuilt.
    int buildPaid = 0;
    // Stays -1 until Building::ApplyBuff first succeeds, then names the buff to replace next time.
    int buffId = -1;

    // A field missing from this list never reaches the visitor, so a new member needs a line here
    // too.
    template <class V> void Fields(V& v) {
        v("id", id);
        v("isBuilt", isBuilt);
        v("level", level);
        v("buildPaid", buildPaid);
        v("buffId", buffId);
    }
    bool operator==(const BuildingRuntimeData&) const = default;
};

class BuildingManager : public VorLabs::SingletonBase<BuildingManager>, public ISaveable {
public:
    static constexpr const char* SaveKey = "Homeland_BuildingManager";
    // Added to a building id to form its feature number: building 7 unlocks feature 9207.
    static constexpr int FeatureBase = 9200;

    class SaveData : public SaveRecord<SaveData> {
    public:
        std::map<int, BuildingRuntimeData> dictBuildingRuntimeData;
        template <class V> void Fields(V& v) { v("dictBuildingRuntimeData", dictBuildingRuntimeData); }
        // Runs when the object goes back to the pool, so the next user does not find old records
        // in it.
        void Clear() override {
            SaveRecord::Clear();
            dictBuildingRuntimeData.clear();
        }
    };

    ~BuildingManager() override;

    void RegisterBuilding(Building* building);
    void RemoveBuilding(Building* building);
    std::optional<BuildingRuntimeData> GetBuildingRuntimeData(int id) const;
    bool SetBuildingRuntimeData(int id, const BuildingRuntimeData& data);
    const cfg::Homeland::BuildingData* GetBuildingData(int id) const;
    Building* GetBuilding(int id) const;

    void BuildBuilding(int id);
    void UnlockBuildingFeature(int id);
    bool CanUpgradeLevel(int id) const;
    void UpgradeLevel(int id);
    std::string GetBuildingIconUrl(int id) const;

    // The live map, not a copy: its entries change whenever a record is stored.
    const std::map<int, BuildingRuntimeData>& DictBuildingRuntimeData() const { return _registry.records(); }

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

private:
    friend class VorLabs::SingletonBase<BuildingManager>;
    BuildingManager();
    Building* LiveBuilding(int id) const;

    HomelandRegistry<Building, cfg::Homeland::BuildingData, BuildingRuntimeData> _registry;
    bool _isDirty = false;
};

} // namespace GameLogic::Homeland

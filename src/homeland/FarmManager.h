/*
 * Declares the data and the interface through which farms are recorded, looked up and upgraded.
 * Lookups and upgrades address a farm by its integer id, and one registry member holds the config
 * rows, the runtime records and the live objects side by side. A record is read as a copy and
 * written back through a setter, while a dirty flag and a save object tie the class to the save
 * system.
 */
#pragma once
// The registry of the homeland's farms: their rows, their runtime records (saved under
// "Homeland_FarmManager") and the live farms; builds and upgrades them.
#include "config/homeland/FarmData.h"
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "homeland/HomelandRegistry.h"
#include "library/SingletonBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace GameLogic::Homeland {

class Farm;

struct FarmRuntimeData {
    int id = 0;
    bool isBuilt = false;
    int incomeLevel = 1;
    int spawnerCount = 1;
    int buildPaid = 0;
    int storedDiamondCount = 0;
    std::int64_t lastDiamondProductionTimestamp = 0;

    // The visitor gets each member by reference, so one list can serve both reading and writing. A
    // new member joins the defaulted comparison below by itself, but reaches the visitor only once
    // it is added here.
    template <class V> void Fields(V& v) {
        v("id", id);
        v("isBuilt", isBuilt);
        v("incomeLevel", incomeLevel);
        v("spawnerCount", spawnerCount);
        v("buildPaid", buildPaid);
        v("storedDiamondCount", storedDiamondCount);
        v("lastDiamondProductionTimestamp", lastDiamondProductionTimestamp);
    }
    bool operator==(const FarmRuntimeData&) const = default;
};

class FarmManager : public VorLabs::SingletonBase<FarmManager>, public ISaveable {
public:
    static constexpr const char* SaveKey = "Homeland_FarmManager";
    // FarmerManager's base is 9300, which leaves 200 numbers between the two.
    static constexpr int FeatureBase = 9100;

    class SaveData : public SaveRecord<SaveData> {
    public:
        std::map<int, FarmRuntimeData> dictFarmRuntimeData;
        template <class V> void Fields(V& v) { v("dictFarmRuntimeData", dictFarmRuntimeData); }
        void Clear() override {
            SaveRecord::Clear();
            dictFarmRuntimeData.clear();
        }
    };

    ~FarmManager() override;

    void RegisterFarm(Farm* farm);
    void RemoveFarm(Farm* farm);
    // Hands back a copy or nothing, so edits to the result do not touch the registry until they go
    // through SetFarmRuntimeData.
    std::optional<FarmRuntimeData> GetFarmRuntimeData(int id) const;
    bool SetFarmRuntimeData(int id, const FarmRuntimeData& data);
    const cfg::Homeland::FarmData* GetFarmData(int id) const;
    Farm* GetFarm(int id) const;

    void BuildFarm(int id);
    void UnlockFarmFeature(int id);
    bool CanIncomeUpgrade(int id) const;
    void UpgradeIncomeLevel(int id);
    bool CanSpawnerCountAdd(int id) const;
    void UpgradeSpawnerCount(int id);
    std::string GetFarmIncomeIconUrl(int id) const;
    std::string GetFarmSpawnerIconUrl(int id) const;
    Farm* GetAFarmWithoutFarmer() const;
    static std::int64_t GetCurrentTimestamp();
    static FarmRuntimeData NormalizeRuntimeData(FarmRuntimeData data);
    static FarmRuntimeData CreateDefaultRuntimeData(int farmId);

    // This is a reference to the registry's own map, not a copy, so it shows later changes.
    const std::map<int, FarmRuntimeData>& DictFarmRuntimeData() const { return _registry.records(); }

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

private:
    friend class VorLabs::SingletonBase<FarmManager>;
    FarmManager();

    HomelandRegistry<Farm, cfg::Homeland::FarmData, FarmRuntimeData> _registry;
    bool _isDirty = false;
};

} // namespace GameLogic::Homeland

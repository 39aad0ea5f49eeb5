#pragma once
// The registry of the homeland's farmers (saved under "Homeland_FarmerManager"): a farmer has a
// record from the moment it is first spawned, always built, and its level only grows.
#include "config/homeland/FarmerData.h"
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "homeland/HomelandRegistry.h"
#include "library/SingletonBase.h"
#include "platform/engine/Ref.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameObject;

namespace GameLogic::Homeland {

class Farmer;
class FarmerController;

struct FarmerRuntimeData {
    int id = 0;
    bool isBuilt = false;
    int level = 1;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("isBuilt", isBuilt);
        v("level", level);
    }
    bool operator==(const FarmerRuntimeData&) const = default;
};

class FarmerManager : public VorLabs::SingletonBase<FarmerManager>, public ISaveable {
public:
    static constexpr const char* SaveKey = "Homeland_FarmerManager";
    static constexpr int FeatureBase = 9300;
    static constexpr const char* PrefabPath = "Prefabs/Homeland/Farmer/Farmer_{0}";

    class SaveData : public SaveRecord<SaveData> {
    public:
        std::map<int, FarmerRuntimeData> dictFarmerRuntimeData;
        template <class V> void Fields(V& v) { v("dictFarmerRuntimeData", dictFarmerRuntimeData); }
        void Clear() override {
            SaveRecord::Clear();
            dictFarmerRuntimeData.clear();
        }
    };

    ~FarmerManager() override;

    // The farmer house that woke last, or none.
    FarmerController* farmerController() const;
    void SetFarmerController(FarmerController* controller);

    void RegisterFarmer(Farmer* farmer);
    void RemoveFarmer(Farmer* farmer);
    bool IsRegistered(const Farmer* farmer) const;
    std::optional<FarmerRuntimeData> GetFarmerRuntimeData(int id) const;
    bool SetFarmerRuntimeData(int id, const FarmerRuntimeData& data);
    const cfg::Homeland::FarmerData* GetFarmerData(int id) const;
    Farmer* GetFarmer(int id) const;
    std::vector<Farmer*> CreateAllBuiltFarmer(GameObject* parent);
    // Spawns the farmer under the parent (or returns the one already there); none on failure.
    Farmer* BuildFarmer(int id, GameObject* parent);
    // The purchase from the homeland window.
    void BuildFarmer(int id);
    void UnlockFarmerFeature(int id);
    bool CanUpgradeFarmerLevel(int id) const;
    bool UpgradeFarmerLevel(int id);
    void ApplyDataToFarmer(Farmer* farmer, const FarmerRuntimeData& data) const;
    std::string GetFarmerIconUrl(int id) const;

    const std::map<int, const cfg::Homeland::FarmerData*>& DictFarmerData() const { return _registry.rows(); }
    const std::map<int, FarmerRuntimeData>& DictFarmerRuntimeData() const { return _registry.records(); }

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

private:
    friend class VorLabs::SingletonBase<FarmerManager>;
    FarmerManager();

    HomelandRegistry<Farmer, cfg::Homeland::FarmerData, FarmerRuntimeData> _registry;
    Ref<FarmerController> _farmerController;
    bool _isDirty = false;
};

} // namespace GameLogic::Homeland

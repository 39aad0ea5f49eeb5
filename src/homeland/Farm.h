#pragma once
// A homeland farm in the scene: bought on its diamond pay spot, then it shows its spawner
// models, caches the eggs they lay for the farmers, lays one batch of diamonds per income
// interval (wall-clock seconds) on its pile and opens the homeland window on its upgrade spot.
#include "core/components/MutualTrigger.h"
#include "economy/piles/DiamondMatrix.h"
#include "economy/piles/DiamondTrigger.h"
#include "homeland/BuiltStateObjectSwitcher.h"
#include "config/Enums.h"
#include "homeland/FarmManager.h"
#include "homeland/FarmProgressView.h"
#include "homeland/PaySpots.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Delegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MutualTrigger;

namespace GameLogic {
class DiamondTrigger;
class DiamondMatrix;
class DiamondResourceData;
namespace Egg {
class SpawnEgg;
}
} // namespace GameLogic

namespace GameLogic::Homeland {

class BuiltStateObjectSwitcher;

// The model of one spawner on a farm: it lays eggs for the cache, nothing else.
class EggSpawnerForFarm : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, Type, Addition)
    cfg::EnumEggType Type = cfg::EnumEggType::None;
    cfg::EnumAddition Addition = cfg::EnumAddition::None;

    void Awake() override;
    // A farm egg at the model's spawn point, or none when the egg's template is missing.
    Egg::SpawnEgg* Spawn();

private:
    Ref<Transform> _eggSpawnPoint;
};

class Farm : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, id, _lstSpawnerPoint, _spawnInterval, _maxCachedEggs, _uiPivot, _buildTrigger,
                 _upgradeTrigger, _builtStateSwitcher, _diamondMatrix)

    // Set by the UI at start-up; farms without it show no bar.
    static inline std::function<std::unique_ptr<IFarmProgressView>()> progressViewFactory;
    // The bar's fill for a time left of a total, within 0..1.
    static float ProgressOf(int leftTime, int totalTime);

    int id = 1;
    bool isBuilt = false;
    int incomeLevel = 1;
    int spawnerCount = 1;
    bool isExistFarmer = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateData();
    void UpdateSpawner();
    std::unique_ptr<DiamondResourceData> CalculateIncome() const;
    Egg::SpawnEgg* GetEgg();
    void DestroyEgg(Egg::SpawnEgg* egg);
    void UpgradeIncomeLevel();
    void UpgradeSpawnerCount();
    void OnCollectDiamond(int diamond);
    // The spots' handlers: a payment keeps what is paid in the farm's record.
    void OnBuildTrigger() { _paySpots.OnBuildTrigger(); }
    void OnBuildCostChanged(int curCost, int totalCost);
    void OnUpgradeTrigger() { _paySpots.OnUpgradeTrigger(); }
    void UpdateUpgradeWindow() { _paySpots.UpdateUpgradeWindow(); }

    // What the world bar shows: the interval, the last batch's time and the next batch.
    int GetIncomeIntervalSeconds() const;
    std::int64_t LastDiamondProductionTimestamp() const { return _lastDiamondProductionTimestamp; }
    // Seconds to the next batch at `now`, within 0..the interval.
    int TimeLeft(std::int64_t now) const;
    int RewardCount() const;
    Vector3 UiPivotPosition() const;

    int CachedEggCount() const;
    int SpawnerModelCount() const { return static_cast<int>(_lstSpawner.size()); }
    int StoredDiamondCount() const { return _storedDiamondCount; }
    const cfg::Homeland::FarmData* data() const { return _data; }
    DiamondTrigger* buildTrigger() const { return _buildTrigger.get(); }
    MutualTrigger* upgradeTrigger() const { return _upgradeTrigger.get(); }
    DiamondMatrix* diamondMatrix() const { return _diamondMatrix.get(); }
    IFarmProgressView* progressView() const { return _progressComponent.get(); }

    std::vector<Ref<Transform>> _lstSpawnerPoint;
    float _spawnInterval = 5.f;
    int _maxCachedEggs = 10;
    Ref<Transform> _uiPivot;
    Ref<DiamondTrigger> _buildTrigger;
    Ref<MutualTrigger> _upgradeTrigger;
    Ref<BuiltStateObjectSwitcher> _builtStateSwitcher;
    Ref<DiamondMatrix> _diamondMatrix;

private:
    void CheckSpawn();
    void CheckTimedDiamondProduction();
    void UpdateProgressComponent();
    void InitializeTimedDiamondState();
    bool EnsureValidProductionTimestamp(FarmRuntimeData& record);
    void TryGenerateTimedDiamond(FarmRuntimeData& record);
    void PersistTimedDiamondState(const FarmRuntimeData& record);
    bool TryGetTimedDiamondRewardCount(int& count) const;

    const cfg::Homeland::FarmData* _data = nullptr;
    int _buildPaid = 0;
    std::vector<Ref<EggSpawnerForFarm>> _lstSpawner;
    float _spawnTimer = 0.f;
    std::vector<Ref<Egg::SpawnEgg>> _lstCachedEggs;
    int _storedDiamondCount = 0;
    std::int64_t _lastDiamondProductionTimestamp = 0;
    std::unique_ptr<IFarmProgressView> _progressComponent;
    bool _registered = false;
    bool _hooked = false;

    PaySpots::Place PaySpotsPlace();
    PaySpots _paySpots{*this, _buildTrigger, _upgradeTrigger, PaySpotsPlace()};
    Action<int> _onCollectDiamond = Action<int>::Bind(this, &Farm::OnCollectDiamond);
};

} // namespace GameLogic::Homeland

#pragma once
// A row of workbenches ending in a belt and an egg collector. The line numbers its benches in the
// game-wide block of workbench features (so buying a bench is a feature unlock), decides which
// benches are shown, carries out the player's actions at the selected bench and saves every
// bench in one record. ProductionLineManager is the registry of the lines in the scene and gives
// the wallet its totals.
#include "config/ProductionLineData.h"
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "economy/features/FeatureEnum.h"
#include "economy/wallet/MoneyManager.h"
#include "economy/productionline/Workbench.h"
#include "library/SingletonBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/lang/BigInteger.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameLogic::ProductionLine {

class ProductionLine : public MonoBehaviour, public ISaveable {
public:
    HATCH_FIELDS(MonoBehaviour, _lineId, _lstWorkbenches, _saveId)

    // First of the block of workbench features; bench i of a line is this + offset + i.
    static constexpr int WorkbenchFeatureBase = static_cast<int>(FeatureEnum::Workbench_0);

    class SaveData : public SaveRecord<SaveData> {
    public:
        std::vector<std::unique_ptr<Workbench::SaveData>> lstWorkbenchData;

        template <class V> void Fields(V& v) { v("lstWorkbenchData", lstWorkbenchData); }
        void Clear() override;
    };

    int LineId() const { return _lineId; }
    int WorkbenchFeatureOffset() const { return _workbenchFeatureOffset; }
    int SaveId() const { return _saveId; }
    std::string SaveKey() const { return "ProductionLine" + std::to_string(_saveId); }

    Workbench* PlayerCurSelectedWorkbench() const { return _playerCurSelectedWorkbench.get(); }
    void SetPlayerCurSelectedWorkbench(Workbench* workbench) { _playerCurSelectedWorkbench = workbench; }

    const std::vector<Ref<Workbench>>& Workbenches() const { return _lstWorkbenches; }

    int GetUnlockedWorkbenchCount() const;
    int GetWorkbenchIndex(const Workbench* workbench) const;
    FeatureEnum GetWorkbenchFeature(int workbenchIndex) const;
    bool TryGetWorkbenchIndexFromFeature(FeatureEnum feature, int& workbenchIndex) const;
    bool TryGetWorkbenchUnlockCost(int index, BigInteger& cost) const;
    double GetProductionLineEarnMoneyPerSecond() const;
    std::vector<std::pair<int, Egg::EggSpawner*>> GetAllSpawners() const;
    void UpdateWorkbenchsUnlockStatus();

    void PutPlayerEggOrSpawner2CurSelectedWorkbench();
    void IncubateEggOnCurSelectedWorkbench();
    void ReplaceSpawnerOnCurSelectedWorkbench();
    void UpgradeEggSpawnerOnCurSelectedWorkbench();
    void GetEggOrSpawnerFromCurSelectedWorkbench();

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

    // Authoring aid: the benches on this object and below it, inactive ones included.
    void GetAllWorkbenchs();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Load();
    void OnFeatureUnlocked(FeatureEnum feature);

    int _lineId = 0;
    int _workbenchFeatureOffset = 0;
    std::vector<Ref<Workbench>> _lstWorkbenches;
    Ref<Workbench> _playerCurSelectedWorkbench;
    int _saveId = 1;
    bool _isDirty = false;
    bool _listening = false;
    bool _registered = false;
};

class ProductionLineManager : public VorLabs::SingletonBase<ProductionLineManager>, public IProductionLineTotals {
public:
    ~ProductionLineManager() override;

    void RegisterLine(ProductionLine* line);
    void UnregisterLine(ProductionLine* line);
    const cfg::ProductionLineData* GetLineData(int lineId) const;
    ProductionLine* GetLine(int lineId) const;
    const std::vector<Ref<ProductionLine>>& GetAllLines() const { return _lstLine; }
    int GetLineWorkbenchFeatureOffset(int lineId) const;

    double GetTotalEarnMoneyPerSecond() const override;
    int GetTotalUnlockedWorkbenchCount() const override;

private:
    friend class VorLabs::SingletonBase<ProductionLineManager>;
    ProductionLineManager();

    std::vector<Ref<ProductionLine>> _lstLine;
    std::vector<const cfg::ProductionLineData*> _lstLineData;
};

} // namespace GameLogic::ProductionLine

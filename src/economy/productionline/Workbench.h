#pragma once
// One station of a production line: the bench body, a mount point for one egg or one spawner, a
// pay-by-standing spot that buys the bench and an option spot in front of it where the HUD offers
// the actions that fit the moment. The actions belong to the line; the bench holds the item,
// mounts it, starts or ends its incubation and saves itself inside its line's record.
#include "core/components/MutualTrigger.h"
#include "economy/egg/Egg.h"
#include "economy/egg/EggSpawner.h"
#include "economy/features/FeatureEnum.h"
#include "economy/piles/MoneyTrigger.h"
#include "framework/IReference.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/lang/BigInteger.h"

#include <memory>

namespace GameLogic::ProductionLine {

class ProductionLine;
using Line = ProductionLine;

class Workbench : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _isUnlocked, _unlockTrigger, _optionTrigger, _workbenchEntity, EggSpawnerPos)

    // Incubation left above which the HUD offers to skip the wait for a video.
    static constexpr double SkipWaitOfferSeconds = 30.0;
    static constexpr float InsertAdDelay = 5.f;
    static constexpr float GrowInSeconds = 1.f;

    class SaveData : public Framework::IReference {
    public:
        bool isUnlocked = false;
        BigInteger curCost;
        std::unique_ptr<Egg::Egg::SaveData> eggData;
        std::unique_ptr<Egg::EggSpawner::SaveData> spawnerData;

        template <class V> void Fields(V& v) {
            v("isUnlocked", isUnlocked);
            v("curCost", curCost);
            v("eggData", eggData);
            v("spawnerData", spawnerData);
        }
        void Clear() override;
    };

    Line* ProductionLine() const;
    void SetProductionLine(Line* line);

    bool IsUnlocked() const { return _isUnlocked; }
    MoneyTrigger* UnlockTrigger() const { return _unlockTrigger.get(); }
    MutualTrigger* OptionTrigger() const { return _optionTrigger.get(); }
    GameObject* WorkbenchEntity() const { return _workbenchEntity.get(); }

    Egg::Egg* CurEgg() const { return _curEgg.get(); }
    void SetCurEgg(Egg::Egg* egg) { _curEgg = egg; }
    Egg::EggSpawner* CurEggSpawner() const { return _curEggSpawner.get(); }
    void SetCurEggSpawner(Egg::EggSpawner* spawner) { _curEggSpawner = spawner; }

    void Unlock();
    void PutEgg(Egg::Egg* egg);
    void PutSpawner(Egg::EggSpawner* spawner);
    void IncubateEgg();
    void RemoveEgg();
    void RemoveSpawner();

    std::unique_ptr<SaveData> GetSaveData() const;
    void SetSaveData(const SaveData& saveData);

    static bool TryGetWorkbenchFeature(int index, FeatureEnum& feature);

    void CallFeatureManagerUnlock();
    void OnEnterOptionTrigger();
    void OnExitOptionTrigger();
    void OnStayOptionTrigger();
    void OnFeatureUnlocked(FeatureEnum feature);
    void OnAdClose(bool canRwd);

    void Start() override;
    void OnDestroy() override;

    Ref<Transform> EggSpawnerPos;

private:
    int Index() const;
    void Mount(Transform* item) const;
    void OnPutClick();
    void OnSwapClick();
    void OnUpgradeClick();
    void OnIncubateClick();

    Ref<Line> _productionLine;
    bool _isUnlocked = false;
    Ref<MoneyTrigger> _unlockTrigger;
    Ref<MutualTrigger> _optionTrigger;
    Ref<GameObject> _workbenchEntity;
    Ref<Egg::Egg> _curEgg;
    Ref<Egg::EggSpawner> _curEggSpawner;
    bool _isUpgradeSpawnerInThisTrigger = false;
    bool _started = false;
};

} // namespace GameLogic::ProductionLine

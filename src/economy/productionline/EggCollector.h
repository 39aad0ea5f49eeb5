#pragma once
// The end of a line's belt: boxes every small egg that rolls in into its current box group, and
// hands that group to a player who stops there with empty hands (or merges it into the group he
// carries), then starts a new empty group of the same capacity. Capacity grows with every bench
// bought on its line; eggs per model follow the number of bought benches.
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "economy/productionline/BoxGroup.h"
#include "economy/features/FeatureEnum.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextMesh.h"
#include "platform/lang/BigInteger.h"

#include <memory>
#include <string>

namespace GameLogic {

namespace ProductionLine {
class ProductionLine;
}

class EggCollector : public MonoBehaviour, public ISaveable {
public:
    HATCH_FIELDS(MonoBehaviour, _boxGroupPrefab, _maxTip, _initBoxesCount, _increaseBoxesCountOfUnlockWorkbench,
                 _lineId, _valueText, _efficiencyText, _saveId)
    ~EggCollector() override;

    class SaveData : public SaveRecord<SaveData> {
    public:
        std::unique_ptr<BoxGroup::SaveData> boxGroupSaveData;

        template <class V> void Fields(V& v) { v("boxGroupSaveData", boxGroupSaveData); }
        void Clear() override;
    };

    std::string SaveKey() const { return "EggCollector" + std::to_string(_saveId); }
    BoxGroup* CurBoxGroup() const { return _curBoxGroup.get(); }
    bool HasGetBoxInThisSession() const { return _hasGetBoxInThisSession; }

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

    // Runs every frame while the player stands inside.
    void CheckPlayerState();
    void UpdateEggCountPerModel();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

private:
    void CreateNewBoxGroup(int maxBoxesCount);
    bool TryResolveLine();
    void RefreshValueText();
    void RefreshMaxTip();
    void Load();
    void OnFeatureUnlocked(FeatureEnum feature);
    void OnProductionLineStarted(int lineId);

    Ref<GameObject> _boxGroupPrefab;
    Ref<BoxGroup> _curBoxGroup;
    Ref<GameObject> _maxTip;
    int _initBoxesCount = 30;
    int _increaseBoxesCountOfUnlockWorkbench = 30;
    Ref<ProductionLine::ProductionLine> _bindProductionLine;
    int _lineId = 0;
    Ref<TextMesh> _valueText;
    Ref<TextMesh> _efficiencyText;
    bool _hasGetBoxInThisSession = false;
    int _saveId = 1;
    bool _isDirty = false;
    bool _registered = false;
    bool _playerListening = false;
    // The efficiency text and the rate it was made from (the rate changes on few frames).
    BigInteger _shownRate;
    std::string _rateText;
};

} // namespace GameLogic

#pragma once
// A stack of boxes that the player carries and sells as one item. A collector fills its group
// egg by egg (the filling box sits on top of the full boxes); the player takes the whole group,
// or has its boxes and price merged into the group he already carries.
#include "core/components/TweenMatrix.h"
#include "framework/IReference.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/lang/BigInteger.h"

#include <memory>
#include <vector>

namespace GameLogic {

namespace Egg {
class SpawnEgg;
}
class Box;

class BoxGroup : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _eggCountPerModel, _maxCount, _fullBoxPrefab)
    ~BoxGroup() override;

    // A pooled plain record (Framework::ReferencePool), nested in the collector's save record.
    class SaveData : public Framework::IReference {
    public:
        BigInteger totalPrice;
        int boxCount = 0;
        int maxBoxCount = 0;

        template <class V> void Fields(V& v) {
            v("totalPrice", totalPrice);
            v("boxCount", boxCount);
            v("maxBoxCount", maxBoxCount);
        }
        void Clear() override {
            totalPrice = 0;
            boxCount = 0;
            maxBoxCount = 0;
        }
    };

    // Boxes one egg; false (the egg untouched) when the group is full or the egg was already boxed.
    bool PutEgg(Egg::SpawnEgg* egg);
    // Stacks the given box objects; with playTween one jumps in every 0.05 s.
    void AddBoxes(const std::vector<GameObject*>& boxes, bool playTween);
    void AddPrice(const BigInteger& price) { _totalPrice += price; }
    // Hands over every stacked box and the filling box (unparented; the caller owns them).
    // With isCreateNewCurFillingBox a copy of the filling box takes its place first.
    std::vector<GameObject*> TakeOutAllBoxes(bool isCreateNewCurFillingBox);
    void SetCurFillingBoxActive(bool isActive);
    std::vector<GameObject*> GetCurFillingBoxEggs();

    int EggCountPerModel() const { return _eggCountPerModel; }
    void SetEggCountPerModel(int value);
    const BigInteger& TotalPrice() const { return _totalPrice; }
    int Count() const { return _count; }
    int MaxCount() const { return _maxCount; }
    void SetMaxCount(int value) { _maxCount = value; }
    bool IsFull() const { return _count >= _maxCount; }
    bool IsEmpty() const;

    Utility::TweenMatrix* BoxMatrix() const { return _boxMatrix.get(); }
    Box* CurFillingBox() const { return _curFillingBox.get(); }

    std::unique_ptr<SaveData> GetSaveData() const;
    void SetSaveData(const SaveData& saveData);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBoxFull();
    void ResetCurFillingBox();
    void BindFillingBox(Box* box);
    Coroutine AddBoxesRoutine(std::vector<Ref<GameObject>> boxes);

    Ref<Utility::TweenMatrix> _boxMatrix;
    Ref<Box> _curFillingBox;
    int _eggCountPerModel = 1;
    BigInteger _totalPrice;
    int _count = 0;
    int _maxCount = 30;
    Ref<GameObject> _fullBoxPrefab;
    // Boxes the jump-in routine has not stacked yet; destroyed with the group so none is orphaned.
    std::vector<Ref<GameObject>> _pendingBoxes;
};

} // namespace GameLogic

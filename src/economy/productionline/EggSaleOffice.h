/*
 * Declares a scene component that sells what the player carries and keeps the resulting money
 * total in a save record. A sale can be split in two: a pending egg or spawner is held in a field,
 * and a separate confirm method finishes it. Delegates bound to the object connect it to a
 * trigger, to feature unlocks and to coin collection. The pending items and the coin pile are held
 * through Ref, so they have to be checked for null before each use.
 */
#pragma once
// The factory's sale office: the item in the player's hand becomes coins in the office's pile.
// Box groups sell at once; eggs and spawners after the player confirms the price.
#include "core/save/ISaveable.h"
#include "core/components/MutualTrigger.h"
#include "core/save/SaveDataBase.h"
#include "core/components/TweenMatrix.h"
#include "economy/features/FeatureEnum.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/lang/BigInteger.h"
#include "platform/lang/Delegate.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameLogic {

class BoxGroup;
class MoneyMatrix;
namespace Egg {
class Egg;
class EggSpawner;
} // namespace Egg

namespace ProductionLine {

class EggSaleOffice : public MonoBehaviour, public ISaveable {
public:
    HATCH_FIELDS(MonoBehaviour, _boxMatrix, _moneySpawnPoint, _sellEggTrigger, _canSellEgg, _canSellSpawner,
                 _canSellBox, _saveId)

    class SaveData : public SaveRecord<SaveData> {
    public:
        BigInteger totalMoney;
        template <class V> void Fields(V& v) { v("totalMoney", totalMoney); }
        void Clear() override { totalMoney = 0; }
    };

    static constexpr float InsertAdDelay = 5.f;
    static constexpr float PayoutBatchInterval = 0.05f;

    // perBatchMoney and lastBatchMoney for a price spread over `boxCount` boxes (at least 1).
    static std::pair<BigInteger, BigInteger> SplitPayout(const BigInteger& totalPrice, int boxCount);
    // 90% of the kind's base price (truncated) plus what the upgrades cost.
    static BigInteger SpawnerSellPrice(const BigInteger& basePrice, const BigInteger& upgradeTotalCost);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SellPlayerCurPickUpItem();
    void SellBoxGroup(BoxGroup* boxGroup);
    void SellEgg(Egg::Egg* egg);
    void SellSpawner(Egg::EggSpawner* spawner);
    void OnConfirmSellEgg();
    void OnConfirmSellSpawner();
    void AfterSellHandler();
    void Unlock();
    void OnFeatureUnlocked(FeatureEnum feature);

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

    // Returns a reference to the field itself, so copy the value if it must survive a later sale
    // or collection.
    const BigInteger& TotalMoney() const { return _totalMoney; }
    MoneyMatrix* GetMoneyMatrix() const;
    Egg::Egg* PendingSellEgg() const;
    Egg::EggSpawner* PendingSellSpawner() const;
    const BigInteger& PendingSellSpawnerPrice() const { return _pendingSellSpawnerPrice; }
    // Offices with the same _saveId share one key. The default of 1 gives "EggSaleOffice1", so a
    // second office needs an id of its own.
    std::string SaveKey() const { return "EggSaleOffice" + std::to_string(_saveId); }
    // 0 for a box office, else 1 for a spawner office, else 2.
    int ShopType() const;

    Ref<Utility::TweenMatrix> _boxMatrix;
    Ref<Transform> _moneySpawnPoint;
    Ref<MutualTrigger> _sellEggTrigger;
    // Nothing here makes the three flags exclusive. ShopType tests the box flag first, so an
    // office with both box and spawner set counts as type 0.
    bool _canSellEgg = false;
    bool _canSellSpawner = false;
    bool _canSellBox = false;
    int _saveId = 1;

private:
    // The list and both amounts come by value, so the payout doesn't depend on the caller's
    // variables while it runs. The boxes are Refs, so one that is destroyed meanwhile reads as
    // null.
    Coroutine PayoutRoutine(std::vector<Ref<GameObject>> boxes, BigInteger perBatchMoney, BigInteger lastBatchMoney);
    void OnCollectCoins(const BigInteger& amount);
    Vector3 MoneySpawnPosition() const;
    void PutOnCounter(GameObject* obj, Utility::VisualMatrix::ObjectCallback onFull);

    BigInteger _totalMoney;
    Ref<MoneyMatrix> _moneyMatrix;
    Ref<Egg::Egg> _pendingSellEgg;
    Ref<Egg::EggSpawner> _pendingSellSpawner;
    BigInteger _pendingSellSpawnerPrice;
    bool _isDirty = false;
    bool _hooked = false;

    // These delegates are bound to this object, so whatever they are added to has to let go of
    // them before the office is destroyed.
    Action<> _onFirstStop = Action<>::Bind(this, &EggSaleOffice::SellPlayerCurPickUpItem);
    Action<FeatureEnum> _onFeatureUnlocked = Action<FeatureEnum>::Bind(this, &EggSaleOffice::OnFeatureUnlocked);
    Action<const BigInteger&> _onCollectCoins = Action<const BigInteger&>::Bind(this, &EggSaleOffice::OnCollectCoins);
};

} // namespace ProductionLine
} // namespace GameLogic

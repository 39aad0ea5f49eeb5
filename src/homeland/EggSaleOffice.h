#pragma once
// A homeland sale office: farmers deliver their earnings here, each delivery with a drawn bonus;
// money lands on its coin pile and diamonds on its diamond pile until the player collects them.
#include "economy/piles/DiamondMatrix.h"
#include "economy/piles/MoneyMatrix.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/lang/BigInteger.h"
#include "platform/lang/Delegate.h"

namespace GameLogic {
class MoneyMatrix;
class DiamondMatrix;
class ResourceData;
} // namespace GameLogic

namespace GameLogic::Homeland {

class EggSaleOffice : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, id, _rewardSpawnPoint, _moneyMatrix, _diamondMatrix)

    int id = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A farmer's delivery: the reward and a drawn bonus go onto the piles.
    void SaleEgg(const ResourceData* reward);

    const BigInteger& TotalMoney() const { return _totalMoney; }
    int TotalDiamond() const { return _totalDiamond; }
    MoneyMatrix* moneyMatrix() const { return _moneyMatrix.get(); }
    DiamondMatrix* diamondMatrix() const { return _diamondMatrix.get(); }

    Ref<Transform> _rewardSpawnPoint;
    Ref<MoneyMatrix> _moneyMatrix;
    Ref<DiamondMatrix> _diamondMatrix;

private:
    void HandleResource(const ResourceData* resource);
    void WriteRecord();
    Vector3 RewardPosition() const;
    void OnCollectCoins(const BigInteger& amount);
    void OnCollectDiamond(int amount);

    BigInteger _totalMoney;
    int _totalDiamond = 0;
    bool _registered = false;
    bool _hooked = false;

    Action<const BigInteger&> _onCollectCoins = Action<const BigInteger&>::Bind(this, &EggSaleOffice::OnCollectCoins);
    Action<int> _onCollectDiamond = Action<int>::Bind(this, &EggSaleOffice::OnCollectDiamond);
};

} // namespace GameLogic::Homeland

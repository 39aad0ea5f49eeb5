#pragma once
// A pile of coin models holding an exact amount of money. The models only show roughly how much
// lies there; the value is exact. A player who stays in the pile's trigger collects all of it.
#include "core/components/BaseCreator.h"
#include "core/components/MutualTrigger.h"
#include "core/components/TweenMatrix.h"
#include "platform/lang/BigInteger.h"
#include "platform/lang/Delegate.h"

namespace GameLogic {

class MoneyMatrix : public Utility::TweenMatrix {
public:
    HATCH_FIELDS(TweenMatrix, _trigger, _creator, _debug)

    // Called with the pile's value when the player collects it; set by the pile's owner.
    Action<const BigInteger&> onCollectCoins;

    const BigInteger& TotalMoney() const { return _totalMoney; }

    // Nothing for an amount <= 0. Adds the value and at least one coin model made at `position`.
    void AddMoney(const BigInteger& money, const Vector3& position, bool isPlayTween);
    // Credits the whole value toward `target` and empties the pile; nothing while it is empty.
    void TakeOutAllMoney(Transform* target);
    // Lands every jump, hands every model back and sets the value to 0, raising nothing.
    void Clear();

    void Log(bool isCreate, const BigInteger& amount, int count) const;

    void Start() override;
    void OnDestroy() override;

protected:
    BigInteger _totalMoney;
    Ref<MutualTrigger> _trigger;
    Ref<BaseCreator> _creator;
    bool _debug = false;

private:
    void OnPlayerStay();
    Action<> _stayListener;
};

} // namespace GameLogic

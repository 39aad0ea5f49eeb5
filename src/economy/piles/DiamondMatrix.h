#pragma once
// A pile of diamond models holding an exact number of diamonds; collected whole like a money pile.
#include "core/components/BaseCreator.h"
#include "core/components/MutualTrigger.h"
#include "core/components/TweenMatrix.h"
#include "platform/lang/Delegate.h"

namespace GameLogic {

class DiamondMatrix : public Utility::TweenMatrix {
public:
    HATCH_FIELDS(TweenMatrix, _trigger, _creator, _debug)

    // Called with the pile's value when the player collects it; set by the pile's owner.
    Action<int> onCollectDiamond;

    int TotalDiamond() const { return _totalDiamond; }
    int PerModelDiamond() const { return _perModelDiamond; }

    // Nothing for an amount <= 0. Adds the value and at least one diamond model made at `position`.
    void AddDiamond(int diamond, const Vector3& position, bool isPlayTween);
    // Credits the whole value toward `target` and empties the pile; nothing while it is empty.
    void TakeOutAllDiamond(Transform* target);
    // Lands every jump, hands every model back and sets the value to 0, raising nothing.
    void Clear();

    void Log(bool isCreate, int amount, int count) const;

    void Start() override;
    void OnDestroy() override;

protected:
    int _totalDiamond = 0;
    int _perModelDiamond = 1;
    Ref<MutualTrigger> _trigger;
    Ref<BaseCreator> _creator;
    bool _debug = false;

private:
    void OnPlayerStay();
    Action<> _stayListener;
};

} // namespace GameLogic

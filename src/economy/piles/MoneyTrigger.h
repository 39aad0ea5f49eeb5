#pragma once
// A price paid by standing: while the player stands still in the volume, the price drains from the
// wallet step by step over about `_duration` seconds, in whole units rounded up per physics step,
// never overpaying. A wallet that cannot cover a step stalls the payment without losing what was
// paid; what was paid survives leaving and re-entering.
#include "core/components/MutualTrigger.h"
#include "core/components/SceneEvent.h"
#include "platform/engine/TextMesh.h"
#include "platform/lang/BigInteger.h"

namespace GameLogic {

class MoneyTrigger : public MutualTrigger {
public:
    HATCH_FIELDS(MutualTrigger, onCostChanged, onProgressUpdate, onComplete, _duration, _isUpdateMoneyText, _effectId)

    SceneEvent<BigInteger, BigInteger> onCostChanged;  // paid so far, price
    SceneEvent<float> onProgressUpdate;                // paid so far / price
    SceneEvent<> onComplete;                           // the price has been paid in full

    const BigInteger& Cost() const { return _cost; }
    // Sets the price and the rate per second; raises the progress, not the cost change.
    void SetCost(const BigInteger& price);
    const BigInteger& CurCost() const { return _curCost; }
    // Owners restore a partial payment with it; raises the cost change and the progress.
    void SetCurCost(const BigInteger& value);

    // The amount of one step of deltaTime seconds, never more than the rest.
    BigInteger CalculateCost(float deltaTime) const;

    bool IsTriggering() const { return _isTriggering; }

    void Awake() override;

protected:
    void OnEnter(Collider* other) override;
    void OnStay(Collider* other) override;
    void OnExit(Collider* other) override;

    BigInteger _cost = 1;
    BigInteger _curCost;
    float _duration = 1.f;
    double _coinCostPerSecond = 0.0;
    bool _isTriggering = false;
    bool _isUpdateMoneyText = true;
    Ref<TextMesh> _moneyText;
    bool _isPlayingPayMoneyAudio = false;
    int _effectId = 0;

private:
    float Progress() const;
    void UpdateText();
    void Complete();
};

} // namespace GameLogic

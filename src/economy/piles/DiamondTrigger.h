#pragma once
// A diamond price paid by standing, step by step, like the money trigger.
#include "core/components/MutualTrigger.h"
#include "core/components/SceneEvent.h"
#include "platform/engine/TextMesh.h"

namespace GameLogic {

class DiamondTrigger : public MutualTrigger {
public:
    HATCH_FIELDS(MutualTrigger, onCostChanged, onProgressUpdate, onComplete, _duration, _isUpdateDiamondText,
                 _effectId)

    SceneEvent<int, int> onCostChanged;  // paid so far, price
    SceneEvent<float> onProgressUpdate;  // paid so far / price
    SceneEvent<> onComplete;             // the price has been paid in full

    int Cost() const { return _cost; }
    // Sets the price and the rate per second; raises the progress, not the cost change.
    void SetCost(int price);
    int CurCost() const { return _curCost; }
    // Owners restore a partial payment with it; raises the cost change and the progress.
    void SetCurCost(int value);

    // The amount of one step of deltaTime seconds, never more than the rest.
    int CalculateCost(float deltaTime) const;

    bool IsTriggering() const { return _isTriggering; }

    void Awake() override;
    void OnEnable() override;

protected:
    void OnEnter(Collider* other) override;
    void OnStay(Collider* other) override;
    void OnExit(Collider* other) override;

    int _cost = 1;
    int _curCost = 0;
    float _duration = 1.f;
    double _diamondCostPerSecond = 0.0;
    bool _isTriggering = false;
    bool _isUpdateDiamondText = true;
    Ref<TextMesh> _diamondText;
    bool _isPlayingPayDiamondAudio = false;
    int _effectId = 0;

private:
    int Rest() const;
    float Progress() const;
    void UpdateText();
    void Complete();
};

} // namespace GameLogic

#pragma once
// The three offers of the world reward boxes: money worth some seconds of income, diamonds, or a
// faster vehicle for a while. Each opens the ask-ad window on its page; the window pays and then
// runs the accept action.
#include "economy/ad/IAdRewardConfig.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/lang/BigInteger.h"

#include <string>

class AskAdWindow;

namespace GameLogic::Ad {

class MoneyRewardConfig : public MonoBehaviour, public IAdRewardConfig {
public:
    HATCH_FIELDS(MonoBehaviour, moneyFactor)

    FeatureEnum GetUnlockedFeature() override { return FeatureEnum::Ad_MoneyBox; }
    std::string GetResourceDesc() override;
    Action<> GetOnPlayerTriggerBoxAction() override {
        return Action<>::Bind(this, &MoneyRewardConfig::OnPlayerTriggerBox);
    }
    void RegisterActionOnAcceptAd(const Action<>& action) override { _onAcceptAdAction = action; }

    // The income per second times the factor, fraction dropped; 0 when that is not a number.
    BigInteger CalculateRewardMoney() const;
    void OnPlayerTriggerBox();

    float moneyFactor = 0.f;

private:
    Action<> _onAcceptAdAction;
};

class DiamondRewardConfig : public MonoBehaviour, public IAdRewardConfig {
public:
    HATCH_FIELDS(MonoBehaviour, _diamondValue, _unlockFeature, _isForSign)

    FeatureEnum GetUnlockedFeature() override { return _unlockFeature; }
    std::string GetResourceDesc() override;
    Action<> GetOnPlayerTriggerBoxAction() override {
        return Action<>::Bind(this, &DiamondRewardConfig::OnPlayerTriggerBox);
    }
    void RegisterActionOnAcceptAd(const Action<>& action) override { _onAcceptAdAction = action; }

    void OnPlayerTriggerBox();

    // Set on the scene object; open for set-up in code.
    int _diamondValue = 20;
    FeatureEnum _unlockFeature = FeatureEnum::None;
    bool _isForSign = true;

private:
    Action<> _onAcceptAdAction;
};

class VehicleRewardConfig : public MonoBehaviour, public IAdRewardConfig {
public:
    HATCH_FIELDS(MonoBehaviour, vehicleId, vehicleLeftTime)

    FeatureEnum GetUnlockedFeature() override { return FeatureEnum::None; }
    std::string GetResourceDesc() override;
    Action<> GetOnPlayerTriggerBoxAction() override {
        return Action<>::Bind(this, &VehicleRewardConfig::OnPlayerTriggerBox);
    }
    void RegisterActionOnAcceptAd(const Action<>& action) override { _onAcceptAdAction = action; }

    void OnPlayerTriggerBox();

    std::string vehicleId;
    float vehicleLeftTime = 300.f;

private:
    Action<> _onAcceptAdAction;
};

// Opens the ask-ad window and hands it back; nullptr (logged) when it could not be had.
AskAdWindow* OpenAskAdWindow();

} // namespace GameLogic::Ad

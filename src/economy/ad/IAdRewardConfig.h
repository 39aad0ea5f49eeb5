#pragma once
// What a world reward box offers: the feature that switches it on, its label, what happens when
// the player stops on it and what to run once the player has earned the reward.
#include "economy/features/FeatureEnum.h"
#include "platform/lang/Delegate.h"

#include <string>

namespace GameLogic::Ad {

class IAdRewardConfig {
public:
    virtual ~IAdRewardConfig() = default;

    // None = always on.
    virtual FeatureEnum GetUnlockedFeature() = 0;
    virtual std::string GetResourceDesc() = 0;
    // Every call gives an equal callback, so the box can remove the one it added.
    virtual Action<> GetOnPlayerTriggerBoxAction() = 0;
    virtual void RegisterActionOnAcceptAd(const Action<>& action) = 0;
};

} // namespace GameLogic::Ad

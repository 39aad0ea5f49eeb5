#pragma once
// The world bar over a farm that counts down to its next batch. The farm cannot see the UI, so
// the UI makes the bar (Farm::progressViewFactory) and the farm feeds it each frame.
#include "platform/engine/Math.h"

namespace GameLogic::Homeland {

class IFarmProgressView {
public:
    virtual ~IFarmProgressView() = default;
    virtual void Show(bool isShow) = 0;
    // leftTime is already within 0..totalTime and totalTime at least 1.
    virtual void UpdateInfo(const Vector3& worldPos, int leftTime, int totalTime, int rewardCount) = 0;
};

} // namespace GameLogic::Homeland

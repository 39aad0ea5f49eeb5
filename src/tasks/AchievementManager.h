#pragma once
// The achievements: one running task per group. Start-up calls Init once the game scene has loaded.
#include "library/SingletonBase.h"

class AchievementManager : public VorLabs::SingletonBase<AchievementManager> {
public:
    void Init();
    // How many times start-up has called it.
    int initCount() const { return _initCount; }
    // Whether a completed task waits for its reward to be claimed (the HUD's red dot).
    bool HasWaitingGetRewardTask() const { return false; }

private:
    friend class VorLabs::SingletonBase<AchievementManager>;
    AchievementManager() = default;
    int _initCount = 0;
};

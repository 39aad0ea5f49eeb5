#pragma once
// The egg shop's upgrade window: the level, the time left of a running upgrade, the pay button
// and the ad button.
#include "platform/lang/Delegate.h"
#include "ui/framework/OcclusionFullWinExtend.h"

class EggShopUpgradeWindow : public OcclusionFullWinExtend {
public:
    EggShopUpgradeWindow() = default;

    // Refreshed every frame while the player stays on the shop's upgrade trigger.
    void UpdateSpawnerUpgradePanel(int level, bool isUpgrading, float curTime, const Action<>& onUpgradeClick,
                                   const Action<bool>& onAdClose);

    int level() const { return _level; }
    bool isUpgrading() const { return _isUpgrading; }
    float curTime() const { return _curTime; }

private:
    int _level = 0;
    bool _isUpgrading = false;
    float _curTime = 0.f;
    Action<> _onUpgradeClick;
    Action<bool> _onAdClose;
};

#include "ui/windows/EggShopUpgradeWindow.h"

void EggShopUpgradeWindow::UpdateSpawnerUpgradePanel(int level, bool isUpgrading, float curTime,
                                                     const Action<>& onUpgradeClick, const Action<bool>& onAdClose) {
    _level = level;
    _isUpgrading = isUpgrading;
    _curTime = curTime;
    _onUpgradeClick = onUpgradeClick;
    _onAdClose = onAdClose;
}

#pragma once
// How the homeland's scene objects reach their upgrade window: open it (the filling waits for
// the window to be shown) and find it while it is open.
#include "core/startup/WindowId.h"
#include "platform/lang/Delegate.h"
#include "ui/framework/WindowManager.h"
#include "ui/windows/HomelandUpgradeWindow.h"

namespace GameLogic::Homeland {

inline void OpenHomelandWindow(const Action<>& onOpened) {
    if (WindowManager::IsOpened(WindowId::HOMELAND_UPGRADE) || WindowManager::IsOpening(WindowId::HOMELAND_UPGRADE))
        return;
    WindowManager::Open(WindowId::HOMELAND_UPGRADE, onOpened, {});
}

inline HomelandUpgradeWindow* OpenedHomelandWindow() {
    if (!WindowManager::IsOpened(WindowId::HOMELAND_UPGRADE)) return nullptr;
    return WindowManager::GetWindow<HomelandUpgradeWindow>(WindowId::HOMELAND_UPGRADE);
}

} // namespace GameLogic::Homeland

/*
 * Queues the event hub with ManagerMgr, which updates it from its next pass.
 */
#include "framework/EventManager.h"

#include "framework/ManagerMgr.h"

namespace Framework {

EventManager::EventManager() {
    ManagerMgr::AddManager(this);
}

} // namespace Framework

/*
 * Drives the registered managers from one MonoMgr update listener. AddManager only queues a
 * pointer, so a manager can register from its own constructor; its Priority is first asked when
 * TryAddManager moves the queue into the sorted list, at the start of Update or in Shutdown.
 */
#include "framework/ManagerMgr.h"

#include "framework/MonoMgr.h"
#include "platform/engine/Time.h"
#include "platform/lang/Log.h"

#include <algorithm>

namespace Framework {

std::vector<IManager*> ManagerMgr::_managers;
std::deque<IManager*> ManagerMgr::_managersWait2Add;
bool ManagerMgr::_isInit = false;

void ManagerMgr::Init() {
    if (_isInit) return;
    _isInit = true;
    MonoMgr::inst().AddUpdateListener(&ManagerMgr::Update);
}

void ManagerMgr::ResetForTests() {
    _managers.clear();
    _managersWait2Add.clear();
    _isInit = false;
}

void ManagerMgr::AddManager(IManager* manager) {
    if (manager == nullptr) {
        Debug::LogError("ManagerMgr.AddManager: manager is null");
        return;
    }
    _managersWait2Add.push_back(manager);
}

void ManagerMgr::TryAddManager() {
    if (_managersWait2Add.empty()) return;
    while (!_managersWait2Add.empty()) {
        _managers.push_back(_managersWait2Add.front());
        _managersWait2Add.pop_front();
    }
    // Managers queued with priorities 900, 0 and 800 end up as 0, 800, 900.
    std::stable_sort(_managers.begin(), _managers.end(),
                     [](const IManager* a, const IManager* b) { return a->Priority() < b->Priority(); });
}

void ManagerMgr::Update() {
    TryAddManager();
    // By index against the live count: a manager made during the pass waits in the queue.
    for (std::size_t i = 0; i < _managers.size(); ++i)
        _managers[i]->Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void ManagerMgr::Shutdown() {
    // Unhooked first, while MonoMgr still has its controller: at priority 1000 it shuts down
    // before managers with lower numbers and drops that handle.
    MonoMgr::inst().RemoveUpdateListener(&ManagerMgr::Update);
    TryAddManager();
    for (std::size_t i = _managers.size(); i-- > 0;) _managers[i]->Shutdown();
    _managers.clear();
}

} // namespace Framework

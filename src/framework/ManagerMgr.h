#pragma once
// The per-frame manager loop. Framework managers register from their constructors with
// AddManager and join the loop at the next Update, sorted by ascending Priority (stable, so
// equal priorities keep their order of registration). Main thread only.
//
//   MyMgr::MyMgr() { Framework::ManagerMgr::AddManager(this); }
//   Framework::ManagerMgr::Init();   // hooks Update into MonoMgr's per-frame list, once
#include "framework/IManager.h"

#include <deque>
#include <vector>

namespace Framework {

class ManagerMgr {
public:
    ManagerMgr() = delete;

    static void Init();
    static void AddManager(IManager* manager);
    // Adds the queued managers, then updates every manager with the engine's scaled and unscaled frame time.
    static void Update();
    // Unhooks the loop and shuts every manager down, queued ones included, highest Priority first.
    static void Shutdown();

    // Forgets every manager and the hook, without shutting them down (tests).
    static void ResetForTests();

    static bool IsInit() { return _isInit; }
    static const std::vector<IManager*>& Managers() { return _managers; }

private:
    static void TryAddManager();

    static std::vector<IManager*> _managers;
    static std::deque<IManager*> _managersWait2Add;
    static bool _isInit;
};

} // namespace Framework

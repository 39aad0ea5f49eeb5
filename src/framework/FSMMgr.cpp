#include "framework/FSMMgr.h"

#include "framework/ManagerMgr.h"

namespace Framework {

FSMMgr::FSMMgr() {
    ManagerMgr::AddManager(this);
}

void FSMMgr::Update(float elapseSeconds, float realElapseSeconds) {
    if (fsms.empty()) return;
    // Over a copy: a machine made or destroyed by a state joins or leaves from the next pass.
    std::vector<std::shared_ptr<IFSM>> pass;
    pass.reserve(fsms.size());
    for (const auto& [name, fsm] : fsms) pass.push_back(fsm);
    for (const auto& fsm : pass)
        if (!fsm->IsDestroyed()) fsm->Update(elapseSeconds, realElapseSeconds);
}

} // namespace Framework

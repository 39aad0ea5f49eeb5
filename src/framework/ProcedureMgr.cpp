/*
 * Gathers shared procedures and turns them into one state machine that starts in the entry
 * procedure. Until that machine exists, changing or reading the current procedure logs an error
 * and does nothing else.
 */
#include "framework/ProcedureMgr.h"

#include "framework/FSMMgr.h"
#include "framework/ManagerMgr.h"

namespace Framework {

ProcedureMgr::ProcedureMgr() {
    ManagerMgr::AddManager(this);
}

void ProcedureMgr::AddProcedure(std::shared_ptr<ProcedureBase> procedure) {
    if (!procedure) {
        Debug::LogError("添加的流程为空");
        return;
    }
    procedures.push_back(std::move(procedure));
}

void ProcedureMgr::SetEntryProcedure(std::shared_ptr<ProcedureBase> procedure) {
    if (!procedure) {
        Debug::LogError("设置的入口流程为空");
        return;
    }
    // Only remembered here: the machine's states come from AddProcedure alone, so the entry must
    // be added there as well.
    entryProcedure = std::move(procedure);
}

void ProcedureMgr::CreateProcedureFSM() {
    if (!entryProcedure) {
        Debug::LogError("设置的入口流程为空");
        return;
    }
    // A vector of derived pointers does not convert as a whole, so the range constructor converts
    // them one by one; the manager keeps its own references.
    std::vector<std::shared_ptr<FSMState<ProcedureMgr>>> states(procedures.begin(), procedures.end());
    auto created = FSMMgr::inst().CreateFSM<ProcedureMgr>("", this, states);
    if (!created) return;  // the refusal is already logged
    fsm = std::move(created);
    // typeid on a dereferenced polymorphic object names its run-time class, here InitProcedure,
    // not ProcedureBase.
    const ProcedureBase& entry = *entryProcedure;
    fsm->StartFSM(typeid(entry));
}

void ProcedureMgr::ChangeProcedure(const std::type_info& type) {
    if (!fsm) {
        Debug::LogError("状态机为空，无法切换状态");
        return;
    }
    fsm->ChangeState(type);
}

ProcedureBase* ProcedureMgr::CurrentProcedure() const {
    if (!fsm) {
        Debug::LogError("当前流程为空");
        return nullptr;
    }
    return dynamic_cast<ProcedureBase*>(fsm->CurrentState());
}

} // namespace Framework

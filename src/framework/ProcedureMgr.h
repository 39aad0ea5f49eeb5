#pragma once
// Builds and holds the one procedure machine (named after this class's full name).
// Procedures are updated by FSMMgr; this manager's own Update does nothing.
//
//   auto& pm = Framework::ProcedureMgr::inst();
//   auto init = std::make_shared<InitProcedure>();
//   pm.AddProcedure(init);
//   pm.AddProcedure(std::make_shared<GameProcedure>());
//   pm.SetEntryProcedure(init);
//   pm.CreateProcedureFSM();          // InitProcedure::OnEnter runs in here
//   pm.ChangeProcedure<GameProcedure>();
#include "framework/FSM.h"
#include "framework/IManager.h"
#include "framework/ProcedureBase.h"
#include "library/SingletonBase.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Framework {

class ProcedureMgr final : public VorLabs::SingletonBase<ProcedureMgr>, public IManager {
public:
    void AddProcedure(std::shared_ptr<ProcedureBase> procedure);
    void SetEntryProcedure(std::shared_ptr<ProcedureBase> procedure);

    // Makes the machine from the procedures added so far and starts it in the entry procedure.
    // Logs and does nothing when there is no entry procedure or the machine cannot be made.
    void CreateProcedureFSM();

    template <class T>
    void ChangeProcedure() {
        ChangeProcedure(typeid(T));
    }
    void ChangeProcedure(const std::type_info& type);

    // The current state as a procedure, or none.
    ProcedureBase* CurrentProcedure() const;
    const std::shared_ptr<FSM<ProcedureMgr>>& ProcedureFSM() const { return fsm; }

    int Priority() const override { return 10000; }
    void Update(float, float) override {}
    void Shutdown() override {}

private:
    friend class VorLabs::SingletonBase<ProcedureMgr>;
    ProcedureMgr();

    std::vector<std::shared_ptr<ProcedureBase>> procedures;
    std::shared_ptr<ProcedureBase> entryProcedure;
    std::shared_ptr<FSM<ProcedureMgr>> fsm;
};

} // namespace Framework

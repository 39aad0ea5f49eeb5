/*
 * Drives ProcedureMgr through its set-up order: add procedures, choose the entry one, then create
 * the machine, which enters that procedure within the same call. Updates come either from a direct
 * call to FSMMgr or from engine frames once ManagerMgr is hooked in. The refusal tests compare the
 * exact log lines and check that no machine was made or started.
 */
#include "framework/FSMMgr.h"
#include "framework/ManagerMgr.h"
#include "framework/ProcedureMgr.h"

#include "LogCapture.h"

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Framework;

namespace {

// Counts entries, so tests can tell a machine that never started (0) from one that was started
// again (2).
struct LoadProcedure : ProcedureBase {
    int entered = 0;
    void OnEnter(Machine* fsm) override {
        ProcedureBase::OnEnter(fsm);
        ++entered;
    }
};
struct PlayProcedure : ProcedureBase {};

} // namespace

TEST(ProcedureMgr, StartsInTheEntryProcedureInsideCreate) {
    LogCapture log;
    auto& pm = ProcedureMgr::inst();
    auto load = std::make_shared<LoadProcedure>();
    pm.AddProcedure(load);
    pm.AddProcedure(std::make_shared<PlayProcedure>());
    pm.SetEntryProcedure(load);
    pm.CreateProcedureFSM();
    EXPECT_EQ(load->entered, 1);
    EXPECT_EQ(pm.CurrentProcedure(), load.get());
    EXPECT_TRUE(FSMMgr::inst().HasFSM("Framework.ProcedureMgr"));

    // Procedures advance through FSMMgr's update.
    FSMMgr::inst().Update(0.2f, 0.2f);
    // The state time was 0 on entry, so a single update of 0.2 gives exactly 0.2.
    EXPECT_FLOAT_EQ(pm.ProcedureFSM()->CurrentStateTime(), 0.2f);

    // The target is picked by its class, so no pointer to the added PlayProcedure is needed.
    pm.ChangeProcedure<PlayProcedure>();
    EXPECT_NE(dynamic_cast<PlayProcedure*>(pm.CurrentProcedure()), nullptr);
    EXPECT_EQ(pm.ProcedureFSM()->LastState(), load.get());
    EXPECT_TRUE(log.Errors().empty());

    // A second create is refused by FSMMgr and keeps the running machine.
    pm.CreateProcedureFSM();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"已经存在状态机：Framework.ProcedureMgr"});
    EXPECT_NE(dynamic_cast<PlayProcedure*>(pm.CurrentProcedure()), nullptr);
    // Still 1: the refused create did not enter the entry procedure a second time.
    EXPECT_EQ(load->entered, 1);
}

TEST(ProcedureMgr, RefusedArgumentsAndMissingMachine) {
    LogCapture log;
    auto& pm = ProcedureMgr::inst();
    pm.AddProcedure(nullptr);
    pm.SetEntryProcedure(nullptr);
    EXPECT_EQ(pm.CurrentProcedure(), nullptr);
    pm.ChangeProcedure<PlayProcedure>();
    // Each of the four calls logs one line, in call order. Asking for the current procedure counts
    // too: without a machine it returns null and logs.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"添加的流程为空", "设置的入口流程为空", "当前流程为空",
                                                      "状态机为空，无法切换状态"}));
}

TEST(ProcedureMgr, NoEntryProcedureCreatesNothing) {
    LogCapture log;
    auto& pm = ProcedureMgr::inst();
    // Adding a procedure does not make it the entry one; without SetEntryProcedure the create
    // stops before anything reaches FSMMgr.
    pm.AddProcedure(std::make_shared<PlayProcedure>());
    pm.CreateProcedureFSM();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"设置的入口流程为空"});
    EXPECT_EQ(pm.ProcedureFSM(), nullptr);
    EXPECT_FALSE(FSMMgr::inst().HasFSM<ProcedureMgr>());
}

TEST(ProcedureMgr, MachineThatCannotBeMadeIsNotStarted) {
    LogCapture log;
    auto& pm = ProcedureMgr::inst();
    auto load = std::make_shared<LoadProcedure>();
    pm.AddProcedure(load);
    // A machine tells its states apart by class, so a second object of the same class makes the
    // creation fail, and the entry procedure is never entered.
    pm.AddProcedure(std::make_shared<LoadProcedure>());  // the same class twice
    pm.SetEntryProcedure(load);
    pm.CreateProcedureFSM();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"状态机状态重复"});
    EXPECT_EQ(pm.ProcedureFSM(), nullptr);
    EXPECT_EQ(load->entered, 0);
}

namespace {

struct RunProcedure : ProcedureBase {
    // Must be set before the machine can enter this procedure, since OnEnter writes through it
    // without a check.
    std::vector<std::string>* journal = nullptr;
    void OnEnter(Machine* fsm) override {
        ProcedureBase::OnEnter(fsm);
        journal->push_back("run.enter");
    }
};

// Hooks the loop in from its enter step, as start-up's loading procedure does.
struct BootProcedure : ProcedureBase {
    std::vector<std::string>* journal = nullptr;
    void OnEnter(Machine* fsm) override {
        ProcedureBase::OnEnter(fsm);
        journal->push_back("boot.enter");
        // Runs inside CreateProcedureFSM, so the loop is hooked in before the first engine step.
        ManagerMgr::Init();
    }
    void OnUpdate(Machine* fsm, float dt, float realDt) override {
        ProcedureBase::OnUpdate(fsm, dt, realDt);
        journal->push_back("boot.update");
        // With steps of 0.02 the state time reads 0.02, 0.04 and 0.06, so the switch comes in the
        // third update.
        if (fsm->CurrentStateTime() >= 0.05f) ChangeState<RunProcedure>(fsm);
    }
};

} // namespace

TEST(ProcedureMgr, MachineMadeBeforeTheLoopRunsFromTheFrameAfterItsEntry) {
    Engine::Reset();
    std::vector<std::string> journal;
    auto boot = std::make_shared<BootProcedure>();
    auto run = std::make_shared<RunProcedure>();
    boot->journal = &journal;
    run->journal = &journal;
    auto& pm = ProcedureMgr::inst();
    pm.AddProcedure(boot);
    pm.AddProcedure(run);
    pm.SetEntryProcedure(boot);
    pm.CreateProcedureFSM();
    EXPECT_EQ(journal, std::vector<std::string>{"boot.enter"});  // before any manager update

    Engine::Step(0.02f);
    // The first frame after the entry already updates the procedure, and the entry step is not
    // repeated.
    EXPECT_EQ(journal, (std::vector<std::string>{"boot.enter", "boot.update"}));
    Engine::Step(0.02f);
    Engine::Step(0.02f);
    EXPECT_EQ(pm.CurrentProcedure(), run.get());
    EXPECT_EQ(journal.back(), "run.enter");
}

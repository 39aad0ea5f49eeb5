/*
 * Checks the life of a state machine and of the manager that keeps machines by name. Building a
 * machine initialises its states, StartFSM enters a chosen one, Update passes time to it,
 * ChangeState leaves it and enters the next, and ShotDown leaves and destroys. States and outside
 * listeners write each step to a list, and whole lists are compared, so an extra or misplaced step
 * fails too. Refused calls are checked through the captured log and the unchanged machine.
 */
#include "framework/FSM.h"
#include "framework/FSMMgr.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Framework;

namespace {

// Empty because the machine needs only a pointer to it and its type, which also serves as the
// default name in the manager.
struct Owner {};

// Records every step it takes into a shared journal.
struct JournalState : FSMState<Owner> {
    explicit JournalState(std::vector<std::string>* journal, std::string tag) : journal(journal), tag(std::move(tag)) {}
    void OnInit(Machine* fsm) override {
        FSMState::OnInit(fsm);
        journal->push_back(tag + ".init");
    }
    void OnEnter(Machine* fsm) override {
        FSMState::OnEnter(fsm);
        journal->push_back(tag + ".enter");
    }
    void OnUpdate(Machine* fsm, float dt, float realDt) override {
        FSMState::OnUpdate(fsm, dt, realDt);
        lastDt = dt;
        lastRealDt = realDt;
        journal->push_back(tag + ".update");
    }
    void OnLeave(Machine* fsm) override {
        FSMState::OnLeave(fsm);
        journal->push_back(tag + ".leave");
    }
    void OnDestroy(Machine* fsm) override {
        FSMState::OnDestroy(fsm);
        journal->push_back(tag + ".destroy");
    }
    std::vector<std::string>* journal;
    std::string tag;
    float lastDt = -1.f;
    float lastRealDt = -1.f;
};

// States are found by their class and a machine takes one of each, so equal behaviour still needs
// separate types.
struct Walk : JournalState {
    using JournalState::JournalState;
};
struct Sprint : JournalState {
    using JournalState::JournalState;
};
// Never given to a machine; it serves as the state that cannot be found.
struct Fly : JournalState {
    using JournalState::JournalState;
};

class FSMFixture : public ::testing::Test {
protected:
    // Keeps its own pointers to both states so tests can look inside them later. The init entries
    // are already in the journal on return, so tests that compare later steps clear it first.
    std::shared_ptr<FSM<Owner>> Make() {
        walk = std::make_shared<Walk>(&journal, "walk");
        run = std::make_shared<Sprint>(&journal, "sprint");
        return std::make_shared<FSM<Owner>>("m", &owner, std::vector<FSM<Owner>::StatePtr>{walk, run});
    }
    Owner owner;
    std::vector<std::string> journal;
    std::shared_ptr<Walk> walk;
    std::shared_ptr<Sprint> run;
    LogCapture log;
};

} // namespace

TEST_F(FSMFixture, ConstructionInitialisesStatesInOrderAndStaysStopped) {
    auto fsm = Make();
    EXPECT_EQ(journal, (std::vector<std::string>{"walk.init", "sprint.init"}));
    EXPECT_EQ(walk->FSM(), fsm.get());
    EXPECT_EQ(fsm->CurrentState(), nullptr);
    EXPECT_FALSE(fsm->IsDestroyed());
    EXPECT_EQ(fsm->GetState<Sprint>(), run.get());
    EXPECT_EQ(fsm->GetState<Fly>(), nullptr);
    EXPECT_EQ(fsm->ownerType(), std::type_index(typeid(Owner)));
}

TEST_F(FSMFixture, RefusedConstruction) {
    struct Case {
        const char* what;
        std::vector<FSM<Owner>::StatePtr> states;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"missing state", {std::make_shared<Walk>(&journal, "w"), nullptr}, "状态机状态为空"},
        {"repeated class", {std::make_shared<Walk>(&journal, "w1"), std::make_shared<Walk>(&journal, "w2")}, "状态机状态重复"},
    };
    for (const Case& c : cases) {
        // Drops the previous case's message, so each comparison sees one error.
        log.Reset();
        EXPECT_THROW(FSM<Owner>("m", &owner, c.states), ArgumentException) << c.what;
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.error}) << c.what;
    }
    // A missing owner is logged but the machine is made.
    log.Reset();
    // The empty state list adds no error of its own: the owner message is the only one.
    FSM<Owner> ownerless("m", nullptr, {});
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"状态机持有者为空"});
}

TEST_F(FSMFixture, StartChangeAndUpdate) {
    auto fsm = Make();
    journal.clear();
    fsm->StartFSM<Walk>();
    EXPECT_EQ(fsm->CurrentState(), walk.get());
    // State time grows by the first value, 0.25, while 0.5 is only handed to the state.
    fsm->Update(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.25f);
    EXPECT_FLOAT_EQ(walk->lastRealDt, 0.5f);

    fsm->ChangeState<Sprint>();
    EXPECT_EQ(fsm->CurrentState(), run.get());
    EXPECT_EQ(fsm->LastState(), walk.get());
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.f);
    // The first update after a change counts a whole frame.
    fsm->Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.1f);

    // Changing to the current state leaves and re-enters it.
    fsm->ChangeState<Sprint>();
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"walk.enter", "walk.update", "walk.leave", "sprint.enter",
                                                 "sprint.update", "sprint.leave", "sprint.enter"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(FSMFixture, TimeScaleZeroFreezesStateTimeButRealTimeArrives) {
    auto fsm = Make();
    fsm->StartFSM<Walk>();
    fsm->Update(0.f, 0.016f);
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.f);
    EXPECT_FLOAT_EQ(walk->lastDt, 0.f);
    EXPECT_FLOAT_EQ(walk->lastRealDt, 0.016f);
}

TEST_F(FSMFixture, RefusedStartAndChangeKeepTheMachineAsItWas) {
    // The name comes without a namespace, and refusal messages below end with it.
    const std::string flyName = std::string(TypeFullNameOf(typeid(Fly)));
    EXPECT_EQ(flyName, "Fly");

    auto fsm = Make();
    fsm->ChangeState<Sprint>();  // not started
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"当前状态为空，无法切换状态"});

    log.Reset();
    // An unknown class leaves the machine stopped but still usable, as the start of Walk below
    // shows.
    fsm->StartFSM<Fly>();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"下一个状态为空，无法切换状态：" + flyName});
    EXPECT_EQ(fsm->CurrentState(), nullptr);

    fsm->StartFSM<Walk>();
    fsm->Update(0.5f, 0.5f);
    journal.clear();
    log.Reset();
    fsm->StartFSM<Sprint>();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"状态机已启动，无法重复启动状态机：" + std::string(TypeFullNameOf(typeid(Sprint)))});
    EXPECT_EQ(fsm->CurrentState(), walk.get());
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.5f);

    log.Reset();
    // The target is looked up before the current state is left, which is why the journal stays
    // empty.
    fsm->ChangeState<Fly>();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"下一个状态为空，无法切换状态：" + flyName});
    EXPECT_EQ(fsm->CurrentState(), walk.get());
    EXPECT_TRUE(journal.empty());  // the current state was not left
}

TEST_F(FSMFixture, StateAsksItsMachineToChange) {
    auto fsm = Make();
    fsm->StartFSM<Walk>();
    walk->ChangeState<Sprint>(fsm.get());
    EXPECT_EQ(fsm->CurrentState(), run.get());

    // A null machine is refused, although the state already knows its machine from init.
    walk->ChangeState<Walk>(nullptr);
    walk->ChangeState(fsm.get(), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"状态机为空，无法切换状态", "需要切换的状态为空，无法切换"}));
    EXPECT_EQ(fsm->CurrentState(), run.get());
}

TEST_F(FSMFixture, ShotDownLeavesDestroysAndKeepsLastState) {
    auto fsm = Make();
    fsm->StartFSM<Walk>();
    fsm->ChangeState<Sprint>();
    fsm->SetOrAddData("k", 1);
    journal.clear();
    fsm->ShotDown();
    // Only the current state is left, but both are destroyed, in the order they were given.
    EXPECT_EQ(journal, (std::vector<std::string>{"sprint.leave", "walk.destroy", "sprint.destroy"}));
    EXPECT_EQ(fsm->CurrentState(), nullptr);
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.f);
    EXPECT_TRUE(fsm->IsDestroyed());
    EXPECT_FALSE(fsm->HasData("k"));
    EXPECT_EQ(fsm->GetState<Walk>(), nullptr);
    // Even with the states dropped by everyone else, the last one left stays readable.
    walk.reset();
    run.reset();
    // The machine shares ownership of its last state; the final leave made that Sprint, replacing
    // the Walk recorded by the change.
    ASSERT_NE(fsm->LastState(), nullptr);
    EXPECT_EQ(static_cast<JournalState*>(fsm->LastState())->tag, "sprint");
}

// A state's events, heard by a listener outside the state: each carries its machine (and the
// update its two times), and a leave is heard with the leaving state already recorded as the last
// one while it is still current. A removed listener hears nothing more.
TEST_F(FSMFixture, StateEventsReachTheirListenersInLifeOrder) {
    struct Plain : FSMState<Owner> {};
    struct Other : FSMState<Owner> {};
    // Listens to one state and checks the machine's condition at the moment of the event. It
    // learns its machine from the init event, and later events must bring the same one.
    struct Ear {
        std::vector<std::string>* heard;
        std::string tag;
        FSMState<Owner>* state;
        FSM<Owner>* machine = nullptr;
        void Check(FSM<Owner>* fsm) const { EXPECT_EQ(fsm, machine) << tag; }
        void Init(FSM<Owner>* fsm) {
            machine = fsm;
            EXPECT_EQ(state->FSM(), fsm) << "the machine is set before the event";
            heard->push_back(tag + ".init");
        }
        void Enter(FSM<Owner>* fsm) {
            Check(fsm);
            EXPECT_EQ(fsm->CurrentState(), state);
            EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.f);
            heard->push_back(tag + ".enter");
        }
        void Update(FSM<Owner>* fsm, float dt, float realDt) {
            Check(fsm);
            // std::to_string writes six decimals, so 0.25 becomes 0.250000; the times used are
            // exact in binary and do not round.
            heard->push_back(tag + ".update " + std::to_string(dt) + " " + std::to_string(realDt));
        }
        void Leave(FSM<Owner>* fsm) {
            Check(fsm);
            EXPECT_EQ(fsm->LastState(), state) << "recorded as the last state before the event";
            EXPECT_EQ(fsm->CurrentState(), state) << "still current while it leaves";
            heard->push_back(tag + ".leave");
        }
        void Destroy(FSM<Owner>* fsm) {
            Check(fsm);
            heard->push_back(tag + ".destroy");
        }
        // Binds to this object's address, so it must stay in place while the state can still raise
        // events.
        void Hook(FSMState<Owner>& s) {
            s.OnInitEvent += Action<FSM<Owner>*>::Bind(this, &Ear::Init);
            s.OnEnterEvent += Action<FSM<Owner>*>::Bind(this, &Ear::Enter);
            s.OnUpdateEvent += Action<FSM<Owner>*, float, float>::Bind(this, &Ear::Update);
            s.OnLeaveEvent += Action<FSM<Owner>*>::Bind(this, &Ear::Leave);
            s.OnDestroyEvent += Action<FSM<Owner>*>::Bind(this, &Ear::Destroy);
        }
    };
    auto plain = std::make_shared<Plain>();
    auto other = std::make_shared<Other>();
    std::vector<std::string> heard;
    Ear plainEar{&heard, "plain", plain.get()};
    Ear otherEar{&heard, "other", other.get()};
    // Hooked before the machine is built, since init is raised during its construction and would
    // be missed.
    plainEar.Hook(*plain);
    otherEar.Hook(*other);

    FSM<Owner> fsm("events", &owner, {plain, other});
    fsm.StartFSM<Plain>();
    fsm.Update(0.25f, 0.5f);
    fsm.ChangeState<Other>();
    fsm.Update(0.125f, 0.125f);
    // A new handler with the same object and method matches the stored one, so the original need
    // not have been kept. The update that follows therefore leaves no entry.
    other->OnUpdateEvent -= Action<FSM<Owner>*, float, float>::Bind(&otherEar, &Ear::Update);
    fsm.Update(1.f, 1.f);
    fsm.ShotDown();
    EXPECT_EQ(heard, (std::vector<std::string>{"plain.init", "other.init", "plain.enter",
                                               "plain.update 0.250000 0.500000", "plain.leave", "other.enter",
                                               "other.update 0.125000 0.125000", "other.leave", "plain.destroy",
                                               "other.destroy"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(FSMFixture, Data) {
    auto fsm = Make();
    // A key with an empty value exists, yet reading it gives the fallback just as a missing key
    // does.
    fsm->SetOrAddData("none", std::any{});
    fsm->SetOrAddData("n", 5);
    fsm->SetOrAddData("n", 6);
    EXPECT_TRUE(fsm->HasData("none"));
    EXPECT_EQ(std::any_cast<int>(fsm->GetData("none", 9)), 9);
    EXPECT_EQ(std::any_cast<int>(fsm->GetData("missing", 9)), 9);
    EXPECT_EQ(std::any_cast<int>(fsm->GetData("n", 9)), 6);
    EXPECT_EQ(fsm->GetData<int>("n"), 6);
    // Without a fallback, a missing key reads as 0 for int.
    EXPECT_EQ(fsm->GetData<int>("missing"), 0);
}

TEST(FSMMgr, CreateDestroyAndUpdate) {
    LogCapture log;
    Owner owner;
    std::vector<std::string> journal;
    auto& mgr = FSMMgr::inst();
    const std::string ownerName = std::string(TypeFullNameOf<Owner>());

    // An empty name is replaced by the owner's type name, so the machine is found by type and by
    // that name alike.
    auto fsm = mgr.CreateFSM<Owner>("", &owner, {std::make_shared<Walk>(&journal, "walk")});
    ASSERT_NE(fsm, nullptr);
    EXPECT_EQ(fsm->Name(), ownerName);
    EXPECT_EQ(fsm->CurrentState(), nullptr);  // not started
    EXPECT_TRUE(mgr.HasFSM<Owner>());
    EXPECT_TRUE(mgr.HasFSM(typeid(Owner)));
    EXPECT_TRUE(mgr.HasFSM(ownerName));

    // Same empty name, same key: the second request is refused with null and the first machine
    // stays.
    EXPECT_EQ(mgr.CreateFSM<Owner>("", &owner, {}), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"已经存在状态机：" + ownerName});
    // A refused state list registers nothing.
    log.Reset();
    // The repeated class is refused as in direct construction, but the manager answers with null
    // where that throws.
    EXPECT_EQ(mgr.CreateFSM<Owner>("dup", &owner,
                                   {std::make_shared<Walk>(&journal, "a"), std::make_shared<Walk>(&journal, "b")}),
              nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"状态机状态重复"});
    EXPECT_FALSE(mgr.HasFSM("dup"));

    fsm->StartFSM<Walk>();
    mgr.Update(0.5f, 1.f);
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.5f);

    log.Reset();
    mgr.DestoryFSM<Owner>("nope");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"不存在状态机：nope"});
    // The empty name again means the owner's type. The test's own pointer keeps the machine
    // readable after it is shut down and removed.
    mgr.DestoryFSM<Owner>("");
    EXPECT_TRUE(fsm->IsDestroyed());
    EXPECT_FALSE(mgr.HasFSM<Owner>());
    mgr.Update(0.5f, 1.f);  // nothing left to update
}

TEST(FSMMgr, ShutdownForgetsMachinesWithoutShuttingThemDown) {
    Owner owner;
    std::vector<std::string> journal;
    auto fsm = FSMMgr::inst().CreateFSM<Owner>("m", &owner, {std::make_shared<Walk>(&journal, "walk")});
    fsm->StartFSM<Walk>();
    // Clears the manager's list only: no leave or destroy step runs, and the test's pointer keeps
    // the running machine alive.
    FSMMgr::inst().Shutdown();
    EXPECT_FALSE(FSMMgr::inst().HasFSM("m"));
    EXPECT_FALSE(fsm->IsDestroyed());
    EXPECT_NE(fsm->CurrentState(), nullptr);
}

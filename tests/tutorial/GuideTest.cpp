/*
 * Exercises the tutorial guides by building behaviour trees from JSON, stepping the engine by hand
 * and then reading tree states, logged lines, windows and the time scale. Events, commands and
 * calls on the guide manager go in between frames, and their effect is checked either at once or a
 * fixed number of frames later. The managers, event slots, window manager and time scale are
 * shared by everything in the process, so listeners are removed and the fixture resets the engine
 * side after each test. Set-up order matters: an object that reads its set-up when it wakes stays
 * inactive until that set-up is complete, and windows are registered before one is opened. The
 * later tests also read the scene and task tables from the asset folder and compare them with each
 * other.
 */
#include "economy/EconomyTestSupport.h"

#include "core/runtime/CommandManager.h"
#include "core/startup/WinTool.h"
#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "homeland/BuildingManager.h"
#include "homeland/FarmManager.h"
#include "homeland/FarmerManager.h"
#include "homeland/RoadManager.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/PlayableDirector.h"
#include "platform/engine/Resources.h"
#include "platform/lang/Json.h"
#include "platform/lang/TypeName.h"
#include "platform/ui/GObject.h"
#include "tutorial/GuideController.h"
#include "tutorial/GuideLine.h"
#include "tutorial/GuideStateObjectSwitcher.h"
#include "tutorial/GuideManager.h"
#include "tutorial/IGuideableWindow.h"
#include "tutorial/tasks/GuideTasks.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/windows/GetNewSpawnerWindow.h"
#include "ui/windows/GuideWindow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using BT::BehaviorTree;
using BT::TaskStatus;
using cfg::EnumAddition;
using cfg::EnumEggType;
using GameLogic::MsgType;
using Tutorial::GuideController;
using Tutorial::GuideManager;

namespace {

class GuideFixture : public econtest::EconomyFixture {
protected:
    // Runs the base set-up first, then points resource lookups at the same asset folder the scene
    // and config checks read their files from.
    void SetUp() override {
        EconomyFixture::SetUp();
        Resources::SetRoot(HATCH_ASSETS_DIR);
    }
    // Undoes the set-up in reverse: windows go first, then the engine and its objects, and the
    // economy base last. The time scale is set back to 1 explicitly, because a guide can stop the
    // clock and a test that breaks off during such a pause would otherwise hand a stopped clock
    // on.
    void TearDown() override {
        WindowManager::ResetForTests();
        Engine::Reset();
        Time::SetTimeScale(1.f);
        EconomyFixture::TearDown();
    }

    // A tree on its own object (below `parent` when given), from data; not started.
    static BehaviorTree* Tree(const std::string& name, const std::string& data, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name);
        if (parent != nullptr) g->transform()->SetParent(parent);
        auto* tree = g->AddComponent<BehaviorTree>();
        // Cleared before the data is loaded, so that loading does not start the tree. Callers
        // start it with Enable(), which lets them raise events or set up records first and know
        // that the tree was not yet running.
        tree->startWhenEnabled = false;
        tree->Load(JsonUtil::Parse(data));
        return tree;
    }
    // Advances game time by n * dt while the time scale is 1; the default makes ten frames one
    // second. The frame counts in the tests are worked out against this step, so changing the
    // default shifts what they expect: a wait of 0.25 s needs three steps of elapsed time (0.1,
    // 0.2, 0.3).
    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Engine::Step(dt);
    }
};

// Repeats a 0.05 s wait without end, so the tree leaves the Running state only when something
// outside pauses or stops it. The wait is shorter than a default frame.
const char* kForever = R"({"root":{"type":"Repeater","fields":{"repeatForever":true},"children":[{"type":"Wait","fields":{"waitTime":0.05}}]}})";
// Ends by itself, but not within the first two default frames, which leaves time to look at the
// stack while it still runs.
const char* kShort = R"({"root":{"type":"Wait","fields":{"waitTime":0.25}}})";

// A controller with a main tree and the child trees A (short) and B (never ends) under "SubGuide".
struct GuideScene {
    // These pointers are borrowed: the struct frees nothing. Once a test destroys the controller's
    // object, the pointers of that scene must not be used any more.
    GuideController* controller = nullptr;
    BehaviorTree* main = nullptr;
    BehaviorTree* a = nullptr;
    BehaviorTree* b = nullptr;
};

// Builds the hierarchy name -> SubGuide -> A and B, with the main tree on the same object as the
// controller. No tree is started here; a test steps one frame before it looks for the main tree on
// the stack. The name shows up in the stack lists and in the manager's log lines, so two scenes in
// one test need different names.
GuideScene MakeGuideScene(const std::string& name = "Guide") {
    GuideScene s;
    GameObject* root = GameObject::Create(name);
    root->SetActive(false); // everything in place before it wakes, as a scene load does
    s.main = root->AddComponent<BehaviorTree>();
    s.main->startWhenEnabled = false;
    s.main->Load(JsonUtil::Parse(kForever));
    GameObject* sub = GameObject::Create("SubGuide");
    sub->transform()->SetParent(root->transform());
    // Each tuple carries the address of a member of `s`, so the body can fill s.a and s.b through
    // `*tree` without a second copy of the code.
    for (auto [tree, treeName, data] : {std::tuple{&s.a, "A", kShort}, std::tuple{&s.b, "B", kForever}}) {
        GameObject* g = GameObject::Create(treeName);
        g->transform()->SetParent(sub->transform());
        *tree = g->AddComponent<BehaviorTree>();
        (*tree)->startWhenEnabled = false;
        (*tree)->Load(JsonUtil::Parse(data));
    }
    // Added last, when the main tree and both child trees are already in place below the object.
    s.controller = root->AddComponent<GuideController>();
    // Waking the object is what brings the controller to life, so nothing that it should find may
    // be added after this.
    root->SetActive(true);
    return s;
}

// Turns the stack into object names in its own order, bottom first: {"Guide", "A"} means that A
// lies on top of the main tree. Comparing names gives readable failures where pointers would print
// as addresses.
std::vector<std::string> Names(const std::vector<BehaviorTree*>& stack) {
    std::vector<std::string> out;
    for (auto* t : stack) out.push_back(t->gameObject()->name());
    return out;
}

} // namespace

// The finished map: only true counts, every true raises the finish event, and it survives a restart.
TEST_F(GuideFixture, FinishedGuidesAreRememberedAndAnnouncedAndSurviveARestart) {
    // The lambda reports through its return value: 0 is the good outcome, 1 means "first" counted
    // as finished before it was set, and 2 means the two entries read back wrongly after they were
    // set.
    RunEarlierSession([] {
        GuideManager& m = GuideManager::inst();
        if (m.IsGuideFinished("first")) return 1;
        m.SetGuideState("first", true);
        m.SetGuideState("second", false);
        return m.IsGuideFinished("first") && !m.IsGuideFinished("second") ? 0 : 2;
    });
    // These answers come from what the earlier session left behind, as this session has set
    // nothing yet.
    GuideManager& m = GuideManager::inst();
    EXPECT_TRUE(m.IsGuideFinished("first"));
    EXPECT_FALSE(m.IsGuideFinished("second"));
    EXPECT_EQ(m.guideBlackboard().count("second"), 1u); // a false entry is kept

    std::vector<std::string> finished;
    // Kept in a named variable because the same listener has to be passed to both += and -=. It
    // captures the local `finished` by reference, so it must be taken off the event before the
    // test returns.
    auto listener = ::Action<const std::string&>([&](const std::string& id) { finished.push_back(id); });
    MsgType::ON_GUIDE_FINISH += listener;
    // Four calls with two announcements expected: setting "third" to true twice raises the event
    // twice, a false state raises nothing, and an id of blanks is turned away with an error line.
    m.SetGuideState("third", true);
    m.SetGuideState("third", true);
    m.SetGuideState("fourth", false);
    m.SetGuideState("  ", true);
    MsgType::ON_GUIDE_FINISH -= listener;
    EXPECT_EQ(finished, (std::vector<std::string>{"third", "third"}));
    EXPECT_FALSE(m.IsGuideFinished(""));
    // One line comes from setting the state of the blank id, the other from asking about the empty
    // one.
    EXPECT_EQ(Count(LogLevel::Error, "GuideManager: guideId is null or empty"), 2);
    // The new entries leave the manager marked as changed.
    EXPECT_TRUE(m.IsDirty());
}

// The stack: a child pauses the tree below and leaves when it ends; the one below resumes next frame.
TEST_F(GuideFixture, ChildTreesPauseTheTreeBelowAndLeaveTheStackWhenTheyEnd) {
    GuideScene s = MakeGuideScene();
    // The controller needs a frame before the main tree is on the stack and running.
    Frames(1);
    EXPECT_EQ(Names(s.controller->runningGuideBehaviors()), (std::vector<std::string>{"Guide"}));
    EXPECT_EQ(s.main->state(), BehaviorTree::State::Running);

    // Goes through the command manager by name, as a row of the task table does. The pause of the
    // main tree and the push of A are checked without a frame in between, so both must happen
    // inside the call.
    CommandManager::inst().ExecuteCommand("GuideManager.StartGuide", "A");
    EXPECT_EQ(s.main->state(), BehaviorTree::State::Paused);
    EXPECT_EQ(Names(s.controller->runningGuideBehaviors()), (std::vector<std::string>{"Guide", "A"}));
    // A waits 0.25 s in steps of 0.1 s, so the test looks after three frames and finds the main
    // tree still paused; by the fourth A has ended and left the stack.
    Frames(3);
    EXPECT_EQ(s.main->state(), BehaviorTree::State::Paused); // waits while A runs
    Frames(1);
    EXPECT_EQ(s.a->state(), BehaviorTree::State::Ended);
    EXPECT_EQ(Names(s.controller->runningGuideBehaviors()), (std::vector<std::string>{"Guide"}));
    // Leaving the stack and resuming the tree below are separate steps, and the second one takes
    // this extra frame.
    Frames(1);
    EXPECT_EQ(s.main->state(), BehaviorTree::State::Running); // resumed by the controller's frame step

    // The top again only warns; a deeper tree moves to the top.
    GuideManager::inst().StartGuide("B");
    // B is already on top from the call before, so this one changes nothing on the stack and logs
    // a single warning.
    GuideManager::inst().StartGuide("B");
    EXPECT_EQ(Count(LogLevel::Warning, "GuideController: guideTree B is already running"), 1);
    // The stack goes from Guide, B to Guide, B, A and then to Guide, A, B: the last call moves the
    // existing entry of B up and does not add a second one.
    GuideManager::inst().StartGuide("A");
    GuideManager::inst().StartGuide("B");
    EXPECT_EQ(Names(s.controller->runningGuideBehaviors()), (std::vector<std::string>{"Guide", "A", "B"}));
    EXPECT_EQ(s.a->state(), BehaviorTree::State::Paused);

    // A child that ends off the top is removed from its place; the top keeps running.
    s.a->Enable();
    // A was enabled directly, without the controller, so it runs below B. Four frames are enough
    // for its 0.25 s wait to end while B is still on top.
    Frames(4);
    EXPECT_EQ(Names(s.controller->runningGuideBehaviors()), (std::vector<std::string>{"Guide", "B"}));
    EXPECT_EQ(Count(LogLevel::Warning, "Finished guideTree A is not the current running guide tree"), 1);
    EXPECT_EQ(s.b->state(), BehaviorTree::State::Running);

    // The empty name and the unknown name take different error paths, so each of the two lines is
    // expected exactly once.
    for (const char* bad : {"", "Nope"}) GuideManager::inst().StartGuide(bad);
    EXPECT_EQ(Count(LogLevel::Error, "GuideController: guideTreeName is null or empty"), 1);
    EXPECT_EQ(Count(LogLevel::Error, "GuideController: guideTree Nope not found"), 1);
    // The command checks its argument itself and logs a line of its own, different from the one
    // for an empty tree name passed to StartGuide.
    CommandManager::inst().ExecuteCommand("GuideManager.StartGuide", "");
    EXPECT_EQ(Count(LogLevel::Error, "GuideController: StartGuideCommand args is null or empty"), 1);
}

// A second controller takes over without the duplicate command ending the game, and the command
// still reaches a controller after the first one is gone.
TEST_F(GuideFixture, ASecondControllerReplacesTheFirstAndKeepsTheCommandWorking) {
    // Both scenes wake while the other one exists, so the second controller registers over the
    // first. The object names are what the warning prints.
    GuideScene first = MakeGuideScene("First");
    GuideScene second = MakeGuideScene("Second");
    EXPECT_EQ(Count(LogLevel::Warning, "GuideManager: Replace controller First -> Second"), 1);
    EXPECT_EQ(GuideManager::inst().controller(), second.controller);
    Frames(1);
    // When the replaced controller goes away it must not take the registration of its successor
    // with it. The frame afterwards lets the destruction run its course.
    Object::Destroy(first.controller->gameObject());
    Frames(1);
    EXPECT_EQ(GuideManager::inst().controller(), second.controller);
    // A command sent after the first controller is gone has to arrive at the second one; the stack
    // shows that B started there, and the missing warning shows that the command is still
    // registered.
    CommandManager::inst().ExecuteCommand("GuideManager.StartGuide", "B");
    EXPECT_EQ(Names(second.controller->runningGuideBehaviors()), (std::vector<std::string>{"Second", "B"}));
    EXPECT_EQ(Count(LogLevel::Warning, "Command GuideManager.StartGuide not found"), 0);

    // With the last controller destroyed too, the manager has nobody to pass the call to. It drops
    // the call with a warning and does not fail.
    Object::Destroy(second.controller->gameObject());
    Frames(1);
    GuideManager::inst().StartGuide("B");
    EXPECT_EQ(Count(LogLevel::Warning, "GuideManager: controller is not registered, ignore StartGuide(B)"), 1);
}

// With the switch off, waking the controller leaves the main tree idle and the stack empty, and
// later requests to start a guide are refused.
TEST_F(GuideFixture, GuideSwitchOffRunsNoTree) {
    GameObject* root = GameObject::Create("Guide");
    root->SetActive(false);
    auto* main = root->AddComponent<BehaviorTree>();
    main->startWhenEnabled = false;
    main->Load(JsonUtil::Parse(kForever));
    auto* c = root->AddComponent<GuideController>();
    // Set while the object is still inactive, so the controller sees it when it wakes; set later,
    // the main tree could already have been started.
    c->guideSwitch = false;
    root->SetActive(true);
    Frames(2);
    EXPECT_TRUE(c->runningGuideBehaviors().empty());
    EXPECT_EQ(main->state(), BehaviorTree::State::Idle);
    // This scene has no child tree A at all, yet the expected line speaks of the switch and not of
    // a tree that was not found.
    c->StartGuide("A");
    EXPECT_EQ(Count(LogLevel::Warning, "GuideController: guideSwitch is off, ignore StartGuide(A)"), 1);
}

namespace {

struct WaitCase {
    // Goes into the trace, so a failure in the loop names its case.
    const char* what;
    std::string task;                 // the wait with its fields
    std::function<void()> before;     // raised before the wait starts (not heard)
    std::function<void()> raise;      // raised while it runs
    // Compared with whether the tree has ended one frame after `raise`; false means that it has to
    // be still waiting then.
    bool succeeds;
};

} // namespace

// Each wait hears only its own events while it runs, with its filters.
TEST_F(GuideFixture, EventWaitsSucceedOnlyOnAMatchingEventWhileTheyRun) {
    // A factory: it returns a callable that raises the event later. The values are captured by
    // copy, since the parameters are gone by the time the loop calls it. The first event argument
    // is fixed at 1, as no case filters on it.
    const auto incubate = [](int bench, EnumEggType t, EnumAddition a) {
        return [=] { MsgType::ON_EGG_INCUBATE.SafeInvoke(1, bench, t, a); };
    };
    // Varies nothing but the level, which is the one value the upgrade cases filter on.
    const auto upgrade = [](int level) {
        return [=] { MsgType::ON_EGG_SPAWNER_UPGRADE.SafeInvoke(1, 0, EnumEggType::Wimblewomp, EnumAddition::None, level); };
    };
    const auto sellSpawner = [](int level) {
        return [=] { MsgType::ON_PLAYER_SELL_EGG_SPAWNER.SafeInvoke(EnumEggType::Wimblewomp, EnumAddition::None, level); };
    };
    // Already a callable and not a factory, because no case needs other values.
    const auto sellEgg = [] { MsgType::ON_PLAYER_SELL_EGG.SafeInvoke(EnumEggType::Wimblewomp, EnumAddition::None); };
    const auto nothing = [] {};
    // Most filters come as a pair, one event that fits and one that does not. The level filters
    // differ in kind: for a spawner upgrade `_level` 3 must be met exactly, so 3 ends the wait and
    // 4 does not, while for a spawner sale 3 is a lower bound, so 5 ends it and 2 does not. The
    // shop's targetLevel 2 is not met by level 1, and without a target level 1 is enough.
    const std::vector<WaitCase> cases = {
        {"incubate, any bench", R"({"type":"WaitEggIncubate"})", nothing, incubate(4, EnumEggType::Wimblewomp, EnumAddition::Gold), true},
        {"incubate on bench 2 ignores bench 1", R"({"type":"WaitEggIncubate","fields":{"workbenchIndex":2}})", nothing,
         incubate(1, EnumEggType::Wimblewomp, EnumAddition::None), false},
        {"incubate on bench 2", R"({"type":"WaitEggIncubate","fields":{"workbenchIndex":2}})", nothing,
         incubate(2, EnumEggType::Wimblewomp, EnumAddition::None), true},
        {"incubate of gold only", R"({"type":"WaitEggIncubate","fields":{"_addition":1}})", nothing,
         incubate(0, EnumEggType::Wimblewomp, EnumAddition::None), false},
        {"an event before the start is not heard", R"({"type":"WaitEggIncubate"})",
         incubate(0, EnumEggType::Wimblewomp, EnumAddition::None), nothing, false},
        {"upgrade to exactly 3", R"({"type":"WaitEggSpawnerUpgrade","fields":{"_level":3}})", nothing, upgrade(3), true},
        {"upgrade to 4 is not 3", R"({"type":"WaitEggSpawnerUpgrade","fields":{"_level":3}})", nothing, upgrade(4), false},
        {"spawner sale of level 3 or more", R"({"type":"WaitPlayerSellEggAndSpawner","fields":{"_level":3}})", nothing, sellSpawner(5), true},
        {"spawner sale below the level", R"({"type":"WaitPlayerSellEggAndSpawner","fields":{"_level":3}})", nothing, sellSpawner(2), false},
        {"sell type 5 hears only spawners", R"({"type":"WaitPlayerSellEggAndSpawner","fields":{"_sellType":5}})", nothing, sellEgg, false},
        {"sell type -7 hears eggs too", R"({"type":"WaitPlayerSellEggAndSpawner","fields":{"_sellType":-7}})", nothing, sellEgg, true},
        {"buy of the filtered type", R"({"type":"WaitPlayerBuyEgg","fields":{"_eggType":2}})", nothing,
         [] { MsgType::ON_PLAYER_BOUGHT_EGG.SafeInvoke(EnumEggType::Wimblewomp, EnumAddition::None); }, true},
        {"buy of another type", R"({"type":"WaitPlayerBuyEgg","fields":{"_eggType":1}})", nothing,
         [] { MsgType::ON_PLAYER_BOUGHT_EGG.SafeInvoke(EnumEggType::Wimblewomp, EnumAddition::None); }, false},
        {"put to a bench", R"({"type":"WaitEggPutToWorkbench"})", nothing,
         [] { MsgType::ON_EGG_PUT_TO_WORKBENCH.SafeInvoke(1, 0, EnumEggType::Wimblewomp, EnumAddition::None); }, true},
        {"collect a box", R"({"type":"WaitPlayerCollectEggBox"})", nothing, [] { MsgType::ON_PLAYER_COLLECT_EGG_BOX.SafeInvoke(); }, true},
        {"sell a box", R"({"type":"WaitPlayerSellEggBox"})", nothing, [] { MsgType::ON_PLAYER_SELL_EGG_BOX.SafeInvoke(); }, true},
        {"collect coins, any amount", R"({"type":"WaitPlayerCollectMoneyFormMatrix"})", nothing,
         [] { MsgType::ON_PLAYER_COLLECT_MONEY_FORM_MATRIX.SafeInvoke(BigInteger(0)); }, true},
        {"shop upgrade to any level", R"({"type":"WaitPlayerUpgradeEggShop"})", nothing, [] { MsgType::ON_EGG_SHOP_UPGRADE.SafeInvoke(1); }, true},
        {"shop upgrade below the target", R"({"type":"WaitPlayerUpgradeEggShop","fields":{"targetLevel":2}})", nothing,
         [] { MsgType::ON_EGG_SHOP_UPGRADE.SafeInvoke(1); }, false},
        {"feature unlocked, then locked again", R"({"type":"WaitFeatureUnlock","fields":{"feature":8000}})", nothing,
         [] {
             // Both calls happen before the next tick. By then the feature is locked again, so the
             // wait has to go on; one that merely remembered the unlock would end here.
             GameLogic::FeatureManager::inst().UnlockFeature(GameLogic::FeatureEnum::Achievement);
             GameLogic::FeatureManager::inst().LockFeature(GameLogic::FeatureEnum::Achievement);
         },
         false},
        {"feature unlocked", R"({"type":"WaitFeatureUnlock","fields":{"feature":8000}})", nothing,
         [] { GameLogic::FeatureManager::inst().UnlockFeature(GameLogic::FeatureEnum::Achievement); }, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs before the tree even exists, so an event raised here must leave no trace in the
        // wait.
        c.before();
        BehaviorTree* tree = Tree("Wait" + std::to_string(n++), std::string(R"({"root":)") + c.task + "}");
        tree->Enable();
        Frames(1);
        // Stops the test if the wait is not running, because an event raised at a tree that never
        // began, or is already done, would prove nothing about its filter.
        ASSERT_EQ(tree->state(), BehaviorTree::State::Running);
        c.raise();
        Frames(1);
        EXPECT_EQ(tree->state() == BehaviorTree::State::Ended, c.succeeds);
        tree->Disable(); // a stopped wait no longer listens
        // A case may leave the feature open. Locking it again gives a following case the same
        // start, and the check avoids locking a feature that is locked already.
        if (GameLogic::FeatureManager::inst().IsFeatureUnlocked(GameLogic::FeatureEnum::Achievement))
            GameLogic::FeatureManager::inst().LockFeature(GameLogic::FeatureEnum::Achievement);
    }
}

// The player owns 10 diamonds and each check asks about 10, so just the comparisons that accept
// equal values can hold. By the table those are the codes 1, 2 and 4, while 0, 3, 5 and 9 end in
// failure.
TEST_F(GuideFixture, DiamondChecksCompareWithTheDiamondsOnTheLeft) {
    GameLogic::MoneyManager::inst().SetDiamondCount(10);
    const std::vector<std::pair<int, bool>> cases = {{0, false}, {1, true}, {2, true}, {3, false}, {4, true}, {5, false}, {9, false}};
    for (const auto& [compare, holds] : cases) {
        SCOPED_TRACE(compare);
        // The three closing braces end the fields, the task and the document, in that order.
        BehaviorTree* tree = Tree("Check", R"({"root":{"type":"CheckPlayerDiamondCount","fields":{"diamondCount":10,"compareType":)" +
                                               std::to_string(compare) + "}}}");
        tree->Enable();
        Frames(1);
        // The execution status is read here because the Ended state alone would not tell a check
        // that held from one that did not.
        EXPECT_EQ(tree->ExecutionStatus(), holds ? TaskStatus::Success : TaskStatus::Failure);
    }
}

// Tasks that need the egg shop or the player fail with a line when the scene has none.
TEST_F(GuideFixture, TasksThatNeedTheShopOrThePlayerFailWithoutThem) {
    // Each row pairs a task with a part of the error line it has to log. The scene holds nothing
    // but the tree's own object, so every lookup of a shop, player or camera controller comes up
    // empty.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"type":"ChangeRefreshEggResult","fields":{"result":2}})", "EggShop is not found"},
        {R"({"type":"SetPlayerMoveActive","fields":{"isActive":true}})", "Player is not found"},
        {R"({"type":"WaitPlayerMoving"})", "Player is not found"},
        {R"({"type":"MoveCameraToTarget"})", "CameraController is not found"},
    };
    for (const auto& [task, line] : cases) {
        SCOPED_TRACE(task);
        BehaviorTree* tree = Tree("T", R"({"root":)" + task + "}");
        tree->Enable();
        Frames(1);
        EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure);
        // At least one and not exactly one: two rows share the line about the player, so it can
        // already be in the log when the second of them runs.
        EXPECT_GE(Count(LogLevel::Error, line), 1);
    }
}

// Follows one line through its life: shown between two objects, redrawn as they move, left in
// place when an end is destroyed, then hidden.
TEST_F(GuideFixture, TheGuideLineScrollsFollowsItsEndsAndFreezesWhenATargetGoes) {
    GameObject* g = GameObject::Create("Line");
    auto* renderer = g->AddComponent<LineRenderer>();
    auto* line = g->AddComponent<Tutorial::GuideLine>();
    // Has to stop the test when it fails, since the next line reads through this pointer.
    ASSERT_NE(line->lineMaterial(), nullptr);
    EXPECT_NE(line->lineMaterial()->name.find("(Instance)"), std::string::npos); // its own copy
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition({4.f, 0.f, 0.f});
    line->Show(a->transform(), b->transform());
    EXPECT_EQ(renderer->GetPosition(1), Vector3(4.f, 0.2f, 0.f)); // drawn at once, raised by 0.2
    b->transform()->SetPosition({5.f, 1.f, 0.f});
    std::vector<float> offsets;
    // Five steps of 0.25 s move the texture by 0.25 each, one step more than a full length of 1,
    // so the wrap is seen as well.
    for (int i = 0; i < 5; ++i) {
        Engine::Step(0.25f);
        offsets.push_back(line->lineMaterial()->mainTextureOffset.x);
    }
    // -0.25 .. -1.0 applied, then on from 0 after the wrap.
    EXPECT_NEAR(offsets[3], -1.f, 1e-5f);
    // Compared with a tolerance because the offset is built up from float steps.
    EXPECT_NEAR(offsets[4], -0.25f, 1e-5f);
    // The end was moved to (5, 1, 0) after the line was shown, so a height of 1.2 proves that the
    // frame step reads the target again and adds the 0.2 to its current height.
    EXPECT_EQ(renderer->GetPosition(1), Vector3(5.f, 1.2f, 0.f));

    // Two frames let the line notice that its target is gone. Only then does the other end move,
    // to x = -3; if the line still followed, its first point would move along.
    Object::Destroy(b);
    Frames(2);
    a->transform()->SetPosition({-3.f, 0.f, 0.f});
    Frames(1);
    EXPECT_FALSE(line->isFollowing());
    EXPECT_EQ(renderer->GetPosition(0), Vector3(0.f, 0.2f, 0.f)); // frozen where it last was
    // Losing a target stops the following but does not switch the object off; Hide() does that.
    EXPECT_TRUE(g->activeSelf());
    line->Hide();
    EXPECT_FALSE(g->activeSelf());
}

TEST_F(GuideFixture, TheSwitcherShowsTheLockedOrUnlockedObjectsByTheGuidesState) {
    GameObject* root = GameObject::Create("Switch");
    // Kept inactive until the fields are read, so the switcher wakes with its key and both lists
    // in place.
    root->SetActive(false);
    GameObject* barrier = GameObject::Create("Barrier");
    GameObject* path = GameObject::Create("Path");
    auto* sw = root->AddComponent<Tutorial::GuideStateObjectSwitcher>();
    // References are written as instance ids. The null in the unlock list stands for an empty
    // slot, which the switcher has to put up with both when it wakes and when it switches.
    Json fields = {{"_lockObjects", Json::array({Json{{"iid", barrier->GetInstanceID()}}})},
                   {"_unlockObjects", Json::array({Json{{"iid", path->GetInstanceID()}}, nullptr})},
                   {"_guideKey", "gate"}};
    // A minimal reader context: a null value becomes a null pointer, anything else is looked up by
    // its instance id. Complaints about fields are dropped, so a misspelt field name shows only
    // through the checks below.
    struct Ctx : FieldReadContext {
        Object* ResolveRef(const Json& v) override { return v.is_null() ? nullptr : Object::FindById(v["iid"].get<ObjectId>()); }
        void BadField(std::string_view, std::string_view) override {}
    } ctx;
    sw->type().read(*sw, fields, ctx);
    // Waking applies the current state at once: the guide "gate" is not finished, so the locked
    // side is visible and the other is hidden, with no event needed.
    root->SetActive(true);
    EXPECT_TRUE(barrier->activeSelf());
    EXPECT_FALSE(path->activeSelf());
    // Another guide finishing raises the same event, so this shows that the switcher compares the
    // key before it acts.
    GuideManager::inst().SetGuideState("other", true);
    EXPECT_TRUE(barrier->activeSelf());
    // The switch happens inside this call, as no frame is stepped before the checks.
    GuideManager::inst().SetGuideState("gate", true);
    EXPECT_FALSE(barrier->activeSelf());
    EXPECT_TRUE(path->activeSelf());
}

// The guide window: a vanished target closes only the guide it was shown for, and a pause the
// guide made ends however the guide ends.
TEST_F(GuideFixture, TheGuideWindowClosesOnlyItsOwnGuideAndNeverLeavesTheGamePaused) {
    WinTool::RegisterWindows();
    WindowManager::Open(WindowId::GAME_MAIN);
    Frames(1);
    GameMainWindow* hud = GameMainWindow::inst;
    // The checks below read through this pointer, so a missing window has to end the test here.
    ASSERT_NE(hud, nullptr);
    UIKit::GObject* achievement = hud->GetUIObject("btnAchievement");
    UIKit::GObject* tip = hud->GetUIObject("txtTip");
    ASSERT_NE(achievement, nullptr);
    ASSERT_NE(tip, nullptr);

    // With both flags set the game is paused inside the call, before any frame has run and before
    // the window is looked for.
    GuideWindow::ShowGuide(achievement, nullptr, true, true);
    EXPECT_EQ(Time::timeScale(), 0.f);
    Frames(1);
    ASSERT_NE(WindowManager::GetWindow(WindowId::GUIDE), nullptr);
    achievement->visible = false; // the target goes away: the window closes a frame later
    // The time scale is still 0 during these frames, so the close must not depend on game time; if
    // it did, the window would never go and the game would stay paused.
    Frames(3);
    EXPECT_EQ(WindowManager::GetWindow(WindowId::GUIDE), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.f);

    achievement->visible = true;
    GuideWindow::ShowGuide(achievement, nullptr, false, false);
    Frames(1);
    achievement->visible = false;
    Engine::Step(0.1f); // the delayed close of this guide starts...
    GuideWindow::ShowGuide(tip, nullptr, false, false); // ...and a newer guide takes the window
    // The close left over from the first guide comes due in these frames. It has to see that the
    // window now belongs to another target and leave it open.
    Frames(3);
    auto* window = WindowManager::GetWindow<GuideWindow>(WindowId::GUIDE);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->target(), tip);

    int touched = 0;
    // Takes over the window that is already open, this time with a callback. The touch must call
    // it once and leave the clock at 1, whatever the guide did to it before.
    GuideWindow::ShowGuide(tip, [&] { ++touched; }, false, true);
    window->Touch();
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(Time::timeScale(), 1.f);
    // A guide without a target counts as not visible, and asking about it is allowed.
    EXPECT_FALSE(GuideWindow::IsTargetVisible(nullptr));
}

// The shipped guide trees: each builds, names only objects the scene holds (hidden ones by id), and never pauses the
// game, so no guide path can leave the time scale changed.
TEST_F(GuideFixture, TheShippedGuideTreesBuildAndPointAtObjectsOfTheScene) {
    std::ifstream in(std::string(HATCH_ASSETS_DIR) + "/Scenes/Game.json");
    std::stringstream text;
    text << in.rdbuf();
    const Json scene = JsonUtil::Parse(text.str());
    // Gathered in one walk over the scene: full paths for "find" lookups, ids for "ref" lookups,
    // and the data of each behaviour tree with the path of its object.
    std::set<std::string> paths;
    std::set<std::int64_t> ids;
    std::vector<std::pair<std::string, Json>> trees;
    // A std::function, because the lambda has to call itself for the children. Each level adds its
    // name to the prefix, so a nested object ends up as
    // "GuideController/SubGuide/GuideAchievement" and a root object keeps its bare name.
    std::function<void(const Json&, const std::string&)> walk = [&](const Json& o, const std::string& prefix) {
        const std::string path = prefix.empty() ? o["name"].get<std::string>() : prefix + "/" + o["name"].get<std::string>();
        paths.insert(path);
        if (o.contains("id")) ids.insert(o["id"].get<std::int64_t>());
        if (o.contains("components"))
            for (const Json& c : o["components"])
                if (c["type"] == "BehaviorTree") trees.emplace_back(path, c["fields"]["tree"]);
        if (o.contains("children"))
            for (const Json& child : o["children"]) walk(child, path);
    };
    for (const Json& o : scene["objects"]) walk(o, "");
    // Guards the loops below, which would pass without checking anything if the scene gave no
    // trees. The main guide and at least one child tree are expected.
    ASSERT_GE(trees.size(), 2u);
    EXPECT_TRUE(paths.count("GuideController/SubGuide/GuideAchievement"));

    // Visits the whole tree data without knowing the task types: an object is tested for the three
    // keys wherever it stands, then its values are searched the same way. A task added later is
    // covered too, as long as it uses the same keys.
    std::function<void(const Json&, const std::string&)> check = [&](const Json& j, const std::string& where) {
        if (j.is_object()) {
            if (j.contains("ref")) {
                EXPECT_TRUE(ids.count(j["ref"].get<std::int64_t>())) << where << ": " << j["ref"];
            }
            // Looked up among full paths, so an object below another one must be named with its
            // parents.
            if (j.contains("find")) {
                EXPECT_TRUE(paths.count(j["find"].get<std::string>())) << where << ": " << j["find"];
            }
            if (j.contains("isPause")) {
                EXPECT_FALSE(j["isPause"].get<bool>()) << where;
            }
            for (auto it = j.begin(); it != j.end(); ++it) check(it.value(), where);
        } else if (j.is_array()) {
            for (const Json& e : j) check(e, where);
        }
    };
    for (const auto& [where, data] : trees) {
        SCOPED_TRACE(where);
        check(data, where);
        // Each tree is built on a throwaway object and is not started; the result of Load() alone
        // says whether it can be built from its data.
        auto* tree = GameObject::Create("Check")->AddComponent<BehaviorTree>();
        tree->startWhenEnabled = false;
        EXPECT_TRUE(tree->Load(data));
    }

    // The main-line row that opens achievements starts the achievement guide.
    std::ifstream rows(std::string(HATCH_ASSETS_DIR) + "/Configs/tbtask.json");
    std::stringstream rowsText;
    rowsText << rows.rdbuf();
    std::set<std::string> started;
    // A multiset because repeats matter: two rows that open the same feature must count as 2 at
    // the end, where a set would hide the second one.
    std::multiset<std::string> unlocked; // by the rows and the first guide together
    for (const Json& row : JsonUtil::Parse(rowsText.str()))
        for (const Json& cmd : row["lst_command"]) {
            if (cmd["name"] == "GuideManager.StartGuide") {
                // The argument of the command is the bare name of a child tree, so the path of its
                // parent is put in front before the lookup.
                EXPECT_TRUE(paths.count("GuideController/SubGuide/" + cmd["args"].get<std::string>())) << cmd["args"];
                started.insert(cmd["args"].get<std::string>());
            }
            if (cmd["name"] == "FeatureManager.UnlockFeature") unlocked.insert(cmd["args"].get<std::string>());
        }
    // Every child tree has a row that starts it.
    for (const auto& [where, data] : trees) {
        // Searching backwards from position 0 can match at the start only, which makes this a test
        // for the prefix. "GuideController/SubGuide/GuideAchievement" passes and is cut down to
        // "GuideAchievement", the form the rows use.
        const std::string prefix = "GuideController/SubGuide/";
        if (where.rfind(prefix, 0) == 0) {
            EXPECT_TRUE(started.count(where.substr(prefix.size()))) << where << " never starts";
        }
    }
    // A feature opens once: what the first guide opens (it may lock one for a while and open it
    // again), no row opens again.
    std::set<std::string> guideOpens;
    // Collects the features that the tree opens, at any depth. The result is a set, so a feature
    // the guide locks and opens again counts once.
    std::function<void(const Json&)> collect = [&](const Json& j) {
        if (j.is_object()) {
            // A missing isUnlock counts as true, so just the tasks that say false are left out.
            if (j.value("type", "") == "UnlockFeature" && j["fields"].value("isUnlock", true)) {
                // The tree stores the feature as a number and the rows name it in text; turning
                // the number into its name lets the two be compared.
                guideOpens.insert(EnumToString(static_cast<GameLogic::FeatureEnum>(j["fields"]["feature"].get<int>())));
            }
            for (auto it = j.begin(); it != j.end(); ++it) collect(it.value());
        } else if (j.is_array()) {
            for (const Json& e : j) collect(e);
        }
    };
    for (const auto& [where, data] : trees)
        if (where == "GuideController") collect(data);
    // Adds one entry for each feature the guide opens. If a row opens the same feature, its count
    // becomes 2 and the check below names it.
    unlocked.insert(guideOpens.begin(), guideOpens.end());
    // Loops over a set made from the multiset, so a feature opened twice is reported once and not
    // once for each entry.
    for (const std::string& f : std::set<std::string>(unlocked.begin(), unlocked.end()))
        EXPECT_EQ(unlocked.count(f), 1u) << f << " is opened more than once";
}

// A timeline step runs on game time: a paused game holds it.
TEST_F(GuideFixture, PlayTimelinePlaysItsTimelineAndWaitsOutItsDurationInGameTime) {
    // Created before the tree, which finds it by the name "Intro" through its shared variable.
    auto* director = GameObject::Create("Intro")->AddComponent<PlayableDirector>();
    director->duration = 0.5;
    BehaviorTree* tree = Tree("T", R"({"variables":[{"name":"Intro","type":"SharedPlayableDirector","value":{"find":"Intro"}}],
                                      "root":{"type":"PlayTimeline","fields":{"timeline":{"var":"Intro"}}}})");
    tree->Enable();
    Frames(1);
    EXPECT_EQ(director->playCount(), 1);
    // Twenty frames of 0.1 s are four times the duration of 0.5 s, so a step that counted real
    // time would be long finished at the check.
    Time::SetTimeScale(0.f);
    Frames(20);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Running);
    Time::SetTimeScale(1.f);
    // The checks leave some room around the 0.5 s: not finished after five frames of 0.1 s with
    // the clock running again, finished after seven.
    Frames(5);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Running);
    Frames(2);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

// The new-spawner window: taps count only between the end of its show and the start of its hide.
TEST_F(GuideFixture, TheNewSpawnerWindowTakesOneTapAfterItsShowAndPointsForTheGuide) {
    WinTool::RegisterWindows();
    WindowManager::Open(WindowId::GET_NEW_SPAWNER);
    // The instance is there as soon as Open() returns, without a frame in between.
    GetNewSpawnerWindow* w = GetNewSpawnerWindow::inst;
    ASSERT_NE(w, nullptr);
    w->SetSpawnerInfo(EnumEggType::Wimblewomp, EnumAddition::None);
    w->OnClickBg(); // during the show: nothing
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::GET_NEW_SPAWNER));
    // Three seconds of frames, enough for the show to finish so that the next tap counts.
    Frames(30);
    EXPECT_NE(w->GetUIObject("imgBg"), nullptr);
    EXPECT_EQ(w->GetUIObject(""), nullptr); // an empty path is looked up like any other
    // A path that leads nowhere logs one error with the window and the path, and the window stays
    // usable for the taps that follow.
    w->ShowUIObject("nothing.here");
    EXPECT_EQ(Count(LogLevel::Error, "GetNewSpawnerWindow: component not found: nothing.here"), 1);
    w->OnClickBg();
    w->OnClickBg(); // the second tap of a quick pair does nothing more
    // Gives the hide time to finish. After it both the manager and the static instance have let go
    // of the window, so `w` must not be used any more.
    Frames(30);
    EXPECT_EQ(WindowManager::GetWindow(WindowId::GET_NEW_SPAWNER), nullptr);
    EXPECT_EQ(GetNewSpawnerWindow::inst, nullptr);
}

// Showing and hiding through the manager: what opens, what only logs, what is left alone.
TEST_F(GuideFixture, ShowAndHideUIOpenFindAndHideWindowsOnlyAsAsked) {
    WinTool::RegisterWindows();
    GuideManager& m = GuideManager::inst();
    m.HideUI(WindowId::TIP, "btnConfirm", false); // no instance: nothing at all
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::TIP));
    // Hiding something in a window that was never opened must neither open it nor log an error.
    EXPECT_TRUE(Lines(LogLevel::Error).empty());

    m.ShowUI(WindowId::GAME_MAIN, "", false); // a closed window opens even without a path
    Frames(1);
    ASSERT_NE(GameMainWindow::inst, nullptr);
    // Hides the part and not the window; the lookup on the next line still finds it while it is
    // hidden.
    m.HideUI(WindowId::GAME_MAIN, "btnSetting", false);
    EXPECT_FALSE(GameMainWindow::inst->GetUIObject("btnSetting")->visible);
    m.ShowUI(WindowId::GAME_MAIN, "btnSetting", false);
    EXPECT_TRUE(GameMainWindow::inst->GetUIObject("btnSetting")->visible);
    EXPECT_EQ(GameMainWindow::inst->GetUIObject(" "), GameMainWindow::inst->panel()); // the whole frame

    // A wait for a hidden object ends when it hides, and at once for a closed window.
    BehaviorTree* wait = Tree("W", R"({"root":{"type":"WaitUIObjectShowOrHide","fields":{"windowId":2,"path":"btnSetting","isShow":false}}})");
    // The window number 2 in the data has to keep meaning GAME_MAIN, because the wait is expected
    // to end when that window's button hides. The button was shown again above, so the wait does
    // not end at once.
    wait->Enable();
    Frames(2);
    EXPECT_EQ(wait->state(), BehaviorTree::State::Running);
    m.HideUI(WindowId::GAME_MAIN, "btnSetting", false);
    Frames(1);
    EXPECT_EQ(wait->state(), BehaviorTree::State::Ended);
    BehaviorTree* closed = Tree("C", R"({"root":{"type":"WaitUIObjectShowOrHide","fields":{"windowId":4,"path":"x","isShow":false}}})");
    closed->Enable();
    Frames(1);
    EXPECT_EQ(closed->ExecutionStatus(), TaskStatus::Success);

    // Opens the guide window itself, which serves as the example of a window that is open but
    // cannot be asked for its parts.
    GuideWindow::ShowGuide(GameMainWindow::inst->GetUIObject("btnGM"), nullptr, false, false);
    Frames(1);
    m.HideUI(WindowId::GUIDE, "anything", false); // open but not guideable: only the error
    EXPECT_EQ(Count(LogLevel::Error, "GuideManager: window GUIDE is not IGuideableWindow"), 1);
    EXPECT_NE(WindowManager::GetWindow(WindowId::GUIDE), nullptr);
    m.HideUI(WindowId::GUIDE, "", false); // no path: the window closes
    Frames(1);
    EXPECT_EQ(WindowManager::GetWindow(WindowId::GUIDE), nullptr);
}

namespace {

struct BuiltWaitCase {
    // Used for the trace, so a failure names its row.
    const char* what;
    std::string task;             // the wait with its fields
    std::function<void()> before; // what is true before it starts
    std::function<void()> raise;  // raised while it runs
    bool atOnce;                  // done at the first tick
    // Whether the tree has ended one frame after `raise`. A row that is done at once has true here
    // as well, because an ended tree stays ended.
    bool afterRaise;
};

// Marks a saved record built, as a finished build of an earlier session leaves it.
template <class Manager> std::function<void()> Built(Manager& manager, int id) {
    // Holds the manager by reference and the id by copy, so the manager must live until the case
    // runs; the adapters below live as long as the program.
    return [&manager, id] {
        auto record = manager.GetRecord(id);
        // Inside a lambda this leaves the lambda and not the test, so the loop carries on with the
        // failure recorded.
        ASSERT_TRUE(record.has_value()) << id;
        record->isBuilt = true;
        // The change was made to a local copy, so the registry learns of it only through this
        // call.
        manager.SetRecord(id, *record);
    };
}
// The four homeland registries under one face.
struct FarmRecords {
    // The adapters give the registries the same two method names, which is what lets one Built()
    // serve them all. They hold no state and ask for the registry on each call.
    auto GetRecord(int id) { return GameLogic::Homeland::FarmManager::inst().GetFarmRuntimeData(id); }
    // The record type is deduced from the argument, so the adapter need not name the type the
    // registry uses.
    template <class R> void SetRecord(int id, const R& r) { GameLogic::Homeland::FarmManager::inst().SetFarmRuntimeData(id, r); }
} farms;
struct BuildingRecords {
    auto GetRecord(int id) { return GameLogic::Homeland::BuildingManager::inst().GetBuildingRuntimeData(id); }
    template <class R> void SetRecord(int id, const R& r) { GameLogic::Homeland::BuildingManager::inst().SetBuildingRuntimeData(id, r); }
} buildings;
struct FarmerRecords {
    auto GetRecord(int id) { return GameLogic::Homeland::FarmerManager::inst().GetFarmerRuntimeData(id); }
    template <class R> void SetRecord(int id, const R& r) { GameLogic::Homeland::FarmerManager::inst().SetFarmerRuntimeData(id, r); }
} farmers;
struct RoadRecords {
    auto GetRecord(int id) { return GameLogic::Homeland::RoadManager::inst().GetRoadRuntimeData(id); }
    template <class R> void SetRecord(int id, const R& r) { GameLogic::Homeland::RoadManager::inst().SetRoadRuntimeData(id, r); }
} roads;

} // namespace

// The homeland waits look at what is built already when they start, then at the built events; the achievement wait at
// the claims waiting in the achievement window, then at every completed achievement.
TEST_F(GuideFixture, HomelandAndAchievementWaitsTakeWhatIsDoneAlreadyAndThenTheirEvents) {
    // An earlier session saved every asset of the homeland, none of them built yet.
    const auto unbuilt = [](const char* dict, int count) {
        // Writes the save data for the ids 1 to count. For a dictionary named "d" and a count of 2
        // it gives {"d":{"1":{"id":1,"isBuilt":false},"2":{"id":2,"isBuilt":false}}}.
        std::string records;
        for (int id = 1; id <= count; ++id)
            records += (id > 1 ? "," : "") + std::string("\"") + std::to_string(id) + R"(":{"id":)" + std::to_string(id) +
                       R"(,"isBuilt":false})";
        return std::string(R"({")") + dict + R"(":{)" + records + "}}";
    };
    // Put in place before any case touches the registries, so the records are there to be found.
    // The counts fit the cases: road 4 is marked built below and so needs a fourth record, while
    // farm 99 has none on purpose.
    Put(GameLogic::Homeland::FarmManager::SaveKey, Envelope(1, unbuilt("dictFarmRuntimeData", 3)));
    Put(GameLogic::Homeland::BuildingManager::SaveKey, Envelope(1, unbuilt("dictBuildingRuntimeData", 3)));
    Put(GameLogic::Homeland::FarmerManager::SaveKey, Envelope(1, unbuilt("dictFarmerRuntimeData", 3)));
    Put(GameLogic::Homeland::RoadManager::SaveKey, Envelope(1, unbuilt("dictRoadRuntimeData", 4)));
    // Takes the event slot by reference and the id by copy. The slots used here are static, so the
    // reference is still good when the loop calls it.
    const auto raise = [](Action<int>& slot, int id) { return [&slot, id] { slot.SafeInvoke(id); }; };
    const auto nothing = [] {};
    // Cases run in order on the same managers: the ones that build come after those that need nothing built.
    const std::vector<BuiltWaitCase> cases = {
        {"farm 1, nothing built", R"({"type":"WaitHomelandFarmBuilt","fields":{"farmId":1}})", nothing, nothing, false, false},
        {"farm 1 ignores farm 2", R"({"type":"WaitHomelandFarmBuilt","fields":{"farmId":1}})", nothing,
         raise(MsgType::ON_HOMELAND_FARM_BUILT, 2), false, false},
        {"farm 1 built", R"({"type":"WaitHomelandFarmBuilt","fields":{"farmId":1}})", nothing,
         raise(MsgType::ON_HOMELAND_FARM_BUILT, 1), false, true},
        {"any farm, any event", R"({"type":"WaitHomelandFarmBuilt","fields":{"farmId":-1}})", nothing,
         raise(MsgType::ON_HOMELAND_FARM_BUILT, 3), false, true},
        {"farm 2 built already", R"({"type":"WaitHomelandFarmBuilt","fields":{"farmId":2}})",
         Built(farms, 2), nothing, true, true},
        {"any farm, one built already", R"({"type":"WaitHomelandFarmBuilt","fields":{"farmId":-1}})", nothing, nothing, true, true},
        {"another farm's record does not count", R"({"type":"WaitHomelandFarmBuilt","fields":{"farmId":3}})", nothing, nothing,
         false, false},
        {"a farm without a record waits for its event", R"({"type":"WaitHomelandFarmBuilt","fields":{"farmId":99}})", nothing,
         raise(MsgType::ON_HOMELAND_FARM_BUILT, 99), false, true},

        {"building 1 ignores building 2", R"({"type":"WaitHomelandBuildingBuilt","fields":{"buildingId":1}})", nothing,
         raise(MsgType::ON_HOMELAND_BUILDING_BUILT, 2), false, false},
        {"building 1 does not hear a farm", R"({"type":"WaitHomelandBuildingBuilt","fields":{"buildingId":1}})", nothing,
         raise(MsgType::ON_HOMELAND_FARM_BUILT, 1), false, false},
        {"building 1 built", R"({"type":"WaitHomelandBuildingBuilt","fields":{"buildingId":1}})", nothing,
         raise(MsgType::ON_HOMELAND_BUILDING_BUILT, 1), false, true},
        {"building 3 built already", R"({"type":"WaitHomelandBuildingBuilt","fields":{"buildingId":3}})",
         Built(buildings, 3), nothing, true, true},

        {"any farmer, nothing built", R"({"type":"WaitHomelandFarmerBuilt","fields":{"farmerId":-1}})", nothing, nothing, false,
         false},
        {"any farmer, farmer 2 built", R"({"type":"WaitHomelandFarmerBuilt","fields":{"farmerId":-1}})", nothing,
         raise(MsgType::ON_HOMELAND_FARMER_BUILT, 2), false, true},
        {"farmer 1 built already", R"({"type":"WaitHomelandFarmerBuilt","fields":{"farmerId":1}})",
         Built(farmers, 1), nothing, true, true},

        {"any road, nothing built", R"({"type":"WaitHomelandRoadBuilt","fields":{"roadId":-1}})", nothing, nothing, false, false},
        {"road 2 ignores road 1", R"({"type":"WaitHomelandRoadBuilt","fields":{"roadId":2}})", nothing,
         raise(MsgType::ON_HOMELAND_ROAD_BUILT, 1), false, false},
        {"any road succeeds at once when one is built", R"({"type":"WaitHomelandRoadBuilt","fields":{"roadId":-1}})",
         Built(roads, 4), nothing, true, true},

        {"no achievement to claim", R"({"type":"WaitExistAchievementCanGetReward"})", nothing, nothing, false, false},
        {"an achievement completes", R"({"type":"WaitExistAchievementCanGetReward"})", nothing,
         raise(MsgType::ON_ACHIEVEMENT_COMPLETED, 10001), false, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs before the tree is made, so the wait meets a finished record when it starts. What
        // is built here stays built for the later rows: farm 2, marked by one row, is the reason
        // why the next one, with farmId -1, is done at once.
        c.before();
        BehaviorTree* tree = Tree("Wait" + std::to_string(n++), std::string(R"({"root":)") + c.task + "}");
        tree->Enable();
        Frames(1);
        // Looked at before anything is raised, which separates a wait that found its record from
        // one that heard an event.
        EXPECT_EQ(tree->state() == BehaviorTree::State::Ended, c.atOnce);
        c.raise();
        Frames(1);
        // The same tree is checked again after the event. Rows with a foreign id or the wrong kind
        // of event expect it to be still waiting.
        EXPECT_EQ(tree->state() == BehaviorTree::State::Ended, c.afterRaise);
        tree->Disable(); // a stopped wait no longer listens
    }
}

// The homeland, achievement and daily-task windows let the guide find, show, hide and measure their parts.
TEST_F(GuideFixture, TheHomelandAchievementAndDailyWindowsAreGuideable) {
    WinTool::RegisterWindows();
    // The name is the prefix each window puts before its error lines, which lets the loop count
    // the lines of one window apart from the others.
    const std::vector<std::pair<WindowId, std::string>> cases = {
        {WindowId::HOMELAND_UPGRADE, "HomelandUpgradeWindow"},
        {WindowId::ACHIEVEMENT, "AchievementWindow"},
        {WindowId::DAILY_TASK, "DailyTaskWindow"},
    };
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(name);
        WindowManager::Open(id);
        Frames(1);
        IGuideableWindow* w = GuideManager::inst().GetGuideableWindow(id);
        ASSERT_NE(w, nullptr);
        UIKit::GObject* frame = w->GetUIObject(" ");
        ASSERT_NE(frame, nullptr) << "a blank path gives the whole content";
        UIKit::GObject* close = w->GetUIObject("btnClose");
        ASSERT_NE(close, nullptr);
        // The button sits directly below the content, so there is no other ancestor whose
        // visibility could blur the checks that follow.
        EXPECT_EQ(close->parent(), frame);
        w->HideUIObject("btnClose");
        EXPECT_FALSE(close->visible);
        // Hidden by hand to show where ShowUIObject() stops on its way up from the button.
        frame->visible = false;
        w->ShowUIObject("btnClose"); // the object and its ancestors below the frame
        EXPECT_TRUE(close->visible);
        EXPECT_FALSE(frame->visible) << "the frame itself is left as it is";
        frame->visible = true;
        EXPECT_EQ(w->GetUIObjectSize("btnClose"), close->size());
        // The reported position is the object's own origin, the local point (0, 0), carried over
        // into root coordinates.
        EXPECT_EQ(w->GetUIObjectPosition("btnClose"), close->LocalToRoot(Vector2(0.f)));
        w->ShowUIObject("no.such");
        EXPECT_EQ(Count(LogLevel::Error, name + ": component not found: no.such"), 1);
        // For an unknown path both measurements fall back to zero, so a caller cannot tell a
        // missing part from one at the origin by the position alone.
        EXPECT_EQ(w->GetUIObjectPosition("no.such"), Vector2(0.f));
        EXPECT_EQ(w->GetUIObjectSize("no.such"), Vector2(0.f));
        WindowManager::Close(id, false);
        // Gives the window time to go away before the next one is opened.
        Frames(30);
    }
}

// A list that refills destroys the row the guide points at: the guide lets go of it and closes, as for a hidden one.
TEST_F(GuideFixture, TheGuideWindowLetsGoOfATargetThatIsDestroyed) {
    WinTool::RegisterWindows();
    WindowManager::Open(WindowId::GAME_MAIN);
    Frames(1);
    GameMainWindow* hud = GameMainWindow::inst;
    ASSERT_NE(hud, nullptr);
    // The panel takes ownership of the new object; `row` is a plain pointer that is good just as
    // long as the panel keeps the child.
    UIKit::GObject* row = hud->panel()->AddChild(std::make_unique<UIKit::GObject>());
    row->SetSize(40.f, 20.f);
    GuideWindow::ShowGuide(row, nullptr, true, true);
    Frames(1);
    auto* window = WindowManager::GetWindow<GuideWindow>(WindowId::GUIDE);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->target(), row);
    // Taking the child out hands its ownership back, and the reset destroys it on the spot. From
    // here on `row` points at nothing and must not be read.
    hud->panel()->RemoveChild(row).reset();
    // Checked without a frame in between: the window must have dropped the pointer by now, since
    // its next frame step would otherwise look at a destroyed object.
    EXPECT_EQ(window->target(), nullptr);
    // The close itself still takes a few frames, the same number given to a target that was merely
    // hidden, and here too they pass while the guide holds the clock at 0.
    Frames(3);
    EXPECT_EQ(WindowManager::GetWindow(WindowId::GUIDE), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.f) << "the pause it made ends with it";
}

/*
 * Builds small behaviour trees from JSON text and steps the engine frame by frame, checking which
 * task hooks ran, what each tree answered and what was logged. The Step leaves write their hooks
 * to one list shared by the whole program, which a test empties with Take() before it looks at the
 * next stretch of frames. The fixture gives each test a fresh engine, its own asset folder and a
 * log listener, and MakeTree turns the text from Leaf, Node and Tree into a component on a new
 * object. Enabling a tree runs nothing by itself; the tasks move when Frames() steps the engine.
 * CopyFruit and Aim serve the tests of shared variables and object references.
 */
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/bt/Tasks.h"

#include "platform/engine/Engine.h"
#include "platform/lang/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

using BT::BehaviorTree;
using BT::TaskStatus;

namespace {

// One list for all trees, since a Step has no link to the fixture. It is a function-local static,
// so it exists from the first call on and outlives each test; SetUp has to clear it.
std::vector<std::string>& Log_() {
    static std::vector<std::string> log;
    return log;
}

// A leaf that answers Running for `runs` ticks, then `answer`; it notes its hooks as "<label>:<hook>".
class Step : public BT::Action {
public:
    // Names the members that a node's "fields" object may set. left_ is left out because it is run
    // state, not data.
    HATCH_FIELDS(BT::Action, label, answer, runs)
    std::string label = "?";
    std::string answer = "Success";
    int runs = 0;

    void OnStart() override {
        // Reloaded on every start, so a leaf that a Repeater runs again goes through its full
        // number of Running ticks once more.
        left_ = runs;
        Log_().push_back(label + ":start");
    }
    TaskStatus OnUpdate() override {
        // Noted before the answer is worked out, so a tick that throws still shows up in the log.
        Log_().push_back(label + ":tick");
        if (answer == "Throw") throw std::runtime_error("boom");
        // A leaf takes runs + 1 ticks to finish: with runs = 1 the first tick sees 1 and answers
        // Running, the second sees 0 and gives the answer.
        if (left_-- > 0) return TaskStatus::Running;
        // Any text other than "Failure" (or "Throw", handled above) counts as Success, so a
        // misspelt answer in a test would pass as Success.
        return answer == "Failure" ? TaskStatus::Failure : TaskStatus::Success;
    }
    void OnEnd() override { Log_().push_back(label + ":end"); }

private:
    int left_ = 0;
};

// A game's own kind of shared variable.
enum class Fruit { None = 0, Apple = 1, Pear = 2 };
using SharedFruit = BT::SharedVariable<Fruit>;

// Copies `from` into `to` each tick; shows which fields share one blackboard entry.
class CopyFruit : public BT::Action {
public:
    // Both fields take either a plain value or a {"var": name} binding to a blackboard entry.
    HATCH_FIELDS(BT::Action, from, to)
    SharedFruit from = Fruit::Apple;
    SharedFruit to;
    TaskStatus OnUpdate() override {
        to.SetValue(from.Value());
        return TaskStatus::Success;
    }
};

// Remembers the object its shared transform points at.
class Aim : public BT::Action {
public:
    // The tests only load trees with this task and read its fields back; they step no frames with
    // it.
    HATCH_FIELDS(BT::Action, target, count)
    BT::SharedTransform target;
    BT::SharedInt count;
};

} // namespace

// The registered names are what tree data puts in "type", for tasks here and for blackboard
// variables below. A class without its line would be reported as unknown when a tree loads.
BT_REGISTER_TASK(Step);
BT_REGISTER_TASK(CopyFruit);
BT_REGISTER_TASK(Aim);
BT_REGISTER_SHARED_VARIABLE(SharedFruit);

namespace {

class BehaviorTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Log_().clear();
        // The listener captures the fixture, so it must be removed in TearDown before the fixture
        // goes away.
        listener_ = Log::AddListener([this](LogLevel level, const std::string& line) {
            // Lines below Warning are dropped, so a Logged() check also proves that the message
            // was at least a warning.
            if (level >= LogLevel::Warning) logged.push_back(line);
        });
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A folder named after suite and test, such as
        // BehaviorTreeTest.WaitCountsGameTimeFromTheFrameAfterItStarts, keeps tests from seeing
        // each other's assets, also when they run as separate processes.
        root = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "assets" / (std::string(info->test_suite_name()) + "." + info->name());
        // Clears what an interrupted earlier run may have left, since TearDown would not have run
        // then.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        Resources::SetRoot(root);
    }
    void TearDown() override {
        // Reset comes before the listener is removed, so anything logged while the engine clears
        // up still reaches a live fixture.
        Engine::Reset();
        Log::RemoveListener(listener_);
        std::filesystem::remove_all(root);
    }

    void WriteAsset(const std::string& relative, const std::string& text) {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A tree on a new object, built from `data`, not started.
    BehaviorTree* MakeTree(const std::string& data, bool start = false) {
        GameObject* g = GameObject::Create("Tree");
        auto* tree = g->AddComponent<BehaviorTree>();
        // Keeps the tree from starting on its own, so that a test decides with Enable() when it
        // runs.
        tree->startWhenEnabled = false;
        tree->Load(Json::parse(data));
        if (start) tree->Enable();
        return tree;
    }
    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Engine::Step(dt);
    }
    // Returns the hooks noted since the last call and leaves the list empty, so each expectation
    // covers just the frames in between.
    static std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(Log_());
        return out;
    }
    // A substring match over every line kept since `logged` was last cleared, not just the newest
    // one.
    bool Logged(const std::string& part) const {
        for (const auto& l : logged)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path root;
    std::vector<std::string> logged;

private:
    int listener_ = 0;
};

// The text is pasted in without escaping, so labels and answers must not hold quotes or
// backslashes.
std::string Leaf(const std::string& label, const std::string& answer, int runs = 0) {
    return R"({"type":"Step","fields":{"label":")" + label + R"(","answer":")" + answer +
           R"(","runs":)" + std::to_string(runs) + "}}";
}
std::string Node(const std::string& type, const std::vector<std::string>& children, const std::string& fields = "{}") {
    std::string out = R"({"type":")" + type + R"(","fields":)" + fields + R"(,"children":[)";
    // The comma goes before every child but the first; an empty list gives "children":[].
    for (std::size_t i = 0; i < children.size(); ++i) out += (i ? "," : "") + children[i];
    return out + "]}";
}
std::string Tree(const std::string& rootNode, const std::string& variables = "[]") {
    return R"({"variables":)" + variables + R"(,"root":)" + rootNode + "}";
}

// `frames` is how many engine steps to run, `status` the root's answer after them, and `log` the
// exact hooks in order, so an extra tick or a missing end fails the case.
struct FlowCase {
    const char* what;
    std::string root;
    int frames;
    TaskStatus status;
    std::vector<std::string> log;
};

} // namespace

// Each composite and decorator: the order its children run in, what it answers and when.
TEST_F(BehaviorTreeTest, CompositesAndDecoratorsRunTheirChildrenAsTheirRulesSay) {
    // In the cut-off case, frame one ticks a (5 runs left, then 4) and b (1, then 0), both
    // Running. In frame two a ticks again, b fails and ends, and only then is a ended, though it
    // had not finished: a task cut off still gets its OnEnd. The Repeater cases need as many
    // frames as runs, because it starts at most one run per tick, while a Sequence or Selector
    // moves on to the next child within the same tick.
    const std::vector<FlowCase> cases = {
        {"sequence runs on while children succeed, all in one tick", Node("Sequence", {Leaf("a", "Success"), Leaf("b", "Success")}), 1,
         TaskStatus::Success, {"a:start", "a:tick", "a:end", "b:start", "b:tick", "b:end"}},
        {"sequence stops at the first failure", Node("Sequence", {Leaf("a", "Failure"), Leaf("b", "Success")}), 1,
         TaskStatus::Failure, {"a:start", "a:tick", "a:end"}},
        {"sequence waits on a running child", Node("Sequence", {Leaf("a", "Success", 1), Leaf("b", "Success")}), 2,
         TaskStatus::Success, {"a:start", "a:tick", "a:tick", "a:end", "b:start", "b:tick", "b:end"}},
        {"selector stops at the first success", Node("Selector", {Leaf("a", "Failure"), Leaf("b", "Success"), Leaf("c", "Success")}), 1,
         TaskStatus::Success, {"a:start", "a:tick", "a:end", "b:start", "b:tick", "b:end"}},
        {"selector fails when all fail", Node("Selector", {Leaf("a", "Failure"), Leaf("b", "Failure")}), 1,
         TaskStatus::Failure, {"a:start", "a:tick", "a:end", "b:start", "b:tick", "b:end"}},
        {"parallel ticks all and succeeds when all have", Node("Parallel", {Leaf("a", "Success"), Leaf("b", "Success", 1)}), 2,
         TaskStatus::Success, {"a:start", "a:tick", "a:end", "b:start", "b:tick", "b:tick", "b:end"}},
        {"parallel cuts the others off at a failure", Node("Parallel", {Leaf("a", "Success", 5), Leaf("b", "Failure", 1)}), 2,
         TaskStatus::Failure, {"a:start", "a:tick", "b:start", "b:tick", "a:tick", "b:tick", "b:end", "a:end"}},
        {"repeater runs its child count times, one run a tick", Node("Repeater", {Leaf("a", "Success")}, R"({"count":3})"), 3,
         TaskStatus::Success, {"a:start", "a:tick", "a:end", "a:start", "a:tick", "a:end", "a:start", "a:tick", "a:end"}},
        {"repeater answers its last run", Node("Repeater", {Leaf("a", "Failure")}, R"({"count":2})"), 2,
         TaskStatus::Failure, {"a:start", "a:tick", "a:end", "a:start", "a:tick", "a:end"}},
        {"repeater with endOnFailure stops at a failed run", Node("Repeater", {Leaf("a", "Failure")}, R"({"repeatForever":true,"endOnFailure":true})"), 1,
         TaskStatus::Failure, {"a:start", "a:tick", "a:end"}},
        {"repeater forever keeps running", Node("Repeater", {Leaf("a", "Success")}, R"({"repeatForever":true})"), 2,
         TaskStatus::Running, {"a:start", "a:tick", "a:end", "a:start", "a:tick", "a:end"}},
        {"inverter turns failure into success", Node("Inverter", {Leaf("a", "Failure")}), 1,
         TaskStatus::Success, {"a:start", "a:tick", "a:end"}},
        {"inverter turns success into failure", Node("Inverter", {Leaf("a", "Success")}), 1,
         TaskStatus::Failure, {"a:start", "a:tick", "a:end"}},
        {"return success hides a failure", Node("ReturnSuccess", {Leaf("a", "Failure")}), 1,
         TaskStatus::Success, {"a:start", "a:tick", "a:end"}},
        {"until success retries a failing child each tick", Node("UntilSuccess", {Leaf("a", "Failure")}), 2,
         TaskStatus::Running, {"a:start", "a:tick", "a:end", "a:start", "a:tick", "a:end"}},
        {"a task that throws counts as failed", Node("Sequence", {Leaf("a", "Throw"), Leaf("b", "Success")}), 1,
         TaskStatus::Failure, {"a:start", "a:tick", "a:end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        // Must follow the reset: a case such as the endless repeater leaves its tree running, and
        // whatever that tree noted must not count towards the next case.
        Take();
        BehaviorTree* tree = MakeTree(Tree(c.root), true);
        Frames(c.frames);
        EXPECT_EQ(Take(), c.log);
        EXPECT_EQ(tree->Root()->Status(), c.status);
    }
    // `logged` is not cleared between cases, so the message of the throwing leaf can be looked up
    // after the loop.
    EXPECT_TRUE(Logged("boom"));
}

TEST_F(BehaviorTreeTest, WaitCountsGameTimeFromTheFrameAfterItStarts) {
    BehaviorTree* tree = MakeTree(Tree(Node("Sequence", {R"({"type":"Wait","fields":{"waitTime":0.5}})", Leaf("after", "Success")})), true);
    Frames(5); // starts on the first frame; 0.4 s counted after four more
    EXPECT_EQ(tree->state(), BehaviorTree::State::Running);
    Time::SetTimeScale(0.f);
    Frames(10);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Running); // time stopped, so does the wait
    Time::SetTimeScale(1.f);
    // The fifth counted frame brings the total to 0.5 s. The Sequence goes on to the second leaf
    // in the same tick, so the whole tree ends in this frame.
    Frames(1);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Ended);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

// Enable, pause, resume, stop, end: what runs, what is cut off, what the tree reports.
TEST_F(BehaviorTreeTest, PauseKeepsItsPlaceStopCutsTasksOffAndTheEndIsAnnounced) {
    // Leaf b needs four ticks (three Running, one Success): one falls before the pause and three
    // after it.
    BehaviorTree* tree = MakeTree(Tree(Node("Sequence", {Leaf("a", "Success"), Leaf("b", "Success", 3), Leaf("c", "Success")})));
    int ended = 0;
    tree->OnBehaviorEnd += [&](BehaviorTree* t) {
        EXPECT_EQ(t, tree);
        ++ended;
    };
    EXPECT_FALSE(tree->IsActiveAndEnabled()); // not started
    tree->Enable();
    EXPECT_TRUE(tree->IsActiveAndEnabled());
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:start", "a:tick", "a:end", "b:start", "b:tick"}));

    // With true this is a pause: b gets no end hook and keeps its count.
    tree->Disable(true);
    EXPECT_FALSE(tree->IsActiveAndEnabled());
    Frames(5);
    EXPECT_TRUE(Take().empty()); // paused: nothing ticks, nothing ends
    // After a pause Enable() resumes: the log below has no second b:start.
    tree->Enable();
    Frames(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b:tick", "b:tick", "b:tick", "b:end", "c:start", "c:tick", "c:end"}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Ended);
    EXPECT_TRUE(tree->IsActiveAndEnabled()); // an ended tree is not restarted by callers that only re-enable paused ones
    Frames(2);
    EXPECT_TRUE(Take().empty());

    tree->Enable(); // starts afresh
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:start", "a:tick", "a:end", "b:start", "b:tick"}));
    // Without the argument it is a stop, and b's end hook runs inside the call, before another
    // frame.
    tree->Disable();
    EXPECT_EQ(Take(), (std::vector<std::string>{"b:end"}));
    EXPECT_FALSE(tree->IsActiveAndEnabled());
    EXPECT_EQ(ended, 1); // a stop is not an end

    tree->Enable();
    Frames(1);
    Take();
    // Destroy takes effect at the end of the frame, so b still ticks once before it is ended.
    Object::Destroy(tree->gameObject());
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b:tick", "b:end"})); // destroying at the frame's end cuts it off too
}

TEST_F(BehaviorTreeTest, AnInactiveObjectOrDisabledComponentIsNotActiveAndDoesNotTick) {
    // A hundred Running ticks are far more than the frames run here, so the leaf can't finish and
    // silence means that it wasn't ticked.
    BehaviorTree* tree = MakeTree(Tree(Leaf("a", "Success", 100)), true);
    Frames(1);
    Take();
    tree->gameObject()->SetActive(false);
    EXPECT_FALSE(tree->IsActiveAndEnabled());
    Frames(2);
    EXPECT_TRUE(Take().empty());
    tree->gameObject()->SetActive(true);
    tree->SetEnabled(false);
    EXPECT_FALSE(tree->IsActiveAndEnabled());
    tree->Enable(); // also enables the component
    EXPECT_TRUE(tree->IsActiveAndEnabled());
    Frames(1);
    // No a:start here: neither the inactive object nor the disabled component made the task lose
    // its place.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:tick"}));
}

TEST_F(BehaviorTreeTest, SharedFieldsBoundToOneEntryShareItsValueAndGameKindsLoadByName) {
    BehaviorTree* tree = MakeTree(Tree(Node("Sequence", {
                                           R"({"type":"CopyFruit","fields":{"from":2,"to":{"var":"Picked"}}})",
                                           R"({"type":"CopyFruit","fields":{"from":{"var":"Picked"},"to":{"var":"Copy"}}})",
                                           R"({"type":"CopyFruit","name":"own","fields":{}})",
                                       }),
                                       R"([{"name":"Picked","type":"SharedFruit","value":0},{"name":"Copy","type":"SharedFruit"}])"),
                                  true);
    EXPECT_EQ(tree->GetVariable("Picked")->KindName(), "SharedFruit");
    // One frame is enough, as the Sequence runs all three in a single tick: 2 (Pear) goes into
    // Picked, then from Picked into Copy.
    Frames(1);
    EXPECT_EQ(tree->GetVariableValue<Fruit>("Picked"), Fruit::Pear);
    EXPECT_EQ(tree->GetVariableValue<Fruit>("Copy"), Fruit::Pear);
    // The tasks come back in tree order, which the indexes below rely on.
    auto tasks = tree->FindTasks<CopyFruit>();
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_FALSE(tasks[2]->to.IsShared()); // its own value, not an entry
    EXPECT_EQ(tasks[2]->to.Value(), Fruit::Apple);

    // Game code writes the blackboard; bound fields see it.
    EXPECT_TRUE(tree->SetVariableValue("Picked", Fruit::Apple));
    // Read without a frame in between: a bound field looks at the entry itself, not at a value
    // taken at load time.
    EXPECT_EQ(tasks[1]->from.Value(), Fruit::Apple);
    EXPECT_TRUE(tree->SetVariableValue("Fresh", 7)); // added when absent
    EXPECT_EQ(tree->GetVariableValue<int>("Fresh"), 7);
    // An entry keeps the kind it was created with; a write of another kind is refused and logged,
    // and a read as another kind gives an empty optional.
    EXPECT_FALSE(tree->SetVariableValue("Fresh", Fruit::Pear)); // another kind
    EXPECT_FALSE(tree->GetVariableValue<Fruit>("Fresh").has_value());
    EXPECT_TRUE(Logged("Fresh"));

    // A copy of an unbound variable is a new value; of a bound one, the same entry.
    BT::SharedInt own = 1;
    BT::SharedInt copy = own;
    copy.SetValue(2);
    EXPECT_EQ(own.Value(), 1);
    // The entry holds Apple at this point, so Pear below can only have come through the copy.
    SharedFruit bound = tasks[1]->from;
    bound.SetValue(Fruit::Pear);
    EXPECT_EQ(tree->GetVariableValue<Fruit>("Picked"), Fruit::Pear);
}

// `log` is a part of the expected message, not the whole line.
struct BadTreeCase {
    const char* what;
    std::string data;
    const char* log;
};

// Data the runtime cannot use: a clear error, no tree, and a start that ends at once with Failure
// so whoever waits for the tree is not left waiting.
TEST_F(BehaviorTreeTest, UnusableTreeDataIsReportedAndTheTreeEndsWithFailure) {
    const std::vector<BadTreeCase> cases = {
        {"unknown task", Tree(R"({"type":"Dance"})"), "unknown task type Dance"},
        {"no root", R"({"variables":[]})", "no \"root\""},
        {"not an object", R"([1,2])", "must be a JSON object"},
        {"decorator with two children", Tree(Node("Inverter", {Leaf("a", "Success"), Leaf("b", "Success")})), "at most 1"},
        {"children on a leaf", Tree(R"({"type":"Wait","children":[{"type":"Wait"}]})"), "takes no children"},
        {"unknown variable kind", Tree(Leaf("a", "Success"), R"([{"name":"x","type":"SharedBanana"}])"), "unknown kind SharedBanana"},
        {"variable declared twice", Tree(Leaf("a", "Success"), R"([{"name":"x","type":"SharedInt"},{"name":"x","type":"SharedInt"}])"), "declared twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this a message from an earlier case could satisfy the check for this one.
        logged.clear();
        BehaviorTree* tree = MakeTree(c.data);
        EXPECT_EQ(tree->Root(), nullptr);
        EXPECT_TRUE(Logged(c.log)) << (logged.empty() ? "" : logged.back());
        int ended = 0;
        tree->OnBehaviorEnd += [&](BehaviorTree*) { ++ended; };
        tree->Enable();
        Frames(1);
        // The end is announced exactly once, even though there was no task to run.
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure);
    }
}

TEST_F(BehaviorTreeTest, FieldFaultsAreReportedAndKeepTheFieldsDefault) {
    // A bad field costs only that field: the tree still loads, count stays 0 and target stays
    // unbound.
    BehaviorTree* tree = MakeTree(Tree(R"({"type":"Aim","fields":{"count":"three","target":{"var":"Nowhere"}}})",
                                       R"([{"name":"N","type":"SharedInt","value":5}])"));
    ASSERT_NE(tree->Root(), nullptr);
    auto* aim = tree->FindTask<Aim>();
    EXPECT_EQ(aim->count.Value(), 0);
    EXPECT_FALSE(aim->target.IsShared());
    EXPECT_TRUE(Logged("field 'count'"));
    EXPECT_TRUE(Logged("no variable Nowhere"));

    logged.clear();
    // Here the variable exists but is of another kind, so the binding is refused and the message
    // names both kinds.
    tree = MakeTree(Tree(R"({"type":"Aim","fields":{"count":{"var":"N"}}})", R"([{"name":"N","type":"SharedString","value":"x"}])"));
    EXPECT_FALSE(tree->FindTask<Aim>()->count.IsShared());
    EXPECT_TRUE(Logged("variable N is a SharedString, the field wants a SharedInt"));
}

// Tree data inside a scene file, in a text asset, and on a template that is copied: references
// resolve to the right objects, and a copy's tree points into the copy.
TEST_F(BehaviorTreeTest, TreesLoadFromSceneFieldsTextAssetsAndTemplateCopies) {
    // "ref" names an object by its "id" within the same file, here through the variable T; "find"
    // in the next asset looks up a scene object by name.
    WriteAsset("Scenes/Level.json", R"({"objects":[
        {"name":"Shop","id":1},
        {"name":"Guide","components":[{"type":"BehaviorTree","fields":{"startWhenEnabled":false,"tree":
            {"variables":[{"name":"T","type":"SharedTransform","value":{"ref":1}}],
             "root":{"type":"Aim","fields":{"target":{"var":"T"}}}}}}]}]})");
    WriteAsset("Guides/Find.json", R"({"root":{"type":"Aim","fields":{"target":{"find":"Shop"}}}})");
    WriteAsset("Prefabs/Walker.json", R"({"name":"Walker","children":[{"name":"Hand","id":5}],
        "components":[{"type":"BehaviorTree","fields":{"tree":{"root":{"type":"Aim","fields":{"target":{"ref":5}}}}}}]})");
    // The "find" tree below needs Shop to exist when it loads, so the scene comes first.
    SceneManager::LoadScene("Level");
    GameObject* shop = GameObject::Find("Shop");
    ASSERT_NE(shop, nullptr);
    auto* guide = GameObject::Find("Guide")->GetComponent<BehaviorTree>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->FindTask<Aim>()->target.Value().get(), shop->transform());

    GameObject* other = GameObject::Create("FromAsset");
    auto* fromAsset = other->AddComponent<BehaviorTree>();
    fromAsset->treeAsset = "Guides/Find";
    // Loads the asset without starting the tree, so its tasks can be inspected before any frame.
    // The path is relative to the resource root and has no extension.
    ASSERT_TRUE(fromAsset->EnsureLoaded());
    EXPECT_EQ(fromAsset->FindTask<Aim>()->target.Value().get(), shop->transform());

    GameObject* copy = Object::Instantiate(Resources::Load<GameObject>("Prefabs/Walker"));
    ASSERT_NE(copy, nullptr);
    auto* walker = copy->GetComponent<BehaviorTree>();
    // Compared with the Hand under the copy: a reference still pointing at the template's Hand
    // would fail here.
    EXPECT_EQ(walker->FindTask<Aim>()->target.Value().get(), copy->transform()->Find("Hand"));

    auto* missing = GameObject::Create("Missing")->AddComponent<BehaviorTree>();
    missing->treeAsset = "Guides/None";
    EXPECT_FALSE(missing->EnsureLoaded());
    EXPECT_TRUE(Logged("tree asset \"Guides/None\" not found"));
}

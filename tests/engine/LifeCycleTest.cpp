/*
 * Pins down when the engine calls a component and when objects cease to exist. Most tests build a
 * few objects with Recorder components, run frames with Engine::Step and compare the exact
 * sequence of events. Others hold Ref handles across a destruction, or check how scaled time
 * drives delayed destruction and fixed steps. Expected lists depend on the step length:
 * FixedUpdate shows up only once 0.02 seconds of game time have gathered, so tests that step by
 * zero never list it.
 */
#include "EngineTestSupport.h"

namespace {

using Strings = std::vector<std::string>;

// Destroys its target during its own Update, then checks it still exists this frame.
class Killer : public MonoBehaviour {
public:
    Ref<GameObject> target;
    bool sawTargetAfterDestroy = false;
    void Update() override {
        // The handle turns to null once the target is gone, so the Update of the following frame
        // does nothing.
        if (GameObject* t = target) {
            Object::Destroy(t);
            sawTargetAfterDestroy = Object::IsAlive(t->GetInstanceID()) && t->name() == "B";
        }
    }
};

TEST_F(EngineTest, LifeCycleOrderAcrossObjects) {
    struct Case {
        const char* what;
        std::function<void(EngineTest&)> act;
        Strings expected;
    };
    const std::vector<Case> cases = {
        {"added to an active object wakes at once and starts at the next frame",
         [](EngineTest&) {
             GameObject::Create("A")->AddComponent<Recorder>();
             // The marker splits what happened at once from what waited for the frame.
             Events().push_back("--");
             Engine::Step(0.02f);
         },
         {"A:Awake", "A:OnEnable", "--", "A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
        {"added to an inactive object wakes when activated",
         [](EngineTest&) {
             GameObject* g = GameObject::Create("A");
             g->SetActive(false);
             g->AddComponent<Recorder>();
             // Half a fixed step, passed while inactive. The 0.01 after activation completes the
             // 0.02, which is why one FixedUpdate appears there.
             Engine::Step(0.01f);
             Events().push_back("--");
             g->SetActive(true);
             Engine::Step(0.01f);
             g->SetActive(false);
         },
         {"--", "A:Awake", "A:OnEnable", "A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate", "A:OnDisable"}},
        {"a disabled component wakes but neither enables nor starts",
         [](EngineTest&) {
             GameObject* g = GameObject::Create("A");
             g->SetActive(false);
             auto* r = g->AddComponent<Recorder>();
             // Disabled before the object is activated, so Awake can be seen without the OnEnable
             // that would otherwise follow it.
             r->SetEnabled(false);
             g->SetActive(true);
             Engine::Step(0.01f);
             Events().push_back("--");
             r->SetEnabled(true);
             Engine::Step(0.01f);
         },
         {"A:Awake", "--", "A:OnEnable", "A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
        {"destroyed during another's update: gone at the end of the frame",
         [](EngineTest&) {
             GameObject* a = GameObject::Create("A");
             GameObject* b = GameObject::Create("B");
             b->AddComponent<Recorder>();
             // Gets B's Awake, OnEnable and Start out of the way; the clear then leaves only the
             // events around its destruction.
             Engine::Step(0.f);
             Events().clear();
             a->AddComponent<Killer>()->target = b;
             Engine::Step(0.f);
             // A second frame, to show that B gets no further calls after its OnDestroy.
             Engine::Step(0.f);
         },
         {"B:Update", "B:LateUpdate", "B:OnDisable", "B:OnDestroy"}},
        {"children follow their parent's activation",
         [](EngineTest&) {
             GameObject* p = GameObject::Create("P");
             GameObject* c = GameObject::Create("C");
             c->transform()->SetParent(p->transform());
             p->SetActive(false);
             // The child's component is added first, yet the parent's is expected to wake first:
             // the order follows the hierarchy, not the order of adding.
             c->AddComponent<Recorder>();
             p->AddComponent<Recorder>();
             Events().push_back("--");
             p->SetActive(true);
             p->SetActive(false);
             // Both are already inactive here, so destruction brings OnDestroy without a second
             // OnDisable.
             Object::DestroyImmediate(p);
         },
         {"--", "P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable", "P:OnDisable", "C:OnDisable", "P:OnDestroy",
          "C:OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends the previous case's objects first; the events this causes are then thrown away by
        // the clear.
        Engine::Reset();
        Events().clear();
        c.act(*this);
        EXPECT_EQ(Take(), c.expected);
    }
}

TEST_F(EngineTest, StartRunsOnceEvenAfterReenabling) {
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    Engine::Step(0.f);
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    Engine::Step(0.f);
    EXPECT_EQ(Take(), (Strings{"A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:LateUpdate", "A:OnDisable",
                               "A:OnEnable", "A:Update", "A:LateUpdate"}));
}

class Thrower : public MonoBehaviour {
public:
    void Update() override { throw InvalidOperationException("boom"); }
};

TEST_F(EngineTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    // Created before the good object, so a throw that ended the frame would show as missing Good
    // events.
    GameObject::Create("Bad")->AddComponent<Thrower>();
    GameObject::Create("Good")->AddComponent<Recorder>();
    Engine::Step(0.f);
    EXPECT_EQ(Take(), (Strings{"Good:Awake", "Good:OnEnable", "Good:Start", "Good:Update", "Good:LateUpdate"}));
    // One throw gives one line, and that line has to name the callback, the object and the
    // message.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Update"), std::string::npos);
    EXPECT_NE(logged[0].find("'Bad'"), std::string::npos);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
}

TEST_F(EngineTest, HandlesToDestroyedObjectsReadNone) {
    GameObject* g = GameObject::Create("A");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(g->transform());
    Ref<GameObject> object = g;
    Ref<Recorder> component = g->AddComponent<Recorder>();
    Ref<Transform> childTransform = child->transform();
    Ref<GameObject> empty;

    Object::Destroy(g);
    EXPECT_TRUE(object);  // still there until the frame ends
    Engine::Step(0.f);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    // The child was never destroyed by name; it goes with its parent, and its components with it.
    EXPECT_FALSE(childTransform);
    EXPECT_TRUE(object == empty);
    // Access through a dead handle throws instead of reaching freed memory.
    EXPECT_THROW(object->name(), MissingReferenceException);

    // Destroying a component leaves its object.
    GameObject* h = GameObject::Create("H");
    Ref<Recorder> r = h->AddComponent<Recorder>();
    Object::DestroyImmediate(r.get());
    EXPECT_FALSE(r);
    EXPECT_EQ(h->GetComponent<Recorder>(), nullptr);
    // Only the Recorder was added and removed, so the one component left is what the object was
    // created with.
    EXPECT_EQ(h->componentCount(), 1);
}

TEST_F(EngineTest, DestroyAfterADelayUsesGameTime) {
    Ref<GameObject> g = GameObject::Create("A");
    Object::Destroy(g.get(), 1.f);
    Time::SetTimeScale(0.f);
    // Ten real seconds pass but no game time, so the one-second delay has not begun to run down.
    for (int i = 0; i < 100; ++i) Engine::Step(0.1f);
    EXPECT_TRUE(g);
    Time::SetTimeScale(1.f);
    // Nine steps make 0.9 seconds, just short of the delay; the tenth reaches it.
    for (int i = 0; i < 9; ++i) Engine::Step(0.1f);
    EXPECT_TRUE(g);
    Engine::Step(0.1f);
    EXPECT_FALSE(g);
}

TEST_F(EngineTest, TimeAdvancesWithStepsAndScale) {
    EXPECT_EQ(Time::frameCount(), 0);
    Engine::Step(0.5f);
    Time::SetTimeScale(0.5f);
    Engine::Step(0.5f);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    // The first step adds 0.5 at scale 1 and the second 0.5 * 0.5 = 0.25, giving 0.75, while
    // unscaled time reaches 1.
    EXPECT_FLOAT_EQ(Time::time(), 0.75f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.f);
    // A negative scale is refused: the old 0.5 stays and one line is logged.
    Time::SetTimeScale(-1.f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(logged.size(), 1u);

    const auto fixed = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    Time::SetUtcClock([fixed] { return fixed; });
    EXPECT_EQ(Time::UtcNow(), fixed);
}

class FixedCounter : public MonoBehaviour {
public:
    int fixed = 0;
    float fixedDelta = 0.f;
    void FixedUpdate() override {
        ++fixed;
        // Inside FixedUpdate the delta reads as the fixed 0.02, whatever the length of the frame,
        // even in the last row where the frame lasts a second.
        fixedDelta = Time::deltaTime();
    }
};

TEST_F(EngineTest, FixedStepsFollowGameTime) {
    auto* c = GameObject::Create("A")->AddComponent<FixedCounter>();
    // Unused time carries over, so the rows must stay in order. The 0.05 row gives 2 steps and
    // leaves 0.01; at scale 0 nothing is added; then 0.04 * 0.5 + 0.01 = 0.03 gives 1 step and
    // leaves 0.01 again; the last 1.01 gives 50.
    const struct { float dt; float scale; int steps; } table[] = {
        {0.01f, 1.f, 0}, {0.01f, 1.f, 1}, {0.05f, 1.f, 2}, {0.1f, 0.f, 0}, {0.04f, 0.5f, 1}, {1.f, 1.f, 50},
    };
    for (const auto& row : table) {
        Time::SetTimeScale(row.scale);
        const int before = c->fixed;
        Engine::Step(row.dt);
        EXPECT_EQ(c->fixed - before, row.steps) << "dt " << row.dt << " scale " << row.scale;
    }
    EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f);
}

} // namespace

namespace {
TEST_F(EngineTest, ResetEndsEverythingThroughTheNormalDestruction) {
    GameObject* keeper = GameObject::Create("Keeper");
    // This mark does not protect an object from Reset, which ends it like any other.
    Object::DontDestroyOnLoad(keeper);
    keeper->AddComponent<Recorder>();
    GameObject::Create("Plain")->AddComponent<Recorder>();
    Engine::Step(0.5f);
    // Drops the start-up events so that only those of the reset are compared.
    Take();
    Ref<GameObject> k = keeper;
    Engine::Reset();
    EXPECT_FALSE(k);
    // Each object is disabled and destroyed before the next one is touched, in order of creation.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Keeper:OnDisable", "Keeper:OnDestroy", "Plain:OnDisable", "Plain:OnDestroy"}));
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::time(), 0.f);
}
} // namespace

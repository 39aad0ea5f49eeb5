/*
 * Drives a trigger volume through stepped physics frames and checks which notices it gives, in
 * which order and how often. The first fixture places a player inside or outside a box, runs one
 * step and reads the notices from a list that virtual methods and events share. The second does
 * the same for a timed sensor, which adds up stay steps until its duration is reached. Both start
 * the player outside the volume, and a frame in which the player moves in counts as the enter, not
 * yet as a stay.
 */
#include "core/components/MutualTrigger.h"
#include "core/components/SensorTrigger.h"
#include "platform/engine/Engine.h"
#include "platform/lang/Log.h"
#include "support/ScopedLogListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A layer index, not a mask: the masks below are built as 1 << 8, which is 256.
constexpr int kPlayerLayer = 8;
constexpr float kStep = 0.02f;  // one physics step per frame

// Records the notices as "enter", "first", "stay", "exit": virtuals and events alike.
class RecordingTrigger : public MutualTrigger {
public:
    // Not owned. While it is null the virtuals record nothing.
    std::vector<std::string>* log = nullptr;
    void Configure(bool needStop, LayerMask mask, bool showLog = false) {
        _isNeedStop = needStop;
        _triggerLayer = mask;
        _isShowLog = showLog;
        // Looks the collider up on the same object, so the collider has to be added before
        // Configure is called.
        _collider = GetComponent<Collider>();
    }

protected:
    void OnEnter(Collider*) override { Note("OnEnter"); }
    void OnFirstStop(Collider*) override { Note("OnFirstStop"); }
    void OnStay(Collider*) override { Note("OnStay"); }
    void OnExit(Collider*) override { Note("OnExit"); }

private:
    void Note(const char* what) {
        if (log != nullptr) log->push_back(what);
    }
};

// Moves its controller at a set speed along x every physics step.
class Walker : public MonoBehaviour {
public:
    // In units per second. Frame sets it before each step.
    float speed = 0.f;
    void FixedUpdate() override {
        // At speed 1 and a step of 0.02 s this moves 0.02 units. Move is called at speed 0 too, so
        // the controller is also told when it stands still.
        GetComponent<CharacterController>()->Move(Vector3(speed * Time::deltaTime(), 0.f, 0.f));
    }
};

class TriggerTest : public ::testing::Test {
protected:
    // Virtuals and events write into the same list, so their order relative to each other can be
    // checked.
    void SetUp() override {
        Time::SetFixedDeltaTime(kStep);
        GameObject* volume = GameObject::Create("PayTrigger");
        auto* box = volume->AddComponent<BoxCollider>();
        box->isTrigger = true;
        // Centred on the origin, the box reaches from -1 to 1 on each axis; the places -10, -5 and
        // 5 used by the tests are clear of it.
        box->size = Vector3(2.f);
        trigger = volume->AddComponent<RecordingTrigger>();
        trigger->log = &events;
        trigger->onTriggerEnter.AddListener(Action<>([this] { events.push_back("enter"); }));
        trigger->onFirstStop.AddListener(Action<>([this] { events.push_back("first"); }));
        trigger->onTriggerStay.AddListener(Action<>([this] { events.push_back("stay"); }));
        trigger->onTriggerExit.AddListener(Action<>([this] { events.push_back("exit"); }));
    }
    // The volume reports into this fixture's lists: it goes first.
    void TearDown() override { Engine::Reset(); }

    // The new player starts at x = -10, outside the volume, so its first frame inside is a real
    // enter. Without a controller it gets a sphere and a body instead, and walker is left as it
    // was.
    GameObject* MakePlayer(bool withController = true, int layer = kPlayerLayer) {
        GameObject* p = GameObject::Create("Player");
        p->SetLayer(layer);
        p->transform()->SetPosition(Vector3(-10.f, 0.f, 0.f));
        if (withController) {
            p->AddComponent<CharacterController>();
            walker = p->AddComponent<Walker>();
        } else {
            p->AddComponent<SphereCollider>();
            // Kinematic, so gravity and forces do not move it and it stays where Frame puts it.
            p->AddComponent<Rigidbody>()->isKinematic = true;
        }
        player = p;
        return p;
    }

    // One frame at the given place and speed; returns the notices of that frame, joined.
    std::string Frame(float x, float speed) {
        // The jump to x only chooses the place; the speed comes from the walker's Move during the
        // step. That lets a player walk at speed 1 and still be put back at 0 for the next frame.
        player->transform()->SetPosition(Vector3(x, 0.f, 0.f));
        if (walker != nullptr) walker->speed = speed;
        // Cleared before the step, so the result holds the notices of this frame alone.
        events.clear();
        Engine::Step(kStep);
        return Joined();
    }
    std::string Joined() const {
        std::string out;
        for (const auto& e : events) {
            if (e.starts_with("On")) continue;  // the table checks the events; order test checks both
            // The list OnFirstStop, first, OnStay, stay becomes "first stay".
            out += (out.empty() ? "" : " ") + e;
        }
        return out;
    }

    RecordingTrigger* trigger = nullptr;
    GameObject* player = nullptr;
    // Null when the current player has no controller. It points into the player, so it must be
    // cleared when that player is destroyed.
    Walker* walker = nullptr;
    std::vector<std::string> events;
};

struct FrameCase {
    float x;
    float speed;
    const char* expected;
};

} // namespace

TEST_F(TriggerTest, NoticesUnderSteppedFixedTime) {
    struct Scenario {
        const char* name;
        bool needStop;
        bool controller;
        bool onLayer;
        std::vector<FrameCase> frames;
    };
    // With the stop rule, stay is reported only below 0.1 units per second: 0.09 stays, 0.11 does
    // not. The first stop is reported once per visit, so standing still again after walking on
    // gives a plain stay.
    const Scenario scenarios[] = {
        {"walk through without stopping", true, true, true,
         {{0.f, 1.f, "enter"}, {0.f, 1.f, ""}, {0.3f, 1.f, ""}, {5.f, 1.f, "exit"}}},
        {"stop, stay, walk on, stop again", true, true, true,
         {{0.f, 1.f, "enter"},
          {0.f, 0.f, "first stay"},
          {0.f, 0.f, "stay"},
          {0.f, 0.5f, ""},
          {0.f, 0.09f, "stay"},  // just under 0.1 units per second still counts as standing
          {0.f, 0.11f, ""},
          {5.f, 0.f, "exit"}}},
        {"every step stays without the stop rule", false, true, true,
         {{0.f, 1.f, "enter"}, {0.f, 1.f, "stay"}, {0.f, 0.f, "stay"}, {5.f, 0.f, "exit"}}},
        {"no controller never stays", true, false, true,
         {{0.f, 0.f, "enter"}, {0.f, 0.f, ""}, {5.f, 0.f, "exit"}}},
        {"another layer is not counted", false, true, false,
         {{0.f, 0.f, ""}, {0.f, 0.f, ""}, {5.f, 0.f, ""}}},
    };
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.name);
        trigger->Configure(s.needStop, LayerMask(1 << kPlayerLayer));
        // Off the layer means index 9, whose bit 512 is not in the mask 256.
        GameObject* p = MakePlayer(s.controller, s.onLayer ? kPlayerLayer : kPlayerLayer + 1);
        for (std::size_t i = 0; i < s.frames.size(); ++i)
            EXPECT_EQ(Frame(s.frames[i].x, s.frames[i].speed), s.frames[i].expected) << "frame " << i;
        Object::Destroy(p);
        // Frame writes through walker, so the pointer must not outlive the player; the scenario
        // without a controller would not replace it.
        walker = nullptr;
        Engine::Step(kStep);
        // Each scenario ends outside the box. A body left in the count here would spoil the enter
        // of the next one, since all of them share one trigger.
        EXPECT_EQ(trigger->BodyCount(), 0);
    }
}

TEST_F(TriggerTest, VirtualComesBeforeItsEventAndFirstStopBeforeStay) {
    trigger->Configure(true, LayerMask(1 << kPlayerLayer));
    MakePlayer();
    Frame(0.f, 0.f);
    // This call clears the enter of the frame before, which leaves only the notices of the second
    // frame. The list is compared directly because Joined drops the virtuals.
    Frame(0.f, 0.f);
    EXPECT_EQ(events, (std::vector<std::string>{"OnFirstStop", "first", "OnStay", "stay"}));
}

TEST_F(TriggerTest, DisablingReportsTheExitAndEnablingEntersAgain) {
    trigger->Configure(true, LayerMask(1 << kPlayerLayer));
    MakePlayer();
    EXPECT_EQ(Frame(0.f, 0.f), "enter");
    EXPECT_EQ(Frame(0.f, 0.f), "first stay");
    // SetEnabled runs outside Frame, so the list has to be emptied by hand; otherwise Joined would
    // still begin with "first stay".
    events.clear();
    trigger->SetEnabled(false);
    EXPECT_EQ(Joined(), "exit");  // at once: a pay trigger must not stay "paying"
    EXPECT_EQ(trigger->BodyCount(), 0);
    EXPECT_EQ(Frame(0.f, 0.f), "");  // disabled: reports are dropped
    EXPECT_EQ(Frame(5.f, 0.f), "");  // an exit while disabled is not reported twice
    EXPECT_EQ(Frame(0.f, 0.f), "");
    trigger->SetEnabled(true);
    // The body came back while the trigger was off. All three notices therefore fall into one
    // frame, unlike the plain "enter" of a body that has just moved in.
    EXPECT_EQ(Frame(0.f, 0.f), "enter first stay");  // still inside: it enters anew
    EXPECT_EQ(Frame(5.f, 0.f), "exit");
}

TEST_F(TriggerTest, TwoCollidersOfOneBodyCountOnce) {
    trigger->Configure(false, LayerMask(1 << kPlayerLayer));
    GameObject* p = MakePlayer();
    GameObject* hand = GameObject::Create("Hand");
    hand->SetLayer(kPlayerLayer);
    hand->transform()->SetParent(p->transform(), false);
    hand->transform()->SetLocalPosition(Vector3(0.9f, 0.f, 0.f));
    hand->AddComponent<BoxCollider>()->size = Vector3(0.4f);

    EXPECT_EQ(Frame(0.f, 0.f), "enter");   // both colliders overlap
    EXPECT_EQ(Frame(0.f, 0.f), "stay");    // one stay per step for the body
    // The hand's centre is at -1.6 + 0.9 = -0.7 and its half size is 0.2, so it reaches from -0.9
    // to -0.5, still inside the box.
    EXPECT_EQ(Frame(-1.6f, 0.f), "stay");  // the body has left, the hand has not
    EXPECT_EQ(trigger->BodyCount(), 1);
    EXPECT_EQ(Frame(-5.f, 0.f), "exit");
}

TEST_F(TriggerTest, ContactsOfOtherLayersAreStillLogged) {
    trigger->Configure(false, LayerMask(1 << kPlayerLayer), true);
    int lines = 0;
    testsupport::ScopedLogListener listener([&](LogLevel level, const std::string& line) {
        // Counts only debug lines that name the volume, so other log output does not change the
        // result.
        if (level == LogLevel::Debug && line.find("PayTrigger") != std::string::npos) ++lines;
    });
    MakePlayer(true, kPlayerLayer + 1);
    Frame(0.f, 0.f);
    Frame(0.f, 0.f);
    Frame(5.f, 0.f);
    listener.Remove();
    // One line each for the enter, the stay and the exit, though the layer is outside the mask.
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(Joined(), "");
}

TEST_F(TriggerTest, SetSizeResizesOnlyABox) {
    trigger->Configure(false, LayerMask(1 << kPlayerLayer));
    trigger->SetSize(Vector3(0.f, 1.f, 0.f), Vector3(4.f, 2.f, 4.f));
    // The first argument of SetSize is the centre and the second the size.
    auto* box = trigger->GetComponent<BoxCollider>();
    EXPECT_EQ(box->size, Vector3(4.f, 2.f, 4.f));
    EXPECT_EQ(box->center, Vector3(0.f, 1.f, 0.f));

    GameObject* round = GameObject::Create("Round");
    round->AddComponent<SphereCollider>()->isTrigger = true;
    auto* other = round->AddComponent<RecordingTrigger>();
    other->Configure(false, LayerMask(1 << kPlayerLayer));
    std::vector<std::string> warnings;
    testsupport::ScopedLogListener listener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    other->SetSize(Vector3(0.f), Vector3(3.f));
    listener.Remove();
    // Stops the test here if there is no warning, since the next line reads the first one.
    ASSERT_EQ(warnings.size(), 1u);
    // The text says that the current collider type does not support setting a size.
    EXPECT_NE(warnings[0].find("当前 Collider 类型不支持设置大小！"), std::string::npos);
}

namespace {

class PayListener : public MonoBehaviour {
public:
    int paid = 0;
    void OnPaid() { ++paid; }
};
// Ties the name "OnPaid" to the method, so that a call stored as object and text can find it.
HATCH_REGISTER_COMPONENT(PayListener).Message("OnPaid", &PayListener::OnPaid);

} // namespace

TEST_F(TriggerTest, EventsCallListenersBoundOnTheSceneObject) {
    trigger->Configure(false, LayerMask(1 << kPlayerLayer));
    GameObject* host = GameObject::Create("Listener");
    auto* listener = host->AddComponent<PayListener>();
    trigger->onTriggerEnter.persistentCalls.push_back({Ref<GameObject>(host), "OnPaid"});
    trigger->onTriggerEnter.persistentCalls.push_back({Ref<GameObject>(), "OnPaid"});  // unset: skipped
    MakePlayer();
    EXPECT_EQ(Frame(0.f, 0.f), "enter");
    // The bound call and the listener added in code both hear the same enter; the entry without an
    // object adds nothing.
    EXPECT_EQ(listener->paid, 1);
}

namespace {

class SensorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A quarter second is exact in binary, so the sums of steps can be compared without a
        // tolerance.
        Time::SetFixedDeltaTime(0.25f);
        GameObject* volume = GameObject::Create("Sensor");
        volume->AddComponent<BoxCollider>()->isTrigger = true;
        sensor = volume->AddComponent<ConfigurableSensor>();
        sensor->Configure();
        sensor->onTimerUpdate.AddListener(Action<float>([this](float dt) { deltas.push_back(dt); }));
        sensor->onProgressUpdate.AddListener(Action<float>([this](float p) { progress.push_back(p); }));
        sensor->onComplete.AddListener(Action<>([this] { ++completions; }));
        player = GameObject::Create("Player");
        player->SetLayer(kPlayerLayer);
        player->AddComponent<CharacterController>();
        Place(-10.f);
    }
    void Place(float x) { player->transform()->SetPosition(Vector3(x, 0.f, 0.f)); }
    // Frames of one physics step each; returns on which stay step (1-based) it completed.
    int StepsUntilComplete(int max) {
        // The result counts from 0: a return of 3 means completion on the fourth step, and -1
        // means none within max steps.
        for (int i = 0; i < max; ++i) {
            Engine::Step(0.25f);
            if (completions > 0) return i;
        }
        return -1;
    }

    // Declared ahead of the sensor field, which needs the name; SetUp may use it earlier because
    // method bodies see the whole class.
    class ConfigurableSensor : public SensorTrigger {
    public:
        void Configure() { _triggerLayer = LayerMask(1 << kPlayerLayer); }
    };

    ConfigurableSensor* sensor = nullptr;
    GameObject* player = nullptr;
    // Holds the time added by each stay, while progress holds the share of the duration reached so
    // far.
    std::vector<float> deltas;
    std::vector<float> progress;
    int completions = 0;
};

} // namespace

TEST_F(SensorTest, CompletesOnTheFourthStayOfAQuarterSecond) {
    sensor->duration = 1.f;
    Place(0.f);
    Engine::Step(0.25f);  // enter
    EXPECT_TRUE(sensor->IsTriggering());
    EXPECT_EQ(StepsUntilComplete(10), 3);  // the fourth stay step
    EXPECT_EQ(deltas, (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_TRUE(sensor->HasTriggered());
    EXPECT_FALSE(sensor->IsTriggering());
    // Completing sets the timer back to 0, but HasTriggered stays true, and that keeps the sensor
    // quiet while the body remains inside.
    EXPECT_FLOAT_EQ(sensor->Timer(), 0.f);
    for (int i = 0; i < 8; ++i) Engine::Step(0.25f);  // silent while the body stays
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(deltas.size(), 4u);
}

TEST_F(SensorTest, ZeroDurationCompletesOnTheFirstStay) {
    sensor->duration = 0.f;
    Place(0.f);
    Engine::Step(0.25f);
    // The step before only entered. A duration of 0 is already reached on the first stay, at index
    // 0.
    EXPECT_EQ(StepsUntilComplete(3), 0);
}

TEST_F(SensorTest, TimerKeptAcrossAnExitWhenAsked) {
    sensor->duration = 1.f;
    sensor->isResetOnExit = false;
    Place(0.f);
    Engine::Step(0.25f);  // enter
    Engine::Step(0.25f);
    Engine::Step(0.25f);  // 0.5 s
    Place(10.f);
    Engine::Step(0.25f);  // exit
    EXPECT_FALSE(sensor->IsTriggering());
    // Two stays of 0.25 s survive the exit. Entering again adds no time, so two more stays reach 1
    // s and the second of them has index 1.
    EXPECT_FLOAT_EQ(sensor->Timer(), 0.5f);
    Place(0.f);
    Engine::Step(0.25f);  // enter again
    EXPECT_EQ(StepsUntilComplete(5), 1);  // two more stays finish it
    sensor->Reset();
    EXPECT_FALSE(sensor->HasTriggered());
}

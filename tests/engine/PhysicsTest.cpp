/*
 * Drives the engine one 0.02 s frame at a time and checks the physics step from the outside:
 * trigger events, shape overlap, falling and landing, and solid contacts. Recorder components
 * write what they hear to a shared event log, which Take() empties. A test therefore builds its
 * scene, drops the setup events, steps, and compares what was logged since. The table tests call
 * Engine::Reset() before each row, so objects and settings of one row must not be expected in the
 * next.
 */
#include "EngineTestSupport.h"

namespace {

using Strings = std::vector<std::string>;

// Walks the controller along +X by the joystick each frame.
class Walker : public MonoBehaviour {
public:
    // In units per second: at full joystick and 0.02 s frames the controller moves 10 * 0.02 = 0.2
    // per frame.
    float speed = 10.f;
    void Update() override {
        const Vector2 j = Input::joystick();
        GetComponent<CharacterController>()->Move(Vector3(j.x, 0.f, j.y) * speed * Time::deltaTime());
    }
};

// A trigger box at x 4..6 and a controller of radius 0.5 at the origin, so the two start apart.
// The volume carries the Recorder, and the expected lists hold what it hears.
class PhysicsFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        volume = GameObject::Create("Volume");
        volume->transform()->SetPosition({5.f, 0.f, 0.f});
        auto* box = volume->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {2.f, 2.f, 2.f};
        volume->AddComponent<Recorder>();

        player = GameObject::Create("Player");
        player->SetLayer(LayerMask::NameToLayer("Player"));
        controller = player->AddComponent<CharacterController>();
        controller->radius = 0.5f;
        player->AddComponent<Walker>();
        // Drops whatever building the scene logged, so the first Run() starts with an empty log.
        Take();
    }
    // Runs frames of 0.02 s (one physics step each) and keeps only the trigger events.
    Strings Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::Step(0.02f);
            // The marker comes after the frame, so events in front of the nth "step" belong to the
            // nth frame. Tests read both order and timing from this.
            Events().push_back("step");
        }
        Strings out;
        for (const std::string& e : Take())
            if (e.find("Enter") != std::string::npos || e.find("Stay") != std::string::npos ||
                e.find("Exit") != std::string::npos || e == "step")
                out.push_back(e);
        return out;
    }

    GameObject* volume = nullptr;
    GameObject* player = nullptr;
    CharacterController* controller = nullptr;
};

TEST_F(PhysicsFixture, AMovingControllerEntersStaysOnceAStepAndExits) {
    // Starts at x = 0; the volume spans 4..6 and the capsule's radius is 0.5, so contact is from x 3.5 to 6.5.
    Input::SetJoystick({1.f, 0.f}); // 10 units/s: 0.2 per frame
    // Frame n checks contacts at x = 0.2 * (n - 1). Entry needs 3.5, first passed after 18 moves
    // (3.6); exit needs more than 6.5, first passed after 33 moves (6.6). The counter below holds
    // the frames already finished when an event came, so it reads 18 and 33.
    Strings events = Run(40);       // reaches x = 8
    int enter = -1, exit = -1, stays = 0, step = 0;
    for (const std::string& e : events) {
        if (e == "step") ++step;
        else if (e == "Volume:Enter Player") enter = step;
        else if (e == "Volume:Exit Player") exit = step;
        else if (e == "Volume:Stay Player") ++stays;
    }
    // The move happens in Update, after the frame's physics step sees the old position.
    EXPECT_EQ(enter, 18);
    EXPECT_EQ(exit, 33);
    // The entering and the leaving step send no Stay: 33 - 18 - 1 = 14 steps lie between them.
    EXPECT_EQ(stays, exit - enter - 1);
    EXPECT_NEAR(glm::length(controller->velocity()), 10.f, 1e-3f);
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(PhysicsFixture, ExitWhenEitherSideIsDisabledOrDestroyed) {
    player->transform()->SetPosition({5.f, 0.f, 0.f});
    // A position set from outside counts in the very next step, and the step that sends Enter does
    // not also send Stay.
    EXPECT_EQ(Run(2), (Strings{"Volume:Enter Player", "step", "Volume:Stay Player", "step"}));
    volume->GetComponent<BoxCollider>()->SetEnabled(false);
    // One Exit for the lost contact, then silence: the second frame adds nothing but its marker.
    EXPECT_EQ(Run(2), (Strings{"Volume:Exit Player", "step", "step"}));
    volume->GetComponent<BoxCollider>()->SetEnabled(true);
    // Enabling the collider again makes a new contact, so Enter comes again although nobody moved.
    EXPECT_EQ(Run(1), (Strings{"Volume:Enter Player", "step"}));
    player->SetActive(false);
    EXPECT_EQ(Run(1), (Strings{"Volume:Exit Player", "step"}));
    player->SetActive(true);
    // Lets the player enter again and throws that event away, so the contact is already running
    // when the player is destroyed.
    Run(1);
    Object::Destroy(player);
    // Destroy() takes effect late: the next frame's step still finds the player and sends Stay,
    // and Exit follows before that frame ends. The second frame is quiet.
    EXPECT_EQ(Run(2), (Strings{"Volume:Stay Player", "Volume:Exit Player", "step", "step"}));
}

TEST_F(PhysicsFixture, DisabledScriptsStillHearContactsAndIgnoredLayersDoNot) {
    player->transform()->SetPosition({5.f, 0.f, 0.f});
    // Turns off the listening script, not the collider; the contact must still be reported to it.
    volume->GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(Run(1), (Strings{"Volume:Enter Player", "step"}));
    // The volume's layer was never set, so this counts on new objects being on layer 0. The
    // running contact has to end with an Exit rather than just stop reporting.
    Physics::IgnoreLayerCollision(0, LayerMask::NameToLayer("Player"));
    EXPECT_EQ(Run(1), (Strings{"Volume:Exit Player", "step"}));
}

TEST_F(PhysicsFixture, ShapesOverlapAsTheyShould) {
    // Builds a placed object, lets setup add the collider, and returns the collider's world shape.
    // The transform is set first because the shape is taken from it on the spot.
    auto shapeOf = [](const char* name, auto setup, Vector3 at, Vector3 euler = {}) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->transform()->SetRotation(Quaternions::Euler(euler));
        return setup(g)->WorldShape();
    };
    // Each of these three returns a function for shapeOf to run on the new object. The inner
    // lambdas capture by value, since the outer parameters are gone by the time they run.
    auto box = [](Vector3 size) { return [size](GameObject* g) { auto* b = g->AddComponent<BoxCollider>(); b->size = size; return static_cast<Collider*>(b); }; };
    auto sphere = [](float r) { return [r](GameObject* g) { auto* s = g->AddComponent<SphereCollider>(); s->radius = r; return static_cast<Collider*>(s); }; };
    auto capsule = [](float r, float h, int dir) {
        return [=](GameObject* g) { auto* c = g->AddComponent<CapsuleCollider>(); c->radius = r; c->height = h; c->direction = dir; return static_cast<Collider*>(c); };
    };
    // The rows sit close to the limit. The box turned by 45 degrees reaches 0.707 instead of 0.5,
    // so 0.5 + 0.707 = 1.207 covers the 1.15 between the centres. The sphere at the corner is 0.4
    // * 1.414 = 0.566 from it, more than its 0.5, though its bounds overlap the box. The upright
    // capsule ends at y = 2 and the sphere above it starts at 1.9. Beside it, 1.1 exceeds the
    // radii's sum of 1.
    const struct { const char* what; Collider::Shape a, b; bool overlap; } table[] = {
        {"boxes apart", shapeOf("a", box({1, 1, 1}), {0, 0, 0}), shapeOf("b", box({1, 1, 1}), {1.1f, 0, 0}), false},
        {"boxes touching", shapeOf("a", box({1, 1, 1}), {0, 0, 0}), shapeOf("b", box({1, 1, 1}), {0.99f, 0, 0}), true},
        {"rotated box reaches further", shapeOf("a", box({1, 1, 1}), {0, 0, 0}), shapeOf("b", box({1, 1, 1}), {1.15f, 0, 0}, {0, 45, 0}), true},
        {"sphere near a box corner", shapeOf("a", box({2, 2, 2}), {0, 0, 0}), shapeOf("b", sphere(0.5f), {1.4f, 1.4f, 0}), false},
        {"sphere on a box face", shapeOf("a", box({2, 2, 2}), {0, 0, 0}), shapeOf("b", sphere(0.5f), {1.4f, 0, 0}), true},
        {"spheres", shapeOf("a", sphere(1), {0, 0, 0}), shapeOf("b", sphere(1), {0, 1.9f, 0}), true},
        {"capsule end", shapeOf("a", capsule(0.5f, 4, 1), {0, 0, 0}), shapeOf("b", sphere(0.5f), {0, 2.4f, 0}), true},
        {"capsule side", shapeOf("a", capsule(0.5f, 4, 1), {0, 0, 0}), shapeOf("b", sphere(0.5f), {1.1f, 1, 0}), false},
        {"capsule across a box", shapeOf("a", capsule(0.25f, 10, 0), {0, 0, 0}), shapeOf("b", box({1, 1, 1}), {4, 0, 0}), true},
    };
    for (const auto& row : table) EXPECT_EQ(Collider::Overlap(row.a, row.b), row.overlap) << row.what;
}

// --- Falling bodies and solid contacts ------------------------------------------------------------

class BodyFixture : public EngineTest {
protected:
    // A box without a Rigidbody, placed by its centre: the top is at center.y + size.y / 2, so the
    // usual floor at -0.5 with height 1 has its top at 0.
    static GameObject* Solid(const char* name, Vector3 center, Vector3 size) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(center);
        g->AddComponent<BoxCollider>()->size = size;
        g->AddComponent<Recorder>();
        return g;
    }
    // The radius of 0.5 is what the expected heights rest on: a ball lying on a top at y has its
    // centre at y + 0.5.
    static Rigidbody* Ball(const char* name, Vector3 at) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->AddComponent<SphereCollider>()->radius = 0.5f;
        g->AddComponent<Recorder>();
        return g->AddComponent<Rigidbody>();
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(0.02f);
    }
    // The solid-contact events since the last call.
    Strings Contacts() {
        // Take() empties the whole log, so events of other kinds are lost here and cannot be asked
        // for afterwards.
        Strings out;
        for (const std::string& e : Take())
            if (e.find(":Hit ") != std::string::npos || e.find(":Touch ") != std::string::npos ||
                e.find(":Part ") != std::string::npos)
                out.push_back(e);
        return out;
    }
};

// A floor whose top is at 0 and a shelf over its middle whose top is at 3 (x and z from -1 to 1).
TEST_F(BodyFixture, FallingBodiesRestOnTheHighestBoxUnderThem) {
    // Marks for restY rather than heights. They are compared with ==, which is exact here because
    // the same constants are stored and read back, and they lie far from the real rest heights.
    constexpr float kFalls = -1000.f;
    constexpr float kStays = 1000.f;
    using Setup = void (*)(Rigidbody* ball, GameObject* floor);
    // A null setup leaves the scene as built. At x = 1.4 the ball reaches back to 0.9, over the
    // shelf's edge at 1, yet its centre is outside and it must pass. At -400 it moves 8 units a
    // step, from 5 to -3, clear through the 1-thick floor, so testing the end position alone would
    // miss the landing.
    const struct Case {
        const char* what;
        Vector3 start;
        Setup setup;
        float restY; // kFalls: falls through everything; kStays: does not move
    } cases[] = {
        {"onto the floor", {5, 5, 0}, nullptr, 0.5f},
        {"onto the shelf, the highest box", {0, 6, 0}, nullptr, 3.5f},
        {"past the shelf's edge, the centre decides", {1.4f, 6, 0}, nullptr, 0.5f},
        {"from under the shelf to the floor", {0, 1.4f, 0}, nullptr, 0.5f},
        {"too fast for the floor's thickness", {5, 5, 0}, [](Rigidbody* b, GameObject*) { b->velocity = {0, -400, 0}; }, 0.5f},
        {"a collider on a child holds its body up", {5, 5, 0},
         [](Rigidbody* b, GameObject*) {
             // Leaves the body with no collider but the one on its child. The foot's lowest point
             // is 1 + 0.5 = 1.5 under the body, which is the height it must rest at.
             Object::DestroyImmediate(b->GetComponent<SphereCollider>());
             GameObject* foot = GameObject::Create("Foot");
             foot->transform()->SetParent(b->transform(), false);
             foot->transform()->SetLocalPosition({0, -1, 0});
             foot->AddComponent<SphereCollider>()->radius = 0.5f;
         },
         1.5f},
        {"a floor on a kinematic body", {5, 5, 0}, [](Rigidbody*, GameObject* f) { f->AddComponent<Rigidbody>()->isKinematic = true; }, 0.5f},
        {"no resting on a body that moves", {5, 5, 0},
         [](Rigidbody*, GameObject* f) { f->AddComponent<Rigidbody>()->useGravity = false; }, kFalls},
        {"a trigger is no floor", {5, 5, 0}, [](Rigidbody*, GameObject* f) { f->GetComponent<BoxCollider>()->isTrigger = true; }, kFalls},
        {"ignored layers pass", {5, 5, 0},
         [](Rigidbody*, GameObject* f) {
             // Gives the floor a layer of its own, so that the rule below names just the pair of
             // ball and floor.
             f->SetLayer(8);
             Physics::IgnoreLayerCollision(0, 8);
         },
         kFalls},
        {"kinematic", {5, 5, 0}, [](Rigidbody* b, GameObject*) { b->isKinematic = true; }, kStays},
        {"without gravity", {5, 5, 0}, [](Rigidbody* b, GameObject*) { b->useGravity = false; }, kStays},
        {"frozen in Y", {5, 5, 0}, [](Rigidbody* b, GameObject*) { b->constraints = RigidbodyConstraints::FreezePositionY; }, kStays},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        GameObject* floor = Solid("Floor", {0, -0.5f, 0}, {20, 1, 20});
        Solid("Shelf", {0, 2.5f, 0}, {2, 1, 2});
        Rigidbody* ball = Ball("Ball", c.start);
        // Runs once floor, shelf and ball exist and before the first step, so a change holds for
        // the whole fall.
        if (c.setup != nullptr) c.setup(ball, floor);
        // Three seconds. A free fall covers g * 0.0004 * 150 * 151 / 2 = 4.53 g, over 40 units
        // with gravity near 9.8, so a ball that nothing stops is far below the -10 checked for.
        Steps(150);
        const Vector3 at = ball->transform()->position();
        EXPECT_FLOAT_EQ(at.x, c.start.x) << c.what;
        if (c.restY == kStays) {
            EXPECT_FLOAT_EQ(at.y, c.start.y) << c.what;
        } else if (c.restY == kFalls) {
            EXPECT_LT(at.y, -10.f) << c.what;
        } else {
            EXPECT_NEAR(at.y, c.restY, 1e-3f) << c.what;
            // Landing must clear the falling speed exactly; otherwise it would build up while the
            // ball rests.
            EXPECT_EQ(ball->velocity.y, 0.f) << c.what;
        }
    }
}

// A body the step leaves alone (kinematic, or frozen in every position axis) starts moving again
// the step after game code lets it go, from where it was and with the velocity it kept; a copy of
// the settings on another body lets that one go too.
TEST_F(BodyFixture, ABodyHeldStillFallsAgainOnceLetGo) {
    using Change = void (*)(Rigidbody* ball);
    // The two changes are plain function pointers, so the lambdas in the table cannot capture
    // anything.
    const struct Case {
        const char* what;
        Change hold, release;
    } cases[] = {
        {"kinematic", [](Rigidbody* b) { b->isKinematic = true; }, [](Rigidbody* b) { b->isKinematic = false; }},
        {"frozen", [](Rigidbody* b) { b->constraints = RigidbodyConstraints::FreezeAll; },
         [](Rigidbody* b) { b->constraints = RigidbodyConstraints::FreezeRotation; }},
        {"frozen, then kinematic too, then neither",
         [](Rigidbody* b) {
             // The order is the point: the freeze is lifted while the body is already kinematic,
             // so dropping one reason to be held must not let it go while the other remains.
             b->constraints = RigidbodyConstraints::FreezePosition;
             b->isKinematic = true;
             b->constraints = RigidbodyConstraints::None;
         },
         [](Rigidbody* b) { b->isKinematic = false; }},
        {"settings copied from a free body",
         [](Rigidbody* b) { b->constraints = RigidbodyConstraints::FreezePosition; },
         [](Rigidbody* b) {
             // A fresh body with default settings, which neither freeze nor hold it. Both settings
             // are copied one by one, so the release goes through assignment from another body's
             // members.
             Rigidbody* free = GameObject::Create("Free")->AddComponent<Rigidbody>();
             b->constraints = free->constraints;
             b->isKinematic = free->isKinematic;
         }},
        {"held while its object sleeps", [](Rigidbody* b) {
             // The setting changes while the object is inactive, so the step has to notice it when
             // the object comes back.
             b->gameObject()->SetActive(false);
             b->isKinematic = true;
             b->gameObject()->SetActive(true);
         },
         [](Rigidbody* b) { b->isKinematic = false; }},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Rigidbody* ball = Ball("Ball", {0, 100, 0});
        ball->velocity = {1, 0, 0};
        c.hold(ball);
        Steps(10);
        // Exact comparison: a held body must not be moved at all, not even sideways by the
        // velocity it keeps.
        EXPECT_EQ(ball->transform()->position(), Vector3(0, 100, 0)) << c.what;
        c.release(ball);
        Steps(10);
        const float g = -Physics::gravity().y, dt = 0.02f;
        // The same drop as for a ball that was never held. Had gravity gathered speed during the
        // ten held steps, it would be larger.
        EXPECT_NEAR(ball->transform()->position().y, 100.f - g * dt * dt * 55.f, 1e-4f) << c.what;
        EXPECT_NEAR(ball->transform()->position().x, 0.2f, 1e-5f) << c.what;
    }
}

TEST_F(BodyFixture, GravityAddsToTheVelocityEachFixedStep) {
    Rigidbody* ball = Ball("Ball", {0, 100, 0});
    ball->velocity = {1, 0, 0};
    Steps(10);
    // v after n steps: n g dt; the body moves by the new velocity each step.
    const float g = -Physics::gravity().y, dt = 0.02f;
    // Step k moves the ball by k * g * dt * dt, and 1 + 2 + ... + 10 = 55. Moving before adding
    // gravity would give 45, so the 55 below fixes the order of the two.
    EXPECT_NEAR(ball->velocity.y, -10 * g * dt, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().y, 100.f - g * dt * dt * 55.f, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().x, 0.2f, 1e-5f);
}

TEST_F(BodyFixture, LandingHitsOnceThenTouchesUntilTheContactEnds) {
    // The landing is the same in both rounds; they differ in how the contact ends, by destroying
    // the ball or by disabling the floor's collider.
    for (const bool destroy : {true, false}) {
        Engine::Reset();
        Solid("Floor", {0, -0.5f, 0}, {20, 1, 20});
        Rigidbody* ball = Ball("Ball", {0, 1, 0});
        Take();
        // 0.5 to fall: after n steps the drop is g dt^2 n(n+1)/2, so the 16th step lands.
        Steps(15);
        EXPECT_EQ(Contacts(), Strings{}) << "destroy " << destroy;
        Steps(1);
        // The first contact reaches both sides, the floor before the ball, and without a Touch in
        // the same step.
        EXPECT_EQ(Contacts(), (Strings{"Floor:Hit Ball", "Ball:Hit Floor"}));
        Steps(3);
        // Three steps with one event for each of the two sides.
        EXPECT_EQ(Contacts().size(), 6u);
        EXPECT_NEAR(ball->transform()->position().y, 0.5f, 1e-5f);
        if (destroy) {
            Object::Destroy(ball->gameObject());
            // Destroy() itself ends nothing yet; the contact runs until the next step.
            EXPECT_EQ(Contacts(), Strings{});
            Steps(1);
            // The step still sees the ball and both sides hear Touch. Once it is gone the floor
            // alone hears Part, as the ball's Recorder went with it.
            EXPECT_EQ(Contacts(), (Strings{"Floor:Touch Ball", "Ball:Touch Floor", "Floor:Part Ball"}));
        } else {
            GameObject::Find("Floor")->GetComponent<BoxCollider>()->SetEnabled(false);
            Steps(1);
            EXPECT_EQ(Contacts(), (Strings{"Floor:Part Ball", "Ball:Part Floor"}));
            // The ball falls in the same step that ends the contact; it does not hang for a step.
            EXPECT_LT(ball->transform()->position().y, 0.5f);
        }
    }
}

// Two overlapping unit boxes, A at the origin and B half inside it, made into the kinds below.
TEST_F(BodyFixture, SolidContactsNeedABodyThatMoves) {
    // Static has no Rigidbody, Moving has one that is not kinematic, Trigger has a trigger
    // collider and no body, and Wheel is a moving body whose collider sits on a child.
    enum Kind { Static, Kinematic, Moving, Trigger, Wheel };
    const struct Case { const char* what; Kind a, b; Strings events; } cases[] = {
        {"static and static", Static, Static, {}},
        {"kinematic and static", Kinematic, Static, {}},
        {"kinematic and kinematic", Kinematic, Kinematic, {}},
        {"moving and static", Moving, Static, {"A:Hit B", "B:Hit A"}},
        {"moving and kinematic", Moving, Kinematic, {"A:Hit B", "B:Hit A"}},
        {"moving and moving", Moving, Moving, {"A:Hit B", "B:Hit A"}},
        {"a trigger reports as a trigger", Trigger, Moving, {"A:Enter B", "B:Enter A"}},
        // The wheel is A's collider on a child; both the wheel and its body hear the contact.
        {"a child collider of a body", Wheel, Static, {"Wheel:Hit B", "A:Hit B", "B:Hit Wheel@A"}},
    };
    for (const Case& c : cases) {
        // Also has to undo the layer rule set at the end of the round before: later rows expect
        // contacts on layer 0 again.
        Engine::Reset();
        auto make = [](const char* name, Kind kind, Vector3 at) {
            GameObject* g = GameObject::Create(name);
            g->transform()->SetPosition(at);
            g->AddComponent<Recorder>();
            // The object that gets the collider: the object itself, or for Wheel the child, while
            // the Rigidbody still goes on the parent.
            GameObject* holder = g;
            if (kind == Wheel) {
                holder = GameObject::Create("Wheel");
                holder->transform()->SetParent(g->transform(), false);
                holder->AddComponent<Recorder>();
            }
            holder->AddComponent<BoxCollider>()->isTrigger = kind == Trigger;
            if (kind == Kinematic || kind == Moving || kind == Wheel) {
                auto* rb = g->AddComponent<Rigidbody>();
                rb->isKinematic = kind == Kinematic;
                // Without gravity the pair stays where it was put and does not fall during the
                // step.
                rb->useGravity = false;
            }
        };
        make("A", c.a, {0, 0, 0});
        make("B", c.b, {0.5f, 0, 0});
        Take();
        Steps(1);
        Strings got;
        for (const std::string& e : Take())
            if (e.find(":Hit ") != std::string::npos || e.find(":Enter ") != std::string::npos) got.push_back(e);
        EXPECT_EQ(got, c.events) << c.what;
        if (c.events.empty()) continue;
        // Layers that ignore each other end the contact.
        Physics::IgnoreLayerCollision(0, 0);
        Steps(1);
        Strings parted;
        for (const std::string& e : Take())
            if (e.find(":Part ") != std::string::npos || e.find(":Exit ") != std::string::npos) parted.push_back(e);
        // Whoever heard the contact begin must hear it end, so the counts match: three for the
        // wheel row, two for the others that get here.
        EXPECT_EQ(parted.size(), c.events.size()) << c.what;
    }
}

} // namespace

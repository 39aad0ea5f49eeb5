#include "EngineTestSupport.h"

namespace {

using Strings = std::vector<std::string>;

// Walks the controller along +X by the joystick each frame.
class Walker : public MonoBehaviour {
public:
    float speed = 10.f;
    void Update() override {
        const Vector2 j = Input::joystick();
        GetComponent<CharacterController>()->Move(Vector3(j.x, 0.f, j.y) * speed * Time::deltaTime());
    }
};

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
        Take();
    }
    // Runs frames of 0.02 s (one physics step each) and keeps only the trigger events.
    Strings Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::Step(0.02f);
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
    EXPECT_EQ(stays, exit - enter - 1);
    EXPECT_NEAR(glm::length(controller->velocity()), 10.f, 1e-3f);
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(PhysicsFixture, ExitWhenEitherSideIsDisabledOrDestroyed) {
    player->transform()->SetPosition({5.f, 0.f, 0.f});
    EXPECT_EQ(Run(2), (Strings{"Volume:Enter Player", "step", "Volume:Stay Player", "step"}));
    volume->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Run(2), (Strings{"Volume:Exit Player", "step", "step"}));
    volume->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(Run(1), (Strings{"Volume:Enter Player", "step"}));
    player->SetActive(false);
    EXPECT_EQ(Run(1), (Strings{"Volume:Exit Player", "step"}));
    player->SetActive(true);
    Run(1);
    Object::Destroy(player);
    EXPECT_EQ(Run(2), (Strings{"Volume:Stay Player", "Volume:Exit Player", "step", "step"}));
}

TEST_F(PhysicsFixture, DisabledScriptsStillHearContactsAndIgnoredLayersDoNot) {
    player->transform()->SetPosition({5.f, 0.f, 0.f});
    volume->GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(Run(1), (Strings{"Volume:Enter Player", "step"}));
    Physics::IgnoreLayerCollision(0, LayerMask::NameToLayer("Player"));
    EXPECT_EQ(Run(1), (Strings{"Volume:Exit Player", "step"}));
}

TEST_F(PhysicsFixture, ShapesOverlapAsTheyShould) {
    auto shapeOf = [](const char* name, auto setup, Vector3 at, Vector3 euler = {}) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->transform()->SetRotation(Quaternions::Euler(euler));
        return setup(g)->WorldShape();
    };
    auto box = [](Vector3 size) { return [size](GameObject* g) { auto* b = g->AddComponent<BoxCollider>(); b->size = size; return static_cast<Collider*>(b); }; };
    auto sphere = [](float r) { return [r](GameObject* g) { auto* s = g->AddComponent<SphereCollider>(); s->radius = r; return static_cast<Collider*>(s); }; };
    auto capsule = [](float r, float h, int dir) {
        return [=](GameObject* g) { auto* c = g->AddComponent<CapsuleCollider>(); c->radius = r; c->height = h; c->direction = dir; return static_cast<Collider*>(c); };
    };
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

} // namespace

// What the physics step takes as given: which callbacks a class has (a report nobody has a
// callback for is skipped), the body a collider belongs to as the hierarchy changes, and the
// capsule-box distance.
#include "EngineTestSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

using Strings = std::vector<std::string>;

// Only the entry, as most game scripts do.
class EnterOnly : public MonoBehaviour {
public:
    void OnTriggerEnter(Collider* other) override { Events().push_back("EnterOnly:Enter " + other->name()); }
};
// Inherits its callback.
class EnterOnlyToo : public EnterOnly {};
// Overrides privately: the engine still calls it.
class PrivateStay : public MonoBehaviour {
    void OnTriggerStay(Collider* other) override { Events().push_back("PrivateStay:Stay " + other->name()); }
    void Update() override { Events().push_back("PrivateStay:Update"); }
};

class RoutingTest : public EngineTest {};

TEST_F(RoutingTest, EachClassHearsTheCallbacksItHasWhereverItDeclaresThem) {
    GameObject* volume = GameObject::Create("Volume");
    auto* box = volume->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {4.f, 4.f, 4.f};
    volume->AddComponent<EnterOnly>();
    volume->AddComponent<EnterOnlyToo>();
    volume->AddComponent<PrivateStay>();
    GameObject* mover = GameObject::Create("Mover");
    mover->transform()->SetPosition({10.f, 0.f, 0.f});
    mover->AddComponent<CharacterController>();
    Engine::Step(0.02f);
    Take();
    mover->transform()->SetPosition({0.f, 0.f, 0.f});
    Engine::Step(0.02f);
    Engine::Step(0.02f);
    const Strings expected = {"EnterOnly:Enter Mover", "EnterOnly:Enter Mover", "PrivateStay:Update",
                              "PrivateStay:Stay Mover", "PrivateStay:Update"};
    EXPECT_EQ(Take(), expected);
}

TEST_F(RoutingTest, AColliderFindsItsBodyAfterEveryChangeAboveIt) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* other = GameObject::Create("Other");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    auto* sphere = child->AddComponent<SphereCollider>();
    EXPECT_EQ(sphere->attachedRigidbody(), nullptr);
    Rigidbody* body = parent->AddComponent<Rigidbody>();
    EXPECT_EQ(sphere->attachedRigidbody(), body) << "a body added above";
    Rigidbody* otherBody = other->AddComponent<Rigidbody>();
    child->transform()->SetParent(other->transform());
    EXPECT_EQ(sphere->attachedRigidbody(), otherBody) << "moved under another body";
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(sphere->attachedRigidbody(), nullptr) << "a root again";
    child->transform()->SetParent(parent->transform());
    EXPECT_EQ(sphere->attachedRigidbody(), body);
    Object::DestroyImmediate(body);
    EXPECT_EQ(sphere->attachedRigidbody(), nullptr) << "its body destroyed";
    Rigidbody* own = child->AddComponent<Rigidbody>();
    EXPECT_EQ(sphere->attachedRigidbody(), own) << "one of its own";
    Engine::Step(0.02f);
}

// The distance from segment to box, exactly: a capsule touches a turned box when the closest
// point of its axis is within its radius, judged against a fine walk along the axis.
TEST_F(RoutingTest, ACapsuleTouchesATurnedBoxExactlyWhenItsAxisComesWithinItsRadius) {
    GameObject* holder = GameObject::Create("Box");
    auto* box = holder->AddComponent<BoxCollider>();
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(-3.f, 3.f), size(0.2f, 3.f), angle(0.f, 360.f), radius(0.05f, 1.5f);
    int judged = 0;
    for (int i = 0; i < 400; ++i) {
        holder->transform()->SetPosition({coord(rng), coord(rng), coord(rng)});
        holder->transform()->SetRotation(Quaternions::Euler(angle(rng), angle(rng), angle(rng)));
        box->size = {size(rng), size(rng), size(rng)};
        const Collider::Shape boxShape = box->WorldShape();
        Collider::Shape capsule;
        capsule.kind = Collider::Shape::Kind::Capsule;
        capsule.a = {coord(rng), coord(rng), coord(rng)};
        capsule.b = i % 4 == 0 ? capsule.a : Vector3(coord(rng), coord(rng), coord(rng));
        capsule.center = (capsule.a + capsule.b) * 0.5f;
        capsule.radius = radius(rng);
        float nearest = std::numeric_limits<float>::infinity();
        for (int k = 0; k <= 20000; ++k) {
            const Vector3 p = capsule.a + (capsule.b - capsule.a) * (static_cast<float>(k) / 20000.f);
            nearest = std::min(nearest, glm::length(box->ClosestPoint(p) - p));
        }
        // The walk's own error is far below this margin.
        if (std::abs(nearest - capsule.radius) < 2e-3f) continue;
        ++judged;
        EXPECT_EQ(Collider::Overlap(boxShape, capsule), nearest < capsule.radius) << "case " << i;
        EXPECT_EQ(Collider::Overlap(capsule, boxShape), nearest < capsule.radius) << "case " << i;
    }
    EXPECT_GT(judged, 300);
}

} // namespace

/*
 * Checks world and local transform maths, hierarchy queries and Euler conversion against small
 * poses worked out by hand. Each test builds objects, changes their poses or parents, and reads
 * the results back from the same transforms. Later checks in a test depend on the parenting and
 * scale left by earlier ones, so statements cannot be reordered freely.
 */
#include "EngineTestSupport.h"

#include <glm/gtc/epsilon.hpp>

namespace {

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    // Compares component by component, so one axis off by eps or more fails even when the others
    // match.
    if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

TEST_F(EngineTest, WorldAndLocalPoses) {
    GameObject* p = GameObject::Create("P");
    p->transform()->SetPosition({1.f, 0.f, 0.f});
    p->transform()->SetRotation(Quaternions::Euler(0.f, 90.f, 0.f));
    p->transform()->SetLocalScale({2.f, 2.f, 2.f});
    GameObject* c = GameObject::Create("C");
    c->transform()->SetParent(p->transform(), false);
    c->transform()->SetLocalPosition({0.f, 0.f, 1.f});

    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0), then moved by P's
    // position to (3, 0, 0).
    EXPECT_TRUE(Near(c->transform()->position(), {3.f, 0.f, 0.f})); // forward of P is +X, scaled by 2
    EXPECT_TRUE(Near(c->transform()->lossyScale(), {2.f, 2.f, 2.f}));
    EXPECT_TRUE(Near(p->transform()->forward(), {1.f, 0.f, 0.f}));
    // The inverse undoes those steps backwards: subtract to (2, 0, 0), turn back to (0, 0, 2),
    // divide by the scale of 2.
    EXPECT_TRUE(Near(p->transform()->InverseTransformPoint({3.f, 0.f, 0.f}), {0.f, 0.f, 1.f}));
    // A direction takes the rotation alone, a vector takes rotation and scale, and neither is
    // moved by P's position.
    EXPECT_TRUE(Near(p->transform()->TransformDirection({0.f, 0.f, 1.f}), {1.f, 0.f, 0.f}));
    EXPECT_TRUE(Near(p->transform()->TransformVector({0.f, 0.f, 1.f}), {2.f, 0.f, 0.f}));
    EXPECT_TRUE(Near(Vector3(p->transform()->localToWorldMatrix() * Vector4(0.f, 0.f, 1.f, 1.f)), {3.f, 0.f, 0.f}));
    EXPECT_TRUE(Near(p->transform()->eulerAngles(), {0.f, 90.f, 0.f}));

    // Keeping the world pose recomputes the local one, scale included; not keeping it keeps the local one.
    GameObject* q = GameObject::Create("Q");
    q->transform()->SetPosition({5.f, 5.f, 5.f});
    q->transform()->SetParent(p->transform(), true);
    EXPECT_TRUE(Near(q->transform()->position(), {5.f, 5.f, 5.f}));
    EXPECT_TRUE(Near(q->transform()->lossyScale(), {1.f, 1.f, 1.f}));
    // World scale 1 under a parent scale of 2 needs a local scale of 1 / 2.
    EXPECT_TRUE(Near(q->transform()->localScale(), {0.5f, 0.5f, 0.5f}));
    q->transform()->SetParent(nullptr, true);
    EXPECT_TRUE(Near(q->transform()->position(), {5.f, 5.f, 5.f}));
    // Without a parent Q's local position equals its world one, and that (5, 5, 5) is carried over
    // unchanged.
    q->transform()->SetParent(p->transform(), false);
    EXPECT_TRUE(Near(q->transform()->localPosition(), {5.f, 5.f, 5.f}));

    // A zero scale does not divide by zero.
    p->transform()->SetLocalScale({0.f, 1.f, 1.f});
    const Vector3 back = p->transform()->InverseTransformPoint({7.f, 7.f, 7.f});
    // Only finiteness is required, since a point's x cannot be recovered from a scale of 0.
    EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y) && std::isfinite(back.z));
}

TEST_F(EngineTest, HierarchyOrderFindAndLookAt) {
    GameObject* root = GameObject::Create("Root");
    std::vector<GameObject*> kids;
    for (const char* n : {"A", "B", "C"}) {
        kids.push_back(GameObject::Create(n));
        kids.back()->transform()->SetParent(root->transform());
    }
    GameObject* deep = GameObject::Create("Deep");
    deep->transform()->SetParent(kids[1]->transform());
    // The move shifts the others along: A, B, C becomes C, A, B, so A is now at index 1.
    kids[2]->transform()->SetSiblingIndex(0);
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "C");
    EXPECT_EQ(kids[0]->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(root->transform()->GetChild(5), nullptr);
    EXPECT_EQ(root->transform()->Find("B/Deep"), deep->transform());
    EXPECT_EQ(root->transform()->Find("B/None"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/B/Deep"), deep);

    // A parent cannot become its own child's child.
    root->transform()->SetParent(deep->transform());
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_EQ(logged.size(), 1u);

    // Inactive parents hide their children from searches unless asked.
    kids[1]->SetActive(false);
    deep->AddComponent<SphereCollider>();
    EXPECT_EQ(root->GetComponentInChildren<SphereCollider>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<SphereCollider>(true), nullptr);
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);
    EXPECT_EQ(deep->GetComponentInParent<Transform>(true), deep->transform());

    GameObject* eye = GameObject::Create("Eye");
    // This target lies exactly opposite the starting forward, where a half turn has no single
    // shortest axis.
    eye->transform()->LookAt(Vector3(0.f, 0.f, -10.f));
    EXPECT_TRUE(Near(eye->transform()->forward(), {0.f, 0.f, -1.f}));
    eye->transform()->LookAt(Vector3(10.f, 0.f, 0.f));
    EXPECT_TRUE(Near(eye->transform()->forward(), {1.f, 0.f, 0.f}));
    EXPECT_TRUE(Near(eye->transform()->up(), {0.f, 1.f, 0.f}));
}

TEST_F(EngineTest, EulerAnglesRoundTrip) {
    const Vector3 table[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 100, 200}};
    for (const Vector3& e : table) {
        const Quaternion q = Quaternions::Euler(e);
        const Quaternion back = Quaternions::Euler(Quaternions::ToEuler(q));
        // Rotations are compared, not the angles themselves, since different triples can give the
        // same turn: 350 about X equals -10.
        EXPECT_LT(Quaternions::Angle(q, back), 0.01f) << e.x << " " << e.y << " " << e.z;
    }
    // Z, then X, then Y: pitching up by -90 about X turns forward to up.
    EXPECT_TRUE(Near(Quaternions::Euler(-90.f, 0.f, 0.f) * Vectors::forward, Vectors::up));
}

} // namespace

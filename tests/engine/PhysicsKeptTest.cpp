// What the physics step keeps between steps: each collider's world shape (made again only when
// its transform, a parent's, the chain or its own fields change) and the order of the sweep.
#include "EngineTestSupport.h"

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <utility>

namespace {

using Strings = std::vector<std::string>;

// The bounds of a shape made afresh, as the step would see them without anything kept.
Bounds FreshBounds(const Collider& c) {
    const Collider::Shape s = c.WorldShape();
    Bounds b;
    if (s.kind == Collider::Shape::Kind::Box) {
        const glm::mat3 r = glm::mat3_cast(s.rotation);
        b.center = s.center;
        for (int i = 0; i < 3; ++i) b.extents += glm::abs(r[i]) * s.halfSize[i];
    } else {
        const Vector3 lo = glm::min(s.a, s.b) - Vector3(s.radius), hi = glm::max(s.a, s.b) + Vector3(s.radius);
        b.center = (lo + hi) * 0.5f;
        b.extents = (hi - lo) * 0.5f;
    }
    return b;
}

// Grandparent > Parent > Child, each placed, turned and scaled, and another root; the child has
// a box, the parent a sphere.
class KeptFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        grand = Make("Grand", nullptr, {1.f, 2.f, 3.f}, {0.f, 30.f, 0.f}, {2.f, 2.f, 2.f});
        parent = Make("Parent", grand, {0.5f, 0.f, 0.f}, {10.f, 0.f, 0.f}, {1.f, 1.5f, 1.f});
        child = Make("Child", parent, {0.f, 1.f, 0.25f}, {0.f, 0.f, 20.f}, {1.f, 1.f, 0.5f});
        other = Make("Other", nullptr, {-4.f, 0.f, 1.f}, {0.f, 90.f, 0.f}, {3.f, 1.f, 1.f});
        box = child->AddComponent<BoxCollider>();
        box->size = {1.f, 2.f, 3.f};
        sphere = parent->AddComponent<SphereCollider>();
    }
    static GameObject* Make(const char* name, GameObject* under, Vector3 at, Vector3 euler, Vector3 scale) {
        GameObject* g = GameObject::Create(name);
        if (under != nullptr) g->transform()->SetParent(under->transform(), false);
        g->transform()->SetLocalPosition(at);
        g->transform()->SetLocalEulerAngles(euler);
        g->transform()->SetLocalScale(scale);
        return g;
    }
    // The box off-centre on a root, its shape kept there, then `then` done to that root.
    template <class F> static void OnRoot(KeptFixture& f, F then) {
        f.box->center = {0.f, 0.5f, 1.f};
        f.child->transform()->SetParent(nullptr, true);
        (void)f.box->bounds();
        then(f.child->transform());
    }
    static void ExpectFresh(const Collider& c, const std::string& what) {
        const Bounds kept = c.bounds(), fresh = FreshBounds(c);
        EXPECT_EQ(kept.center, fresh.center) << what;
        EXPECT_EQ(kept.extents, fresh.extents) << what;
    }

public: // the cases' changes reach them through the fixture
    GameObject *grand = nullptr, *parent = nullptr, *child = nullptr, *other = nullptr;
    BoxCollider* box = nullptr;
    SphereCollider* sphere = nullptr;
};

TEST_F(KeptFixture, AKeptShapeFollowsEveryChangeThatMovesOrReshapesIt) {
    const struct Case {
        const char* what;
        bool readParentFirst; // the parent's shape read (and kept) before the change, too
        std::function<void(KeptFixture&)> change;
    } cases[] = {
        {"the object moves", false, [](KeptFixture& f) { f.child->transform()->SetPosition({3.f, 0.f, 0.f}); }},
        {"its parent moves", false, [](KeptFixture& f) { f.parent->transform()->SetLocalPosition({0.f, 5.f, 0.f}); }},
        {"its grandparent turns", false, [](KeptFixture& f) { f.grand->transform()->Rotate({0.f, 0.f, 45.f}); }},
        {"its grandparent scales", false, [](KeptFixture& f) { f.grand->transform()->SetLocalScale({1.f, 3.f, 1.f}); }},
        {"its grandparent moves twice, the parent read between", true,
         [](KeptFixture& f) {
             f.grand->transform()->Translate({1.f, 0.f, 0.f}, false);
             (void)f.sphere->bounds();
             f.grand->transform()->Translate({0.f, 0.f, 2.f}, false);
         }},
        {"re-parented, keeping the local pose", false,
         [](KeptFixture& f) { f.child->transform()->SetParent(f.other->transform(), false); }},
        {"re-parented, keeping the world pose", false,
         [](KeptFixture& f) {
             f.child->transform()->SetParent(f.other->transform(), true);
             f.other->transform()->SetLocalPosition({0.f, 7.f, 0.f});
         }},
        {"a root again", false, [](KeptFixture& f) { f.child->transform()->SetParent(nullptr, false); }},
        {"its parent hung under another root", true,
         [](KeptFixture& f) { f.parent->transform()->SetParent(f.other->transform(), false); }},
        {"its parent moves while it is inactive", false,
         [](KeptFixture& f) {
             f.child->SetActive(false);
             f.parent->transform()->SetLocalPosition({2.f, 2.f, 2.f});
             f.child->SetActive(true);
         }},
        {"the parent of its old parent moves after it left", false,
         [](KeptFixture& f) {
             f.child->transform()->SetParent(f.other->transform(), false);
             (void)f.box->bounds();
             f.grand->transform()->SetLocalPosition({9.f, 9.f, 9.f});
             f.other->transform()->SetPositionAndRotation({0.f, 1.f, 0.f}, Quaternions::Euler({0.f, 0.f, 90.f}));
         }},
        {"the box's size", false, [](KeptFixture& f) { f.box->size = {4.f, 4.f, 4.f}; }},
        {"the box's centre", false, [](KeptFixture& f) { f.box->center = {0.f, 0.f, 1.f}; }},
        {"a look at a point", false, [](KeptFixture& f) { f.child->transform()->LookAt(Vector3(5.f, 5.f, 5.f)); }},
        // On a root, a move alone shifts the kept shape; anything more makes it again.
        {"a root moves", false, [](KeptFixture& f) { OnRoot(f, [](Transform* t) { t->Translate({1.f, 2.f, -3.f}, false); }); }},
        {"a root turns", false, [](KeptFixture& f) { OnRoot(f, [](Transform* t) { t->Rotate({0.f, 45.f, 0.f}); }); }},
        {"a root scales", false, [](KeptFixture& f) { OnRoot(f, [](Transform* t) { t->SetLocalScale({2.f, 1.f, 1.f}); }); }},
        {"a root moves, then turns", false,
         [](KeptFixture& f) {
             OnRoot(f, [&f](Transform* t) {
                 t->SetPosition({0.5f, 0.f, 0.f});
                 (void)f.box->bounds();
                 t->SetRotation(Quaternions::Euler({0.f, 0.f, 60.f}));
             });
         }},
        {"a root becomes a child", false,
         [](KeptFixture& f) { OnRoot(f, [&f](Transform* t) { t->SetParent(f.other->transform(), false); }); }},
    };
    for (const Case& row : cases) {
        TearDown();
        SetUp();
        if (row.readParentFirst) (void)sphere->bounds();
        const Bounds before = box->bounds();
        row.change(*this);
        const Bounds after = box->bounds();
        EXPECT_TRUE(after.center != before.center || after.extents != before.extents) << row.what << ": no change seen";
        ExpectFresh(*box, row.what);
        ExpectFresh(*sphere, row.what);
    }
}

TEST_F(KeptFixture, EachColliderKeepsItsOwnShape) {
    (void)box->bounds();
    // Added after the transform's shape was read: its own shape, not the box's.
    auto* second = child->AddComponent<SphereCollider>();
    second->radius = 0.1f;
    ExpectFresh(*second, "a second collider");
    ExpectFresh(*box, "the first one");
    Object::DestroyImmediate(box);
    auto* third = child->AddComponent<CapsuleCollider>();
    ExpectFresh(*third, "one added after another was destroyed");
    third->direction = 0;
    ExpectFresh(*third, "its direction");
    third->height = 5.f;
    ExpectFresh(*third, "its height");
    // Its old parents destroyed after it left them: what it keeps names nothing freed.
    child->transform()->SetParent(other->transform(), true);
    Object::DestroyImmediate(grand);
    Engine::Step(0.02f);
    other->transform()->SetLocalPosition({0.f, -3.f, 0.f});
    ExpectFresh(*third, "its old parents destroyed");
    ExpectFresh(*second, "its old parents destroyed");
}

// A trigger hung under a parent that moves reports the contact from where it is now.
TEST_F(KeptFixture, ATriggerUnderAMovedParentMeetsABodyWhereItNowIs) {
    box->isTrigger = true;
    child->AddComponent<Recorder>();
    GameObject* mover = GameObject::Create("Mover");
    mover->AddComponent<CharacterController>();
    mover->transform()->SetPosition({50.f, 0.f, 0.f});
    Engine::Step(0.02f);
    Take();
    const Vector3 where = box->bounds().center;
    grand->transform()->SetPosition(grand->transform()->position() + (Vector3(50.f, 0.f, 0.f) - where));
    Engine::Step(0.02f);
    grand->transform()->SetPosition({-50.f, 0.f, 0.f});
    Engine::Step(0.02f);
    Strings contacts;
    for (const std::string& e : Take())
        if (e.find("Enter") != std::string::npos || e.find("Exit") != std::string::npos) contacts.push_back(e);
    EXPECT_EQ(contacts, (Strings{"Child:Enter Mover", "Child:Exit Mover"}));
}

// Acts once on its first trigger entry.
class Meddler : public MonoBehaviour {
public:
    std::function<void()> act;
    void OnTriggerEnter(Collider* other) override {
        Events().push_back(name() + ":Enter " + other->name());
        if (act) std::exchange(act, nullptr)();
    }
};

// A report's callback changes a pair reported later in the same step: the later report sees the
// change (the step's kept view of who hears whom must not be used past it).
TEST_F(EngineTest, AReportSeesWhatAnEarlierReportOfTheStepChanged) {
    const struct Case {
        const char* what;
        std::function<void(GameObject* b)> act;
        Strings reports;
    } cases[] = {
        {"a listener added to a later pair's side", [](GameObject* b) { b->AddComponent<Recorder>(); },
         {"A:Enter M", "M:Enter A", "B:Enter M", "M:Enter B"}},
        {"a later pair's side destroyed", [](GameObject* b) { Object::DestroyImmediate(b); },
         {"A:Enter M", "M:Exit B", "M:Enter A"}},
    };
    for (const Case& row : cases) {
        TearDown();
        SetUp();
        // Made in this order, the pairs come as (X, B), (A, M), (B, M): B's side is looked at first.
        auto make = [](const char* name, float x) {
            GameObject* g = GameObject::Create(name);
            g->transform()->SetPosition({x, 0.f, 0.f});
            return g;
        };
        make("X", 4.5f)->AddComponent<CharacterController>();
        GameObject* a = make("A", 0.f);
        GameObject* b = make("B", 3.f);
        for (GameObject* g : {a, b}) {
            auto* box = g->AddComponent<BoxCollider>();
            box->isTrigger = true;
            box->size = {4.f, 4.f, 4.f};
        }
        a->AddComponent<Meddler>()->act = [&row, b] { row.act(b); };
        GameObject* m = make("M", 1.5f);
        m->AddComponent<CharacterController>();
        m->AddComponent<Recorder>();
        Take();
        Engine::Step(0.02f);
        Strings reports;
        for (const std::string& e : Take())
            if (e.find("Enter") != std::string::npos || e.find("Exit") != std::string::npos) reports.push_back(e);
        EXPECT_EQ(reports, row.reports) << row.what;
    }
}

// Volumes and movers thrown about step after step: each step's reports (enter or stay) are
// exactly the pairs that overlap, whether the bodies crept past each other (the sweep kept from
// the step before, nearly sorted) or jumped (sorted again), when colliders come and go, and when
// they spread across y and z as well (pairs the sweep brings up along x but that miss there).
TEST_F(EngineTest, TheSweepFindsEveryOverlappingPairStepAfterStep) {
    const struct Case { const char* what; float jump; bool churn; float y, z; } cases[] = {
        {"creeping", 0.15f, false, 0.f, 0.2f},
        {"jumping", 20.f, false, 0.f, 0.2f},
        {"creeping while colliders come and go", 0.15f, true, 0.f, 0.2f},
        {"creeping, spread across y and z", 0.15f, false, 0.25f, 0.25f},
    };
    for (const Case& row : cases) {
        TearDown();
        SetUp();
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> place(-6.f, 6.f), nudge(-row.jump, row.jump);
        std::vector<GameObject*> volumes, movers;
        for (int i = 0; i < 24; ++i) {
            GameObject* v = GameObject::Create("V" + std::to_string(i));
            auto* s = v->AddComponent<SphereCollider>();
            s->isTrigger = true;
            s->radius = 0.4f + 0.05f * static_cast<float>(i % 5);
            v->AddComponent<Recorder>();
            v->transform()->SetPosition({place(rng), place(rng) * row.y, place(rng) * row.z});
            volumes.push_back(v);
        }
        for (int i = 0; i < 12; ++i) {
            GameObject* m = GameObject::Create("M" + std::to_string(i));
            m->AddComponent<CharacterController>()->radius = 0.3f;
            m->transform()->SetPosition({place(rng), place(rng) * row.y, place(rng) * row.z});
            movers.push_back(m);
        }
        auto wrap = [](float x) { return x > 6.f ? x - 12.f : x < -6.f ? x + 12.f : x; };
        for (int step = 0; step < 60; ++step) {
            for (GameObject* g : movers) {
                const Vector3 p = g->transform()->position();
                g->transform()->SetPosition({wrap(p.x + nudge(rng)), p.y, p.z});
            }
            if (row.churn) {
                auto* s = volumes[static_cast<std::size_t>(step) % volumes.size()]->GetComponent<SphereCollider>();
                s->SetEnabled(!s->enabled());
            }
            std::set<std::string> expected;
            for (GameObject* v : volumes) {
                auto* s = v->GetComponent<SphereCollider>();
                if (!s->enabled()) continue;
                for (GameObject* m : movers)
                    if (Collider::Overlap(s->WorldShape(), m->GetComponent<CharacterController>()->WorldShape()))
                        expected.insert(v->name() + ":" + m->name());
            }
            Take();
            Engine::Step(0.02f);
            std::set<std::string> seen;
            for (const std::string& e : Take()) {
                const auto colon = e.find(':');
                for (const char* kind : {":Enter ", ":Stay "})
                    if (e.compare(colon, std::string(kind).size(), kind) == 0)
                        seen.insert(e.substr(0, colon) + ":" + e.substr(colon + std::string(kind).size()));
            }
            ASSERT_EQ(seen, expected) << row.what << ", step " << step;
        }
    }
}

} // namespace

// Pooled effects: instances handed out at a position and taken back after their lifetime.
#include "MediaTestSupport.h"

#include "core/audio/EffectManager.h"
#include "library/Core.h"
#include "platform/engine/ParticleSystem.h"

namespace {

using Utility::EffectManager;
using Utility::EffectSet;
using Utility::EnumEffectType;

// Runs against a table with one working set and one whose template is null. The null one logs an
// error during SetUp, so the error count starts at 1 in these tests.
class EffectManagerTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        GameObject::Create("Core")->AddComponent<VorLabs::Core>(); // ticks the timers
        // The scale of 2 lets a test tell a reset to the template's scale from a reset to 1.
        WriteAsset("Prefabs/Fx/Unlock.json", R"({"name": "Unlock", "scale": [2, 2, 2]})");
        prefab = Resources::Load<GameObject>("Prefabs/Fx/Unlock");
        ASSERT_NE(prefab, nullptr);
        GameObject* go = GameObject::Create("EffectManager");
        // The pools are made from the table when the object becomes active, so the table has to be
        // complete by then.
        go->SetActive(false);
        manager = go->AddComponent<EffectManager>();
        manager->_effectSets = {
            EffectSet{EnumEffectType::UnlockWorkbench, prefab, 1.f, 10, nullptr},
            EffectSet{EnumEffectType::SpawnerLevelUp, nullptr, 1.f, 10, nullptr},
        };
        go->SetActive(true);
    }

    // Only for UnlockWorkbench, the set with a template. The pool pointer is dereferenced
    // unchecked, so the manager must be awake.
    Utility::EffectPool& pool() { return *manager->GetEffectSet(EnumEffectType::UnlockWorkbench)->pool; }

    GameObject* prefab = nullptr;
    EffectManager* manager = nullptr;
};

TEST_F(EffectManagerTest, AutoRecycledEffectsGoBackAfterTheirLifetimeAndAreReused) {
    EXPECT_EQ(Count(LogLevel::Error, "prefab is null"), 1) << "the set without a template";

    // With a lifetime of 1 s, a starts at 0 and b at 0.5. At 1.1 a is over and b has run 0.6; at
    // 1.6 b is over too.
    GameObject* a = manager->PlayEffect(EnumEffectType::UnlockWorkbench, Vector3(1.f, 2.f, 3.f), true);
    Engine::Step(0.5f);
    GameObject* b = manager->PlayEffect(EnumEffectType::UnlockWorkbench, Vector3(-4.f, 0.f, 0.f), true);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b) << "the first is still out";
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->position(), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(b->transform()->position(), Vector3(-4.f, 0.f, 0.f));
    EXPECT_EQ(a->transform()->parent(), manager->transform());
    EXPECT_EQ(pool().CountActive(), 2);

    // Changes the scale while the effect is out, to show that recycling undoes what a user did to
    // the instance.
    a->transform()->SetLocalScale(Vector3(5.f));
    Engine::Step(0.6f); // a's lifetime is over
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(a->transform()->parent(), manager->transform());
    EXPECT_EQ(a->transform()->localScale(), Vector3(2.f)) << "back to the template's scale";
    EXPECT_EQ(a->transform()->position(), Vector3(1.f, 2.f, 3.f)) << "it keeps its place";
    Engine::Step(0.5f);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pool().CountInactive(), 2);

    // With false no timer takes the effect back, so it stays out until RecycleEffect is called.
    GameObject* c = manager->PlayEffect(EnumEffectType::UnlockWorkbench, Vector3(0.f), false);
    // Either idle instance will do; the order in which the pool hands them out is not part of the
    // test.
    EXPECT_TRUE(c == a || c == b);
    EXPECT_EQ(pool().CountAll(), 2) << "no new instance while one is idle";
    manager->RecycleEffect(EnumEffectType::UnlockWorkbench, c);
    EXPECT_EQ(pool().CountInactive(), 2);
    // Skips the first entry, which is the error about the missing template from SetUp.
    EXPECT_TRUE(std::none_of(logged.begin() + 1, logged.end(), [](const auto& l) { return l.first == LogLevel::Error; }));
}

TEST_F(EffectManagerTest, TypesWithoutAPoolLogAndGiveNone) {
    EXPECT_EQ(manager->PlayEffect(EnumEffectType::None, Vector3(0.f), true), nullptr);
    EXPECT_EQ(CountAt(LogLevel::Error), 1) << "None is not an error";
    // SpawnerLevelUp is in the table but has no template, and EggShopLevelUp is not in the table.
    // Each adds one error to the one from SetUp, which makes 3.
    EXPECT_EQ(manager->PlayEffect(EnumEffectType::SpawnerLevelUp, Vector3(0.f), true), nullptr);
    EXPECT_EQ(manager->PlayEffect(EnumEffectType::EggShopLevelUp, Vector3(0.f), true), nullptr);
    EXPECT_TRUE(LoggedContaining(LogLevel::Error, "SpawnerLevelUp"));
    EXPECT_TRUE(LoggedContaining(LogLevel::Error, "EggShopLevelUp"));
    EXPECT_EQ(CountAt(LogLevel::Error), 3);
}

TEST_F(EffectManagerTest, RecyclingTwiceOrRecyclingADestroyedInstanceIsRefused) {
    // Held as Refs because both instances are destroyed below, after which a Ref reads as null
    // instead of dangling.
    Ref<GameObject> a = manager->PlayEffect(EnumEffectType::UnlockWorkbench, Vector3(0.f), false);
    Ref<GameObject> b = manager->PlayEffect(EnumEffectType::UnlockWorkbench, Vector3(0.f), true);
    manager->RecycleEffect(EnumEffectType::UnlockWorkbench, a);
    const int errors = CountAt(LogLevel::Error);
    manager->RecycleEffect(EnumEffectType::UnlockWorkbench, a);
    EXPECT_EQ(CountAt(LogLevel::Error), errors + 1) << "already idle";
    // The refused instance must not enter the pool a second time, or two callers could be given
    // the same object.
    EXPECT_EQ(pool().CountInactive(), 1);

    // An instance destroyed while out is ignored, by the caller and by its timer.
    Object::Destroy(b.get());
    Engine::Step(0.1f);
    // b reads as null by now. The call neither logs nor adds anything to the idle instances.
    manager->RecycleEffect(EnumEffectType::UnlockWorkbench, b);
    // Goes past b's lifetime of 1 s, so its timer runs out on an instance that no longer exists.
    Engine::Step(1.f);
    EXPECT_EQ(CountAt(LogLevel::Error), errors + 1);
    EXPECT_EQ(pool().CountInactive(), 1);

    // An idle instance destroyed behind the pool's back is replaced by a fresh one.
    Object::Destroy(a.get());
    Engine::Step(0.1f);
    // The pool had a as its idle instance, so it has to notice that a is gone before handing
    // anything out.
    GameObject* c = manager->PlayEffect(EnumEffectType::UnlockWorkbench, Vector3(0.f), false);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->activeSelf());
}

TEST_F(EffectManagerTest, EffectsDoNotAgeWhileTheGameIsPaused) {
    GameObject* a = manager->PlayEffect(EnumEffectType::UnlockWorkbench, Vector3(0.f), true);
    Time::SetTimeScale(0.f);
    // Five seconds are far beyond the lifetime of 1 s, but at time scale 0 none of them count. The
    // 1.1 s after the pause then end the effect.
    Engine::Step(5.f);
    EXPECT_TRUE(a->activeSelf());
    Time::SetTimeScale(1.f);
    Engine::Step(1.1f);
    EXPECT_FALSE(a->activeSelf());
}

// Built on MediaTest and not on EffectManagerTest, so there is no set without a template and the
// log can be required to stay empty.
TEST_F(MediaTest, ShippedEffectTemplatesPlay) {
    GameObject* go = GameObject::Create("EffectManager");
    go->SetActive(false);
    auto* manager = go->AddComponent<EffectManager>();
    for (const EnumEffectType type : {EnumEffectType::UnlockWorkbench, EnumEffectType::SpawnerLevelUp,
                                      EnumEffectType::EggShopLevelUp, EnumEffectType::MaxLevelSpawner}) {
        // Templates are found by the enum name, so renaming one of these enum values or its asset
        // breaks the load.
        GameObject* prefab = Resources::Load<GameObject>("Prefabs/Effects/" + EnumToString(type));
        ASSERT_NE(prefab, nullptr) << EnumToString(type);
        manager->_effectSets.push_back(EffectSet{type, prefab, 2.f, 10, nullptr});
    }
    // The sets are pushed while the object is inactive; one added after this would have missed the
    // wake-up that makes the pools.
    go->SetActive(true);
    for (const EffectSet& set : manager->_effectSets) {
        GameObject* fx = manager->PlayEffect(set.type, Vector3(0.f), true);
        ASSERT_NE(fx, nullptr);
        EXPECT_NE(fx->GetComponent<ParticleSystem>(), nullptr);
    }
    EXPECT_TRUE(logged.empty());
}

} // namespace

/*
 * Checks how creators turn a template into clones and get rid of them again. The plain creator
 * instantiates and destroys, the pooled one goes through a GameObjectPool when it finds one and
 * otherwise falls back to instantiating, and the random one draws its template from a list before
 * spawning. The creators share the notion of a current template, which decides what a spawn
 * without a given object makes. Destroyed objects are checked through a Ref after an engine step,
 * while a return to a pool shows at once.
 */
#include "PropsTestSupport.h"

#include "core/components/PoolCreator.h"
#include "core/components/RandomCreator.h"

namespace {

// Provides two templates with different names, so that a clone's name or pool tells which one it
// came from.
class CreatorsTest : public SceneComponentTest {
protected:
    void SetUp() override {
        SceneComponentTest::SetUp();
        coin = GameObject::Create("Coin");
        coin->transform()->SetPosition(Vector3(1.f, 2.f, 3.f));
        gem = GameObject::Create("Gem");
        parent = GameObject::Create("Pile")->transform();
        // Away from the origin, so a pose taken as local differs from one taken as world: the
        // coin's x of 1 becomes 11 in the world under this parent.
        parent->SetPosition(Vector3(10.f, 0.f, 0.f));
    }
    GameObject* coin = nullptr;
    GameObject* gem = nullptr;
    Transform* parent = nullptr;
};

} // namespace

TEST_F(CreatorsTest, BaseCreatorNeedsATemplateAndTakesThePoseAsLocal) {
    auto* creator = GameObject::Create("Creator")->AddComponent<BaseCreator>();
    // Starts as non-null to show that a failed spawn clears the output.
    GameObject* clone = coin;
    EXPECT_FALSE(creator->TrySpawn(clone, gem, parent)); // a given object is not enough
    EXPECT_EQ(clone, nullptr);

    creator->SetPrefab(nullptr); // ignored
    creator->SetPrefab(coin);
    ASSERT_TRUE(creator->TrySpawn(clone, nullptr, parent));
    EXPECT_EQ(clone->transform()->parent(), parent);
    EXPECT_EQ(clone->transform()->localPosition(), Vector3(1.f, 2.f, 3.f));
    GameObject* other = nullptr;
    // A given object takes precedence over the coin set as template, and a null parent leaves the
    // clone at the root.
    ASSERT_TRUE(creator->TrySpawn(other, gem, nullptr));
    EXPECT_EQ(other->name(), "Gem(Clone)");
    EXPECT_EQ(other->transform()->parent(), nullptr);

    // Despawn destroys the clone, which takes effect by the next step. The Ref can then be read,
    // while clone itself dangles.
    const Ref<GameObject> handle(clone);
    creator->Despawn(clone);
    creator->Despawn(nullptr);
    Engine::Step(0.02f);
    EXPECT_EQ(handle.get(), nullptr);
}

// Where PoolCreator takes a clone from and where it sends it back.
TEST_F(CreatorsTest, PoolRoutingAndFallback) {
    // Live and Destroyed both start with a pool. Destroyed loses it after the creator's first
    // spawn, so the creator has already used it by then.
    enum class Pool { None, Live, Destroyed };
    struct Case {
        const char* name;
        Pool pool;
        bool fromPool;
    };
    const Case cases[] = {
        {"no pool: instantiated", Pool::None, false},
        {"a pool serves the template", Pool::Live, true},
        {"the pool found once has gone", Pool::Destroyed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty scene, so the coin, gem and parent from SetUp must not be
        // used in this test.
        Engine::Reset();
        GameObject* prefab = GameObject::Create("Coin");
        GameObjectPool* pool = c.pool != Pool::None ? GameObjectPool::Create(prefab, 1) : nullptr;
        auto* creator = GameObject::Create("Creator")->AddComponent<PoolCreator>();
        creator->SetPrefab(prefab);
        GameObject* first = nullptr;
        ASSERT_TRUE(creator->TrySpawn(first, nullptr, nullptr));
        if (c.pool == Pool::Destroyed) {
            // Handed back first, so that no clone is out when its pool is destroyed.
            creator->Despawn(first);
            Object::Destroy(pool->gameObject());
            Engine::Step(0.02f);
        }
        GameObject* clone = nullptr;
        ASSERT_TRUE(creator->TrySpawn(clone, nullptr, nullptr));
        GameObjectPool* maker = GameObjectPool::FindPoolByInstance(clone);
        EXPECT_EQ(maker != nullptr, c.fromPool);
        // Pooled instances keep the template's name, while Instantiate appends "(Clone)". This
        // confirms the source independently of the pool lookup.
        EXPECT_EQ(clone->name(), c.fromPool ? "Coin" : "Coin(Clone)");

        const Ref<GameObject> handle(clone);
        creator->Despawn(clone);
        if (c.fromPool) {
            EXPECT_TRUE(Object::IsAlive(clone));
            EXPECT_FALSE(clone->activeSelf());  // back in the pool at once
            EXPECT_EQ(pool->spawnedCount(), 1); // only `first` is out
        } else {
            Engine::Step(0.02f);
            EXPECT_EQ(handle.get(), nullptr);
        }
    }
}

TEST_F(CreatorsTest, GivenObjectSwitchesTheTemplateForLaterSpawns) {
    GameObjectPool* coins = GameObjectPool::Create(coin);
    GameObjectPool* gems = GameObjectPool::Create(gem);
    auto* creator = GameObject::Create("Creator")->AddComponent<PoolCreator>();
    creator->SetPrefab(coin);
    GameObject* clone = nullptr;
    // Passing gem does more than choose this one clone: it replaces the coin as the creator's
    // template, so the next spawn without an object is a gem as well.
    ASSERT_TRUE(creator->TrySpawn(clone, gem, parent));
    EXPECT_EQ(clone->transform()->parent(), parent);
    EXPECT_TRUE(gems->IsSpawned(clone));
    ASSERT_TRUE(creator->TrySpawn(clone, nullptr, nullptr));
    EXPECT_TRUE(gems->IsSpawned(clone));
    EXPECT_EQ(creator->Prefab(), gem);
    EXPECT_EQ(coins->spawnedCount(), 0);
}

TEST_F(CreatorsTest, DespawnFindsThePoolThatMadeTheClone) {
    GameObjectPool* coins = GameObjectPool::Create(coin);
    GameObjectPool* gems = GameObjectPool::Create(gem);
    auto* creator = GameObject::Create("Creator")->AddComponent<PoolCreator>();
    GameObject* coinClone = nullptr;
    GameObject* gemClone = nullptr;
    ASSERT_TRUE(creator->TrySpawn(coinClone, coin, nullptr));
    ASSERT_TRUE(creator->TrySpawn(gemClone, gem, nullptr)); // the template is now the gem

    creator->Despawn(coinClone); // not the template's name: found through the pool that made it
    EXPECT_EQ(coins->spawnedCount(), 0);
    EXPECT_EQ(coins->despawnedCount(), 1);

    // A same-named clone of another pool is not forced into the template's pool.
    GameObject* stranger = coins->Spawn();
    stranger->SetName("Gem");
    creator->Despawn(stranger);
    EXPECT_EQ(coins->despawnedCount(), 1);
    EXPECT_EQ(gems->despawnedCount(), 0);
    // The message is only evaluated when the check fails, so front() is never called on an empty
    // log.
    EXPECT_TRUE(logged.empty()) << logged.front();

    creator->Despawn(gemClone);
    EXPECT_EQ(gems->despawnedCount(), 1);
}

TEST_F(CreatorsTest, RandomCreatorDrawsFromItsList) {
    // Gives the test access to the list, which RandomCreator has no public setter for here.
    struct Picker : RandomCreator {
        void SetList(std::vector<Ref<GameObject>> list) { _lstRandom = std::move(list); }
    };
    auto* creator = GameObject::Create("Creator")->AddComponent<Picker>();
    creator->SetPrefab(coin);
    GameObject* clone = coin;
    // The coin set above does not serve as a fallback: with nothing to draw from, both the output
    // and the template become null.
    EXPECT_FALSE(creator->TryRandomSpawn(clone)); // an empty list clears the template
    EXPECT_EQ(clone, nullptr);
    EXPECT_EQ(creator->Prefab(), nullptr);

    creator->SetList({coin, gem});
    // A fixed seed makes the draws the same on each run, so the bounds below cannot fail now and
    // then.
    Random::InitState(7);
    int coins = 0;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(creator->TryRandomSpawn(clone));
        // Prefab() is the latest draw, so the clone has to carry its name.
        EXPECT_EQ(clone->name(), creator->Prefab()->name() + "(Clone)");
        coins += creator->Prefab() == coin ? 1 : 0;
    }
    EXPECT_GT(coins, 0);
    EXPECT_LT(coins, 40);
}

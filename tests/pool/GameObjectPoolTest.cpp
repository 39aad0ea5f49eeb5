/*
 * Checks a pool that hands out copies of a template object and takes them back inactive for reuse.
 * Each test gets its own resource directory on disk, loads the template from there and drives the
 * pool by spawning, despawning, preloading and stepping the engine. A probe component on the
 * template counts lifecycle calls, which tells a reused copy from a fresh one, and a log listener
 * gathers the errors that refused calls leave. Delayed returns need engine steps to run out, and
 * the engine is reset before the test's files are removed.
 */
#include "platform/engine/Engine.h"
#include "platform/pool/GameObjectPool.h"
#include "platform/lang/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// Counts what the pool's instances live through.
class PoolProbe : public MonoBehaviour {
public:
    // Only value is named here, and the template's JSON sets it under that name. The counters stay
    // out of the list, as they record what happens to one instance.
    HATCH_FIELDS(MonoBehaviour, value)
    int value = 0;
    int awakes = 0;
    int enables = 0;
    int disables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};
// The template's JSON asks for this component by the text "PoolProbe", so the class must be
// registered before a template is loaded.
HATCH_REGISTER_COMPONENT(PoolProbe);

namespace {

// A resource root of its own with a coin template, and the error lines logged meanwhile.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id keep tests that run at the same time out of each
        // other's files; leftovers under the same name are removed before use.
        root_ = fs::path(HATCH_TEST_BINARY_DIR) / "tmp" / (std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Prefabs");
        fs::create_directories(root_ / "Scenes");
        // Pose, scale and field all differ from the usual defaults, so a copy that missed one of
        // them shows up in a comparison.
        Write("Prefabs/Coin.json", R"({"name": "Coin", "position": [0, 0.5, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
            "components": [{"type": "PoolProbe", "fields": {"value": 7}}]})");
        Resources::SetRoot(root_);
        // The listener captures the fixture, so it must be removed before the fixture dies;
        // TearDown does that first, using the id kept here.
        listener_ = Log::AddListener([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors_.push_back(line);
        });
    }
    void TearDown() override {
        Log::RemoveListener(listener_);
        Engine::Reset();
        fs::remove_all(root_);
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(root_ / path) << text; }
    // Tests call this again to look a pool up by its template, which works because repeated loads
    // yield the same object.
    static GameObject* Coin() { return Resources::Load<GameObject>("Prefabs/Coin"); }

    fs::path root_;
    std::vector<std::string> errors_;
    int listener_ = 0;
};

TEST_F(PoolTest, ADespawnedInstanceIsInactiveAndIsTheNextOneSpawned) {
    GameObjectPool* pool = GameObjectPool::Create(Coin());
    ASSERT_NE(pool, nullptr);
    GameObject* pile = GameObject::Create("Pile");
    // With the parent away from the origin, local and world positions differ: a copy at local (0,
    // 0.5, 0) is not at that place in the world.
    pile->transform()->SetPosition(Vector3(10.f, 0.f, 0.f));

    GameObject* first = nullptr;
    ASSERT_TRUE(pool->TrySpawn(pile->transform(), first));
    EXPECT_EQ(first->name(), "Coin");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), pile->transform());
    EXPECT_EQ(first->transform()->localPosition(), Vector3(0.f, 0.5f, 0.f)) << "the template's pose, local to the parent";
    EXPECT_EQ(first->GetComponent<PoolProbe>()->value, 7);

    // Stands for a user who leaves the instance changed, here shrunk to nothing. The next spawn
    // has to undo it.
    first->transform()->SetLocalScale(Vector3(0.f));
    pool->Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    // Idle instances are parked under the pool's own transform, which the preload test uses to
    // find them.
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    EXPECT_EQ(pool->despawnedCount(), 1);

    GameObject* again = pool->Spawn(pile->transform());
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->localScale(), Vector3(2.f)) << "a reused instance gets the template's scale back";
    EXPECT_EQ(pool->totalCount(), 1);
    auto* probe = again->GetComponent<PoolProbe>();
    // Awake runs once, when the copy is made. The two spawns each enable it and the one return
    // between them disables it, hence 1, 2 and 1.
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_EQ(probe->enables, 2);
    EXPECT_EQ(probe->disables, 1);

    // The first instance is still out, so nothing is idle and this call has to make a copy. This
    // overload takes a position in the world and no parent.
    GameObject* second = pool->Spawn(Vector3(1.f, 2.f, 3.f), Quaternions::identity());
    EXPECT_NE(second, first) << "a new one only when none is idle";
    EXPECT_EQ(second->transform()->position(), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(pool->spawnedCount(), 2);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PoolTest, DelayedDespawnWaitsForGameTime) {
    GameObjectPool* pool = GameObjectPool::Create(Coin());
    GameObject* coin = pool->Spawn();
    // Of the 1.0 second delay, the first step uses 0.5, the paused step of 5 adds nothing, and the
    // step of 0.6 brings it to 1.1 and past the end.
    pool->Despawn(coin, 1.f);
    Engine::Step(0.5f);
    EXPECT_TRUE(coin->activeSelf());

    Time::SetTimeScale(0.f);
    Engine::Step(5.f);
    EXPECT_TRUE(coin->activeSelf()) << "a paused game does not count down";
    // The time scale must go back to 1 before the last step, or the remaining half second would
    // never run out.
    Time::SetTimeScale(1.f);

    Engine::Step(0.6f);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(coin));

    // A later call replaces the pending delay; an immediate one cancels it.
    GameObject* other = pool->Spawn();
    ASSERT_EQ(other, coin);
    pool->Despawn(other, 0.2f);
    // Had the first delay of 0.2 stayed in force, the step of 0.5 would have returned the
    // instance.
    pool->Despawn(other, 2.f);
    Engine::Step(0.5f);
    EXPECT_TRUE(other->activeSelf());
    pool->Despawn(other);
    EXPECT_FALSE(other->activeSelf());
    // This goes past the 2 seconds of the cancelled delay. A timer still running would return the
    // instance a second time, which the pool logs as an error.
    Engine::Step(2.f);
    EXPECT_EQ(pool->despawnedCount(), 1);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PoolTest, PoolsAreFoundByTemplateAndByInstanceWhileTheyLive) {
    GameObjectPool* coins = GameObjectPool::Create(Coin());
    // A template need not be a loaded asset; an object made in code serves as well.
    GameObject* gem = GameObject::Create("Gem");
    GameObjectPool* gems = GameObjectPool::Create(gem);
    GameObject* coin = coins->Spawn();
    GameObject* idleGem = gems->Spawn();
    // Kept idle on purpose, to show that lookup by instance also finds instances that are not
    // handed out.
    gems->Despawn(idleGem);

    EXPECT_EQ(GameObjectPool::FindPoolByPrefab(Coin()), coins);
    EXPECT_EQ(GameObjectPool::FindPoolByPrefab(gem), gems);
    EXPECT_EQ(GameObjectPool::FindPoolByInstance(coin), coins);
    EXPECT_EQ(GameObjectPool::FindPoolByInstance(idleGem), gems);
    EXPECT_EQ(GameObjectPool::FindPoolByInstance(gem), nullptr) << "the template is not an instance";
    EXPECT_EQ(GameObjectPool::FindPoolByPrefab(nullptr), nullptr);

    // Taken before the destruction, because the Ref reads as null once its object is gone, while
    // the raw pointer keeps its old value.
    Ref<GameObject> idle = idleGem;
    Object::Destroy(gems->gameObject());
    // Destroy is followed by a step before anything is checked, so that the destruction has been
    // carried out.
    Engine::Step(0.02f);
    EXPECT_EQ(GameObjectPool::FindPoolByPrefab(gem), nullptr);
    EXPECT_EQ(idle.get(), nullptr) << "idle instances go with the pool's object";

    Object::Destroy(coins->gameObject());
    Engine::Step(0.02f);
    EXPECT_EQ(GameObjectPool::FindPoolByInstance(coin), nullptr);
    EXPECT_TRUE(Object::IsAlive(coin)) << "an instance handed out stays in the scene";
}

TEST_F(PoolTest, PreloadMakesIdleInstancesAheadOfUse) {
    GameObjectPool* pool = GameObjectPool::Create(Coin(), 3);
    EXPECT_EQ(pool->despawnedCount(), 3);
    for (int i = 0; i < 3; ++i) {
        GameObject* c = pool->transform()->GetChild(i)->gameObject();
        EXPECT_FALSE(c->activeSelf());
        EXPECT_EQ(c->name(), "Coin");
    }
    pool->Spawn();
    // Three is a target for the total and not a number to add: one out and two idle already make
    // three, so nothing is created.
    pool->Preload(3);
    EXPECT_EQ(pool->totalCount(), 3) << "preloading counts the ones handed out";
    // The first two of these spawns use up the idle instances and the third creates one, which
    // takes the total from 3 to 4.
    pool->Spawn();
    pool->Spawn();
    pool->Spawn();
    EXPECT_EQ(pool->totalCount(), 4);
}

TEST_F(PoolTest, ABadReturnIsRefusedAndLogged) {
    GameObjectPool* pool = GameObjectPool::Create(Coin());
    GameObject* coin = pool->Spawn();
    pool->Despawn(coin);
    pool->Despawn(coin);
    EXPECT_EQ(pool->despawnedCount(), 1) << "returned twice, kept once";
    // It carries the same name as the pool's copies, so a pool that judged by name would wrongly
    // take it.
    GameObject* stranger = GameObject::Create("Coin");
    pool->Despawn(stranger);
    EXPECT_TRUE(stranger->activeSelf());
    pool->Despawn(nullptr);
    // Three bad returns were made, a repeated one, a foreign one and a null one, and two of them
    // are expected to log an error.
    EXPECT_EQ(errors_.size(), 2u);

    // An instance destroyed while handed out is simply forgotten.
    GameObject* gone = pool->Spawn();
    ASSERT_EQ(gone, coin);
    // No engine step follows, so the pool has to notice the loss by the time it is next asked for
    // its count.
    Object::DestroyImmediate(gone);
    EXPECT_EQ(pool->totalCount(), 0);
    EXPECT_NE(pool->Spawn(), nullptr);

    GameObject* none = nullptr;
    EXPECT_EQ(GameObjectPool::Create(nullptr), nullptr);
    // A null template gives no pool at all, but a component added by hand exists without a
    // template. TrySpawn then reports false and leaves the out pointer null.
    GameObjectPool* empty = GameObject::Create("Empty")->AddComponent<GameObjectPool>();
    EXPECT_FALSE(empty->TrySpawn(nullptr, none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(PoolTest, APoolSetUpInASceneWarmsWhenItWakes) {
    // The scene sets the template and the preload count as plain fields, with no call to Create.
    // No step follows the load, so both idle copies must exist when LoadScene returns.
    Write("Scenes/Pools.json", R"({"objects": [{"name": "CoinPool", "components": [
        {"type": "GameObjectPool", "fields": {"prefab": {"asset": "Prefabs/Coin"}, "preload": 2}}]}]})");
    SceneManager::LoadScene("Pools");
    GameObjectPool* pool = GameObjectPool::FindPoolByPrefab(Coin());
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject()->name(), "CoinPool");
    EXPECT_EQ(pool->despawnedCount(), 2);
    EXPECT_TRUE(errors_.empty());
}

} // namespace

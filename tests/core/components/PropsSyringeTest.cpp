/*
 * Raises the idle prop event at a fountain and follows the pooled props it sends out: a hop to the
 * side, the flight to the target, and the return to the pool. The fixture connects prop, pool,
 * creator and fountain, and the tests count props through the pool and through the fountain
 * itself. Time moves only through Engine::Step and Run, so the interval between props and the
 * length of a flight can be checked to the frame.
 */
#include "PropsTestSupport.h"

#include "core/components/PoolCreator.h"
#include "core/components/PropsSyringe.h"
#include "economy/events/MsgType.h"

#include <glm/gtx/norm.hpp>

#include <filesystem>
#include <fstream>

namespace {

using Tweening::Ease;

constexpr int kEffect = 3;
// Two steps make exactly the default interval of 0.125 s.
constexpr float kDt = 0.0625f;

class Fountain : public PropsSyringe {
public:
    // The tumble, hop and grow values are shares of the duration, not seconds: with a duration of
    // 1 and a tumble of 2, the prop turns for 2 s.
    void Configure(BaseCreator* creator, float duration, float tumble, Vector2 radius, float hopShare,
                   float growShare, float interval = 0.125f) {
        _creator = creator;
        _effectId = kEffect;
        _duration = duration;
        _interval = interval;
        _rotationParam = {true, tumble, Ease::Linear};
        _positionParam = {radius, hopShare, Ease::Linear};
        _scaleParam = {Vector3(2.f), growShare, Ease::Linear};
    }
};

void Raise(Transform* target, int effectId = kEffect) {
    // The event is global and reaches every enabled fountain; the effect id decides which of them
    // answers.
    GameLogic::MsgType::GAME_IDLE_PROP_POINT.SafeInvoke(target, effectId);
}

class PropsSyringeTest : public SceneComponentTest {
protected:
    void SetUp() override {
        SceneComponentTest::SetUp();
        prop = GameObject::Create("Prop");
        // The pool is made for the same prop that the creator is given, so its counts show what
        // the fountain has sent out.
        pool = GameObjectPool::Create(prop);
        GameObject* host = GameObject::Create("Fountain");
        host->transform()->SetPosition(Vector3(0.f, 1.f, 0.f));
        creator = host->AddComponent<PoolCreator>();
        creator->SetPrefab(prop);
        fountain = host->AddComponent<Fountain>();
        // A fixed seed makes the random hop the same on each run.
        Random::InitState(11);
        fountain->Configure(creator, 1.f, 2.f, Vector2(1.f, 1.f), 0.5f, 0.25f);
        target = GameObject::Create("Trigger")->transform();
        target->SetPosition(Vector3(5.f, 0.f, 5.f));
    }
    // Props handed out by the pool and not yet back.
    int InFlight() const { return pool->spawnedCount(); }
    std::vector<Transform*> Flying() const {
        std::vector<Transform*> out;
        // New objects carry this tag, so the search also finds the host and the target; IsSpawned
        // keeps only the props in flight.
        for (GameObject* g : GameObject::FindGameObjectsWithTag("Untagged"))
            if (pool->IsSpawned(g)) out.push_back(g->transform());
        return out;
    }

    GameObject* prop = nullptr;
    GameObjectPool* pool = nullptr;
    PoolCreator* creator = nullptr;
    Fountain* fountain = nullptr;
    Transform* target = nullptr;
};

} // namespace

TEST_F(PropsSyringeTest, GatedByEffectIdActivityAndInterval) {
    Raise(target); // _timer starts at 0: too early
    EXPECT_EQ(InFlight(), 0);
    Engine::Step(kDt);
    Raise(target);
    EXPECT_EQ(InFlight(), 0);
    // 2 * 0.0625 = 0.125 s, which is enough: the interval only has to be reached, not exceeded.
    Engine::Step(kDt);          // 0.125 s since wake
    Raise(target, kEffect + 1); // another effect: nothing, and the timer is not reset
    EXPECT_EQ(InFlight(), 0);
    Raise(target);
    EXPECT_EQ(InFlight(), 1);
    Raise(target); // the interval starts again
    Raise(nullptr);
    EXPECT_EQ(InFlight(), 1);

    // Raised every frame for one second: one prop per interval.
    for (int i = 0; i < 16; ++i) {
        Engine::Step(kDt);
        Raise(target);
    }
    // One from before plus 1 s / 0.125 s = 8 more. None is back yet, since a flight lasts 2 s
    // here.
    EXPECT_EQ(InFlight(), 9);

    fountain->gameObject()->SetActive(false);
    Raise(target);
    EXPECT_EQ(InFlight(), 0); // what was in flight is back, and nothing new
}

TEST_F(PropsSyringeTest, FlightHopsLandsOnTheTargetAndReturnsAfterTheLongestPart) {
    Run(0.125f);
    Raise(target);
    ASSERT_EQ(InFlight(), 1);
    ASSERT_EQ(Flying().size(), 1u);
    Transform* t = Flying().front();
    EXPECT_EQ(t->position(), Vector3(0.f, 1.f, 0.f));
    // Copied because the target moves halfway through, and the prop must still land at the old
    // place.
    const Vector3 targetAtStart = target->position();

    Run(0.5f); // the hop: horizontal, within the radius
    const Vector3 hop = t->position();
    // The hop keeps the height of the fountain, 1; only x and z change.
    EXPECT_FLOAT_EQ(hop.y, 1.f);
    EXPECT_LE(glm::length(Vector2(hop.x, hop.z)), 1.f + 1e-5f);
    EXPECT_GT(glm::length(Vector2(hop.x, hop.z)), 0.f);

    target->SetPosition(Vector3(-5.f, 0.f, 0.f)); // not followed
    Run(0.5f);
    EXPECT_LT(glm::distance(t->position(), targetAtStart), 1e-4f);
    EXPECT_LT(glm::length(t->localScale()), 1e-4f); // shrunk away
    EXPECT_EQ(InFlight(), 1);                       // the tumble lasts twice the flight

    // 0.5 + 0.5 + 0.9375 = 1.9375 s, one step short of the 2 s tumble, so the prop must still be
    // out.
    Run(0.9375f);
    EXPECT_EQ(InFlight(), 1);
    Engine::Step(kDt); // 2 s

    EXPECT_EQ(InFlight(), 0);
    EXPECT_EQ(fountain->FlyingCount(), 0);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(PropsSyringeTest, HopStaysWithinTheRadiusForAnySeed) {
    fountain->Configure(creator, 1.f, 0.5f, Vector2(0.5f, 2.f), 0.5f, 0.5f);
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        // Lets the interval pass again, so that the next event is accepted.
        Run(0.125f);
        Raise(target);
        const std::vector<Transform*> out = Flying();
        ASSERT_EQ(out.size(), 1u);
        Run(0.5f);
        // Halfway through the flight the hop is over and the prop is at its farthest point from
        // the fountain's axis; 2 is the larger of the two radius values.
        const Vector3 p = out.front()->position();
        EXPECT_LE(glm::length(Vector2(p.x, p.z)), 2.f + 1e-5f);
        Run(0.5f);
        // Path, size and tumble end together; the flight waits for them one after another.
        Run(2 * kDt);
        EXPECT_EQ(InFlight(), 0);
    }
}

TEST_F(PropsSyringeTest, PropsInFlightGoBackWhenTheFountainStops) {
    struct Case {
        const char* name;
        void (*stop)(Fountain*);
    };
    // None of the lambdas captures anything, so each converts to the plain function pointer in
    // Case.
    const Case cases[] = {
        {"component disabled", [](Fountain* f) { f->SetEnabled(false); }},
        {"object deactivated", [](Fountain* f) { f->gameObject()->SetActive(false); }},
        {"fountain destroyed", [](Fountain* f) { Object::Destroy(f); }},
        {"object destroyed with its creator", [](Fountain* f) { Object::Destroy(f->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the whole scene for each case, because the case before has disabled or
        // destroyed the fountain. The fixture's pointers are set anew by SetUp.
        TearDown();
        SetUp();
        Run(0.125f);
        Raise(target);
        Run(0.125f);
        Raise(target);
        ASSERT_EQ(InFlight(), 2);
        c.stop(fountain);
        // Object::Destroy takes effect during a step, so the count is read only after one.
        Engine::Step(kDt);
        EXPECT_EQ(InFlight(), 0);
        EXPECT_EQ(pool->despawnedCount(), 2);
        Run(2.5f);
        // 2.5 s is longer than a whole flight. A routine still running would have returned its
        // prop a second time and raised the count.
        EXPECT_EQ(pool->despawnedCount(), 2);
        EXPECT_TRUE(logged.empty()) << logged.front();
    }
}

// Disabling the component leaves its routines running; a stale one must not return a prop that
// has since set off again.
TEST_F(PropsSyringeTest, AReusedPropIsNotReturnedByAnEarlierFlight) {
    // With an interval of 0, both events are accepted with no step between them.
    fountain->Configure(creator, 1.f, 2.f, Vector2(1.f), 0.5f, 0.25f, 0.f);
    Raise(target);
    ASSERT_EQ(Flying().size(), 1u);
    const Transform* first = Flying().front();
    fountain->SetEnabled(false);
    ASSERT_EQ(InFlight(), 0);
    fountain->SetEnabled(true);
    Raise(target);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying().front(), first); // the same instance, off again
    Run(0.5f);
    EXPECT_EQ(InFlight(), 1);
    EXPECT_GT(glm::length(Flying().front()->localScale()), 0.5f); // only the new flight scales it
    // 0.5 + 1.4375 = 1.9375 s since the new flight set off; the last step completes the 2 s of its
    // tumble.
    Run(1.4375f);
    EXPECT_EQ(InFlight(), 1);
    Run(0.0625f);
    EXPECT_EQ(InFlight(), 0);
}

TEST_F(PropsSyringeTest, NoTemplateSkipsTheStep) {
    creator->SetPrefab(prop);
    // This creator has no template and gives no prop, so the fountain has nothing to fly.
    auto* empty = GameObject::Create("Empty")->AddComponent<BaseCreator>();
    fountain->Configure(empty, 1.f, 1.f, Vector2(1.f), 0.5f, 0.5f);
    Run(0.125f);
    Raise(target);
    EXPECT_EQ(fountain->FlyingCount(), 0);
    Run(0.125f);
    fountain->Configure(creator, 1.f, 1.f, Vector2(1.f), 0.5f, 0.5f);
    Raise(target);
    EXPECT_EQ(fountain->FlyingCount(), 1);
}

// The fountain and its creator are set up on scene objects: their settings come from data.
TEST_F(PropsSyringeTest, SetUpFromATemplate) {
    const auto root = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "assets" / "PropsSyringeFromTemplate";
    std::filesystem::create_directories(root / "Prefabs");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // template is loaded.
    std::ofstream(root / "Prefabs" / "Fountain.json") << R"({
      "name": "Fountain", "position": [0, 2, 0],
      "components": [
        {"type": "PoolCreator", "id": 1, "fields": {"_prefab": {"asset": "Prefabs/Diamond"}}},
        {"type": "PropsSyringe", "fields": {
          "_duration": 0.5, "_interval": 0.25, "_effectId": 7, "_creator": {"ref": 1},
          "_rotationParam": {"value": false, "duration": 1.0, "ease": 1},
          "_positionParam": {"value": [0.5, 0.5], "duration": 0.5, "ease": 1},
          "_scaleParam": {"value": [1, 1, 1], "duration": 0.5, "ease": 1}}}]})";
    std::ofstream(root / "Prefabs" / "Diamond.json") << R"({"name": "Diamond"})";
    Resources::SetRoot(root);

    GameObject* copy = Object::Instantiate(Resources::Load<GameObject>("Prefabs/Fountain"));
    ASSERT_NE(copy, nullptr);
    auto* loaded = copy->GetComponent<PropsSyringe>();
    ASSERT_NE(loaded, nullptr);
    Run(0.25f);
    // The fixture's own fountain listens too, but for effect 3, so only the loaded one answers to
    // 7.
    Raise(target, 7);
    EXPECT_EQ(loaded->FlyingCount(), 1);
    // The shares of 1.0 and 0.5 apply to a duration of 0.5 s, so no part outlasts it; two more
    // frames leave room for the return.
    Run(0.5f + 2 * kDt);
    EXPECT_EQ(loaded->FlyingCount(), 0);
    EXPECT_TRUE(logged.empty()) << logged.front();
    std::filesystem::remove_all(root);
}

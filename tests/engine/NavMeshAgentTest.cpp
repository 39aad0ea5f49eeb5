/*
 * Walks agents towards a target and checks where they are after a given number of frames. The
 * tests set up no mesh, and the expected paths are straight lines from the origin. Movement
 * follows game time, so distance is speed times frames times 0.1 seconds, until the stopping
 * distance is reached.
 */
#include "EngineTestSupport.h"

#include "platform/engine/NavMeshAgent.h"

#include <cmath>

namespace {

class NavMeshAgentTest : public EngineTest {
protected:
    // The returned pointer is good only until the next Engine::Reset, which destroys the agent
    // along with its object.
    NavMeshAgent* MakeAgent(float speed, float stopping) {
        GameObject* g = GameObject::Create("Walker");
        auto* agent = g->AddComponent<NavMeshAgent>();
        agent->speed = speed;
        agent->stoppingDistance = stopping;
        return agent;
    }
    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Engine::Step(dt);
    }
};

struct WalkCase {
    const char* what;
    float speed, stopping;
    Vector3 target;
    int frames;
    Vector3 expected;
    bool moving; // velocity not zero after the frames
};

} // namespace

TEST_F(NavMeshAgentTest, WalksStraightAtItsSpeedAndStopsAtTheStoppingDistance) {
    // Ten frames are one second, so speed 2 covers 2 of 4. Thirty frames would cover 6, but the
    // walk ends at 4, or at 4 - 1 = 3 with a stopping distance of 1. On the slope, 0.5 seconds at
    // speed 5 is 2.5 along (0.6, 0.8), which is (1.5, 2).
    const std::vector<WalkCase> cases = {
        {"half way after half the time", 2.f, 0.f, {4.f, 0.f, 0.f}, 10, {2.f, 0.f, 0.f}, true},
        {"arrives exactly, no overshoot", 2.f, 0.f, {4.f, 0.f, 0.f}, 30, {4.f, 0.f, 0.f}, false},
        {"stops on the stopping circle", 2.f, 1.f, {0.f, 0.f, 4.f}, 30, {0.f, 0.f, 3.f}, false},
        {"already inside the circle stays", 2.f, 5.f, {3.f, 0.f, 0.f}, 5, {0.f, 0.f, 0.f}, false},
        {"a slope is walked along the line", 5.f, 0.f, {3.f, 4.f, 0.f}, 5, {1.5f, 2.f, 0.f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        NavMeshAgent* agent = MakeAgent(c.speed, c.stopping);
        ASSERT_TRUE(agent->SetDestination(c.target));
        Frames(c.frames);
        const Vector3 p = agent->transform()->position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
        EXPECT_EQ(glm::length(agent->velocity()) > 0.f, c.moving);
        if (c.moving) {
            EXPECT_NEAR(glm::length(agent->velocity()), c.speed, 1e-3f);
        }
    }
}

TEST_F(NavMeshAgentTest, AStoppedAgentHoldsItsDestinationAndWalksOnWhenLetGo) {
    NavMeshAgent* agent = MakeAgent(1.f, 0.f);
    agent->SetDestination({10.f, 0.f, 0.f});
    Frames(10);
    agent->SetIsStopped(true);
    Frames(10);
    // Still at the 1 covered before the stop; the second batch of ten frames added nothing.
    EXPECT_NEAR(agent->transform()->position().x, 1.f, 1e-4f);
    EXPECT_EQ(agent->velocity(), Vector3(0.f));
    agent->SetIsStopped(false);
    Frames(10);
    EXPECT_NEAR(agent->transform()->position().x, 2.f, 1e-4f);
    EXPECT_NEAR(agent->remainingDistance(), 8.f, 1e-4f);

    Time::SetTimeScale(0.f);
    Frames(10);
    EXPECT_NEAR(agent->transform()->position().x, 2.f, 1e-4f); // game time stopped

    // A target that is not a number is refused with false, and the earlier destination stays in
    // force.
    EXPECT_FALSE(agent->SetDestination({std::nanf(""), 0.f, 0.f}));
    EXPECT_EQ(agent->destination(), Vector3(10.f, 0.f, 0.f));
}

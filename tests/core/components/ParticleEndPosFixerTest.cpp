#include "PropsTestSupport.h"

#include "core/components/ParticleEndPosFixer.h"

#include <cmath>

namespace {

using Particle = ParticleSystem::Particle;

// 0 up to half way, then straight up to 1 at the end.
AnimationCurve HalfThenRise() {
    return AnimationCurve({Keyframe(0.f, 0.f), Keyframe(0.5f, 0.f, 0.f, 2.f), Keyframe(1.f, 1.f, 2.f, 0.f)});
}

Particle At(const Vector3& position, float remaining, float start = 2.f) {
    Particle p;
    p.position = position;
    p.remainingLifetime = remaining;
    p.startLifetime = start;
    p.angularVelocity3D = Vector3(1.f);
    return p;
}

class Fixer : public ParticleEndPosFixer {
public:
    ParticleSystem* System() const { return _tgtPs.get(); }
    std::size_t BufferSize() const { return _arrParticle.size(); }
};

using ParticleEndPosFixerTest = SceneComponentTest;

} // namespace

TEST_F(ParticleEndPosFixerTest, BendMaths) {
    const Vector3 end(10.f, 0.f, 0.f);
    const AnimationCurve curve = HalfThenRise();
    const float step = 0.02f;
    struct Case {
        const char* name;
        float remaining;
        float timeDelay;
        bool bent;
        float expectedX; // from an unbent start at 0, one step after a weight c was applied at x = 10c
        bool fromBent;
    };
    // R = 0.5 of S = 2: now at 0.75 (w = 0.5), one step ago at 0.74 (c = 0.48).
    const float c = 0.48f;
    const Case cases[] = {
        {"newborn: not yet", 2.f, 0.f, false, 0.f, false},
        {"first half: own path", 1.5f, 0.f, true, 0.f, false},
        {"second half, from the unbent path", 0.5f, 0.f, true, 5.f, true},
        {"delay not below the lifetime", 0.5f, 2.f, false, 0.f, false},
        {"delay shifts the bend's time", 0.5f, 1.f, true, 0.f, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Particle p = At(Vector3(k.fromBent ? 10.f * c : 0.f, 0.f, 0.f), k.remaining);
        EXPECT_EQ(ParticleEndPosFixer::Bend(p, end, k.timeDelay, step, curve), k.bent);
        EXPECT_NEAR(p.position.x, k.expectedX, 1e-3f);
        EXPECT_EQ(p.angularVelocity3D, k.bent ? Vector3(0.f) : Vector3(1.f));
    }
}

// A weight of exactly 1 one step ago cannot be undone exactly; it must not divide by zero.
TEST_F(ParticleEndPosFixerTest, AFullWeightLastStepStaysFinite) {
    const AnimationCurve full = AnimationCurve::Linear(0.f, 1.f, 1.f, 1.f);
    Particle p = At(Vector3(10.f, 0.f, 0.f), 0.5f);
    EXPECT_TRUE(ParticleEndPosFixer::Bend(p, Vector3(10.f, 0.f, 0.f), 0.f, 0.02f, full));
    EXPECT_TRUE(std::isfinite(p.position.x));
    EXPECT_NEAR(p.position.x, 10.f, 1e-3f);
}

// Frames shorter and longer than the physics step: the bend undoes the weight the particle really
// had, so a still particle sits on the straight line to the end at its bend weight.
TEST_F(ParticleEndPosFixerTest, FollowsTheCurveWhateverTheFrameRate) {
    for (float dt : {0.01f, 0.02f, 0.04f, 0.05f}) {
        SCOPED_TRACE(dt);
        Engine::Reset();
        GameObject* host = GameObject::Create("Coins");
        auto* ps = host->AddComponent<ParticleSystem>();
        ps->emission.rateOverTime = 0.f;
        ps->main.startSpeed = 0.f;
        ps->main.startLifetime = 1.f;
        auto* fixer = host->AddComponent<Fixer>();
        fixer->ani = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
        GameObject* wallet = GameObject::Create("Wallet");
        wallet->transform()->SetPosition(Vector3(10.f, 0.f, 0.f));
        fixer->objEnd = wallet;
        EXPECT_EQ(fixer->BufferSize(), 1000u);
        EXPECT_EQ(ps->main.simulationSpace, ParticleSystemSimulationSpace::World);
        ps->Emit(1);

        float worst = 0.f;
        std::vector<Particle> live(1);
        while (true) {
            Engine::Step(dt);
            if (ps->GetParticles(live) == 0) break;
            const Particle& p = live.front();
            // Bent last before this frame aged it, or a frame earlier when no physics step fell in it.
            const float weightNow = 1.f - p.remainingLifetime / p.startLifetime;
            worst = std::max(worst, std::abs(p.position.x / 10.f - weightNow));
            EXPECT_NEAR(p.position.y, 0.f, 1e-4f);
        }
        EXPECT_LT(worst, std::max(dt, 0.02f) + 1e-3f);
    }
}

TEST_F(ParticleEndPosFixerTest, FollowsAMovingEndObjectAndIdlesWithoutASystem) {
    GameObject* host = GameObject::Create("Coins");
    auto* ps = host->AddComponent<ParticleSystem>();
    ps->emission.rateOverTime = 0.f;
    ps->main.startSpeed = 0.f;
    ps->main.startLifetime = 1.f;
    auto* fixer = host->AddComponent<Fixer>();
    fixer->ani = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    GameObject* wallet = GameObject::Create("Wallet");
    fixer->objEnd = wallet;
    ps->Emit(1);
    std::vector<Particle> live(1);
    for (int i = 0; i < 45; ++i) {
        wallet->transform()->SetPosition(Vector3(0.f, 0.f, 0.2f * static_cast<float>(i)));
        Engine::Step(0.02f);
    }
    ASSERT_EQ(ps->GetParticles(live), 1);
    EXPECT_GT(live.front().position.z, 3.f); // drawn after the end object along z

    auto* lonely = GameObject::Create("Lonely")->AddComponent<Fixer>();
    EXPECT_EQ(lonely->System(), nullptr);
    Engine::Step(0.02f);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

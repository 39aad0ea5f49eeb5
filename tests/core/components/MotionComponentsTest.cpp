/*
 * Steps small scenes by hand and compares what the shaking, turning, moving and following
 * components did to their transforms with values worked out beforehand. A scene test creates its
 * objects, starts a motion, advances time through Engine::Step or Run and reads the transform
 * back. Two small subclasses open the protected shake defaults, so that the shakers can be set up
 * without scene data. Step lengths matter, because several checks sit exactly at the middle or at
 * the end of a motion.
 */
#include "PropsTestSupport.h"

#include "core/components/LookAtCamera.h"
#include "core/components/LookAtTarget.h"
#include "core/components/Mover.h"
#include "core/components/PositionFollower.h"
#include "core/components/PositionShaker.h"
#include "core/components/Rotater.h"
#include "core/components/ScaleShaker.h"

#include <glm/gtx/norm.hpp>

namespace {

using Tweening::Ease;

// One sixteenth of a second is exact in binary, so 16 steps add up to exactly 1 s and a motion
// ends on the step where the checks expect it.
constexpr float kDt = 0.0625f;

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class Squeezer : public ScaleShaker {
public:
    // Sets what Shake falls back on when it is given a zero or negative duration, or a zero
    // strength.
    void Defaults(float duration, Vector3 strength) {
        _defalutShakeDuraiotn = duration;
        _defalutShakeStrength = strength;
    }
};

class Shaker : public PositionShaker {
public:
    void Defaults(float duration, float strength) {
        _defalutShakeDuraiotn = duration;
        _defalutShakeStrength = strength;
    }
};

using MotionTest = SceneComponentTest;

} // namespace

TEST_F(MotionTest, ScaleShakerForceReplayNeverShrinksCumulatively) {
    // Strength 0.2 on a scale of 2 gives a low point of 2 * 0.8 = 1.6, reached halfway through the
    // 0.5 s.
    auto* s = GameObject::Create("Box")->AddComponent<Squeezer>();
    s->Defaults(0.5f, Vector3(0.2f));
    s->transform()->SetLocalScale(Vector3(2.f));

    s->Shake(true);
    Engine::Step(kDt);
    const Vector3 midway = s->transform()->localScale();
    EXPECT_LT(midway.x, 2.f);

    s->Shake(false); // ignored while squeezing
    Engine::Step(kDt);
    EXPECT_LT(s->transform()->localScale().x, midway.x);

    s->Shake(true); // stops the first, back to 2, squeezes from there
    EXPECT_EQ(s->transform()->localScale(), Vector3(2.f));
    Run(0.25f);
    ExpectNear(s->transform()->localScale(), Vector3(2.f * 0.8f)); // the low point, from the start scale
    // Forced again at the low point of 1.6. If the squeeze took that as its start, it would end at
    // 1.6; ending at 2 shows that the start scale was put back first.
    s->Shake(true);
    Run(0.5f);
    ExpectNear(s->transform()->localScale(), Vector3(2.f));
    EXPECT_FALSE(s->IsShaking());
}

TEST_F(MotionTest, ScaleShakerZeroArgumentsTakeTheDefaults) {
    auto* s = GameObject::Create("Box")->AddComponent<Squeezer>();
    // Each axis is scaled by 1 - strength at the low point: 0.5 gives 0.5, -0.5 stretches to 1.5,
    // and 0 leaves the axis at 1.
    s->Defaults(0.25f, Vector3(0.5f, -0.5f, 0.f));
    s->Shake(0.f, 0.f, false);
    Run(0.125f); // half the default duration: the low point
    ExpectNear(s->transform()->localScale(), Vector3(0.5f, 1.5f, 1.f));
    Run(0.125f);
    ExpectNear(s->transform()->localScale(), Vector3(1.f));
    EXPECT_FALSE(s->IsShaking());

    // A negative duration also takes the default of 0.25 s, while the strength that was passed is
    // kept: 1 - 0.25 = 0.75 after half of it.
    s->Shake(-1.f, Vector3(0.25f), false);
    Run(0.125f);
    ExpectNear(s->transform()->localScale(), Vector3(0.75f));
}

TEST_F(MotionTest, ScaleShakerStopsWhereItIsWhenDestroyed) {
    auto* s = GameObject::Create("Box")->AddComponent<Squeezer>();
    // Fetched before the component is destroyed: s must not be used after that, but the object and
    // its transform live on.
    Transform* box = s->transform();
    s->Shake(1.f, 0.5f, false);
    Engine::Step(0.25f);
    Object::Destroy(s); // at the end of this frame
    Engine::Step(0.25f);
    const Vector3 there = box->localScale();
    EXPECT_LT(there.x, 1.f);
    // Longer than the rest of the 1 s shake, so a tween that was still alive would have moved the
    // scale by now.
    Run(1.f);
    EXPECT_EQ(Tweening::Tweens::TotalPlayingTweens(), 0);
    EXPECT_EQ(box->localScale(), there);
}

TEST_F(MotionTest, PositionShakerStrengthIsInWorldUnits) {
    struct Case {
        const char* name;
        Vector3 parentScale;
        float strength;
        float expected; // largest local offset allowed
    };
    // A strength in world units is divided by the parent's scale to get the local offset: 0.2 / 2
    // = 0.1. With a zero scale that division has no finite result, and the strength is expected to
    // apply as it is.
    const Case cases[] = {
        {"no parent scale", Vector3(1.f), 0.2f, 0.2f},
        {"parent of scale 2", Vector3(2.f), 0.2f, 0.1f},
        {"parent of zero scale", Vector3(0.f), 0.2f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Transform* parent = GameObject::Create("Parent")->transform();
        parent->SetLocalScale(c.parentScale);
        auto* s = GameObject::Create("Box")->AddComponent<Shaker>();
        s->transform()->SetParent(parent, false);
        s->transform()->SetLocalPosition(Vector3(1.f, 0.f, 0.f));
        s->Shake(0.5f, c.strength, false);
        float largest = 0.f;
        // Ten steps of 0.05 s cover the whole 0.5 s shake, so the last position read is the one
        // after it has ended.
        for (int i = 0; i < 10; ++i) {
            Engine::Step(0.05f);
            const Vector3 off = s->transform()->localPosition() - Vector3(1.f, 0.f, 0.f);
            EXPECT_TRUE(std::isfinite(off.x) && std::isfinite(off.y) && std::isfinite(off.z));
            // The limit holds for each axis by itself, not for the length of the offset.
            largest = std::max({largest, std::abs(off.x), std::abs(off.y), std::abs(off.z)});
        }
        EXPECT_GT(largest, 0.f);
        EXPECT_LE(largest, c.expected + 1e-4f);
        ExpectNear(s->transform()->localPosition(), Vector3(1.f, 0.f, 0.f)); // back at rest
    }
}

TEST_F(MotionTest, PositionShakerForceReplayEndsAtRest) {
    auto* s = GameObject::Create("Box")->AddComponent<Shaker>();
    s->Defaults(1.f, 0.5f);
    s->Shake(0.f, 0.f, false); // the defaults
    Engine::Step(0.05f);
    EXPECT_TRUE(s->IsShaking());
    s->Shake(0.2f, Vector3(1.f), false); // ignored
    // 0.55 s have passed by now, well beyond the 0.2 s of the ignored call; only the first shake
    // can still be running.
    Run(0.5f, 0.05f);
    EXPECT_TRUE(s->IsShaking()); // still the one-second shake
    s->Shake(0.2f, Vector3(1.f), true);
    Run(0.2f, 0.05f);
    EXPECT_FALSE(s->IsShaking());
    ExpectNear(s->transform()->localPosition(), Vector3(0.f));
}

TEST_F(MotionTest, RotaterBlendIsAUnitQuaternionOnTheShorterArc) {
    const Quaternion a = Quaternions::Euler(0.f, 30.f, 0.f);
    const Quaternion b = Quaternions::Euler(0.f, 50.f, 0.f);
    struct Case {
        const char* name;
        Quaternion from, to;
        float f;
        float expectedAngleFromStart;
    };
    // q and -q are the same rotation. Mixing a and -a half and half without flipping one sign
    // would give a zero quaternion, which has no direction to normalise. The turn from a to b is
    // 50 - 30 = 20 degrees, so f = 0.5 gives 10, and f is held between 0 and 1.
    const Case cases[] = {
        {"same rotation, opposite sign", a, -a, 0.5f, 0.f},
        {"opposite sign, small turn", a, -b, 0.5f, 10.f},
        {"same sign", a, b, 0.5f, 10.f},
        {"f above 1 is limited", a, b, 1.5f, 20.f},
        {"f below 0 is limited", a, b, -1.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion q = Rotater::Blend(c.from, c.to, c.f);
        EXPECT_NEAR(glm::length(q), 1.f, 1e-5f);
        EXPECT_NEAR(Quaternions::Angle(c.from, q), c.expectedAngleFromStart, 0.05f);
    }
}

TEST_F(MotionTest, RotaterFollowsATargetStoredWithTheOtherSign) {
    auto* r = GameObject::Create("Head")->AddComponent<Rotater>();
    const Quaternion start = Quaternions::Euler(0.f, 170.f, 0.f);
    r->transform()->SetRotation(start);
    Transform* target = GameObject::Create("Target")->transform();
    // The same rotation as 180 degrees, only 10 away from the start, but with a sign that would
    // send a plain blend the other way round.
    target->SetRotation(-Quaternions::Euler(0.f, 180.f, 0.f));
    int over = 0;
    r->calleeOnRotateOver += Action<>([&over] { ++over; });
    r->RotateTo(target, 1.f, Ease::Linear);
    for (int i = 0; i < 16; ++i) {
        Engine::Step(kDt);
        const Quaternion q = r->transform()->rotation();
        EXPECT_LE(Quaternions::Angle(start, q), 10.f + 0.05f); // never swings round the long way
    }
    EXPECT_LT(Quaternions::Angle(target->rotation(), r->transform()->rotation()), 0.05f);
    // The listener hears the end of this turn only; the next RotateTo finishes without calling it.
    EXPECT_EQ(over, 1);

    r->RotateTo(Quaternions::Euler(0.f, 90.f, 0.f), 0.5f, Ease::Linear); // heard by nobody
    Run(0.5f);
    EXPECT_EQ(over, 1);
    EXPECT_LT(Quaternions::Angle(Quaternions::Euler(0.f, 90.f, 0.f), r->transform()->rotation()), 0.05f);
}

TEST_F(MotionTest, MoverCatchesAMovingTarget) {
    auto* m = GameObject::Create("Coin")->AddComponent<Mover>();
    Transform* target = GameObject::Create("Wallet")->transform();
    target->SetPosition(Vector3(4.f, 0.f, 0.f));
    bool over = false;
    m->MoveTo(target, 1.f, Ease::OutBack, [&over] { over = true; });
    for (int i = 0; i < 16; ++i) {
        // Moved before the step, so the last step already sees the final place: 16 moves of 0.25
        // take the target to (4, 4, 0). A mover that kept the first position would end at y = 0.
        target->SetPosition(target->position() + Vector3(0.f, 0.25f, 0.f));
        Engine::Step(kDt);
    }
    EXPECT_TRUE(over);
    ExpectNear(m->transform()->position(), target->position());
}

TEST_F(MotionTest, LookAtCameraFacesTheCameraUnlessItSitsOnTheObject) {
    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    auto* look = GameObject::Create("Sign")->AddComponent<LookAtCamera>();
    const Quaternion before = Quaternions::Euler(0.f, 45.f, 0.f);
    look->transform()->SetRotation(before);

    // Camera and sign share one position, so there is no direction to look in and the rotation
    // must stay exactly as it was.
    cam->transform()->SetPosition(Vector3(0.f));
    Engine::Step(kDt);
    EXPECT_EQ(look->transform()->rotation(), before);

    cam->transform()->SetPosition(Vector3(0.f, 0.f, -5.f));
    Engine::Step(kDt);
    ExpectNear(look->transform()->forward(), Vector3(0.f, 0.f, -1.f));
    look->SetInvert(true);
    Engine::Step(kDt);
    ExpectNear(look->transform()->forward(), Vector3(0.f, 0.f, 1.f));
}

TEST_F(MotionTest, LookAtTargetFollowsOnlyOnceTheTimedTurnIsOver) {
    auto* look = GameObject::Create("Guard")->AddComponent<LookAtTarget>();
    Transform* target = GameObject::Create("Thief")->transform();
    target->SetPosition(Vector3(5.f, 0.f, 0.f));
    look->LookAt(target, Vectors::up, 0.5f);
    Run(0.25f);
    // Target stays null during the 0.5 s turn. It is set when the turn ends, and from then on each
    // frame looks at the target anew.
    EXPECT_EQ(look->Target(), nullptr);
    Run(0.25f);
    EXPECT_EQ(look->Target(), target);
    target->SetPosition(Vector3(0.f, 0.f, -5.f));
    Engine::Step(kDt);
    ExpectNear(look->transform()->forward(), Vector3(0.f, 0.f, -1.f));
}

TEST_F(MotionTest, PositionFollowerKeepsTheOffsetTakenWhenTheTargetIsSet) {
    auto* follower = GameObject::Create("Pet")->AddComponent<PositionFollower>();
    follower->transform()->SetPosition(Vector3(1.f, 0.f, 0.f));
    Transform* target = GameObject::Create("Player")->transform();
    target->SetPosition(Vector3(0.f, 0.f, 2.f));
    follower->SetTarget(target);
    // The offset is the follower's position minus the target's: (1, 0, 0) - (0, 0, 2). Added to
    // the target's new place (10, 0, 10) it gives (11, 0, 8).
    ExpectNear(follower->offset, Vector3(1.f, 0.f, -2.f));
    target->SetPosition(Vector3(10.f, 0.f, 10.f));
    Engine::Step(kDt);
    ExpectNear(follower->transform()->position(), Vector3(11.f, 0.f, 8.f));
}

/*
 * Runs transform tweens through whole engine frames, so that start values, time scale, object
 * destruction and coroutines are exercised together with the tween driver. A typical test creates
 * an object, starts a tween on its transform, advances with Engine::Step and reads the transform
 * back. The tween reads its start value in its first frame, not when it is created, and several
 * expected positions depend on that. Other tests end tweens early by target, by destroying the
 * object or by resetting the engine.
 */
#include "platform/engine/Engine.h"
#include "platform/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

using namespace Tweening;

namespace {

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

Transform* MakeObject(const char* name = "Box") { return GameObject::Create(name)->transform(); }

} // namespace

TEST(TransformTweens, MoveWithTheFrameFromWhereItStarts) {
    Transform* t = MakeObject();
    t->SetPosition(Vector3(1.f, 0.f, 0.f));
    DOMove(t, Vector3(5.f, 0.f, 0.f), 1.f).SetEase(Ease::Linear);
    t->SetPosition(Vector3(3.f, 0.f, 0.f));  // before the first frame: the tween starts here
    Engine::Step(0.5f);
    // Halfway from 3 to 5 is 4. A start taken when DOMove was called would give 3, halfway from 1
    // to 5.
    ExpectNear(t->position(), Vector3(4.f, 0.f, 0.f));
    Engine::Step(0.5f);
    ExpectNear(t->position(), Vector3(5.f, 0.f, 0.f));
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);

    Transform* parent = MakeObject("Parent");
    parent->SetPosition(Vector3(10.f, 0.f, 0.f));
    t->SetParent(parent, false);
    // Set explicitly so the local start is zero whatever SetParent keeps; the world result is then
    // the parent's 10 on x plus the local 2 on y.
    t->SetLocalPosition(Vector3(0.f));
    DOLocalMove(t, Vector3(0.f, 2.f, 0.f), 1.f).SetEase(Ease::Linear);
    Engine::Step(1.f);
    ExpectNear(t->position(), Vector3(10.f, 2.f, 0.f));
}

TEST(TransformTweens, ScaleOvershootsWithOutBack) {
    Transform* t = MakeObject();
    t->SetLocalScale(Vector3(0.f));
    DOScale(t, 2.f, 1.f).SetEase(Ease::OutBack);
    Engine::Step(0.5f);
    // The scale starts at zero, so the value is just the end times the ease: 2 * 1.0876975 =
    // 2.175395, past the end value at half time.
    EXPECT_NEAR(t->localScale().x, 2.f * 1.0876975f, 1e-4f);
    Engine::Step(0.5f);
    ExpectNear(t->localScale(), Vector3(2.f));
}

TEST(TransformTweens, GameTimeScaleAndIndependentUpdate) {
    Transform* a = MakeObject("A");
    Transform* b = MakeObject("B");
    DOMove(a, Vector3(1.f, 0.f, 0.f), 1.f).SetEase(Ease::Linear);
    DOMove(b, Vector3(1.f, 0.f, 0.f), 1.f).SetEase(Ease::Linear).SetUpdate(true);
    // A scale of zero stops a but not b, which ignores the game's time scale through
    // SetUpdate(true).
    Time::SetTimeScale(0.f);
    Engine::Step(0.5f);
    EXPECT_FLOAT_EQ(a->position().x, 0.f);
    EXPECT_FLOAT_EQ(b->position().x, 0.5f);
    Time::SetTimeScale(0.5f);
    // At half scale this frame is worth 0.25 s to a and the full 0.5 s to b, which brings b to its
    // end.
    Engine::Step(0.5f);
    EXPECT_FLOAT_EQ(a->position().x, 0.25f);
    EXPECT_FLOAT_EQ(b->position().x, 1.f);
}

TEST(TransformTweens, DieQuietlyWithTheirTransform) {
    Transform* t = MakeObject();
    // All three callbacks share one counter, so a completion or kill notice caused by the
    // destruction would show up as an extra count.
    int callbacks = 0;
    Tween move = DOMove(t, Vector3(1.f, 0.f, 0.f), 1.f)
                     .OnUpdate([&] { ++callbacks; })
                     .OnComplete([&] { ++callbacks; })
                     .OnKill([&] { ++callbacks; });
    Engine::Step(0.25f);
    EXPECT_EQ(callbacks, 1);
    Object::Destroy(t->gameObject());
    Engine::Step(0.25f);  // destroyed at the end of that frame
    Engine::Step(0.25f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(callbacks, 2);  // the update of the frame it was destroyed in, nothing after
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

TEST(TransformTweens, KillByTransformOrObject) {
    Transform* t = MakeObject();
    DOMove(t, Vector3(1.f), 1.f);
    DOScale(t, 2.f, 1.f);
    float v = 0.f;
    // Tied to the game object and not to its transform, so the kill by transform must return 2 and
    // leave this one for the kill by object.
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f).SetTarget(*t->gameObject());
    EXPECT_EQ(Tweens::Kill(*t, true), 2);
    // Killing with true moves the tween to its end value at once; no frame has been stepped in
    // this test.
    ExpectNear(t->localScale(), Vector3(2.f));
    EXPECT_EQ(Tweens::Kill(*t->gameObject()), 1);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

TEST(TransformTweens, PathsAtAnEvenSpeed) {
    Transform* t = MakeObject();
    // The path begins at the current position, so it has two legs of 2 units covered in 2 s, 1
    // unit per 0.5 s... after 0.5 s the object is 1 unit along the first leg, and after 1.5 s it
    // is 3 units along, 1 past the corner.
    DOPath(t, {Vector3(2.f, 0.f, 0.f), Vector3(2.f, 2.f, 0.f)}, 2.f, PathType::Linear).SetEase(Ease::Linear);
    Engine::Step(0.5f);
    ExpectNear(t->position(), Vector3(1.f, 0.f, 0.f));
    Engine::Step(1.f);
    ExpectNear(t->position(), Vector3(2.f, 1.f, 0.f));
    Engine::Step(0.5f);
    ExpectNear(t->position(), Vector3(2.f, 2.f, 0.f));

    Transform* c = MakeObject("Curve");
    DOPath(c, {Vector3(2.f, 0.f, 0.f), Vector3(4.f, 0.f, 0.f)}, 1.f, PathType::CatmullRom).SetEase(Ease::Linear);
    Engine::Step(0.5f);
    ExpectNear(c->position(), Vector3(2.f, 0.f, 0.f), 1e-3f);  // a straight curve is the line
    Engine::Step(0.5f);
    ExpectNear(c->position(), Vector3(4.f, 0.f, 0.f));
}

TEST(TransformTweens, ShakeComesBackToRest) {
    Transform* t = MakeObject();
    t->SetLocalPosition(Vector3(1.f, 2.f, 3.f));
    // A strength of zero on z must keep that axis exactly still, which the loop checks in each
    // frame.
    DOShakePosition(t, 1.f, Vector3(0.5f, 0.5f, 0.f));
    bool moved = false;
    // Nine steps of 0.1 s stay inside the 1 s shake; the tenth, after the loop, ends it and must
    // restore the rest position.
    for (int i = 0; i < 9; ++i) {
        Engine::Step(0.1f);
        const Vector3 offset = t->localPosition() - Vector3(1.f, 2.f, 3.f);
        // Remembers movement from any frame, because a single sample may happen to lie near the
        // rest position. The squared length 1e-4 means 0.01 units.
        moved = moved || glm::length2(offset) > 1e-4f;
        EXPECT_LE(std::abs(offset.x), 0.5f + 1e-4f);
        EXPECT_FLOAT_EQ(offset.z, 0.f);
    }
    EXPECT_TRUE(moved);
    Engine::Step(0.1f);
    ExpectNear(t->localPosition(), Vector3(1.f, 2.f, 3.f));
}

TEST(TransformTweens, LookAtAndJump) {
    Transform* t = MakeObject();
    DOLookAt(t, Vector3(5.f, 0.f, 0.f), 0.5f);
    Engine::Step(0.5f);
    ExpectNear(t->forward(), Vector3(1.f, 0.f, 0.f));

    Transform* j = MakeObject("Jumper");
    // One jump of height 3: at half time x is halfway to 4 and y is at its top, and y is back at 0
    // when the jump ends.
    DOJump(j, Vector3(4.f, 0.f, 0.f), 3.f, 1, 1.f).SetEase(Ease::Linear);
    Engine::Step(0.5f);
    ExpectNear(j->position(), Vector3(2.f, 3.f, 0.f));
    Engine::Step(0.5f);
    ExpectNear(j->position(), Vector3(4.f, 0.f, 0.f));
}

TEST(TransformTweens, NullTransformIsRefused) {
    Tween t = DOMove(nullptr, Vector3(1.f), 1.f);
    EXPECT_FALSE(t);
    t.SetEase(Ease::Linear).Kill();  // an empty handle does nothing
    EXPECT_FALSE(t.IsActive());
}

namespace {
// The routine reads the tween member when it runs, so the member must be assigned before
// StartCoroutine. The done flag is set only once the wait is over.
class Waiter : public MonoBehaviour {
public:
    Tween tween;
    bool done = false;
    Coroutine Run() {
        co_await WaitForCompletion(tween);
        done = true;
    }
};
} // namespace

TEST(TransformTweens, RoutineWaitsForATween) {
    Transform* t = MakeObject();
    auto* waiter = t->gameObject()->AddComponent<Waiter>();
    waiter->tween = DOMove(t, Vector3(1.f), 0.5f);
    waiter->StartCoroutine(waiter->Run());
    Engine::Step(0.25f);
    EXPECT_FALSE(waiter->done);
    Engine::Step(0.25f);
    // The tween has ended by now; this short extra frame gives the waiting routine a chance to
    // resume, so the test does not demand that it resume in the same frame.
    Engine::Step(0.01f);
    EXPECT_TRUE(waiter->done);
}

TEST(TransformTweens, EngineResetEndsEveryTween) {
    float v = 0.f;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f);
    Engine::Step(0.1f);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
    Engine::Reset();
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
    // The start is whatever v held at the reset, and halfway to 5 is well above 0.5, so the check
    // only asks that tweens run again.
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 5.f, 1.f).SetEase(Ease::Linear);
    Engine::Step(0.5f);  // a new driver runs the new world's tweens
    EXPECT_GT(v, 0.5f);
}

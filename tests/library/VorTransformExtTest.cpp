/*
 * Checks the helpers that search, edit and clear transform trees, and the small vector functions
 * beside them. The fixture builds a fresh five-node tree for each test, in which two nodes share
 * the name "b", so a search result tells which walk order and depth were used. Destruction is
 * checked through object ids, since the pointers can't be used once the objects are gone.
 */
#include "library/VorTransformExt.h"
#include "library/VorVector3Ext.h"

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using VorLabs::VorGameObjectExtend;
using VorLabs::VorTransformExt;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Degrees compared on the circle (359.9999 is 0).
void ExpectAngles(const Vector3& a, const Vector3& b) {
    for (int i = 0; i < 3; ++i) {
        // fmod removes whole turns and the smaller arc counts: 359.9999 against 0 leaves 0.0001,
        // not nearly a full circle.
        const float d = std::fmod(std::fabs(a[i] - b[i]), 360.f);
        EXPECT_LT(std::min(d, 360.f - d), 1e-3f) << i << ": " << a[i] << " vs " << b[i];
    }
}

// root
//   a
//     a1
//     b      (a second "b", deeper than the first one's walk position)
//   b
class VorTransformExtTest : public ::testing::Test {
protected:
    // The creation order matters: a comes before the outer b, so a depth-first walk meets the
    // inner b first.
    void SetUp() override {
        Engine::Reset();
        root_ = Make("root", nullptr);
        a_ = Make("a", root_);
        a1_ = Make("a1", a_);
        ab_ = Make("b", a_);
        b_ = Make("b", root_);
    }
    void TearDown() override { Engine::Reset(); }

    static Transform* Make(const char* name, Transform* parent) {
        Transform* t = GameObject::Create(name)->transform();
        if (parent) t->SetParent(parent, false);
        return t;
    }

    static std::vector<std::string> Names(const std::vector<Transform*>& list) {
        std::vector<std::string> out;
        for (Transform* t : list)
            out.push_back(t->name() + (t->parent() ? "<" + t->parent()->name() : ""));
        return out;
    }

    Transform* root_ = nullptr;
    Transform* a_ = nullptr;
    Transform* a1_ = nullptr;
    Transform* ab_ = nullptr;
    Transform* b_ = nullptr;
};

TEST_F(VorTransformExtTest, WalksAreDepthFirstFromTheSourceItself) {
    EXPECT_EQ(VorTransformExt::Walk2Find(root_, "root"), root_);
    EXPECT_EQ(VorTransformExt::Walk2Find(root_, "b"), ab_); // depth first reaches a's child first
    // Looks at direct children only, so it skips the inner b and can't find a1 at all.
    EXPECT_EQ(VorTransformExt::FindInChilderen(root_, "b"), b_);
    EXPECT_EQ(VorTransformExt::FindInChilderen(root_, "a1"), nullptr);
    EXPECT_EQ(VorTransformExt::Walk2Find(root_, "none"), nullptr);

    const auto startsWithA = [](Transform* t) { return t->name()[0] == 'a'; };
    // Without the flag the walk doesn't go below a match: a is taken and a1 under it is left out.
    // Passing true carries on into matched branches.
    EXPECT_EQ(Names(VorTransformExt::Walk2FindAll(root_, startsWithA)), (std::vector<std::string>{"a<root"}));
    EXPECT_EQ(Names(VorTransformExt::Walk2FindAll(root_, startsWithA, true)),
              (std::vector<std::string>{"a<root", "a1<a"}));
    EXPECT_EQ(Names(VorTransformExt::WalkUntilFindAll(root_, [](Transform* t) { return t->name() == "b"; })),
              (std::vector<std::string>{"b<a", "b<root"}));

    // The second argument is the supposed ancestor, at any height above the first, and a node is
    // not its own elder.
    EXPECT_FALSE(VorTransformExt::IsElder(a1_, a1_));
    EXPECT_TRUE(VorTransformExt::IsElder(a1_, a_));
    EXPECT_TRUE(VorTransformExt::IsElder(a1_, root_));
    EXPECT_FALSE(VorTransformExt::IsElder(a_, a1_));
    EXPECT_FALSE(VorTransformExt::CheckElder(b_, a_));
}

TEST_F(VorTransformExtTest, LayersAndDestroyingChildren) {
    VorGameObjectExtend::SetLayerIncludeChildren(a_->gameObject(), 5);
    EXPECT_EQ(a_->gameObject()->layer(), 5);
    EXPECT_EQ(a1_->gameObject()->layer(), 5);
    EXPECT_EQ(root_->gameObject()->layer(), 0);

    // Ids are taken before destruction, as they can still be queried afterwards.
    const ObjectId a = a_->gameObject()->GetInstanceID();
    const ObjectId b = b_->gameObject()->GetInstanceID();
    VorTransformExt::DestroyChildrens(root_);
    EXPECT_TRUE(Object::IsAlive(a)); // at the end of the frame
    Engine::Step(0.02f);
    EXPECT_FALSE(Object::IsAlive(a));
    EXPECT_FALSE(Object::IsAlive(b));
    EXPECT_EQ(root_->childCount(), 0);

    Transform* c = Make("c", root_);
    Make("d", root_);
    const ObjectId cObj = c->gameObject()->GetInstanceID();
    // The immediate form needs no engine step: the children are dead and detached when the call
    // returns.
    VorTransformExt::DestroyChildrensImmediate(root_);
    EXPECT_FALSE(Object::IsAlive(cObj));
    EXPECT_EQ(root_->childCount(), 0);
}

TEST_F(VorTransformExtTest, PoseEdits) {
    root_->SetPosition(Vector3(1.f, 2.f, 3.f));
    // SetX and AddY work in world space, SetLocalZ in the parent's. With root at x 1, world x 10
    // becomes local 9, and local z 4 becomes world z 7.
    VorTransformExt::SetX(a_, 10.f);
    ExpectNear(a_->position(), Vector3(10.f, 2.f, 3.f));
    VorTransformExt::SetLocalZ(a_, 4.f);
    ExpectNear(a_->localPosition(), Vector3(9.f, 0.f, 4.f));
    VorTransformExt::AddY(a_, 1.f);
    ExpectNear(a_->position(), Vector3(10.f, 3.f, 7.f));

    VorTransformExt::SetLocalRotY(a_, 90.f);
    // 90 + 300 is 390, which is the same turn as 30.
    VorTransformExt::AddRotY(a_, 300.f);
    ExpectAngles(a_->localEulerAngles(), Vector3(0.f, 30.f, 0.f));
    VorTransformExt::SetLocalRotX(a_, 20.f);
    ExpectAngles(a_->localEulerAngles(), Vector3(20.f, 30.f, 0.f));

    // AglinScale: the object ends with the target's world scale, under its own parent.
    root_->SetLocalScale(Vector3(2.f));
    Transform* other = Make("other", nullptr);
    other->SetLocalScale(Vector3(3.f));
    Transform* target = Make("target", other);
    target->SetLocalScale(Vector3(0.5f));
    // The target's world scale is 3 * 0.5 = 1.5, and a1_ sits below a scale of 2, so its own local
    // scale has to become 0.75.
    VorTransformExt::SyncGlobal(a1_, target, false);
    EXPECT_EQ(a1_->parent(), a_);
    ExpectNear(a1_->lossyScale(), target->lossyScale());
    ExpectNear(a1_->position(), target->position());

    VorTransformExt::ResetLocal(a1_);
    ExpectNear(a1_->localPosition(), Vectors::zero);
    ExpectNear(a1_->localScale(), Vectors::one);
}

TEST(VorVector3Ext, SmallVectorHelpers) {
    using VorLabs::VorVector3;
    using VorLabs::VorVector3Ext;
    // The mask is inverted: a zero component gives 1, any other gives 0.
    EXPECT_EQ(VorVector3Ext::Mask01(Vector3(0.f, 2.f, 0.f)), Vector3(1.f, 0.f, 1.f));
    EXPECT_EQ(VorVector3Ext::XY2XZ(Vector2(1.f, 2.f)), Vector3(1.f, 0.f, 2.f));
    // Y decides first, so 1 against 2 outweighs the larger x. In the next line y and z tie, and x
    // settles it.
    EXPECT_LT(VorVector3Ext::CompareToYZX(Vector3(9.f, 1.f, 0.f), Vector3(0.f, 2.f, 0.f)), 0);
    EXPECT_GT(VorVector3Ext::CompareToYZX(Vector3(1.f, 1.f, 1.f), Vector3(0.f, 1.f, 1.f)), 0);
    // The point is projected onto the segment: (3, 5, 0) reaches 3 along a length of 2, hence 1.5,
    // and its y adds nothing. The 01 form cuts this to 1.
    EXPECT_FLOAT_EQ(VorVector3::InverseLerp(Vector3(0.f), Vector3(2.f, 0.f, 0.f), Vector3(3.f, 5.f, 0.f)),
                    1.5f);
    EXPECT_FLOAT_EQ(VorVector3::InverseLerp01(Vector3(0.f), Vector3(2.f, 0.f, 0.f), Vector3(3.f, 5.f, 0.f)),
                    1.f);
    // Both ends are equal, so there is no length to divide by, and the result is 0.
    EXPECT_FLOAT_EQ(VorVector3::InverseLerp(Vector3(1.f), Vector3(1.f), Vector3(3.f)), 0.f);
    // The draws are random, so only their bounds can be checked: a ring between radius 2 and 3,
    // and a box reaching the second vector to either side of the centre. Its zero y extent must
    // leave y exactly 0.
    for (int i = 0; i < 100; ++i) {
        const float r = glm::length(VorLabs::VorVector2::InsideUnitCircle(2.f, 3.f));
        EXPECT_GE(r, 2.f - 1e-4f);
        EXPECT_LE(r, 3.f + 1e-4f);
        const Vector3 p = VorLabs::VorRandomExt::RdmPos(Vector3(10.f, 0.f, 0.f), Vector3(1.f, 0.f, 2.f));
        EXPECT_GE(p.x, 9.f);
        EXPECT_LE(p.x, 11.f);
        EXPECT_EQ(p.y, 0.f);
        EXPECT_LE(std::abs(p.z), 2.f);
    }
}

} // namespace

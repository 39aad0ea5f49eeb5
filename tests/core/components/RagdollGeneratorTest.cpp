/*
 * Checks that rigid bodies, colliders and character joints are carried from a template rig to a
 * character whose bones have the same names. The fixture builds both hierarchies from scratch and
 * hands the template to a generator on the character; GenerateRagdoll then walks the character's
 * bones and equips them. The tests read the outcome from the bones' components and from the log
 * lines gathered in logged, whose order follows the walk. SetTemplate has to come before
 * GenerateRagdoll. Generators with the same template share one copy of it, reached through static
 * members, so that state is wider than a single generator.
 */
#include "PropsTestSupport.h"

#include "core/components/RagdollGenerator.h"

namespace {

using RG = RagdollGenerator;

class Generator : public RagdollGenerator {
public:
    // Makes the static list of the base class readable here, so a test can compare its first entry
    // with what TemplateInstance returns.
    static const std::vector<Ref<Transform>>& TemplateList() { return _lstRagdollTemplate; }
};

// Passing false to SetParent keeps the new object's local values, so the bone sits at its parent's
// origin. Returning the transform lets the result serve as the parent of the next bone.
Transform* Child(Transform* parent, const char* name) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetParent(parent, false);
    return g->transform();
}

// Hands back the new component, so a caller can set a field or keep the pointer in the same
// expression.
template <class T> T* Add(Transform* t) {
    return t->gameObject()->AddComponent<T>();
}

// The template rig: pelvis > spine > head, pelvis > both thighs > calves, spine > arms.
//   the left thigh has a rigid body but no collider; the left calf has no rigid body;
//   the right forearm's collider is a kind the generator cannot copy.
GameObject* MakeTemplate() {
    GameObject* root = GameObject::Create("Template");
    Transform* pelvis = Child(root->transform(), RG::PELVIS);
    auto* pelvisBody = Add<Rigidbody>(pelvis);
    // These values differ from the engine's usual defaults, so a field that was not copied shows
    // up as a default on the character. automaticInertiaTensor is left alone and expected to stay
    // true, which tells it apart from automaticCenterOfMass, set to false here.
    pelvisBody->mass = 12.f;
    pelvisBody->drag = 0.5f;
    pelvisBody->angularDrag = 0.25f;
    pelvisBody->automaticCenterOfMass = false;
    pelvisBody->useGravity = false;
    pelvisBody->interpolation = RigidbodyInterpolation::Interpolate;
    pelvisBody->collisionDetectionMode = CollisionDetectionMode::ContinuousDynamic;
    pelvisBody->constraints = RigidbodyConstraints::FreezeRotation;
    pelvisBody->excludeLayers = LayerMask(1 << 5);
    auto* pelvisBox = Add<BoxCollider>(pelvis);
    pelvisBox->size = Vector3(0.3f, 0.2f, 0.2f);
    pelvisBox->center = Vector3(0.f, 0.1f, 0.f);
    pelvisBox->layerOverridePriority = 3;
    pelvisBox->includeLayers = LayerMask(1 << 2);
    pelvisBox->isTrigger = true;

    Transform* spine = Child(pelvis, RG::MIDDLE_SPINE);
    Add<Rigidbody>(spine)->mass = 8.f;
    auto* capsule = Add<CapsuleCollider>(spine);
    capsule->radius = 0.15f;
    capsule->height = 0.6f;
    // Direction 0 is the X axis. A capsule normally stands along Y, which is 1, so a forgotten
    // copy would be noticed.
    capsule->direction = 0;
    auto* spineJoint = Add<CharacterJoint>(spine);
    // This points at a body inside the template. On the character it has to become the pelvis body
    // of that character, so the reference must be looked up again by bone and not copied as it is.
    spineJoint->connectedBody = pelvisBody;
    spineJoint->axis = Vector3(0.f, 0.f, 1.f);
    spineJoint->lowTwistLimit = {-15.f, 0.1f, 0.2f};
    spineJoint->swing1Limit = {25.f, 0.f, 0.f};
    spineJoint->twistLimitSpring = {3.f, 4.f};
    spineJoint->breakForce = 500.f;
    spineJoint->enableProjection = true;
    spineJoint->massScale = 2.f;

    // The character has no head, so this body, collider and joint have nowhere to go. The walk
    // follows the character's bones, which is why the head leaves no log line either.
    Transform* head = Child(spine, RG::HEAD);
    Add<Rigidbody>(head)->mass = 3.f;
    Add<SphereCollider>(head)->radius = 0.12f;
    Add<CharacterJoint>(head)->connectedBody = spine->GetComponent<Rigidbody>();

    Transform* leftThigh = Child(pelvis, RG::LEFT_HIPS);
    // A body without a collider is still copied, and the lack is logged. The calf below it stays a
    // bare transform, so the character's calf gets nothing.
    Add<Rigidbody>(leftThigh);
    Child(leftThigh, RG::LEFT_KNEE);

    Transform* rightThigh = Child(pelvis, RG::RIGHT_HIPS);
    Add<Rigidbody>(rightThigh);
    Add<CapsuleCollider>(rightThigh);
    // Connected to a bone below it: not yet equipped when the thigh is handled.
    Transform* rightKnee = Child(rightThigh, RG::RIGHT_KNEE);
    Add<Rigidbody>(rightKnee);
    Add<CapsuleCollider>(rightKnee);
    // Both bodies are added before the two joints, because each joint takes the other bone's
    // Rigidbody and GetComponent would find none if it ran earlier.
    Add<CharacterJoint>(rightThigh)->connectedBody = rightKnee->GetComponent<Rigidbody>();
    Add<CharacterJoint>(rightKnee)->connectedBody = rightThigh->GetComponent<Rigidbody>();

    Transform* rightArm = Child(spine, RG::RIGHT_ARM);
    Add<Rigidbody>(rightArm);
    Add<BoxCollider>(rightArm);
    Transform* rightForearm = Child(rightArm, RG::RIGHT_FOREARM);
    Add<Rigidbody>(rightForearm);
    // A CharacterController counts as a Collider, so the generator does find a collider on this
    // bone but has no way to copy it. The body is expected on the character all the same.
    Add<CharacterController>(rightForearm);
    return root;
}

// The character: the same rig without a head, plus an arm bone the template lacks.
GameObject* MakeCharacter(const char* name) {
    // No physics components are added here, so whatever a test finds on a bone beyond its
    // transform came from the generator. The order in which siblings are created decides the order
    // of the log lines checked below.
    GameObject* root = GameObject::Create(name);
    Transform* pelvis = Child(root->transform(), RG::PELVIS);
    Transform* spine = Child(pelvis, RG::MIDDLE_SPINE);
    Transform* leftThigh = Child(pelvis, RG::LEFT_HIPS);
    Child(leftThigh, RG::LEFT_KNEE);
    Transform* rightThigh = Child(pelvis, RG::RIGHT_HIPS);
    Child(rightThigh, RG::RIGHT_KNEE);
    Transform* rightArm = Child(spine, RG::RIGHT_ARM);
    Child(rightArm, RG::RIGHT_FOREARM);
    Child(spine, RG::LEFT_ARM);
    Child(spine, "Bip001 Spine2"); // not a bone of the ragdoll
    return root;
}

// The argument true includes inactive objects, which is needed to search the inactive template
// copy. The first match wins, and null comes back if no bone has the name; callers that use the
// result directly rely on the bone being there.
Transform* Bone(GameObject* character, const char* name) {
    for (Transform* t : character->GetComponentsInChildren<Transform>(true))
        if (t->name() == name) return t;
    return nullptr;
}

// Both rigs are new for each test, so a test may change the template, as the one for a missing
// connected body does. The base SetUp runs first, before objects are created.
class RagdollGeneratorTest : public SceneComponentTest {
protected:
    void SetUp() override {
        SceneComponentTest::SetUp();
        ragdollTemplate = MakeTemplate();
        character = MakeCharacter("Farmer");
        generator = character->AddComponent<Generator>();
        generator->SetTemplate(ragdollTemplate);
    }
    // The transform is counted too, so 1 means a bare bone. A missing bone gives -1, which keeps
    // it apart from a bone that exists but received nothing.
    int Count(const char* bone) const {
        Transform* t = Bone(character, bone);
        return t != nullptr ? t->gameObject()->componentCount() : -1;
    }
    GameObject* ragdollTemplate = nullptr;
    GameObject* character = nullptr;
    Generator* generator = nullptr;
};

} // namespace

TEST_F(RagdollGeneratorTest, CopiesTheTemplatesSettingsBoneByBone) {
    generator->GenerateRagdoll();

    Transform* pelvis = Bone(character, RG::PELVIS);
    const Rigidbody* body = pelvis->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass, 12.f);
    EXPECT_EQ(body->drag, 0.5f);
    EXPECT_EQ(body->angularDrag, 0.25f);
    EXPECT_FALSE(body->automaticCenterOfMass);
    EXPECT_TRUE(body->automaticInertiaTensor);
    EXPECT_FALSE(body->useGravity);
    EXPECT_EQ(body->interpolation, RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(body->collisionDetectionMode, CollisionDetectionMode::ContinuousDynamic);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(body->excludeLayers.value, 1 << 5);
    const BoxCollider* box = pelvis->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, Vector3(0.3f, 0.2f, 0.2f));
    EXPECT_EQ(box->center, Vector3(0.f, 0.1f, 0.f));
    EXPECT_EQ(box->layerOverridePriority, 3);
    EXPECT_EQ(box->includeLayers.value, 1 << 2);
    EXPECT_TRUE(box->isTrigger);
    // The template's pelvis has no joint, so none may appear here; it is the root that the other
    // bones hang from.
    EXPECT_EQ(pelvis->GetComponent<CharacterJoint>(), nullptr);

    Transform* spine = Bone(character, RG::MIDDLE_SPINE);
    const CapsuleCollider* capsule = spine->GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->radius, 0.15f);
    EXPECT_EQ(capsule->height, 0.6f);
    EXPECT_EQ(capsule->direction, 0);
    const CharacterJoint* joint = spine->GetComponent<CharacterJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody.get(), body); // this character's pelvis, not the template's
    EXPECT_EQ(joint->axis, Vector3(0.f, 0.f, 1.f));
    EXPECT_EQ(joint->lowTwistLimit, (SoftJointLimit{-15.f, 0.1f, 0.2f}));
    EXPECT_EQ(joint->swing1Limit.limit, 25.f);
    EXPECT_EQ(joint->twistLimitSpring, (SoftJointLimitSpring{3.f, 4.f}));
    EXPECT_EQ(joint->breakForce, 500.f);
    EXPECT_TRUE(joint->enableProjection);
    EXPECT_EQ(joint->massScale, 2.f);

    // The right thigh's joint names its calf, which is not equipped yet; the calf's names the thigh.
    EXPECT_EQ(Bone(character, RG::RIGHT_HIPS)->GetComponent<CharacterJoint>()->connectedBody.get(), nullptr);
    EXPECT_EQ(Bone(character, RG::RIGHT_KNEE)->GetComponent<CharacterJoint>()->connectedBody.get(),
              Bone(character, RG::RIGHT_HIPS)->GetComponent<Rigidbody>());

    // Rigid body only for the left thigh; nothing for the calf without one, the arm the template
    // lacks, or the forearm whose collider cannot be copied (it keeps its rigid body).
    EXPECT_NE(Bone(character, RG::LEFT_HIPS)->GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(Bone(character, RG::LEFT_HIPS)->GetComponent<Collider>(), nullptr);
    EXPECT_EQ(Count(RG::LEFT_KNEE), 1);
    EXPECT_EQ(Count(RG::LEFT_ARM), 1);
    EXPECT_EQ(Count("Bip001 Spine2"), 1);
    EXPECT_NE(Bone(character, RG::RIGHT_FOREARM)->GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(Bone(character, RG::RIGHT_FOREARM)->GetComponent<Collider>(), nullptr);

    // Two causes share the words "not found". R Calf is logged when the right thigh's joint looks
    // for a calf body that does not exist yet, while L UpperArm is a bone missing from the
    // template. The walk takes the pelvis, then spine and thighs, then arms and calves, then the
    // forearm, which gives this order.
    const std::vector<std::string> expected = {
        "RagdollGenerator: Bip001 L Thigh is without collider",
        "RagdollGenerator: Bip001 R Calf not found",
        "RagdollGenerator: Bip001 L UpperArm not found",
        "RagdollGenerator: Bip001 L Calf is without rigidbody",
        "RagdollGenerator: CharacterController collider is not supported",
    };
    EXPECT_EQ(logged, expected); // in breadth-first order; nothing for the head this character lacks
}

// The second call must add nothing to a bone that already has its body. The left thigh and the
// right forearm are incomplete but have bodies, so they count as done and are not logged again.
TEST_F(RagdollGeneratorTest, EquipsEachBoneOnceHoweverOftenItIsCalled) {
    generator->GenerateRagdoll();
    const std::vector<const char*> bones = {RG::PELVIS,       RG::MIDDLE_SPINE, RG::LEFT_HIPS,
                                            RG::RIGHT_HIPS,   RG::RIGHT_KNEE,   RG::RIGHT_ARM,
                                            RG::RIGHT_FOREARM};
    std::vector<int> counts;
    for (const char* b : bones)
        counts.push_back(Count(b));
    // Drops the lines of the first call, so the comparison below sees what the second call logs
    // and nothing else.
    logged.clear();
    generator->GenerateRagdoll();
    for (std::size_t i = 0; i < bones.size(); ++i)
        EXPECT_EQ(Count(bones[i]), counts[i]) << bones[i];
    // Bones that got nothing are looked at again.
    EXPECT_EQ(logged, (std::vector<std::string>{"RagdollGenerator: Bip001 L UpperArm not found",
                                                "RagdollGenerator: Bip001 L Calf is without rigidbody"}));
    // Runs the finished ragdoll through one step of the engine after the repeated call. Nothing is
    // checked afterwards; the step just has to complete.
    Engine::Step(0.02f);
}

// The copy belongs to the template and not to a generator. The first GenerateRagdoll has made it
// by the time it is read, and the second character's call must find that same object again.
TEST_F(RagdollGeneratorTest, OneInactiveTemplateCopyForEveryGeneratorOfTheTemplate) {
    GameObject* other = MakeCharacter("Builder");
    auto* second = other->AddComponent<Generator>();
    second->SetTemplate(ragdollTemplate);
    generator->GenerateRagdoll();
    GameObject* copy = RagdollGenerator::TemplateInstance(ragdollTemplate);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, ragdollTemplate);
    second->GenerateRagdoll();
    EXPECT_EQ(RagdollGenerator::TemplateInstance(ragdollTemplate), copy);
    EXPECT_FALSE(copy->activeInHierarchy());
    // The list holds the transform of the copy's root, and the first entry has to be the instance
    // that TemplateInstance finds.
    EXPECT_EQ(Generator::TemplateList().front().get(), copy->transform());

    // The copy lasts across scene loads and does not move: nothing of it is simulated.
    const Vector3 before = Bone(copy, RG::PELVIS)->position();
    Run(1.f, 0.02f);
    EXPECT_EQ(Bone(copy, RG::PELVIS)->position(), before);
    EXPECT_EQ(copy->scene().name(), "DontDestroyOnLoad");

    // The second character's joints point at its own bones.
    EXPECT_EQ(Bone(other, RG::MIDDLE_SPINE)->GetComponent<CharacterJoint>()->connectedBody.get(),
              Bone(other, RG::PELVIS)->GetComponent<Rigidbody>());
}

// The edit happens after SetUp has called SetTemplate and still shows in the result, so the joint
// is read no earlier than GenerateRagdoll. The character still receives a joint, with a null body,
// and the log line is the sign that something was missing.
TEST_F(RagdollGeneratorTest, AJointWithoutConnectedBodyIsReported) {
    Bone(ragdollTemplate, RG::MIDDLE_SPINE)->GetComponent<CharacterJoint>()->connectedBody = nullptr;
    generator->GenerateRagdoll();
    EXPECT_TRUE(Logged("RagdollGenerator: Bip001 Spine1 has a joint without connected body"));
    EXPECT_EQ(Bone(character, RG::MIDDLE_SPINE)->GetComponent<CharacterJoint>()->connectedBody.get(),
              nullptr);
}

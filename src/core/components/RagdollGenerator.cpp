/*
 * Copies ragdoll physics bone by bone from an inactive copy of the template onto this character,
 * matching bones by exact name. GenerateRagdoll obtains the cached copy, lists both hierarchies,
 * and for each named bone without a rigid body adds the body, then the collider, then the joint.
 * The joint step looks up the connected bone in _lstRagdoll, so that list must be filled first and
 * the connected bone must already have its body. The template copies and the template bone list
 * are static and shared by all instances, while _lstRagdoll belongs to one character. Missing
 * pieces are logged and the remaining bones are still handled.
 */
#include "core/components/RagdollGenerator.h"

#include "core/util/TransformExtension.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT(RagdollGenerator);

namespace {

constexpr const char* kPrefix = "RagdollGenerator: ";

bool IsBone(const std::string& name) {
    const auto& bones = RagdollGenerator::BoneNames();
    return std::find(bones.begin(), bones.end(), name) != bones.end();
}

// The first match in list order wins; entries whose transform has been destroyed are skipped, and
// null means no live match.
Transform* FirstNamed(const std::vector<Ref<Transform>>& list, const std::string& name) {
    for (const Ref<Transform>& r : list)
        if (Transform* t = r.get(); t != nullptr && t->name() == name) return t;
    return nullptr;
}

// The pointers are wrapped in Ref so that a transform destroyed later reads as null in the lookups
// instead of dangling.
std::vector<Ref<Transform>> Hierarchy(Transform* root) {
    const std::vector<Transform*> found = TransformExtension::FindAllChildrenRecursive(root);
    return std::vector<Ref<Transform>>(found.begin(), found.end());
}

// An inactive persistent holder: copies made under it never wake.
GameObject* TemplateHolder() {
    static Ref<GameObject> holder;
    // Created on first use, and again if the earlier holder has been destroyed.
    if (holder.get() == nullptr) {
        GameObject* g = GameObject::Create("[RagdollTemplates]");
        g->SetActive(false);
        Object::DontDestroyOnLoad(g);
        holder = g;
    }
    return holder.get();
}

} // namespace

RagdollGenerator::~RagdollGenerator() = default;

GameObject* RagdollGenerator::TemplateInstance(const GameObject* ragdollTemplate) {
    if (ragdollTemplate == nullptr) return nullptr;
    const auto it = _dicRagdollTemplateInstance.find(ragdollTemplate->GetInstanceID());
    // An entry whose copy has been destroyed also gives null, which makes GetTemplateInstance
    // build a new copy.
    return it != _dicRagdollTemplateInstance.end() ? it->second.get() : nullptr;
}

GameObject* RagdollGenerator::GetTemplateInstance(GameObject* ragdollTemplate) {
    if (GameObject* copy = TemplateInstance(ragdollTemplate)) return copy;
    // The template must not be null here; GenerateRagdoll checks it first. Instantiating directly
    // under the inactive holder keeps the copy from being active even for a moment.
    GameObject* copy = Object::Instantiate(ragdollTemplate, TemplateHolder()->transform(), false);
    // Assignment through the index also overwrites an entry left by a destroyed copy, so a
    // template has at most one entry.
    if (copy != nullptr) _dicRagdollTemplateInstance[ragdollTemplate->GetInstanceID()] = copy;
    return copy;
}

void RagdollGenerator::GenerateRagdoll() {
    GameObject* ragdollTemplate = _ragdollTemplate.get();
    if (ragdollTemplate == nullptr) {
        Debug::LogError(std::string(kPrefix) + "no ragdoll template is set");
        return;
    }
    GameObject* copy = GetTemplateInstance(ragdollTemplate);
    if (copy == nullptr) return;
    // Refilled on every call, because the static list may still hold the bones of another
    // character's template.
    _lstRagdollTemplate = Hierarchy(copy->transform());
    _lstRagdoll = Hierarchy(transform());

    // The loop walks its own copy, so it stays valid even if _lstRagdoll is refilled while
    // components are being added.
    const std::vector<Ref<Transform>> bones = _lstRagdoll;
    for (const Ref<Transform>& ref : bones) {
        Transform* bone = ref.get();
        if (bone == nullptr) continue;
        const std::string name = bone->name();
        // The rigid body marks a bone as done. This test is what keeps a second call from stacking
        // further colliders and joints on it.
        if (!IsBone(name) || bone->GetComponent<Rigidbody>() != nullptr) continue;

        Transform* templateBone = FirstNamed(_lstRagdollTemplate, name);
        if (templateBone == nullptr) {
            Debug::LogError(kPrefix + name + " not found");
            continue;
        }
        if (templateBone->GetComponent<Rigidbody>() == nullptr) {
            Debug::LogError(kPrefix + name + " is without rigidbody");
            continue;
        }
        // The body goes on before the joint, and bones are handled in list order, so a joint finds
        // its connected body only if that bone came earlier or was already equipped.
        AddRigidbody(bone, templateBone);
        // The bone has its body by now: a template bone without a collider leaves it with the body
        // alone, no joint is tried, and later calls skip it as equipped.
        if (templateBone->GetComponent<Collider>() == nullptr) {
            Debug::LogError(kPrefix + name + " is without collider");
            continue;
        }
        AddCollider(bone, templateBone);
        if (templateBone->GetComponent<CharacterJoint>() != nullptr) AddCharacterJoint(bone, templateBone);
    }
}

void RagdollGenerator::AddRigidbody(Transform* trans, Transform* templateBone) {
    const Rigidbody* origin = templateBone != nullptr ? templateBone->GetComponent<Rigidbody>() : nullptr;
    if (trans == nullptr || origin == nullptr) return;
    Rigidbody* target = trans->GetComponent<Rigidbody>();
    // An existing body is reused and its settings overwritten, whereas AddCollider and
    // AddCharacterJoint add another component at each call.
    if (target == nullptr) target = trans->gameObject()->AddComponent<Rigidbody>();
    CopyRigidbody(origin, target);
}

void RagdollGenerator::AddCollider(Transform* trans, Transform* templateBone) {
    const Collider* origin = templateBone != nullptr ? templateBone->GetComponent<Collider>() : nullptr;
    if (trans == nullptr || origin == nullptr) return;
    GameObject* g = trans->gameObject();
    // The template collider's concrete type picks the copy: a capsule yields a new capsule with
    // its radius, height and direction. A kind other than box, sphere or capsule is logged and
    // nothing is added.
    if (const auto* box = dynamic_cast<const BoxCollider*>(origin)) {
        CopyBoxCollider(box, g->AddComponent<BoxCollider>());
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(origin)) {
        CopySphereCollider(sphere, g->AddComponent<SphereCollider>());
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(origin)) {
        CopyCapsuleCollider(capsule, g->AddComponent<CapsuleCollider>());
    } else {
        Debug::LogError(Format("RagdollGenerator: {0} collider is not supported", origin->type().name));
    }
}

void RagdollGenerator::AddCharacterJoint(Transform* trans, Transform* templateBone) {
    const CharacterJoint* origin =
        templateBone != nullptr ? templateBone->GetComponent<CharacterJoint>() : nullptr;
    if (trans == nullptr || origin == nullptr) return;
    CopyCharacterJoint(origin, trans->gameObject()->AddComponent<CharacterJoint>());
}

void RagdollGenerator::CopyRigidbody(const Rigidbody* origin, Rigidbody* target) {
    if (origin == nullptr || target == nullptr) return;
    target->mass = origin->mass;
    target->drag = origin->drag;
    target->angularDrag = origin->angularDrag;
    target->automaticCenterOfMass = origin->automaticCenterOfMass;
    target->automaticInertiaTensor = origin->automaticInertiaTensor;
    target->useGravity = origin->useGravity;
    target->interpolation = origin->interpolation;
    target->collisionDetectionMode = origin->collisionDetectionMode;
    target->constraints = origin->constraints;
    target->includeLayers = origin->includeLayers;
    target->excludeLayers = origin->excludeLayers;
}

// Dereferences both pointers unchecked, as does CopyColliderLayers; the shape-specific callers
// test them for null first.
void RagdollGenerator::CopyColliderCommon(const Collider* origin, Collider* target) {
    target->isTrigger = origin->isTrigger;
    target->providesContacts = origin->providesContacts;
    target->sharedMaterial = origin->sharedMaterial;
}

void RagdollGenerator::CopyColliderLayers(const Collider* origin, Collider* target) {
    target->layerOverridePriority = origin->layerOverridePriority;
    target->includeLayers = origin->includeLayers;
    target->excludeLayers = origin->excludeLayers;
}

void RagdollGenerator::CopyBoxCollider(const BoxCollider* origin, BoxCollider* target) {
    if (origin == nullptr || target == nullptr) return;
    CopyColliderCommon(origin, target);
    // Centre and size are in the bone's local space and are copied unscaled, so a bone scaled
    // differently from the template's gets a collider of a different world size.
    target->center = origin->center;
    target->size = origin->size;
    CopyColliderLayers(origin, target);
}

void RagdollGenerator::CopySphereCollider(const SphereCollider* origin, SphereCollider* target) {
    if (origin == nullptr || target == nullptr) return;
    CopyColliderCommon(origin, target);
    target->center = origin->center;
    target->radius = origin->radius;
    CopyColliderLayers(origin, target);
}

void RagdollGenerator::CopyCapsuleCollider(const CapsuleCollider* origin, CapsuleCollider* target) {
    if (origin == nullptr || target == nullptr) return;
    CopyColliderCommon(origin, target);
    target->center = origin->center;
    target->radius = origin->radius;
    target->height = origin->height;
    target->direction = origin->direction;
    CopyColliderLayers(origin, target);
}

void RagdollGenerator::CopyCharacterJoint(const CharacterJoint* origin, CharacterJoint* target) {
    if (origin == nullptr || target == nullptr) return;
    // A template joint left without a connected body has no name to look for.
    if (const Rigidbody* connected = origin->connectedBody.get()) {
        const std::string bodyName = connected->gameObject()->name();
        // The template's body is translated by name into this character's own: a calf joint
        // connected to the template's "Bip001 L Thigh" is connected to the thigh found in
        // _lstRagdoll. Using the template's body directly would tie the character to the inactive
        // copy.
        Transform* bone = FirstNamed(_lstRagdoll, bodyName);
        Rigidbody* body = bone != nullptr ? bone->GetComponent<Rigidbody>() : nullptr;
        if (body == nullptr) Debug::LogError(kPrefix + bodyName + " not found");
        // Null when the bone or its body was not found; the joint is kept and still receives the
        // remaining settings.
        target->connectedBody = body;
    } else {
        Debug::LogError(kPrefix + origin->gameObject()->name() + " has a joint without connected body");
        target->connectedBody = nullptr;
    }
    target->anchor = origin->anchor;
    target->axis = origin->axis;
    // With this flag on, the engine works out the connected anchor itself; with it off, the value
    // copied next is the one that counts.
    target->autoConfigureConnectedAnchor = origin->autoConfigureConnectedAnchor;
    target->connectedAnchor = origin->connectedAnchor;
    target->swingAxis = origin->swingAxis;
    target->twistLimitSpring = origin->twistLimitSpring;
    target->lowTwistLimit = origin->lowTwistLimit;
    target->highTwistLimit = origin->highTwistLimit;
    target->swingLimitSpring = origin->swingLimitSpring;
    target->swing1Limit = origin->swing1Limit;
    target->swing2Limit = origin->swing2Limit;
    target->enableProjection = origin->enableProjection;
    target->projectionDistance = origin->projectionDistance;
    target->projectionAngle = origin->projectionAngle;
    target->breakForce = origin->breakForce;
    target->breakTorque = origin->breakTorque;
    target->enableCollision = origin->enableCollision;
    target->enablePreprocessing = origin->enablePreprocessing;
    target->massScale = origin->massScale;
    target->connectedMassScale = origin->connectedMassScale;
}

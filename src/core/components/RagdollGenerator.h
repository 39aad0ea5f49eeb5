#pragma once
// Equips a character's biped skeleton with ragdoll physics copied from a template character:
// each of eleven named bones gets a rigid body, a collider of the template's kind and, where the
// template has one, a character joint, all with the template bone's settings.
#include "platform/engine/CharacterJoint.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Physics/Collider.h"

#include <string>
#include <unordered_map>
#include <vector>

class RagdollGenerator : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _ragdollTemplate)
    ~RagdollGenerator() override;

    static constexpr const char* PELVIS = "Bip001 Pelvis";
    static constexpr const char* LEFT_HIPS = "Bip001 L Thigh";
    static constexpr const char* LEFT_KNEE = "Bip001 L Calf";
    static constexpr const char* RIGHT_HIPS = "Bip001 R Thigh";
    static constexpr const char* RIGHT_KNEE = "Bip001 R Calf";
    static constexpr const char* LEFT_ARM = "Bip001 L UpperArm";
    static constexpr const char* LEFT_FOREARM = "Bip001 L Forearm";
    static constexpr const char* RIGHT_ARM = "Bip001 R UpperArm";
    static constexpr const char* RIGHT_FOREARM = "Bip001 R Forearm";
    static constexpr const char* MIDDLE_SPINE = "Bip001 Spine1";
    static constexpr const char* HEAD = "Bip001 Head";

    // Equips the bones of this character that are not equipped yet; a bone with a rigid body
    // counts as equipped, so calling it again adds nothing.
    void GenerateRagdoll();

    // Add a component of the template bone's kind to `trans`'s object with the template's settings.
    void AddRigidbody(Transform* trans, Transform* templateBone);
    void AddCollider(Transform* trans, Transform* templateBone);
    void AddCharacterJoint(Transform* trans, Transform* templateBone);

    static void CopyRigidbody(const Rigidbody* origin, Rigidbody* target);
    static void CopyBoxCollider(const BoxCollider* origin, BoxCollider* target);
    static void CopySphereCollider(const SphereCollider* origin, SphereCollider* target);
    static void CopyCapsuleCollider(const CapsuleCollider* origin, CapsuleCollider* target);
    // The connected body is this character's bone of the same name as the template's.
    void CopyCharacterJoint(const CharacterJoint* origin, CharacterJoint* target);

    static const std::vector<std::string>& BoneNames() { return _lstBoneName; }
    // The live copy made for a template (none before the first GenerateRagdoll that names it).
    static GameObject* TemplateInstance(const GameObject* ragdollTemplate);

    void SetTemplate(GameObject* ragdollTemplate) { _ragdollTemplate = ragdollTemplate; }

protected:
    Ref<GameObject> _ragdollTemplate;
    std::vector<Ref<Transform>> _lstRagdoll;

    static inline const std::vector<std::string> _lstBoneName{
        PELVIS,       LEFT_HIPS, LEFT_KNEE,     RIGHT_HIPS,   RIGHT_KNEE, LEFT_ARM,
        LEFT_FOREARM, RIGHT_ARM, RIGHT_FOREARM, MIDDLE_SPINE, HEAD};
    // One copy per template for the whole process, kept inactive so it neither shows nor falls.
    static inline std::unordered_map<ObjectId, Ref<GameObject>> _dicRagdollTemplateInstance;
    static inline std::vector<Ref<Transform>> _lstRagdollTemplate;

private:
    static GameObject* GetTemplateInstance(GameObject* ragdollTemplate);
    static void CopyColliderCommon(const Collider* origin, Collider* target);
    static void CopyColliderLayers(const Collider* origin, Collider* target);
};

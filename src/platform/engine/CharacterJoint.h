/*
 * Holds joint settings as plain public members with defaults, and lists them for the field visitor
 * so they can be written to and read from JSON. The two small structs nest as JSON objects inside
 * the joint's own.
 */
#pragma once
// A ball-and-socket joint with twist and swing limits, as state: it links its body to a connected
// one and keeps its settings for game code and templates; nothing is simulated.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Physics/Collider.h"

#include <limits>

// Member order matters: the joint's defaults below fill this struct by position, limit first.
struct SoftJointLimit {
    float limit = 0.f;
    float bounciness = 0.f;
    float contactDistance = 0.f;
    HATCH_STRUCT_FIELDS(limit, bounciness, contactDistance)
    bool operator==(const SoftJointLimit&) const = default;
};

struct SoftJointLimitSpring {
    float spring = 0.f;
    float damper = 0.f;
    HATCH_STRUCT_FIELDS(spring, damper)
    bool operator==(const SoftJointLimitSpring&) const = default;
};

// Derives from Component rather than Behaviour, so it has no enabled flag and no frame callbacks.
class CharacterJoint : public Component {
public:
    ~CharacterJoint() override;

    // Data may refer to the body itself or to its object, as the Ref codec then looks up the
    // Rigidbody there.
    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0.f};
    Vector3 axis{1.f, 0.f, 0.f};
    bool autoConfigureConnectedAnchor = true;
    Vector3 connectedAnchor{0.f};
    Vector3 swingAxis{0.f, 1.f, 0.f};
    SoftJointLimitSpring twistLimitSpring;
    SoftJointLimit lowTwistLimit{-20.f, 0.f, 0.f};
    SoftJointLimit highTwistLimit{70.f, 0.f, 0.f};
    SoftJointLimitSpring swingLimitSpring;
    SoftJointLimit swing1Limit{40.f, 0.f, 0.f};
    SoftJointLimit swing2Limit{40.f, 0.f, 0.f};
    bool enableProjection = false;
    float projectionDistance = 0.1f;
    float projectionAngle = 180.f;
    // Infinity as the default means no finite force compares above it.
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();
    bool enableCollision = false;
    bool enablePreprocessing = true;
    float massScale = 1.f;
    float connectedMassScale = 1.f;

    // Member names double as JSON keys, so renaming one orphans existing data. A key absent from
    // the data leaves the default standing, and a member left out of this list is neither written
    // nor read.
    HATCH_FIELDS(Component, connectedBody, anchor, axis, autoConfigureConnectedAnchor, connectedAnchor,
                 swingAxis, twistLimitSpring, lowTwistLimit, highTwistLimit, swingLimitSpring, swing1Limit,
                 swing2Limit, enableProjection, projectionDistance, projectionAngle, breakForce, breakTorque,
                 enableCollision, enablePreprocessing, massScale, connectedMassScale)
};

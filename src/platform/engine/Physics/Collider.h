#pragma once
// The physics stand-in: trigger volumes, solid contacts, falling bodies that come to rest on boxes,
// and a character controller.
//
// Each physics step (after FixedUpdate) the engine first moves every body that is not kinematic:
// gravity adds to its velocity when it uses gravity, then it moves by its velocity (frozen axes
// excepted). A body moving down through the top of a solid BoxCollider (static or on a kinematic
// body) is set on the highest such top under the centre of each of its colliders and loses its
// downward speed. There is no rotation, no bounce, no friction, no side blocking and no resting on
// other moving bodies.
//
// Then it finds the overlapping collider pairs whose layers collide:
// - trigger pairs: at least one collider is a trigger and at least one object is a body (it carries
//   a CharacterController or a Rigidbody, on itself or a parent). They report OnTriggerEnter,
//   OnTriggerStay and OnTriggerExit.
// - solid pairs: neither collider is a trigger and at least one has an attached Rigidbody that is
//   not kinematic; a body resting on a box touches it. They report OnCollisionEnter,
//   OnCollisionStay and OnCollisionExit, after the trigger reports of the step.
// A new pair reports Enter, a pair that still touches Stay, once per step, and a pair that ended
// Exit, to every MonoBehaviour of both colliders' objects, each getting the other side; a solid
// contact is also reported to the object of a collider's body when that is another object.
// A pair also ends when either collider is disabled or its object deactivated (reported at the next
// step, not to an inactive side) or destroyed (reported at once to the other side).
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics/PhysicMaterial.h"

#include <array>
#include <cmath>

class Rigidbody;

// World-space extents.
struct Bounds {
    Vector3 center{0.f};
    Vector3 extents{0.f};
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(const Vector3& p) const;
    bool Intersects(const Bounds& o) const {
        return std::fabs(o.center.x - center.x) <= extents.x + o.extents.x &&
               std::fabs(o.center.y - center.y) <= extents.y + o.extents.y &&
               std::fabs(o.center.z - center.z) <= extents.z + o.extents.z;
    }
};

class Collider : public Behaviour {
public:
    bool isTrigger = false;
    // Kept for game code and templates; the stand-in reads none of them.
    bool providesContacts = false;
    Ref<PhysicMaterial> sharedMaterial;
    int layerOverridePriority = 0;
    LayerMask includeLayers;
    LayerMask excludeLayers;
    HATCH_FIELDS(Behaviour, isTrigger, providesContacts, sharedMaterial, layerOverridePriority, includeLayers,
                 excludeLayers)

    // The Rigidbody on this object or the nearest parent, or nullptr.
    Rigidbody* attachedRigidbody() const {
        if (!bodyKnown_) FindBody();
        return body_;
    }
    // The transform of the nearest object, this one or a parent, that is a body for contacts (it
    // carries a Rigidbody or a CharacterController), or nullptr.
    const Transform* bodyTransform() const {
        if (!bodyKnown_) FindBody();
        return bodyTransform_;
    }
    Bounds bounds() const;
    // The closest point of the volume to `point` (the point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;

    // The volume in world space, for the overlap tests.
    struct Shape {
        enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
        Vector3 center{0.f};
        Quaternion rotation{1.f, 0.f, 0.f, 0.f};
        Vector3 halfSize{0.f}; // box
        float radius = 0.f;    // sphere, capsule
        Vector3 a{0.f}, b{0.f}; // capsule segment
    };
    virtual Shape WorldShape() const = 0;
    static bool Overlap(const Shape& a, const Shape& b);

    ~Collider() override;

protected:
    Collider() = default;
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDestroy() override;

    // The fields WorldShape reads besides the transform chain, for the kept shape.
    using ShapeKey = std::array<float, 8>;
    virtual ShapeKey KeyOfShape() const { return {}; }

private:
    friend class World;
    // WorldShape and its bounds, kept while the transform chain and the shape's fields stay.
    struct KeptShape {
        Shape shape;
        Bounds bounds;
        ShapeKey key{};
        std::uint64_t epoch = 0; // the transform's world epoch it was made at; 0 for none
        // On a root transform: its turn count then and the centre's offset from its position, so
        // a box or sphere whose root only moved moves by its position alone.
        bool onRoot = false;
        std::uint64_t turns = 0;
        Vector3 offset{0.f};
    };
    const KeptShape& Kept() const;
    // Both lookups are kept until a body is added or removed or an object re-parented at or above it.
    void FindBody() const;
    mutable Rigidbody* body_ = nullptr;
    mutable const Transform* bodyTransform_ = nullptr;
    mutable bool bodyKnown_ = false;
    std::size_t liveSlot_ = static_cast<std::size_t>(-1); // index among the enabled colliders
    std::size_t entry_ = 0;                                 // index in the physics step's entries
    // The callbacks its object's components have and its body's object's, as of the world's
    // change count hearsAt_ (components, activity and bodies change only with that count).
    std::uint64_t hearsAt_ = ~std::uint64_t{0};
    std::uint32_t hears_ = 0, bodyHears_ = 0;
    // Last, beside the fields of the shape's class.
    mutable KeptShape kept_;
};

class BoxCollider final : public Collider {
public:
    Vector3 center{0.f};
    Vector3 size{1.f};
    HATCH_FIELDS(Collider, center, size)
    Shape WorldShape() const override;

private:
    ShapeKey KeyOfShape() const override { return {center.x, center.y, center.z, size.x, size.y, size.z, 0.f, 0.f}; }
};

class SphereCollider final : public Collider {
public:
    Vector3 center{0.f};
    float radius = 0.5f;
    HATCH_FIELDS(Collider, center, radius)
    Shape WorldShape() const override;

private:
    ShapeKey KeyOfShape() const override { return {center.x, center.y, center.z, radius, 0.f, 0.f, 0.f, 0.f}; }
};

class CapsuleCollider final : public Collider {
public:
    Vector3 center{0.f};
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1; // 0 X, 1 Y, 2 Z (local axis)
    HATCH_FIELDS(Collider, center, radius, height, direction)
    Shape WorldShape() const override;

private:
    ShapeKey KeyOfShape() const override { return {center.x, center.y, center.z, radius, height, static_cast<float>(direction), 0.f, 0.f}; }
};

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

// A capsule along the local Y axis that game code moves; nothing blocks it.
class CharacterController final : public Collider {
public:
    Vector3 center{0.f};
    float radius = 0.5f;
    float height = 2.f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.f;
    HATCH_FIELDS(Collider, center, radius, height, stepOffset, slopeLimit)

    // Moves by `motion` (world units) at once; velocity becomes motion / deltaTime.
    CollisionFlags Move(const Vector3& motion);
    // Moves at `speed` (units per second, Y ignored) for this frame's deltaTime.
    bool SimpleMove(const Vector3& speed);
    // The velocity of the last move.
    const Vector3& velocity() const { return velocity_; }
    // Nothing is simulated, so the controller always stands on ground.
    bool isGrounded() const { return true; }
    Shape WorldShape() const override;

private:
    ShapeKey KeyOfShape() const override { return {center.x, center.y, center.z, radius, height, 0.f, 0.f, 0.f}; }
    Vector3 velocity_{0.f};
};

enum class RigidbodyConstraints {
    None = 0, FreezePositionX = 2, FreezePositionY = 4, FreezePositionZ = 8, FreezeRotationX = 16,
    FreezeRotationY = 32, FreezeRotationZ = 64, FreezePosition = 14, FreezeRotation = 112, FreezeAll = 126,
};

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

// A body setting that decides whether the body can move at all. A write tells the body, so the
// world steps only the bodies that can move (most bodies sit frozen in boxes for long stretches).
// A copy is a plain value that tells no body.
template <class T> class BodySwitch {
public:
    BodySwitch(Rigidbody& owner, T value) : owner_(&owner), value_(value) {}
    BodySwitch(const BodySwitch& other) : value_(other.value_) {}
    BodySwitch& operator=(const BodySwitch& other) { return *this = other.value_; }
    inline BodySwitch& operator=(T value);
    operator T() const { return value_; }
    T value() const { return value_; }

private:
    Rigidbody* owner_ = nullptr;
    T value_;
};

// Marks an object as a body for contacts. A body that is not kinematic falls when it uses gravity
// and moves by its velocity each physics step (see the top of this file); a kinematic one is moved
// only by game code.
class Rigidbody final : public Component {
public:
    Vector3 velocity{0.f};
    Vector3 angularVelocity{0.f};
    float mass = 1.f;
    BodySwitch<bool> isKinematic{*this, false};
    bool useGravity = true;
    BodySwitch<RigidbodyConstraints> constraints{*this, RigidbodyConstraints::None};
    // Kept for game code and templates; nothing is simulated with them.
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool automaticCenterOfMass = true;
    bool automaticInertiaTensor = true;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    LayerMask includeLayers;
    LayerMask excludeLayers;
    HATCH_FIELDS(Component, mass, isKinematic, useGravity, constraints, drag, angularDrag, automaticCenterOfMass,
                 automaticInertiaTensor, interpolation, collisionDetectionMode, includeLayers, excludeLayers)
    ~Rigidbody() override;

protected:
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDestroy() override;

private:
    friend class World;
    template <class T> friend class BodySwitch;
    // Kinematic, or frozen in x, y and z: the physics step would leave it exactly as it is.
    bool Parked() const;
    void SwitchChanged();
    std::uint64_t wakeOrder_ = 0;
    bool enabled_ = false; // on an active object
    std::size_t slot_ = static_cast<std::size_t>(-1); // index among the active bodies that can move
};

template <class T> BodySwitch<T>& BodySwitch<T>::operator=(T value) {
    if (value == value_) return *this;
    value_ = value;
    if (owner_ != nullptr) owner_->SwitchChanged();
    return *this;
}

template <class T> struct FieldCodec<BodySwitch<T>> {
    static const char* kind() { return FieldCodec<T>::kind(); }
    static Json Write(const BodySwitch<T>& v, FieldWriteContext& ctx) { return WriteFieldValue(v.value(), ctx); }
    static bool Read(const Json& j, BodySwitch<T>& v, FieldReadContext& ctx) {
        T value = v.value();
        if (!ReadFieldValue(j, value, ctx)) return false;
        v = value;
        return true;
    }
};

// The other side of a solid contact.
class Collision {
public:
    Collider* collider = nullptr;   // the other collider
    Rigidbody* rigidbody = nullptr; // its attached body, or nullptr
    // The other body's object, or the other collider's when it has no body.
    GameObject* gameObject() const;
    Transform* transform() const;
};

class Physics {
public:
    // The pull on bodies that use gravity, world units per second squared.
    static Vector3 gravity() { return Vector3(0.f, -9.81f, 0.f); }
    // Layer pairs that never touch.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

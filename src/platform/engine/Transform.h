#pragma once
// Position, rotation and scale of a scene object and its place in the hierarchy.
// Every GameObject has exactly one, as its first component.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

class Transform final : public Component {
public:
    // Local pose, relative to the parent.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& v) {
        localPosition_ = v;
        Changed();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& v) {
        localScale_ = v;
        Turned();
    }
    Vector3 localEulerAngles() const { return Quaternions::ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternions::Euler(degrees)); }

    // World pose.
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return Quaternions::ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternions::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // World scale as the product of the local scales up the chain.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vectors::forward; }
    Vector3 right() const { return rotation() * Vectors::right; }
    Vector3 up() const { return rotation() * Vectors::up; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // worldPositionStays: keep the world pose (the local pose is recomputed), else keep the local pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // nullptr for an index out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();
    // A child by name, or a path of names separated by '/' ("Body/Head"); inactive ones included.
    Transform* Find(std::string_view path) const;

    // Space conversions (points take position, rotation and scale; directions only rotation;
    // vectors rotation and scale).
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Turns so that forward points at the target, with up as close to worldUp as it can be.
    void LookAt(const Transform* target, const Vector3& worldUp = Vectors::up);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vectors::up);
    // Euler degrees, about the local axes (selfSpace) or the world axes.
    void Rotate(const Vector3& eulerDegrees, bool selfSpace = true);
    void Translate(const Vector3& offset, bool selfSpace = true);

    Transform() = default;

private:
    friend class World;
    friend class GameObject;
    friend class Collider;
    void Attach(Transform* parent, int index);
    void Detach();
    // A number that stays the same while neither this transform's pose nor any parent's (nor the
    // chain itself) changes, for caches of world-space results.
    std::uint64_t worldEpoch() const { return worldKnown_ ? worldEpoch_ : LearnWorld(); }
    // A known transform has known parents, so a forgotten one has forgotten children: the walk
    // down stops at the first forgotten one.
    void Changed() {
        if (worldKnown_) ForgetWorld();
    }
    // A change of more than the local position: the rotation, the scale or the parent.
    void Turned() {
        ++turns_;
        Changed();
    }
    void ForgetWorld();
    std::uint64_t LearnWorld() const;

    mutable bool worldKnown_ = false;
    mutable std::uint64_t worldEpoch_ = 0;
    // How many times this transform turned (see Turned): while a root keeps the count, only its
    // position moved.
    std::uint64_t turns_ = 0;
    Vector3 localPosition_{0.f};
    Quaternion localRotation_{1.f, 0.f, 0.f, 0.f};
    Vector3 localScale_{1.f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The world pose as last worked out, each with the epoch it belongs to (0: none).
    mutable Vector3 worldPosition_{0.f};
    mutable Quaternion worldRotation_{1.f, 0.f, 0.f, 0.f};
    mutable Vector3 worldScale_{1.f};
    mutable std::uint64_t positionEpoch_ = 0, rotationEpoch_ = 0, scaleEpoch_ = 0;
};

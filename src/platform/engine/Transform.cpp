/*
 * Works out world poses from local ones up the parent chain, and edits the hierarchy. World
 * position, rotation and scale are cached, each tagged with the epoch it was computed in; a change
 * to a transform forgets the epochs below it, and the next read learns a new one. So code that
 * writes a local field or parent_ must also call Changed or Turned. Roots have no parent list:
 * their order lives in their scene's roots, reached through World.
 */
#include "platform/engine/World.h"

#include "platform/lang/Log.h"

#include <algorithm>
#include <cmath>

namespace {
// Dividing by a zero scale gives 0, so a flattened axis yields no infinity or NaN.
float SafeDiv(float a, float b) { return b != 0.f ? a / b : 0.f; }
Vector3 SafeDiv(const Vector3& a, const Vector3& b) { return {SafeDiv(a.x, b.x), SafeDiv(a.y, b.y), SafeDiv(a.z, b.z)}; }
} // namespace

// Keeps localRotation_ at unit length, which lets the inverse conversions use the conjugate as the
// inverse. A quaternion of almost no length becomes the identity.
void Transform::SetLocalRotation(const Quaternion& q) {
    const float len = glm::length(q);
    localRotation_ = len > 1e-12f ? q / len : Quaternions::identity();
    Turned();
}

void Transform::ForgetWorld() {
    worldKnown_ = false;
    for (Transform* c : children_)
        if (c->worldKnown_) c->ForgetWorld();
}

// The parent learns first, which keeps the rule that a known transform has known parents. The
// counter is shared by all transforms and its first value is 1, so a cache tagged 0 never matches.
// It is a plain static, so even const reads of a pose write shared state.
std::uint64_t Transform::LearnWorld() const {
    static std::uint64_t epochs = 0;
    if (parent_ != nullptr) parent_->worldEpoch();
    worldKnown_ = true;
    worldEpoch_ = ++epochs;
    return worldEpoch_;
}

// Applies scale, then rotation, then position, and hands the result up the chain. With scale 2, no
// rotation and position (5,0,0), the local point (1,0,0) becomes (7,0,0).
Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Vector3 p = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ != nullptr ? parent_->TransformPoint(p) : p;
}

// Undoes the steps in reverse: the recursion brings the point into the parent's space first, then
// position, rotation and scale are taken off.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 p = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    return SafeDiv(glm::conjugate(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }
Vector3 Transform::InverseTransformDirection(const Vector3& world) const { return glm::conjugate(rotation()) * world; }

Vector3 Transform::TransformVector(const Vector3& local) const {
    const Vector3 v = localRotation_ * (localScale_ * local);
    return parent_ != nullptr ? parent_->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    const Vector3 v = parent_ != nullptr ? parent_->InverseTransformVector(world) : world;
    return SafeDiv(glm::conjugate(localRotation_) * v, localScale_);
}

Vector3 Transform::position() const {
    if (parent_ == nullptr) return localPosition_;
    const std::uint64_t epoch = worldEpoch();
    if (positionEpoch_ != epoch) {
        worldPosition_ = parent_->TransformPoint(localPosition_);
        positionEpoch_ = epoch;
    }
    return worldPosition_;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    Changed();
}

Quaternion Transform::rotation() const {
    if (parent_ == nullptr) return localRotation_;
    const std::uint64_t epoch = worldEpoch();
    if (rotationEpoch_ != epoch) {
        // Normalising stops rounding errors from building up along a deep chain.
        worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
        rotationEpoch_ = epoch;
    }
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    SetLocalRotation(parent_ != nullptr ? glm::conjugate(parent_->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const {
    if (parent_ == nullptr) return localScale_;
    const std::uint64_t epoch = worldEpoch();
    if (scaleEpoch_ != epoch) {
        worldScale_ = parent_->lossyScale() * localScale_;
        scaleEpoch_ = epoch;
    }
    return worldScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = glm::mat4_cast(localRotation_);
    // Scaling the three rotation columns equals rotation times scale, so the matrix agrees with
    // TransformPoint.
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = Vector4(localPosition_, 1.f);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * m : m;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

// Scene roots are looked up in a temporary list of their transforms; an object found in no list
// reports 0.
int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    if (parent_ != nullptr) {
        list = &parent_->children_;
    } else if (auto* r = World::Get().RootsOf(gameObject())) {
        for (GameObject* g : *r) roots.push_back(g->transform());
        list = &roots;
    }
    if (list == nullptr) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it != list->end() ? static_cast<int>(it - list->begin()) : 0;
}

// The index counts positions after the item has been taken out: in [A, B, C], moving A to 1 gives
// [B, A, C].
void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (parent_ != nullptr) move(parent_->children_, this);
    else if (auto* r = World::Get().RootsOf(gameObject())) move(*r, gameObject());
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent erases from children_, so the loop walks a copy.
    const std::vector<Transform*> copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

// Each name picks the first child that matches, with no return to a later child of the same name
// if the rest of the path fails. Empty parts are skipped, so "Body//Head" works like "Body/Head",
// and an empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject()->name() == part) { next = c; break; }
        if (next == nullptr) return nullptr;
        t = next;
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

void Transform::Detach() {
    World& w = World::Get();
    Turned();
    if (parent_ != nullptr) {
        auto& ch = parent_->children_;
        ch.erase(std::remove(ch.begin(), ch.end(), this), ch.end());
        parent_ = nullptr;
        World::ForgetBodies(gameObject());
    } else if (SceneData* s = w.SceneOf(gameObject()->scene_)) {
        s->roots.erase(std::remove(s->roots.begin(), s->roots.end(), gameObject()), s->roots.end());
    }
}

// Expects the transform to have been detached. A negative index appends and a large one is cut to
// the end; for a root the index is ignored.
void Transform::Attach(Transform* parent, int index) {
    World& w = World::Get();
    GameObject* g = gameObject();
    Turned();
    if (parent != nullptr) {
        parent_ = parent;
        auto& ch = parent->children_;
        const int at = index < 0 ? static_cast<int>(ch.size()) : std::min(index, static_cast<int>(ch.size()));
        ch.insert(ch.begin() + at, this);
        World::ForgetBodies(g);
        if (!g->isAsset()) w.SetSceneRecursive(g, parent->gameObject()->scene_);
    } else if (SceneData* s = w.SceneOf(g->scene_)) {
        s->roots.push_back(g);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* g = gameObject();
    if (parent == parent_) return;
    if (g->destroying_ || (parent != nullptr && parent->gameObject()->destroying_)) {
        Debug::LogError("Cannot change the parent of '" + g->name() + "' while it or its new parent is being destroyed");
        return;
    }
    if (parent != nullptr && parent->IsChildOf(this)) {
        Debug::LogError("Cannot make '" + g->name() + "' a child of its own descendant");
        return;
    }
    if (parent != nullptr && parent->gameObject()->isAsset() != g->isAsset()) {
        Debug::LogError("Cannot parent '" + g->name() + "' across a template and the scene");
        return;
    }
    // The world pose must be read before Detach, as it depends on the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Detach();
    Attach(parent, -1);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Written straight to the field, hence the Turned call after it. A parent scale of 2 turns
        // a world scale of 6 into a local 3.
        localScale_ = parent != nullptr ? SafeDiv(worldScale, parent->lossyScale()) : worldScale;
        Turned();
    }
    World::Get().RefreshActive(g);
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target != nullptr) LookAt(target->position(), worldUp);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 dir = worldPosition - position();
    // A target at this position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(Quaternions::LookRotation(dir, worldUp));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool selfSpace) {
    const Quaternion q = Quaternions::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (selfSpace) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::Translate(const Vector3& offset, bool selfSpace) {
    // TransformDirection leaves scale out, so a self-space offset keeps its length in world units.
    SetPosition(position() + (selfSpace ? TransformDirection(offset) : offset));
}

/*
 * Changes single parts of a transform, copies placement between transforms, and searches or clears
 * hierarchies. The setters read a whole vector, replace one part and write it back, in world or
 * local space. Searches visit a node before its children, in child order. Walk2Find, Walk2FindAll,
 * IsElder and SetLayerIncludeChildren accept null objects; the other functions need valid
 * pointers.
 */
#include "library/VorTransformExt.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

#include <cmath>

namespace VorLabs {

namespace {

float NonNegative(float degrees) {
    // fmod keeps the sign, hence the correction below: -90 becomes 270, while 725 becomes 5.
    float d = std::fmod(degrees, 360.f);
    return d < 0.f ? d + 360.f : d;
}

Vector3 LocalEuler(const Transform* t) {
    const Vector3 e = t->localEulerAngles();
    return Vector3(NonNegative(e.x), NonNegative(e.y), NonNegative(e.z));
}

// Rebuilds the rotation from all three Euler angles, replacing the one at `axis` (0 = x, 1 = y, 2
// = z). The new angle is used as given, not wrapped.
void SetLocalEulerAxis(Transform* t, int axis, float angle) {
    Vector3 e = LocalEuler(t);
    e[axis] = angle;
    t->SetLocalRotation(Quaternions::Euler(e));
}

// Depth-first search in which a true from `visit` ends the whole walk, not just the current
// branch.
template <class Visit> bool Walk(Transform* node, const Visit& visit) {
    if (visit(node)) return true;
    for (Transform* child : node->children())
        if (Walk(child, visit)) return true;
    return false;
}

void WalkAll(Transform* node, const VorTransformExt::Match& match, bool searchChildIfMatch,
             std::vector<Transform*>& out) {
    const bool hit = match(node);
    if (hit) out.push_back(node);
    // Leaves out only the subtree below a match; its siblings are still searched.
    if (hit && !searchChildIfMatch) return;
    for (Transform* child : node->children())
        WalkAll(child, match, searchChildIfMatch, out);
}

} // namespace

void VorTransformExt::SetX(Transform* t, float value) {
    Vector3 p = t->position();
    p.x = value;
    t->SetPosition(p);
}
void VorTransformExt::SetY(Transform* t, float value) {
    Vector3 p = t->position();
    p.y = value;
    t->SetPosition(p);
}
void VorTransformExt::SetZ(Transform* t, float value) {
    Vector3 p = t->position();
    p.z = value;
    t->SetPosition(p);
}
// The local setters work relative to the parent, so they agree with the world ones only while the
// parent adds no offset, rotation or scale.
void VorTransformExt::SetLocalX(Transform* t, float value) {
    Vector3 p = t->localPosition();
    p.x = value;
    t->SetLocalPosition(p);
}
void VorTransformExt::SetLocalY(Transform* t, float value) {
    Vector3 p = t->localPosition();
    p.y = value;
    t->SetLocalPosition(p);
}
void VorTransformExt::SetLocalZ(Transform* t, float value) {
    Vector3 p = t->localPosition();
    p.z = value;
    t->SetLocalPosition(p);
}
void VorTransformExt::SetLocalScaleY(Transform* t, float y) {
    Vector3 s = t->localScale();
    s.y = y;
    t->SetLocalScale(s);
}
void VorTransformExt::AddY(Transform* t, float y) {
    Vector3 p = t->position();
    p.y += y;
    t->SetPosition(p);
}

void VorTransformExt::AddRotY(Transform* t, float y) {
    Vector3 e = LocalEuler(t);
    // Wraps a full turn: 350 + 20 gives 10. A negative sum stays negative, as 10 - 30 gives -20.
    e.y = std::fmod(e.y + y, 360.f);
    t->SetLocalEulerAngles(e);
}
void VorTransformExt::SetLocalRotX(Transform* t, float angle) {
    SetLocalEulerAxis(t, 0, angle);
}
void VorTransformExt::SetLocalRotY(Transform* t, float angle) {
    SetLocalEulerAxis(t, 1, angle);
}
void VorTransformExt::SetLocalRotZ(Transform* t, float angle) {
    SetLocalEulerAxis(t, 2, angle);
}

// `source` is the one changed and `target` is only read. With useLocalScale the scale numbers are
// copied as they are; otherwise AglinScale allows for differing parents.
void VorTransformExt::SyncGlobal(Transform* source, const Transform* target, bool useLocalScale) {
    source->SetPositionAndRotation(target->position(), target->rotation());
    if (useLocalScale) {
        source->SetLocalScale(target->localScale());
    } else {
        AglinScale(source, target);
    }
}

// Moves tfObj under the target's parent for a moment, where equal local scales mean the same size,
// then puts it back. The `true` argument asks SetParent to keep the world placement, so the local
// scale is converted for the old parent. That parent must be saved before the first move.
void VorTransformExt::AglinScale(Transform* tfObj, const Transform* tfTgt) {
    Transform* const ownParent = tfObj->parent();
    tfObj->SetParent(tfTgt->parent(), true);
    tfObj->SetLocalScale(tfTgt->localScale());
    tfObj->SetParent(ownParent, true);
}

// The first step of SyncGlobal alone; scale stays as it was.
void VorTransformExt::SyncGlobalPosAndFacing(Transform* source, const Transform* target) {
    source->SetPositionAndRotation(target->position(), target->rotation());
}

// Copies values relative to each parent, so the two coincide in the world only if their parents
// are placed alike.
void VorTransformExt::SyncLocal(Transform* source, const Transform* target) {
    source->SetLocalPosition(target->localPosition());
    source->SetLocalRotation(target->localRotation());
    source->SetLocalScale(target->localScale());
}

void VorTransformExt::ResetLocal(Transform* t) {
    t->SetLocalPosition(Vectors::zero);
    t->SetLocalRotation(Quaternions::identity());
    t->SetLocalScale(Vectors::one);
}

Transform* VorTransformExt::Walk2Find(Transform* source, std::string_view name) {
    if (source == nullptr) return nullptr;
    Transform* found = nullptr;
    // The source itself is tested first, so it can be the result. The comma expression stores the
    // node and yields true, which stops the walk.
    Walk(source, [&](Transform* node) { return node->name() == name ? (found = node, true) : false; });
    return found;
}

Transform* VorTransformExt::Walk2Find(Transform* source, const Match& match) {
    // An empty `match` finds nothing instead of being called.
    if (source == nullptr || !match) return nullptr;
    Transform* found = nullptr;
    Walk(source, [&](Transform* node) { return match(node) ? (found = node, true) : false; });
    return found;
}

std::vector<Transform*> VorTransformExt::Walk2FindAll(Transform* source, const Match& match,
                                                      bool searchChildIfMatch) {
    std::vector<Transform*> out;
    if (source != nullptr && match) WalkAll(source, match, searchChildIfMatch, out);
    return out;
}

// Looks at direct children only, unlike Walk2Find, and never returns the source itself.
Transform* VorTransformExt::FindInChilderen(const Transform* source, std::string_view name) {
    for (Transform* child : source->children())
        if (child->name() == name) return child;
    return nullptr;
}

// True when `t` is an ancestor of `s`, at any height. The climb starts at the parent, so a
// transform is not its own elder.
bool VorTransformExt::IsElder(const Transform* s, const Transform* t) {
    if (s == nullptr || t == nullptr) return false;
    for (const Transform* p = s->parent(); p != nullptr; p = p->parent())
        if (p == t) return true;
    return false;
}

void VorTransformExt::DestroyChildrens(Transform* t) {
    const std::vector<Transform*> children = t->children();
    // Goes from the last child to the first; `t` itself is kept.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        Object::Destroy((*it)->gameObject());
}

void VorTransformExt::DestroyChildrensImmediate(Transform* t) {
    // Immediate destruction changes the child list, so walk a copy.
    const std::vector<Transform*> children = t->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        Object::DestroyImmediate((*it)->gameObject());
}

void VorGameObjectExtend::SetLayerIncludeChildren(GameObject* go, int layer) {
    if (go == nullptr) return;
    go->SetLayer(layer);
    // Recursion reaches every descendant, and each object's layer is overwritten whatever it was
    // before.
    for (Transform* child : go->transform()->children())
        SetLayerIncludeChildren(child->gameObject(), layer);
}

} // namespace VorLabs

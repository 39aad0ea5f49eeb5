/*
 * Boils per-collider contact reports down to per-body notices. Each report passes the same filter,
 * is mapped to a body and looked up in `_bodies`, which the handlers share: an enter or a stay may
 * add an entry, the exit of its last collider or a disable removes it. Notices run code that may
 * change that list, so the handlers update their state first and look the body up again before
 * going on.
 */
#include "core/components/MutualTrigger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/lang/Log.h"

#include <algorithm>

#include <glm/gtx/norm.hpp>

HATCH_REGISTER_COMPONENT(MutualTrigger);

namespace {

// The body a collider belongs to: its rigid body's or character controller's object, else its own.
GameObject* BodyOf(Collider* c) {
    // The rigid body wins over a character controller, so a collider that has both above it is
    // counted under the rigid body.
    if (Rigidbody* rb = c->attachedRigidbody()) return rb->gameObject();
    if (auto* cc = c->gameObject()->GetComponentInParent<CharacterController>(true)) return cc->gameObject();
    return c->gameObject();
}

} // namespace

void MutualTrigger::SetSize(const Vector3& center, const Vector3& size) {
    auto* box = dynamic_cast<BoxCollider*>(_collider.get());
    if (box == nullptr) {
        Debug::LogWarning("当前 Collider 类型不支持设置大小！");
        return;
    }
    box->size = size;
    box->center = center;
}

void MutualTrigger::SetSize(const BoxCollider* collider) {
    if (collider == nullptr) {
        Debug::LogError("MutualTrigger.SetSize: collider is null");
        return;
    }
    SetSize(collider->center, collider->size);
}

bool MutualTrigger::Counts(Collider* other) const {
    // The layer tested is that of the collider's own object, not of its body. Reports that arrive
    // while the volume is disabled are dropped, so a late exit does not repeat the one OnDisable
    // gave.
    return other != nullptr && other->gameObject() != nullptr && _triggerLayer.Contains(other->gameObject()->layer()) &&
           enabled();
}

void MutualTrigger::LogReport(const char* report, Collider* other) const {
    if (!_isShowLog) return;
    Debug::Log(name() + " " + report + ": " + (other != nullptr ? other->name() : std::string("null")));
}

MutualTrigger::Body* MutualTrigger::Find(ObjectId body) {
    for (auto& b : _bodies)
        if (b.id == body) return &b;
    return nullptr;
}

void MutualTrigger::RefreshFlags() {
    _staying = !_bodies.empty();
    // Recomputed over the remaining bodies: when one that had stopped leaves, the flag stays set
    // as long as another stopped body is inside.
    _firstStop = std::any_of(_bodies.begin(), _bodies.end(), [](const Body& b) { return b.firstStop; });
}

// `body` points into `_bodies`, so it is written before the notices and not touched after: a
// listener that disables the volume empties the list.
void MutualTrigger::Enter(Body& body, Collider* other) {
    body.colliders.push_back(other->GetInstanceID());
    body.last = other;
    _staying = true;
    OnEnter(other);
    onTriggerEnter.Invoke();
}

void MutualTrigger::OnTriggerEnter(Collider* other) {
    LogReport("OnTriggerEnter", other);
    if (!Counts(other)) return;
    const ObjectId id = BodyOf(other)->GetInstanceID();
    if (Body* body = Find(id)) {
        // Another collider of a body already inside.
        if (std::find(body->colliders.begin(), body->colliders.end(), other->GetInstanceID()) == body->colliders.end())
            body->colliders.push_back(other->GetInstanceID());
        return;
    }
    // The last stay step starts at -1, which matches no physics time, so the first stay is not
    // taken for a repeat.
    _bodies.push_back(Body{id, {}, {}, false, -1.f});
    Enter(_bodies.back(), other);
}

void MutualTrigger::OnTriggerStay(Collider* other) {
    LogReport("OnTriggerStay", other);
    if (!Counts(other)) return;
    const ObjectId id = BodyOf(other)->GetInstanceID();
    Body* body = Find(id);
    if (body == nullptr) {
        // Inside since before the volume was enabled: it enters now.
        _bodies.push_back(Body{id, {}, {}, false, -1.f});
        Enter(_bodies.back(), other);
        if ((body = Find(id)) == nullptr) return;  // a listener disabled the volume
    } else if (std::find(body->colliders.begin(), body->colliders.end(), other->GetInstanceID()) ==
               body->colliders.end()) {
        body->colliders.push_back(other->GetInstanceID());
    }
    const float step = Time::fixedTime();
    // Exact comparison works because both values are the same clock reading within one step.
    if (body->lastStayStep == step) return;  // one stay per body and step, whatever its colliders
    // Without this flag a moving body stays too, and the first-stop notice is never given. The
    // early returns below leave the step unmarked, so another collider of the body may still pass
    // in the same step.
    if (_isNeedStop) {
        auto* controller = other->gameObject()->GetComponentInParent<CharacterController>(true);
        if (controller == nullptr) return;                          // bodies without one never stay
        // Squared speed against squared limit: 0.1 * 0.1 = 0.01.
        if (glm::length2(controller->velocity()) > 0.01f) return;  // faster than 0.1 units per second
    }
    body->lastStayStep = step;
    if (_isNeedStop && !body->firstStop) {
        body->firstStop = true;
        _firstStop = true;
        OnFirstStop(other);
        onFirstStop.Invoke();
        // A listener disabled the volume, which has already reported the exit; a stay must not
        // follow it.
        if (Find(id) == nullptr) return;
    }
    OnStay(other);
    onTriggerStay.Invoke();
}

void MutualTrigger::OnTriggerExit(Collider* other) {
    LogReport("OnTriggerExit", other);
    if (!Counts(other)) return;
    const ObjectId id = BodyOf(other)->GetInstanceID();
    Body* body = Find(id);
    if (body == nullptr) return;
    std::erase(body->colliders, other->GetInstanceID());
    if (!body->colliders.empty()) {
        // `last` is what OnDisable passes to OnExit, so it must be a collider still inside. With A
        // and B inside and A as `last`, A leaving makes it B; B leaving changes nothing.
        if (body->last.id() == other->GetInstanceID())
            body->last = dynamic_cast<Collider*>(Object::FindById(body->colliders.back()));
        return;  // the body is still inside with another collider
    }
    // Removed before the notices, so a handler that asks for BodyCount no longer counts this body.
    std::erase_if(_bodies, [id](const Body& b) { return b.id == id; });
    RefreshFlags();
    OnExit(other);
    onTriggerExit.Invoke();
}

void MutualTrigger::OnDisable() {
    // The list is moved out first: handlers see an empty volume, and the loop runs over a copy
    // they cannot change. Exits come in order of entry.
    const std::vector<Body> inside = std::move(_bodies);
    _bodies.clear();
    _staying = false;
    _firstStop = false;
    for (const Body& body : inside) {
        OnExit(body.last.get());
        onTriggerExit.Invoke();
    }
}

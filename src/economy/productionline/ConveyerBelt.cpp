/*
 * Keeps a list of the rigidbodies inside a trigger and speeds them up along the belt on each
 * physics step, and separately sends small eggs that touch a recycler back to their factory.
 * Trigger events fill and shorten the list, and FixedUpdate also drops entries that have gone
 * stale.
 */
#include "economy/productionline/ConveyerBelt.h"

#include "economy/egg/EggFactory.h"
#include "economy/egg/SpawnEgg.h"
#include "platform/engine/Physics/Collider.h"
#include "platform/engine/Time.h"

#include <glm/glm.hpp>

namespace GameLogic {

HATCH_REGISTER_COMPONENT(GameLogic::ConveyerBelt);
HATCH_REGISTER_COMPONENT(GameLogic::SpawnEggRecycler);

ConveyerBelt::~ConveyerBelt() = default;
SpawnEggRecycler::~SpawnEggRecycler() = default;

void ConveyerBelt::OnTriggerEnter(Collider* other) {
    if (other == nullptr) return;
    Rigidbody* body = other->attachedRigidbody();
    if (body == nullptr || !layerMask.Contains(body->gameObject()->layer())) return;
    _lstRbNeedMove.emplace_back(body);
}

void ConveyerBelt::OnTriggerExit(Collider* other) {
    if (other == nullptr) return;
    Rigidbody* body = other->attachedRigidbody();
    if (body == nullptr) return;
    // Removes a single entry, so a body that entered with two colliders stays listed until both
    // have left.
    for (auto it = _lstRbNeedMove.begin(); it != _lstRbNeedMove.end(); ++it) {
        if (it->get() == body) {
            _lstRbNeedMove.erase(it);
            return;
        }
    }
}

void ConveyerBelt::FixedUpdate() {
    // Most belts carry nothing most steps: no direction to work out then.
    if (_lstRbNeedMove.empty()) return;
    const Vector3 forward = glm::normalize(transform()->forward());
    const Vector3 push = forward * speed * Time::fixedDeltaTime() * acceleration;
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (int i = static_cast<int>(_lstRbNeedMove.size()) - 1; i >= 0; --i) {
        Rigidbody* body = _lstRbNeedMove[static_cast<size_t>(i)].get();
        if (body == nullptr || !body->gameObject()->activeInHierarchy()) {
            _lstRbNeedMove.erase(_lstRbNeedMove.begin() + i);
            continue;
        }
        // Speed is tested before the push. With speed 2, acceleration 5 and a 0.02 s step the push
        // is 0.2, so a body at 1.9 reaches 2.1 and is then left alone.
        if (glm::dot(body->velocity, forward) < speed) body->velocity += push;
    }
}

void SpawnEggRecycler::OnTriggerEnter(Collider* other) {
    if (other == nullptr) return;
    Rigidbody* body = other->attachedRigidbody();
    if (body == nullptr) return;
    if (auto* egg = body->GetComponent<Egg::SpawnEgg>()) Egg::EggFactory::RecycleSpawnEgg(egg);
}

void SpawnEggRecycler::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject();
    if (other == nullptr) return;
    if (auto* egg = other->GetComponent<Egg::SpawnEgg>()) Egg::EggFactory::RecycleSpawnEgg(egg);
}

} // namespace GameLogic

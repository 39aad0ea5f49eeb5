/*
 * Filters physics trigger callbacks and passes them on as scene events. Enter, stay and exit need
 * the player's tag on the touching collider itself.
 */
#include "economy/player/PlayerEventTrigger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Physics/Collider.h"

#include <glm/geometric.hpp>

namespace GameLogic {

HATCH_REGISTER_COMPONENT(GameLogic::PlayerEventTrigger);

namespace {
constexpr float kStopSpeed = 0.0001f;
}

PlayerEventTrigger::~PlayerEventTrigger() = default;

void PlayerEventTrigger::OnTriggerEnter(Collider* other) {
    if (other != nullptr && other->CompareTag(PlayerTag)) OnPlayerEnter.Invoke();
}

void PlayerEventTrigger::OnTriggerStay(Collider* other) {
    if (other == nullptr) return;
    if (other->CompareTag(PlayerTag)) OnPlayerStay.Invoke();
    // Any standing body counts as a stop, tagged or not.
    const CharacterController* controller = other->GetComponentInParent<CharacterController>();
    // Tested on each stay call, so the stop event repeats while the body stands. The ground test
    // rules out the top of a jump, where speed can also be near zero.
    if (controller != nullptr && glm::length(controller->velocity()) < kStopSpeed && controller->isGrounded())
        OnPlayerStop.Invoke();
}

void PlayerEventTrigger::OnTriggerExit(Collider* other) {
    if (other != nullptr && other->CompareTag(PlayerTag)) OnPlayerExit.Invoke();
}

} // namespace GameLogic

/*
 * Turns the joystick's direction into movement, facing and an animator speed, in that order, every
 * frame. Awake must find a CharacterController first; without one Update does nothing, not even
 * for the animator.
 */
#include "platform/controls/ThirdPersonController.h"

#include "platform/controls/JoystickInput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <glm/gtx/norm.hpp>

namespace GameLogic::Player {

HATCH_REGISTER_COMPONENT(GameLogic::Player::ThirdPersonController);

ThirdPersonController::~ThirdPersonController() = default;

void ThirdPersonController::Awake() { _controller = GetComponent<CharacterController>(); }

void ThirdPersonController::Update() {
    CharacterController* controller = _controller.get();
    if (controller == nullptr) return;
    const Vector2 input = JoystickInput::Direction();
    const Vector3 direction(input.x, 0.f, input.y);
    // Moved every frame, also by nothing, so the controller's velocity reads zero at rest.
    controller->Move(direction * MoveSpeed * Time::deltaTime());
    // At rest there is no direction to face, so the last facing is kept.
    if (glm::length2(direction) > 0.f) transform()->LookAt(transform()->position() + direction);
    if (Animator* animator = _animator.get()) animator->SetFloat("Speed", glm::length(direction) * MoveSpeed);
}

} // namespace GameLogic::Player

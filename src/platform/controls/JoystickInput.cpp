/*
 * Gates the joystick through a count shared by all instances: with two enabled, disabling one
 * still lets input through.
 */
#include "platform/controls/JoystickInput.h"

#include "platform/engine/Input.h"

namespace GameLogic::Player {

HATCH_REGISTER_COMPONENT(GameLogic::Player::JoystickInput);

// _counted keeps an instance that was already disabled from being subtracted twice.
JoystickInput::~JoystickInput() {
    if (_counted) --_enabledCount;
}

Vector2 JoystickInput::Direction() { return _enabledCount > 0 ? Input::joystick() : Vector2(0.f); }

void JoystickInput::OnEnable() {
    if (_counted) return;
    _counted = true;
    ++_enabledCount;
}

void JoystickInput::OnDisable() {
    if (!_counted) return;
    _counted = false;
    --_enabledCount;
}

} // namespace GameLogic::Player

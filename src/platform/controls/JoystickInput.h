#pragma once
// The on-screen joystick's input: while it is enabled on an active object, the joystick's direction
// reaches the movement controller; switched off (or hidden) the character gets no input.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"

namespace GameLogic::Player {

class JoystickInput : public MonoBehaviour {
public:
    ~JoystickInput() override;

    // The joystick's direction (each axis -1..1) while a joystick input is enabled, else zero.
    static Vector2 Direction();

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline int _enabledCount = 0;
    bool _counted = false;
};

} // namespace GameLogic::Player

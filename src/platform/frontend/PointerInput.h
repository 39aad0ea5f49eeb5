#pragma once
// Mouse and keyboard as a phone's fingers and joystick: a press on an interactive UI object (a
// button, a list, a text input, anything listening for clicks or touches) is a touch of the UI;
// a drag anywhere else tilts the virtual joystick, as do WASD and the arrow keys. Keys also reach
// the engine's key state, and the mouse its mouse state. Positions are window pixels, y down.
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

namespace UIKit {
class GObject;
}

namespace frontend {

class PointerInput {
public:
    // Pixels of drag that tilt the joystick all the way.
    static constexpr float kJoystickRadius = 80.f;

    void SetWindowHeight(int pixels) { windowHeight_ = pixels; }
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void Key(KeyCode key, bool down);
    // Lets go of everything (the window lost focus).
    void ReleaseAll();

    bool dragging() const { return dragging_; }
    bool touchingUi() const { return touching_; }
    Vector2 joystick() const;

    // The object a press there would touch: the topmost UI object under it that takes input, or
    // nullptr when the press belongs to the joystick.
    static UIKit::GObject* InteractiveAt(Vector2 position);

private:
    void ApplyJoystick() const;
    void SetMouse(Vector2 position) const;

    int windowHeight_ = 0;
    bool dragging_ = false;
    bool touching_ = false;
    Vector2 dragStart_{0.f}, dragAt_{0.f};
    bool up_ = false, down_ = false, left_ = false, right_ = false;
};

} // namespace frontend

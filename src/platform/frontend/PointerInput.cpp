/*
 * Sorts each left press into a touch of the UI or a drag of the virtual joystick, and passes mouse
 * and key state to the engine. The choice made in Press holds until the release, so touching_ and
 * dragging_ are never both set. Drag and direction keys are combined in joystick(), which is sent
 * on after each change.
 */
#include "platform/frontend/PointerInput.h"

#include "platform/ui/GObject.h"
#include "platform/ui/List.h"
#include "platform/ui/Window.h"

#include <cmath>

namespace frontend {

namespace {

// The type checks come first because buttons, text inputs and lists count even with no listener
// attached.
bool TakesInput(const UIKit::GObject& o) {
    if (dynamic_cast<const UIKit::GButton*>(&o) != nullptr || dynamic_cast<const UIKit::GTextInput*>(&o) != nullptr ||
        dynamic_cast<const UIKit::GList*>(&o) != nullptr)
        return true;
    if (const auto* c = dynamic_cast<const UIKit::GComponent*>(&o); c != nullptr && c->scrollPane() != nullptr) return true;
    return !o.onClick.isEmpty() || !o.onTouchBegin.isEmpty() || !o.onTouchEnd.isEmpty();
}

} // namespace

// Climbs from the object hit to its parents, so a plain label inside a button counts. The result
// is the object hit, not the ancestor that takes the input. The climb stops at a window before
// testing it, so listeners on the window itself do not count.
UIKit::GObject* PointerInput::InteractiveAt(Vector2 position) {
    UIKit::GObject* hit = UIKit::GRoot::inst().HitTest(position);
    for (UIKit::GObject* o = hit; o != nullptr; o = o->parent()) {
        if (dynamic_cast<UIKit::Window*>(o) != nullptr) break; // a window itself is only a holder
        if (TakesInput(*o)) return hit;
    }
    return nullptr;
}

void PointerInput::SetMouse(Vector2 position) const {
    // The engine counts mouse pixels from the bottom left.
    Input::SetMousePosition({position.x, static_cast<float>(windowHeight_) - position.y});
}

void PointerInput::Press(Vector2 position) {
    SetMouse(position);
    Input::SetMouseButton(0, true);
    // A second press during a gesture updates the mouse state but does not restart the gesture.
    if (dragging_ || touching_) return;
    if (InteractiveAt(position) != nullptr) {
        touching_ = true;
        UIKit::GRoot::inst().TouchBegin(position);
        return;
    }
    dragging_ = true;
    dragStart_ = dragAt_ = position;
    ApplyJoystick();
}

void PointerInput::Move(Vector2 position) {
    SetMouse(position);
    if (touching_) UIKit::GRoot::inst().TouchMove(position);
    if (!dragging_) return;
    dragAt_ = position;
    ApplyJoystick();
}

void PointerInput::Release(Vector2 position) {
    SetMouse(position);
    Input::SetMouseButton(0, false);
    if (touching_) {
        touching_ = false;
        UIKit::GRoot::inst().TouchEnd(position);
    }
    if (dragging_) {
        dragging_ = false;
        // dragging_ is already false, so this sends the tilt of the keys alone, or zero.
        ApplyJoystick();
    }
}

void PointerInput::Key(KeyCode key, bool down) {
    Input::SetKey(key, down);
    switch (key) {
    case KeyCode::W: case KeyCode::UpArrow: up_ = down; break;
    case KeyCode::S: case KeyCode::DownArrow: down_ = down; break;
    case KeyCode::A: case KeyCode::LeftArrow: left_ = down; break;
    case KeyCode::D: case KeyCode::RightArrow: right_ = down; break;
    // Other keys leave the joystick as it was.
    default: return;
    }
    ApplyJoystick();
}

void PointerInput::ReleaseAll() {
    if (touching_) UIKit::GRoot::inst().TouchEnd(dragAt_);
    touching_ = dragging_ = false;
    up_ = down_ = left_ = right_ = false;
    Input::SetMouseButton(0, false);
    ApplyJoystick();
}

// A drag from (100, 300) to (140, 240) gives (0.5, 0.75). With the right key held as well it is
// (1.5, 0.75), which is longer than 1 and is scaled to about (0.89, 0.45). Shorter tilts keep
// their length, and opposite keys cancel out.
Vector2 PointerInput::joystick() const {
    Vector2 d(0.f);
    if (dragging_) d = Vector2(dragAt_.x - dragStart_.x, dragStart_.y - dragAt_.y) / kJoystickRadius; // screen y grows down
    d += Vector2((right_ ? 1.f : 0.f) - (left_ ? 1.f : 0.f), (up_ ? 1.f : 0.f) - (down_ ? 1.f : 0.f));
    const float length = glm::length(d);
    return length > 1.f ? d / length : d;
}

void PointerInput::ApplyJoystick() const { Input::SetJoystick(joystick()); }

} // namespace frontend

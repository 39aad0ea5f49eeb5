/*
 * Keeps input in two layers: setters record what is wanted, and World::ApplyInput turns that into
 * the held, down and up state that the getters read. It has to run once per frame, since each run
 * ends the previous edges and makes new ones by comparing wanted with held. The joystick and the
 * multi-touch switch bypass this step and are written straight to the values read. All of it sits
 * in one InputState owned by World, made on first use and dropped by ResetInput.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>
#include <map>


namespace {
InputState& In() {
    World& w = World::Get();
    // Made on demand, so setters and getters work before the first input phase and again after a
    // reset.
    if (!w.input_) w.input_ = std::make_unique<InputState>();
    return *w.input_;
}
// Guards the per-key arrays: None (0) and anything from kKeyCodeCount up is refused before it is
// used as an index.
bool ValidKey(KeyCode k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeyCodeCount; }
std::size_t K(KeyCode k) { return static_cast<std::size_t>(k); }
} // namespace

void World::ApplyInput() {
    InputState& s = In();
    // Only keys that changed in the last phase can have an edge set, so clearing those avoids a
    // sweep over the whole table.
    for (std::size_t i : s.edged) s.down[i] = s.up[i] = false;
    s.edged.clear();
    for (std::size_t i : s.pending) {
        s.pendingMark[i] = false;
        // A key pressed and released between two phases ends with wanted equal to held, so it
        // reports neither down nor up.
        if (s.wanted[i] == s.held[i]) continue;
        s.down[i] = s.wanted[i];
        s.up[i] = !s.wanted[i];
        s.held[i] = s.wanted[i];
        s.edged.push_back(i);
    }
    s.pending.clear();
    for (std::size_t i = 0; i < 3; ++i) {
        // Both edges compare against the previous held value, so mouseHeld must be updated after
        // them.
        s.mouseDown[i] = s.mouseWanted[i] && !s.mouseHeld[i];
        s.mouseUp[i] = !s.mouseWanted[i] && s.mouseHeld[i];
        s.mouseHeld[i] = s.mouseWanted[i];
    }
    s.mouse = s.mouseWantedPos;

    s.touches.clear();
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        Touch t;
        t.fingerId = it->first;
        t.position = it->second.position;
        auto last = s.lastPos.find(it->first);
        // No last position means this finger is new to the phase. If it was also lifted already,
        // it is reported once as Ended with a zero delta and never as Began.
        if (last == s.lastPos.end()) {
            t.phase = it->second.lifted ? TouchPhase::Ended : TouchPhase::Began;
        } else {
            t.deltaPosition = t.position - last->second;
            t.phase = it->second.lifted ? TouchPhase::Ended
                      : t.deltaPosition != Vector2(0.f) ? TouchPhase::Moved
                                                        : TouchPhase::Stationary;
        }
        s.touches.push_back(t);
        if (it->second.lifted) {
            // A lifted finger is reported this once, then forgotten, so the same id touching later
            // starts again as Began.
            s.lastPos.erase(it->first);
            it = s.fingers.erase(it);
        } else {
            s.lastPos[it->first] = t.position;
            ++it;
        }
    }
    // Cut only after all fingers have been advanced, so the hidden ones still keep their last
    // positions and are removed when lifted.
    if (!s.multiTouch && s.touches.size() > 1) s.touches.resize(1);
}

void World::ResetInput() { input_.reset(); }

bool Input::GetKey(KeyCode key) { return ValidKey(key) && In().held[K(key)]; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && In().down[K(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && In().up[K(key)]; }
bool Input::anyKey() {
    const auto& s = In();
    return std::any_of(s.held.begin(), s.held.end(), [](bool b) { return b; }) ||
           std::any_of(s.mouseHeld.begin(), s.mouseHeld.end(), [](bool b) { return b; });
}
bool Input::anyKeyDown() {
    const auto& s = In();
    return std::any_of(s.down.begin(), s.down.end(), [](bool b) { return b; }) ||
           std::any_of(s.mouseDown.begin(), s.mouseDown.end(), [](bool b) { return b; });
}

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && In().mouseHeld[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && In().mouseDown[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && In().mouseUp[static_cast<std::size_t>(b)]; }
Vector2 Input::mousePosition() { return In().mouse; }

int Input::touchCount() { return static_cast<int>(In().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& t = In().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<std::size_t>(index)];
}
bool Input::multiTouchEnabled() { return In().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { In().multiTouch = enabled; }

Vector2 Input::joystick() { return In().joystick; }
float Input::GetAxis(std::string_view axisName) {
    if (axisName == "Horizontal") return In().joystick.x;
    if (axisName == "Vertical") return In().joystick.y;
    return 0.f;
}

void Input::SetKey(KeyCode key, bool down) {
    if (!ValidKey(key)) return;
    InputState& s = In();
    const std::size_t i = K(key);
    s.wanted[i] = down;
    // The mark keeps a key from being queued twice; repeated calls before the phase just overwrite
    // wanted, and the last one counts.
    if (!s.pendingMark[i]) {
        s.pendingMark[i] = true;
        s.pending.push_back(i);
    }
}
void Input::SetMouseButton(int button, bool down) {
    if (button >= 0 && button < 3) In().mouseWanted[static_cast<std::size_t>(button)] = down;
}
void Input::SetMousePosition(const Vector2& position) { In().mouseWantedPos = position; }
void Input::SetTouch(int fingerId, const Vector2& position) {
    auto& f = In().fingers[fingerId];
    f.position = position;
    // Touching again before the phase cancels a pending lift, so the finger carries on without an
    // Ended.
    f.lifted = false;
}
void Input::EndTouch(int fingerId) {
    auto& s = In();
    auto it = s.fingers.find(fingerId);
    if (it != s.fingers.end()) it->second.lifted = true;
}
void Input::SetJoystick(const Vector2& direction) {
    Vector2 d = direction;
    // A NaN length would fail the test below and be stored as it is, so non-finite input becomes
    // zero first. Longer vectors keep their direction: (3, 4) has length 5 and becomes (0.6, 0.8).
    if (!(std::isfinite(d.x) && std::isfinite(d.y))) d = Vector2(0.f);
    const float len = glm::length(d);
    In().joystick = len > 1.f ? d / len : d;
}

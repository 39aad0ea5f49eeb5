/*
 * Keeps the screen's values in one function-local static that is built on first use; the getters
 * and setters all go through it and nothing here takes a lock. The setters store what they are
 * given unchecked, except SetResolution, which clamps the size.
 */
#include "platform/engine/Screen.h"

#include <algorithm>

namespace {

struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    float dpi = Screen::DefaultDpi;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int sleepTimeout = SleepTimeout::SystemSetting;
    Rect safeArea{0.f, 0.f, static_cast<float>(Screen::DefaultWidth), static_cast<float>(Screen::DefaultHeight)};
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
    ScreenState& s = State();
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
    // This replaces an area set earlier with SetSafeArea, so set the resolution first and the safe
    // area after it.
    s.safeArea = Rect{0.f, 0.f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Screen::dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }

ScreenOrientation Screen::orientation() { return State().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }

int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { State().sleepTimeout = value; }

Rect Screen::safeArea() { return State().safeArea; }
void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }

// Assigning a fresh ScreenState leaves the member initialisers above as the one place for
// defaults.
void Screen::ResetForTests() { State() = ScreenState{}; }

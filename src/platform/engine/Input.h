#pragma once
// Keys, mouse buttons, touches and the on-screen joystick, sampled once per frame in the input phase.
// Tests and the headless driver script them: a change takes effect at the next frame's input phase,
// where GetKeyDown/GetKeyUp report it for that one frame.
#include "platform/engine/Math.h"

#include <string_view>
#include <vector>

enum class KeyCode : int {
    None = 0,
    Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    Mouse0 = 323, Mouse1, Mouse2,
};
inline constexpr int kKeyCodeCount = 330;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.f};
    Vector2 deltaPosition{0.f};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();

    static int touchCount();
    // A zero touch for an index out of range.
    static Touch GetTouch(int index);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // The joystick's direction, each axis -1..1; "Horizontal" and "Vertical" read its axes.
    static Vector2 joystick();
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }

    // Scripting, applied at the next frame's input phase.
    static void SetKey(KeyCode key, bool down);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(const Vector2& position);
    // A finger touches (or moves) at `position`; EndTouch lifts it.
    static void SetTouch(int fingerId, const Vector2& position);
    static void EndTouch(int fingerId);
    // Clamped to the unit disc.
    static void SetJoystick(const Vector2& direction);
};

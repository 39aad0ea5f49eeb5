#pragma once
// The device screen as game code sees it. The stand-in keeps the values; a front end or a
// test sets the size, dpi and safe area it wants. Main thread only.
#include "platform/engine/Rect.h"

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The engine's sleep time-out values; any positive number is seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static constexpr float DefaultDpi = 440.f;

    static int width();
    static int height();
    // Also resets the safe area to the whole screen. Sizes below 1 are taken as 1.
    static void SetResolution(int width, int height);

    static float dpi();
    static void SetDpi(float dpi);

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);

    static int sleepTimeout();
    static void SetSleepTimeout(int value);

    // The part of the screen clear of cut-outs and rounded corners, in pixels.
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);

    static void ResetForTests();
};

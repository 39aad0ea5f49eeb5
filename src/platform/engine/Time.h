#pragma once
// Frame time as Engine::Step advances it. Game time is scaled by timeScale (0 stops it and the
// physics steps); unscaled time follows the frames' own deltas. Inside a physics step deltaTime()
// is the fixed delta and time() the physics clock. Wall-clock UTC time is read through a clock that
// tests can replace.
#include <chrono>
#include <functional>

class Time {
public:
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;

    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    // Values below 0 (or not a number) are refused with an error line.
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Frames begun since start-up (the first Step is frame 1).
    static int frameCount();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    // Unscaled seconds since start-up, as the frames have advanced it.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static bool inFixedTimeStep();

    // UTC now; the system clock unless a test clock is set (an empty clock restores the system one).
    static std::chrono::system_clock::time_point UtcNow();
    static void SetUtcClock(UtcClock clock);
    // A clock that reads `start` now and then advances with the frames' unscaled deltas, for runs
    // whose frames do not follow the wall clock (a fast run, a test): a game second is a UTC second.
    // The clock it returns may be read from any thread.
    static UtcClock FrameUtcClock(std::chrono::system_clock::time_point start);
};

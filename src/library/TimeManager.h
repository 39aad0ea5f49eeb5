#pragma once
// Delayed and repeating callbacks counted down in scaled game time, ticked once per frame by Core.
// Main thread only.
//
//   uint32_t id = VorLabs::TimeManager::Add(1.f, Action<>::Bind(this, &Foo::Save), true);  // every second
//   VorLabs::TimeManager::Add(0.5f, cb, 3);          // three times, every half second
//   VorLabs::TimeManager::Remove(id);
//
// A timer fires at most once per tick; lateness beyond one interval is dropped, not caught up.
// Callbacks run after the whole table has been scanned, so what they add or remove never
// disturbs the tick in progress. A callback that throws loses every timer that carries it.
#include "platform/lang/Delegate.h"

#include <cstdint>
#include <map>

namespace VorLabs {

class TimerStruct final {
public:
    TimerStruct(std::uint32_t timerId, float timerDelay, Action<> callBack, int repeatCount, const void* target)
        : timerId(timerId), timerDelay(timerDelay), callBack(std::move(callBack)), repeatCount(repeatCount),
          target(target), curTime(timerDelay) {}

    std::uint32_t timerId;
    float timerDelay;
    Action<> callBack;
    int repeatCount;     // firings still to come; 0 or less: forever
    const void* target;  // owner tag, compared by identity
    float curTime;       // time left until the next firing
};

class TimeManager {
public:
    TimeManager() = delete;

    // Fires every interval seconds, repeatCount times (0 or less: until removed). Ids start at 1.
    static std::uint32_t Add(float interval, Action<> callBack, int repeatCount, const void* target = nullptr);
    // Once after delaySecond, or every delaySecond while isLoop.
    static std::uint32_t Add(float delaySecond, Action<> callBack, bool isLoop = false, const void* target = nullptr);
    // On the next tick, in practice.
    static std::uint32_t CallLater(Action<> callback, const void* target = nullptr);

    // Removes the timers carrying this callback (or only the last one met when !removeAll);
    // returns how many carried it.
    static int Remove(const Action<>& callback, bool removeAll = true);
    static void Remove(std::uint32_t timerId);
    static void Remove(const void* target);
    static void ClearInvoke();
    // No timers, ids from 1 again, no playing time (tests).
    static void ResetForTests();

    static void Update(float _deltaTime);
    static float GetPlayingTime();

    static bool Contains(std::uint32_t timerId);
    static std::size_t Count();

private:
    static std::map<std::uint32_t, TimerStruct> _dicTimer;
    static std::uint32_t _timeId;
    static float _playingTime;
};

} // namespace VorLabs

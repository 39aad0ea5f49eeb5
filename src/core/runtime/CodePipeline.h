#pragma once
// The one way back to the main thread: any thread queues a parameterless callback; the main
// thread runs the queue once per frame, in arrival order, spending at most PROCESS_DUR_SEC of
// real time on it. Callbacks queued by other threads run after everything the main thread
// queued before the pump that takes them over. A callback that throws ends the pump (the
// exception reaches the frame's guard, which logs it); the rest run from the next frame on.
#include "library/MainThreadQueue.h"

#include <atomic>
#include <functional>

class CodePipeline {
public:
    using Callback = std::function<void()>;

    static constexpr float PROCESS_DUR_SEC = 0.016f;

    // Records the main thread (a managed id, see CurrentManagedThreadId).
    static void Init(int mainThreadId);
    static int CurrentManagedThreadId() { return VorLabs::MainThreadQueue::CurrentManagedThreadId(); }
    static bool isMainThread();

    // Safe from any thread; returns at once.
    static void Push4Invoke(Callback callback);

    // The pump, once per frame on the main thread.
    static void OnMainThreadUpdate();

    // The budget clock's reading at the beginning of the current pump.
    static float _startSecOnCurTicker();

    // The real-time clock the budget is measured on (a steady clock unless a test gives
    // another: the engine's frame clock does not move while a frame runs). An empty clock restores the
    // engine's. Main thread only.
    static void SetRealtimeClock(std::function<double()> clock);

    // Drops every queued callback and forgets the main thread (tests).
    static void ResetForTests();

private:
    static VorLabs::MainThreadQueue& Queue();
};

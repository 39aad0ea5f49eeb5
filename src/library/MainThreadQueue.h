#pragma once
// The work queue behind CodePipeline and VorExectionQueue: any thread pushes a parameterless
// callback; the main thread pumps once per frame, in arrival order, within a real-time budget.
//
// Pushes from the main thread go straight to the main queue (so a callback may queue another
// that still runs in the same pump). Other threads push under a lock into a side list, which the
// pump moves behind the main queue when it begins. The budget is compared before each callback:
// a long callback is never cut short, the rest wait for the next frame.
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace VorLabs {

class MainThreadQueue {
public:
    using Callback = std::function<void()>;
    using Clock = std::function<double()>; // real seconds, not affected by the time scale

    // `owner` names the queue.
    MainThreadQueue(std::string owner, double budgetSeconds);

    // Real seconds from a steady clock, counted from the first call. The budget is about time
    // really spent, so it is not the engine's frame-stepped clock.
    static double RealSeconds();

    // A small id per thread, counted from 1 in the order threads first ask.
    static int CurrentManagedThreadId();

    void SetMainThreadId(int id) { mainThreadId_.store(id, std::memory_order_release); }
    int MainThreadId() const { return mainThreadId_.load(std::memory_order_acquire); }
    bool IsMainThread() const { return CurrentManagedThreadId() == MainThreadId(); }

    // Safe from any thread; returns at once.
    void Push(Callback callback);

    // Main thread only. `now` gives the real time. A callback that throws ends the pump: the
    // exception passes to the caller and the callbacks behind it wait for the next pump.
    void Pump(const Clock& now);

    // Seconds of real time at the start of the current (or last) pump.
    double StartSecOnCurTicker() const { return startSecOnCurTicker_; }

    // Callbacks waiting, both lists together (main thread; for tests and diagnostics).
    std::size_t PendingCount() const;

    // Drops everything queued and forgets the main thread (tests).
    void Clear();

private:
    const std::string owner_;
    const double budget_;
    double startSecOnCurTicker_ = 0.0;
    std::deque<Callback> callee_; // main thread only
    mutable std::mutex otherLock_;
    std::vector<Callback> calleeFromOtherThread_;
    std::atomic<bool> hasCalleeFromOtherThread_{false};
    std::atomic<int> mainThreadId_{0};
};

} // namespace VorLabs

/*
 * Keeps a lock-free list for the main thread and a locked side list for the others; Pump joins
 * them once at its start, then runs callbacks until the budget is spent. SetMainThreadId has to be
 * called first: thread ids start at 1, so the initial 0 matches no thread and every push goes to
 * the side list.
 */
#include "library/MainThreadQueue.h"

#include <chrono>

namespace VorLabs {

MainThreadQueue::MainThreadQueue(std::string owner, double budgetSeconds)
    : owner_(std::move(owner)), budget_(budgetSeconds) {}

double MainThreadQueue::RealSeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int MainThreadQueue::CurrentManagedThreadId() {
    static std::atomic<int> next{1};
    thread_local const int id = next.fetch_add(1, std::memory_order_relaxed);
    return id;
}

void MainThreadQueue::Push(Callback callback) {
    if (IsMainThread()) {
        callee_.push_back(std::move(callback));
        return;
    }
    std::lock_guard lock(otherLock_);
    calleeFromOtherThread_.push_back(std::move(callback));
    hasCalleeFromOtherThread_.store(true, std::memory_order_release);
}

void MainThreadQueue::Pump(const Clock& now) {
    startSecOnCurTicker_ = now();
    // The flag spares a lock when nothing waits. A push that just misses this check is taken by
    // the next pump.
    if (hasCalleeFromOtherThread_.load(std::memory_order_acquire)) {
        std::lock_guard lock(otherLock_);
        for (Callback& c : calleeFromOtherThread_)
            callee_.push_back(std::move(c));
        calleeFromOtherThread_.clear();
        hasCalleeFromOtherThread_.store(false, std::memory_order_relaxed);
    }
    // With a budget of 0.01, a callback that ends at 0.012 is the last of this pump.
    while (!callee_.empty() && now() - startSecOnCurTicker_ < budget_) {
        Callback callback = std::move(callee_.front());
        callee_.pop_front();
        if (!callback) continue;
        // A failure ends this pump and reaches the caller's guard; the failing callback is
        // already off the queue, the ones behind it run from the next pump on.
        callback();
    }
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(otherLock_);
    return callee_.size() + calleeFromOtherThread_.size();
}

void MainThreadQueue::Clear() {
    {
        std::lock_guard lock(otherLock_);
        calleeFromOtherThread_.clear();
        hasCalleeFromOtherThread_.store(false, std::memory_order_relaxed);
    }
    callee_.clear();
    // Until the id is set again, pushes from every thread go to the side list.
    mainThreadId_.store(0, std::memory_order_release);
}

} // namespace VorLabs

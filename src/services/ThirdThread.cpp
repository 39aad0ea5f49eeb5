/*
 * Copies the runner under the lock and calls it after release, so an action run at once can use
 * this class again without deadlock.
 */
#include "services/ThirdThread.h"

void ThirdThread::MainThreadRun(std::function<void()> action) {
    ThirdEventMainThread runner;
    {
        std::lock_guard guard(lock_);
        runner = mainThread;
    }
    if (runner && action) runner(std::move(action));
}

void ThirdThread::SetMainThread(ThirdEventMainThread runner) {
    std::lock_guard guard(lock_);
    mainThread = std::move(runner);
}

bool ThirdThread::hasMainThread() const {
    std::lock_guard guard(lock_);
    return static_cast<bool>(mainThread);
}

#pragma once
// The one hook through which the service layer hands work to the main thread.
#include "library/SingletonBase.h"

#include <functional>
#include <mutex>

using ThirdEventMainThread = std::function<void(std::function<void()>)>;

class ThirdThread : public VorLabs::SingletonBase<ThirdThread> {
public:
    // Hands the action to the runner; dropped while none is set. Any thread.
    void MainThreadRun(std::function<void()> action);
    template <class T> void MainThreadRun(std::function<void(T)> callback, T cbParam) {
        if (!callback) return;
        MainThreadRun([callback = std::move(callback), cbParam]() mutable { callback(cbParam); });
    }
    void SetMainThread(ThirdEventMainThread runner);
    bool hasMainThread() const;

private:
    friend class VorLabs::SingletonBase<ThirdThread>;
    ThirdThread() = default;
    mutable std::mutex lock_;
    ThirdEventMainThread mainThread;
};

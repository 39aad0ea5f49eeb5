#pragma once
// One lazily created instance of a plain class. Creation is thread-safe, and a constructor's
// failure is kept: every later read of inst() raises the same error again and no second instance
// is ever tried (the configuration tables rely on that). The game never destroys one; a test run
// destroys them all between tests (SingletonReset), a kept failure staying as it is.
//
//   class MoneyManager : public VorLabs::SingletonBase<MoneyManager> {
//       friend class VorLabs::SingletonBase<MoneyManager>;
//       MoneyManager();
//   };
#include "library/SingletonReset.h"
#include "platform/lang/Exceptions.h"

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace VorLabs {

template <class T>
class SingletonBase {
public:
    static T& inst() {
        if (T* p = instance_.load(std::memory_order_acquire)) return *p;
        return Create();
    }

    // True once the instance exists (never creates it).
    static bool HasInstance() { return instance_.load(std::memory_order_acquire) != nullptr; }

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;

private:
    static T& Create() {
        std::lock_guard lock(mutex_);
        if (T* p = instance_.load(std::memory_order_acquire)) return *p;
        if (failure_) std::rethrow_exception(failure_);
        if (creating_ == std::this_thread::get_id())
            throw InvalidOperationException("A singleton's constructor read its own instance");
        creating_ = std::this_thread::get_id();
        try {
            // Managers live as long as the process; only a test run destroys them.
            T* p = new T();
            creating_ = {};
            instance_.store(p, std::memory_order_release);
            SingletonReset::Track(&Destroy);
            return *p;
        } catch (...) {
            creating_ = {};
            failure_ = std::current_exception();
            throw;
        }
    }

    static void Destroy() {
        std::lock_guard lock(mutex_);
        delete instance_.exchange(nullptr, std::memory_order_acq_rel);
    }

    static inline std::atomic<T*> instance_{nullptr};
    static inline std::recursive_mutex mutex_;
    static inline std::exception_ptr failure_;
    static inline std::thread::id creating_{};
};

} // namespace VorLabs

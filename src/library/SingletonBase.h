#pragma once
// One lazily created instance of a plain class. Creation is thread-safe, and a constructor's
// failure is kept: every later read of inst() raises the same error again and no second instance
// is ever tried (the configuration tables rely on that).
//
//   class MoneyManager : public VorLabs::SingletonBase<MoneyManager> {
//       friend class VorLabs::SingletonBase<MoneyManager>;
//       MoneyManager();
//   };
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
            // Never destroyed: managers live as long as the process.
            T* p = new T();
            creating_ = {};
            instance_.store(p, std::memory_order_release);
            return *p;
        } catch (...) {
            creating_ = {};
            failure_ = std::current_exception();
            throw;
        }
    }

    static inline std::atomic<T*> instance_{nullptr};
    static inline std::recursive_mutex mutex_;
    static inline std::exception_ptr failure_;
    static inline std::thread::id creating_{};
};

} // namespace VorLabs

#pragma once
// Routines that pause and resume across frames, written as C++20 coroutines and hosted by a
// MonoBehaviour:
//
//   Coroutine Blink() {
//       while (true) {
//           light->SetActive(!light->activeSelf());
//           co_await WaitForSeconds{0.5f};      // game time: frozen while the time scale is 0
//       }
//   }
//   handle = StartCoroutine(Blink());
//
// Awaitables: WaitForSeconds{s} (scaled time), WaitForSecondsRealtime{s} (unscaled), NextFrame{} or
// nullptr (next frame), WaitForEndOfFrame{} (after the frame's late updates), WaitUntil{pred},
// WaitWhile{pred}, another routine (`co_await Other()` runs it on the same host and waits for it),
// or a CoroutineHandle of a running routine. A routine runs synchronously up to its first wait when
// started; waits resume after the frame's updates, never in the frame they began. Routines stop when
// their host is destroyed or its object deactivated (disabling the component alone does not stop them).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

struct WaitForSeconds { float seconds = 0.f; };
struct WaitForSecondsRealtime { float seconds = 0.f; };
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };

// Refers to a started routine; stays valid (reading "not running") after the routine ends.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const CoroutineHandle&) const = default;

private:
    std::uint64_t id_ = 0;
};

namespace engine_detail {

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, Realtime, EndOfFrame, Until, While, Routine };

struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;             // Seconds / Realtime: the time to resume at
    std::function<bool()> predicate; // Until / While
    std::uint64_t routine = 0;       // Routine: the awaited routine

    static Wait Of(WaitKind k) {
        Wait w;
        w.kind = k;
        return w;
    }
};

// Asks the scheduler; defined with it.
std::uint64_t StartNested(std::uint64_t parentRoutine, std::coroutine_handle<> child, void* childPromise);
bool RoutineRunning(std::uint64_t id);
double ScaledNow();
double RealtimeNow();

} // namespace engine_detail

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        promise_type* promise;
        engine_detail::Wait wait;
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) { promise->wait = std::move(wait); }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        engine_detail::Wait wait;
        std::exception_ptr error;
        std::uint64_t routineId = 0; // set by the scheduler when started

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame) { return {this, engine_detail::Wait::Of(engine_detail::WaitKind::NextFrame)}; }
        WaitAwaiter await_transform(std::nullptr_t) { return {this, engine_detail::Wait::Of(engine_detail::WaitKind::NextFrame)}; }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return {this, engine_detail::Wait::Of(engine_detail::WaitKind::EndOfFrame)}; }
        WaitAwaiter await_transform(WaitForSeconds w) {
            engine_detail::Wait x = engine_detail::Wait::Of(engine_detail::WaitKind::Seconds);
            x.until = engine_detail::ScaledNow() + static_cast<double>(w.seconds);
            return {this, std::move(x)};
        }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            engine_detail::Wait x = engine_detail::Wait::Of(engine_detail::WaitKind::Realtime);
            x.until = engine_detail::RealtimeNow() + static_cast<double>(w.seconds);
            return {this, std::move(x)};
        }
        WaitAwaiter await_transform(WaitUntil w) {
            engine_detail::Wait x = engine_detail::Wait::Of(engine_detail::WaitKind::Until);
            x.predicate = std::move(w.predicate);
            return {this, std::move(x)};
        }
        WaitAwaiter await_transform(WaitWhile w) {
            engine_detail::Wait x = engine_detail::Wait::Of(engine_detail::WaitKind::While);
            x.predicate = std::move(w.predicate);
            return {this, std::move(x)};
        }
        WaitAwaiter await_transform(CoroutineHandle h) {
            engine_detail::Wait x = engine_detail::Wait::Of(engine_detail::WaitKind::Routine);
            x.routine = h.id();
            const bool done = !engine_detail::RoutineRunning(h.id());
            return {this, std::move(x), done};
        }
        // Runs the child routine on the same host now; waits only if it did not finish at once.
        WaitAwaiter await_transform(Coroutine&& child) {
            Handle h = child.Release();
            engine_detail::Wait x = engine_detail::Wait::Of(engine_detail::WaitKind::Routine);
            x.routine = h ? engine_detail::StartNested(routineId, h, &h.promise()) : 0;
            const bool done = !engine_detail::RoutineRunning(x.routine);
            return {this, std::move(x), done};
        }
    };

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine frame over (to the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Coroutine(Handle h) : handle_(h) {}
    Handle handle_;
};

#pragma once
// Multicast callbacks with identity, the way game code uses events:
//   - += adds at the end (duplicates allowed), -= removes the last run equal to the given callback,
//   - equality means "same function on the same object" (a bound member, a function pointer,
//     or copies of one wrapped lambda),
//   - invocation runs over the list as it was when the call began (copy-on-write), so listeners
//     may add or remove themselves while being called.
// Delegate is for one thread; SharedDelegate may be changed from any thread while another invokes.
#include "platform/lang/Exceptions.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace lang_detail {
inline std::uint64_t NextDelegateId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
} // namespace lang_detail

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    using Function = std::function<R(A...)>;

    // Identity of one entry: kind, target object, and the bytes of the function it names.
    struct Key {
        enum class Kind : std::uint8_t { Lambda, FreeFunction, Member };
        Kind kind = Kind::Lambda;
        const void* target = nullptr;
        std::array<unsigned char, 16> fn{};
        bool operator==(const Key&) const = default;
    };

    struct Entry {
        Key key;
        std::shared_ptr<const Function> fn;
    };

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A plain function pointer: equal to every other delegate made from the same function.
    Delegate(R (*f)(A...)) {
        if (f == nullptr) return;
        Key key;
        key.kind = Key::Kind::FreeFunction;
        std::memcpy(key.fn.data(), &f, sizeof f);
        Push(Entry{key, std::make_shared<const Function>(f)});
    }

    // Any other callable: a fresh identity, shared by copies of this delegate.
    template <class F,
              class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                       !std::is_convertible_v<F, R (*)(A...)> &&
                                       std::is_invocable_r_v<R, F&, A...>>>
    Delegate(F&& f) {
        Key key;
        key.kind = Key::Kind::Lambda;
        const std::uint64_t id = lang_detail::NextDelegateId();
        std::memcpy(key.fn.data(), &id, sizeof id);
        Push(Entry{key, std::make_shared<const Function>(std::forward<F>(f))});
    }

    // A lambda convertible to a function pointer still gets its own identity.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                std::is_convertible_v<F, R (*)(A...)> &&
                                                !std::is_pointer_v<std::decay_t<F>>>,
              class = void>
    Delegate(F&& f) : Delegate(Function(std::forward<F>(f)), 0) {}

    // A member function bound to an object: equal to any other binding of the same pair.
    template <class T, class M>
    static Delegate Bind(T* obj, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= 16);
        Delegate d;
        Key key;
        key.kind = Key::Kind::Member;
        key.target = obj;
        std::memcpy(key.fn.data(), &method, sizeof method);
        d.Push(Entry{key, std::make_shared<const Function>(
                              [obj, method](A... args) -> R { return (obj->*method)(std::forward<A>(args)...); })});
        return d;
    }

    Delegate& operator+=(const Delegate& other) {
        Add(other);
        return *this;
    }
    Delegate& operator-=(const Delegate& other) {
        Remove(other);
        return *this;
    }

    void Add(const Delegate& other) {
        if (!other.list_ || other.list_->empty()) return;
        auto next = list_ ? std::make_shared<std::vector<Entry>>(*list_) : std::make_shared<std::vector<Entry>>();
        next->insert(next->end(), other.list_->begin(), other.list_->end());
        list_ = std::move(next);
    }

    // Removes the last run of entries equal to other's list; nothing when there is none.
    bool Remove(const Delegate& other) {
        if (!list_ || !other.list_ || other.list_->empty()) return false;
        const auto& mine = *list_;
        const auto& theirs = *other.list_;
        if (theirs.size() > mine.size()) return false;
        for (std::size_t start = mine.size() - theirs.size() + 1; start-- > 0;) {
            bool match = true;
            for (std::size_t i = 0; i < theirs.size() && match; ++i) match = mine[start + i].key == theirs[i].key;
            if (!match) continue;
            auto next = std::make_shared<std::vector<Entry>>();
            next->reserve(mine.size() - theirs.size());
            next->insert(next->end(), mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(start));
            next->insert(next->end(), mine.begin() + static_cast<std::ptrdiff_t>(start + theirs.size()), mine.end());
            list_ = next->empty() ? nullptr : std::move(next);
            return true;
        }
        return false;
    }

    void Clear() { list_.reset(); }
    bool IsEmpty() const { return !list_ || list_->empty(); }
    explicit operator bool() const { return !IsEmpty(); }
    std::size_t Count() const { return list_ ? list_->size() : 0; }

    // Same invocation list, entry by entry.
    bool operator==(const Delegate& other) const {
        if (Count() != other.Count()) return false;
        for (std::size_t i = 0; i < Count(); ++i)
            if (!((*list_)[i].key == (*other.list_)[i].key)) return false;
        return true;
    }
    bool operator==(std::nullptr_t) const { return IsEmpty(); }

    // Calls every entry of the list as it is now; returns the last result. An exception from
    // an entry stops the call, as it would in the language the game was written in.
    R Invoke(A... args) const {
        const auto snapshot = list_;
        if (!snapshot || snapshot->empty()) {
            if constexpr (std::is_void_v<R>) return;
            else throw InvalidOperationException("Invoke on an empty delegate");
        }
        const std::size_t n = snapshot->size();
        for (std::size_t i = 0; i + 1 < n; ++i) (*(*snapshot)[i].fn)(args...);
        return (*(*snapshot)[n - 1].fn)(std::forward<A>(args)...);
    }
    R operator()(A... args) const { return Invoke(std::forward<A>(args)...); }

    // Calls if anything listens (the ?.Invoke of game code); for void delegates only.
    void SafeInvoke(A... args) const
        requires std::is_void_v<R>
    {
        if (!IsEmpty()) Invoke(std::forward<A>(args)...);
    }

    // The current list, for callers that guard each entry separately.
    std::shared_ptr<const std::vector<Entry>> Snapshot() const { return list_; }

    // Each entry as its own delegate (the invocation list).
    std::vector<Delegate> GetInvocationList() const {
        std::vector<Delegate> out;
        if (!list_) return out;
        for (const auto& e : *list_) {
            Delegate d;
            d.Push(e);
            out.push_back(std::move(d));
        }
        return out;
    }

private:
    Delegate(Function f, int) {
        Key key;
        key.kind = Key::Kind::Lambda;
        const std::uint64_t id = lang_detail::NextDelegateId();
        std::memcpy(key.fn.data(), &id, sizeof id);
        Push(Entry{key, std::make_shared<const Function>(std::move(f))});
    }

    void Push(Entry e) {
        auto next = list_ ? std::make_shared<std::vector<Entry>>(*list_) : std::make_shared<std::vector<Entry>>();
        next->push_back(std::move(e));
        list_ = std::move(next);
    }

    std::shared_ptr<const std::vector<Entry>> list_;
};

template <class... A>
using Action = Delegate<void(A...)>;

template <class R, class... A>
using Func = Delegate<R(A...)>;

// A delegate that any thread may change while another invokes it.
template <class Sig>
class SharedDelegate;

template <class R, class... A>
class SharedDelegate<R(A...)> {
public:
    using Inner = Delegate<R(A...)>;

    void Add(const Inner& d) {
        std::lock_guard lock(mutex_);
        inner_ += d;
    }
    bool Remove(const Inner& d) {
        std::lock_guard lock(mutex_);
        return inner_.Remove(d);
    }
    SharedDelegate& operator+=(const Inner& d) {
        Add(d);
        return *this;
    }
    SharedDelegate& operator-=(const Inner& d) {
        Remove(d);
        return *this;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        inner_.Clear();
    }
    Inner Get() const {
        std::lock_guard lock(mutex_);
        return inner_;
    }
    std::size_t Count() const { return Get().Count(); }
    bool IsEmpty() const { return Get().IsEmpty(); }

    R Invoke(A... args) const { return Get().Invoke(std::forward<A>(args)...); }
    R operator()(A... args) const { return Invoke(std::forward<A>(args)...); }

private:
    mutable std::mutex mutex_;
    Inner inner_;
};

#pragma once
// A pool of reusable values of any kind, with the four callbacks that make, hand out, take
// back and discard an element. Game code builds pools of scene objects on it (one per effect
// type, say) when it wants to decide itself where idle instances live.
//
//   ObjectPool<Ref<GameObject>> pool(create, onGet, onRelease, onDestroy, true, 10, 10000);
//   auto fx = pool.Get();   // an idle element, or a new one from create
//   pool.Release(fx);       // onRelease, then idle; beyond maxSize it is discarded (onDestroy)
//
// With collectionCheck, releasing an element that is already idle throws
// InvalidOperationException and leaves the pool as it was. Main thread only.
#include "platform/lang/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

template <class T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Create createFunc, Action actionOnGet = nullptr, Action actionOnRelease = nullptr,
                        Action actionOnDestroy = nullptr, bool collectionCheck = true, int defaultCapacity = 10,
                        int maxSize = 10000)
        : create_(std::move(createFunc)), onGet_(std::move(actionOnGet)), onRelease_(std::move(actionOnRelease)),
          onDestroy_(std::move(actionOnDestroy)), collectionCheck_(collectionCheck), maxSize_(maxSize) {
        if (!create_) throw ArgumentNullException("createFunc");
        if (maxSize <= 0) throw ArgumentException("Max Size must be greater than 0");
        idle_.reserve(static_cast<std::size_t>(std::max(defaultCapacity, 0)));
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    T Get() {
        T element;
        if (idle_.empty()) {
            element = create_();
            ++countAll_;
        } else {
            element = std::move(idle_.back());
            idle_.pop_back();
        }
        if (onGet_) onGet_(element);
        return element;
    }

    void Release(T element) {
        if (collectionCheck_ && std::find(idle_.begin(), idle_.end(), element) != idle_.end())
            throw InvalidOperationException("Trying to release an object that has already been released to the pool.");
        if (onRelease_) onRelease_(element);
        if (static_cast<int>(idle_.size()) < maxSize_) {
            idle_.push_back(std::move(element));
        } else {
            --countAll_;
            if (onDestroy_) onDestroy_(element);
        }
    }

    // Discards every idle element; elements handed out stay counted as active.
    void Clear() {
        auto idle = std::move(idle_);
        idle_.clear();
        countAll_ -= static_cast<int>(idle.size());
        if (onDestroy_)
            for (T& e : idle) onDestroy_(e);
    }

    int CountAll() const { return countAll_; }
    int CountInactive() const { return static_cast<int>(idle_.size()); }
    int CountActive() const { return countAll_ - CountInactive(); }

private:
    Create create_;
    Action onGet_;
    Action onRelease_;
    Action onDestroy_;
    bool collectionCheck_;
    int maxSize_;
    int countAll_ = 0;
    std::vector<T> idle_;
};

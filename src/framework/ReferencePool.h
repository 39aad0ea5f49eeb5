#pragma once
// Reusable objects, one idle queue per class, safe from any thread.
//
//   auto rec = Framework::ReferencePool::Acquire<MoneySaveData>();   // pooled or new
//   ...
//   Framework::ReferencePool::Release(std::move(rec));               // Clear(), then back to the pool
//
// Ownership travels with the std::unique_ptr: idle objects belong to the pool, handed-out ones to
// the caller, so one object can never sit in a queue twice. Pools are per class (std::type_index),
// so classes of the same simple name in different namespaces never share one.
#include "framework/IReference.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Framework {

// The idle objects of one class.
class ReferenceCollection {
public:
    using Factory = std::function<std::unique_ptr<IReference>()>;

    explicit ReferenceCollection(std::type_index type) : type_(type) {}

    std::type_index Type() const { return type_; }

    // Remembers how to make a new object of this class (for Acquire by run-time type).
    void SetFactory(Factory factory);

    template <class T>
    std::unique_ptr<T> Acquire() {
        static_assert(std::is_base_of_v<IReference, T>, "pooled types implement IReference");
        if (std::unique_ptr<IReference> idle = TakeIdle()) {
            if (auto* typed = dynamic_cast<T*>(idle.get())) {
                idle.release();
                return std::unique_ptr<T>(typed);
            }
            // Not of the asked class: dropped, and nothing is handed out.
            return nullptr;
        }
        return std::make_unique<T>();
    }

    // An idle object, or one made by the remembered factory; none when this class was never
    // named to the pool at compile time.
    std::unique_ptr<IReference> Acquire();

    // Clears the object on the calling thread, then queues it.
    void Release(std::unique_ptr<IReference> reference);

    template <class T>
    void Add(int count) {
        static_assert(std::is_base_of_v<IReference, T>, "pooled types implement IReference");
        for (int i = 0; i < count; ++i) Push(std::make_unique<T>());
    }

    // Drops up to count idle objects.
    void Remove(int count);
    void RemoveAll();

    std::size_t UnusedCount() const;

private:
    std::unique_ptr<IReference> TakeIdle();
    void Push(std::unique_ptr<IReference> reference);

    const std::type_index type_;
    mutable std::mutex mutex_;
    std::deque<std::unique_ptr<IReference>> m_References;
    Factory factory_;
};

class ReferencePool {
public:
    ReferencePool() = delete;

    template <class T>
    static std::unique_ptr<T> Acquire() {
        return GetCollection<T>()->template Acquire<T>();
    }

    // For a class known only at run time; it must have been named to the pool before
    // (any Acquire<T>, Add<T> or Register<T>), as C++ cannot make an object from a type alone.
    static std::unique_ptr<IReference> Acquire(std::type_index type);
    static std::unique_ptr<IReference> Acquire(const std::type_info& type) { return Acquire(std::type_index(type)); }

    // Clears the object on the calling thread and files it under its own class, whatever
    // pointer type the caller holds (a writer holding base pointers still feeds the right pool).
    // A null reference logs an error and is dropped.
    template <class T>
    static void Release(std::unique_ptr<T> reference) {
        static_assert(std::is_base_of_v<IReference, T>, "pooled types implement IReference");
        ReleaseReference(std::unique_ptr<IReference>(reference.release()));
    }

    template <class T>
    static void Add(int count) {
        GetCollection<T>()->template Add<T>(count);
    }
    template <class T>
    static void Remove(int count) {
        GetCollection<T>()->Remove(count);
    }
    template <class T>
    static void RemoveAll() {
        GetCollection<T>()->RemoveAll();
    }

    // Makes T known for Acquire(type) without making an object.
    template <class T>
    static void Register() {
        GetCollection<T>();
    }

    // Drops every idle object, then forgets every collection.
    static void ClearAll();

    // The number of collections.
    static int Count();

    // Idle objects of one class (0 for a class never seen).
    template <class T>
    static std::size_t UnusedCount() {
        auto c = FindCollection(std::type_index(typeid(T)));
        return c ? c->UnusedCount() : 0;
    }

private:
    template <class T>
    static std::shared_ptr<ReferenceCollection> GetCollection() {
        static_assert(std::is_base_of_v<IReference, T>, "pooled types implement IReference");
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            return GetOrMakeCollection(std::type_index(typeid(T)), nullptr);
        } else {
            return GetOrMakeCollection(std::type_index(typeid(T)),
                                       [] { return std::unique_ptr<IReference>(std::make_unique<T>()); });
        }
    }

    static std::shared_ptr<ReferenceCollection> GetOrMakeCollection(std::type_index type,
                                                                    ReferenceCollection::Factory factory);
    static std::shared_ptr<ReferenceCollection> FindCollection(std::type_index type);
    static void ReleaseReference(std::unique_ptr<IReference> reference);

    // Collections are shared so a thread still holding one survives a ClearAll on another.
    struct Collections {
        std::mutex mutex;
        std::map<std::type_index, std::shared_ptr<ReferenceCollection>> map;
    };
    // Made on first use and never destroyed: a worker may still release while the process exits.
    static Collections& s_ReferenceCollections();
};

} // namespace Framework

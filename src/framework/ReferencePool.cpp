/*
 * Keeps idle objects in one queue per run-time class, handed out oldest first and cleared on the
 * way back. A pool call finds or makes the class's collection under the map lock, lets that lock
 * go, and then works under the collection's own lock. ClearAll is the one path that holds both,
 * taking the map lock first; code that takes them in the other order could deadlock with it.
 */
#include "framework/ReferencePool.h"

#include "platform/lang/Log.h"

#include <utility>

namespace Framework {

void ReferenceCollection::SetFactory(Factory factory) {
    std::lock_guard lock(mutex_);
    // The first factory stays. GetCollection passes one on every call for a class it can
    // construct, so later ones are simply dropped.
    if (!factory_) factory_ = std::move(factory);
}

std::unique_ptr<IReference> ReferenceCollection::Acquire() {
    if (std::unique_ptr<IReference> idle = TakeIdle()) return idle;
    Factory factory;
    {
        std::lock_guard lock(mutex_);
        // Copied out so the object is built with the lock released: a constructor may use this
        // same pool, and std::mutex cannot be locked twice by one thread.
        factory = factory_;
    }
    if (!factory) {
        Debug::LogError(std::string("Reference type is not known to the pool: ") + type_.name());
        return nullptr;
    }
    return factory();
}

void ReferenceCollection::Release(std::unique_ptr<IReference> reference) {
    if (!reference) return;
    // Cleared on the releasing thread, outside the lock: Clear may release nested records.
    reference->Clear();
    Push(std::move(reference));
}

void ReferenceCollection::Remove(int count) {
    // Declared ahead of the lock, so the dropped objects are destroyed after mutex_ is free again.
    std::deque<std::unique_ptr<IReference>> dropped;
    {
        std::lock_guard lock(mutex_);
        // Zero or a negative count drops nothing, and a large one stops at the empty queue:
        // Remove(5) with 3 idle objects drops 3.
        while (count-- > 0 && !m_References.empty()) {
            dropped.push_back(std::move(m_References.front()));
            m_References.pop_front();
        }
    }
}

void ReferenceCollection::RemoveAll() {
    std::deque<std::unique_ptr<IReference>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(m_References);
    }
}

std::size_t ReferenceCollection::UnusedCount() const {
    std::lock_guard lock(mutex_);
    return m_References.size();
}

std::unique_ptr<IReference> ReferenceCollection::TakeIdle() {
    std::lock_guard lock(mutex_);
    if (m_References.empty()) return nullptr;
    std::unique_ptr<IReference> idle = std::move(m_References.front());
    m_References.pop_front();
    return idle;
}

void ReferenceCollection::Push(std::unique_ptr<IReference> reference) {
    std::lock_guard lock(mutex_);
    m_References.push_back(std::move(reference));
}

ReferencePool::Collections& ReferencePool::s_ReferenceCollections() {
    static Collections* collections = new Collections();
    return *collections;
}

std::unique_ptr<IReference> ReferencePool::Acquire(std::type_index type) {
    // A bare type index offers no factory. A class not seen before still gets a collection, which
    // Count() includes, but its Acquire logs an error and returns null.
    return GetOrMakeCollection(type, nullptr)->Acquire();
}

void ReferencePool::ReleaseReference(std::unique_ptr<IReference> reference) {
    if (!reference) {
        Debug::LogError("要归还的引用为空");
        return;
    }
    // Read before the move below empties the pointer. It gives the object's most derived class,
    // which selects the queue.
    const std::type_index type(typeid(*reference));
    GetOrMakeCollection(type, nullptr)->Release(std::move(reference));
}

void ReferencePool::ClearAll() {
    std::map<std::type_index, std::shared_ptr<ReferenceCollection>> forgotten;
    Collections& c = s_ReferenceCollections();
    std::lock_guard lock(c.mutex);
    for (auto& [type, collection] : c.map) collection->RemoveAll();
    // Factories go with their collections, so Acquire by run-time type fails for a class until it
    // is named to the pool again.
    forgotten.swap(c.map);
}

int ReferencePool::Count() {
    Collections& c = s_ReferenceCollections();
    std::lock_guard lock(c.mutex);
    return static_cast<int>(c.map.size());
}

std::shared_ptr<ReferenceCollection> ReferencePool::GetOrMakeCollection(std::type_index type,
                                                                       ReferenceCollection::Factory factory) {
    std::shared_ptr<ReferenceCollection> collection;
    {
        Collections& c = s_ReferenceCollections();
        std::lock_guard lock(c.mutex);
        // A new key starts as a null pointer and is filled under the same lock, so two threads
        // asking for one class share a collection.
        auto& slot = c.map[type];
        if (!slot) slot = std::make_shared<ReferenceCollection>(type);
        collection = slot;
    }
    if (factory) collection->SetFactory(std::move(factory));
    return collection;
}

std::shared_ptr<ReferenceCollection> ReferencePool::FindCollection(std::type_index type) {
    Collections& c = s_ReferenceCollections();
    std::lock_guard lock(c.mutex);
    auto it = c.map.find(type);
    // Unlike GetOrMakeCollection, a miss inserts nothing, so asking for an unused count leaves
    // Count() unchanged.
    return it == c.map.end() ? nullptr : it->second;
}

} // namespace Framework

/*
 * Exercises a pool that keeps idle objects in one collection per concrete class, clears them on
 * release and hands them out again on acquire. Ownership moves in and out through unique_ptr, and
 * the tests keep raw addresses to recognise an object that comes back. The pool is shared by the
 * whole process, so tests that check the number of collections clear it or note the count first.
 * The last test runs three threads against it and then accounts for every object.
 */
#include "framework/ReferencePool.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

using Framework::IReference;
using Framework::ReferencePool;

namespace {

// The constructor counts every Record made, including the base part of each DerivedRecord. The
// counter is atomic because several threads construct objects at once.
struct Record : IReference {
    static inline std::atomic<int> made{0};
    Record() { ++made; }
    int value = 0;
    int clears = 0;
    void Clear() override {
        value = 0;
        ++clears;
    }
};

struct DerivedRecord : Record {
    int extra = 7;
    // Calls the base version first, so a pooled DerivedRecord loses the state of both classes.
    void Clear() override {
        Record::Clear();
        extra = 0;
    }
};

namespace a {
struct Same : IReference {
    void Clear() override {}
};
} // namespace a
namespace b {
struct Same : IReference {
    void Clear() override {}
};
} // namespace b

} // namespace

TEST(ReferencePool, ReleasedObjectComesBackCleared) {
    auto first = ReferencePool::Acquire<Record>();
    ASSERT_NE(first, nullptr);
    first->value = 42;
    Record* raw = first.get();
    ReferencePool::Release(std::move(first));

    auto again = ReferencePool::Acquire<Record>();
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->value, 0);
    // One round trip clears once: on release, and not again on acquire.
    EXPECT_EQ(again->clears, 1);
    // The pool is empty again, so the next one is new.
    auto fresh = ReferencePool::Acquire<Record>();
    // The first object is still held by "again", so a new one cannot have the same address.
    EXPECT_NE(fresh.get(), raw);
}

TEST(ReferencePool, NullReleaseLogsOnceAndChangesNothing) {
    LogCapture log;
    const int before = ReferencePool::Count();
    ReferencePool::Release(std::unique_ptr<Record>());
    EXPECT_EQ(log.Count(LogLevel::Error, "要归还的引用为空"), 1);
    EXPECT_EQ(ReferencePool::Count(), before);
    EXPECT_EQ(ReferencePool::UnusedCount<Record>(), 0u);
}

TEST(ReferencePool, SameSimpleNameInOtherNamespacesHasItsOwnPool) {
    ReferencePool::ClearAll();
    ReferencePool::Release(std::make_unique<a::Same>());
    EXPECT_EQ(ReferencePool::UnusedCount<a::Same>(), 1u);
    EXPECT_EQ(ReferencePool::UnusedCount<b::Same>(), 0u);
    // Count is the number of collections, not of objects. Asking for the unused b::Same objects
    // did not create a collection for them.
    EXPECT_EQ(ReferencePool::Count(), 1);
}

// The collection is chosen by the object's run-time class, not by the pointer type it is released
// through.
TEST(ReferencePool, ReleaseThroughABasePointerFeedsTheObjectsOwnClass) {
    std::unique_ptr<IReference> asBase = std::make_unique<DerivedRecord>();
    IReference* raw = asBase.get();
    ReferencePool::Release(std::move(asBase));
    EXPECT_EQ(ReferencePool::UnusedCount<DerivedRecord>(), 1u);
    EXPECT_EQ(ReferencePool::UnusedCount<IReference>(), 0u);
    EXPECT_EQ(ReferencePool::Acquire<DerivedRecord>().get(), raw);
}

TEST(ReferencePool, AddRemoveAndRemoveAll) {
    ReferencePool::Add<Record>(3);
    EXPECT_EQ(ReferencePool::UnusedCount<Record>(), 3u);
    // Asking for more than is there empties the collection: 3 minus 5 ends at 0.
    ReferencePool::Remove<Record>(5);
    EXPECT_EQ(ReferencePool::UnusedCount<Record>(), 0u);

    ReferencePool::Add<Record>(4);
    ReferencePool::Remove<Record>(1);
    EXPECT_EQ(ReferencePool::UnusedCount<Record>(), 3u);
    ReferencePool::RemoveAll<Record>();
    EXPECT_EQ(ReferencePool::UnusedCount<Record>(), 0u);
}

TEST(ReferencePool, ClearAllForgetsEveryCollection) {
    ReferencePool::ClearAll();
    ReferencePool::Add<Record>(2);
    ReferencePool::Add<a::Same>(1);
    EXPECT_EQ(ReferencePool::Count(), 2);
    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::Count(), 0);
    EXPECT_EQ(ReferencePool::UnusedCount<Record>(), 0u);
}

TEST(ReferencePool, AcquireByRunTimeType) {
    LogCapture log;
    // Unknown to the pool: nothing can be made from a bare type.
    EXPECT_EQ(ReferencePool::Acquire(typeid(b::Same)), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);

    // Gives the pool a way to construct a Record when all the caller has is a type_info.
    ReferencePool::Register<Record>();
    auto made = ReferencePool::Acquire(typeid(Record));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<Record*>(made.get()), nullptr);
    IReference* raw = made.get();
    ReferencePool::Release(std::move(made));
    // An idle object is preferred to a new one on this path as well.
    EXPECT_EQ(ReferencePool::Acquire(typeid(Record)).get(), raw);
}

// Main thread acquires while a worker releases, as the save pass does.
TEST(ReferencePool, ReuseAcrossThreads) {
    constexpr int kRounds = 2000;
    Record::made = 0;
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<Record>> handoff;
    std::mutex handoffMutex;

    std::thread releaser([&] {
        // Keeps going after stop until the handoff list is empty. As stop is set only after the
        // last push, nothing is left behind in the list.
        while (!stop.load() || [&] { std::lock_guard l(handoffMutex); return !handoff.empty(); }()) {
            std::unique_ptr<Record> r;
            {
                std::lock_guard l(handoffMutex);
                if (!handoff.empty()) {
                    r = std::move(handoff.back());
                    handoff.pop_back();
                }
            }
            if (r) ReferencePool::Release(std::move(r));
            else std::this_thread::yield();
        }
    });
    // Works on a second class at the same time, so two collections are in use at once.
    std::thread other([&] {
        for (int i = 0; i < kRounds; ++i) ReferencePool::Release(ReferencePool::Acquire<DerivedRecord>());
    });

    for (int i = 0; i < kRounds; ++i) {
        auto r = ReferencePool::Acquire<Record>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->value, 0);
        // Never 0, so an object that came back without being cleared would fail the check above in
        // a later round.
        r->value = i + 1;
        std::lock_guard l(handoffMutex);
        handoff.push_back(std::move(r));
    }
    stop = true;
    releaser.join();
    other.join();

    // Every object made is now idle in its own class's queue, none lost, none twice.
    EXPECT_EQ(ReferencePool::UnusedCount<Record>() + ReferencePool::UnusedCount<DerivedRecord>(),
              static_cast<std::size_t>(Record::made.load()));
    // Without any reuse the two loops would make 2000 objects each, 4000 in all; fewer means that
    // the pool handed some out again.
    EXPECT_LT(Record::made.load(), kRounds + kRounds);
    std::set<Record*> seen;
    // Read once up front, because each acquire below lowers the count.
    const std::size_t idle = ReferencePool::UnusedCount<Record>();
    // Keeps the drained objects alive, so no address can be used again and a repeat in the set
    // means the pool held one object twice.
    std::vector<std::unique_ptr<Record>> drained;
    for (std::size_t i = 0; i < idle; ++i) {
        drained.push_back(ReferencePool::Acquire<Record>());
        EXPECT_TRUE(seen.insert(drained.back().get()).second);
    }
}

/*
 * Checks a generic pool that is handed callbacks for creating, getting, releasing and destroying
 * its elements. A fixture logs each callback with the element's number, so the tests compare what
 * ran and in which order as well as the pool's counts. The callbacks keep the fixture's address,
 * so the fixture has to outlive the pool and is declared before it.
 */
#include "platform/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Item {
    int id = 0;
    bool out = false;
};
using ItemPtr = std::shared_ptr<Item>;

// A pool whose callbacks write what they do into a log.
struct Fixture {
    std::vector<std::string> log;
    int made = 0;
    // maxSize limits the idle elements and not those handed out: with a limit of 1, two can still
    // be out at once.
    ObjectPool<ItemPtr> MakePool(int maxSize = 10000) {
        return ObjectPool<ItemPtr>(
            [this] {
                log.push_back("create");
                return std::make_shared<Item>(Item{++made, false});
            },
            [this](ItemPtr& i) { i->out = true; log.push_back("get " + std::to_string(i->id)); },
            [this](ItemPtr& i) { i->out = false; log.push_back("release " + std::to_string(i->id)); },
            [this](ItemPtr& i) { log.push_back("destroy " + std::to_string(i->id)); }, true, 10, maxSize);
    }
};

TEST(ObjectPool, ReusesReleasedElementsAndMakesNewOnlyWhenNoneIsIdle) {
    Fixture f;
    auto pool = f.MakePool();
    ItemPtr a = pool.Get();
    ItemPtr b = pool.Get();
    pool.Release(a);
    ItemPtr c = pool.Get();
    EXPECT_EQ(c, a);
    EXPECT_TRUE(c->out);
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.CountActive(), 2);
    EXPECT_EQ(f.log, (std::vector<std::string>{"create", "get 1", "create", "get 2", "release 1", "get 1"}));
}

TEST(ObjectPool, ReleasingAnIdleElementThrowsAndChangesNothing) {
    Fixture f;
    auto pool = f.MakePool();
    ItemPtr a = pool.Get();
    pool.Release(a);
    f.log.clear();
    EXPECT_THROW(pool.Release(a), InvalidOperationException);
    EXPECT_TRUE(f.log.empty()) << "the release callback does not run for a refused return";
    EXPECT_EQ(pool.CountInactive(), 1);
}

TEST(ObjectPool, ReturnsBeyondMaxSizeAreDiscardedAndClearDiscardsTheIdle) {
    Fixture f;
    auto pool = f.MakePool(1);
    ItemPtr a = pool.Get();
    ItemPtr b = pool.Get();
    // The first return fills the single idle place. The second finds it taken, so element 2 is
    // destroyed and the total drops from 2 to 1.
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(f.log.back(), "destroy 2");
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.CountAll(), 1);

    // c is element 1 from the idle place and d is a new element 3. Only c goes back, so Clear
    // destroys element 1 and leaves d alone.
    ItemPtr c = pool.Get();
    ItemPtr d = pool.Get();
    pool.Release(c);
    pool.Clear();
    EXPECT_EQ(f.log.back(), "destroy 1");
    EXPECT_EQ(pool.CountInactive(), 0);
    EXPECT_EQ(pool.CountActive(), 1) << "the one still handed out is still counted";
}

} // namespace

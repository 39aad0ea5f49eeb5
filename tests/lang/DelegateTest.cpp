/*
 * Pins down how delegates behave as ordered lists of callbacks: duplicates, equality, removal,
 * changes made during a call, and changes made from a second thread. The tests mostly add and
 * remove entries with += and -=, invoke, and read the effect from counters or a log that the
 * callbacks reach by pointer or reference.
 */
#include "platform/lang/Delegate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
};

int g_free = 0;
void FreeHit() { ++g_free; }

TEST(Delegate, CallbackAddedTwiceRunsTwiceAndRemovingOnceLeavesOne) {
    Counter c;
    Action<> ev;
    ev += Action<>::Bind(&c, &Counter::Hit);
    ev += Action<>::Bind(&c, &Counter::Hit);
    ev.Invoke();
    EXPECT_EQ(c.hits, 2);
    // A freshly bound delegate can remove an earlier one because equality looks at object and
    // function. One of the two entries goes, so hits moves from 2 to 3.
    ev -= Action<>::Bind(&c, &Counter::Hit);
    ev.Invoke();
    EXPECT_EQ(c.hits, 3);
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(Delegate, EqualityIsSameFunctionOnSameObject) {
    Counter a, b;
    EXPECT_EQ(Action<>::Bind(&a, &Counter::Hit), Action<>::Bind(&a, &Counter::Hit));
    EXPECT_FALSE(Action<>::Bind(&a, &Counter::Hit) == Action<>::Bind(&b, &Counter::Hit));
    EXPECT_EQ(Action<>(&FreeHit), Action<>(&FreeHit));
    Action<> lambda([] {});
    Action<> copy = lambda;
    EXPECT_EQ(lambda, copy);
    // Separately written lambdas are unequal even with identical bodies; only copies of one
    // delegate match.
    EXPECT_FALSE(lambda == Action<>([] {}));
}

TEST(Delegate, RemoveTakesTheLastEqualEntry) {
    std::vector<std::string> log;
    Action<> a([&] { log.push_back("a"); });
    Action<> b([&] { log.push_back("b"); });
    Action<> ev;
    ev += a;
    ev += b;
    ev += a;
    // The list a, b, a becomes a, b. Dropping the first match instead would log b, a.
    ev -= a;
    ev.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(ev.Remove(Action<>([] {})));
}

TEST(Delegate, InvocationRunsOverTheListAsItWasWhenItBegan) {
    Action<> ev;
    int second = 0;
    Action<> two([&] { ++second; });
    Action<> one;
    // Declared before it is assigned, so that the lambda can capture it by reference and remove
    // itself.
    one = Action<>([&] { ev -= one; ev -= two; ev += Action<>([] {}); });
    ev += one;
    ev += two;
    ev.Invoke();
    EXPECT_EQ(second, 1);  // removed during the call, still ran this time
    ev.Invoke();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(Delegate, FuncReturnsLastResultAndEmptyFuncThrows) {
    Func<int, int> f([](int x) { return x + 1; });
    f += Func<int, int>([](int x) { return x * 10; });
    // Both callbacks receive 3; the first result, 4, is dropped and 30 is returned.
    EXPECT_EQ(f.Invoke(3), 30);
    Func<int> empty;
    EXPECT_THROW(empty.Invoke(), InvalidOperationException);
}

TEST(SharedDelegate, ChangesFromAnotherThreadWhileInvoking) {
    SharedDelegate<void()> ev;
    std::atomic<int> kept{0}, transient{0};
    ev += Action<>([&] { kept.fetch_add(1, std::memory_order_relaxed); });
    const Action<> temp([&] { transient.fetch_add(1, std::memory_order_relaxed); });
    std::atomic<bool> done{false};
    std::thread changer([&] {
        for (int i = 0; i < 2000; ++i) {
            ev += temp;
            ev -= temp;
        }
        done = true;
    });
    int invocations = 0;
    while (!done) {
        ev.Invoke();
        ++invocations;
    }
    changer.join();
    // Guarantees at least one call even if the changer finished before the loop began.
    ev.Invoke();
    ++invocations;
    EXPECT_EQ(kept.load(), invocations);  // the steady entry ran every time
    // The changer adds and removes in turn, so temp is listed at most once and runs at most once
    // per call.
    EXPECT_LE(transient.load(), invocations);
    EXPECT_EQ(ev.Count(), 1u);
}

} // namespace

/*
 * Covers queued and immediate events, their pooled arguments and pooled variables. Fire hands an
 * argument object to the pool's queue, Update delivers what is queued to the subscribers of its
 * id, and FireNow delivers without waiting. Handled arguments return to the reference pool, so a
 * later acquire can hand out the same object again.
 */
#include "framework/EventManager.h"
#include "framework/Variable.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Framework;

namespace {

struct Ping : GlobalEventArgs {
    static constexpr int EventId = 11;
    int value = 0;
    int Id() const override { return EventId; }
    // Pooled objects are reused, so a value left here would show up in the next ping.
    void Clear() override { value = 0; }
};

std::unique_ptr<Ping> MakePing(int v) {
    auto p = ReferencePool::Acquire<Ping>();
    p->value = v;
    return p;
}

struct Listener {
    std::vector<int> seen;
    // The cast holds because the listener is subscribed under Ping's id only.
    void OnPing(void*, GlobalEventArgs& e) { seen.push_back(static_cast<Ping&>(e).value); }
};

} // namespace

TEST(EventPool, SubscribeFireAndUpdate) {
    LogCapture log;
    EventPool<GlobalEventArgs> pool;
    Listener a;
    const auto handler = EventPool<GlobalEventArgs>::Handler::Bind(&a, &Listener::OnPing);
    pool.Subscribe(Ping::EventId, handler);
    // The same object and method count as the same handler, so this second entry is refused and
    // each event arrives once.
    pool.Subscribe(Ping::EventId, handler);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"要订阅事件的处理方法已存在"});
    EXPECT_TRUE(pool.Check(Ping::EventId, handler));

    pool.Fire(nullptr, MakePing(1));
    std::thread other([&] { pool.Fire(nullptr, MakePing(2)); });
    // Joining before the update fixes the order as 1, then 2.
    other.join();
    EXPECT_TRUE(a.seen.empty());  // queued until the update
    pool.Update(0.f, 0.f);
    EXPECT_EQ(a.seen, (std::vector<int>{1, 2}));

    // Pings 1 and 2 were alive together and needed two objects; this one reuses one of them,
    // leaving two in the pool.
    pool.FireNow(nullptr, MakePing(3));
    EXPECT_EQ(a.seen.back(), 3);
    // Handled arguments go back to their own class's pool, cleared.
    EXPECT_EQ(ReferencePool::UnusedCount<Ping>(), 2u);
    EXPECT_EQ(ReferencePool::Acquire<Ping>()->value, 0);
}

TEST(EventPool, WarningOnlyForAnIdWhoseSubscribersAllLeft) {
    LogCapture log;
    EventPool<GlobalEventArgs> pool;
    Listener a;
    const auto handler = EventPool<GlobalEventArgs>::Handler::Bind(&a, &Listener::OnPing);
    pool.FireNow(nullptr, MakePing(1));  // never subscribed: silent
    EXPECT_TRUE(log.Warnings().empty());

    pool.Subscribe(Ping::EventId, handler);
    pool.Unsubscribe(Ping::EventId, handler);
    pool.FireNow(nullptr, MakePing(1));
    // The message ends with the argument's type name followed by its id, Ping and 11.
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"事件没有对应处理方法：Ping11"});
    EXPECT_TRUE(a.seen.empty());
}

TEST(EventPool, NullHandlersAreRefused) {
    LogCapture log;
    EventPool<GlobalEventArgs> pool;
    const EventPool<GlobalEventArgs>::Handler none;
    EXPECT_FALSE(pool.Check(1, none));
    pool.Subscribe(1, none);
    pool.Unsubscribe(1, none);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"事件处理方法为空", "事件处理方法为空，无法订阅",
                                                      "事件处理方法为空，无法取消订阅"}));
}

TEST(EventManager, ForwardsToItsPoolOnUpdate) {
    Listener a;
    auto& mgr = EventManager::inst();
    EXPECT_EQ(mgr.Priority(), 900);
    mgr.Subscribe(Ping::EventId, EventManager::Handler::Bind(&a, &Listener::OnPing));
    mgr.Fire(nullptr, MakePing(4));
    mgr.Update(0.f, 0.f);
    EXPECT_EQ(a.seen, std::vector<int>{4});
    mgr.Fire(nullptr, MakePing(5));
    mgr.Shutdown();  // drops the queue and the subscribers
    mgr.Update(0.f, 0.f);
    EXPECT_EQ(a.seen, std::vector<int>{4});
}

TEST(Variable, ComesFromThePoolAndClearsToDefault) {
    auto v = Variable<int>::From(5);
    EXPECT_EQ(static_cast<int>(*v), 5);
    // Kept for comparing addresses only, as ownership leaves with the release.
    Variable<int>* raw = v.get();
    ReferencePool::Release(std::move(v));
    auto again = Variable<int>::From(6);
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->Value, 6);
}

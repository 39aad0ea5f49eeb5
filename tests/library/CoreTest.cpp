/*
 * Checks that Core drives TimeManager once per frame with scaled time, stays a single instance and
 * recognises its main thread. Each test resets the engine, spawns its own Core and steps frames by
 * hand, so timers advance by exactly the time passed to Step.
 */
#include "library/Core.h"
#include "library/TimeManager.h"

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <thread>

using VorLabs::Core;
using VorLabs::TimeManager;

namespace {

Core* SpawnCore(const char* name) {
    return GameObject::Create(name)->AddComponent<Core>();
}

} // namespace

TEST(Core, TicksTimersWithScaledFrameTime) {
    Engine::Reset();
    Core* core = SpawnCore("Core");
    EXPECT_EQ(Core::inst(), core);
    int fired = 0;
    TimeManager::Add(0.05f, Action<>([&] { ++fired; }), true);

    for (int i = 0; i < 5; ++i) Engine::Step(0.01f);
    EXPECT_EQ(fired, 1);

    Time::SetTimeScale(0.f);  // game time stands still, so do the timers
    // 50 frames of 0.01 s would be ten intervals of 0.05 s if the timers ran on unscaled time.
    for (int i = 0; i < 50; ++i) Engine::Step(0.01f);
    EXPECT_EQ(fired, 1);

    Time::SetTimeScale(1.f);
    for (int i = 0; i < 5; ++i) Engine::Step(0.01f);
    EXPECT_EQ(fired, 2);
}

TEST(Core, ASecondCoreDestroysItselfAndTheFirstKeepsTicking) {
    Engine::Reset();
    Core* first = SpawnCore("first");
    Core* second = SpawnCore("second");
    // The id is taken now because the second Core is destroyed during the next frame, after which
    // its pointer must not be used.
    const ObjectId secondObj = second->gameObject()->GetInstanceID();
    EXPECT_EQ(Core::inst(), first);
    EXPECT_EQ(first->gameObject()->scene().name(), "DontDestroyOnLoad");

    int fired = 0;
    TimeManager::Add(0.f, Action<>([&] { ++fired; }), true);
    Engine::Step(0.02f);
    EXPECT_EQ(fired, 1);  // one tick per frame, not one per Core
    EXPECT_FALSE(Object::IsAlive(secondObj));
    Engine::Step(0.02f);
    EXPECT_EQ(fired, 2);
}

TEST(Core, KnowsItsMainThread) {
    Engine::Reset();
    Core* core = SpawnCore("Core");
    EXPECT_TRUE(core->IsMainThread());
    bool other = true;
    std::thread([&] { other = core->IsMainThread(); }).join();
    EXPECT_FALSE(other);
}

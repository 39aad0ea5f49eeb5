/*
 * Covers both modes of SingletonMonoBase: an exclusive component keeps the first instance and
 * survives scene loads, while a plain one hands the registration to the last to wake and goes with
 * its scene. Each test resets the engine first, because the registered instance is shared static
 * state.
 */
#include "library/SingletonMonoBase.h"

#include "platform/engine/Engine.h"

#include "framework/SceneFolder.h"

#include <gtest/gtest.h>

namespace {

class Exclusive : public VorLabs::SingletonMonoBase<Exclusive> {
public:
    void Awake() override {
        // Set before the base Awake runs, so the base already finds the flag when it registers the
        // instance.
        _isHegemony = true;
        SingletonMonoBase::Awake();
    }
};

class Shared : public VorLabs::SingletonMonoBase<Shared> {};

// Awake runs inside AddComponent, so inst() can be checked right after this returns, without a
// Step.
template <class T>
T* Spawn(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
}

} // namespace

TEST(SingletonMonoBase, ExclusiveKeepsTheFirstAndDestroysLaterCopies) {
    Engine::Reset();
    Exclusive* first = Spawn<Exclusive>("first");
    EXPECT_EQ(Exclusive::inst(), first);
    EXPECT_EQ(first->gameObject()->scene().name(), "DontDestroyOnLoad");

    Exclusive* second = Spawn<Exclusive>("second");
    // The id is taken while the copy is alive; after the Step the pointer must not be used.
    const ObjectId secondObj = second->gameObject()->GetInstanceID();
    EXPECT_EQ(Exclusive::inst(), first);
    Engine::Step(0.02f);  // the copy's object goes at the end of the frame
    EXPECT_FALSE(Object::IsAlive(secondObj));
    EXPECT_EQ(Exclusive::inst(), first);

    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Exclusive::inst(), nullptr);
    Exclusive* third = Spawn<Exclusive>("third");
    EXPECT_EQ(Exclusive::inst(), third);
}

TEST(SingletonMonoBase, NonExclusiveFollowsTheLastToWake) {
    Engine::Reset();
    Shared* a = Spawn<Shared>("a");
    Shared* b = Spawn<Shared>("b");
    EXPECT_EQ(Shared::inst(), b);
    EXPECT_NE(a->gameObject()->scene().name(), "DontDestroyOnLoad");

    // Destroying an instance that is not registered must leave b's registration alone.
    Object::DestroyImmediate(a->gameObject());  // not the registered one
    EXPECT_EQ(Shared::inst(), b);
    Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(Shared::inst(), nullptr);
}

TEST(SingletonMonoBase, OnlyTheExclusiveOneSurvivesASceneLoad) {
    Engine::Reset();
    SceneFolder folder("Next");
    Exclusive* kept = Spawn<Exclusive>("kept");
    Spawn<Shared>("scene-bound");
    SceneManager::LoadScene("Next");
    EXPECT_EQ(Exclusive::inst(), kept);
    EXPECT_EQ(Shared::inst(), nullptr);
}

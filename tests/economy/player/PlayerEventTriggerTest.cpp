/*
 * Checks which contacts with a trigger volume become player events. Each case builds a volume and
 * a body at the same spot, runs five physics steps, moves the body far away and compares four
 * counters. Enter, stay and exit depend on the body's tag, while stop depends only on the body
 * standing still.
 */
#include "economy/player/PlayerEventTrigger.h"

#include "EconomyTestSupport.h"

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

using GameLogic::PlayerEventTrigger;

namespace {

// Moves its character controller a little every frame (it stays inside the volume).
class Fidget : public MonoBehaviour {
public:
    // Five frames add up to 0.005 units, enough to count as moving but far too little to leave the
    // 4-unit box.
    void Update() override { GetComponent<CharacterController>()->Move(Vector3(0.001f, 0.f, 0.f)); }
};

class PlayerEventTriggerTest : public econtest::EconomyFixture {};

TEST_F(PlayerEventTriggerTest, ContactsBecomeEventsByTagAndStillness) {
    struct Case {
        const char* tag;
        bool moving;
        int enter, stay, stop, exit;
    };
    // Five physics steps inside: the first reports the entry, the next four the stays.
    const Case cases[] = {
        {"Player", false, 1, 4, 4, 1},
        {"Player", true, 1, 4, 0, 1},
        {"Untagged", false, 0, 0, 4, 0},
        {"Untagged", true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.moving ? " moving" : " standing"));
        // Removes the previous case's volume and body, which would otherwise overlap the new ones.
        Engine::Reset();
        GameObject* volume = GameObject::Create("Spot");
        auto* box = volume->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(4.f);
        auto* trigger = volume->AddComponent<PlayerEventTrigger>();
        int enter = 0, stay = 0, stop = 0, exit = 0;
        trigger->OnPlayerEnter.AddListener(Action<>([&] { ++enter; }));
        trigger->OnPlayerStay.AddListener(Action<>([&] { ++stay; }));
        trigger->OnPlayerStop.AddListener(Action<>([&] { ++stop; }));
        trigger->OnPlayerExit.AddListener(Action<>([&] { ++exit; }));

        GameObject* body = GameObject::Create("Body");
        body->SetTag(c.tag);
        body->AddComponent<CharacterController>();
        if (c.moving) body->AddComponent<Fidget>();
        for (int i = 0; i < 5; ++i) Engine::Step(Time::fixedDeltaTime());
        body->transform()->SetPosition(Vector3(50.f, 0.f, 0.f));
        // The exit is reported by a physics step, so the jump away needs one more.
        Engine::Step(Time::fixedDeltaTime());

        EXPECT_EQ(enter, c.enter);
        EXPECT_EQ(stay, c.stay);
        EXPECT_EQ(stop, c.stop);
        EXPECT_EQ(exit, c.exit);
    }
}

} // namespace

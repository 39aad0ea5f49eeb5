#include "EngineTestSupport.h"

namespace {

TEST_F(EngineTest, ScriptedKeysTakeEffectAtTheNextFrame) {
    Input::SetKey(KeyCode::P, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::P));
    Engine::Step(0.f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKey(KeyCode::P));
    Engine::Step(0.f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKey(KeyCode::P));
    Input::SetKey(KeyCode::P, false);
    Engine::Step(0.f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
    EXPECT_FALSE(Input::GetKey(KeyCode::P));
    Engine::Step(0.f);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::P));
}

TEST_F(EngineTest, TouchesGoThroughTheirPhases) {
    Input::SetTouch(3, {10.f, 10.f});
    Engine::Step(0.f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Engine::Step(0.f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::SetTouch(3, {12.f, 10.f});
    Engine::Step(0.f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(2.f, 0.f));
    Input::EndTouch(3);
    Engine::Step(0.f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Engine::Step(0.f);
    EXPECT_EQ(Input::touchCount(), 0);

    Input::SetJoystick({3.f, 4.f});
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-6f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.8f, 1e-6f);
}

TEST_F(EngineTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 12);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    const LayerMask m = LayerMask::GetMask({"Player", "Egg", "Nope"});
    EXPECT_EQ(m.value, (1 << 12) | (1 << 13));
    EXPECT_TRUE(m.Contains(13));
    EXPECT_FALSE(m.Contains(0));
    EXPECT_FALSE(m.Contains(40));
}

} // namespace

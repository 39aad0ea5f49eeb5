/*
 * Drives input by script and checks what game code would read. Keys and touches set between frames
 * become visible at the next Engine::Step, which also works out the down and up edges and the
 * touch phases from the frame before. The joystick is read back without a step. A last test covers
 * the mapping between layer names, numbers and mask bits.
 */
#include "EngineTestSupport.h"

#include <utility>
#include <vector>

namespace {

TEST_F(EngineTest, ScriptedKeysTakeEffectAtTheNextFrame) {
    Input::SetKey(KeyCode::P, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::P));
    // A step of zero seconds still counts as a frame, so input moves on while game time stands
    // still.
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

TEST_F(EngineTest, OnlyKeysThatChangedGetEdgesAndEdgesLastOneFrame) {
    struct FrameScript {
        std::vector<std::pair<KeyCode, bool>> sets; // scripted before the frame, in order
        bool aHeld, aDown, aUp, bHeld, bDown, bUp;  // after it
    };
    const KeyCode A = KeyCode::P, B = KeyCode::Space;
    // Each row starts from the key state the row before left, so the order matters. In row four A
    // goes up and down again before the frame; the frame compares only held with held and reports
    // no edge.
    const std::vector<FrameScript> frames = {
        {{{A, true}, {B, true}}, true, true, false, true, true, false},
        {{}, true, false, false, true, false, false},
        {{{A, true}}, true, false, false, true, false, false},           // set to what it is: no edge
        {{{A, false}, {A, true}}, true, false, false, true, false, false}, // a tap between frames is unseen
        {{{B, false}, {B, false}}, true, false, false, false, false, true},
        {{{A, false}, {B, true}}, false, false, true, true, true, false},
        {{}, false, false, false, true, false, false},
    };
    for (std::size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        const FrameScript& s = frames[f];
        for (const auto& [key, down] : s.sets) Input::SetKey(key, down);
        Engine::Step(0.f);
        EXPECT_EQ(Input::GetKey(A), s.aHeld);
        EXPECT_EQ(Input::GetKeyDown(A), s.aDown);
        EXPECT_EQ(Input::GetKeyUp(A), s.aUp);
        EXPECT_EQ(Input::GetKey(B), s.bHeld);
        EXPECT_EQ(Input::GetKeyDown(B), s.bDown);
        EXPECT_EQ(Input::GetKeyUp(B), s.bUp);
        // Holds because the script touches no keys other than A and B.
        EXPECT_EQ(Input::anyKeyDown(), s.aDown || s.bDown);
    }
}

TEST_F(EngineTest, TouchesGoThroughTheirPhases) {
    Input::SetTouch(3, {10.f, 10.f});
    Engine::Step(0.f);
    ASSERT_EQ(Input::touchCount(), 1);
    // The argument is a place in the list of current touches, not the finger id 3 given to
    // SetTouch.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Engine::Step(0.f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::SetTouch(3, {12.f, 10.f});
    Engine::Step(0.f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(2.f, 0.f));
    Input::EndTouch(3);
    Engine::Step(0.f);
    // An ended touch stays listed for one more frame so that game code can see the Ended phase;
    // the next step drops it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Engine::Step(0.f);
    EXPECT_EQ(Input::touchCount(), 0);

    // The stick is brought to length one: (3, 4) has length 5, which gives 3/5 = 0.6 and 4/5 =
    // 0.8.
    Input::SetJoystick({3.f, 4.f});
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-6f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.8f, 1e-6f);
}

TEST_F(EngineTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 12);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    const LayerMask m = LayerMask::GetMask({"Player", "Egg", "Nope"});
    // The unknown name adds no bit. Its layer number is -1, which must not be used as a shift.
    EXPECT_EQ(m.value, (1 << 12) | (1 << 13));
    EXPECT_TRUE(m.Contains(13));
    EXPECT_FALSE(m.Contains(0));
    // Layer 40 is beyond a 32-bit int, where shifting by 40 is undefined, so it has to read as not
    // contained.
    EXPECT_FALSE(m.Contains(40));
}

} // namespace

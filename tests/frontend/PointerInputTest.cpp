// The mouse and keys as fingers and joystick, against a small UI built in code.
#include "platform/frontend/PointerInput.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using frontend::PointerInput;

// Shows one window on a screen half the size of the design, so positions given to the UI are twice
// those given to the pointer. The button covers x 50..150 and y 50..100 on screen.
class PointerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        UIKit::GRoot::inst().Reset();
        UIKit::GRoot::inst().SetContentScaleFactor(1080, 1920);
        UIKit::GRoot::inst().SetScreenSize(540, 960);
        // A full-screen window that holds a button and a plain picture frame.
        window = std::make_unique<UIKit::Window>();
        auto content = std::make_unique<UIKit::GComponent>();
        content->SetSize(1080, 1920);
        auto button = std::make_unique<UIKit::GButton>();
        button->SetXY(100, 100);
        button->SetSize(200, 100);
        // The content takes ownership and returns the child; this pointer is only borrowed and is
        // valid as long as the window keeps its content.
        this->button = static_cast<UIKit::GButton*>(content->AddChild(std::move(button)));
        // Nothing here makes the frame interactive, so a press on it should count as outside the
        // UI.
        auto frame = std::make_unique<UIKit::GGraph>();
        frame->SetXY(0, 1000);
        frame->SetSize(1080, 400);
        content->AddChild(std::move(frame));
        window->SetContentPane(std::move(content));
        window->SetSize(1080, 1920);
        window->Show();
        input.SetWindowHeight(960);
    }
    void TearDown() override {
        // The fixture still owns the window and destroys it only after TearDown, so it is hidden
        // before the root is reset.
        window->HideImmediately();
        UIKit::GRoot::inst().Reset();
    }
    // Steps one frame first, so the value read is the one game code would see after the pointer or
    // key event.
    Vector2 JoystickNextFrame() {
        Engine::Step(1.f / 60.f);
        return Input::joystick();
    }

    std::unique_ptr<UIKit::Window> window;
    UIKit::GButton* button = nullptr;
    PointerInput input;
};

TEST_F(PointerInputTest, ADragOutsideTheUiTiltsTheJoystickAndLettingGoCentresIt) {
    // Screen pixels are half the design's: the picture frame at y 1000..1400 is 500..700 on screen.
    for (const Vector2 start : {Vector2(270, 300), Vector2(270, 600)}) {
        SCOPED_TRACE(start.y);
        input.Press(start);
        EXPECT_TRUE(input.dragging());
        // A shift of 40 gives 0.5, so the full radius is 80 screen pixels.
        input.Move(start + Vector2(40, 0)); // half the radius to the right
        EXPECT_NEAR(JoystickNextFrame().x, 0.5f, 1e-4f);
        // Offsets count from the press point, not from the last move, so x returns to 0. 400
        // pixels are five radii, cut to length 1, and as screen y grows downward, -400 becomes +1.
        input.Move(start + Vector2(0, -400)); // far up: clamped to the rim
        const Vector2 up = JoystickNextFrame();
        EXPECT_NEAR(up.x, 0.f, 1e-4f);
        EXPECT_NEAR(up.y, 1.f, 1e-4f);
        input.Release(start);
        EXPECT_EQ(JoystickNextFrame(), Vector2(0.f));
    }
}

TEST_F(PointerInputTest, AClickOnAButtonReachesItsHandlerAndMovesNoJoystick) {
    int clicks = 0;
    const UIKit::EventCallback onClick([&clicks](UIKit::EventContext*) { ++clicks; });
    button->onClick.Add(onClick);
    // In design units the middle is (100 + 200 / 2, 100 + 100 / 2) = (200, 150), which is halved
    // for the screen.
    const Vector2 centre(100, 75); // the button's middle, in screen pixels
    ASSERT_EQ(PointerInput::InteractiveAt(centre), button);
    input.Press(centre);
    EXPECT_TRUE(input.touchingUi());
    EXPECT_FALSE(input.dragging());
    // Five pixels to the right is still on the button, so the release counts as a click. A press
    // that began on the UI does not turn into a drag.
    input.Move(centre + Vector2(5, 0));
    input.Release(centre + Vector2(5, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(JoystickNextFrame(), Vector2(0.f));
}

TEST_F(PointerInputTest, ArrowsAndWasdFeedTheSameAxisAsTheDrag) {
    struct Case {
        KeyCode a, b;
        Vector2 expected;
    };
    // Two keys at right angles give a vector of length 1, about 0.707 on each axis, so diagonals
    // are no faster than straight lines.
    const float d = 1.f / std::sqrt(2.f);
    // The third case mixes a letter with an arrow, and the fourth holds opposite keys, which
    // cancel out. None marks a case with a single key.
    const Case cases[] = {
        {KeyCode::W, KeyCode::None, {0, 1}},
        {KeyCode::DownArrow, KeyCode::None, {0, -1}},
        {KeyCode::A, KeyCode::UpArrow, {-d, d}},
        {KeyCode::D, KeyCode::A, {0, 0}},
    };
    for (const Case& c : cases) {
        input.Key(c.a, true);
        if (c.b != KeyCode::None) input.Key(c.b, true);
        const Vector2 j = JoystickNextFrame();
        EXPECT_NEAR(j.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(j.y, c.expected.y, 1e-4f);
        EXPECT_TRUE(Input::GetKey(c.a)); // the key itself reaches the game too
        input.Key(c.a, false);
        if (c.b != KeyCode::None) input.Key(c.b, false);
        EXPECT_EQ(JoystickNextFrame(), Vector2(0.f));
    }
}

// A held key and a drag are active together, and neither a key-up nor a pointer release follows.
// ReleaseAll alone has to end the drag, centre the joystick and let go of the mouse button.
TEST_F(PointerInputTest, LosingFocusLetsGoOfEverything) {
    input.Key(KeyCode::W, true);
    input.Press({270, 300});
    input.Move({370, 300});
    input.ReleaseAll();
    EXPECT_FALSE(input.dragging());
    EXPECT_EQ(JoystickNextFrame(), Vector2(0.f));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

} // namespace

// The markup line break, unit conversions, camera-relative directions and the pop fades.
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/ui/GObject.h"
#include "ui/widgets/BrUBBParser.h"
#include "ui/widgets/UIFadeProxy.h"
#include "ui/widgets/UnitCvtUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// Small helpers of the widgets are checked against exact values: markup text, pixel conversion,
// camera-relative directions and the pop fades. The parser test needs no setup, while the others
// change global state (the screen's dpi, the engine's objects and clock) and put it back at their
// end, as there is no fixture to do it. An early return would skip that reset.
TEST(BrUBBParserTest, AnOpeningBreakTagBreaksTheLineAndAClosingOneAddsNothing) {
    const BrUBBParser parser;
    struct Case {
        const char* markup;
        const char* text;
    };
    for (const Case& c : {Case{"one[br]two", "one\ntwo"}, Case{"one[br][/br]two", "one\ntwo"},
                          Case{"one[/br]two", "onetwo"}, Case{"[br][br]", "\n\n"}})
        EXPECT_EQ(parser.Parse(c.markup), c.text) << c.markup;
}

TEST(UnitCvtUtilTest, PixelsBecomeDensityIndependentUnits) {
    Screen::SetDpi(320.f);
    struct Case {
        int pixels, dp;
    };
    // At 320 dpi a unit is two pixels. The result is cut towards zero, not rounded: 101 gives 50.5
    // and then 50, -3 gives -1.5 and then -1.
    for (const Case& c : {Case{100, 50}, Case{101, 50}, Case{0, 0}, Case{-3, -1}}) EXPECT_EQ(UnitCvtUtil::Pix2DP(c.pixels), c.dp) << c.pixels;
    // Sizes go up where Pix2DP cuts: 50.5 becomes 51 and 49.5 becomes 50.
    EXPECT_EQ(UnitCvtUtil::Size2DP({101, 99}), glm::ivec2(51, 50));
    Screen::SetDpi(0.f);
    EXPECT_EQ(UnitCvtUtil::Pix2DP(0), INT_MIN) << "a non-finite value";
    Screen::ResetForTests();
}

TEST(UnitCvtUtilTest, DirectionsFollowTheCameraOnTheGround) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    Camera* cam = camObject->AddComponent<Camera>();
    // The 45 degree pitch gives the camera's forward a vertical part, so the direction must be
    // flattened and brought back to length 1.
    camObject->transform()->SetRotation(glm::angleAxis(glm::radians(45.f), Vector3(1, 0, 0)));
    EXPECT_EQ(UnitCvtUtil::CamRelativeDirection(0, 0, cam), Vector3(0.f));
    const Vector3 ahead = UnitCvtUtil::CamRelativeDirection(0, 1, cam);
    EXPECT_NEAR(glm::length(ahead), 1.f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.f, 1e-5f);
    const Vector3 flatForward = glm::normalize(Vector3(cam->transform()->forward().x, 0.f, cam->transform()->forward().z));
    EXPECT_NEAR(glm::dot(ahead, flatForward), 1.f, 1e-5f);
    EXPECT_EQ(UnitCvtUtil::CamRelativeDirection(0, 1), ahead) << "the main camera when none is given";
    Engine::Reset();
}

TEST(UIFadeProxyTest, APopInCallsBackOnceWhenTheScaleEndsAndAPopOutFadesLate) {
    UIKit::GObject o;
    int done = 0;
    UIFadeProxy::FadeIn(o, [&] { ++done; });
    EXPECT_EQ(o.scale(), Vector2(0.f));
    Engine::Step(0.2f);
    EXPECT_FLOAT_EQ(o.alpha, 1.f) << "the fade takes 0.17 s";
    EXPECT_EQ(done, 0);
    // At 0.4 s the scale has ended too, and the callback hangs on that and not on the fade.
    Engine::Step(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(o.scale(), Vector2(1.f));
    UIFadeProxy::FadeOut(o, [&] { ++done; });
    Engine::Step(0.1f);
    EXPECT_FLOAT_EQ(o.alpha, 1.f) << "the fade waits 0.13 s";
    Engine::Step(0.3f);
    // Two in all: one from the pop in, which did not fire again, and one from the pop out.
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(o.alpha, 0.f);
    Engine::Reset();
}

} // namespace

// Coasting after a drag: the measured speed, the slow-down and the edges.
#include "platform/engine/Engine.h"
#include "platform/ui/List.h"
#include "platform/ui/Window.h"
#include "ui/widgets/ScrollInertiaProxy.h"

#include <gtest/gtest.h>

namespace {

// Sends touches through the UI root and checks how scrolled content moves after the finger lifts.
// The fixture puts a scrollable box on a window, and the tests advance time with Engine::Step,
// both between touch moves, which gives the drag its speed, and after the release.
// ScrollInertiaProxy is tested for a speed that decays, VListFinger for a throw of a fixed
// distance that a new touch cuts short.
class Stage : public UIKit::Window {};

class ScrollInertiaTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage.SetSize(1080, 1920);
        box = static_cast<UIKit::GComponent*>(stage.AddChild(std::make_unique<UIKit::GComponent>()));
        box->SetSize(300, 200);
        pane = box->EnableScrollPane(true);
        pane->SetContentSize(300, 4000);
        stage.Show();
    }
    // The stage is a member and outlives this call, so it is hidden before the root is reset.
    void TearDown() override {
        stage.HideImmediately();
        UIKit::GRoot::inst().Reset();
        Engine::Reset();
    }
    // Drags up by `step` stage pixels per frame of 0.1 s, `frames` times, then lets go.
    void Fling(float step, int frames) {
        UIKit::GRoot::inst().TouchBegin({150, 150});
        float y = 150.f;
        for (int i = 0; i < frames; ++i) {
            // Moving the finger up raises the scroll position. A step of 10 in a 0.1 s frame is a
            // speed of 100 units a second.
            y -= step;
            UIKit::GRoot::inst().TouchMove({150, y});
            Engine::Step(0.1f);
        }
        UIKit::GRoot::inst().TouchEnd({150, y});
    }
    Stage stage;
    UIKit::GComponent* box = nullptr;
    UIKit::ScrollPane* pane = nullptr;
};

// Three moves of 10 take the position from 1000 to 1030. In the next second the speed falls from
// 110 to 38.5, a factor of 0.35, and the position grows by that reduced speed to 1068.5.
TEST_F(ScrollInertiaTest, AReleaseKeepsTheContentMovingAndSlowingDown) {
    pane->SetPosY(1000.f);
    ScrollInertiaProxy proxy(box);
    EXPECT_TRUE(pane->inertiaDisabled);
    Fling(10.f, 3);
    EXPECT_FLOAT_EQ(pane->posY(), 1030.f);
    ASSERT_TRUE(proxy.coasting());
    EXPECT_NEAR(proxy.velocity().y, 110.f, 1e-3f) << "100 units a second, times the ratio";
    Engine::Step(1.f);
    EXPECT_NEAR(proxy.velocity().y, 38.5f, 1e-3f);
    EXPECT_NEAR(pane->posY(), 1068.5f, 1e-3f);
    // The speed goes on as 13.5, 4.7, 1.65 and 0.58, so four steps are enough; the limit of 10
    // keeps a coast that never ends from hanging the test.
    for (int i = 0; i < 10 && proxy.coasting(); ++i) Engine::Step(1.f);
    EXPECT_FALSE(proxy.coasting()) << "below one unit a second it stops";
    EXPECT_EQ(proxy.velocity().y, 0.f);
}

TEST_F(ScrollInertiaTest, AReleaseAtTheCornerDoesNotCoastAndADisposedProxyDoesNothing) {
    ScrollInertiaProxy proxy(box);
    UIKit::GRoot::inst().TouchBegin({150, 150});
    UIKit::GRoot::inst().TouchEnd({150, 150});
    EXPECT_FALSE(proxy.coasting());
    // After Dispose the drag itself still scrolls by 3 * 10 = 30, but the second that follows adds
    // nothing.
    proxy.Dispose();
    Fling(10.f, 3);
    Engine::Step(1.f);
    EXPECT_FLOAT_EQ(pane->posY(), 30.f) << "only the finger moved it";
}

} // namespace

#include "platform/ui/Clock.h"
#include "ui/widgets/VListFinger.h"

namespace {

// The distance is half of r * r with the sign turned round, where r is the rounded square root of
// the speed's size. Halves go to the even number: 6.25 has root 2.5, so r is 2 and the throw -2;
// 12.25 has root 3.5, so r is 4 and the throw -8. A root that rounds to 1 gives no throw, as the
// speed of 2 shows.
TEST(VListFingerTest, TheThrowIsHalfTheSquareOfTheRoundedRootAgainstTheSpeed) {
    struct Case {
        float speed, distance;
    };
    for (const Case& c : {Case{2.f, 0.f}, Case{-3.f, 2.f}, Case{9.f, -4.5f}, Case{-9.f, 4.5f}, Case{6.25f, -2.f},
                          Case{12.25f, -8.f}, Case{0.f, 0.f}})
        EXPECT_FLOAT_EQ(VListFinger::ThrowDistance(c.speed), c.distance) << c.speed;
    EXPECT_FLOAT_EQ(VListFinger::CalDurSec(5.f, 100.f), 0.9f);
}

TEST_F(ScrollInertiaTest, ASwipeThrowsTheListAndANewTouchStopsTheThrowWhereItIs) {
    auto* list = static_cast<UIKit::GList*>(stage.AddChild(std::make_unique<UIKit::GList>()));
    list->SetSize(300, 200);
    // Placed to the right of the 300 wide box, so touches at x 550 land on the list alone.
    list->SetXY(400, 0);
    list->EnableScrollPane(true)->SetContentSize(300, 4000);
    list->scrollPane()->SetPosY(500.f);
    VListFinger finger;
    finger.InitGesture(list);
    UIKit::GRoot::inst().TouchBegin({550, 150});
    // The 30 pixels moved after this 0.1 s make the speed of 300 a second.
    Engine::Step(0.1f);
    UIKit::GRoot::inst().TouchMove({550, 120});
    const float afterMove = list->scrollPane()->posY();
    EXPECT_GT(afterMove, 500.f);
    UIKit::GRoot::inst().TouchEnd({550, 120});
    ASSERT_TRUE(finger.onInertia()) << "300 px/s: root 17, a throw of 144.5";
    EXPECT_FALSE(list->scrollPane()->touchEffect);
    Engine::Step(0.95f);
    EXPECT_NEAR(list->scrollPane()->posY(), afterMove + 144.5f, 1e-2f);
    EXPECT_FALSE(finger.onInertia());

    UIKit::GRoot::inst().TouchBegin({550, 150});
    Engine::Step(0.1f);
    UIKit::GRoot::inst().TouchMove({550, 120});
    UIKit::GRoot::inst().TouchEnd({550, 120});
    ASSERT_TRUE(finger.onInertia());
    // Stops partway through the throw, so that the new touch has something to interrupt.
    Engine::Step(0.3f);
    UIKit::GRoot::inst().TouchBegin({550, 150});
    const float stopped = list->scrollPane()->posY();
    EXPECT_FALSE(finger.onInertia());
    Engine::Step(1.f);
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), stopped);
    UIKit::GRoot::inst().TouchEnd({550, 150});
}

} // namespace

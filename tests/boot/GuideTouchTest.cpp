// The guide's touch area in the running game, tapped through the window's pointer input: drawn as
// nothing, it takes the tap over the object the guide points at; a tap beside it does nothing; a
// tap inside runs the guide's callback once and closes the guide, and the next tap reaches the
// button under it. With the touch area hidden (as the package once had it) the scripted player's
// tap is refused, naming what would have taken it.
#include "GameFixture.h"

#include "economy/shop/EggShop.h"
#include "platform/ui/GObject.h"
#include "ui/hud/GameMainWindow.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace boottest {
namespace {

using namespace GameLogic;
using scripted::ScriptedPlayer;

class GuideTouchTest : public GameTest {
protected:
    // At the shop with its refresh shown, and the guide pointing at it.
    void ShowGuideOnRefresh(ScriptedPlayer& p) {
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(p.WalkTo(At(EggShop::inst()->_optionTrigger.get())));
        ASSERT_TRUE(p.Until([] { return ScriptedPlayer::Shown(scripted::Refresh); }, 5.f));
        GuideWindow::ShowGuide(scripted::HudButton(scripted::Refresh), Action<>([this] { ++touched; }), true,
                               false);
        ASSERT_TRUE(p.Until([] { return ScriptedPlayer::GuideTouchArea() != nullptr; }, 2.f));
    }
    int touched = 0;
};

TEST_F(GuideTouchTest, TheTouchAreaTakesOneTapOverItsTargetAndTheNextTapReachesTheButton) {
    ScriptedPlayer p;
    ShowGuideOnRefresh(p);
    if (HasFatalFailure()) return;
    UIKit::GGraph* area = Guide()->panel()->graTouchArea;
    EXPECT_TRUE(area->visible);
    EXPECT_EQ(area->color.a, 0.f) << "the touch area is drawn as nothing";
    const int refreshes = EggShop::inst()->RefreshCount();

    // The button itself is under the guide: a tap at its centre belongs to the touch area.
    EXPECT_NONFATAL_FAILURE(p.Tap(scripted::HudButton(scripted::Refresh), "Refresh"), "graTouchArea");

    // Beside the touch area (on the settings button) a press touches nothing and the guide stays.
    UIKit::GObject* settings = GameMainWindow::inst->GetUIObject("btnSetting");
    ASSERT_NE(settings, nullptr);
    const Vector2 beside = ScriptedPlayer::CentreOf(settings);
    EXPECT_EQ(ScriptedPlayer::TouchedAt(beside), nullptr);
    p.pointer().Press(beside);
    p.Frame();
    p.pointer().Release(beside);
    p.Stand(0.2f);
    EXPECT_NE(Guide(), nullptr);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::SETTING));
    EXPECT_EQ(touched, 0);

    // Inside: the callback once, the guide closes, the button under it did not act.
    ASSERT_TRUE(p.TapGuide());
    p.Stand(0.2f);
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_EQ(EggShop::inst()->RefreshCount(), refreshes);

    // The next tap reaches the button.
    ASSERT_TRUE(p.Press(scripted::Refresh));
    EXPECT_EQ(EggShop::inst()->RefreshCount(), refreshes + 1);
    EXPECT_EQ(touched, 1);
}

TEST_F(GuideTouchTest, AHiddenTouchAreaLetsTheFullScreenFrameSwallowTheTapAndTheTapIsRefused) {
    ScriptedPlayer p;
    ShowGuideOnRefresh(p);
    if (HasFatalFailure()) return;
    // The package's old state: the touch area hidden, so the hit test skips it.
    Guide()->panel()->graTouchArea->visible = false;
    UIKit::GObject* area = Guide()->panel()->graTouchArea;
    EXPECT_NONFATAL_FAILURE(p.Tap(area, "the guide's touch area"), "would touch no UI");
    EXPECT_NONFATAL_FAILURE(p.Tap(scripted::HudButton(scripted::Refresh), "Refresh"), "would touch no UI");
    p.Stand(0.2f);
    EXPECT_NE(Guide(), nullptr) << "nothing closed the guide";
    EXPECT_EQ(touched, 0);
}

} // namespace
} // namespace boottest

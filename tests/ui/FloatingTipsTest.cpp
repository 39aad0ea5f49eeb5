// Floating tips over the world and the farms' bars: which points show a tip, how a tip jumps, how
// many the pool keeps, and what a bar shows for any time left.
#include "GameWindowsTestSupport.h"

#include "homeland/Farm.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/hud/FarmProgressComponent.h"
#include "ui/hud/TipWithIconComponent.h"

#include <cmath>
#include <memory>
#include <vector>

namespace uitest {
namespace {

// Puts a tagged camera into the world before each test, since a tip needs one to be shown. The
// camera keeps its default pose, so positive z lies ahead of it.
class FloatingTips : public GameWindows {
protected:
    void SetUp() override {
        GameWindows::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->AddComponent<Camera>();
        Engine::Step(0.02f);
    }
    void TearDown() override {
        // The tips go first, while the package, the root and the engine beneath them still stand;
        // the base tear-down then removes those.
        TipWithIconComponent::ResetForTests();
        GameWindows::TearDown();
    }
    static Vector3 Ahead() { return Vector3(0.f, 0.f, 10.f); }
    static float Duration() {
        // Reads the front of the playing list, so at least one tip must be playing: front() on an
        // empty list is undefined.
        auto* tip = TipWithIconComponent::playing().front()->tip();
        return tip->transShow->totalDuration();
    }
};

TEST_F(FloatingTips, OnlyPointsInFrontOfTheCameraShowATip) {
    // After the plain case come a point behind the camera, one exactly on it, and one ten units
    // ahead but a thousand to the side, far outside the view.
    struct Case {
        Vector3 point;
        bool shown;
    } cases[] = {{Vector3(0.f, 0.f, 10.f), true}, {Vector3(0.f, 0.f, -10.f), false}, {Vector3(0.f, 0.f, 0.f), false},
                 {Vector3(1000.f, 0.f, 10.f), false}};
    for (const Case& c : cases) {
        // The sum is just a label that differs from case to case: 10, -10, 0 and 1010.
        SCOPED_TRACE(c.point.x + c.point.z);
        EXPECT_EQ(TipWithIconComponent::IsInCameraView(c.point), c.shown);
        // No frame runs in this loop, so the first tip is still playing in the later cases.
        // Comparing with the count before the call, 0 and then 1, keeps the cases apart.
        const int before = TipWithIconComponent::playingCount();
        TipWithIconComponent::ShowMoneyTip(c.point, "+5", false);
        EXPECT_EQ(TipWithIconComponent::playingCount(), before + (c.shown ? 1 : 0));
    }
    TipWithIconComponent* tip = TipWithIconComponent::playing().front();
    EXPECT_EQ(tip->tip()->txtTip->text(), "+5");
    EXPECT_EQ(tip->tip()->loadIcon->url(), TipWithIconComponent::MONEY_ICON_URL);
    GameObject* panel = GameObject::Find(TipWithIconComponent::WORLD_PANEL_NAME);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->layer(), TipWithIconComponent::WORLD_PANEL_LAYER);
    // A panel over the world that took touches could swallow taps meant for what lies below it.
    EXPECT_FALSE(TipWithIconComponent::worldPanel()->container()->touchable);
}

TEST_F(FloatingTips, WithoutACameraNoTipAndNoPanel) {
    // Destroyed at once rather than at the end of a frame, so the request on the next line already
    // finds no camera.
    Object::DestroyImmediate(Camera::main()->gameObject());
    TipWithIconComponent::ShowDiamondTip(Ahead(), "+1", true);
    EXPECT_EQ(TipWithIconComponent::playingCount(), 0);
    EXPECT_EQ(GameObject::Find(TipWithIconComponent::WORLD_PANEL_NAME), nullptr);
    EXPECT_EQ(TipWithIconComponent::shown().size(), 1u) << "the earning is still on record";
}

TEST_F(FloatingTips, AStraightJumpRisesAHundredAndARandomOneNeverFalls) {
    TipWithIconComponent::ShowMoneyTip(Ahead(), "+1", false);
    UIKit::GComponent* straight = TipWithIconComponent::playing().front()->tip();
    // Read before any frame runs, so this is where the jump starts. The y axis points down, so a
    // rise of 100 is y minus 100.
    const Vector2 start = straight->xy();
    Step(0.52f);
    EXPECT_NEAR(straight->x(), start.x, 1e-3);
    EXPECT_NEAR(straight->y(), start.y - 100.f, 1e-3);
    Step(Duration());
    // Twenty rounds, because direction and length are random and a single jump could pass by luck.
    for (int i = 0; i < 20; ++i) {
        TipWithIconComponent::ShowMoneyTip(Ahead(), "+1", true);
        UIKit::GComponent* tip = TipWithIconComponent::playing().back()->tip();
        const Vector2 from = tip->xy();
        Step(0.52f);
        const Vector2 d = tip->xy() - from;
        EXPECT_LE(d.y, 1e-3f) << i;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        EXPECT_GE(length, 50.f - 1e-2f) << i;
        EXPECT_LE(length, 150.f + 1e-2f) << i;
        // A full duration on top of the 0.52 s already run outlasts the tip, so the next round
        // starts with none playing and the front and back of the list are the same tip.
        Step(Duration());
    }
}

TEST_F(FloatingTips, FortyTipsAllPlayAndThePoolKeepsThirtyTwo) {
    for (int i = 0; i < 40; ++i) TipWithIconComponent::ShowMoneyTip(Ahead(), "+1", true);
    EXPECT_EQ(TipWithIconComponent::playingCount(), 40);
    // The extra 0.1 s is five frames, enough for the last tips to finish and be handed back.
    Step(Duration() + 0.1f);
    EXPECT_EQ(TipWithIconComponent::playingCount(), 0);
    EXPECT_EQ(TipWithIconComponent::pooledCount(), TipWithIconComponent::POOL_MAX_SIZE);
    // Tips beyond the pool's size leave the panel altogether instead of staying on it as hidden
    // children.
    EXPECT_EQ(TipWithIconComponent::worldPanel()->container()->numChildren(), TipWithIconComponent::POOL_MAX_SIZE);
    // Pooled tips are parked out of sight and come back for the next earnings.
    for (int i = 0; i < TipWithIconComponent::worldPanel()->container()->numChildren(); ++i)
        EXPECT_FALSE(TipWithIconComponent::worldPanel()->container()->GetChildAt(i)->visible);
    TipWithIconComponent::ShowDiamondTip(Ahead(), "+2", false);
    // A diamond tip takes an object that showed money before, so both kinds draw on one pool.
    EXPECT_EQ(TipWithIconComponent::pooledCount(), TipWithIconComponent::POOL_MAX_SIZE - 1);
}

// A bar as the farms get it: made through the maker the HUD installs, read where it is drawn.
class FarmBar : public GameWindows {
protected:
    void SetUp() override {
        GameWindows::SetUp();
        FarmProgressComponent::Install();
    }
    void TearDown() override {
        // The factory is static and would outlive the test, leaving later farms a maker whose UI
        // package is gone.
        GameLogic::Homeland::Farm::progressViewFactory = {};
        GameWindows::TearDown();
    }
    // The bars on the layer over the world.
    static std::vector<UI::Game::UIcomFarmProgressBar*> Drawn() {
        std::vector<UI::Game::UIcomFarmProgressBar*> bars;
        UIKit::GComponent* layer = FarmProgressComponent::RootLayer();
        // The cast gives null for any other kind of child on the layer, and those are skipped.
        for (int i = 0; i < layer->numChildren(); ++i)
            if (auto* bar = dynamic_cast<UI::Game::UIcomFarmProgressBar*>(layer->GetChildAt(i))) bars.push_back(bar);
        return bars;
    }
};

TEST_F(FarmBar, ShowsTimeLeftRewardAndFillForAnyTimes) {
    ASSERT_TRUE(GameLogic::Homeland::Farm::progressViewFactory);
    const std::size_t before = Drawn().size();
    std::unique_ptr<GameLogic::Homeland::IFarmProgressView> view = GameLogic::Homeland::Farm::progressViewFactory();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(Drawn().size(), before + 1);
    UI::Game::UIcomFarmProgressBar* bar = Drawn().back();
    // The fill is the share of time already gone: with 125 of 250 s left it is 50, with 3599 of
    // 3600 left it is 100/3600. A total of zero gives a full bar instead of a division by zero,
    // and -5 s counts as 0. Minutes run past the hour: 3700 s is 61:40.
    struct Case {
        int left, total, reward;
        const char* title;
        double fill;
    } cases[] = {{0, 60, 3, "00:00", 100.0},  {3599, 3600, 1, "59:59", 100.0 / 3600.0}, {125, 250, 2, "02:05", 50.0},
                 {3700, 7400, 1, "61:40", 50.0}, {0, 0, 1, "00:00", 100.0},            {-5, 60, 1, "00:00", 100.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        view->UpdateInfo(Vector3(0.f), c.left, c.total, c.reward);
        EXPECT_EQ(bar->Title->text(), c.title);
        EXPECT_EQ(bar->txtRewardCount->text(), "+" + std::to_string(c.reward));
        EXPECT_NEAR(bar->value(), c.fill, 1e-6);
    }
    // Hiding keeps the bar on the layer; destroying the view is what takes it off, so the count
    // returns to its start.
    view->Show(false);
    EXPECT_FALSE(bar->visible);
    view.reset();
    EXPECT_EQ(Drawn().size(), before) << "the bar goes with its farm's view";
}

} // namespace
} // namespace uitest

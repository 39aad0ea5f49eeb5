// What the window draws over and beside the scene, read back from its pixels on a virtual display:
// the simulated ads, a list cut to its bounds, the guide's dimmed mask with its hole, the floating
// "+" tip over the player and the coins flying to the money counter. Skips without a display.
#include "WindowFixture.h"
#include "tutorial/GuideManager.h"
#include "boot/BootFixture.h"
#include "boot/ScriptedPlayer.h"

#include "core/startup/GameProcedure.h"
#include "economy/piles/MoneyMatrix.h"
#include "economy/player/Player.h"
#include "platform/ads/AdNetwork.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/frontend/DesktopWindow.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/Window.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/hud/TipWithIconComponent.h"
#include "ui/windows/GuideWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

using boottest::BootTest;

struct Pixel {
    int r, g, b;
    int sum() const { return r + g + b; }
};

struct Box {
    int x0, y0, x1, y1; // window pixels, [x0, x1) x [y0, y1)
};

class DrawTest : public windowtest::WithWindow<BootTest> {
protected:
    void AfterWindowClosed() override { adsim::AdNetwork::ResetForTests(); }

    bool BootToTheGame() {
        LoadFirstScene();
        if (!RunUntil([] { return Current<GameProcedure>() && GameLogic::Player::Player::inst() != nullptr; }, 2000,
                      scripted::kFrame))
            return false;
        for (int i = 0; i < 60; ++i) FrameAfterConsent(scripted::kFrame);
        return GameMainWindow::inst != nullptr;
    }
    // Frames without drawing (drawing each one is slow under the sanitizers), then one drawn.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(scripted::kFrame);
    }
    std::vector<std::uint8_t> Shot() { return window.Capture(); }

    Pixel At(const std::vector<std::uint8_t>& p, int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(window.width()) + static_cast<std::size_t>(x)) * 4;
        return {p[i], p[i + 1], p[i + 2]};
    }
    Box Clamp(Box b) const {
        return {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, window.width()), std::min(b.y1, window.height())};
    }
    // Pixels of the box for which `test` holds.
    int Count(const std::vector<std::uint8_t>& p, Box b, const std::function<bool(Pixel)>& test) const {
        b = Clamp(b);
        int n = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x)
                if (test(At(p, x, y))) ++n;
        return n;
    }
    // Pixels of the box that differ between two frames.
    int Changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, Box box) const {
        box = Clamp(box);
        int n = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                const Pixel p = At(a, x, y), q = At(b, x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) ++n;
            }
        return n;
    }
    static Box BoxOf(const UIKit::GObject& o) {
        const Vector2 a = o.LocalToGlobal({0, 0}), b = o.LocalToGlobal({o.width(), o.height()});
        return {static_cast<int>(std::floor(std::min(a.x, b.x))), static_cast<int>(std::floor(std::min(a.y, b.y))),
                static_cast<int>(std::ceil(std::max(a.x, b.x))), static_cast<int>(std::ceil(std::max(a.y, b.y)))};
    }
    static UIKit::GObject* FindVisible(UIKit::GObject& o, const std::string& name) {
        if (!o.visible) return nullptr;
        if (o.name == name) return &o;
        if (auto* c = dynamic_cast<UIKit::GComponent*>(&o))
            for (int i = 0; i < c->numChildren(); ++i)
                if (UIKit::GObject* hit = FindVisible(*c->GetChildAt(i), name)) return hit;
        return nullptr;
    }
    static UIKit::GObject* FindOnStage(const std::string& name) {
        for (UIKit::Window* w : UIKit::GRoot::inst().windows())
            if (UIKit::GObject* hit = FindVisible(*w, name)) return hit;
        return nullptr;
    }
    Vector2 OnScreen(const Vector3& world) const {
        const Camera* camera = Camera::main() != nullptr ? Camera::main() : Camera::allCameras().front();
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, static_cast<float>(Screen::height()) - s.y};
    }

};

// The network's panel: a dark plate (41, 41, 51) with light letters.
bool AdPlate(Pixel p) { return std::abs(p.r - 41) < 6 && std::abs(p.g - 41) < 6 && std::abs(p.b - 51) < 6; }
bool Light(Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; }

TEST_F(DrawTest, APlayingAdCoversTheScreenWithItsPanelAndAShownBannerDrawsItsStrip) {
    ASSERT_TRUE(BootToTheGame());
    const int w = window.width(), h = window.height();
    const Box middle{w / 4, h / 3, w * 3 / 4, h * 2 / 3};
    EXPECT_LT(Count(Shot(), middle, AdPlate), (middle.x1 - middle.x0) * (middle.y1 - middle.y0) / 10) << "no panel before the ad";

    std::shared_ptr<adsim::FullScreenAd> ad;
    adsim::FullScreenAd::LoadInterstitial("draw-test", [&](std::shared_ptr<adsim::FullScreenAd> loaded, auto) { ad = loaded; });
    ASSERT_TRUE(RunUntil([&] { return ad != nullptr; }, 200));
    ad->Show();
    Frame();
    const std::vector<std::uint8_t> playing = Shot();
    window.SaveScreenshot(std::filesystem::path(HATCH_TEST_BINARY_DIR) / "draw-ad.png");
    // Nearly all of the middle is the plate, and the title and seconds give it light letters.
    const int area = (middle.x1 - middle.x0) * (middle.y1 - middle.y0);
    EXPECT_GT(Count(playing, middle, AdPlate), area * 8 / 10);
    EXPECT_GT(Count(playing, {0, 0, w, h}, Light), 200);
    EXPECT_GT(Count(playing, {0, 0, w / 10, h / 10}, AdPlate), w * h / 100 * 9 / 10) << "the panel reaches the corners";

    Frames(240); // the show lasts three seconds
    EXPECT_FALSE(ad->showing());
    EXPECT_LT(Count(Shot(), middle, AdPlate), area / 10) << "the panel goes with the ad";

    adsim::BannerView banner("draw-banner");
    banner.Load();
    ASSERT_TRUE(RunUntil([&] { return banner.loaded(); }, 200));
    Frame();
    const int strip = adsim::BannerView::HeightInPixels();
    ASSERT_GT(strip, 10);
    const std::vector<std::uint8_t> shown = Shot();
    window.SaveScreenshot(std::filesystem::path(HATCH_TEST_BINARY_DIR) / "draw-banner.png");
    const Box bottom{0, h - strip + 2, w, h - 2};
    const int bottomArea = (bottom.x1 - bottom.x0) * (bottom.y1 - bottom.y0);
    EXPECT_GT(Count(shown, bottom, AdPlate), bottomArea * 7 / 10);
    EXPECT_GT(Count(shown, bottom, Light), 20) << "the strip says Ad";
    EXPECT_LT(Count(shown, {0, h - strip - 40, w, h - strip - 4}, AdPlate), w * 36 / 10) << "nothing above the strip";
    banner.Hide();
    Frame();
    EXPECT_LT(Count(Shot(), bottom, AdPlate), bottomArea / 10);
}

TEST_F(DrawTest, TheAchievementListDrawsNothingBelowItsBottomEdge) {
    ASSERT_TRUE(BootToTheGame());
    WindowManager::Open(WindowId::ACHIEVEMENT);
    Frames(40);
    auto* list = dynamic_cast<UIKit::GComponent*>(FindOnStage("lstAchievementPiece"));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->numChildren(), 0);
    const Box inside = BoxOf(*list);
    // The rows run on past the list's bottom: there is something to cut.
    int below = inside.y1;
    for (int i = 0; i < list->numChildren(); ++i)
        below = std::max(below, BoxOf(*list->GetChildAt(i)).y1);
    ASSERT_GT(below, inside.y1 + 20) << "the shipped list holds more rows than it shows";

    const std::vector<std::uint8_t> with = Shot();
    window.SaveScreenshot(std::filesystem::path(HATCH_TEST_BINARY_DIR) / "draw-achievements.png");
    list->visible = false;
    const std::vector<std::uint8_t> without = Shot();
    list->visible = true;
    const Box under{inside.x0, inside.y1 + 1, inside.x1, std::min(below, window.height())};
    EXPECT_GT(Changed(with, without, inside), 100) << "the rows are drawn inside the list";
    EXPECT_EQ(Changed(with, without, under), 0) << "a row shows below the list";
}

TEST_F(DrawTest, TheGuidesMaskDimsAroundItsHoleOverTheTarget) {
    ASSERT_TRUE(BootToTheGame());
    UIKit::GObject* target = FindOnStage("comMoneyCounter");
    ASSERT_NE(target, nullptr);
    const std::vector<std::uint8_t> before = Shot();
    GuideWindow::ShowGuide(target, {}, true, false);
    Frames(static_cast<int>(GuideWindow::MASK_TWEEN_DURATION / scripted::kFrame) + 10);
    const std::vector<std::uint8_t> guided = Shot();
    window.SaveScreenshot(std::filesystem::path(HATCH_TEST_BINARY_DIR) / "draw-guide-mask.png");

    const Box hole = BoxOf(*target);
    // The left part: the finger points at the target's middle from above.
    const Box inner{hole.x0 + 3, hole.y0 + 3, hole.x0 + (hole.x1 - hole.x0) * 2 / 5, hole.y1 - 3};
    const int innerArea = (inner.x1 - inner.x0) * (inner.y1 - inner.y0);
    EXPECT_LT(Changed(before, guided, inner), innerArea / 10) << "the target shows undimmed through the hole";
    // Around the hole everything is darker than it was.
    const int w = window.width(), h = window.height();
    int darker = 0, samples = 0;
    for (int y = 0; y < h; y += 13)
        for (int x = 0; x < w; x += 13) {
            if (x >= hole.x0 - 4 && x < hole.x1 + 4 && y >= hole.y0 - 4 && y < hole.y1 + 4) continue;
            ++samples;
            if (At(guided, x, y).sum() < At(before, x, y).sum() * 7 / 10 + 3) ++darker;
        }
    EXPECT_GT(darker, samples * 9 / 10) << "the layer dims the screen around the hole";
}

TEST_F(DrawTest, APickedUpCoinPileShowsAPlusTipOverThePlayerAndFlyingCoinsHeadForTheMoneyIcon) {
    ASSERT_TRUE(BootToTheGame());
    GameLogic::MoneyMatrix* pile = nullptr;
    for (GameLogic::MoneyMatrix* m : Object::FindObjectsOfType<GameLogic::MoneyMatrix>())
        if (m->gameObject()->activeInHierarchy()) pile = m;
    ASSERT_NE(pile, nullptr) << "the sale office keeps a coin pile";
    // What a sale leaves; the player then walks onto it.
    const Vector3 at = pile->transform()->position();
    pile->AddMoney(BigInteger(40), at, false);
    scripted::ScriptedPlayer player([this] { Frame(scripted::kFrame); });
    ASSERT_TRUE(player.WalkTo(at) && player.Until([&] { return pile->TotalMoney().Sign() == 0; }, 5.f));
    player.Stand(0.2f);
    ASSERT_GT(TipWithIconComponent::playingCount(), 0) << "no \"+\" tip after the pickup";
    const std::vector<std::uint8_t> tip = Shot();
    window.SaveScreenshot(std::filesystem::path(HATCH_TEST_BINARY_DIR) / "draw-tip.png");
    const Vector2 head = OnScreen(scripted::ScriptedPlayer::position() + Vector3(0.f, 2.f, 0.f));
    player.Stand(4.f);
    ASSERT_EQ(TipWithIconComponent::playingCount(), 0);
    const std::vector<std::uint8_t> gone = Shot();
    const Box over{static_cast<int>(head.x) - 120, static_cast<int>(head.y) - 160, static_cast<int>(head.x) + 120,
                   static_cast<int>(head.y) + 40};
    EXPECT_GT(Changed(tip, gone, over), 60) << "the tip is drawn over the player";

    // A task's reward flies coins from a point of the screen to the money counter. The first
    // guide's line is of the coins' gold: it goes, so only the coins are counted.
    Tutorial::GuideManager::inst().HideGuideLine();
    Frames(1);
    UIKit::GObject* icon = FindOnStage("comMoneyCounter");
    ASSERT_NE(icon, nullptr);
    const Box counter = BoxOf(*icon);
    const Vector2 goal((counter.x0 + counter.x1) * 0.5f, (counter.y0 + counter.y1) * 0.5f);
    // Where gold coins are that were not there before the effect (the counters and the guide line
    // have gold of their own).
    auto gold = [](Pixel c) { return c.r > 220 && c.g > 170 && c.g < 225 && c.b < 70; };
    const std::vector<std::uint8_t> base = Shot();
    GameMainWindow::inst->PlayMoneyEffect(Vector2(goal.x + 200.f, goal.y + 500.f) / UIKit::GRoot::inst().contentScaleFactor());
    auto coins = [&](const std::vector<std::uint8_t>& p) -> std::optional<float> {
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < window.height(); ++y)
            for (int x = 0; x < window.width(); ++x)
                if (gold(At(p, x, y)) && !gold(At(base, x, y))) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        if (n < 20) return std::nullopt;
        return std::hypot(static_cast<float>(sx / n) - goal.x, static_cast<float>(sy / n) - goal.y);
    };
    Frames(8);
    const std::optional<float> early = coins(Shot());
    window.SaveScreenshot(std::filesystem::path(HATCH_TEST_BINARY_DIR) / "draw-coins.png");
    Frames(12);
    const std::optional<float> late = coins(Shot());
    ASSERT_TRUE(early.has_value()) << "no coins fly";
    ASSERT_TRUE(late.has_value()) << "the coins are gone too soon";
    EXPECT_LT(*late, *early - 50.f) << "the coins do not fly to the counter";
}

// A greyed button greys what it holds too: its gold star shows no colour, so it does not look pressable.
TEST_F(DrawTest, AGreyedButtonDrawsItsIconInGrey) {
    ASSERT_TRUE(BootToTheGame());
    UIKit::GObject* button = GameMainWindow::inst->GetUIObject("btnAchievement");
    ASSERT_NE(button, nullptr);
    button->visible = true; // shown here before its feature opens
    Frames(1);
    const Box box = BoxOf(*button);
    auto gold = [](Pixel p) { return p.r > 150 && p.r - p.b > 80; };
    const int area = (box.x1 - box.x0) * (box.y1 - box.y0);
    ASSERT_GT(Count(Shot(), box, gold), area / 10) << "the achievement button's star is drawn in gold";
    button->grayed = true;
    Frames(1);
    EXPECT_LT(Count(Shot(), box, gold), area / 100) << "the greyed button's star keeps its colour";
}

} // namespace

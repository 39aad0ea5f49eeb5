// The desktop window on a virtual display: it draws the factory, the player and the HUD where the
// camera and the UI layout put them, a mouse drag walks the player, and a click reaches a HUD
// button through the hit test. Skips when no display can be had.
#include "WindowFixture.h"
#include "boot/BootFixture.h"
#include "boot/ScriptedPlayer.h"

#include "core/startup/GameProcedure.h"
#include "economy/player/Player.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/frontend/DesktopWindow.h"
#include "platform/ui/Dump.h"
#include "platform/ui/Window.h"
#include "economy/productionline/ProductionLine.h"
#include "economy/productionline/Workbench.h"
#include "economy/shop/EggShop.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/windows/GuideWindow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace {

using boottest::BootTest;

struct Pixel {
    int r, g, b;
};

class WindowTest : public windowtest::WithWindow<BootTest> {
protected:

    bool BootToTheGame() {
        LoadFirstScene();
        if (!RunUntil([] { return Current<GameProcedure>() && GameLogic::Player::Player::inst() != nullptr; }, 2000,
                      scripted::kFrame))
            return false;
        for (int i = 0; i < 60; ++i) FrameAfterConsent(scripted::kFrame);
        // Booted without drawing (drawing every frame in a sanitizer build is slow); from here on
        // each frame is drawn.
        Engine::SetFrontEnd([this] { window.Frame(); });
        for (int i = 0; i < 30; ++i) Frame(scripted::kFrame);
        return true;
    }

    Pixel At(int x, int y) const {
        const auto& p = window.capturedPixels();
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(window.width()) + static_cast<std::size_t>(x)) * 4;
        return {p[i], p[i + 1], p[i + 2]};
    }
    // Where the player's body shows on screen, in window pixels from the top left.
    Vector2 PlayerOnScreen() const {
        const Vector3 body = scripted::ScriptedPlayer::position() + Vector3(0.f, 0.9f, 0.f);
        const Camera* camera = Camera::main() != nullptr ? Camera::main() : Camera::allCameras().front();
        const Vector3 s = camera->WorldToScreenPoint(body);
        return {s.x, static_cast<float>(Screen::height()) - s.y};
    }
    bool BlueNear(Vector2 at) const {
        int blue = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) {
                const int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy;
                if (x < 0 || y < 0 || x >= window.width() || y >= window.height()) continue;
                const Pixel p = At(x, y);
                if (p.b > p.r + 60 && p.b > p.g + 30) ++blue;
            }
        return blue > 20;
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
    void Mouse(Uint32 type, Vector2 at) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(at.x);
            e.motion.y = static_cast<Sint32>(at.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(at.x);
            e.button.y = static_cast<Sint32>(at.y);
        }
        window.HandleEvent(e);
    }
    void Save(const char* name) { window.SaveScreenshot(std::filesystem::path(HATCH_TEST_BINARY_DIR) / name); }

};

TEST_F(WindowTest, TheWindowShowsTheFactoryTheHudAndThePlayerAndADragWalksHim) {
    ASSERT_TRUE(BootToTheGame());
    Save("window-first.png");
    ASSERT_EQ(window.capturedPixels().size(), static_cast<std::size_t>(window.width() * window.height() * 4));

    // Not blank: the sky, the ground, the machines and the HUD give many colours.
    std::set<int> colours;
    for (int y = 0; y < window.height(); y += 7)
        for (int x = 0; x < window.width(); x += 7) {
            const Pixel p = At(x, y);
            colours.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
        }
    EXPECT_GT(colours.size(), 12u);

    // The money counter's text is drawn inside its rectangle (text is dark over the scene).
    UIKit::GObject* money = FindOnStage("comMoneyCounter");
    ASSERT_NE(money, nullptr);
    const Vector2 a = money->LocalToGlobal({0, 0}), b = money->LocalToGlobal({money->width(), money->height()});
    int dark = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
            const Pixel p = At(x, y);
            if (p.r + p.g + p.b < 120) ++dark;
        }
    EXPECT_GT(dark, 20) << "no text in the money counter at " << a.x << "," << a.y;

    // The player's blue body is where the camera sees him.
    const Vector2 before = PlayerOnScreen();
    EXPECT_TRUE(BlueNear(before)) << "no player at " << before.x << "," << before.y;

    // A drag from a spot of the scene no UI takes, to the right: he walks to +x.
    Vector2 start(window.width() * 0.5f, window.height() * 0.62f);
    while (frontend::PointerInput::InteractiveAt(start) != nullptr && start.y > 50.f) start.y -= 20.f;
    ASSERT_EQ(frontend::PointerInput::InteractiveAt(start), nullptr);
    const Vector3 from = scripted::ScriptedPlayer::position();
    const std::vector<std::uint8_t> first = window.capturedPixels();
    Mouse(SDL_MOUSEBUTTONDOWN, start);
    Mouse(SDL_MOUSEMOTION, start + Vector2(70, 0));
    for (int i = 0; i < 50; ++i) Frame(scripted::kFrame);
    Mouse(SDL_MOUSEBUTTONUP, start + Vector2(70, 0));
    for (int i = 0; i < 5; ++i) Frame(scripted::kFrame);
    const Vector3 to = scripted::ScriptedPlayer::position();
    EXPECT_GT(to.x - from.x, 2.f) << "the drag did not walk the player";
    Save("window-after-drag.png");
    // The camera follows him: he stays in view while the factory slides past.
    EXPECT_TRUE(BlueNear(PlayerOnScreen()));
    const auto& second = window.capturedPixels();
    ASSERT_EQ(second.size(), first.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < first.size(); i += 4)
        if (std::abs(first[i] - second[i]) + std::abs(first[i + 1] - second[i + 1]) + std::abs(first[i + 2] - second[i + 2]) > 30)
            ++changed;
    EXPECT_GT(changed, first.size() / 4 / 20) << "the view did not follow the walk";
}

TEST_F(WindowTest, AClickOnAHudButtonReachesItsHandler) {
    ASSERT_TRUE(BootToTheGame());
    UIKit::GObject* button = FindOnStage("btnSetting");
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    const UIKit::EventCallback onClick([&clicks](UIKit::EventContext*) { ++clicks; });
    button->onClick.Add(onClick);
    const Vector2 centre = button->LocalToGlobal({button->width() / 2, button->height() / 2});
    ASSERT_EQ(frontend::PointerInput::InteractiveAt(centre), button);
    Mouse(SDL_MOUSEBUTTONDOWN, centre);
    Frame(scripted::kFrame);
    Mouse(SDL_MOUSEBUTTONUP, centre);
    Frame(scripted::kFrame);
    EXPECT_EQ(clicks, 1);
    button->onClick.Remove(onClick);
}

// A new game played with the mouse alone: drags walk the player to the shop and the bench, clicks
// refresh, buy and put the egg, and two clicks on Incubate go through the guide's mask (the first
// closes it, the second incubates). On the way the guide line shows between him and the shop.
class GuidedWindowTest : public WindowTest {
protected:
    Vector2 OnScreen(const Vector3& world) const {
        const Camera* camera = Camera::main() != nullptr ? Camera::main() : Camera::allCameras().front();
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, static_cast<float>(Screen::height()) - s.y};
    }
    // Holds a drag from a free point of the screen toward the target until the player stands on it.
    bool DragTo(const Vector3& target, int maxFrames = 600) {
        Vector2 start(window.width() * 0.5f, window.height() * 0.5f);
        while (frontend::PointerInput::InteractiveAt(start) != nullptr && start.y > 50.f) start.y -= 20.f;
        if (frontend::PointerInput::InteractiveAt(start) != nullptr) return false;
        Mouse(SDL_MOUSEBUTTONDOWN, start);
        bool arrived = false;
        for (int i = 0; i < maxFrames && !arrived; ++i) {
            const Vector3 at = scripted::ScriptedPlayer::position();
            const Vector2 d(target.x - at.x, target.z - at.z);
            const float distance = std::sqrt(d.x * d.x + d.y * d.y);
            if (distance < 0.3f) {
                arrived = true;
                break;
            }
            const float tilt = std::min(1.f, distance / 0.5f);
            const float r = frontend::PointerInput::kJoystickRadius;
            Mouse(SDL_MOUSEMOTION, start + Vector2(d.x / distance * tilt * r, -d.y / distance * tilt * r));
            Frame(scripted::kFrame);
        }
        Mouse(SDL_MOUSEBUTTONUP, start);
        Frame(scripted::kFrame);
        return arrived;
    }
    // A click at the centre of where the object is drawn, when that is what a press there touches.
    bool Click(UIKit::GObject* o) {
        if (o == nullptr) return false;
        const Vector2 at = o->LocalToGlobal({o->width() / 2.f, o->height() / 2.f});
        UIKit::GObject* hit = frontend::PointerInput::InteractiveAt(at);
        bool within = false;
        for (UIKit::GObject* h = hit; h != nullptr; h = h->parent()) within = within || h == o;
        if (!within) return false;
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Frame(scripted::kFrame);
        Mouse(SDL_MOUSEBUTTONUP, at);
        Frame(scripted::kFrame);
        return true;
    }
    static UIKit::GObject* HudButton(int index) {
        return GameMainWindow::inst != nullptr ? GameMainWindow::inst->GetUIObject("lstButton")
                                                     ? static_cast<UIKit::GComponent*>(GameMainWindow::inst->GetUIObject("lstButton"))->GetChildAt(index)
                                                     : nullptr
                                               : nullptr;
    }
    bool WaitFor(const std::function<bool()>& pred, int frames, float dt = scripted::kFrame) {
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            Frame(dt);
        }
        return pred();
    }
    // Pixels of the guide line's yellow near the middle of the segment between two screen points.
    int LinePixelsBetween(Vector2 a, Vector2 b) const {
        int n = 0;
        for (float t = 0.25f; t <= 0.75f; t += 0.05f) {
            const Vector2 c = a + (b - a) * t;
            for (int dy = -8; dy <= 8; ++dy)
                for (int dx = -8; dx <= 8; ++dx) {
                    const int x = static_cast<int>(c.x) + dx, y = static_cast<int>(c.y) + dy;
                    if (x < 0 || y < 0 || x >= window.width() || y >= window.height()) continue;
                    const Pixel p = At(x, y);
                    if (p.r > 170 && p.g > 130 && p.b < 110 && p.r - p.b > 110) ++n;
                }
        }
        return n;
    }
};

TEST_F(GuidedWindowTest, ANewGameIsPlayedWithTheMouseThroughTheFirstGuidesMaskToItsFirstSpawner) {
    ASSERT_TRUE(BootToTheGame());
    GameLogic::EggShop* shop = GameLogic::EggShop::inst();
    auto* line = GameLogic::ProductionLine::ProductionLineManager::inst().GetLine(1);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(line, nullptr);
    GameLogic::ProductionLine::Workbench* bench = line->Workbenches()[0].get();

    // The shop step: the line runs from the player to the shop.
    Frame(scripted::kFrame);
    Save("window-guide-line.png");
    const Vector2 player = PlayerOnScreen();
    const Vector2 shopAt = OnScreen(shop->transform()->position());
    EXPECT_GT(LinePixelsBetween(player, shopAt), 30) << "no guide line between " << player.x << "," << player.y
                                                     << " and the shop at " << shopAt.x << "," << shopAt.y;

    ASSERT_TRUE(DragTo(shop->_optionTrigger->transform()->position())) << "the drag did not walk him to the shop";
    ASSERT_TRUE(WaitFor([] { return HudButton(0) != nullptr && HudButton(0)->visible; }, 100));
    ASSERT_TRUE(Click(HudButton(0))) << "Refresh";
    ASSERT_TRUE(WaitFor([] { return HudButton(1) != nullptr && HudButton(1)->visible; }, 150));
    ASSERT_TRUE(Click(HudButton(1))) << "Buy";
    ASSERT_TRUE(WaitFor([] { return GameLogic::Player::Player::inst()->IsPlayerCurPickUpEgg(); }, 50));

    ASSERT_TRUE(DragTo(bench->OptionTrigger()->transform()->position())) << "the drag did not walk him to the bench";
    ASSERT_TRUE(WaitFor([] { return HudButton(2) != nullptr && HudButton(2)->visible; }, 100));
    ASSERT_TRUE(Click(HudButton(2))) << "Put";
    ASSERT_NE(bench->CurEgg(), nullptr);

    // The egg hatches; the mask comes over the Incubate button.
    ASSERT_TRUE(WaitFor([] {
        auto* mask = WindowManager::GetWindow<GuideWindow>(WindowId::GUIDE);
        return mask != nullptr && mask->target() != nullptr && mask->target()->name == "btnIncubate";
    }, 400, 0.1f));
    for (int i = 0; i < 20; ++i) Frame(scripted::kFrame); // the mask's tween
    UIKit::GObject* incubate = HudButton(3);
    const Vector2 at = incubate->LocalToGlobal({incubate->width() / 2.f, incubate->height() / 2.f});
    ASSERT_NE(frontend::PointerInput::InteractiveAt(at), nullptr);
    EXPECT_EQ(frontend::PointerInput::InteractiveAt(at)->name, "graTouchArea") << "the mask takes the first click";
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Frame(scripted::kFrame);
    Mouse(SDL_MOUSEBUTTONUP, at);
    ASSERT_TRUE(WaitFor([] { return WindowManager::GetWindow(WindowId::GUIDE) == nullptr; }, 50));
    ASSERT_TRUE(Click(incubate)) << "Incubate under the closed mask";
    ASSERT_TRUE(WaitFor([bench] { return bench->CurEggSpawner() != nullptr; }, 50));
    Save("window-first-spawner.png");

    // What the screen shows: 30 coins left of the 100 after the refresh and the egg.
    const std::string dump = UIKit::DumpVisibleTree();
    const auto counter = dump.find("comMoneyCounter");
    ASSERT_NE(counter, std::string::npos);
    EXPECT_NE(dump.substr(counter, 300).find("\"30\""), std::string::npos) << dump.substr(counter, 300);
}

} // namespace


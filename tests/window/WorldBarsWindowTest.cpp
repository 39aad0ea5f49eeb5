// The homeland in the desktop window on a virtual display: a built farm's bar is drawn over the
// farm, where the bar sits on the UI root. Skips when no display can be had.
#include "WindowFixture.h"
#include "boot/GameFixture.h"

#include "core/runtime/CommandManager.h"
#include "economy/wallet/MoneyManager.h"
#include "homeland/Farm.h"
#include "homeland/FarmManager.h"
#include "platform/frontend/DesktopWindow.h"
#include "platform/ui/Window.h"
#include "ui/bindings/GameBinder.h"
#include "ui/hud/FarmProgressComponent.h"

#include <gtest/gtest.h>

namespace {

using boottest::GameTest;
using scripted::ScriptedPlayer;

class WorldBarsWindowTest : public windowtest::WithWindow<GameTest> {
protected:

    // Pixels of the bar's fill green inside the object's rectangle on screen.
    int FillGreenIn(const UIKit::GObject& o) const {
        const Vector2 a = o.LocalToGlobal({0, 0}), b = o.LocalToGlobal({o.width(), o.height()});
        const auto& p = window.capturedPixels();
        int green = 0;
        for (int y = std::max(0, static_cast<int>(a.y)); y < std::min(window.height(), static_cast<int>(b.y)); ++y)
            for (int x = std::max(0, static_cast<int>(a.x)); x < std::min(window.width(), static_cast<int>(b.x)); ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(window.width()) +
                                       static_cast<std::size_t>(x)) * 4;
                // The fill is a bright green the ground's dull green is not.
                if (p[i + 1] > 180 && p[i] < 130 && p[i + 2] < 120) ++green;
            }
        return green;
    }

};

TEST_F(WorldBarsWindowTest, ABuiltFarmShowsItsBarOverIt) {
    ASSERT_TRUE(Boot());
    ScriptedPlayer p;
    CommandManager::inst().ExecuteCommand("FeatureManager.UnlockFeature", "Homeland");
    GameLogic::MoneyManager::inst().SetDiamondCount(1000);
    GameLogic::Homeland::Farm* farm = GameLogic::Homeland::FarmManager::inst().GetFarm(1);
    ASSERT_NE(farm, nullptr);
    ASSERT_TRUE(PayAt(p, farm->buildTrigger()));
    ASSERT_TRUE(farm->isBuilt);
    // Beside the farm, clear of its upgrade spot and its pile.
    ASSERT_TRUE(p.WalkTo(boottest::At(farm) + Vector3(-3.f, 0.f, -6.f)));
    // A third of the batch fills the bar; the last frames are drawn.
    p.Stand(static_cast<float>(farm->GetIncomeIntervalSeconds()) / 3.f);
    Engine::SetFrontEnd([this] { window.Frame(); });
    p.Stand(0.2f);
    UIKit::GComponent* layer = FarmProgressComponent::RootLayer();
    UI::Game::UIcomFarmProgressBar* bar = nullptr;
    for (int i = 0; i < layer->numChildren(); ++i)
        if (auto* b = dynamic_cast<UI::Game::UIcomFarmProgressBar*>(layer->GetChildAt(i)); b != nullptr && b->visible) bar = b;
    ASSERT_NE(bar, nullptr);
    window.SaveScreenshot(std::filesystem::path(HATCH_TEST_BINARY_DIR) / "window-farm-bar.png");
    EXPECT_GT(FillGreenIn(*bar), 100) << "no bar drawn at " << bar->x() << "," << bar->y();
}

} // namespace

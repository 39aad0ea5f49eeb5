// The guides that the main line starts later, played in the shipped game: the homeland guide leads
// the player by the line from the first road to the first farm, into the farmer house's window
// (the mask on the first farmer's button) and on to the first building, and a session quit halfway
// takes it up again where the homeland stands; the achievement guide points
// at the achievement button once an achievement waits for its diamonds, then into the window. Each
// step ends when the player does it, the game's time scale is normal however a guide ends, and a
// finished guide does not show again after a restart.
#include "HomelandSteps.h"

#include "core/runtime/CommandManager.h"
#include "core/startup/GameProcedure.h"
#include "economy/features/FeatureManager.h"
#include "economy/piles/DiamondTrigger.h"
#include "economy/player/Player.h"
#include "economy/wallet/MoneyManager.h"
#include "homeland/Building.h"
#include "homeland/BuildingManager.h"
#include "homeland/Farm.h"
#include "homeland/FarmManager.h"
#include "homeland/FarmerController.h"
#include "homeland/FarmerManager.h"
#include "homeland/Road.h"
#include "homeland/RoadManager.h"
#include "platform/engine/LineRenderer.h"
#include "tasks/AchievementManager.h"
#include "tutorial/GuideController.h"
#include "tutorial/GuideLine.h"
#include "tutorial/GuideManager.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/windows/AchievementWindow.h"
#include "ui/windows/GuideWindow.h"
#include "ui/windows/HomelandUpgradeWindow.h"

#include <gtest/gtest.h>

namespace boottest {
namespace {

using namespace GameLogic;
using namespace GameLogic::Homeland;
using scripted::ScriptedPlayer;

// What a main-line row does when it starts with this guide's command.
void RowStartsGuide(const std::string& tree) { CommandManager::inst().ExecuteCommand("GuideManager.StartGuide", tree); }
// The homeland's row opens the homeland before it starts the homeland's guide.
void RowOpensHomeland() {
    OpenHomeland();
    RowStartsGuide("GuideHomeland");
}

class LaterGuidesTest : public GameTest {
public:
    // Runs `play` with a fresh game in a child; its result is 0 when every step went as the guide says.
    template <class Play> void Guided(Play play) {
        ASSERT_EQ(PlayInChild(play, "the guided session"), 0) << "the guided session did not go as the guide says";
    }
};

// The first session: the guide starts with its row, the road is built, and the player quits.
int PlayHomelandGuideToTheRoad() {
    ScriptedPlayer p;
    MoneyManager::inst().SetDiamondCount(1000);
    Road* road = RoadManager::inst().GetRoad(1);
    Farm* farm = FarmManager::inst().GetFarm(1);
    if (road == nullptr || farm == nullptr) return 10;
    if (Tutorial::GuideManager::inst().IsGuideFinished("guide_homeland")) return 11;

    RowOpensHomeland();
    p.Stand(0.2f);
    if (!LinePointsAt(road->buildTrigger())) return 12;
    p.Stand(2.f); // waiting does not move the guide on
    if (!LinePointsAt(road->buildTrigger())) return 13;
    if (!GameTest::PayAt(p, road->buildTrigger()) || !RoadManager::inst().GetRoadRuntimeData(1)->isBuilt) return 14;
    p.Stand(0.2f);
    if (!LinePointsAt(farm->buildTrigger())) return 15;
    return 0;
}

// After the restart the row starts the guide again; it passes what is built and goes on from the farm.
int PlayHomelandGuideFromTheFarm() {
    ScriptedPlayer p;
    Farm* farm = FarmManager::inst().GetFarm(1);
    Building* building = BuildingManager::inst().GetBuilding(1);
    if (farm == nullptr || building == nullptr) return 10;
    // The farmers' house comes with farm 1.
    if (FarmerManager::inst().farmerController() != nullptr) return 30;
    if (Tutorial::GuideManager::inst().IsGuideFinished("guide_homeland")) return 11;
    RowOpensHomeland();
    p.Stand(0.2f);
    if (!LinePointsAt(farm->buildTrigger())) return 15;
    if (!GameTest::PayAt(p, farm->buildTrigger()) || !farm->isBuilt) return 16;
    p.Stand(0.2f);
    FarmerController* house = FarmerManager::inst().farmerController();
    if (house == nullptr) return 31;
    if (!LinePointsAt(house->trigger())) return 17;

    // In the farmer house the mask shows the first farmer's button; the line stays on the house.
    if (OpenHomelandWindowAt(p, house->trigger()) == nullptr) return 18;
    p.Stand(0.2f);
    UIKit::GObject* farmerPay = FirstFarmerPay();
    if (farmerPay == nullptr || GuideTarget() != farmerPay) return 20;
    if (!LinePointsAt(house->trigger())) return 21;
    // One tap in the mask closes it; the next reaches the button under it.
    if (!p.TapGuide()) return 30;
    if (Guide() != nullptr || FarmerManager::inst().GetFarmer(1) != nullptr) return 31;
    if (!p.Tap(farmerPay, "the first farmer's pay button")) return 32;
    p.Stand(0.2f);
    if (FarmerManager::inst().GetFarmer(1) == nullptr) return 22;
    if (Guide() != nullptr) return 23;
    if (!LinePointsAt(building->buildTrigger())) return 24;

    if (!CloseHomelandWindow(p)) return 25;
    if (!GameTest::PayAt(p, building->buildTrigger()) || !building->isBuilt) return 26;
    p.Stand(0.2f);
    if (!Tutorial::GuideManager::inst().IsGuideFinished("guide_homeland")) return 27;
    if (LineShown() || Guide() != nullptr) return 28;
    if (Time::timeScale() != 1.f) return 29;
    p.Stand(2.f); // the save pass after the finish
    return 0;
}

TEST_F(LaterGuidesTest, TheHomelandGuideLeadsFromTheFirstRoadToTheFirstBuildingAcrossARestartAndNeverShowsAgain) {
    Guided(PlayHomelandGuideToTheRoad);
    if (HasFatalFailure()) return;
    Guided(PlayHomelandGuideFromTheFarm);
    if (HasFatalFailure()) return;

    // The restart: the row that starts it runs again, and the finished guide ends at once.
    ASSERT_TRUE(Boot());
    EXPECT_TRUE(Tutorial::GuideManager::inst().IsGuideFinished("guide_homeland"));
    RowStartsGuide("GuideHomeland");
    ScriptedPlayer p;
    p.Stand(0.5f);
    auto* controller = Object::FindObjectOfType<Tutorial::GuideController>(true);
    ASSERT_NE(controller, nullptr);
    for (auto* tree : controller->runningGuideBehaviors()) EXPECT_NE(tree->gameObject()->name(), "GuideHomeland");
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

// Opens achievements as their row does and earns the first money goal.
bool AchievementWaits(ScriptedPlayer& p) {
    CommandManager::inst().ExecuteCommand("FeatureManager.UnlockFeature", "Achievement");
    RowStartsGuide("GuideAchievement");
    p.Stand(0.5f);
    if (Guide() != nullptr) return false; // nothing to claim yet: no mask
    MoneyManager::inst().AddMoney(BigInteger(100000));
    return p.Until([] { return AchievementManager::inst().HasWaitingGetRewardTask(); }, 5.f);
}

int PlayAchievementGuide() {
    ScriptedPlayer p;
    if (!AchievementWaits(p)) return 10;
    p.Stand(0.2f);
    GameMainWindow* hud = GameMainWindow::inst;
    if (hud == nullptr || GuideTarget() != hud->GetUIObject("btnAchievement")) return 11;
    // The mask takes the first tap; the button under it the next.
    if (!p.TapGuide()) return 20;
    if (WindowManager::IsOpened(WindowId::ACHIEVEMENT)) return 21;
    if (!p.Tap(hud->GetUIObject("btnAchievement"), "the achievement button")) return 22;
    if (!p.Until([] { return WindowManager::IsOpened(WindowId::ACHIEVEMENT); }, 3.f)) return 12;
    p.Stand(0.5f);
    auto* window = WindowManager::GetWindow<AchievementWindow>(WindowId::ACHIEVEMENT);
    if (window == nullptr || GuideTarget() != window->panel()->lstAchievementPiece) return 13;
    if (!p.TapGuide()) return 23;
    if (Guide() != nullptr) return 24;
    if (!p.TapIn(WindowId::ACHIEVEMENT, "btnClose")) return 25;
    if (!p.Until([] { return !WindowManager::IsOpened(WindowId::ACHIEVEMENT); }, 3.f)) return 14;
    p.Stand(0.5f);
    if (!Tutorial::GuideManager::inst().IsGuideFinished("guide_achievement")) return 15;
    if (Guide() != nullptr) return 16;
    if (Time::timeScale() != 1.f) return 17;
    return 0;
}

// The HUD is away when the mask should point at its button: the guide waits with no mask and the
// game running at its normal speed, and points at the button once the HUD is back.
int PlayAchievementGuideWithoutTheHud() {
    ScriptedPlayer p;
    WindowManager::Close(WindowId::GAME_MAIN, false);
    p.Stand(0.2f);
    if (WindowManager::GetWindow(WindowId::GAME_MAIN) != nullptr) return 10;
    if (!AchievementWaits(p)) return 11;
    p.Stand(0.5f);
    if (Tutorial::GuideManager::inst().IsGuideFinished("guide_achievement")) return 12;
    if (Guide() != nullptr) return 15;
    if (Time::timeScale() != 1.f) return 16;
    WindowManager::Open(WindowId::GAME_MAIN);
    if (!p.Until([] { return GuideTarget() != nullptr; }, 5.f)) return 17;
    GameMainWindow* hud = GameMainWindow::inst;
    if (hud == nullptr || GuideTarget() != hud->GetUIObject("btnAchievement")) return 18;
    return 0;
}

TEST_F(LaterGuidesTest, TheAchievementGuidePointsAtTheButtonAndTheListOnceAClaimWaits) {
    Guided(PlayAchievementGuide);
}

TEST_F(LaterGuidesTest, AnAchievementGuideThatCannotFindTheHudWaitsForItWithoutAMaskAndTheGameRunning) {
    Guided(PlayAchievementGuideWithoutTheHud);
}

} // namespace
} // namespace boottest

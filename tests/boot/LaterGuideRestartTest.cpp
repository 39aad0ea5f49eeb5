// The homeland and the achievement guides cut off at each of their steps by a clean quit or a
// kill, and started again in the same folder: the relaunch leads the player from what the saves
// hold to the guide's end. The game is set up where the main line starts each guide: the rows
// before it done, the first guide finished; the row itself starts the guide as it would.
//
// The achievement row (an income goal) still runs at the relaunch, so its restore starts the guide
// again; the homeland row is done by then (its goal is met at the first coins), so the launch
// itself starts the guide.
#include "GuideFollower.h"
#include "HomelandSteps.h"

#include "economy/features/FeatureManager.h"
#include "economy/piles/DiamondTrigger.h"
#include "economy/wallet/MoneyManager.h"
#include "homeland/Building.h"
#include "homeland/BuildingManager.h"
#include "homeland/Farm.h"
#include "homeland/FarmManager.h"
#include "homeland/FarmerController.h"
#include "homeland/FarmerManager.h"
#include "homeland/Road.h"
#include "homeland/RoadManager.h"
#include "tasks/AchievementManager.h"
#include "ui/windows/AchievementWindow.h"
#include "ui/windows/HomelandUpgradeWindow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace boottest {
namespace {

using namespace guided;
using namespace GameLogic::Homeland;
namespace fs = std::filesystem;

// A step of a guide: its name and whether the game stands there.
struct Step {
    const char* name;
    std::function<bool()> reached;
};

// What the tests need of a guide.
struct GuideCase {
    const char* guideId;
    int row;                     // the main-line row that starts it
    std::vector<Step> steps;     // in order; each is cut off once
    std::vector<bool> killAt;    // per step: a kill (else a clean quit)
    std::function<bool(ScriptedPlayer&)> followOnce;
};

bool RoadBuilt() { return RoadManager::inst().GetRoadRuntimeData(1) && RoadManager::inst().GetRoadRuntimeData(1)->isBuilt; }
bool FarmBuilt() { return FarmManager::inst().GetFarm(1) != nullptr && FarmManager::inst().GetFarm(1)->isBuilt; }
bool FarmerBuilt() { return FarmerManager::inst().GetFarmer(1) != nullptr; }

// One move of a player who follows the homeland guide.
bool FollowHomelandOnce(ScriptedPlayer& p) {
    if (MaskTarget() != nullptr && MaskTarget() == FirstFarmerPay())
        return p.TapGuide() && p.Tap(FirstFarmerPay(), "the first farmer's button") && p.Until(FarmerBuilt, 2.f);
    Road* road = RoadManager::inst().GetRoad(1);
    Farm* farm = FarmManager::inst().GetFarm(1);
    Building* building = BuildingManager::inst().GetBuilding(1);
    FarmerController* house = FarmerManager::inst().farmerController();
    if (HomelandWindow() != nullptr && !LinePointsAt(house->trigger())) return CloseHomelandWindow(p);
    if (LinePointsAt(road->buildTrigger())) return GuidedBoot::PayAt(p, road->buildTrigger());
    if (LinePointsAt(farm->buildTrigger())) return GuidedBoot::PayAt(p, farm->buildTrigger());
    if (LinePointsAt(building->buildTrigger())) return GuidedBoot::PayAt(p, building->buildTrigger());
    if (LinePointsAt(house->trigger())) {
        if (!p.WalkTo(At(house->trigger()))) return false;
        return p.Until([] { return MaskTarget() != nullptr; }, 5.f);
    }
    return false;
}

AchievementWindow* AchWindow() {
    return WindowManager::IsOpened(WindowId::ACHIEVEMENT) ? WindowManager::GetWindow<AchievementWindow>(WindowId::ACHIEVEMENT)
                                                          : nullptr;
}

// One move of a player who follows the achievement guide; he earns when nothing waits for a claim.
bool FollowAchievementOnce(ScriptedPlayer& p) {
    GameMainWindow* hud = GameMainWindow::inst;
    if (hud == nullptr) return false;
    if (MaskTarget() != nullptr && MaskTarget() == hud->GetUIObject("btnAchievement"))
        return p.TapGuide() && p.Tap(hud->GetUIObject("btnAchievement"), "the achievement button") && p.Until([] { return AchWindow() != nullptr; }, 3.f);
    if (AchievementWindow* w = AchWindow()) {
        if (MaskTarget() != nullptr && MaskTarget() == w->panel()->lstAchievementPiece) return p.TapGuide();
        p.Stand(0.5f);
        return p.Tap(w->panel()->btnClose, "the achievement window's Close") && p.Until([] { return AchWindow() == nullptr; }, 3.f);
    }
    if (!AchievementManager::inst().HasWaitingGetRewardTask()) {
        // What his factory would earn meanwhile.
        MoneyManager::inst().AddMoney(BigInteger(100000));
        return p.Until([] { return AchievementManager::inst().HasWaitingGetRewardTask(); }, 5.f) &&
               p.Until([] { return MaskTarget() != nullptr; }, 3.f);
    }
    return p.Until([] { return MaskTarget() != nullptr; }, 3.f);
}

GuideCase Homeland() {
    return {"guide_homeland", kHomelandRow,
            {{"started", [] { return LineShown(); }},
             {"road built", RoadBuilt},
             {"farm built", FarmBuilt},
             {"in the farmer house", [] { return MaskTarget() != nullptr && MaskTarget() == FirstFarmerPay(); }},
             {"farmer built", FarmerBuilt}},
            {false, true, false, true, false},
            FollowHomelandOnce};
}

GuideCase Achievement() {
    return {"guide_achievement", 1011,
            {{"started", [] { return FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::Achievement); }},
             {"a claim waits", [] {
                  GameMainWindow* hud = GameMainWindow::inst;
                  return hud != nullptr && MaskTarget() != nullptr && MaskTarget() == hud->GetUIObject("btnAchievement");
              }},
             {"in the window", [] { return AchWindow() != nullptr && MaskTarget() != nullptr; }},
             {"the list shown", [] { return AchWindow() != nullptr && MaskTarget() == nullptr; }}},
            {false, true, true, false},
            FollowAchievementOnce};
}

class LaterGuideRestartTest : public GuidedBoot {
public:
    // A game where the main line has reached the guide's row: written before the first boot.
    static void SetUpMainLineAt(int row) {
        ::TaskManager::SaveData tasks;
        for (int id = 1001; id < row; ++id) tasks.lstCompletedTasks.push_back(id);
        SaveManager::SaveData("TaskManager", tasks);
        Tutorial::GuideManager::SaveData guides;
        guides.guideBlackboard["guide_first_loop"] = true;
        SaveManager::SaveData("GuideManager", guides);
    }

    template <class Stop> static bool Follow(ScriptedPlayer& p, const GuideCase& g, Stop stop) {
        return FollowGuide(p, [&] { return g.followOnce(p); }, stop, 30);
    }

    // The first session: the row starts the guide; the player follows it to step k, then the
    // session quits (0) or waits to be killed.
    int PlayTo(const fs::path& data, const GuideCase& g, std::size_t k, int readyFd) {
        UseFolder(data);
        SetUpMainLineAt(g.row);
        if (!Boot()) return 2;
        ScriptedPlayer p;
        MoneyManager::inst().SetDiamondCount(1000);
        FeatureManager::inst().UnlockFeature(FeatureEnum::Task);
        if (!p.Until([&] { return ::TaskManager::inst().IsTaskRunning(g.row); }, 5.f)) return 3;
        // The set-up is on disk before play, as the first guide's end would have put it there.
        SaveAll();
        if (!Follow(p, g, g.steps[k].reached)) {
            std::fprintf(stderr, "%s: did not reach \"%s\"\n", g.guideId, g.steps[k].name);
            return 4;
        }
        if (readyFd < 0) {
            SaveAll();
            return 0;
        }
        return WaitToBeKilled(readyFd, 5);
    }

    int Finish(const fs::path& data, const GuideCase& g) {
        if (!BootIn(data, kFirstDay.AddSeconds(600))) return 2;
        ScriptedPlayer p;
        if (Finished(g.guideId)) return 3;
        if (!Follow(p, g, [&] { return Finished(g.guideId); })) {
            auto* controller = Object::FindObjectOfType<Tutorial::GuideController>(true);
            std::string trees;
            for (auto* tree : controller->runningGuideBehaviors()) trees += tree->gameObject()->name() + " ";
            std::fprintf(stderr, "%s: the relaunched guide did not lead to its end (running: %s; claim waits: %d)\n",
                         g.guideId, trees.c_str(), AchievementManager::inst().HasWaitingGetRewardTask() ? 1 : 0);
            return 4;
        }
        p.Stand(0.5f);
        if (!NoGuideShows()) return 5;
        return 0;
    }

    void CutOffAtEveryStep(const GuideCase& g) {
        for (std::size_t k = 0; k < g.steps.size(); ++k) {
            const bool kill = g.killAt[k];
            SCOPED_TRACE(std::string(kill ? "killed at \"" : "quit at \"") + g.steps[k].name + "\"");
            const fs::path folder = dataDir / (std::string(g.guideId) + "_" + std::to_string(k));
            if (!kill) {
                ASSERT_EQ(InChild([&] { return PlayTo(folder, g, k, -1); }), 0);
            } else {
                const Killed game = KillWhenReady([&](int readyFd) { return PlayTo(folder, g, k, readyFd); });
                ASSERT_TRUE(game.reached) << "the session ended before the step";
            }
            EXPECT_EQ(InChild([&] { return Finish(folder, g); }), 0);
        }
    }
};

TEST_F(LaterGuideRestartTest, TheHomelandGuideLeadsToItsEndFromEveryStepAfterAQuitOrAKill) { CutOffAtEveryStep(Homeland()); }

TEST_F(LaterGuideRestartTest, TheAchievementGuideLeadsToItsEndFromEveryStepAfterAQuitOrAKill) {
    CutOffAtEveryStep(Achievement());
}

} // namespace
} // namespace boottest

// A new game led by the first guide: the line points at each place in turn, the mask at the HUD's
// buttons while the egg incubates, each step ends when the scripted player does it, and the last
// one opens the task strip. A restart in the same folder does not show the finished guide again.
#include "GameFixture.h"

#include "core/startup/GameProcedure.h"
#include "economy/features/FeatureManager.h"
#include "economy/piles/MoneyMatrix.h"
#include "economy/player/Player.h"
#include "economy/productionline/BoxGroup.h"
#include "economy/productionline/EggCollector.h"
#include "economy/productionline/EggSaleOffice.h"
#include "economy/productionline/ProductionLine.h"
#include "economy/productionline/Workbench.h"
#include "economy/shop/EggShop.h"
#include "platform/engine/LineRenderer.h"
#include "platform/lang/DateTime.h"
#include "tutorial/GuideController.h"
#include "tutorial/GuideLine.h"
#include "tutorial/GuideManager.h"
#include "ui/framework/WindowManager.h"
#include "ui/windows/GuideWindow.h"

#include <gtest/gtest.h>


namespace boottest {
namespace {

using namespace GameLogic;
using scripted::ScriptedPlayer;

class GuidedLoopTest : public GameTest {};

// The guided first loop; 0 when every step went as the guide says (it runs in a child).
int PlayGuidedLoop() {
    ScriptedPlayer p;
    EggShop* shop = EggShop::inst();
    auto* bench = Bench(1, 0);
    EggCollector* collector = CollectorOf(1);
    auto* office = Office();
    if (shop == nullptr || bench == nullptr || collector == nullptr || office == nullptr) return 10;
    if (Tutorial::GuideManager::inst().IsGuideFinished("guide_first_loop")) return 11;
    if (FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::Task)) return 12;

    if (!LinePointsAt(shop)) return 13;
    if (!GameTest::BuyFirstEgg(p)) return 14;
    p.Stand(0.2f);
    if (!LinePointsAt(bench)) return 16;

    if (!GameTest::PutEggOn(p, bench)) return 17;
    p.Stand(0.2f);
    // While the egg incubates the line stays on the bench; the mask comes with the Incubate button.
    if (!LinePointsAt(bench) || Guide() != nullptr) return 18;
    if (!p.Until([] { return ScriptedPlayer::Shown(scripted::Incubate); }, 120.f)) return 18;
    p.Stand(0.2f);
    GuideWindow* guide = Guide();
    if (guide == nullptr || guide->target() == nullptr || guide->target()->name != "btnIncubate") return 18;

    // One tap in the mask closes it, the next incubates.
    if (!p.TapGuide()) return 31;
    if (!p.Press(scripted::Incubate)) return 32;
    p.Stand(0.5f);
    if (WindowManager::GetWindow(WindowId::GUIDE) != nullptr) return 20;
    if (!LinePointsAt(collector)) return 21;

    if (!GameTest::TakeBoxes(p, collector)) return 22;
    p.Stand(0.2f);
    if (!LinePointsAt(office)) return 25;
    if (!p.WalkTo(At(office->_sellEggTrigger.get()))) return 26;
    if (!p.Until([] { return FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::Task); }, 10.f)) return 27;
    p.Stand(0.2f);
    if (!Tutorial::GuideManager::inst().IsGuideFinished("guide_first_loop")) return 28;
    if (Line()->gameObject()->activeSelf()) return 29;
    if (Time::timeScale() != 1.f) return 30;
    p.Stand(2.f); // the save pass after the finish
    return 0;
}

TEST_F(GuidedLoopTest, TheFirstGuideLeadsANewPlayerThroughTheLoopAndNeverShowsAgain) {
    ASSERT_EQ(PlayInChild(PlayGuidedLoop, "the guided session"), 0) << "the guided session did not go as the guide says";

    // The restart: the guide is finished, so its tree ends at once and no line shows.
    ASSERT_TRUE(Boot(kFirstDay.AddSeconds(3600)));
    EXPECT_TRUE(Tutorial::GuideManager::inst().IsGuideFinished("guide_first_loop"));
    EXPECT_TRUE(FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::Task));
    ASSERT_NE(Line(), nullptr);
    EXPECT_FALSE(Line()->gameObject()->activeSelf());
    EXPECT_EQ(WindowManager::GetWindow(WindowId::GUIDE), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

} // namespace
} // namespace boottest

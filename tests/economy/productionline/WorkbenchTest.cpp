/*
 * Tests one bench at a time, from the offers on the HUD to the results of tapping them.
 * OnStayOptionTrigger refreshes the buttons and the spawner panel from the bench's content, the
 * player's hand and the unlocked features, so it has to run again after each change.
 * OnExitOptionTrigger ends the visit: it clears the selection, hides the panel and may request an
 * interstitial. An egg moves from incubating to finished and then becomes a spawner. Locked
 * benches, saved records and the numbering of workbench features are covered at the end.
 */
#include "LineTestSupport.h"

#include "ads/game/AdLabor.h"
#include "ads/game/AdSceneName.h"
#include "core/text/GameText.h"
#include "platform/lang/Format.h"
#include "economy/productionline/BoxGroup.h"
#include "core/save/SaveManager.h"

#include <gtest/gtest.h>

using namespace linetest;
using cfg::EnumAddition;
using cfg::EnumEggType;
using GameLogic::Egg::Egg;

namespace {

class Benches : public LineWorld {
protected:
    // An egg incubating on bench 0 of a one-bench line, the player at the bench.
    ProductionLine* LineWithIncubatingEgg() {
        StartPlayer();
        ProductionLine* line = StartLine(1, {true});
        Bench(line, 0)->PutEgg(GameLogic::Egg::EggFactory::CreateEgg(EnumEggType::TestEgg, EnumAddition::None, 1));
        Select(line, 0);
        return line;
    }
};

TEST_F(Benches, SkipWaitOfferNeedsMoreThanThirtySecondsLeftAndTheFeature) {
    // TestEgg incubates for 90 seconds; bench 0's egg starts half a second before bench 1's.
    StartPlayer();
    // Two benches with staggered eggs let one moment in time be tested on both sides of the limit.
    ProductionLine* line = StartLine(1, {true, true});
    FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_RemoveIncubateTime);
    Bench(line, 0)->PutEgg(GameLogic::Egg::EggFactory::CreateEgg(EnumEggType::TestEgg, EnumAddition::None, 1));
    Advance(0.5);
    Bench(line, 1)->PutEgg(GameLogic::Egg::EggFactory::CreateEgg(EnumEggType::TestEgg, EnumAddition::None, 2));
    Bench(line, 0)->OnStayOptionTrigger(); // no HUD: nothing to do
    GameMainWindow& hud = Hud();
    // Selects the bench, refreshes its buttons and reports whether the ad button is offered. An
    // incubating egg must never show the incubate or put button, so that is checked on each call.
    auto offered = [&](int bench) {
        Select(line, bench);
        Bench(line, bench)->OnStayOptionTrigger();
        EXPECT_FALSE(hud.button(kIncubate).visible);
        EXPECT_FALSE(hud.button(kPut).visible);
        return hud.button(kWatchAd).visible;
    };
    EXPECT_TRUE(offered(0));
    EXPECT_EQ(hud.button(kWatchAd).adId, AdSceneName::SCN_VIDEO_HATCH_SKIP_TIME);
    EXPECT_EQ(hud.button(kWatchAd).title, GameText::TIP_AD_SKIP_WAIT());

    // Bench 0 has now incubated for 0.5 + 59.5 = 60 of its 90 seconds. Its 30 seconds left are not
    // more than thirty, while bench 1 still has about 30.5.
    Advance(59.5);
    Frame();
    struct Case { int bench; bool featureOpen; bool offered; };
    // The second and third rows differ only in the feature, and the first two only in the time
    // left. Both conditions have to hold for an offer.
    const Case cases[] = {{0, true, false}, {1, true, true}, {1, false, false}, {0, false, false}};
    for (const Case& c : cases) {
        if (c.featureOpen) FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_RemoveIncubateTime);
        else FeatureManager::inst().LockFeature(FeatureEnum::Ad_RemoveIncubateTime);
        EXPECT_EQ(offered(c.bench), c.offered) << "bench " << c.bench << " feature " << c.featureOpen;
    }
}

TEST_F(Benches, RewardedSkipHatchesTheEggAndTheIncubateTapMakesASpawner) {
    ProductionLine* line = LineWithIncubatingEgg();
    FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_RemoveIncubateTime);
    GameMainWindow& hud = Hud();
    Workbench* bench = Bench(line, 0);
    bench->OnStayOptionTrigger();
    ASSERT_TRUE(hud.button(kWatchAd).visible);

    bench->OnAdClose(false); // no reward: no change
    // The egg's state is read after a frame, so a change that arrives late would be seen too.
    Frame();
    EXPECT_EQ(bench->CurEgg()->State(), Egg::EnumEggState::Incubating);
    // With the reward the remaining time is skipped, but the egg only finishes. Turning it into a
    // spawner still takes the player's tap.
    bench->OnAdClose(true);
    Frame();
    EXPECT_EQ(bench->CurEgg()->State(), Egg::EnumEggState::IncubatingFinish);
    // The buttons do not follow the egg by themselves, so this refresh swaps the ad button for the
    // incubate button.
    bench->OnStayOptionTrigger();
    EXPECT_FALSE(hud.button(kWatchAd).visible);
    ASSERT_TRUE(hud.button(kIncubate).visible);

    // The requests are compared with this count, so earlier ones do not matter.
    const int ads = InsertAdRequests();
    hud.ClickButton(kIncubate);
    EXPECT_EQ(InsertAdRequests(), ads + 1);
    EXPECT_EQ(bench->CurEgg(), nullptr);
    ASSERT_NE(bench->CurEggSpawner(), nullptr);
    // The spawner takes over the id of the egg it came from.
    EXPECT_EQ(bench->CurEggSpawner()->EggId(), 1);
    EXPECT_TRUE(bench->CurEggSpawner()->IsSpawning());
}

TEST_F(Benches, IncubateWithoutAnEggIsAnError) {
    ProductionLine* line = StartLine(1, {true});
    // Calling it on an empty bench logs an error and changes nothing.
    Bench(line, 0)->IncubateEgg();
    EXPECT_EQ(Count(LogLevel::Error, "工作台上没有蛋"), 1);
    EXPECT_EQ(Bench(line, 0)->CurEggSpawner(), nullptr);
}

TEST_F(Benches, PutButtonOnlyForAnEggOrSpawnerAtAnEmptyBench) {
    Player* player = StartPlayer();
    ProductionLine* line = StartLine(1, {true, false});
    GameMainWindow& hud = Hud();
    Select(line, 0);
    Bench(line, 0)->OnStayOptionTrigger();
    EXPECT_FALSE(hud.button(kPut).visible);
    // A box group in hand is no item for a bench.
    GameObject* boxes = GameObject::Create("Boxes");
    boxes->AddComponent<GameLogic::BoxGroup>();
    ASSERT_TRUE(player->PickUpItem(boxes));
    // Confirms that the group really is in the hand, so the button stays hidden because of the
    // kind of item and not because the hand is empty.
    ASSERT_TRUE(player->IsPlayerCurPickUpBoxGroup());
    Bench(line, 0)->OnStayOptionTrigger();
    EXPECT_FALSE(hud.button(kPut).visible);
    // Removing the group frees the hand for the egg that follows.
    Object::Destroy(boxes);
    Frame();
    ASSERT_TRUE(player->PickUpItem(MakeEgg(3)));
    Bench(line, 0)->OnStayOptionTrigger();
    ASSERT_TRUE(hud.button(kPut).visible);
    hud.ClickButton(kPut);
    EXPECT_NE(Bench(line, 0)->CurEgg(), nullptr);
    Bench(line, 0)->OnStayOptionTrigger();
    EXPECT_FALSE(hud.button(kPut).visible);

    // A locked bench offers nothing.
    ASSERT_TRUE(player->PickUpItem(MakeEgg(4)));
    // The player holds an egg and this bench is empty, which leaves the lock as the reason for
    // hiding the button.
    Bench(line, 1)->OnStayOptionTrigger();
    EXPECT_FALSE(hud.button(kPut).visible);
}

TEST_F(Benches, SpawnerPanelOffersSwapOnlyWithSomethingInHand) {
    Player* player = StartPlayer();
    ProductionLine* line = StartLine(1, {true});
    GameMainWindow& hud = Hud();
    for (int i = 0; i < 20; ++i) Frame(); // the HUD hides the panel once as it opens
    auto* spawner = GameLogic::Egg::EggSpawnerFactory::CreateEggSpawner(EnumEggType::TestEgg, EnumAddition::None, 1);
    Bench(line, 0)->PutSpawner(spawner);
    Select(line, 0);
    UIKit::GObject* panel = hud.GetUIObject("comSpawnerUpgradePanel");
    UIKit::GObject* swap = hud.GetUIObject("comSpawnerUpgradePanel.btnSwap");
    auto* level = dynamic_cast<UIKit::GTextField*>(hud.GetUIObject("comSpawnerUpgradePanel.txtLevel"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(swap, nullptr);
    ASSERT_NE(level, nullptr);
    Bench(line, 0)->OnStayOptionTrigger();
    ASSERT_TRUE(panel->visible);
    // The panel shows the localized word for level followed by the number.
    EXPECT_EQ(level->text(), Format("{0} {1}", GameText::TIP_LEVEL(), spawner->Level()));
    // With empty hands there is nothing to swap in.
    EXPECT_FALSE(swap->visible);
    ASSERT_TRUE(player->PickUpItem(MakeEgg(4)));
    Bench(line, 0)->OnStayOptionTrigger();
    // The button looks only at whether the hand is full, so an egg brings it up as well.
    EXPECT_TRUE(swap->visible);

    Bench(line, 0)->OnExitOptionTrigger();
    for (int i = 0; i < 20; ++i) Frame(); // the hide transition runs 0.3 s
    EXPECT_FALSE(panel->visible);
    // Leaving drops the selection, so later actions on the line have no bench to work on.
    EXPECT_EQ(line->PlayerCurSelectedWorkbench(), nullptr);
}

TEST_F(Benches, LeavingAfterAnUpgradeTapRequestsAnInterstitialEvenWhenItFailed) {
    StartPlayer();
    ProductionLine* line = StartLine(1, {true});
    GameMainWindow& hud = Hud();
    auto& wallet = GameLogic::MoneyManager::inst();
    // With no money left, the upgrade tap below is sure to fail.
    ASSERT_TRUE(wallet.TrySubtractMoney(wallet.Money()));
    auto* spawner = GameLogic::Egg::EggSpawnerFactory::CreateEggSpawner(EnumEggType::TestEgg, EnumAddition::None, 1);
    spawner->SetLevel(2);
    Bench(line, 0)->PutSpawner(spawner);

    Select(line, 0);
    Bench(line, 0)->OnExitOptionTrigger();
    // A visit without a tap on the pay button requests nothing.
    EXPECT_EQ(InsertAdRequests(), 0);

    Select(line, 0);
    Bench(line, 0)->OnStayOptionTrigger();
    // The pay button's action, though the button refuses a player's tap without the money.
    hud.GetUIObject("comSpawnerUpgradePanel.btnPay")->FireClick(); // no money: fails
    EXPECT_EQ(spawner->Level(), 2);
    Bench(line, 0)->OnExitOptionTrigger();
    // The tap is what counts, not its result: the level stayed at 2 and the interstitial is
    // requested all the same.
    EXPECT_EQ(InsertAdRequests(), 1);

    Select(line, 0); // a new visit starts clean
    Bench(line, 0)->OnExitOptionTrigger();
    // The tap is forgotten when the visit ends. Otherwise this second exit would raise the count
    // to 2.
    EXPECT_EQ(InsertAdRequests(), 1);
}

TEST_F(Benches, BuyingUnlocksRequestsAnInterstitialAndShowsTheNextBench) {
    // Opened before the line starts, so bench 1 is on show from the beginning.
    FeatureManager::inst().UnlockFeature(FeatureEnum::PayForWorkbench);
    ProductionLine* line = StartLine(1, {true, false, false});
    // The bench has to start before it can react to its pay spot.
    Frame();
    Workbench* bench = Bench(line, 1);
    EXPECT_EQ(Shown(line), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(bench->UnlockTrigger()->Cost(), BigInteger(100));
    // A locked bench shows its pay spot while the workbench itself stays hidden.
    EXPECT_FALSE(bench->WorkbenchEntity()->activeSelf());

    // Stands in for a finished payment, so no coins or player are needed.
    bench->UnlockTrigger()->onComplete.Invoke();
    EXPECT_TRUE(bench->IsUnlocked());
    // Buying also unlocks the bench's feature, so the rest of the game learns of it through the
    // feature manager.
    EXPECT_TRUE(FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::Workbench_1));
    EXPECT_TRUE(bench->WorkbenchEntity()->activeSelf());
    // The pay spot gives way to the option trigger. If both stayed active, the player could pay
    // again for an unlocked bench.
    EXPECT_FALSE(bench->UnlockTrigger()->gameObject()->activeSelf());
    EXPECT_TRUE(bench->OptionTrigger()->gameObject()->activeSelf());
    EXPECT_EQ(Shown(line), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(InsertAdRequests(), 1);
}

TEST_F(Benches, SavedLockedBenchKeepsItsPaymentAndSavedSpawnerSpawnsAtFullSize) {
    ProductionLine::SaveData record;
    auto spawnerBench = std::make_unique<Workbench::SaveData>();
    spawnerBench->isUnlocked = true;
    spawnerBench->spawnerData = std::make_unique<GameLogic::Egg::EggSpawner::SaveData>();
    spawnerBench->spawnerData->Id = 9;
    spawnerBench->spawnerData->Type = EnumEggType::TestEgg;
    spawnerBench->spawnerData->Level = 3;
    auto lockedBench = std::make_unique<Workbench::SaveData>();
    // The entry is left locked and carries only the current cost, with no egg or spawner.
    lockedBench->curCost = 40;
    record.lstWorkbenchData.push_back(std::move(spawnerBench));
    record.lstWorkbenchData.push_back(std::move(lockedBench));
    ASSERT_TRUE(SaveManager::SaveData("ProductionLine1", record));

    FeatureManager::inst().UnlockFeature(FeatureEnum::PayForWorkbench); // shows the locked bench
    // Both benches start locked in the scene, so bench 0 can be open only because of its entry.
    ProductionLine* line = StartLine(1, {false, false});
    Frame();
    auto* spawner = Bench(line, 0)->CurEggSpawner();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->Level(), 3);
    EXPECT_TRUE(spawner->IsSpawning());
    // A restored spawner must not be left at zero scale, where it would work but stay invisible.
    EXPECT_NE(spawner->transform()->localScale(), Vector3(0.f));
    EXPECT_EQ(Bench(line, 1)->UnlockTrigger()->CurCost(), BigInteger(40));
    // The current cost comes from the record, while the full price still comes from the table.
    EXPECT_EQ(Bench(line, 1)->UnlockTrigger()->Cost(), BigInteger(100));
    // Two entries for two benches match, so the mismatch warning must stay away.
    EXPECT_EQ(Count(LogLevel::Warning, "工作台数量与存档不匹配"), 0);
}

TEST_F(Benches, WorkbenchFeatureIgnoresOffsetsAndRejectsOutOfRange) {
    struct Case { int index; bool ok; FeatureEnum feature; };
    // Valid indexes run from 0 to 99 and map straight to the feature of the same number. No line
    // is involved, so no offset is added. The other rows sit just outside each end.
    const Case cases[] = {{0, true, FeatureEnum::Workbench_0}, {99, true, FeatureEnum::Workbench_99},
                          {100, false, FeatureEnum::None}, {-1, false, FeatureEnum::None}};
    for (const Case& c : cases) {
        // Starts as a value that no row expects, so a failed call has to overwrite it with None.
        FeatureEnum f = FeatureEnum::EggShop;
        EXPECT_EQ(Workbench::TryGetWorkbenchFeature(c.index, f), c.ok) << c.index;
        EXPECT_EQ(f, c.feature) << c.index;
    }
    // The message names the rejected index, and one bad call logs it once.
    EXPECT_EQ(Count(LogLevel::Error, "Invalid workbench index: 100"), 1);
}

} // namespace

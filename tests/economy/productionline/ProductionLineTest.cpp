/*
 * Runs production lines built from a list of unlocked flags and checks how the line, its benches,
 * the player and the managers work together. The manager gives each line its block of workbench
 * features and adds up benches and earnings for the wallet. The player's actions on a line apply
 * to the selected bench, so the tests call Select before an action that should have an effect. A
 * change marks the line dirty, and its record, holding one entry per bench, restores it when a
 * line with the same save number starts.
 */
#include "LineTestSupport.h"

#include "core/text/GameText.h"
#include "core/save/SaveManager.h"
#include "economy/events/MsgType.h"

#include <gtest/gtest.h>

using namespace linetest;
using cfg::EnumAddition;
using cfg::EnumEggType;

namespace {

class Lines : public LineWorld {};

// ---- feature numbering ----

TEST_F(Lines, BenchesNumberByLineIdWhicheverLineStartsFirst) {
    // Line 2 starts first and holds fewer benches than configured: the blocks come from the table.
    ProductionLine* second = StartLine(2, {false, false});
    ProductionLine* first = StartLine(1, {true, false, false}, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetWorkbenchFeature(0), FeatureEnum::Workbench_0);
    // Index 4 has no bench in the scene, yet it maps to a feature because the table decides.
    EXPECT_EQ(first->GetWorkbenchFeature(4), FeatureEnum::Workbench_4);
    EXPECT_EQ(second->GetWorkbenchFeature(0), FeatureEnum::Workbench_5);
    EXPECT_EQ(second->GetWorkbenchFeature(2), FeatureEnum::Workbench_7);

    struct Case { const ProductionLine* line; FeatureEnum feature; bool found; int index; };
    const Case cases[] = {
        {first, FeatureEnum::Workbench_2, true, 2},
        {first, FeatureEnum::Workbench_3, false, 3},   // configured, but not in the scene line
        {first, FeatureEnum::Workbench_5, false, 5},   // the next line's block
        {second, FeatureEnum::Workbench_6, true, 1},
        {second, FeatureEnum::Workbench_7, false, 2},
        {second, FeatureEnum::Workbench_4, false, -1}, // the previous line's block
    };
    for (const Case& c : cases) {
        // 99 appears in no row, so an index left unwritten would be noticed.
        int index = 99;
        EXPECT_EQ(c.line->TryGetWorkbenchIndexFromFeature(c.feature, index), c.found) << static_cast<int>(c.feature);
        EXPECT_EQ(index, c.index) << static_cast<int>(c.feature);
    }
    EXPECT_EQ(ProductionLineManager::inst().GetLine(2), second);
    EXPECT_EQ(ProductionLineManager::inst().GetLine(3), nullptr);
    EXPECT_EQ(ProductionLineManager::inst().GetLineWorkbenchFeatureOffset(3), 8);
}

TEST_F(Lines, UnlockCostComesFromTheTableAndOutOfRangeIsAnError) {
    ProductionLine* line = StartLine(2, {true, false});
    BigInteger cost;
    EXPECT_TRUE(line->TryGetWorkbenchUnlockCost(1, cost));
    EXPECT_EQ(cost, BigInteger(2000));
    // The bench's pay spot took its price at start.
    EXPECT_EQ(Bench(line, 0)->UnlockTrigger()->Cost(), BigInteger(1000));
    for (int bad : {-1, 3}) {
        // A leftover value shows that failure resets the cost to 0 and does not leave it as it
        // was.
        cost = 7;
        EXPECT_FALSE(line->TryGetWorkbenchUnlockCost(bad, cost));
        EXPECT_EQ(cost, BigInteger(0));
        EXPECT_EQ(Count(LogLevel::Error, "无效的工作台索引： 产线Id2 工作台索引" + std::to_string(bad)), 1);
    }
}

// ---- totals for the wallet ----

TEST_F(Lines, TotalsCountUnlockedBenchesAndSpawnersOnBenchesOnly) {
    Player* player = StartPlayer();
    ProductionLine* line = StartLine(1, {true, true, false});
    auto& manager = ProductionLineManager::inst();
    EXPECT_EQ(manager.GetTotalUnlockedWorkbenchCount(), 2);
    // Unlocked benches count towards the total, but an empty one earns nothing.
    EXPECT_EQ(manager.GetTotalEarnMoneyPerSecond(), 0.0);

    // A spawner in the hand earns nothing; on a bench it does, an egg never.
    ASSERT_TRUE(player->PickUpItem(MakeSpawner(1, 3)));
    EXPECT_EQ(manager.GetTotalEarnMoneyPerSecond(), 0.0);
    Select(line, 0);
    line->PutPlayerEggOrSpawner2CurSelectedWorkbench();
    // Bench 1 holds an egg, so the expected rate below must come from the spawner on bench 0
    // alone.
    Bench(line, 1)->PutEgg(GameLogic::Egg::EggFactory::CreateEgg(EnumEggType::TestEgg, EnumAddition::None, 2));
    const auto* spawner = Bench(line, 0)->CurEggSpawner();
    ASSERT_NE(spawner, nullptr);
    // A spawner earns the price of one egg per spawn interval.
    const double expected = spawner->EggPrice().ToDouble() / spawner->SpawnInterval();
    // Guards the next comparison, which would also pass if both sides were 0.
    EXPECT_GT(expected, 0.0);
    EXPECT_DOUBLE_EQ(manager.GetTotalEarnMoneyPerSecond(), expected);
    EXPECT_EQ(line->GetAllSpawners().size(), 1u);

    // A destroyed line leaves the totals.
    Object::Destroy(line->gameObject());
    // The frame lets the destruction finish before the totals are read.
    Frame();
    EXPECT_EQ(manager.GetTotalUnlockedWorkbenchCount(), 0);
    EXPECT_EQ(manager.GetTotalEarnMoneyPerSecond(), 0.0);
}

// ---- which benches show ----

TEST_F(Lines, LockedBenchesShowOneAtATimeOncePayingForBenchesOpens) {
    ProductionLine* line = StartLine(1, {true, false, false, false});
    // Until benches can be paid for, the locked ones stay hidden.
    EXPECT_EQ(Shown(line), (std::vector<bool>{true, false, false, false}));
    FeatureManager::inst().UnlockFeature(FeatureEnum::PayForWorkbench);
    // The first locked bench now shows as the next one to buy, and the ones behind it wait their
    // turn.
    EXPECT_EQ(Shown(line), (std::vector<bool>{true, true, false, false}));
    Frame(); // the bench now shown starts and listens
    // Unlocking the feature unlocks the bench that listens for it, and the line then reveals the
    // next locked one.
    FeatureManager::inst().UnlockFeature(FeatureEnum::Workbench_1);
    EXPECT_TRUE(Bench(line, 1)->IsUnlocked());
    EXPECT_EQ(Shown(line), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(ProductionLineManager::inst().GetTotalUnlockedWorkbenchCount(), 2);
}

// ---- saving and loading ----

TEST_F(Lines, RecordRoundTripsEveryBench) {
    Player* player = StartPlayer();
    // Each bench covers a different kind of content: an egg with an addition, a spawner with a
    // level, and a locked bench with its own current cost.
    ProductionLine* line = StartLine(1, {true, true, false});
    ASSERT_TRUE(player->PickUpItem(MakeSpawner(4, 2)));
    Select(line, 1);
    line->PutPlayerEggOrSpawner2CurSelectedWorkbench();
    Bench(line, 0)->PutEgg(GameLogic::Egg::EggFactory::CreateEgg(EnumEggType::TestEgg, EnumAddition::Gold, 3));
    Bench(line, 2)->UnlockTrigger()->SetCurCost(BigInteger(40));

    auto record = line->GetSaveData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->FileName, "ProductionLine1");
    // Stored under the record's own file name, where the rebuilt line will look for it.
    ASSERT_TRUE(SaveManager::SaveData(record->FileName, *record));

    Object::Destroy(line->gameObject());
    Frame();
    // Started with every bench locked, so whatever is unlocked afterwards must come from the
    // record.
    ProductionLine* again = StartLine(1, {false, false, false});
    EXPECT_TRUE(Bench(again, 0)->IsUnlocked());
    ASSERT_NE(Bench(again, 0)->CurEgg(), nullptr);
    EXPECT_EQ(Bench(again, 0)->CurEgg()->EggId(), 3);
    EXPECT_EQ(Bench(again, 0)->CurEgg()->Addition(), EnumAddition::Gold);
    ASSERT_NE(Bench(again, 1)->CurEggSpawner(), nullptr);
    EXPECT_EQ(Bench(again, 1)->CurEggSpawner()->Level(), 2);
    EXPECT_FALSE(Bench(again, 2)->IsUnlocked());
    EXPECT_EQ(Bench(again, 2)->UnlockTrigger()->CurCost(), BigInteger(40));
}

TEST_F(Lines, RecordWithMoreBenchesLoadsThePrefixAndWarnsOnce) {
    ProductionLine::SaveData record;
    // Three entries for a line that will have two benches.
    for (bool unlocked : {true, false, true}) {
        auto bench = std::make_unique<Workbench::SaveData>();
        bench->isUnlocked = unlocked;
        record.lstWorkbenchData.push_back(std::move(bench));
    }
    ASSERT_TRUE(SaveManager::SaveData("ProductionLine5", record));
    // The flags are the opposite of the first two entries, so the checks can pass only if the
    // record wins over the scene. The third entry has no bench and is dropped with a warning. The
    // last argument, 5, selects the record stored above.
    ProductionLine* line = StartLine(1, {false, true}, 5);
    EXPECT_TRUE(Bench(line, 0)->IsUnlocked());
    EXPECT_FALSE(Bench(line, 1)->IsUnlocked());
    EXPECT_EQ(Count(LogLevel::Warning, "工作台数量与存档不匹配"), 1);
}

// ---- the player's actions ----

TEST_F(Lines, PutNeedsAnEggOrSpawnerInHand) {
    Player* player = StartPlayer();
    ProductionLine* line = StartLine(1, {true});
    line->PutPlayerEggOrSpawner2CurSelectedWorkbench(); // nothing selected: silent
    // The selection is checked before the hand, so no error about empty hands is logged yet.
    EXPECT_EQ(Count(LogLevel::Error, "玩家没有举着物品"), 0);
    Select(line, 0);
    // Cleared so that the flag shows whether the put itself changed anything.
    line->SetIsDirty(false);
    line->PutPlayerEggOrSpawner2CurSelectedWorkbench();
    EXPECT_EQ(Count(LogLevel::Error, "玩家没有举着物品"), 1);
    // A refused put must not cause a save.
    EXPECT_FALSE(line->IsDirty());

    int putEvents = 0;
    Action<int, int, EnumEggType, EnumAddition> onPut([&](int lineId, int index, EnumEggType, EnumAddition) {
        EXPECT_EQ(lineId, 1);
        EXPECT_EQ(index, 0);
        ++putEvents;
    });
    GameLogic::MsgType::ON_EGG_PUT_TO_WORKBENCH += onPut;
    ASSERT_TRUE(player->PickUpItem(MakeEgg(8)));
    line->PutPlayerEggOrSpawner2CurSelectedWorkbench();
    GameLogic::MsgType::ON_EGG_PUT_TO_WORKBENCH -= onPut;
    ASSERT_NE(Bench(line, 0)->CurEgg(), nullptr);
    // The egg begins to incubate as soon as it is put down, without a further call.
    EXPECT_EQ(Bench(line, 0)->CurEgg()->State(), GameLogic::Egg::Egg::EnumEggState::Incubating);
    // The egg hangs under the bench's own spot and no longer under the player.
    EXPECT_EQ(Bench(line, 0)->CurEgg()->transform()->parent(), Bench(line, 0)->EggSpawnerPos.get());
    EXPECT_EQ(player->CurPickUpItem(), nullptr);
    EXPECT_EQ(putEvents, 1);
    EXPECT_TRUE(line->IsDirty());
}

TEST_F(Lines, SwapPutsOnEmptyIgnoresEggsAndTradesSpawners) {
    Player* player = StartPlayer();
    ProductionLine* line = StartLine(1, {true, true});
    Select(line, 0);
    line->ReplaceSpawnerOnCurSelectedWorkbench(); // empty hands: nothing
    EXPECT_EQ(Bench(line, 0)->CurEggSpawner(), nullptr);

    ASSERT_TRUE(player->PickUpItem(MakeSpawner(1, 2)));
    line->ReplaceSpawnerOnCurSelectedWorkbench(); // empty bench: a put
    // Kept to check later that this very spawner comes back to the hand.
    auto* old = Bench(line, 0)->CurEggSpawner();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(player->CurPickUpItem(), nullptr);

    int swaps = 0;
    // A wrong bench index adds 100 and a repeated event adds another 1, so exactly one correct
    // swap is the way to reach 1.
    Action<int, int> onSwap([&](int, int index) { swaps += index == 0 ? 1 : 100; });
    GameLogic::MsgType::ON_SWAP_SPAWNER_ON_WORKBENCH += onSwap;
    GameObject* fresh = MakeSpawner(2, 3);
    ASSERT_TRUE(player->PickUpItem(fresh));
    line->ReplaceSpawnerOnCurSelectedWorkbench();
    GameLogic::MsgType::ON_SWAP_SPAWNER_ON_WORKBENCH -= onSwap;
    EXPECT_EQ(swaps, 1);
    // The two objects change places. Neither is copied or destroyed.
    EXPECT_EQ(Bench(line, 0)->CurEggSpawner()->gameObject(), fresh);
    EXPECT_EQ(player->CurPickUpItem(), old->gameObject());
    // A spawner in the hand must stand still, so the swap stops the old one and starts the new
    // one.
    EXPECT_FALSE(old->IsSpawning());
    EXPECT_TRUE(Bench(line, 0)->CurEggSpawner()->IsSpawning());

    // A bench with an egg keeps it.
    Bench(line, 1)->PutEgg(GameLogic::Egg::EggFactory::CreateEgg(EnumEggType::TestEgg, EnumAddition::None, 5));
    Select(line, 1);
    line->ReplaceSpawnerOnCurSelectedWorkbench();
    EXPECT_EQ(player->CurPickUpItem(), old->gameObject());
    EXPECT_EQ(Bench(line, 1)->CurEggSpawner(), nullptr);
}

TEST_F(Lines, UpgradePaysOrShowsTheTipAndStopsAtTheTop) {
    StartPlayer();
    ProductionLine* line = StartLine(1, {true});
    Hud();
    auto& wallet = GameLogic::MoneyManager::inst();
    // Empties the wallet whatever the starting money is, so the first upgrade cannot be paid.
    ASSERT_TRUE(wallet.TrySubtractMoney(wallet.Money()));
    auto* spawner = GameLogic::Egg::EggSpawnerFactory::CreateEggSpawner(EnumEggType::TestEgg, EnumAddition::None, 1);
    spawner->SetLevel(2);
    // Makes sure the refusal below is about money and not about the level.
    ASSERT_TRUE(spawner->CanUpgrade());
    Bench(line, 0)->PutSpawner(spawner);
    Select(line, 0);

    // Short of money: the tip, and nothing else changes.
    line->SetIsDirty(false);
    line->UpgradeEggSpawnerOnCurSelectedWorkbench();
    ASSERT_NE(hudtest::TipText(*hud_), nullptr);
    EXPECT_EQ(hudtest::TipText(*hud_)->text(), GameText::TIPS_NOT_ENOUGH_MONEY());
    EXPECT_EQ(hudtest::TipRootPosition(*hud_), hud_->GetBuyButtonPosition()) << "at the buy button on the root";
    EXPECT_EQ(spawner->Level(), 2);
    EXPECT_FALSE(line->IsDirty());

    // Read before the upgrade, because the spawner's next level has a price of its own.
    const BigInteger cost = spawner->UpgradeCost();
    // Five coins more than needed: the 5 left over show that exactly the cost was taken.
    wallet.AddMoney(cost + BigInteger(5));
    line->UpgradeEggSpawnerOnCurSelectedWorkbench();
    EXPECT_EQ(spawner->Level(), 3);
    EXPECT_EQ(wallet.Money(), BigInteger(5));
    EXPECT_TRUE(line->IsDirty());

    // At the top level: no payment, no tip.
    spawner->SetLevel(spawner->MaxLevel());
    ASSERT_FALSE(spawner->CanUpgrade());
    // Money is plentiful now, so the top level is the one remaining reason to refuse.
    wallet.AddMoney(BigInteger(100000));
    const BigInteger before = wallet.Money();
    // Wipes the earlier message, which would otherwise look like a new tip.
    hud_->ShowTip("", 0.f, Vector3(0.f), false);
    line->UpgradeEggSpawnerOnCurSelectedWorkbench();
    EXPECT_EQ(wallet.Money(), before);
    EXPECT_EQ(spawner->Level(), spawner->MaxLevel());
    EXPECT_EQ(hudtest::TipText(*hud_)->text(), "");
}

TEST_F(Lines, TakeGivesTheEggBackAndStopsItsIncubation) {
    Player* player = StartPlayer();
    ProductionLine* line = StartLine(1, {true});
    Hud();
    Select(line, 0);
    Bench(line, 0)->PutEgg(GameLogic::Egg::EggFactory::CreateEgg(EnumEggType::TestEgg, EnumAddition::None, 5));
    // Fetched before the take, since the bench forgets its egg in the next call.
    auto* egg = Bench(line, 0)->CurEgg();
    line->GetEggOrSpawnerFromCurSelectedWorkbench();
    EXPECT_EQ(Bench(line, 0)->CurEgg(), nullptr);
    EXPECT_EQ(player->CurPickUpItem(), egg->gameObject());
    // The egg goes back from incubating to its bought state, so it does not go on hatching in the
    // hand.
    EXPECT_EQ(egg->State(), GameLogic::Egg::Egg::EnumEggState::HasBought);
}

} // namespace

// The sale office: what the player holds turns into coins in the office's pile.
#include "PlayerTestSupport.h"

#include "economy/productionline/BoxGroup.h"
#include "economy/productionline/EggSaleOffice.h"
#include "economy/egg/EggSpawnerManager.h"
#include "economy/features/FeatureManager.h"
#include "economy/piles/MoneyMatrix.h"
#include "ui/windows/TipWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using GameLogic::BoxGroup;
using GameLogic::FeatureEnum;
using GameLogic::FeatureManager;
using GameLogic::MoneyMatrix;
using GameLogic::ProductionLine::EggSaleOffice;
using playertest::EnumAddition;
using playertest::EnumEggType;
using playertest::Player;

// SplitPayout returns two amounts. All batches but one pay the first amount, and one batch takes
// what the division leaves over. The box-group sale below shows that larger batch landing in the
// pile first.
TEST(EggSaleOfficeSplit, BatchesAddUpToThePriceWithTheRemainderFirst) {
    struct Case {
        int total, boxes, perBatch, lastBatch;
    };
    // 1000 over 3 boxes gives 333 per batch and 1000 - 2 * 333 = 334 for the odd one. With fewer
    // coins than boxes, as in 2 over 3, the regular batches are worth 0 and the odd one carries
    // both coins.
    const Case cases[] = {{1000, 3, 333, 334}, {1000, 4, 250, 250}, {2, 3, 0, 2}, {7, 1, 7, 7}, {0, 2, 0, 0}};
    for (const Case& c : cases) {
        const auto [per, last] = EggSaleOffice::SplitPayout(BigInteger(c.total), c.boxes);
        EXPECT_EQ(per, BigInteger(c.perBatch)) << c.total << "/" << c.boxes;
        EXPECT_EQ(last, BigInteger(c.lastBatch)) << c.total << "/" << c.boxes;
        // No coin may be lost or made by the integer division. With one box the product is 0, so
        // the last batch must hold the full 7.
        EXPECT_EQ(per * BigInteger(c.boxes - 1) + last, BigInteger(c.total));
    }
}

TEST(EggSaleOfficeSplit, SpawnerPriceIsNinetyPercentTruncatedPlusUpgrades) {
    // Only the base price is cut: 1000 * 0.9 = 900, and the 700 spent on upgrades comes back in
    // full.
    EXPECT_EQ(EggSaleOffice::SpawnerSellPrice(BigInteger(1000), BigInteger(700)), BigInteger(1600));
    // 15 * 0.9 = 13.5 drops to 13, so rounding to nearest would fail here.
    EXPECT_EQ(EggSaleOffice::SpawnerSellPrice(BigInteger(15), BigInteger(0)), BigInteger(13));
}

// A stack whose size the test sets.
class Stack : public Utility::TweenMatrix {
public:
    void SetSize(const Vector3Int& size) { _matrixSize = size; }
};

class SaleOffice : public playertest::PlayerWorld {
protected:
    void TearDown() override {
        // The frames must run while the world still exists, so settling comes before the base
        // class takes it down.
        Settle();
        // The window pointer is static and would otherwise carry over into the next test.
        TipWindow::inst = nullptr;
        PlayerWorld::TearDown();
    }

    // The office woken (it starts at the next frame), with its pile, counter, spawn point and spot.
    EggSaleOffice* MakeOffice(bool egg, bool spawner, bool box, int saveId = 1) {
        GameObject* go = GameObject::Create("Office");
        GameObject* pile = GameObject::Create("Pile");
        pile->transform()->SetParent(go->transform(), false);
        pile->AddComponent<MoneyMatrix>();
        GameObject* counter = GameObject::Create("Counter");
        counter_ = counter->AddComponent<Utility::TweenMatrix>();
        GameObject* spot = GameObject::Create("Spot");
        spot->AddComponent<BoxCollider>()->isTrigger = true;
        // The fields below are filled in after AddComponent, which works because the office reads
        // its setup when it starts. A caller has to run Frame() before selling anything.
        auto* office = go->AddComponent<EggSaleOffice>();
        office->_boxMatrix = counter_;
        office->_moneySpawnPoint = counter->transform();
        office->_sellEggTrigger = spot->AddComponent<MutualTrigger>();
        office->_canSellEgg = egg;
        office->_canSellSpawner = spawner;
        office->_canSellBox = box;
        // The id becomes the end of the record name, so 1 gives "EggSaleOffice1". Offices living
        // in the same test need different ids.
        office->_saveId = saveId;
        return office;
    }
    // A box group with `boxes` stacked box objects and the given total.
    static GameObject* MakeGroup(int boxes, int total) {
        GameObject* go = GameObject::Create("Group");
        GameObject* stack = GameObject::Create("Stack");
        stack->transform()->SetParent(go->transform(), false);
        // The stack gets its 4 x 4 x 4 = 64 cells before AddBoxes runs, so the boxes have
        // somewhere to go.
        stack->AddComponent<Stack>()->SetSize(Vector3Int(4, 4, 4));
        auto* group = go->AddComponent<BoxGroup>();
        std::vector<GameObject*> list;
        for (int i = 0; i < boxes; ++i) list.push_back(GameObject::Create("Box"));
        group->AddBoxes(list, false);
        group->AddPrice(BigInteger(total));
        return go;
    }
    // Reads the coins lying in the pile. This can trail office->TotalMoney(), which has the full
    // price as soon as the sale is made.
    static std::string Pile(const EggSaleOffice* office) { return office->GetMoneyMatrix()->TotalMoney().ToString(); }
    // Lets every jump land, so no tween outlives the test.
    static void Settle() {
        // 100 frames of 0.05 s make 5 seconds of game time.
        for (int i = 0; i < 100; ++i) Frame(0.05f);
    }

    Ref<Utility::TweenMatrix> counter_;
};

TEST_F(SaleOffice, BoxGroupPaysOutBatchByBatchAndSavesTheWholePrice) {
    FeatureManager::inst().UnlockFeature(FeatureEnum::SaleOffice);
    Player* player = StartPlayer();
    EggSaleOffice* office = MakeOffice(true, true, true);
    Frame();
    int boxSales = 0;
    // The handler is kept in a variable so the same object can be passed to -= at the end. It
    // refers to a local counter and must not stay subscribed after the test.
    Action<> onBox{[&boxSales] { ++boxSales; }};
    GameLogic::MsgType::ON_PLAYER_SELL_EGG_BOX += onBox;
    GameObject* group = MakeGroup(3, 1000);
    ASSERT_TRUE(player->PickUpItem(group));
    // The sale destroys the group, so the later check goes through a Ref, which turns false, and
    // not through the raw pointer.
    Ref<GameObject> groupRef(group);

    office->SellPlayerCurPickUpItem();
    // The whole price is booked at once, before the batches have reached the pile.
    EXPECT_EQ(office->TotalMoney(), BigInteger(1000));
    EXPECT_TRUE(office->IsDirty());
    EXPECT_EQ(player->CurPickUpItem(), nullptr);
    EXPECT_EQ(boxSales, 1);
    // The first batch lands within the call itself and is the one with the remainder: 1000 - 2 *
    // 333 = 334.
    EXPECT_EQ(Pile(office), "334");
    // Each 0.06 s frame is long enough for one more batch: 334 + 333 = 667, then 1000. The third
    // frame shows that no fourth batch follows.
    Frame(0.06f);
    EXPECT_EQ(Pile(office), "667");
    Frame(0.06f);
    EXPECT_EQ(Pile(office), "1000");
    Frame(0.06f);
    EXPECT_EQ(Pile(office), "1000");
    EXPECT_FALSE(groupRef) << "the sold group's object is destroyed";
    EXPECT_EQ(Record("EggSaleOffice1"), "");
    // GetSaveData builds the record from the current state, so it holds the full total whatever
    // the pile shows.
    auto data = office->GetSaveData();
    EXPECT_EQ(data->FileName, "EggSaleOffice1");
    EXPECT_EQ(static_cast<EggSaleOffice::SaveData*>(data.get())->totalMoney, BigInteger(1000));
    GameLogic::MsgType::ON_PLAYER_SELL_EGG_BOX -= onBox;
}

TEST_F(SaleOffice, AcceptsOnlyTheKindsItIsSetUpFor) {
    FeatureManager::inst().UnlockFeature(FeatureEnum::SaleOffice);
    Player* player = StartPlayer();
    TipWindow tip;
    // The office's question goes to this local window, where the test can read its texts.
    TipWindow::inst = &tip;
    EggSaleOffice* boxOnly = MakeOffice(false, false, true, 1);
    EggSaleOffice* all = MakeOffice(true, true, true, 2);
    Frame();
    ASSERT_TRUE(player->PickUpItem(MakeEgg(5)));
    boxOnly->SellPlayerCurPickUpItem();
    // A refused kind leaves no pending sale and no question, and the egg stays in the hand for the
    // second office.
    EXPECT_EQ(boxOnly->PendingSellEgg(), nullptr);
    EXPECT_EQ(tip.tipText(), "");
    all->SellPlayerCurPickUpItem();
    // An egg is not sold on the spot. The office remembers it and asks first, with the price as
    // the text of the confirm button.
    ASSERT_NE(all->PendingSellEgg(), nullptr);
    EXPECT_EQ(tip.tipText(), "You will sell a egg. Are you sure?");
    EXPECT_EQ(tip.iconUrl(), "Sprites/Egg/TestEgg");
    EXPECT_EQ(tip.confirmText(), "$24");
}

TEST_F(SaleOffice, ConfirmedEggSaleEmptiesTheHandOnceAndFillsThePile) {
    FeatureManager::inst().UnlockFeature(FeatureEnum::SaleOffice);
    Player* player = StartPlayer();
    EggSaleOffice* office = MakeOffice(true, false, false);
    Frame();
    std::vector<std::pair<EnumEggType, EnumAddition>> sold;
    Action<EnumEggType, EnumAddition> onSell{[&sold](EnumEggType t, EnumAddition a) { sold.emplace_back(t, a); }};
    GameLogic::MsgType::ON_PLAYER_SELL_EGG += onSell;
    GameObject* egg = MakeEgg(5);
    ASSERT_TRUE(player->PickUpItem(egg));
    office->SellPlayerCurPickUpItem();
    office->OnConfirmSellEgg();
    office->OnConfirmSellEgg(); // a second confirmation finds nothing pending
    // Selling twice would give 48 here and two entries in the sold list.
    EXPECT_EQ(office->TotalMoney(), BigInteger(24));
    EXPECT_EQ(Pile(office), "24");
    EXPECT_EQ(player->CurPickUpItem(), nullptr);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0].first, EnumEggType::TestEgg);
    GameLogic::MsgType::ON_PLAYER_SELL_EGG -= onSell;
}

TEST_F(SaleOffice, ConfirmAfterTheEggLeftTheHandSellsNothing) {
    FeatureManager::inst().UnlockFeature(FeatureEnum::SaleOffice);
    Player* player = StartPlayer();
    EggSaleOffice* office = MakeOffice(true, false, false);
    Frame();
    ASSERT_TRUE(player->PickUpItem(MakeEgg(5)));
    office->SellPlayerCurPickUpItem();
    // The egg leaves the hand between the question and the answer, while the office still has the
    // sale pending.
    GameObject* dropped = player->DropCurPickUpItem();
    ASSERT_NE(dropped, nullptr);
    // Confirming checks the hand again. Without that check the office would pay for an egg the
    // player no longer holds up.
    office->OnConfirmSellEgg();
    EXPECT_EQ(office->TotalMoney(), BigInteger(0));
    EXPECT_FALSE(office->IsDirty());
}

TEST_F(SaleOffice, SpawnerSaleOffersBaseAndUpgradesAndOverflowForgetsTheSpawner) {
    FeatureManager::inst().UnlockFeature(FeatureEnum::SaleOffice);
    Player* player = StartPlayer();
    EggSaleOffice* office = MakeOffice(false, true, false);
    Frame();
    std::vector<int> levels;
    Action<EnumEggType, EnumAddition, int> onSell{[&levels](EnumEggType, EnumAddition, int level) { levels.push_back(level); }};
    GameLogic::MsgType::ON_PLAYER_SELL_EGG_SPAWNER += onSell;
    // Fill the one-cell counter so the sold spawner lands on a full counter.
    counter_->AddObject(GameObject::Create("Filler"), false);
    GameObject* spawner = MakeSpawner(9, 3);
    ASSERT_TRUE(player->PickUpItem(spawner));
    office->SellPlayerCurPickUpItem();
    // TestEgg costs 48: 43 (43.2 truncated) plus the upgrades to levels 2 and 3, 30 + 80.
    EXPECT_EQ(office->PendingSellSpawnerPrice(), BigInteger(153));
    office->OnConfirmSellSpawner();
    // The offer is cleared once confirmed, so the price cannot be paid a second time.
    EXPECT_EQ(office->PendingSellSpawnerPrice(), BigInteger(0));
    EXPECT_EQ(office->TotalMoney(), BigInteger(153));
    EXPECT_EQ(levels, std::vector<int>{3});
    // Gives the sold spawner time to jump to the counter and find it full.
    for (int i = 0; i < 60; ++i) Frame();
    const auto& manager = GameLogic::Egg::EggSpawnerManager::inst();
    // Id 9 must be in neither set. A spawner left among those without an instance would still
    // count as existing after its sale.
    EXPECT_EQ(manager.SpawnerHasInstance().count(9), 0u);
    EXPECT_EQ(manager.SpawnerWithoutInstance().count(9), 0u);
    GameLogic::MsgType::ON_PLAYER_SELL_EGG_SPAWNER -= onSell;
}

TEST_F(SaleOffice, CollectingThePileAsksForAnInterstitialOnlyAtABoxOffice) {
    FeatureManager::inst().UnlockFeature(FeatureEnum::SaleOffice);
    Player* player = StartPlayer();
    struct Case {
        bool box;
        int requests;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        // Both rounds share one world and one player, so the offices get their own save ids and
        // the eggs their own ids.
        EggSaleOffice* office = MakeOffice(true, true, c.box, c.box ? 2 : 3);
        Frame();
        ASSERT_TRUE(player->PickUpItem(MakeEgg(c.box ? 6 : 7)));
        office->SellPlayerCurPickUpItem();
        office->OnConfirmSellEgg();
        // Cleared after the sale so that the dirty flag checked below can come only from
        // collecting.
        office->SetIsDirty(false);
        // The log keeps growing over both rounds, so the requests are counted as a difference.
        const int before = Count(LogLevel::Debug, "AdLabor: ShowInsertAd, delay: 5");
        // Fires the pile's collect event directly with the full amount, in place of the player
        // walking over the coins.
        office->GetMoneyMatrix()->onCollectCoins.Invoke(office->GetMoneyMatrix()->TotalMoney());
        EXPECT_EQ(office->TotalMoney(), BigInteger(0));
        EXPECT_TRUE(office->IsDirty());
        EXPECT_EQ(Count(LogLevel::Debug, "AdLabor: ShowInsertAd, delay: 5") - before, c.requests) << c.box;
    }
}

TEST_F(SaleOffice, SavedTotalIsLaidOutAgainAndLockedOfficeShowsOnUnlock) {
    // The record has to be in place before the office starts, under the name that save id 7 leads
    // to.
    savetest::SaveFixture::Put("EggSaleOffice7",
                               Envelope(SaveManager::CurrentSaveVersion, R"({"totalMoney":1234,"FileName":"EggSaleOffice7"})"));
    StartPlayer();
    EggSaleOffice* office = MakeOffice(true, true, true, 7);
    Frame();
    EXPECT_EQ(office->TotalMoney(), BigInteger(1234));
    EXPECT_EQ(Pile(office), "1234");
    // Restoring a total is not a change, so it must not trigger another save.
    EXPECT_FALSE(office->IsDirty());
    // The office loads its money even while its feature is locked and then hides. It still has to
    // hear the unlock while inactive.
    EXPECT_FALSE(office->gameObject()->activeSelf());
    FeatureManager::inst().UnlockFeature(FeatureEnum::SaleOffice);
    EXPECT_TRUE(office->gameObject()->activeSelf());
}

} // namespace

// The HUD's bag strip and spawner panel over the shipped package: what each slot shows, when the
// strip appears, and the panel's texts, stars, price and pay button for any money size.
#include "GameWindowsTestSupport.h"

#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "library/VorBigIntExtend.h"
#include "ui/hud/BagComponent.h"
#include "ui/hud/UpgradeSpawnerPanelComponent.h"

namespace uitest {
namespace {

using GameLogic::FeatureEnum;
using GameLogic::FeatureManager;
using GameLogic::MoneyManager;
using GameLogic::Bag::BagItem;
using GameLogic::Bag::BagItems;
using GameLogic::Bag::EnumBagItemType;

std::shared_ptr<BagItem> Item(EnumBagItemType kind, cfg::EnumEggType type, cfg::EnumAddition addition, int id) {
    auto item = std::make_shared<BagItem>();
    item->ItemType = kind;
    item->EggType = type;
    item->Addition = addition;
    item->Id = id;
    return item;
}

// Gives null if the list's child isn't a bag slot, which the first test asserts against before
// reading it.
UI::Game::UIcomBagItem* Slot(UI::Game::UIcomBagList& list, int i) {
    return dynamic_cast<UI::Game::UIcomBagItem*>(list.lstBag->GetChildAt(i));
}

class BagList : public GameWindows {};

TEST_F(BagList, ShowsEveryEggAndSpawnerAndHighlightsOnlyTheSelectedSlot) {
    // Unlocked before the component is made, so the strip is open from the start and this test is
    // just about the slots.
    FeatureManager::inst().UnlockFeature(FeatureEnum::Bag);
    auto ui = UI::Game::UIcomBagList::CreateInstance();
    ASSERT_NE(ui, nullptr);
    // The component gets a plain pointer to the list. It is declared after the list and so
    // destroyed before it.
    BagComponent bag(ui.get());
    // The braces leave the slots not filled below as null pointers, which is what an empty slot
    // looks like to the component.
    BagItems items{};
    items[0] = Item(EnumBagItemType::Egg, cfg::EnumEggType::TestEgg, cfg::EnumAddition::None, 1);
    items[3] = Item(EnumBagItemType::EggSpawner, cfg::EnumEggType::TestEgg, cfg::EnumAddition::Gold, 2);
    // Slot 3 comes first so that the next case, -1, has a highlight to clear. Index 10 is one past
    // the last slot and must highlight nothing, just as -1 does.
    struct Case {
        int selected;
        int highlighted;
    } cases[] = {{3, 3}, {-1, -1}, {10, -1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        bag.UpdateBagList(c.selected, items);
        ASSERT_EQ(ui->lstBag->numItems(), 10);
        for (int i = 0; i < 10; ++i) {
            UI::Game::UIcomBagItem* slot = Slot(*ui, i);
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->isSelected->selectedIndex(), i == c.highlighted ? 1 : 0) << i;
            EXPECT_EQ(slot->loadIcon->url(), BagComponent::IconUrlOf(items[static_cast<std::size_t>(i)].get())) << i;
        }
    }
    // The loop compares with the component's own IconUrlOf, which would agree with itself even if
    // wrong; this fixed text pins down the real value.
    EXPECT_EQ(Slot(*ui, 0)->loadIcon->url(), "Sprites/Egg/TestEgg");
    EXPECT_NE(Slot(*ui, 3)->loadIcon->url(), "");
    EXPECT_NE(Slot(*ui, 3)->loadIcon->url(), Slot(*ui, 0)->loadIcon->url()) << "a spawner shows its own icon";
    EXPECT_EQ(Slot(*ui, 5)->loadIcon->url(), "");
    // A bag that shrinks leaves its earlier icons behind on nothing.
    bag.UpdateBagList(-1, BagItems{});
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Slot(*ui, i)->loadIcon->url(), "") << i;
    ui->Dispose();
}

TEST_F(BagList, StaysHiddenUntilTheBagUnlocksThenShowsWhatItWasGiven) {
    auto ui = UI::Game::UIcomBagList::CreateInstance();
    ASSERT_NE(ui, nullptr);
    BagComponent bag(ui.get());
    EXPECT_FALSE(ui->lstBag->visible);
    BagItems items{};
    items[1] = Item(EnumBagItemType::Egg, cfg::EnumEggType::TestEgg, cfg::EnumAddition::None, 7);
    // Given while the strip is still locked. The component has to keep or apply it, since nothing
    // passes these items again after the unlock.
    bag.UpdateBagList(1, items);
    EXPECT_FALSE(ui->lstBag->visible);
    FeatureManager::inst().UnlockFeature(FeatureEnum::Task);
    EXPECT_FALSE(ui->lstBag->visible) << "another feature leaves the strip hidden";
    FeatureManager::inst().UnlockFeature(FeatureEnum::Bag);
    EXPECT_TRUE(ui->lstBag->visible);
    // The unlock alone brings up the right icon and highlight, with no second update.
    EXPECT_EQ(Slot(*ui, 1)->loadIcon->url(), "Sprites/Egg/TestEgg");
    EXPECT_EQ(Slot(*ui, 1)->isSelected->selectedIndex(), 1);
    // A strip made after the unlock shows at once; a disposed one no longer listens.
    bag.Dispose();
    auto later = UI::Game::UIcomBagList::CreateInstance();
    BagComponent again(later.get());
    EXPECT_TRUE(later->lstBag->visible);
    later->Dispose();
    ui->Dispose();
}

// Each test gets a bare panel made from the package and a component working on it, without a
// window around them.
class SpawnerPanel : public GameWindows {
protected:
    void SetUp() override {
        GameWindows::SetUp();
        ui = UI::Game::UIcomSpawnerUpgradePanel::CreateInstance();
        ASSERT_NE(ui, nullptr);
        panel = std::make_unique<UpgradeSpawnerPanelComponent>(ui.get());
    }
    void TearDown() override {
        // The component goes first because it works on the panel; the panel is then disposed and
        // freed before the base removes its package.
        panel.reset();
        ui->Dispose();
        ui.reset();
        GameWindows::TearDown();
    }
    // Takes the last row as the highest level, so the table must be in level order and not empty.
    static int MaxLevel() { return cfg::ConfigManager::inst().GetEggSpawnerLevelStarMapData().back()->Level; }
    std::unique_ptr<UI::Game::UIcomSpawnerUpgradePanel> ui;
    std::unique_ptr<UpgradeSpawnerPanelComponent> panel;
};

TEST_F(SpawnerPanel, ShowsRatePriceIncomeAndCostForAnyMoneySize) {
    // A double ends near 1.8 times 10 to the 308, so a price of 10 to the 400 fails if any step on
    // the way goes through one.
    const BigInteger huge = BigInteger::Pow(BigInteger(10), 400);
    // The rate is one over the interval, and the income is the rate times the egg price: 0.5 s
    // gives 2, and 2 times 7 is 14/s. An interval of 0.3 s gives 3.33, shown as 3.3. An interval
    // of zero means no eggs, not a division by zero. Money equal to the cost is enough; one less
    // is not.
    struct Case {
        const char* name;
        float interval;
        BigInteger eggPrice;
        BigInteger cost;
        BigInteger money;
        std::string rate;
        std::string efficiency;
        bool canAfford;
    } cases[] = {
        {"half an egg a second", 2.f, BigInteger(1000), BigInteger(5000), BigInteger(4999), "0.5", "500/s", false},
        {"rate rounded to a tenth", 0.3f, BigInteger(10), BigInteger(5000), BigInteger(5000), "3.3", "33/s", true},
        {"two a second", 0.5f, BigInteger(7), BigInteger(1), BigInteger(0), "2", "14/s", false},
        {"beyond a double", 0.5f, huge, huge, huge, "2", VorLabs::VorBigIntExtend::FormatToKMB(huge * BigInteger(2)) + "/s",
         true},
        {"no interval", 0.f, BigInteger(1000), BigInteger(1), BigInteger(1), "0", "0/s", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the update, because the pay button is read straight after it with no frame
        // between.
        MoneyManager::inst().SetMoney(c.money);
        panel->UpdateEggSpawnerUpgradeInfo(1, c.eggPrice, c.interval, c.cost, Action<>(), Action<>());
        EXPECT_EQ(ui->txtLevel->text(), "LEVEL 1");
        EXPECT_EQ(ui->txtMoney->text(), VorLabs::VorBigIntExtend::FormatToKMB(c.eggPrice));
        EXPECT_EQ(ui->txtTime->text(), c.rate);
        EXPECT_EQ(ui->txtEfficiency->text(), c.efficiency);
        EXPECT_EQ(ui->btnPay->txtCoin->text(), VorLabs::VorBigIntExtend::FormatToKMB(c.cost));
        EXPECT_EQ(ui->btnPay->canAfford->selectedIndex(), c.canAfford ? 1 : 0);
        EXPECT_EQ(ui->btnPay->touchable, c.canAfford);
        // Lack of money changes the button's look and touch but doesn't hide it; hiding is kept
        // for the last level.
        EXPECT_TRUE(ui->btnPay->visible);
    }
}

TEST_F(SpawnerPanel, StarsFillTowardsTheNextStarAndTheLastLevelHidesThePayButton) {
    const auto& stars = cfg::ConfigManager::inst().GetEggSpawnerLevelStarMapData();
    ASSERT_GE(stars.size(), 3u);
    // The first band: its first level shows one step of its length plus one.
    const int starCount = stars[0]->StarCount;
    // Rows come in level order, so the last match is the end of the first star band.
    int last = 0;
    for (const auto* row : stars)
        if (row->StarCount == starCount) last = row->Level;
    panel->UpdateEggSpawnerUpgradeInfo(stars[0]->Level, BigInteger(1), 1.f, BigInteger(1), Action<>(), Action<>());
    // The first level counts as one step out of the band's length plus one. A band of one level
    // gives 1/2, so 50; a band of five gives 1/6, about 16.7. The extra step keeps a band from
    // looking full before the next star.
    EXPECT_DOUBLE_EQ(ui->comUpgradeProgress->value(), 1.0 / (last - stars[0]->Level + 2) * 100.0);
    EXPECT_EQ(ui->comUpgradeProgress->level->selectedIndex(), starCount);
    panel->UpdateEggSpawnerUpgradeInfo(MaxLevel(), BigInteger(1), 1.f, BigInteger(1), Action<>(), Action<>());
    EXPECT_FALSE(ui->btnPay->visible);
    EXPECT_DOUBLE_EQ(ui->comUpgradeProgress->value(), 100.0);
    // At the top the star display goes to its last page, whatever star count the row holds.
    EXPECT_EQ(ui->comUpgradeProgress->level->selectedIndex(), ui->comUpgradeProgress->level->pageCount() - 1);
}

TEST_F(SpawnerPanel, ATapRunsTheLatestActionsAndTheSwapButtonFollowsItsAction) {
    MoneyManager::inst().SetMoney(BigInteger(100));
    std::vector<std::string> ran;
    // A new panel counts as shown though it is invisible, and Show does nothing while a hide
    // plays. So it is hidden, run to the end of that transition and then shown; without this the
    // taps below would be refused.
    panel->Hide();
    Step(ui->transHide->totalDuration() + 0.1f);
    panel->Show();
    panel->UpdateEggSpawnerUpgradeInfo(1, BigInteger(1), 1.f, BigInteger(1), Action<>([&] { ran.push_back("first"); }),
                                       Action<>());
    // The swap button has no use without an action, so an empty one hides it.
    EXPECT_FALSE(ui->btnSwap->visible);
    // Here the later action replaces the earlier one while the panel stays up, so "first" must not
    // turn up in the list.
    panel->UpdateEggSpawnerUpgradeInfo(1, BigInteger(1), 1.f, BigInteger(1), Action<>([&] { ran.push_back("second"); }),
                                       Action<>([&] { ran.push_back("swap"); }));
    EXPECT_TRUE(Tap(ui->btnPay));
    EXPECT_TRUE(Tap(ui->btnSwap));
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "swap"}));
    // Hiding drops the pay action at once, even while the hide still plays.
    panel->Hide();
    ran.clear();
    // Fired directly, since Tap might refuse the button during the hide and then prove nothing
    // about the action.
    ui->btnPay->FireClick();
    EXPECT_EQ(ran, std::vector<std::string>{});
}

TEST_F(SpawnerPanel, HideAndShowFollowTheTransitions) {
    // Made counted as shown but invisible: the first hide plays once and leaves it hidden.
    EXPECT_FALSE(ui->visible);
    EXPECT_TRUE(panel->IsShowing());
    panel->Hide();
    EXPECT_TRUE(ui->transHide->playing());
    // A second call during the transition must not start it over, or the wait below would end too
    // early.
    panel->Hide();
    panel->Show();  // while the hide plays: nothing
    Step(ui->transHide->totalDuration() + 0.1f);
    // The flag and the visibility both change once the transition is over, not when Hide is
    // called.
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_FALSE(ui->visible);
    panel->Show();
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_TRUE(ui->visible);
    EXPECT_TRUE(ui->transShow->playing());
}

} // namespace
} // namespace uitest

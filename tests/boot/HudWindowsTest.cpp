// The bag strip and the sale confirmation in the running game, seen through the HUD and the tip
// window the player looks at: a bought egg shows in its slot, a tap on the slot puts it away and
// takes it again, the sale office asks once, cancel sells nothing and confirm sells.
#include "GameFixture.h"

#include "config/ConfigManager.h"
#include "core/runtime/CommandManager.h"
#include "core/startup/GameProcedure.h"
#include "core/text/GameText.h"
#include "economy/features/FeatureManager.h"
#include "economy/player/Player.h"
#include "economy/productionline/EggSaleOffice.h"
#include "economy/shop/EggShop.h"
#include "platform/lang/DateTime.h"
#include "platform/ui/Dump.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/windows/TipWindow.h"

#include <random>

namespace boottest {
namespace {

using namespace GameLogic;
using GameLogic::ProductionLine::EggSaleOffice;
using scripted::ScriptedPlayer;


UI::Game::UIcomBagItem* Slot(int i) {
    GameMainWindow* hud = GameMainWindow::inst;
    if (hud == nullptr || hud->panel() == nullptr || hud->panel()->comBagList == nullptr) return nullptr;
    return dynamic_cast<UI::Game::UIcomBagItem*>(hud->panel()->comBagList->lstBag->GetChildAt(i));
}

bool Touchable(const UIKit::GObject* o) { return o != nullptr && o->visibleInHierarchy() && o->touchableInHierarchy(); }

class HudWindowsTest : public GameTest {
protected:
    bool Boot() {
        if (!GameTest::Boot()) return false;
        // The first guide has opened the shop's refresh; the bag opens with a later task row.
        if (!FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::Bag)) FeatureManager::inst().UnlockFeature(FeatureEnum::Bag);
        return true;
    }
};

TEST_F(HudWindowsTest, TheBagStripShowsTheBoughtEggAndTheSaleAsksOnceBeforeSelling) {
    ASSERT_TRUE(Boot());
    ScriptedPlayer p;
    Player::Player* player = Player::Player::inst();
    EggShop* shop = EggShop::inst();
    EggSaleOffice* office = Object::FindObjectOfType<EggSaleOffice>(true);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(office, nullptr);
    ASSERT_NE(Slot(0), nullptr) << UIKit::DumpVisibleTree();
    EXPECT_TRUE(GameMainWindow::inst->panel()->comBagList->lstBag->visible);

    ASSERT_TRUE(p.WalkTo(At(shop->_optionTrigger.get())));
    ASSERT_TRUE(p.Press(scripted::Refresh));
    ASSERT_TRUE(p.Press(scripted::Buy));
    ASSERT_TRUE(player->IsPlayerCurPickUpEgg());
    const int slot = player->bag().CurSelectedIndex();
    ASSERT_GE(slot, 0);
    EXPECT_NE(Slot(slot)->loadIcon->url().rfind("Sprites/Egg/", 0), std::string::npos) << Slot(slot)->loadIcon->url();
    EXPECT_EQ(Slot(slot)->isSelected->selectedIndex(), 1);

    // A tap on the slot puts the egg away, a second takes it again.
    ASSERT_TRUE(Touchable(Slot(slot)));
    ASSERT_TRUE(p.Tap(Slot(slot), "the bag slot"));
    EXPECT_FALSE(player->IsPlayerCurPickUpItem());
    EXPECT_EQ(Slot(slot)->isSelected->selectedIndex(), 0);
    ASSERT_TRUE(p.Tap(Slot(slot), "the bag slot"));
    EXPECT_TRUE(player->IsPlayerCurPickUpEgg());
    EXPECT_EQ(Slot(slot)->isSelected->selectedIndex(), 1);

    // At the office (opened here as a later task row would): the question, with the price, and
    // cancel keeps the egg.
    if (!FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::SaleOffice))
        FeatureManager::inst().UnlockFeature(FeatureEnum::SaleOffice);
    p.Frame();
    ASSERT_TRUE(p.WalkTo(At(office->_sellEggTrigger.get())));
    ASSERT_TRUE(p.Until([] { return TipWindow::inst != nullptr && Touchable(TipWindow::inst->panel()->btnCancel); }, 3.f))
        << UIKit::DumpVisibleTree();
    UI::Game::UITipFrame* tip = TipWindow::inst->panel();
    EXPECT_EQ(tip->txtTip->text(), GameText::TIPS_SELL_EGG());
    EXPECT_EQ(tip->btnConfirm->txtCoin->text().rfind("$", 0), 0u);
    ASSERT_TRUE(p.Tap(tip->btnCancel, "the tip's cancel"));
    ASSERT_TRUE(p.Until([] { return !WindowManager::IsOpened(WindowId::TIP); }, 2.f));
    p.Stand(1.f);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::TIP)) << "one question per stop";
    EXPECT_TRUE(player->IsPlayerCurPickUpEgg());
    EXPECT_EQ(office->TotalMoney(), BigInteger(0));

    // Away and back: asked again, and confirm sells.
    ASSERT_TRUE(p.WalkTo(At(shop->_optionTrigger.get())));
    ASSERT_TRUE(p.WalkTo(At(office->_sellEggTrigger.get())));
    ASSERT_TRUE(p.Until([] { return TipWindow::inst != nullptr && Touchable(TipWindow::inst->panel()->btnConfirm); }, 3.f));
    ASSERT_TRUE(p.Tap(TipWindow::inst->panel()->btnConfirm, "the tip's confirm"));
    ASSERT_TRUE(p.Until([] { return !WindowManager::IsOpened(WindowId::TIP); }, 2.f));
    EXPECT_FALSE(player->IsPlayerCurPickUpItem());
    EXPECT_GT(office->TotalMoney(), BigInteger(0));
}

} // namespace
} // namespace boottest

// The HUD through a new game with the shipped data, read from the UI tree dump: the counters follow
// the wallet as the player buys, sells and picks up coins, the income follows the benches, and the
// context buttons show at the egg shop and the bench with their prices and act when tapped.
#include "GameFixture.h"

#include "config/ConfigManager.h"
#include "core/runtime/CommandManager.h"
#include "core/startup/GameProcedure.h"
#include "economy/egg/Egg.h"
#include "economy/egg/EggSpawner.h"
#include "economy/piles/MoneyMatrix.h"
#include "economy/player/Player.h"
#include "economy/productionline/BoxGroup.h"
#include "economy/productionline/EggCollector.h"
#include "economy/productionline/EggSaleOffice.h"
#include "economy/productionline/ProductionLine.h"
#include "economy/productionline/Workbench.h"
#include "economy/shop/EggShop.h"
#include "economy/wallet/MoneyManager.h"
#include "library/VorBigIntExtend.h"
#include "platform/lang/DateTime.h"
#include "platform/ui/Dump.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <regex>
#include <string>

namespace boottest {
namespace {

using namespace GameLogic;
using GameLogic::ProductionLine::EggSaleOffice;
using GameLogic::ProductionLine::Workbench;
using scripted::ScriptedPlayer;

std::string Kmb(const BigInteger& v) { return VorLabs::VorBigIntExtend::FormatToKMB(v); }

// The text a counter of the HUD shows in the picture ("" when the counter is not shown).
std::string CounterText(const std::string& picture, const std::string& counter) {
    const std::regex re(counter + R"re( \[component\][^\n]*\n(?: +[^\n]*\n)*? +count \[text\][^\n"]*"([^"\n]*)")re");
    std::smatch m;
    return std::regex_search(picture, m, re) ? m[1].str() : std::string();
}

std::string IncomeText(const std::string& picture) {
    static const std::regex re(R"re(comEfficiencyCounter \[component\][^\n]*\n +txtCount \[text\][^\n"]*"([^"\n]*)")re");
    std::smatch m;
    return std::regex_search(picture, m, re) ? m[1].str() : std::string();
}

// The lines of the action row in the picture (the shown buttons only).
std::string Row(const std::string& picture) {
    const std::size_t at = picture.find("lstButton [list]");
    if (at == std::string::npos) return {};
    const std::size_t indent = at - picture.rfind('\n', at) - 1;
    std::string out;
    std::size_t line = picture.find('\n', at) + 1;
    while (line < picture.size()) {
        const std::size_t end = picture.find('\n', line);
        const std::string text = picture.substr(line, end - line);
        if (text.find_first_not_of(' ') <= indent) break;
        out += text + "\n";
        line = end + 1;
    }
    return out;
}

class HudPlayTest : public GameTest {
protected:
    static std::string Picture() { return UIKit::DumpVisibleTree(); }
    static std::string Money() { return Kmb(MoneyManager::inst().Money()); }
};

TEST_F(HudPlayTest, TheHudFollowsTheCoreLoop) {
    ASSERT_TRUE(Boot());
    ScriptedPlayer p;
    EggShop* shop = EggShop::inst();
    Workbench* bench = Bench(1, 0);
    EggCollector* collector = CollectorOf(1);
    EggSaleOffice* office = Office();
    ASSERT_TRUE(shop != nullptr && bench != nullptr && collector != nullptr && office != nullptr);

    std::string picture = Picture();
    EXPECT_EQ(CounterText(picture, "comMoneyCounter"), Money()) << picture;
    EXPECT_EQ(CounterText(picture, "comAdTicketCounter"), "") << "no tickets, no ticket counter";
    EXPECT_EQ(Row(picture), "") << "no machine, no buttons";

    // The shop (the first guide has opened its refresh): refresh, then the price of the egg on sale,
    // greyed while it cannot be paid.
    ASSERT_TRUE(p.WalkTo(At(shop->_optionTrigger.get())));
    ASSERT_TRUE(p.Press(scripted::Refresh));
    ASSERT_TRUE(p.Until([] { return ScriptedPlayer::Shown(scripted::Buy); }, 5.f));
    const BigInteger price = shop->CurSellingEgg()->Price();
    const BigInteger money = MoneyManager::inst().Money();
    picture = Picture();
    const std::string row = Row(picture);
    EXPECT_NE(row.find("btnPay [button]"), std::string::npos) << row;
    EXPECT_NE(row.find("canAfford=1"), std::string::npos) << row;
    EXPECT_NE(row.find("\"" + Kmb(price) + "\""), std::string::npos) << row;
    EXPECT_EQ(row.find("grayed"), std::string::npos) << row;

    MoneyManager::inst().SetMoney(price - BigInteger(1));
    p.Frame();
    std::string poor = Row(Picture());
    EXPECT_NE(poor.find("canAfford=0"), std::string::npos) << poor;
    EXPECT_NE(poor.find("grayed"), std::string::npos) << poor;
    ASSERT_TRUE(p.Press(scripted::Buy));
    EXPECT_TRUE(Player::Player::inst()->bag().Count() == 0) << "a refused buy keeps the egg in the shop";
    MoneyManager::inst().SetMoney(money);
    p.Frame();

    ASSERT_TRUE(p.Press(scripted::Buy));
    ASSERT_TRUE(Player::Player::inst()->IsPlayerCurPickUpEgg());
    p.Frame();
    EXPECT_EQ(CounterText(Picture(), "comMoneyCounter"), Kmb(money - price)) << "a purchase shows at once";

    // The bench: put, then incubate, each shown when the bench allows it and acting when tapped.
    ASSERT_TRUE(p.WalkTo(At(bench->OptionTrigger())));
    ASSERT_TRUE(p.Until([] { return ScriptedPlayer::Shown(scripted::Put); }, 2.f));
    EXPECT_NE(Row(Picture()).find("btnPut [button]"), std::string::npos);
    EXPECT_FALSE(ScriptedPlayer::Shown(scripted::Incubate));
    ASSERT_TRUE(p.Press(scripted::Put));
    ASSERT_NE(bench->CurEgg(), nullptr);
    EXPECT_FALSE(ScriptedPlayer::Shown(scripted::Put)) << "the bench is taken";
    const std::string before = IncomeText(Picture());
    // The first guide's mask lies on the row until the egg is ready: one tap closes it.
    ASSERT_TRUE(p.Until([] { return ScriptedPlayer::Shown(scripted::Incubate); }, 120.f));
    ASSERT_TRUE(p.TapGuide());
    ASSERT_TRUE(p.Press(scripted::Incubate));
    ASSERT_NE(bench->CurEggSpawner(), nullptr);
    EXPECT_FALSE(ScriptedPlayer::Shown(scripted::Incubate));
    p.Frame();
    const BigInteger rate = MoneyManager::inst().PlayerGetMoneyPerSecond();
    EXPECT_GT(rate, BigInteger(0));
    EXPECT_EQ(IncomeText(Picture()), Kmb(rate) + "/s") << "was " << before;

    // Sell a load and pick up the coins: the counter follows.
    ASSERT_TRUE(p.Until([collector] { return collector->CurBoxGroup()->Count() >= 1; }, 300.f));
    ASSERT_TRUE(p.WalkTo(At(collector)));
    ASSERT_TRUE(p.Until([] { return Player::Player::inst()->IsPlayerCurPickUpBoxGroup(); }, 5.f));
    ASSERT_TRUE(p.WalkTo(At(office->_sellEggTrigger.get())));
    ASSERT_TRUE(p.Until([] { return !Player::Player::inst()->IsPlayerCurPickUpItem(); }, 5.f));
    p.Stand(1.f);
    const BigInteger beforeCoins = MoneyManager::inst().Money();
    ASSERT_TRUE(p.WalkTo(At(office->GetMoneyMatrix())));
    ASSERT_TRUE(p.Until([office] { return office->TotalMoney() == BigInteger(0); }, 5.f));
    p.Frame();
    EXPECT_GT(MoneyManager::inst().Money(), beforeCoins);
    EXPECT_EQ(CounterText(Picture(), "comMoneyCounter"), Money());

    // Diamonds in full, tickets once there are some.
    MoneyManager::inst().AddDiamond(12345);
    MoneyManager::inst().AddAdTicket(1);
    p.Frame();
    picture = Picture();
    EXPECT_EQ(CounterText(picture, "comDiamondCounter"), std::to_string(MoneyManager::inst().DiamondCount()));
    EXPECT_EQ(CounterText(picture, "comAdTicketCounter"), "1");
}

// Each action button acts on the first tap, also in the very frame the economy shows it, alone or
// next to the one before it in the row (the row closes up around the shown ones, so each is tapped
// where it is drawn, inside the screen).
TEST_F(HudPlayTest, EachActionButtonActsOnTheFirstTapInTheFrameItShows) {
    ASSERT_TRUE(Boot());
    ScriptedPlayer p;
    GameMainWindow* hud = GameMainWindow::inst;
    ASSERT_NE(hud, nullptr);
    using Show = std::function<void(bool, const Action<>&)>;
    const BigInteger price(10);
    struct Case {
        const char* name;
        int button;
        Show show;
    };
    const Case cases[] = {
        {"refresh", scripted::Refresh, [hud](bool on, const Action<>& a) { hud->ShowRefreshButton(on, a); }},
        {"buy", scripted::Buy, [hud, price](bool on, const Action<>& a) { hud->ShowBuyButton(on, true, price, a); }},
        {"put", scripted::Put, [hud](bool on, const Action<>& a) { hud->ShowPutButton(on, a); }},
        {"incubate", scripted::Incubate, [hud](bool on, const Action<>& a) { hud->ShowIncubateButton(on, a); }},
        {"swap", scripted::Swap, [hud](bool on, const Action<>& a) { hud->ShowSwapButton(on, a); }},
        {"unlock", scripted::Unlock, [hud, price](bool on, const Action<>& a) { hud->ShowUnlockButton(on, price, a); }},
        {"upgrade", scripted::Upgrade, [hud, price](bool on, const Action<>& a) { hud->ShowUpgradeButton(on, price, 1, a); }},
    };
    for (bool withNeighbour : {false, true}) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(std::string(c.name) + (withNeighbour ? " next to another" : " alone"));
            int others = 0, taps = 0;
            if (withNeighbour && i > 0) cases[i - 1].show(true, Action<>([&others] { ++others; }));
            c.show(true, Action<>([&taps] { ++taps; }));
            // No frame between the show and the tap.
            EXPECT_TRUE(p.Tap(scripted::HudButton(c.button), c.name));
            EXPECT_EQ(taps, 1);
            EXPECT_EQ(others, 0);
            for (const Case& o : cases) o.show(false, Action<>());
            p.Frame();
        }
    }
}

} // namespace
} // namespace boottest

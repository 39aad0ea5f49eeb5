/*
 * Checks the player's wallet: money, diamonds, ad tickets and the income rate, with their saved
 * record, change events and on-screen tips. Most tests set known balances through WalletWith, run
 * one operation, and compare the balance with the events the shared fixture collected. Money
 * events carry the signed change, while diamond and ticket events carry the new total. The wallet
 * is one shared instance, so each case has to reset it before it measures anything.
 */
#include "WalletTestSupport.h"

#include "config/ConfigManager.h"
#include "economy/wallet/ResourceData.h"

#include <climits>
#include <filesystem>
#include <functional>
#include <limits>

using namespace wallettest;
using GameLogic::AdTicketResourceData;
using GameLogic::DiamondResourceData;
using GameLogic::MoneyManager;
using GameLogic::MoneyResourceData;
using GameLogic::ResourceData;

namespace {

class Wallet : public WalletFixture {
protected:
    // The wallet with a chosen balance and a clean slate of events.
    MoneyManager& WalletWith(const BigInteger& money, int diamonds = 0, int tickets = 0) {
        auto& mm = MoneyManager::inst();
        // The setters themselves raise events and mark the wallet dirty, so the flag and the event
        // lists are cleared last. Cleared earlier, each case would also see its own preparation.
        // The lifetime total is not reset here.
        mm.SetMoney(money);
        mm.SetDiamondCount(diamonds);
        mm.SetAdTicketCount(tickets);
        mm.SetIsDirty(false);
        ClearEvents();
        return mm;
    }
};

TEST_F(Wallet, ANewGameStartsFromTheStageRowAndWritesNothingUntilAChange) {
    // Expected values are read from the stage row, so a change to the starting amounts in the
    // table does not break the test.
    const cfg::StageData& stage = cfg::ConfigManager::inst().GetStageData();
    auto& mm = MoneyManager::inst();
    EXPECT_EQ(mm.Money(), stage.InitMoney);
    EXPECT_EQ(mm.DiamondCount(), stage.InitDiamond);
    EXPECT_EQ(mm.TotalGetMoney(), 0);
    EXPECT_EQ(mm.AdTicketCount(), 0);
    EXPECT_EQ(mm.PlayerGetMoneyPerSecond(), 1);
    EXPECT_FALSE(mm.HasSaveData());
    EXPECT_FALSE(mm.IsDirty());

    SaveManager::Save();
    // The file may be written in the background, so its absence means something only after this
    // wait.
    SaveManager::WaitForSave();
    EXPECT_FALSE(std::filesystem::exists(File("MoneyManager")));

    // A single ticket is enough to have the whole record written, untouched fields included.
    mm.AddAdTicket(1);
    SaveManager::Save();
    SaveManager::WaitForSave();
    // Compared as exact text, so field order and number format are held fixed as well as the
    // values.
    EXPECT_EQ(Record("MoneyManager"),
              R"({"totalGetMoney":0,"money":)" + stage.InitMoney.ToString() +
                  R"(,"playerGetMoneyPerSecond":1,"adTicketCount":1,"diamondCount":)" +
                  std::to_string(stage.InitDiamond) + R"(,"FileName":"MoneyManager"})");
}

TEST_F(Wallet, ValuesAboveSixtyFourBitsSurviveARestart) {
    // 2^70 is too big for 64 bits, yet a double could hold it exactly. The added 7 would be lost
    // in a double, so any such detour on the way to disk and back would show.
    const BigInteger big = BigInteger::Pow(2, 70) + 7;
    RunEarlierSession([&] {
        FixedLineTotals rate;
        rate.earnPerSecond = 1e20;
        MoneyManager::SetProductionLineTotals(&rate);
        auto& mm = MoneyManager::inst();
        mm.SetMoney(0);
        // The lifetime total grows by what is added and does not shrink when 7 is spent, so the
        // two saved numbers differ by 7.
        mm.AddMoney(big);
        mm.TrySubtractMoney(7);
        mm.SetDiamondCount(44);
        mm.SetAdTicketCount(3);
        mm.RecalculatePlayerGetMoneyPerSecond();
        // rate lives inside this lambda, so the pointer must be withdrawn before it returns.
        MoneyManager::SetProductionLineTotals(nullptr);
        return 0;
    });
    auto& mm = MoneyManager::inst();
    EXPECT_TRUE(mm.HasSaveData());
    EXPECT_EQ(mm.Money(), big - 7);
    EXPECT_EQ(mm.TotalGetMoney(), big);
    EXPECT_EQ(mm.PlayerGetMoneyPerSecond(), BigInteger::Parse("100000000000000000000"));
    EXPECT_EQ(mm.DiamondCount(), 44);
    EXPECT_EQ(mm.AdTicketCount(), 3);
    // Loading a record must not count as a change, or each start would cause a save.
    EXPECT_FALSE(mm.IsDirty());
}

TEST_F(Wallet, MoneyOperationsChangeTheBalanceAndAnnounceTheChange) {
    struct Case {
        const char* name;
        int start;
        std::function<bool(MoneyManager&)> op;  // its result, true for operations without one
        bool result;
        int money;
        int total;
        std::vector<BigInteger> events;
        int tips;
    };
    // Adding zero still announces 0 and marks the wallet dirty, while a refused subtraction does
    // neither. Only a positive add raises the lifetime total and shows a tip. Adding may push the
    // balance below zero, 3 - 5 = -2, but subtracting may not. Setting announces the difference:
    // 250 to 100 gives -150.
    const Case cases[] = {
        {"add", 10, [](MoneyManager& m) { m.AddMoney(1234); return true; }, true, 1244, 1234, {1234}, 1},
        {"add zero", 10, [](MoneyManager& m) { m.AddMoney(0); return true; }, true, 10, 0, {0}, 0},
        {"add negative", 10, [](MoneyManager& m) { m.AddMoney(-5); return true; }, true, 5, 0, {-5}, 0},
        {"add below zero", 3, [](MoneyManager& m) { m.AddMoney(-5); return true; }, true, -2, 0, {-5}, 0},
        {"subtract exact", 40, [](MoneyManager& m) { return m.TrySubtractMoney(40); }, true, 0, 0, {-40}, 0},
        {"subtract one short", 39, [](MoneyManager& m) { return m.TrySubtractMoney(40); }, false, 39, 0, {}, 0},
        {"set lower", 250, [](MoneyManager& m) { m.SetMoney(100); return true; }, true, 100, 0, {-150}, 0},
        {"set higher", 100, [](MoneyManager& m) { m.SetMoney(250); return true; }, true, 250, 0, {150}, 0},
        {"afford exact", 40, [](MoneyManager& m) { return m.CanAfford(40); }, true, 40, 0, {}, 0},
        {"afford short", 39, [](MoneyManager& m) { return m.CanAfford(40); }, false, 39, 0, {}, 0},
    };
    // Gains show their tip at the player's position, so without a player the tip counts would be
    // 0.
    MakePlayer(Vector3(1.f, 2.f, 3.f));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& mm = WalletWith(c.start);
        // The total carries over from case to case, so its growth is compared.
        const BigInteger totalBefore = mm.TotalGetMoney();
        const int tipsBefore = TipCount();
        EXPECT_EQ(c.op(mm), c.result);
        EXPECT_EQ(mm.Money(), c.money);
        EXPECT_EQ(mm.TotalGetMoney() - totalBefore, c.total);
        EXPECT_EQ(moneyChanges, c.events);
        EXPECT_EQ(mm.IsDirty(), !c.events.empty());
        EXPECT_EQ(TipCount() - tipsBefore, c.tips);
    }
    // The first case is the only one that shows a tip, so the last tip is still its 1234,
    // shortened to two decimals.
    const auto& tip = TipWithIconComponent::shown().back();
    EXPECT_EQ(tip.icon, TipWithIconComponent::Icon::Money);
    EXPECT_EQ(tip.text, "+1.23K");
    EXPECT_EQ(tip.worldPosition, Vector3(1.f, 2.f, 3.f));
    EXPECT_TRUE(tip.isRandomJump);
}

TEST_F(Wallet, CountOperationsAnnounceTheNewTotal) {
    struct Case {
        const char* name;
        std::function<bool(MoneyManager&)> op;
        bool result;
        int diamonds;
        int tickets;
        std::vector<int> diamondEvents;
        std::vector<int> ticketEvents;
        int tips;
    };
    // Each starts from 5 diamonds and 5 tickets.
    const Case cases[] = {
        {"add diamonds", [](MoneyManager& m) { m.AddDiamond(1234); return true; }, true, 1239, 5, {1239}, {}, 1},
        {"add no diamonds", [](MoneyManager& m) { m.AddDiamond(0); return true; }, true, 5, 5, {5}, {}, 0},
        {"add negative diamonds", [](MoneyManager& m) { m.AddDiamond(-7); return true; }, true, -2, 5, {-2}, {}, 0},
        {"diamonds saturate", [](MoneyManager& m) { m.AddDiamond(INT_MAX); return true; }, true, INT_MAX, 5,
         {INT_MAX}, {}, 1},
        {"set diamonds", [](MoneyManager& m) { m.SetDiamondCount(-3); return true; }, true, -3, 5, {-3}, {}, 0},
        {"subtract diamonds exact", [](MoneyManager& m) { return m.TrySubtractDiamond(5); }, true, 0, 5, {0}, {}, 0},
        {"subtract diamonds short", [](MoneyManager& m) { return m.TrySubtractDiamond(6); }, false, 5, 5, {}, {}, 0},
        {"add tickets", [](MoneyManager& m) { m.AddAdTicket(2); return true; }, true, 5, 7, {}, {7}, 0},
        {"set tickets", [](MoneyManager& m) { m.SetAdTicketCount(9); return true; }, true, 5, 9, {}, {9}, 0},
        {"subtract ticket", [](MoneyManager& m) { return m.TrySubtractAdTicket(1); }, true, 5, 4, {}, {4}, 0},
        {"subtract tickets short", [](MoneyManager& m) { return m.TrySubtractAdTicket(6); }, false, 5, 5, {}, {}, 0},
    };
    MakePlayer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& mm = WalletWith(0, 5, 5);
        const int tipsBefore = TipCount();
        EXPECT_EQ(c.op(mm), c.result);
        EXPECT_EQ(mm.DiamondCount(), c.diamonds);
        EXPECT_EQ(mm.AdTicketCount(), c.tickets);
        EXPECT_EQ(diamondTotals, c.diamondEvents);
        EXPECT_EQ(ticketTotals, c.ticketEvents);
        // Only the refused subtractions return false, so the result also says whether the wallet
        // should be dirty.
        EXPECT_EQ(mm.IsDirty(), c.result);
        EXPECT_EQ(TipCount() - tipsBefore, c.tips);
    }
    // Taken from the front, because the INT_MAX case shows a later tip. Counts keep one decimal,
    // so 1234 reads 1.2K where money reads 1.23K.
    const auto& tip = TipWithIconComponent::shown().front();
    EXPECT_EQ(tip.icon, TipWithIconComponent::Icon::Diamond);
    EXPECT_EQ(tip.text, "+1.2K");
}

// A missing player may cost only the tip; the balance and its event must still go through.
TEST_F(Wallet, GainsWithoutAPlayerShowNoTip) {
    auto& mm = WalletWith(0);
    mm.AddMoney(50);
    mm.AddDiamond(2);
    EXPECT_EQ(TipCount(), 0);
    EXPECT_EQ(mm.Money(), 50);
    EXPECT_EQ(moneyChanges, std::vector<BigInteger>{50});
}

TEST_F(Wallet, ResourcesGoByTheirKind) {
    auto& mm = WalletWith(100, 10, 2);
    const MoneyResourceData money(BigInteger::Parse("30"));
    const DiamondResourceData diamonds(4);
    const AdTicketResourceData tickets(1);

    // The wallet gets a pointer to the base type and has to pick the balance from the object's
    // real type.
    mm.TryAddResource(&money);
    mm.TryAddResource(&diamonds);
    mm.TryAddResource(&tickets);
    EXPECT_EQ(mm.Money(), 130);
    EXPECT_EQ(mm.TotalGetMoney(), 30);
    EXPECT_EQ(mm.DiamondCount(), 14);
    EXPECT_EQ(mm.AdTicketCount(), 3);

    EXPECT_TRUE(mm.TrySubtractResource(&money));
    EXPECT_TRUE(mm.TrySubtractResource(&diamonds));
    EXPECT_TRUE(mm.TrySubtractResource(&tickets));
    EXPECT_EQ(mm.Money(), 100);
    EXPECT_EQ(mm.DiamondCount(), 10);
    EXPECT_EQ(mm.AdTicketCount(), 2);

    ClearEvents();
    // One more than the 10 held, so nothing is taken and nothing announced.
    const DiamondResourceData tooMany(11);
    EXPECT_FALSE(mm.TrySubtractResource(&tooMany));
    EXPECT_EQ(mm.DiamondCount(), 10);
    EXPECT_TRUE(diamondTotals.empty());
}

TEST_F(Wallet, ResourcesOfNoKindAreLoggedAndChangeNothing) {
    auto& mm = WalletWith(100, 10, 2);
    const ResourceData plain;
    mm.TryAddResource(&plain);
    EXPECT_FALSE(mm.TrySubtractResource(&plain));
    mm.TryAddResource(nullptr);
    EXPECT_FALSE(mm.TrySubtractResource(nullptr));

    EXPECT_EQ(Count(LogLevel::Error, "不支持的资源类型: GameLogic.ResourceData"), 2);
    // The shorter text also matches the two messages counted above: 2 for the plain resource and 2
    // for null make 4.
    EXPECT_EQ(Count(LogLevel::Error, "不支持的资源类型: "), 4);
    EXPECT_EQ(mm.Money(), 100);
    EXPECT_EQ(mm.DiamondCount(), 10);
    EXPECT_EQ(mm.AdTicketCount(), 2);
    EXPECT_FALSE(mm.IsDirty());
    EXPECT_TRUE(moneyChanges.empty() && diamondTotals.empty() && ticketTotals.empty());
}

TEST_F(Wallet, ACoinModelIsWorthTheEntryOfTheUnlockedBenches) {
    const auto& list = cfg::ConfigManager::inst().GetStageData().LstMoneyPerModel;
    // Guards the list[6] below, which would read past the end of a shorter list.
    ASSERT_GE(list.size(), 7u);
    struct Case {
        int unlocked;
        BigInteger expected;
    };
    // With n benches unlocked the entry is n - 1: 7 benches read list[6]. None gives 1, and a
    // number past the end gives the last entry.
    const Case cases[] = {{0, 1}, {1, list[0]}, {7, list[6]}, {1000, list.back()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unlocked);
        totals.unlockedBenches = c.unlocked;
        EXPECT_EQ(MoneyManager::inst().GetPerModelMoney(), c.expected);
    }
}

TEST_F(Wallet, IncomeIsTruncatedAndAnnouncedWhenASpawnerChanges) {
    auto& mm = MoneyManager::inst();
    mm.SetIsDirty(false);
    totals.earnPerSecond = 12.9;
    EXPECT_EQ(mm.PlayerGetMoneyPerSecond(), 1);  // until a spawner reports

    MsgType::ON_EGG_SPAWNER_PROPERTY_CHANGED.SafeInvoke();
    // 12.9 is cut to 12, not rounded to 13.
    EXPECT_EQ(mm.PlayerGetMoneyPerSecond(), 12);
    EXPECT_EQ(perSecond, std::vector<BigInteger>{12});
    // The rate follows from the production lines, so its change alone does not ask for a save.
    EXPECT_FALSE(mm.IsDirty());

    // A spawner with no interval sums to infinity: the last rate stands and the game goes on.
    totals.earnPerSecond = std::numeric_limits<double>::infinity();
    // Neither infinity nor NaN has an integer value, so each is logged and the 12 from before is
    // kept.
    mm.RecalculatePlayerGetMoneyPerSecond();
    totals.earnPerSecond = std::numeric_limits<double>::quiet_NaN();
    mm.RecalculatePlayerGetMoneyPerSecond();
    EXPECT_EQ(mm.PlayerGetMoneyPerSecond(), 12);
    EXPECT_EQ(Count(LogLevel::Error, "Money per second is not a finite number"), 2);
}

} // namespace

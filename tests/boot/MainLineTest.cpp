// A new player plays the main line with the shipped data: he follows the first guide, then works
// each running row by taps and walks (sell the boxes, buy the benches, stock them), and the test
// prints the game time at which each row completes. A row he cannot complete is a dead end of the
// data. The play stops after the rows this player knows how to work (so far the first seven).
#include "GuideFollower.h"

#include "config/ConfigManager.h"
#include "economy/egg/EggSpawner.h"
#include "economy/events/MsgType.h"
#include "economy/piles/MoneyMatrix.h"
#include "economy/piles/MoneyTrigger.h"
#include "economy/wallet/MoneyManager.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>

namespace boottest {
namespace {

using namespace guided;

const DateTime kDay = DateTime::ParseIso("2026-03-01T08:00:00Z");
// The rows this player works so far; the strip runs them in this order.
constexpr int kLastRowPlayed = 1007;

Workbench* Bench(int index) {
    auto* line = ProductionLineManager::inst().GetLine(1);
    return line != nullptr ? line->Workbenches()[static_cast<std::size_t>(index)].get() : nullptr;
}
int RunningRow() {
    for (int id = 1001; id <= 1031; ++id)
        if (::TaskManager::inst().IsTaskRunning(id)) return id;
    return 0;
}

class MainLinePlayer {
public:
    explicit MainLinePlayer(ScriptedPlayer& p) : p_(p), f_(Factory::Find()) {}

    // Carries the collector's boxes to the office, sells them and walks over the coins.
    bool SellOneLoad() {
        EggCollector* collector = f_.collector;
        if (!p_.Until([collector] { return collector->CurBoxGroup()->Count() >= 1; }, 120.f)) return false;
        if (!p_.WalkTo(At(collector))) return false;
        if (!p_.Until([] { return Player::Player::inst()->IsPlayerCurPickUpBoxGroup(); }, 5.f)) return false;
        if (!p_.WalkTo(At(f_.office->_sellEggTrigger.get()))) return false;
        if (!p_.Until([] { return !Player::Player::inst()->IsPlayerCurPickUpItem(); }, 10.f)) return false;
        p_.Stand(1.f);
        if (!p_.WalkTo(At(f_.office->GetMoneyMatrix()))) return false;
        EggSaleOffice* office = f_.office;
        return p_.Until([office] { return office->TotalMoney() == BigInteger(0); }, 10.f);
    }

    bool EarnUntil(const BigInteger& money) {
        for (int load = 0; load < 400 && MoneyManager::inst().Money() < money; ++load)
            if (!SellOneLoad()) return false;
        return MoneyManager::inst().Money() >= money;
    }

    // Stands on the bench's pay spot until it is bought.
    bool BuyBench(Workbench* bench) {
        if (!p_.WalkTo(At(bench->UnlockTrigger()))) return false;
        return p_.Until([bench] { return bench->IsUnlocked(); }, 30.f);
    }

    // Refreshes the shop until a plain egg is on the counter, then buys it.
    bool BuyEgg() {
        if (!p_.WalkTo(At(f_.shop->_optionTrigger.get()))) return false;
        for (int tries = 0; tries < 5; ++tries) {
            if (p_.Until([] { return ScriptedPlayer::Shown(scripted::Buy); }, 3.f)) return p_.Press(scripted::Buy);
            if (!p_.Press(scripted::Refresh)) return false;
        }
        return false;
    }

    // Puts the item in hand away: a tap on its slot in the bag strip, so the hand can carry boxes.
    bool PutAway() {
        const int slot = Player::Player::inst()->bag().CurSelectedIndex();
        if (slot < 0) return true;
        GameMainWindow* hud = GameMainWindow::inst;
        UIKit::GObject* item = hud != nullptr ? hud->panel()->comBagList->lstBag->GetChildAt(slot) : nullptr;
        if (!p_.Tap(item, "the bag slot in hand")) return false;
        return p_.Until([] { return !Player::Player::inst()->IsPlayerCurPickUpItem(); }, 2.f);
    }

    // Puts the egg in hand on the bench and hatches it.
    bool StockBench(Workbench* bench) {
        if (!p_.WalkTo(At(bench->OptionTrigger())) || !p_.Press(scripted::Put)) return false;
        return p_.Press(scripted::Incubate, 120.f);
    }

    // One step of work on the running row; false when this player does not know the row.
    bool Work(int row) {
        switch (row) {
        case 1001: return SellOneLoad();
        case 1002: {
            BigInteger cost;
            ProductionLineManager::inst().GetLine(1)->TryGetWorkbenchUnlockCost(1, cost);
            return EarnUntil(cost - Bench(1)->UnlockTrigger()->CurCost()) && BuyBench(Bench(1));
        }
        case 1003: return EarnUntil(f_.shop->RefreshCurEggCost() + BigInteger(60)) && BuyEgg();
        case 1004: return StockBench(Bench(1));
        case 1005: return EarnUntil(f_.shop->RefreshCurEggCost() * BigInteger(3) + BigInteger(60)) && BuyEgg() && PutAway();
        case 1006: {
            Egg::EggSpawner* spawner = Bench(0)->CurEggSpawner();
            if (spawner == nullptr || !EarnUntil(spawner->UpgradeCost())) return false;
            return p_.WalkTo(At(Bench(0)->OptionTrigger())) && p_.PressUpgrade();
        }
        case 1007:
            return EarnUntil(f_.shop->RefreshCurEggCost() * BigInteger(2)) && p_.WalkTo(At(f_.shop->_optionTrigger.get())) &&
                   p_.Press(scripted::Refresh);
        default: return false;
        }
    }

    ScriptedPlayer& p_;
    Factory f_;
};

class MainLineTest : public GuidedBoot {};

int PlayMainLine(const std::filesystem::path& table) {
    ScriptedPlayer p;
    const Factory f = Factory::Find();
    if (!f.Whole()) return 3;
    std::map<int, double> completed;
    double firstSale = -1.0;
    const double start = Time::timeAsDouble();
    GameLogic::MsgType::ON_TASK_COMPLETED += Action<int>([&](int id) { completed[id] = Time::timeAsDouble() - start; });
    GameLogic::MsgType::ON_PLAYER_SELL_EGG_BOX += Action<>([&] {
        if (firstSale < 0.0) firstSale = Time::timeAsDouble() - start;
    });

    if (!FollowFirstGuide(p, f, [] { return Finished("guide_first_loop"); }, 30)) return 4;
    MainLinePlayer player(p);
    for (int moves = 0; moves < 200; ++moves) {
        if (!p.Until([] { return RunningRow() != 0; }, 5.f)) return 5;
        const int row = RunningRow();
        if (row > kLastRowPlayed) break;
        if (!player.Work(row)) {
            std::fprintf(stderr, "row %d: the player could not work it (bench 2 unlocked %d active %d, holds egg %d, money %s)\n",
                         row, Bench(1)->IsUnlocked() ? 1 : 0, Bench(1)->gameObject()->activeInHierarchy() ? 1 : 0,
                         Player::Player::inst()->IsPlayerCurPickUpEgg() ? 1 : 0, MoneyManager::inst().Money().ToString().c_str());
            return 6;
        }
        p.Stand(0.2f);
    }
    std::ofstream out(table);
    out << "first sale " << firstSale << "\n";
    out << "income " << MoneyManager::inst().PlayerGetMoneyPerSecond().ToString() << "\n";
    for (const auto& [id, at] : completed) out << id << " " << at << "\n";
    return completed.count(kLastRowPlayed) != 0 ? 0 : 7;
}

TEST_F(MainLineTest, ANewPlayerWorksTheMainLineRowByRowAndEachRowCompletes) {
    const std::filesystem::path table = dataDir / "table.txt";
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const int result = Boot(kDay) ? PlayMainLine(table) : 2;
        std::fflush(nullptr);
        _exit(result);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    std::ifstream in(table);
    std::string label;
    double firstSale = -1.0;
    in >> label >> label >> firstSale;
    std::string income;
    in >> label >> income;
    std::printf("[ main line ] first sale at %.1f s of game time\n", firstSale);
    std::printf("[ main line ] income when the play stops: %s per second\n", income.c_str());
    std::printf("[ main line ] row  completed at (game time)\n");
    int id = 0;
    double at = 0.0;
    while (in >> id >> at) std::printf("[ main line ] %d  %6.1f s (%.1f min)\n", id, at, at / 60.0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the main line stopped (see the reason above)";
    EXPECT_GT(firstSale, 0.0);
    EXPECT_LT(firstSale, 120.0) << "a first sale within two minutes";
}

} // namespace
} // namespace boottest

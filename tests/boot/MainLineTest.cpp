// A new player plays the main line with the shipped data: he follows the first guide, then works
// each running row by taps and walks (sell the boxes, buy the benches, stock and upgrade them, the
// shop's luck, a swap, a spawner sold) until the row that opens the homeland has started, and the
// test prints the game time at which each row completes. A row he cannot complete is a dead end
// of the data.
#include "GuideFollower.h"

#include "config/ConfigManager.h"
#include "economy/egg/Egg.h"
#include "economy/egg/EggSpawner.h"
#include "economy/egg/EggSpawnerManager.h"
#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "economy/piles/MoneyMatrix.h"
#include "economy/piles/MoneyTrigger.h"
#include "economy/wallet/MoneyManager.h"
#include "ui/bindings/GameBinder.h"
#include "ui/windows/TipWindow.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>

namespace boottest {
namespace {

using namespace guided;

const DateTime kDay = DateTime::ParseIso("2026-03-01T08:00:00Z");
// The row whose start opens the homeland: the play stops once it runs.
constexpr int kHomelandRow = 1017;
// An upgrade is worth it when the income it adds pays it back within this many seconds.
constexpr double kPaybackSeconds = 300.0;
// After the first guide the play runs in frames of this many seconds, each one physics step.
constexpr float kCoarseFrame = 0.08f;
// A walk goes in legs of this many seconds.
constexpr float kLeg = 2.f;

Workbench* Bench(int index) {
    auto* line = ProductionLineManager::inst().GetLine(1);
    return line != nullptr && index < static_cast<int>(line->Workbenches().size())
               ? line->Workbenches()[static_cast<std::size_t>(index)].get()
               : nullptr;
}
int BenchCount() {
    auto* line = ProductionLineManager::inst().GetLine(1);
    return line != nullptr ? static_cast<int>(line->Workbenches().size()) : 0;
}
int RunningRow() {
    for (int id = 1001; id <= 1031; ++id)
        if (::TaskManager::inst().IsTaskRunning(id)) return id;
    return 0;
}
BigInteger Money() { return MoneyManager::inst().Money(); }
double Income() { return MoneyManager::inst().PlayerGetMoneyPerSecond().ToDouble(); }

// What one egg of the spawner's row earns a second at that level.
double IncomeAt(const Egg::EggSpawner* spawner, int level) {
    const auto& levels = spawner->Data()->LstLevelData;
    if (level < 0 || level >= static_cast<int>(levels.size())) return 0.0;
    const auto& row = levels[static_cast<std::size_t>(level)];
    return row.SpawnInterval > 0.f ? row.EggPrice.ToDouble() / row.SpawnInterval : 0.0;
}

UIKit::GObject* SpawnerPanelButton(const char* name) {
    GameMainWindow* hud = GameMainWindow::inst;
    return hud != nullptr && hud->panel() != nullptr
               ? hud->panel()->GetChildByPath(std::string("comSpawnerUpgradePanel.") + name)
               : nullptr;
}
UIKit::GObject* BagSlot(int slot) {
    GameMainWindow* hud = GameMainWindow::inst;
    return hud != nullptr ? hud->panel()->comBagList->lstBag->GetChildAt(slot) : nullptr;
}

class MainLinePlayer {
public:
    explicit MainLinePlayer(ScriptedPlayer& p) : p_(p), f_(Factory::Find()) {}

    // --- what comes in the way: a guide's mask that stops the game

    // Follows a guide's mask (the achievement guide: its button, then its list) and closes what it
    // opened, so the screen is free for the next walk.
    bool Tend() {
        for (int round = 0; round < 8 && (Mask() != nullptr || WindowManager::IsOpened(WindowId::ACHIEVEMENT)); ++round) {
            if (Mask() != nullptr) {
                UIKit::GObject* target = MaskTarget();
                if (target == nullptr) {
                    p_.Stand(0.5f);
                    continue;
                }
                const bool button = dynamic_cast<UIKit::GButton*>(target) != nullptr;
                if (!p_.TapGuide()) return false;
                if (button && !p_.Tap(target, "the button the guide showed")) return false;
                p_.Stand(0.5f);
                continue;
            }
            if (!p_.TapIn(WindowId::ACHIEVEMENT, "btnClose")) return false;
            p_.Until([] { return !WindowManager::IsOpened(WindowId::ACHIEVEMENT); }, 3.f);
        }
        return Mask() == nullptr;
    }

    // --- the player's hands and feet, each first clearing a guide's mask that stopped the game

    // Walks there in short legs, so a mask that stops the game on the way is cleared.
    bool Walk(const Vector3& target, float maxSeconds = 60.f) {
        for (float walked = 0.f; walked < maxSeconds; walked += kLeg) {
            if (!Tend()) return false;
            if (p_.WalkTo(target, kLeg)) return true;
        }
        return false;
    }
    template <class P> bool Wait(P pred, float maxSeconds) {
        for (int round = 0; round < 8; ++round) {
            if (p_.Until([&] { return pred() || Mask() != nullptr; }, maxSeconds) && pred()) return true;
            if (Mask() == nullptr) return false;
            if (!Tend()) return false;
        }
        return false;
    }
    template <class Find> bool TapWhen(Find find, const std::string& what, float maxSeconds = 10.f) {
        Wait([&] { return ScriptedPlayer::Reaches(find()); }, maxSeconds);
        return Tend() && p_.Tap(find(), what);
    }
    bool Tap(UIKit::GObject* target, const std::string& what) { return Tend() && p_.Tap(target, what); }
    bool TapIn(WindowId window, const std::string& path) {
        return TapWhen([window, path] { return scripted::WindowObject(window, path); }, path);
    }
    bool Press(int button, float maxSeconds = 10.f) {
        if (!Wait([button] { return ScriptedPlayer::Shown(button); }, maxSeconds)) return false;
        return Tap(scripted::HudButton(button), "the HUD's action button " + std::to_string(button));
    }
    bool PressUpgrade() { return TapWhen([] { return SpawnerPanelButton("btnPay"); }, "the spawner panel's pay button"); }

    // --- the round: boxes to the office, coins from the pile

    bool SellOneLoad() {
        if (!Tend() || !PutAway()) return false;
        EggCollector* collector = f_.collector;
        if (!Wait([collector] { return collector->CurBoxGroup()->Count() >= 1; }, 120.f)) return false;
        if (!Walk(At(collector))) return false;
        if (!Wait([] { return Player::Player::inst()->IsPlayerCurPickUpBoxGroup(); }, 5.f)) return false;
        if (!Walk(At(f_.office->_sellEggTrigger.get()))) return false;
        if (!Wait([] { return !Player::Player::inst()->IsPlayerCurPickUpItem(); }, 10.f)) return false;
        p_.Stand(1.f);
        return CollectCoins();
    }

    bool CollectCoins() {
        if (!Walk(At(f_.office->GetMoneyMatrix()))) return false;
        EggSaleOffice* office = f_.office;
        return Wait([office] { return office->TotalMoney() == BigInteger(0); }, 10.f);
    }

    bool EarnUntil(const BigInteger& money) {
        for (int load = 0; load < 400 && Money() < money; ++load)
            if (!Tend() || !SellOneLoad()) return false;
        return Money() >= money;
    }

    // --- benches

    // Stands on the bench's pay spot until it is bought.
    bool BuyBench(Workbench* bench) {
        if (!PutAway() || !Walk(At(bench->UnlockTrigger()))) return false;
        return Wait([bench] { return bench->IsUnlocked(); }, 30.f);
    }

    // The next bench to buy and what is still to pay on it; none when all are bought.
    static Workbench* NextBench(BigInteger& left) {
        auto* line = ProductionLineManager::inst().GetLine(1);
        for (int i = 0; i < BenchCount(); ++i) {
            Workbench* bench = Bench(i);
            if (bench->IsUnlocked()) continue;
            BigInteger cost;
            if (!line->TryGetWorkbenchUnlockCost(i, cost)) return nullptr;
            left = cost - bench->UnlockTrigger()->CurCost();
            return bench;
        }
        return nullptr;
    }

    bool BuyBenchesUpTo(int index) {
        for (BigInteger left; !Bench(index)->IsUnlocked();) {
            Workbench* next = NextBench(left);
            if (next == nullptr || !Save(left) || !BuyBench(next)) return false;
        }
        return true;
    }

    // The spawner with the upgrade that pays back soonest, and that upgrade's cost.
    struct Upgrade {
        Workbench* bench = nullptr;
        BigInteger cost;
        double payback = 0.0;
    };
    static std::optional<Upgrade> BestUpgrade() {
        std::optional<Upgrade> best;
        for (int i = 0; i < BenchCount(); ++i) {
            Workbench* bench = Bench(i);
            Egg::EggSpawner* spawner = bench->IsUnlocked() ? bench->CurEggSpawner() : nullptr;
            if (spawner == nullptr || !spawner->CanUpgrade()) continue;
            const double gain = IncomeAt(spawner, spawner->Level() + 1) - IncomeAt(spawner, spawner->Level());
            if (gain <= 0.0) continue;
            const double payback = spawner->UpgradeCost().ToDouble() / gain;
            if (!best || payback < best->payback) best = Upgrade{bench, spawner->UpgradeCost(), payback};
        }
        return best;
    }

    // At the bench: taps the panel's pay button while the upgrade is the best buy and affordable.
    bool UpgradeAt(Workbench* bench, const BigInteger& goal = BigInteger(0)) {
        if (!Walk(At(bench->OptionTrigger()))) return false;
        for (int taps = 0; taps < 30; ++taps) {
            const auto best = BestUpgrade();
            if (!best || best->bench != bench || !Worth(best->cost, best->payback, goal)) break;
            Egg::EggSpawner* spawner = bench->CurEggSpawner();
            const int level = spawner->Level();
            if (!PressUpgrade()) return false;
            if (!Wait([spawner, level] { return spawner->Level() > level; }, 2.f)) return false;
        }
        return true;
    }

    // Upgrades the spawner on the bench to `level`, earning what it costs.
    bool UpgradeTo(Workbench* bench, int level) {
        Egg::EggSpawner* spawner = bench->CurEggSpawner();
        while (spawner != nullptr && spawner->Level() < level) {
            if (!Save(spawner->UpgradeCost()) || !Walk(At(bench->OptionTrigger()))) return false;
            const int was = spawner->Level();
            if (!PressUpgrade()) return false;
            if (!Wait([spawner, was] { return spawner->Level() > was; }, 2.f)) return false;
        }
        return spawner != nullptr;
    }

    // A hatched egg waiting on a bench: the Incubate button there.
    bool HatchWaiting() {
        for (int i = 0; i < BenchCount(); ++i) {
            Workbench* bench = Bench(i);
            const Egg::Egg* egg = bench->IsUnlocked() ? bench->CurEgg() : nullptr;
            if (egg == nullptr || egg->State() != Egg::Egg::EnumEggState::IncubatingFinish) continue;
            if (!Walk(At(bench->OptionTrigger())) || !Press(scripted::Incubate)) return false;
            if (!Wait([bench] { return bench->CurEggSpawner() != nullptr; }, 2.f)) return false;
        }
        return true;
    }

    static Workbench* EmptyBench() {
        for (int i = 0; i < BenchCount(); ++i) {
            Workbench* bench = Bench(i);
            if (bench->IsUnlocked() && bench->CurEgg() == nullptr && bench->CurEggSpawner() == nullptr) return bench;
        }
        return nullptr;
    }

    // The bench whose spawner earns least.
    static Workbench* PoorestBench(int minLevel = 1) {
        Workbench* poorest = nullptr;
        double least = 0.0;
        for (int i = 0; i < BenchCount(); ++i) {
            Workbench* bench = Bench(i);
            Egg::EggSpawner* spawner = bench->IsUnlocked() ? bench->CurEggSpawner() : nullptr;
            if (spawner == nullptr || spawner->Level() < minLevel) continue;
            const double income = IncomeAt(spawner, spawner->Level());
            if (poorest == nullptr || income < least) {
                poorest = bench;
                least = income;
            }
        }
        return poorest;
    }

    // --- the shop

    // Refreshes the shop until a plain egg of the quality (any: None) is on the counter, then
    // buys it; false when none came in `tries` refreshes.
    bool BuyEgg(cfg::EnumQuality quality = cfg::EnumQuality::None, int tries = 5) {
        if (!Tend() || !PutAway() || !Walk(At(f_.shop->_optionTrigger.get()))) return false;
        EggShop* shop = f_.shop;
        const auto wanted = [shop, quality] {
            const Egg::Egg* egg = shop->CurSellingEgg();
            return ScriptedPlayer::Shown(scripted::Buy) && egg != nullptr &&
                   (quality == cfg::EnumQuality::None || egg->Quality() == quality);
        };
        for (int i = 0; i < tries; ++i) {
            if (Wait(wanted, 3.f) && Money() >= shop->CurSellingEgg()->Price()) {
                if (!Press(scripted::Buy)) return false;
                return Wait([] { return Player::Player::inst()->IsPlayerCurPickUpEgg(); }, 3.f);
            }
            if (Money() < shop->RefreshCurEggCost() || !Press(scripted::Refresh)) return false;
        }
        return false;
    }

    // Price of a plain egg of the quality (Rare and up): the cheapest type of it.
    static BigInteger EggPrice(cfg::EnumQuality quality) {
        BigInteger least;
        for (int type = static_cast<int>(cfg::EnumEggType::Skrondle67); type <= static_cast<int>(cfg::EnumEggType::Chirpberry); ++type) {
            const cfg::EggData* row =
                cfg::ConfigManager::inst().GetEggData(static_cast<cfg::EnumEggType>(type), cfg::EnumAddition::None);
            if (row != nullptr && row->Quality == quality && (least == BigInteger(0) || row->Price < least))
                least = row->Price;
        }
        return least;
    }

    // Buys a Rare egg: saves for it and some refreshes, then refreshes until one shows.
    bool BuyRareEgg() {
        for (int visit = 0; visit < 10; ++visit) {
            if (!Save(EggPrice(cfg::EnumQuality::Rare) * BigInteger(3) / BigInteger(2) + f_.shop->RefreshCurEggCost() * BigInteger(5)))
                return false;
            if (BuyEgg(cfg::EnumQuality::Rare, 12)) return true;
        }
        return false;
    }

    // The shop's luck window: stands on its spot, pays, closes the window.
    bool BuyLuck() {
        EggShop* shop = f_.shop;
        const int level = shop->Level();
        if (!Save(shop->CurUpgradeCost()) || !PutAway()) return false;
        // Off the spot and back, so the window opens on this stop.
        if (!Walk(At(f_.shop->_optionTrigger.get()))) return false;
        if (!Walk(At(shop->_levelUpTriggerObj->GetComponentInChildren<MutualTrigger>(true)))) return false;
        if (!Wait([] { return WindowManager::IsOpened(WindowId::EGG_SHOP_UPGRADE); }, 3.f)) return false;
        if (!TapIn(WindowId::EGG_SHOP_UPGRADE, "btnPay")) return false;
        if (!Wait([shop, level] { return shop->IsUpgrading() || shop->Level() > level; }, 2.f)) return false;
        if (!TapIn(WindowId::EGG_SHOP_UPGRADE, "btnClose")) return false;
        return Wait([] { return !WindowManager::IsOpened(WindowId::EGG_SHOP_UPGRADE); }, 3.f);
    }

    // --- hand and bag

    // Puts the item in hand away: a tap on its slot in the bag strip, so the hand can carry boxes.
    bool PutAway() {
        if (!Player::Player::inst()->IsPlayerCurPickUpItem()) return true;
        const int slot = Player::Player::inst()->bag().CurSelectedIndex();
        if (slot < 0) return true;
        if (!Tap(BagSlot(slot), "the bag slot in hand")) return false;
        return Wait([] { return !Player::Player::inst()->IsPlayerCurPickUpItem(); }, 2.f);
    }

    // Takes the first bag item that matches into hand; false when the bag holds none.
    template <class Match> bool TakeFromBag(Match match) {
        const auto& items = Player::Player::inst()->bag().GetItems();
        for (int slot = 0; slot < static_cast<int>(items.size()); ++slot) {
            if (items[static_cast<std::size_t>(slot)] == nullptr || !match(*items[static_cast<std::size_t>(slot)])) continue;
            if (Player::Player::inst()->bag().CurSelectedIndex() == slot && Player::Player::inst()->IsPlayerCurPickUpItem())
                return true;
            if (!PutAway() || !Tap(BagSlot(slot), "a bag slot")) return false;
            return Wait([] { return Player::Player::inst()->IsPlayerCurPickUpItem(); }, 2.f);
        }
        return false;
    }

    // Puts the egg in hand on the empty bench; it hatches later (HatchWaiting).
    bool PutOn(Workbench* bench) {
        return Walk(At(bench->OptionTrigger())) && Press(scripted::Put) &&
               Wait([bench] { return bench->CurEgg() != nullptr; }, 2.f);
    }

    // Puts the egg in hand on the bench in place of its spawner; the spawner goes to the bag.
    bool SwapOn(Workbench* bench) {
        if (!Walk(At(bench->OptionTrigger()))) return false;
        if (!TapWhen([] { return SpawnerPanelButton("btnSwap"); }, "the spawner panel's swap button")) return false;
        if (!Wait([] { return Player::Player::inst()->IsPlayerCurPickUpSpawner(); }, 2.f)) return false;
        return PutAway();
    }

    // Sells the spawner in hand at the office: the question, then its confirm.
    bool SellSpawnerInHand() {
        if (!Walk(At(f_.office->_sellEggTrigger.get()))) return false;
        const auto confirm = [] {
            return TipWindow::inst != nullptr && TipWindow::inst->panel() != nullptr ? TipWindow::inst->panel()->btnConfirm : nullptr;
        };
        if (!TapWhen(confirm, "the sale question's confirm")) return false;
        if (!Wait([] { return !Player::Player::inst()->IsPlayerCurPickUpItem(); }, 3.f)) return false;
        p_.Stand(1.f);
        return CollectCoins();
    }

    // --- saving up and growing

    // Whether buying something that costs `cost` and pays back in `payback` seconds is worth it
    // while saving for `goal` (0: nothing): it is when the goal would take longer to save.
    static bool Worth(const BigInteger& cost, double payback, const BigInteger& goal) {
        if (Money() < cost || payback > kPaybackSeconds) return false;
        if (goal == BigInteger(0) || Money() >= goal + cost) return true;
        return (goal - Money()).ToDouble() / std::max(1.0, Income()) > payback;
    }

    // One move that makes the factory earn more, or brings money in: a hatched egg started, an
    // empty bench stocked with a Rare egg, the upgrade that pays back soonest, or a load sold.
    bool Grow(const BigInteger& goal = BigInteger(0)) {
        if (!Tend() || !HatchWaiting()) return false;
        const BigInteger rare = EggPrice(cfg::EnumQuality::Rare) * BigInteger(2);
        if (Workbench* empty = EmptyBench(); empty != nullptr && f_.shop->Level() >= 1 && Worth(rare, 60.0, goal)) {
            if (!BuyEgg(cfg::EnumQuality::Rare, 12)) return SellOneLoad();
            return PutOn(empty);
        }
        if (const auto best = BestUpgrade(); best && Worth(best->cost, best->payback, goal))
            return UpgradeAt(best->bench, goal);
        return SellOneLoad();
    }

    // Grows until the money is there (spending on the way what pays back sooner, as a player does).
    bool Save(const BigInteger& money) {
        for (int move = 0; move < 600 && Money() < money; ++move)
            if (!Grow(money)) return false;
        return Money() >= money;
    }

    // --- the rows

    // One step of work on the running row; false when the player could not do it.
    bool Work(int row) {
        if (!Tend()) return false;
        switch (row) {
        case 1001: return SellOneLoad();
        case 1002: return BuyBenchesUpTo(1);
        case 1003: return EarnUntil(f_.shop->RefreshCurEggCost() + BigInteger(60)) && BuyEgg();
        case 1004: return PutOn(Bench(1)) && Press(scripted::Incubate, 120.f);
        case 1005:
            return EarnUntil(f_.shop->RefreshCurEggCost() * BigInteger(3) + BigInteger(60)) && BuyEgg() && PutAway();
        case 1006: return UpgradeTo(Bench(0), Bench(0)->CurEggSpawner()->Level() + 1);
        case 1007:
            return EarnUntil(f_.shop->RefreshCurEggCost() * BigInteger(2)) && Walk(At(f_.shop->_optionTrigger.get())) &&
                   Press(scripted::Refresh);
        case 1008: return f_.shop->IsUpgrading() ? Grow() : BuyLuck();
        case 1009: return Grow();
        case 1010: {
            // A Rare egg in place of the poorest spawner (grown to level 5 first, to sell later).
            Workbench* bench = PoorestBench();
            return bench != nullptr && UpgradeTo(bench, 5) && BuyRareEgg() && SwapOn(bench);
        }
        case 1011: return Grow();
        case 1012:
            if (!TakeFromBag([](const Bag::BagItem& item) {
                    return item.ItemType == Bag::EnumBagItemType::EggSpawner && item.Level >= 5;
                })) {
                Workbench* bench = PoorestBench(5);
                return bench != nullptr && BuyRareEgg() && SwapOn(bench);
            }
            return SellSpawnerInHand();
        case 1013: return BuyBenchesUpTo(3);
        case 1014: return Grow();
        case 1015: {
            // An empty bench is stocked with a Rare egg as soon as one pays (Grow).
            if (EmptyBench() != nullptr) return Grow();
            Workbench* bench = PoorestBench();
            return bench != nullptr && BuyRareEgg() && SwapOn(bench);
        }
        case 1016: return Grow();
        default: return false;
        }
    }

    ScriptedPlayer& p_;
    Factory f_;
};

class MainLineTest : public GuidedBoot {};

int PlayMainLine(const std::filesystem::path& table) {
    const Factory f = Factory::Find();
    if (!f.Whole()) return 3;
    struct Done {
        double at = 0.0, income = 0.0;
        int eggs = 0;
    };
    std::map<int, Done> completed;
    double firstSale = -1.0, homeland = -1.0;
    const double start = Time::timeAsDouble();
    GameLogic::MsgType::ON_TASK_COMPLETED += Action<int>([&](int id) {
        completed[id] = Done{Time::timeAsDouble() - start, Income(), Egg::EggSpawnerManager::inst().TotalSpawnedEggCount()};
    });
    GameLogic::MsgType::ON_PLAYER_SELL_EGG_BOX += Action<>([&] {
        if (firstSale < 0.0) firstSale = Time::timeAsDouble() - start;
    });
    GameLogic::MsgType::ON_FEATURE_UNLOCKED += Action<FeatureEnum>([&](FeatureEnum feature) {
        if (feature == FeatureEnum::Homeland && homeland < 0.0) homeland = Time::timeAsDouble() - start;
    });

    {
        ScriptedPlayer guided;
        if (!FollowFirstGuide(guided, f, [] { return Finished("guide_first_loop"); }, 30)) return 4;
    }
    // The rest of the half hour in coarser steps (frames and physics alike), so the stretch
    // stays cheap under the sanitizers; the times move by a few per cent.
    Time::SetFixedDeltaTime(kCoarseFrame);
    ScriptedPlayer p([] { Engine::Step(kCoarseFrame); }, kCoarseFrame);
    MainLinePlayer player(p);
    int result = 7;
    for (int moves = 0; moves < 2000; ++moves) {
        if (!p.Until([] { return RunningRow() != 0; }, 5.f)) {
            result = 5;
            break;
        }
        const int row = RunningRow();
        if (row >= kHomelandRow) {
            result = 0;
            break;
        }
        if (!player.Work(row)) {
            std::fprintf(stderr, "row %d: the player could not work it (money %s, income %.0f/s, shop level %d, holds item %d)\n",
                         row, Money().ToString().c_str(), Income(), f.shop->Level(),
                         Player::Player::inst()->IsPlayerCurPickUpItem() ? 1 : 0);
            for (const auto& item : Player::Player::inst()->bag().GetItems())
                if (item != nullptr) std::fprintf(stderr, "  bag: %s\n", item->ToString().c_str());
            result = 6;
            break;
        }
        p.Stand(0.2f);
    }
    std::ofstream out(table);
    out << "first sale " << firstSale << "\n";
    out << "homeland " << homeland << "\n";
    out << "income " << MoneyManager::inst().PlayerGetMoneyPerSecond().ToString() << "\n";
    for (const auto& [id, done] : completed) out << id << " " << done.at << " " << done.income << " " << done.eggs << "\n";
    return result;
}

TEST_F(MainLineTest, ANewPlayerWorksTheMainLineRowByRowToTheHomeland) {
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
    double firstSale = -1.0, homeland = -1.0;
    in >> label >> label >> firstSale;
    in >> label >> homeland;
    std::string income;
    in >> label >> income;
    std::printf("[ main line ] first sale at %.1f s of game time\n", firstSale);
    std::printf("[ main line ] the homeland opens at %.1f s (%.1f min)\n", homeland, homeland / 60.0);
    std::printf("[ main line ] income when the play stops: %s per second\n", income.c_str());
    std::printf("[ main line ] row  completed at (game time)  income/s  eggs laid\n");
    int id = 0, eggs = 0;
    double at = 0.0, rate = 0.0;
    while (in >> id >> at >> rate >> eggs)
        std::printf("[ main line ] %d  %6.1f s (%4.1f min)  %8.0f  %6d\n", id, at, at / 60.0, rate, eggs);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the main line stopped (see the reason above)";
    EXPECT_GT(firstSale, 0.0);
    EXPECT_LT(firstSale, 120.0) << "a first sale within two minutes";
    EXPECT_GT(homeland, 0.0);
    EXPECT_LT(homeland, 30.0 * 60.0) << "the homeland within half an hour";
}

} // namespace
} // namespace boottest

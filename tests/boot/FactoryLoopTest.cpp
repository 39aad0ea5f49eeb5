// A new game with the shipped data, played by a scripted player through the whole core loop: buy
// the first egg, incubate it on the first bench, let its spawner fill a box, sell the box, pick up
// the coins, buy the second bench, upgrade the spawner, buy one more egg. Then the game quits and
// starts again in the same folder, and everything the player built must be there.
//
// The first guide opens the shop's refresh at once and the sale office once a box is in hand. Until
// the task strip runs the main line, the test runs row 1002's commands where the strip would start
// it: once 1001 (money earned by selling) is done.
#include "GameFixture.h"

#include "config/ConfigManager.h"
#include "core/runtime/CommandManager.h"
#include "core/startup/GameProcedure.h"
#include "economy/egg/Egg.h"
#include "economy/egg/EggSpawner.h"
#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "economy/piles/MoneyMatrix.h"
#include "economy/player/Player.h"
#include "economy/productionline/BoxGroup.h"
#include "economy/productionline/EggCollector.h"
#include "economy/productionline/EggSaleOffice.h"
#include "economy/productionline/ProductionLine.h"
#include "economy/productionline/Workbench.h"
#include "economy/shop/EggShop.h"
#include "economy/wallet/MoneyManager.h"
#include "platform/lang/DateTime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace boottest {
namespace {

using namespace GameLogic;
using GameLogic::ProductionLine::EggSaleOffice;
using GameLogic::ProductionLine::Workbench;
using Line = GameLogic::ProductionLine::ProductionLine;
using scripted::ScriptedPlayer;

// Features a snapshot lists when they are unlocked.
constexpr int kFeatures[] = {1000, 1001, 1002, 2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010,
                             2011, 2100, 3000, 4000, 5000, 6000, 6001, 6002, 6003, 6004};

void RunTaskCommands(int taskId) {
    for (const auto* task : cfg::ConfigManager::inst().GetTaskData())
        if (task->Id == taskId)
            for (const auto& command : task->LstCommand) CommandManager::inst().ExecuteCommand(command.Name, command.Args);
}

// What a player keeps between two sessions, as JSON so two snapshots compare (and print) whole.
Json Snapshot() {
    Json s = Json::object();
    MoneyManager& wallet = MoneyManager::inst();
    s["money"] = wallet.Money().ToString();
    s["totalGetMoney"] = wallet.TotalGetMoney().ToString();
    s["diamonds"] = wallet.DiamondCount();
    Json features = Json::array();
    for (int f : kFeatures)
        if (FeatureManager::inst().IsFeatureUnlocked(static_cast<FeatureEnum>(f))) features.push_back(f);
    s["features"] = features;
    Json lines = Json::array();
    for (int id : {1, 2}) {
        Line* line = LineOf(id);
        if (line == nullptr) continue;
        Json benches = Json::array();
        for (const auto& ref : line->Workbenches()) {
            const Workbench* b = ref.get();
            Json bench = {{"unlocked", b->IsUnlocked()}, {"paid", b->UnlockTrigger()->CurCost().ToString()}};
            if (const Egg::Egg* egg = b->CurEgg())
                bench["egg"] = {{"type", static_cast<int>(egg->Type())}, {"addition", static_cast<int>(egg->Addition())},
                                {"state", static_cast<int>(egg->State())}};
            if (const Egg::EggSpawner* sp = b->CurEggSpawner())
                bench["spawner"] = {{"type", static_cast<int>(sp->Type())}, {"addition", static_cast<int>(sp->Addition())},
                                    {"level", sp->Level()}, {"id", sp->EggId()}, {"spawning", sp->IsSpawning()}};
            benches.push_back(bench);
        }
        lines.push_back({{"id", id}, {"benches", benches}});
        if (EggCollector* c = CollectorOf(id); c != nullptr && c->CurBoxGroup() != nullptr)
            lines.back()["collector"] = {{"boxes", c->CurBoxGroup()->Count()},
                                         {"maxBoxes", c->CurBoxGroup()->MaxCount()},
                                         {"price", c->CurBoxGroup()->TotalPrice().ToString()}};
    }
    s["lines"] = lines;
    EggShop* shop = EggShop::inst();
    s["shop"] = {{"level", shop->Level()}, {"refreshCount", shop->RefreshCount()}, {"upgrading", shop->IsUpgrading()}};
    if (const Egg::Egg* egg = shop->CurSellingEgg())
        s["shop"]["selling"] = {{"type", static_cast<int>(egg->Type())}, {"addition", static_cast<int>(egg->Addition())}};
    Json bag = Json::array();
    for (const auto& item : Player::Player::inst()->bag().GetItems()) {
        if (item == nullptr) bag.push_back(nullptr);
        else
            bag.push_back({{"kind", static_cast<int>(item->ItemType)}, {"id", item->Id}, {"type", static_cast<int>(item->EggType)},
                           {"addition", static_cast<int>(item->Addition)}, {"level", item->Level}});
    }
    s["bag"] = bag;
    s["officeMoney"] = Office()->TotalMoney().ToString();
    return s;
}

class FactoryLoopTest : public GameTest {};

// One session of play from a new game; returns 0 when it went as planned (it runs in a child).
int PlayNewGame(const std::filesystem::path& summaryFile) {
    ScriptedPlayer p;
    double firstSale = -1.0, secondBench = -1.0;
    MsgType::ON_PLAYER_SELL_EGG_BOX += Action<>([&] {
        if (firstSale < 0.0) firstSale = Time::timeAsDouble();
    });
    MsgType::ON_FEATURE_UNLOCKED += Action<FeatureEnum>([&](FeatureEnum f) {
        if (f == FeatureEnum::Workbench_1 && secondBench < 0.0) secondBench = Time::timeAsDouble();
    });

    EggShop* shop = EggShop::inst();
    Workbench* first = Bench(1, 0);
    Workbench* second = Bench(1, 1);
    EggCollector* collector = CollectorOf(1);
    EggSaleOffice* office = Office();
    if (shop == nullptr || first == nullptr || second == nullptr || collector == nullptr || office == nullptr) return 10;

    // The first egg: refresh the shop (the first guide fixed it), buy it, put it on the bench.
    if (!GameTest::BuyFirstEgg(p)) return 11;
    if (shop->RefreshCount() != 1) return 15;

    // It hatches into a spawner that drops small eggs onto the belt.
    if (!GameTest::IncubateOn(p, first)) return 19;
    if (first->CurEggSpawner() == nullptr || !first->CurEggSpawner()->IsSpawning()) return 20;

    // Sell boxes until the second bench can be bought; the strip opens the pay spot after 1001.
    const BigInteger earnedBefore = MoneyManager::inst().TotalGetMoney();
    bool opened = false;
    BigInteger benchCost;
    if (!LineOf(1)->TryGetWorkbenchUnlockCost(1, benchCost)) return 21;
    for (int load = 0; load < 20 && !second->IsUnlocked(); ++load) {
        GameTest::SellOneLoad(p, collector, office);
        if (::testing::Test::HasFatalFailure()) return 22;
        if (!opened && MoneyManager::inst().TotalGetMoney() - earnedBefore >= BigInteger(60)) {
            RunTaskCommands(1002);
            opened = true;
        }
        if (opened && MoneyManager::inst().Money() >= benchCost - second->UnlockTrigger()->CurCost()) {
            if (!p.WalkTo(At(second->UnlockTrigger()))) return 23;
            p.Until([second] { return second->IsUnlocked(); }, 20.f);
        }
    }
    if (!second->IsUnlocked()) return 24;

    // Upgrade the first spawner once it can be paid.
    Egg::EggSpawner* spawner = first->CurEggSpawner();
    for (int load = 0; load < 10 && !MoneyManager::inst().CanAfford(spawner->UpgradeCost()); ++load) {
        GameTest::SellOneLoad(p, collector, office);
        if (::testing::Test::HasFatalFailure()) return 25;
    }
    if (!p.WalkTo(At(first->OptionTrigger()))) return 26;
    const int level = spawner->Level();
    if (!p.PressUpgrade()) return 27;
    if (spawner->Level() != level + 1) return 28;

    // One more egg, kept in the bag.
    for (int load = 0; load < 10 && !MoneyManager::inst().CanAfford(shop->RefreshCurEggCost() + BigInteger(100)); ++load) {
        GameTest::SellOneLoad(p, collector, office);
        if (::testing::Test::HasFatalFailure()) return 29;
    }
    if (!p.WalkTo(At(shop->_optionTrigger.get()))) return 30;
    for (int tries = 0; tries < 5 && !Player::Player::inst()->IsPlayerCurPickUpEgg(); ++tries) {
        if (!p.Press(scripted::Refresh)) return 31;
        // A gold egg asks for a video; another refresh brings a plain one.
        if (p.Until([] { return ScriptedPlayer::Shown(scripted::Buy); }, 3.f)) p.Press(scripted::Buy);
    }
    if (!Player::Player::inst()->IsPlayerCurPickUpEgg()) return 32;
    p.WalkTo(At(first->OptionTrigger()) + Vector3(-3.f, 0.f, 0.f));
    p.Stand(2.f);

    Json summary = {{"snapshot", Snapshot()}, {"firstSale", firstSale}, {"secondBench", secondBench},
                    {"utcEnd", DateTime::UtcNow().ToIsoString()}};
    std::ofstream(summaryFile) << summary.dump(1);
    return 0;
}

// Plays a new game in `folder` in a child process and writes its summary there.
pid_t StartFirstSession(FactoryLoopTest& t, const std::filesystem::path& folder) {
    return StartChild([&] {
        return SavedSession(t.BootIn(folder), [&] { return PlayNewGame(folder / "summary.json"); }, "the first session");
    });
}

Json ReadSummary(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

TEST_F(FactoryLoopTest, ANewGamePlaysTheCoreLoopAndARestartKeepsEverything) {
    // The same new game twice, side by side: a run must come out the same every time.
    const std::filesystem::path again = dataDir / "again";
    const pid_t first = StartFirstSession(*this, dataDir);
    ASSERT_GE(first, 0);
    const pid_t second = StartFirstSession(*this, again);
    ASSERT_GE(second, 0);
    for (const pid_t pid : {first, second})
        ASSERT_EQ(ExitCodeOf(pid), 0) << "a first session did not go as planned";
    const Json summary = ReadSummary(dataDir / "summary.json");
    EXPECT_EQ(ReadSummary(again / "summary.json").dump(1), summary.dump(1)) << "two runs of the same game differ";
    // The figures the balance table is compared with.
    std::printf("[ factory ] first sale at %.1f s of game time, second bench at %.1f s\n",
                summary["firstSale"].get<double>(), summary["secondBench"].get<double>());
    EXPECT_GT(summary["firstSale"].get<double>(), 0.0);
    EXPECT_GT(summary["secondBench"].get<double>(), summary["firstSale"].get<double>());

    for (const char* key : {"MoneyManager", "Player", "EggShop1", "ProductionLine1", "ProductionLine2", "EggCollector1",
                            "EggCollector2", "EggSaleOffice1", "FeatureManager"})
        EXPECT_TRUE(SaveFileExists(key)) << key;

    // The restart: the same folder, the clock going on from where the first session stopped.
    ASSERT_TRUE(Boot(DateTime::ParseIso(summary["utcEnd"].get<std::string>())));
    const Json before = summary["snapshot"];
    const Json after = Snapshot();
    EXPECT_EQ(after.dump(1), before.dump(1));
    // The hand is not kept: the bag keeps the egg's record, nothing is selected or held.
    EXPECT_FALSE(Player::Player::inst()->IsPlayerCurPickUpItem());
    EXPECT_EQ(Player::Player::inst()->bag().CurSelectedIndex(), -1);
    EXPECT_EQ(Player::Player::inst()->bag().Count(), 1);
}

} // namespace
} // namespace boottest

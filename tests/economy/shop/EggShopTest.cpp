// The egg shop: the weighted draw, the queue, buying, the HUD buttons, the wall-clock upgrade,
// the queue-fixing command and the saved record.
#include "HudTestSupport.h"
#include "PlayerTestSupport.h"
#include "ads/game/AdLabor.h"
#include "core/runtime/CommandManager.h"
#include "core/components/InfoPanel.h"
#include "core/save/SaveManager.h"
#include "core/startup/WinTool.h"
#include "core/startup/WindowId.h"
#include "economy/shop/EggShop.h"
#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "platform/engine/TextMesh.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/windows/EggShopUpgradeWindow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <deque>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

using cfg::EnumAddition;
using cfg::EnumEggType;
using GameLogic::EggShop;
using GameLogic::MoneyManager;
using GameLogic::MsgType;
using Entry = EggShop::EggEntry;

// Level 0: a weighted pair of qualities; 1: no usable weight; 2: additions all weighted 0;
// 3 (the top): a quality whose only type has no gold row.
constexpr const char* kShopTable = R"([
 {"level": 0, "refresh_cost": {"value": "10"}, "upgrade_cost": {"value": "100"}, "upgrade_time": 60,
  "egg_refresh_data": {"lst_quality_data": [
    {"quality": 1, "weight": 2, "lst_addition_data": [{"addition": 0, "weight": 1}, {"addition": 1, "weight": 0}]},
    {"quality": 2, "weight": 3, "lst_addition_data": [{"addition": 1, "weight": 1}]},
    {"quality": 0, "weight": 0, "lst_addition_data": []}]}},
 {"level": 1, "refresh_cost": {"value": "20"}, "upgrade_cost": {"value": "200"}, "upgrade_time": 7200,
  "egg_refresh_data": {"lst_quality_data": [
    {"quality": 1, "weight": 0, "lst_addition_data": []}, {"quality": 2, "weight": -1, "lst_addition_data": []}]}},
 {"level": 2, "refresh_cost": {"value": "30"}, "upgrade_cost": {"value": "300"}, "upgrade_time": 60,
  "egg_refresh_data": {"lst_quality_data": [
    {"quality": 0, "weight": 1, "lst_addition_data": [{"addition": 0, "weight": 0}, {"addition": 1, "weight": -2}]}]}},
 {"level": 3, "refresh_cost": {"value": "40"}, "upgrade_cost": {"value": "0"}, "upgrade_time": 0,
  "egg_refresh_data": {"lst_quality_data": [
    {"quality": 0, "weight": 1, "lst_addition_data": [{"addition": 1, "weight": 1}]}]}}
])";

// Fixture for the shop tests. It swaps in small tables and a scripted random source, and records
// the three shop events in order, so a test can compare what was drawn, announced and charged. A
// shop exists only once a test calls MakeShop, which lets a test save a record or move the clock
// first.
class EggShopTest : public playertest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        Put("Prefabs/EggShop", savetest::ReadFile(std::string(HATCH_ASSETS_DIR) + "/Prefabs/EggShop.json"));
        // Three tables come from text in the tests, so their weights, costs and times are known
        // numbers. Other table names still read the asset files.
        cfg::ConfigManager::SetTextLoader([](const std::string& name) -> std::optional<std::string> {
            if (name == "tbeggshop") return kShopTable;
            if (name == "tbegg") return eggtest::kEggTable;
            if (name == "tbeggspawner") return eggtest::kSpawnerTable;
            return cfg::ConfigManager::ReadTextFromAssets(name);
        });
        // The float source hands out the scripted numbers front first and caps each at max, so
        // with weights totalling 5 a scripted 9 would count as 5. With no script left it gives 0,
        // which picks the first row. The int source gives 0 each time.
        EggShop::SetRandomSource(
            [this](float max) {
                // Counted before the empty check, so a draw is noticed even when nothing is
                // scripted.
                ++floatDraws;
                if (floats.empty()) return 0.f;
                const float r = floats.front();
                floats.pop_front();
                return std::min(r, max);
            },
            [](int) { return 0; });
        // The events outlive a single test, so the += calls here and the -= calls in TearDown must
        // stay in pairs.
        MsgType::ON_PLAYER_REFRESH_EGG += refreshListener_;
        MsgType::ON_PLAYER_BOUGHT_EGG += boughtListener_;
        MsgType::ON_EGG_SHOP_UPGRADE += upgradeListener_;
        AdLabor::ResetForTests();
    }
    void TearDown() override {
        // The listeners capture this fixture. Left subscribed, they would be called on a destroyed
        // object by the next test that raises an event.
        MsgType::ON_PLAYER_REFRESH_EGG -= refreshListener_;
        MsgType::ON_PLAYER_BOUGHT_EGG -= boughtListener_;
        MsgType::ON_EGG_SHOP_UPGRADE -= upgradeListener_;
        hudtest::CloseHud();
        // Drops the lambda that captures this fixture, for the same reason as the listeners.
        EggShop::SetRandomSource({}, {});
        PlayerWorld::TearDown();
    }
    // A saved shop record, as an earlier session would have left it.
    void SaveShop(int level, EnumEggType selling = EnumEggType::None, EnumAddition addition = EnumAddition::None,
                  bool upgrading = false, DateTime start = DateTime::MaxValue(), int refreshCount = 0) {
        // The record's FileName and the key it is saved under must be the same string. A failed
        // ASSERT here only leaves this helper, so the calling test carries on and fails at its own
        // checks.
        EggShop::SaveData data;
        data.FileName = "EggShop1";
        data.level = level;
        data.sellingEggType = selling;
        data.sellingAddition = addition;
        data.isUpgrading = upgrading;
        // DateTime::MaxValue, the default, stands for no upgrade running. It is also what the shop
        // writes back once an upgrade is done.
        data.startUpgradeUtcTime = start;
        data.refreshCount = refreshCount;
        ASSERT_TRUE(SaveManager::SaveData("EggShop1", data));
    }
    // One frame runs before the shop is returned, so tests see it after its first update. Saved
    // records, removed asset files and clock changes meant for startup have to come before this
    // call.
    EggShop* MakeShop() {
        Object::Instantiate(Resources::Load<GameObject>("Prefabs/EggShop"));
        Frame();
        return EggShop::inst();
    }
    // Splits the time into steps of 0.05 s, as a moving egg would see it in play. Most tests ask
    // for 2.1 s, which is enough to bring the shop from MovingEgg back to Idle.
    static void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += 0.05f) Frame(0.05f);
    }
    // Reads one line of the shop's panel: 0 is the title, 1 the level and 2 the upgrade countdown,
    // which is empty when no upgrade runs.
    static std::string Line(EggShop* shop, int index) {
        return shop->GetComponentInChildren<InfoPanel>()->GetText(index)->text;
    }
    // Returns a copy, so a test can keep the order as it was while later refreshes take eggs off
    // the real queue.
    static std::vector<Entry> Queue(const EggShop* shop) {
        return {shop->QueueSellingEggs().begin(), shop->QueueSellingEggs().end()};
    }
    // Adds to the balance instead of setting it, so tests that check a price read the balance
    // first and compare the difference.
    static void Rich() { MoneyManager::inst().AddMoney(BigInteger(1000000)); }
    // Empties the wallet by spending exactly what it holds.
    static void Broke() { ASSERT_TRUE(MoneyManager::inst().TrySubtractMoney(MoneyManager::inst().Money())); }
    // Interstitial requests, whether or not the ad layer is ready to take them.
    int InsertAdRequests() { return Count(LogLevel::Debug, "AdLabor: ShowInsertAd, delay: 5"); }
    // The limit of 100 stops the loop if the bag never reports full, so a caller should still
    // assert IsBagFull. Each egg gets its own number, from 900 up.
    static void FillBag(playertest::Player* player) {
        for (int i = 0; !player->IsBagFull() && i < 100; ++i) player->TryAddEggToBag(EnumEggType::TestEgg, EnumAddition::None, 900 + i);
    }

    // Scripted answers for the float draws. Each egg takes two, quality first and then addition,
    // so {0, 0, 3, 0} scripts two eggs.
    std::deque<float> floats;
    int floatDraws = 0;
    // What the listeners heard, oldest first. Nothing empties these lists inside a test, so a test
    // that loops over cases clears them itself or expects running totals.
    std::vector<Entry> refreshed;
    std::vector<Entry> bought;
    std::vector<int> upgrades;
    // The HUD, opened from the shipped package.
    GameMainWindow& Hud() {
        GameMainWindow* hud = hudtest::OpenHud([this](const std::string& p, const std::string& j) { Put(p, j); });
        // A gtest ASSERT returns void and would not compile in a function that returns a
        // reference, hence EXPECT followed by a throw.
        EXPECT_NE(hud, nullptr);
        if (hud == nullptr) throw std::logic_error("no HUD");  // ends the test, not the program
        return *hud;
    }

private:
    // Kept as fields because subscribing and unsubscribing must name the same Action object. A
    // lambda written again in TearDown would be a different one.
    Action<EnumEggType, EnumAddition> refreshListener_{[this](EnumEggType t, EnumAddition a) { refreshed.emplace_back(t, a); }};
    Action<EnumEggType, EnumAddition> boughtListener_{[this](EnumEggType t, EnumAddition a) { bought.emplace_back(t, a); }};
    Action<int> upgradeListener_{[this](int level) { upgrades.push_back(level); }};
};

// The two eggs the level 0 table can give: its quality 1 row ends in the plain one, its quality 2
// row in the gold one.
const Entry kTestEgg{EnumEggType::TestEgg, EnumAddition::None};
const Entry kGoldTestEgg{EnumEggType::TestEgg, EnumAddition::Gold};

// Level 0 weighs its qualities 2, 3 and 0, so the running sums are 2, 5 and 5. A draw takes the
// first row whose sum is at least the number drawn: 2 stays in row one, 2.01 moves to row two, and
// 5 still stops at row two.
TEST_F(EggShopTest, TheWeightedDrawPicksRowsByTheirRunningSum) {
    EggShop* shop = MakeShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->MaxLevel(), 3);
    struct Case {
        std::vector<float> draws;  // quality draw, then the addition draw
        Entry expected;
    };
    const Case cases[] = {
        {{0.f, 0.f}, kTestEgg},        // 0 picks the first row
        {{2.f, 1.f}, kTestEgg},        // a boundary goes to the earlier row; its gold weight is 0
        {{2.01f, 0.f}, kGoldTestEgg},  // just past it: the rare row, whose only addition is gold
        {{5.f, 1.f}, kGoldTestEgg},    // the total: the zero-weight last row is never reached
    };
    for (const Case& c : cases) {
        // Only the first egg of the queue is scripted. The other seven draw 0 from the empty list,
        // so the check below looks at the front alone.
        floats.assign(c.draws.begin(), c.draws.end());
        shop->RefreshEggQueue();
        // Still 8 after the fourth call: a refresh of the queue replaces it and does not append.
        ASSERT_EQ(shop->QueueSellingEggs().size(), 8u);
        EXPECT_EQ(shop->QueueSellingEggs().front(), c.expected) << c.draws[0];
    }
}

// Level 3 draws quality 0 with a gold addition, but that type has no gold row, so the plain
// TestEgg takes its place. At level 2 the same quality keeps its type, because the additions
// weighted 0 and -2 yield None, which does have a row.
TEST_F(EggShopTest, UnusableWeightsAndMissingRowsFallBackAsTheTableSays) {
    struct Case {
        int level;
        Entry expected;
    };
    // 1: all quality weights <= 0; 2: additions all <= 0 give None; 3: no gold row for the type.
    const Case cases[] = {{1, kTestEgg}, {2, {EnumEggType::Wimblewomp, EnumAddition::None}}, {3, kTestEgg}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Saved before MakeShop, because the shop takes its level from the record at startup. It
        // also fills its queue then, so the test needs no refresh of its own.
        SaveShop(c.level);
        EggShop* shop = MakeShop();
        ASSERT_EQ(shop->Level(), c.level);
        EXPECT_EQ(Queue(shop), std::vector<Entry>(8, c.expected));
        // Destroyed at once, so the next case starts from its own record with no earlier shop
        // still alive.
        Object::DestroyImmediate(shop->gameObject());
    }
}

// Follows one full queue from first egg to last. A refresh takes the front egg, pays, and puts the
// shop in MovingEgg, and another is accepted only after it is Idle again. An empty queue is
// refilled by the next refresh.
TEST_F(EggShopTest, EightRefreshesShowTheQueueInOrderAndTheNinthDrawsAgain) {
    EggShop* shop = MakeShop();
    EXPECT_EQ(shop->CurSellingEgg(), nullptr) << "a new player has nothing on sale";
    Rich();
    floats = {0.f, 0.f, 3.f, 0.f};  // a normal egg first, then a gold one, then normal eggs
    shop->RefreshEggQueue();
    // Copied now because each accepted refresh removes an egg from the shop's own queue.
    const std::vector<Entry> queue = Queue(shop);
    // The second egg's quality draw was 3, past the first running sum of 2 and within the second,
    // 5, so it is gold.
    ASSERT_EQ(queue[1], kGoldTestEgg);
    const BigInteger before = MoneyManager::inst().Money();
    for (int i = 0; i < 8; ++i) {
        shop->RefreshCurEgg();
        ASSERT_NE(shop->CurSellingEgg(), nullptr);
        EXPECT_EQ(Entry(shop->CurSellingEgg()->Type(), shop->CurSellingEgg()->Addition()), queue[static_cast<std::size_t>(i)]);
        // While the new egg moves in, refreshing is refused and costs nothing.
        const BigInteger mid = MoneyManager::inst().Money();
        // Called straight after an accepted refresh, with no frame between, so the state alone has
        // to refuse it. There is money enough for it.
        shop->RefreshCurEgg();
        EXPECT_EQ(MoneyManager::inst().Money(), mid);
        EXPECT_EQ(shop->state(), EggShop::State::MovingEgg);
        Run(2.1f);
        EXPECT_EQ(shop->state(), EggShop::State::Idle);
    }
    EXPECT_EQ(shop->RefreshCount(), 8);
    // Eight accepted refreshes at the level 0 cost of 10 make 80. The eight refused calls in the
    // loop would have made it 160.
    EXPECT_EQ(MoneyManager::inst().Money(), before - BigInteger(80));
    // One event for each accepted refresh, in queue order, and none for the refused calls.
    EXPECT_EQ(refreshed, queue);
    EXPECT_TRUE(shop->QueueSellingEggs().empty());
    const int drawsBefore = floatDraws;
    shop->RefreshCurEgg();
    EXPECT_GT(floatDraws, drawsBefore) << "the ninth refresh draws a new queue";
    // Eight new eggs were drawn and the first went straight on sale, which leaves seven.
    EXPECT_EQ(shop->QueueSellingEggs().size(), 7u);
    Run(2.1f);
}

TEST_F(EggShopTest, WithoutAReplacementTheQueueComesFromTheSharedSeedableSource) {
    // Removes the scripted source installed by SetUp, so the draws go back to Random.
    EggShop::SetRandomSource({}, {});
    EggShop* shop = MakeShop();
    // The seed is set right before the draw. Any use of Random between the two would shift the
    // numbers and spoil the comparison.
    auto queueFromSeed = [shop](std::uint32_t seed) {
        Random::InitState(seed);
        shop->RefreshEggQueue();
        return Queue(shop);
    };
    const std::vector<Entry> first = queueFromSeed(5);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(queueFromSeed(5), first);
    // The table's gold row makes some seed give another queue.
    bool differs = false;
    // Two seeds may well give the same eight eggs, since there are only two kinds to draw. The
    // loop therefore tries seeds 6 to 39 and stops at the first that differs.
    for (std::uint32_t seed = 6; seed < 40 && !differs; ++seed) differs = queueFromSeed(seed) != first;
    EXPECT_TRUE(differs);
}

// The level 0 refresh costs 10 and the wallet holds 0. The refusal must come before the egg, the
// count and the event, so all three are checked.
TEST_F(EggShopTest, ARefreshWithoutMoneyDoesNothing) {
    EggShop* shop = MakeShop();
    Broke();
    shop->RefreshCurEgg();
    EXPECT_EQ(shop->CurSellingEgg(), nullptr);
    EXPECT_EQ(shop->RefreshCount(), 0);
    EXPECT_TRUE(refreshed.empty());
}

// An egg the shop cannot make is dropped from the queue before the refresh is paid, whichever of
// its table row and its template is missing.
TEST_F(EggShopTest, ARefreshOfAnEggThatCannotBeMadeChargesNothing) {
    std::filesystem::remove(assets_ / "Prefabs/Eggs/Wimblewomp.json");  // its row stays
    struct Case {
        Entry egg;
        const char* error;
    } cases[] = {
        {{EnumEggType::Flushmonger, EnumAddition::None}, "EggShop: no egg data for Flushmonger None"},
        {{EnumEggType::Drumbleknock, EnumAddition::None}, "EggShop: no egg data for Drumbleknock None"},
        {{EnumEggType::Wimblewomp, EnumAddition::None}, "EggShop: no egg template for Wimblewomp None"},
    };
    EggShop* shop = MakeShop();
    Rich();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Clears the log in each pass, so the count of 1 below belongs to this case alone.
        ClearLog();
        const BigInteger before = MoneyManager::inst().Money();
        // Leaves this egg as the only one in the queue, which is why the queue is empty once the
        // refresh has dropped it.
        shop->ChangeRefreshEggResult(c.egg.first, c.egg.second);
        shop->RefreshCurEgg();
        EXPECT_EQ(MoneyManager::inst().Money(), before);
        EXPECT_EQ(shop->RefreshCount(), 0);
        EXPECT_EQ(shop->CurSellingEgg(), nullptr);
        EXPECT_EQ(shop->state(), EggShop::State::Idle);
        EXPECT_TRUE(shop->QueueSellingEggs().empty()) << "the egg is dropped, not drawn again";
        EXPECT_EQ(Count(LogLevel::Error, c.error), 1);
    }
    EXPECT_TRUE(refreshed.empty());
    // The next refresh draws a queue of eggs that can be made and is paid as usual.
    shop->RefreshCurEgg();
    ASSERT_NE(shop->CurSellingEgg(), nullptr);
    // The three dropped eggs did not count, so this is the first refresh on record.
    EXPECT_EQ(shop->RefreshCount(), 1);
    Run(2.1f);
}

TEST_F(EggShopTest, TheSetEggCommandFixesQueueEntries) {
    EggShop* shop = MakeShop();
    // Goes through the command manager by name, so the command's registration and the splitting of
    // its text are tested as well. Arguments come in groups of three: queue index, egg type,
    // addition.
    auto run = [](const std::string& args) { CommandManager::inst().ExecuteCommand("EggShop.SetEgg", args); };

    // The command draws a new queue and then writes its groups over it, so index 0 exists whatever
    // the queue held before.
    run("0,TestEgg,Gold");
    EXPECT_EQ(shop->QueueSellingEggs().front(), kGoldTestEgg);
    Rich();
    shop->RefreshCurEgg();
    ASSERT_NE(shop->CurSellingEgg(), nullptr);
    EXPECT_EQ(shop->CurSellingEgg()->Addition(), EnumAddition::Gold);
    Run(2.1f);

    run("0,TestEgg,Gold");
    const std::vector<Entry> fixed = Queue(shop);
    // Four arguments leave one over. The count has to be checked before anything is drawn: with no
    // numbers scripted a redraw gives plain eggs, and the gold one at index 0 would be gone.
    run("0,TestEgg,Gold,1");
    EXPECT_EQ(Count(LogLevel::Warning, "SetRefreshEgg args length is not divisible by 3"), 1);
    EXPECT_EQ(Queue(shop), fixed) << "a bad count changes nothing";

    // Four groups, each judged alone. Index 8 is one past the last slot, x is not a number,
    // Nothing is not an egg type, and the fourth group is good and must still reach slot 2.
    run("8,TestEgg,Gold,x,TestEgg,Gold,1,Nothing,None,2,Wimblewomp,None");
    EXPECT_EQ(Count(LogLevel::Error, "SetRefreshEgg args index out of range: 8"), 1);
    EXPECT_EQ(Count(LogLevel::Error, "SetRefreshEgg args parse error: "), 2);
    EXPECT_EQ(shop->QueueSellingEggs().size(), 8u);
    EXPECT_EQ(shop->QueueSellingEggs()[2], Entry(EnumEggType::Wimblewomp, EnumAddition::None)) << "good groups still apply";

    const int draws = floatDraws;
    run("");
    EXPECT_GT(floatDraws, draws) << "no arguments only draws a new queue";
    EXPECT_EQ(shop->QueueSellingEggs().size(), 8u);

    // A number that names no egg: the refresh refuses it before paying.
    run("0,5,0");
    // Read after the command, so the comparison covers the refresh alone.
    const BigInteger money = MoneyManager::inst().Money();
    const int count = shop->RefreshCount();
    shop->RefreshCurEgg();
    EXPECT_EQ(MoneyManager::inst().Money(), money);
    EXPECT_EQ(shop->RefreshCount(), count);
    EXPECT_EQ(shop->state(), EggShop::State::Idle);
}

// The fixed egg is used up by one refresh. The next finds the queue empty, draws eight and puts
// one on sale, so seven are left.
TEST_F(EggShopTest, ChangeRefreshEggResultFixesOnlyTheNextRefresh) {
    EggShop* shop = MakeShop();
    Rich();
    shop->ChangeRefreshEggResult(EnumEggType::Wimblewomp, EnumAddition::None);
    shop->RefreshCurEgg();
    EXPECT_EQ(shop->CurSellingEgg()->Type(), EnumEggType::Wimblewomp);
    Run(2.1f);
    shop->RefreshCurEgg();
    EXPECT_EQ(shop->CurSellingEgg()->Type(), EnumEggType::TestEgg);
    EXPECT_EQ(shop->QueueSellingEggs().size(), 7u);
}

// Button 0 refreshes, button 1 buys with money and button 7 takes a gold egg for watching an ad.
// The test walks through an empty shop, a moving egg, a gold egg and a plain egg, with the HUD and
// player made before the shop.
TEST_F(EggShopTest, TheButtonsFollowTheEggOnSaleAndTheBag) {
    GameMainWindow& hud = Hud();
    playertest::Player* player = StartPlayer();
    EggShop* shop = MakeShop();
    Rich();
    // Unlocked before button 0 is checked. The full-bag test below sees buttons 1 and 7 without
    // this step.
    GameLogic::FeatureManager::inst().UnlockFeature(GameLogic::FeatureEnum::EggShopRefresh);

    shop->CheckShowButtons();
    EXPECT_TRUE(hud.button(0).visible);
    EXPECT_FALSE(hud.button(1).visible) << "nothing on sale";
    EXPECT_FALSE(hud.button(7).visible);

    shop->ChangeRefreshEggResult(EnumEggType::TestEgg, EnumAddition::Gold);
    shop->RefreshCurEgg();
    shop->CheckShowButtons();
    EXPECT_FALSE(hud.button(0).visible) << "no refresh while the egg moves in";
    EXPECT_FALSE(hud.button(7).visible) << "no buying while it moves";
    Run(2.1f);
    shop->CheckShowButtons();
    EXPECT_TRUE(hud.button(7).visible);
    EXPECT_EQ(hud.button(7).title, "Free");
    EXPECT_EQ(hud.button(7).adId, "scn_video_gold_egg");
    EXPECT_FALSE(hud.button(1).visible);

    // The ad egg goes into the hand; leaving afterwards asks for no interstitial.
    shop->OnEnterOptionTrigger();
    // The flag says whether the ad earned its reward. With false the egg has to stay on sale; with
    // true it is handed over and no money is involved.
    shop->OnAdForGoldEggClose(false);
    EXPECT_NE(shop->CurSellingEgg(), nullptr) << "no reward, no egg";
    shop->OnAdForGoldEggClose(true);
    EXPECT_EQ(shop->CurSellingEgg(), nullptr);
    EXPECT_EQ(bought, std::vector<Entry>{kGoldTestEgg});
    EXPECT_NE(player->CurPickUpItem(), nullptr);
    shop->OnExitOptionTrigger();
    EXPECT_EQ(InsertAdRequests(), 0);
    // Checked straight after leaving, with no CheckShowButtons call in between.
    EXPECT_FALSE(hud.button(0).visible);

    // A normal egg: the price button; paying and leaving asks for an interstitial.
    shop->ChangeRefreshEggResult(EnumEggType::TestEgg, EnumAddition::None);
    shop->RefreshCurEgg();
    Run(2.1f);
    shop->OnEnterOptionTrigger();
    shop->CheckShowButtons();
    EXPECT_TRUE(hud.button(1).visible);
    EXPECT_TRUE(hud.button(1).canAfford);
    EXPECT_FALSE(hud.button(7).visible);
    const BigInteger money = MoneyManager::inst().Money();
    shop->OnClickBuyButton();
    // 48 is the price of the plain TestEgg in the test egg table.
    EXPECT_EQ(MoneyManager::inst().Money(), money - BigInteger(48));
    // The gold egg taken for the ad is the first of the two.
    EXPECT_EQ(bought.size(), 2u);
    shop->OnClickBuyButton();  // a late second tap on the same button
    EXPECT_EQ(bought.size(), 2u);
    shop->OnExitOptionTrigger();
    // The log was not cleared, so this 1 also confirms that the earlier ad purchase added no
    // request.
    EXPECT_EQ(InsertAdRequests(), 1);
}

TEST_F(EggShopTest, AFullBagKeepsTheEggInTheShopWithATip) {
    GameMainWindow& hud = Hud();
    playertest::Player* player = StartPlayer();
    EggShop* shop = MakeShop();
    Rich();
    FillBag(player);
    ASSERT_TRUE(player->IsBagFull());
    struct Case {
        EnumAddition addition;
        int button;
    };
    // Both ways of getting an egg must check the bag. The plain egg of the first pass stays
    // unsold, and the second refresh puts the gold one in its place.
    for (const Case c : {Case{EnumAddition::None, 1}, Case{EnumAddition::Gold, 7}}) {
        shop->ChangeRefreshEggResult(EnumEggType::TestEgg, c.addition);
        shop->RefreshCurEgg();
        Run(2.1f);
        shop->CheckShowButtons();
        ASSERT_TRUE(hud.button(c.button).visible);
        // Clicks through the HUD, so the link from the button to the shop is tested too.
        hud.ClickButton(c.button);
        ASSERT_NE(hudtest::TipText(hud), nullptr);
        EXPECT_EQ(hudtest::TipText(hud)->text(), "Bag is Full");
        EXPECT_NE(shop->CurSellingEgg(), nullptr);
    }
    EXPECT_TRUE(bought.empty());
}

TEST_F(EggShopTest, AnUpgradeRunsOnTheWallClockAndRaisesTheLevel) {
    EggShop* shop = MakeShop();
    EXPECT_EQ(Line(shop, 0), "Improve Luck");
    EXPECT_EQ(Line(shop, 1), "Lv.0");
    Broke();
    shop->StartUpgrade();
    EXPECT_FALSE(shop->IsUpgrading()) << "no money, no upgrade";
    Rich();
    const BigInteger money = MoneyManager::inst().Money();
    shop->StartUpgrade();
    EXPECT_TRUE(shop->IsUpgrading());
    EXPECT_EQ(MoneyManager::inst().Money(), money - BigInteger(100));
    shop->StartUpgrade();
    EXPECT_EQ(MoneyManager::inst().Money(), money - BigInteger(100)) << "one upgrade at a time";
    // Advance moves the wall clock alone; the shop notices on the next Frame. Of the 60 s upgrade
    // 15 have passed, so 45 are left.
    Advance(15);
    Frame();
    EXPECT_EQ(Line(shop, 2), "00:45");
    // 15 + 45 is exactly 60, so an upgrade ends when its time is reached, not only once it is
    // exceeded.
    Advance(45);
    Frame();
    EXPECT_FALSE(shop->IsUpgrading());
    EXPECT_EQ(shop->Level(), 1);
    // The event carries the new level, and comes once.
    EXPECT_EQ(upgrades, std::vector<int>{1});
    EXPECT_EQ(Line(shop, 1), "Lv.1");
    EXPECT_EQ(Line(shop, 2), "");
    EXPECT_EQ(InsertAdRequests(), 1);
    // Finishing redraws the queue from the level 1 row, whose weights of 0 and -1 fall back to
    // plain eggs.
    EXPECT_EQ(Queue(shop), std::vector<Entry>(8, kTestEgg)) << "the new level's weights";

    // A two-hour upgrade shows its whole minutes; the ad removes what is left.
    shop->StartUpgrade();
    Advance(1);
    Frame();
    // 7200 - 1 = 7199 s, which is 119 minutes and 59 seconds. Minutes are not carried over into
    // hours.
    EXPECT_EQ(Line(shop, 2), "119:59");
    shop->OnAdForUpgradeClose(false);
    Frame();
    EXPECT_TRUE(shop->IsUpgrading());
    shop->OnAdForUpgradeClose(true);
    // The level is checked after a frame, since completing an upgrade is left to the shop's
    // update.
    Frame();
    EXPECT_EQ(shop->Level(), 2);
}

TEST_F(EggShopTest, AtTheTopLevelTheLineSaysSoAndNoUpgradeStarts) {
    // The top row has an upgrade cost and time of 0, so neither money nor waiting could be what
    // stops the upgrade; the level itself must.
    SaveShop(3);
    EggShop* shop = MakeShop();
    Rich();
    EXPECT_EQ(Line(shop, 1), "Max Level");
    shop->StartUpgrade();
    EXPECT_FALSE(shop->IsUpgrading());
}

TEST_F(EggShopTest, ARestartKeepsTheUpgradeTheEggAndTheCount) {
    struct Case {
        double secondsAway;
        bool stillUpgrading;
    };
    for (const Case c : {Case{10, true}, Case{3600, false}}) {
        SCOPED_TRACE(c.secondsAway);
        upgrades.clear();
        refreshed.clear();
        // The upgrade starts at the current test time, and the clock moves on before the shop is
        // made, as if the game had been closed meanwhile. Against the 60 s upgrade, 10 s leaves it
        // running and 3600 s finishes it.
        SaveShop(0, EnumEggType::TestEgg, EnumAddition::Gold, true, now_, 5);
        Advance(c.secondsAway);
        EggShop* shop = MakeShop();
        EXPECT_EQ(shop->IsUpgrading(), c.stillUpgrading);
        // An hour would cover the 60 s many times over, yet the level rises by one only.
        EXPECT_EQ(shop->Level(), c.stillUpgrading ? 0 : 1);
        EXPECT_EQ(upgrades.size(), c.stillUpgrading ? 0u : 1u) << "an upgrade finished offline completes once";
        EXPECT_EQ(shop->RefreshCount(), 5);
        ASSERT_NE(shop->CurSellingEgg(), nullptr);
        EXPECT_EQ(Entry(shop->CurSellingEgg()->Type(), shop->CurSellingEgg()->Addition()), kGoldTestEgg);
        // Putting the saved egg back on sale raises the refresh event once, although the refresh
        // count stays at 5.
        EXPECT_EQ(refreshed, std::vector<Entry>{kGoldTestEgg});

        auto saved = shop->GetSaveData();
        // This pointer looks into the object held by saved, so it is valid only as long as saved
        // is.
        const auto* record = dynamic_cast<EggShop::SaveData*>(saved.get());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->FileName, "EggShop1");
        EXPECT_EQ(record->isUpgrading, c.stillUpgrading);
        EXPECT_EQ(record->sellingEggType, EnumEggType::TestEgg);
        EXPECT_EQ(record->refreshCount, 5);
        if (!c.stillUpgrading) {
            EXPECT_EQ(record->startUpgradeUtcTime, DateTime::MaxValue());
        }
        Object::DestroyImmediate(shop->gameObject());
    }
}

TEST_F(EggShopTest, TheUpgradeStandAppearsWithItsFeature) {
    EggShop* shop = MakeShop();
    GameObject* stand = shop->_levelUpTriggerObj.get();
    ASSERT_NE(stand, nullptr);
    EXPECT_FALSE(stand->activeSelf());
    GameLogic::FeatureManager::inst().UnlockFeature(GameLogic::FeatureEnum::EggShopUpgrade);
    // No frame runs after the unlock, so the shop has to react to it at once.
    EXPECT_TRUE(stand->activeSelf());
}

TEST_F(EggShopTest, TheUpgradeWindowIsFedFromTheStand) {
    WinTool::RegisterWindows();
    // The window is drawn from the shipped Game package.
    std::filesystem::create_directories(assets_ / "UI");
    // The target folder must exist first, and copy_file throws if the file is already there.
    std::filesystem::copy_file(std::filesystem::path(HATCH_ASSETS_DIR) / "UI" / "Game.json", assets_ / "UI" / "Game.json");
    EggShop* shop = MakeShop();
    Rich();
    shop->OnFirstStopUpgradeTrigger();
    Frame();
    ASSERT_TRUE(WindowManager::IsOpened(WindowId::EGG_SHOP_UPGRADE));
    auto* window = WindowManager::GetWindow<EggShopUpgradeWindow>(WindowId::EGG_SHOP_UPGRADE);
    ASSERT_NE(window, nullptr);
    // The window gets its numbers from this call, made while the player stays on the stand. With
    // no upgrade running it must be given 0 seconds.
    shop->OnUpgradeTriggerStay();
    EXPECT_FALSE(window->isUpgrading());
    EXPECT_EQ(window->curTime(), 0.f);
    shop->StartUpgrade();
    Advance(20);
    shop->OnUpgradeTriggerStay();
    EXPECT_TRUE(window->isUpgrading());
    // The window is given the time passed, 20 s, not the 40 s left. No frame ran after Advance, so
    // the value is worked out from the clock at the call.
    EXPECT_FLOAT_EQ(window->curTime(), 20.f);
    EXPECT_EQ(window->level(), 0);
}

} // namespace

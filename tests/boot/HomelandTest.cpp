// The homeland in the running game with the shipped scene and tables, played by a scripted
// player: farms bought over several visits that lay their diamonds, buildings holding the buff of
// their level, roads paying their reward once, the homeland window buying and upgrading with
// diamonds, and everything the homeland keeps coming back after a restart.
#include "HomelandSteps.h"

#include "core/runtime/CommandManager.h"
#include "core/startup/GameProcedure.h"
#include "core/startup/WindowId.h"
#include "core/text/GameText.h"
#include "economy/buff/BuffInfo.h"
#include "economy/buff/BuffManager.h"
#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "economy/piles/DiamondMatrix.h"
#include "economy/piles/DiamondTrigger.h"
#include "economy/piles/MoneyMatrix.h"
#include "economy/player/Player.h"
#include "economy/wallet/MoneyManager.h"
#include "economy/wallet/ResourceData.h"
#include "homeland/Building.h"
#include "homeland/BuildingManager.h"
#include "homeland/EggSaleOffice.h"
#include "homeland/EggSaleOfficeManager.h"
#include "homeland/Farm.h"
#include "homeland/FarmManager.h"
#include "homeland/Farmer.h"
#include "homeland/FarmerController.h"
#include "homeland/FarmerManager.h"
#include "config/homeland/ShopAdditionRewardData.h"
#include "config/ConfigManager.h"
#include "homeland/Road.h"
#include "homeland/RoadManager.h"
#include "platform/engine/Time.h"
#include "platform/lang/DateTime.h"
#include "ui/framework/WindowManager.h"
#include "ui/windows/HomelandUpgradeWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace boottest {
namespace {

using namespace GameLogic;
using namespace GameLogic::Homeland;
using scripted::ScriptedPlayer;

bool Unlocked(int feature) { return FeatureManager::inst().IsFeatureUnlocked(static_cast<FeatureEnum>(feature)); }

// The global buffs' save strings that name a kind.
int BuffsOfKind(const std::string& kind) {
    auto record = BuffManager::inst().GetSaveData();
    int n = 0;
    for (const std::string& s : static_cast<BuffManager::SaveData&>(*record).lstGlobalBuffs)
        n += s.find(kind) != std::string::npos ? 1 : 0;
    return n;
}

double EggPriceFactor() {
    Buff::EggSpawnerBuffInfo info(BigInteger(100), 1.f);
    BuffManager::inst().CalculateGlobalBuffs(info);
    return info.eggPriceMul;
}

// Everything of the homeland a player keeps between sessions.
Json Snapshot() {
    Json s = Json::object();
    Json farms = Json::object();
    for (const auto& [id, r] : FarmManager::inst().DictFarmRuntimeData()) {
        farms[std::to_string(id)] = {r.isBuilt, r.incomeLevel, r.spawnerCount, r.buildPaid, r.storedDiamondCount,
                                     r.lastDiamondProductionTimestamp};
        if (Farm* farm = FarmManager::inst().GetFarm(id)) {
            farms[std::to_string(id)].push_back(farm->diamondMatrix()->TotalDiamond());
            farms[std::to_string(id)].push_back(farm->buildTrigger()->CurCost());
            farms[std::to_string(id)].push_back(farm->SpawnerModelCount());
        }
    }
    s["farms"] = farms;
    Json buildings = Json::object();
    for (const auto& [id, r] : BuildingManager::inst().DictBuildingRuntimeData())
        buildings[std::to_string(id)] = {r.isBuilt, r.level, r.buildPaid};
    s["buildings"] = buildings;
    Json roads = Json::object();
    for (const auto& [id, r] : RoadManager::inst().DictRoadRuntimeData())
        roads[std::to_string(id)] = {r.isBuilt, r.buildPaid};
    s["roads"] = roads;
    EggSaleOffice* office = EggSaleOfficeManager::inst().GetEggSaleOffice(1);
    s["office"] = {office->TotalMoney().ToString(), office->TotalDiamond(), office->moneyMatrix()->TotalMoney().ToString(),
                   office->diamondMatrix()->TotalDiamond(), EggSaleOfficeManager::inst().SaleTimesWithoutRareReward()};
    Json features = Json::array();
    for (int f : {9001, 9002, 9003, 9004, 9101, 9102, 9103, 9201, 9202, 9203, 9301, 9302, 9303})
        if (Unlocked(f)) features.push_back(f);
    s["features"] = features;
    Json farmers = Json::object();
    for (const auto& [id, r] : FarmerManager::inst().DictFarmerRuntimeData()) {
        farmers[std::to_string(id)] = {r.isBuilt, r.level};
        if (Farmer* farmer = FarmerManager::inst().GetFarmer(id)) farmers[std::to_string(id)].push_back(farmer->navMeshAgent()->speed);
    }
    s["farmers"] = farmers;
    s["liveFarmers"] = static_cast<int>(Object::FindObjectsOfType<Farmer>(true).size());
    s["eggPriceBuffs"] = BuffsOfKind("MulEggPriceBuff");
    s["eggPriceFactor"] = EggPriceFactor();
    return s;
}

class HomelandTest : public GameTest {
public:
    bool Boot() {
        if (!GameTest::Boot()) return false;
        // The homeland is opened by its main-line row; these cases start there.
        OpenHomeland();
        FrameAfterConsent(scripted::kFrame);
        return Unlocked(9000);
    }

    // Leaves whatever the player stands on, to a free spot on the homeland's way.
    static bool StepAside(ScriptedPlayer& p) { return p.WalkTo(Vector3(-5.f, 0.f, -17.f)); }

    // One tap on the window's pay button (on the page of a building or a farm).
    static bool TapPay(ScriptedPlayer& p) { return p.TapIn(WindowId::HOMELAND_UPGRADE, "btnPayDiamond"); }
};

TEST_F(HomelandTest, AFarmPaidOverSeveralVisitsIsBuiltAndLaysOneBatchPerIntervalThatThePlayerCollects) {
    ASSERT_TRUE(Boot());
    ScriptedPlayer p;
    Farm* farm = FarmManager::inst().GetFarm(1);
    ASSERT_NE(farm, nullptr);
    int builtEvents = 0;
    MsgType::ON_HOMELAND_FARM_BUILT += Action<int>([&](int id) { builtEvents += id == 1 ? 1 : 0; });
    MoneyManager& wallet = MoneyManager::inst();

    // The first visit pays what the wallet holds and is kept.
    wallet.SetDiamondCount(30);
    ASSERT_TRUE(PayAt(p, farm->buildTrigger()));
    ASSERT_TRUE(StepAside(p));
    EXPECT_EQ(wallet.DiamondCount(), 0);
    EXPECT_FALSE(farm->isBuilt);
    EXPECT_EQ(FarmManager::inst().GetFarmRuntimeData(1)->buildPaid, 30);
    EXPECT_EQ(farm->buildTrigger()->CurCost(), 30);

    // The second pays the rest and builds it.
    wallet.SetDiamondCount(40);
    ASSERT_TRUE(PayAt(p, farm->buildTrigger()));
    ASSERT_TRUE(farm->isBuilt);
    EXPECT_EQ(wallet.DiamondCount(), 20);
    EXPECT_EQ(FarmManager::inst().GetFarmRuntimeData(1)->buildPaid, 50);
    EXPECT_EQ(builtEvents, 1);
    EXPECT_TRUE(Unlocked(9101));
    EXPECT_EQ(farm->SpawnerModelCount(), 1);
    // A built farm takes no second payment, wherever the player stands.
    EXPECT_FALSE(farm->buildTrigger()->gameObject()->activeInHierarchy());
    p.Stand(2.f);
    EXPECT_EQ(wallet.DiamondCount(), 20);
    EXPECT_EQ(builtEvents, 1);

    // One batch per interval lands on the pile, and nothing in between.
    ASSERT_TRUE(StepAside(p));
    DiamondMatrix* pile = farm->diamondMatrix();
    const int batch = farm->RewardCount();
    const int interval = farm->GetIncomeIntervalSeconds();
    ASSERT_GT(batch, 0);
    const std::int64_t builtAt = FarmManager::inst().GetFarmRuntimeData(1)->lastDiamondProductionTimestamp;
    ASSERT_TRUE(p.Until([&] { return pile->TotalDiamond() >= batch; }, static_cast<float>(interval) + 5.f));
    EXPECT_GE(FarmManager::GetCurrentTimestamp() - builtAt, interval);
    EXPECT_EQ(pile->TotalDiamond(), batch);
    p.Stand(static_cast<float>(interval) / 2.f);
    EXPECT_EQ(pile->TotalDiamond(), batch);
    ASSERT_TRUE(p.Until([&] { return pile->TotalDiamond() >= 2 * batch; }, static_cast<float>(interval)));
    EXPECT_EQ(FarmManager::inst().GetFarmRuntimeData(1)->storedDiamondCount, 2 * batch);
    EXPECT_EQ(farm->TimeLeft(FarmManager::GetCurrentTimestamp()), interval);
    // Meanwhile its spawner filled the egg cache for the farmers, up to its capacity.
    EXPECT_EQ(farm->CachedEggCount(), farm->_maxCachedEggs);

    // The player collects it all by standing on it.
    ASSERT_TRUE(p.WalkTo(At(pile)));
    ASSERT_TRUE(p.Until([&] { return pile->TotalDiamond() == 0; }, 5.f));
    EXPECT_EQ(wallet.DiamondCount(), 20 + 2 * batch);
    EXPECT_EQ(FarmManager::inst().GetFarmRuntimeData(1)->storedDiamondCount, 0);
}

TEST_F(HomelandTest, ARoadPaysItsRewardOnceAndItsPiecesLandWhereTheyBelong) {
    ASSERT_TRUE(Boot());
    ScriptedPlayer p;
    Road* road = RoadManager::inst().GetRoad(1);
    ASSERT_NE(road, nullptr);
    MoneyManager& wallet = MoneyManager::inst();
    const BigInteger before = wallet.Money();
    wallet.SetDiamondCount(1000);
    ASSERT_TRUE(PayAt(p, road->buildTrigger()));
    ASSERT_TRUE(road->isBuilt);
    const auto* reward = dynamic_cast<const MoneyResourceData*>(RoadManager::inst().GetRoadData(1)->Reward.get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(wallet.Money() - before, reward->Count);
    EXPECT_EQ(wallet.DiamondCount(), 1000 - 10);
    EXPECT_TRUE(Unlocked(9001));
    ASSERT_TRUE(p.Until([road] { return !road->IsAnimating(); }, 10.f));
    // Its pay spot is gone once built: standing there again takes nothing and pays no second reward.
    EXPECT_FALSE(road->buildTrigger()->gameObject()->activeInHierarchy());
    ASSERT_TRUE(p.WalkTo(At(road->buildTrigger())));
    p.Stand(2.f);
    EXPECT_EQ(wallet.Money() - before, reward->Count);
    p.Stand(2.f);
    EXPECT_EQ(wallet.DiamondCount(), 1000 - 10);
}

TEST_F(HomelandTest, ABuildingHoldsOneBuffOfItsLevelThatChangesTheEggPrice) {
    ASSERT_TRUE(Boot());
    ScriptedPlayer p;
    Building* building = BuildingManager::inst().GetBuilding(1);
    ASSERT_NE(building, nullptr);
    EXPECT_DOUBLE_EQ(EggPriceFactor(), 1.0);
    MoneyManager::inst().SetDiamondCount(1000);
    ASSERT_TRUE(PayAt(p, building->buildTrigger()));
    ASSERT_TRUE(building->isBuilt);
    EXPECT_EQ(BuffsOfKind("MulEggPriceBuff"), 1);
    EXPECT_NEAR(EggPriceFactor(), 1.1, 1e-6);
    // The upgrade, paid in the building's window.
    ASSERT_NE(OpenHomelandWindowAt(p, building->upgradeTrigger()), nullptr);
    ASSERT_TRUE(TapPay(p));
    EXPECT_EQ(building->level, 2);
    EXPECT_EQ(BuffsOfKind("MulEggPriceBuff"), 1);
    EXPECT_NEAR(EggPriceFactor(), 1.2, 1e-6);
    EXPECT_EQ(MoneyManager::inst().DiamondCount(), 1000 - 60 - 30);
    ASSERT_TRUE(CloseHomelandWindow(p));
    // An upgrade the wallet cannot pay changes nothing: the button takes no tap.
    MoneyManager::inst().SetDiamondCount(10);
    ASSERT_TRUE(StepAside(p));
    ASSERT_NE(OpenHomelandWindowAt(p, building->upgradeTrigger()), nullptr);
    p.Stand(0.5f);
    UIKit::GObject* pay = scripted::WindowObject(WindowId::HOMELAND_UPGRADE, "btnPayDiamond");
    ASSERT_NE(pay, nullptr);
    EXPECT_FALSE(ScriptedPlayer::Reaches(pay));
    const Vector2 at = ScriptedPlayer::CentreOf(pay);
    p.pointer().Press(at);
    p.Frame();
    p.pointer().Release(at);
    p.Frame();
    EXPECT_EQ(building->level, 2);
    EXPECT_EQ(MoneyManager::inst().DiamondCount(), 10);
    ASSERT_TRUE(CloseHomelandWindow(p));
}

TEST_F(HomelandTest, TheHomelandWindowShowsLevelsCostsAndDescriptionsAndBuysWithDiamonds) {
    ASSERT_TRUE(Boot());
    ScriptedPlayer p;
    MoneyManager& wallet = MoneyManager::inst();
    Farm* farm = BuildFarmOne(p);
    ASSERT_NE(farm, nullptr) << "farm 1 was not built";

    // Stopping on the farm's upgrade spot opens its page.
    HomelandUpgradeWindow* window = OpenHomelandWindowAt(p, farm->upgradeTrigger());
    ASSERT_NE(window, nullptr) << "the window did not open";
    auto* ui = window->panel();
    ASSERT_NE(ui, nullptr);
    const auto& farmRow = *FarmManager::inst().GetFarmData(1);
    struct Page {
        const char* level;
        const char* cost;
        std::string levelDesc;
    };
    auto expectPage = [&](const Page& page) {
        EXPECT_EQ(ui->TargetType->selectedPage(), "Building");
        EXPECT_EQ(ui->txtTitle->text(), GameText::_(farmRow.NameT));
        EXPECT_EQ(ui->txtLevel->text(), std::string("Lv.") + page.level);
        EXPECT_EQ(ui->txtLevelDesc->text(), GameText::_(page.levelDesc));
        EXPECT_TRUE(ui->btnPayDiamond->visible);
        EXPECT_EQ(ui->btnPayDiamond->txtCount->text(), page.cost);
        EXPECT_EQ(ui->btnPayDiamond->title(), GameText::UI_UPGRADE());
    };
    expectPage({"1", "20", farmRow.LstIncomeLevelData[0].DescT});
    EXPECT_TRUE(ui->btnPayDiamond->touchable);
    EXPECT_FALSE(ui->btnPayDiamond->grayed);
    EXPECT_EQ(ui->loadIcon->url(), FarmManager::inst().GetFarmIncomeIconUrl(1));

    // Paying raises the level, adds a spawner and fills the page again.
    const int before = wallet.DiamondCount();
    ASSERT_TRUE(TapPay(p));
    EXPECT_EQ(wallet.DiamondCount(), before - 20);
    EXPECT_EQ(FarmManager::inst().GetFarmRuntimeData(1)->incomeLevel, 2);
    EXPECT_EQ(farm->SpawnerModelCount(), 2);
    expectPage({"2", "40", farmRow.LstIncomeLevelData[1].DescT});

    // Short of diamonds the button shows the price greyed and does nothing.
    wallet.SetDiamondCount(39);
    farm->UpdateUpgradeWindow();
    EXPECT_TRUE(ui->btnPayDiamond->grayed);
    EXPECT_FALSE(ui->btnPayDiamond->touchable);
    EXPECT_EQ(ui->btnPayDiamond->txtCount->text(), "40");
    wallet.SetDiamondCount(1000);
    farm->UpdateUpgradeWindow();
    // At the last level the page shows it without a pay button.
    for (int i = 0; i < 10 && FarmManager::inst().CanIncomeUpgrade(1); ++i) ASSERT_TRUE(TapPay(p));
    EXPECT_EQ(ui->txtLevel->text(), "Lv." + std::to_string(farmRow.LstIncomeLevelData.size()));
    EXPECT_EQ(ui->txtLevelDesc->text(), GameText::_(farmRow.LstIncomeLevelData.back().DescT));
    EXPECT_FALSE(ui->btnPayDiamond->visible);
    ASSERT_TRUE(CloseHomelandWindow(p));

    // A building's page: its level, the cost of the next one and the upgrade.
    Building* building = BuildingManager::inst().GetBuilding(1);
    ASSERT_TRUE(PayAt(p, building->buildTrigger()));
    ASSERT_TRUE(building->isBuilt);
    window = OpenHomelandWindowAt(p, building->upgradeTrigger());
    ASSERT_NE(window, nullptr);
    ui = window->panel();
    const auto& buildingRow = *BuildingManager::inst().GetBuildingData(1);
    EXPECT_EQ(ui->txtTitle->text(), GameText::_(buildingRow.NameT));
    EXPECT_EQ(ui->txtLevel->text(), "Lv.1");
    EXPECT_EQ(ui->txtLevelDesc->text(), GameText::_(buildingRow.LstLevelData[0].DescT));
    EXPECT_EQ(ui->btnPayDiamond->txtCount->text(), "30");
    ASSERT_TRUE(TapPay(p));
    EXPECT_EQ(building->level, 2);
    EXPECT_EQ(ui->txtLevel->text(), "Lv.2");
    EXPECT_EQ(ui->btnPayDiamond->txtCount->text(), "60");
    ASSERT_TRUE(CloseHomelandWindow(p));
}

// The bonus a delivery drew, as (diamonds, money), and whether the row lists it among its rare ones.
struct Bonus {
    int diamonds = 0;
    BigInteger money;
};
bool InPool(const Bonus& b, const std::vector<cfg::ResourcePtr>& pool) {
    for (const auto& entry : pool) {
        if (const auto* d = dynamic_cast<const DiamondResourceData*>(entry.get()); d != nullptr)
            if (b.money == BigInteger(0) && d->Count == b.diamonds) return true;
        if (const auto* m = dynamic_cast<const MoneyResourceData*>(entry.get()); m != nullptr)
            if (b.diamonds == 0 && m->Count == b.money) return true;
    }
    return false;
}

TEST_F(HomelandTest, ABoughtFarmerCarriesItsFarmsRewardToTheOfficeWithABonusAndThePityCounterKeepsCount) {
    ASSERT_TRUE(Boot());
    ScriptedPlayer p;
    MoneyManager& wallet = MoneyManager::inst();
    Farm* farm = BuildFarmOne(p);
    ASSERT_NE(farm, nullptr) << "farm 1 was not built";
    FarmerController* house = FarmerManager::inst().farmerController();
    ASSERT_NE(house, nullptr);
    int builtEvents = 0;
    MsgType::ON_HOMELAND_FARMER_BUILT += Action<int>([&](int id) { builtEvents += id == 1 ? 1 : 0; });

    // The farmer page: one entry per farmer, the first offered for its build cost.
    ASSERT_NE(OpenHomelandWindowAt(p, house->trigger()), nullptr) << "the window did not open";
    auto* ui = HomelandWindow()->panel();
    EXPECT_EQ(ui->TargetType->selectedPage(), "Farmer");
    ASSERT_EQ(ui->lstUpgradePiece->numChildren(), static_cast<int>(FarmerManager::inst().DictFarmerData().size()));
    auto* entry = dynamic_cast<UI::Game::UIcomFarmerUpgradePiece*>(ui->lstUpgradePiece->GetChildAt(0));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->txtLevel->text(), "Lv.-");
    EXPECT_EQ(entry->txtDesc->text(), "--");
    EXPECT_EQ(entry->btnPayDiamond->title(), GameText::UI_UNLOCK());
    EXPECT_EQ(entry->btnPayDiamond->txtCount->text(), "30");
    const int before = wallet.DiamondCount();
    ASSERT_TRUE(p.Tap(entry->btnPayDiamond, "the first farmer's pay button"));
    EXPECT_EQ(wallet.DiamondCount(), before - 30);
    EXPECT_EQ(builtEvents, 1);
    EXPECT_TRUE(Unlocked(9301));
    EXPECT_EQ(FarmerManager::inst().GetFarmerRuntimeData(1), (FarmerRuntimeData{1, true, 1}));
    Farmer* farmer = FarmerManager::inst().GetFarmer(1);
    ASSERT_NE(farmer, nullptr);
    entry = dynamic_cast<UI::Game::UIcomFarmerUpgradePiece*>(ui->lstUpgradePiece->GetChildAt(0));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->txtLevel->text(), "Lv.1");
    EXPECT_EQ(entry->btnPayDiamond->title(), GameText::UI_UPGRADE());
    // Leaving and coming back offers no second build: the entry is the farmer's upgrade.
    ASSERT_TRUE(CloseHomelandWindow(p));
    ASSERT_TRUE(StepAside(p));
    ASSERT_NE(OpenHomelandWindowAt(p, house->trigger()), nullptr);
    ui = HomelandWindow()->panel();
    entry = dynamic_cast<UI::Game::UIcomFarmerUpgradePiece*>(ui->lstUpgradePiece->GetChildAt(0));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->btnPayDiamond->title(), GameText::UI_UPGRADE());
    EXPECT_EQ(wallet.DiamondCount(), before - 30);
    EXPECT_EQ(builtEvents, 1);
    ASSERT_TRUE(CloseHomelandWindow(p));
    ASSERT_TRUE(StepAside(p));

    // Each round the farmer works at its farm, walks to the office and delivers one farm income
    // (in diamonds) and a bonus from the table onto the piles.
    EggSaleOffice* office = EggSaleOfficeManager::inst().GetEggSaleOffice(1);
    const auto& table = cfg::ConfigManager::inst().GetShopAdditionRewardData();
    const int income = farm->RewardCount();
    int counter = EggSaleOfficeManager::inst().SaleTimesWithoutRareReward();
    int rounds = 0;
    bool reachedFarm = false;
    while (rounds < 5) {
        const int diamonds = office->TotalDiamond();
        const BigInteger money = office->TotalMoney();
        ASSERT_TRUE(p.Until([&] {
            if (farm->isExistFarmer) reachedFarm = true;
            return office->TotalDiamond() != diamonds;
        }, 120.f)) << "no delivery in round " << rounds + 1;
        ++rounds;
        EXPECT_TRUE(reachedFarm) << "the farmer delivered without working at its farm";
        reachedFarm = false;
        const Bonus bonus{office->TotalDiamond() - diamonds - income, office->TotalMoney() - money};
        const int now = EggSaleOfficeManager::inst().SaleTimesWithoutRareReward();
        if (now == 0) {
            EXPECT_TRUE(InPool(bonus, table.LstRareRewardPool)) << "round " << rounds << ": not a rare bonus";
        } else {
            EXPECT_EQ(now, counter + 1) << "round " << rounds;
            EXPECT_LT(counter, table.TriggerInsuranceTimes) << "round " << rounds << ": the pity counter let it pass";
            EXPECT_TRUE(InPool(bonus, table.LstNormalRewardPool)) << "round " << rounds << ": not a normal bonus";
        }
        EXPECT_EQ(office->diamondMatrix()->TotalDiamond(), office->TotalDiamond());
        EXPECT_EQ(office->moneyMatrix()->TotalMoney(), office->TotalMoney());
        counter = now;
    }
    EXPECT_EQ(EggSaleOfficeManager::inst().GetEggSaleOfficeRuntimeData(1)->diamond, office->TotalDiamond());

    // The player collects both piles.
    const int walletDiamonds = wallet.DiamondCount();
    const int onPile = office->TotalDiamond();
    ASSERT_TRUE(p.WalkTo(At(office->diamondMatrix())));
    ASSERT_TRUE(p.Until([&] { return office->TotalDiamond() == 0; }, 5.f));
    EXPECT_GE(wallet.DiamondCount(), walletDiamonds + onPile);
    EXPECT_EQ(EggSaleOfficeManager::inst().GetEggSaleOfficeRuntimeData(1)->diamond, 0);
}

// One session that builds some of everything; returns 0 when it went as planned (in a child).
int BuildSomeOfEverything(const std::filesystem::path& summaryFile) {
    ScriptedPlayer p;
    MoneyManager::inst().SetDiamondCount(1000);
    Farm* farm1 = FarmManager::inst().GetFarm(1);
    Farm* farm2 = FarmManager::inst().GetFarm(2);
    Building* building = BuildingManager::inst().GetBuilding(1);
    Road* road = RoadManager::inst().GetRoad(1);
    EggSaleOffice* office = EggSaleOfficeManager::inst().GetEggSaleOffice(1);
    if (farm1 == nullptr || farm2 == nullptr || building == nullptr || road == nullptr || office == nullptr) return 10;
    if (!HomelandTest::PayAt(p, road->buildTrigger()) || !road->isBuilt) return 11;
    if (!HomelandTest::PayAt(p, farm1->buildTrigger()) || !farm1->isBuilt) return 12;
    // Farm 1 and the building one level up, each in its window.
    if (OpenHomelandWindowAt(p, farm1->upgradeTrigger()) == nullptr || !HomelandTest::TapPay(p)) return 19;
    if (!CloseHomelandWindow(p)) return 20;
    if (!HomelandTest::PayAt(p, building->buildTrigger()) || !building->isBuilt) return 13;
    if (OpenHomelandWindowAt(p, building->upgradeTrigger()) == nullptr || !HomelandTest::TapPay(p)) return 21;
    if (!CloseHomelandWindow(p)) return 22;
    // A farmer, upgraded once: two taps on its entry in the farmer house.
    if (OpenHomelandWindowAt(p, FarmerManager::inst().farmerController()->trigger()) == nullptr) return 23;
    if (!p.TapWhen([] { return FirstFarmerPay(); }, "the first farmer's pay button")) return 24;
    if (!p.TapWhen([] { return FirstFarmerPay(); }, "the first farmer's pay button")) return 25;
    if (FarmerManager::inst().GetFarmer(1) == nullptr || FarmerManager::inst().GetFarmerRuntimeData(1).value_or(FarmerRuntimeData{}).level != 2) return 18;
    if (!CloseHomelandWindow(p)) return 26;
    // Farm 2 is paid in part only.
    MoneyManager::inst().SetDiamondCount(40);
    if (!HomelandTest::PayAt(p, farm2->buildTrigger()) || farm2->isBuilt) return 14;
    if (!HomelandTest::StepAside(p)) return 15;
    // A batch on farm 1's pile and a delivery on the office's piles, left there.
    const int interval = farm1->GetIncomeIntervalSeconds();
    if (!p.Until([farm1] { return farm1->diamondMatrix()->TotalDiamond() > 0; }, static_cast<float>(interval) + 5.f))
        return 16;
    const DiamondResourceData delivery(50);
    office->SaleEgg(&delivery);
    office->SaleEgg(&delivery);
    if (office->TotalDiamond() < 100) return 17;
    p.Stand(2.f);
    std::ofstream(summaryFile) << Json{{"snapshot", Snapshot()}, {"utcEnd", FarmManager::GetCurrentTimestamp()}}.dump(1);
    return 0;
}

TEST_F(HomelandTest, EveryHomelandStateSurvivesARestart) {
    const std::filesystem::path summaryFile = dataDir / "summary.json";
    const int first = InChild([&] {
        return SavedSession(Boot(), [&] { return BuildSomeOfEverything(summaryFile); }, "the first session");
    });
    ASSERT_EQ(first, 0) << "the first session did not go as planned";
    std::ifstream in(summaryFile);
    std::stringstream text;
    text << in.rdbuf();
    const Json summary = Json::parse(text.str());
    for (const char* key : {"Homeland_FarmManager", "Homeland_BuildingManager", "Homeland_RoadManager",
                            "Homeland_FarmerManager", "Homeland_EggSaleOfficeManager"})
        EXPECT_TRUE(SaveFileExists(key)) << key;

    // The restart: the same folder, the clock going on from where the session stopped.
    Time::SetUtcClock(Time::FrameUtcClock(std::chrono::system_clock::time_point(
        std::chrono::seconds(summary["utcEnd"].get<std::int64_t>()))));
    ASSERT_TRUE(Boot());
    const Json before = summary["snapshot"];
    Json after = Snapshot();
    EXPECT_EQ(after.dump(1), before.dump(1));
    // The building's buff is granted afresh at each start: still exactly one, of its level.
    EXPECT_EQ(after["eggPriceBuffs"].get<int>(), 1);
    EXPECT_NEAR(after["eggPriceFactor"].get<double>(), 1.2, 1e-6);
    EXPECT_EQ(after["liveFarmers"].get<int>(), 1) << "a built farmer comes back exactly once";
}

} // namespace
} // namespace boottest

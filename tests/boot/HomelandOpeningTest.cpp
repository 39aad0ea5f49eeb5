// The homeland as a new player meets it: nothing of it is for sale before its main-line row opens
// it, the farmers' house and its farmers come with farm 1, and the bars over the homeland sit on
// the UI root where the farm and the working farmer are.
#include "HomelandSteps.h"

#include "core/startup/GameProcedure.h"
#include "core/startup/WindowId.h"
#include "economy/features/FeatureManager.h"
#include "economy/piles/DiamondTrigger.h"
#include "economy/player/Player.h"
#include "economy/wallet/MoneyManager.h"
#include "homeland/EggSaleOffice.h"
#include "homeland/EggSaleOfficeManager.h"
#include "homeland/Farm.h"
#include "homeland/FarmManager.h"
#include "homeland/Farmer.h"
#include "homeland/FarmerController.h"
#include "homeland/FarmerManager.h"
#include "homeland/Road.h"
#include "homeland/RoadManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/lang/Json.h"
#include "platform/ui/Dump.h"
#include "platform/ui/Window.h"
#include "tasks/TaskManager.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/FarmProgressComponent.h"
#include "ui/windows/HomelandUpgradeWindow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace boottest {
namespace {

using namespace GameLogic;
using namespace GameLogic::Homeland;
using scripted::ScriptedPlayer;

// Every spot of the homeland a player can stand on to spend: the pay spots and the farmers' door.
std::vector<GameObject*> HomelandSpots() {
    std::vector<GameObject*> spots;
    for (DiamondTrigger* t : Object::FindObjectsOfType<DiamondTrigger>(true)) spots.push_back(t->gameObject());
    for (FarmerController* h : Object::FindObjectsOfType<FarmerController>(true))
        if (h->trigger() != nullptr) spots.push_back(h->trigger()->gameObject());
    return spots;
}
int ShownSpots() {
    int n = 0;
    for (GameObject* g : HomelandSpots()) n += g->activeInHierarchy() ? 1 : 0;
    return n;
}

// The bars of the UI root's bar layer, of one kind.
template <class Bar> std::vector<Bar*> BarsOnRoot() {
    std::vector<Bar*> bars;
    UIKit::GComponent* layer = FarmProgressComponent::RootLayer();
    if (!UIKit::GRoot::inst().HasWindowOnStage(dynamic_cast<UIKit::Window*>(layer))) return bars;
    for (int i = 0; i < layer->numChildren(); ++i)
        if (auto* bar = dynamic_cast<Bar*>(layer->GetChildAt(i))) bars.push_back(bar);
    return bars;
}
template <class Bar> Bar* ShownBar() {
    for (Bar* bar : BarsOnRoot<Bar>())
        if (bar->visible) return bar;
    return nullptr;
}

// Where on the UI root a world point is drawn.
Vector2 OnRoot(const Vector3& world) {
    const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
    return Vector2(screen.x, static_cast<float>(Screen::height()) - screen.y) / UIKit::GRoot::inst().contentScaleFactor();
}

int Seconds(const std::string& mmss) { return std::stoi(mmss.substr(0, mmss.find(':'))) * 60 + std::stoi(mmss.substr(mmss.find(':') + 1)); }

class HomelandOpeningTest : public GameTest {
public:
    // Rewrites one saved record through `edit` (the record is the envelope's inner JSON).
    template <class Edit> void EditSave(const std::string& key, Edit edit) {
        const std::filesystem::path file = dataDir / "Save" / (key + ".json");
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        Json envelope = Json::parse(text.str());
        Json record = Json::parse(envelope["SaveDataJson"].get<std::string>());
        edit(record);
        envelope["SaveDataJson"] = record.dump();
        std::ofstream(file) << envelope.dump();
    }
};

TEST_F(HomelandOpeningTest, NothingOfTheHomelandIsForSaleUntilItsMainLineRowOpensIt) {
    ASSERT_TRUE(Boot());
    ScriptedPlayer p;
    MoneyManager& wallet = MoneyManager::inst();
    wallet.SetDiamondCount(1000);
    Road* road = RoadManager::inst().GetRoad(1);
    Farm* farm = FarmManager::inst().GetFarm(2);
    ASSERT_NE(road, nullptr);
    ASSERT_NE(farm, nullptr);
    ASSERT_FALSE(HomelandSpots().empty());
    EXPECT_EQ(ShownSpots(), 0);

    // Standing where road 1 and farm 2 are sold takes nothing.
    ASSERT_TRUE(p.WalkTo(At(road->buildTrigger())));
    p.Stand(4.f);
    ASSERT_TRUE(p.WalkTo(At(farm->buildTrigger())));
    p.Stand(4.f);
    EXPECT_EQ(wallet.DiamondCount(), 1000);
    EXPECT_FALSE(road->isBuilt);
    EXPECT_EQ(RoadManager::inst().GetRoadRuntimeData(1)->buildPaid, 0);
    EXPECT_EQ(FarmManager::inst().GetFarmRuntimeData(2)->buildPaid, 0);

    // The main line reaches the homeland's row: every pay spot shows, the door waits for farm 1.
    TaskManager::inst().StartTask(kHomelandRow, true);
    p.Stand(0.2f);
    EXPECT_TRUE(FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::Homeland));
    for (DiamondTrigger* spot : Object::FindObjectsOfType<DiamondTrigger>(true))
        EXPECT_TRUE(spot->gameObject()->activeInHierarchy()) << spot->gameObject()->name();
    EXPECT_EQ(ShownSpots(), static_cast<int>(HomelandSpots().size()) - 1);
    EXPECT_EQ(FarmerManager::inst().farmerController(), nullptr);

    ASSERT_TRUE(PayAt(p, road->buildTrigger()));
    EXPECT_TRUE(road->isBuilt);
    EXPECT_FALSE(road->buildTrigger()->gameObject()->activeInHierarchy());
}

// The first session: farm 1, farmer 1 and the homeland bought as a player does.
int BuyFarmAndFarmer() {
    ScriptedPlayer p;
    TaskManager::inst().StartTask(kHomelandRow, true);
    if (BuildFarmOne(p) == nullptr) return 11;
    p.Stand(0.2f);
    FarmerController* house = FarmerManager::inst().farmerController();
    if (house == nullptr) return 12;
    // At the house's door the farmer page opens; the first farmer is bought with a tap.
    if (OpenHomelandWindowAt(p, house->trigger()) == nullptr) return 13;
    p.Stand(0.5f);
    if (!p.Tap(FirstFarmerPay(), "the first farmer's pay button")) return 14;
    p.Stand(0.2f);
    if (FarmerManager::inst().GetFarmer(1) == nullptr) return 15;
    if (!CloseHomelandWindow(p)) return 16;
    p.Stand(1.f);
    return 0;
}

// A save that holds farmer 1 while farm 1 is not built loads without a fault, shows no farmer and
// pays nothing; the farmer comes with the farm and works it under his bar.
void FarmerWaitsForFarmOne(const LogLines& log) {
    EXPECT_EQ(log.Of(LogLevel::Error), std::vector<std::string>{});
    ScriptedPlayer p;
    MoneyManager& wallet = MoneyManager::inst();
    Farm* farm = FarmManager::inst().GetFarm(1);
    ASSERT_NE(farm, nullptr);
    ASSERT_FALSE(farm->isBuilt);
    EXPECT_EQ(FarmerManager::inst().GetFarmerRuntimeData(1), (FarmerRuntimeData{1, true, 1}));
    EXPECT_EQ(FarmerManager::inst().GetFarmer(1), nullptr);
    EXPECT_TRUE(Object::FindObjectsOfType<Farmer>(true).empty());
    EXPECT_EQ(FarmerManager::inst().farmerController(), nullptr);
    EXPECT_TRUE(BarsOnRoot<UI::Game::UIcomFarmerWorkProgressBar>().empty());

    // A minute later nothing was delivered, and no farmer can be bought: the house is not there.
    EggSaleOffice* office = EggSaleOfficeManager::inst().GetEggSaleOffice(1);
    ASSERT_NE(office, nullptr);
    const int diamonds = wallet.DiamondCount();
    p.Stand(60.f);
    EXPECT_EQ(office->TotalDiamond(), 0);
    EXPECT_EQ(office->TotalMoney(), BigInteger(0));
    // Where the door will be nothing opens; and the purchase itself is refused for nothing.
    const Vector3 door = FarmManager::inst().GetFarm(1)->transform()->TransformPoint(Vector3(-4.f, 0.f, 2.f));
    ASSERT_TRUE(p.WalkTo(door));
    p.Stand(2.f);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::HOMELAND_UPGRADE));
    FarmerManager::inst().BuildFarmer(2);
    EXPECT_EQ(wallet.DiamondCount(), diamonds);
    EXPECT_FALSE(FarmerManager::inst().GetFarmerRuntimeData(2).has_value());

    // Building farm 1 brings the house and the saved farmer, once.
    ASSERT_EQ(BuildFarmOne(p), farm) << "farm 1 was not built";
    p.Stand(0.2f);
    ASSERT_NE(FarmerManager::inst().farmerController(), nullptr);
    Farmer* farmer = FarmerManager::inst().GetFarmer(1);
    ASSERT_NE(farmer, nullptr);
    EXPECT_EQ(Object::FindObjectsOfType<Farmer>(true).size(), 1u);

    // The farm's bar is on the UI root over the farm and counts down.
    ASSERT_TRUE(p.WalkTo(At(farm) + Vector3(0.f, 0.f, -2.f)));
    p.Stand(0.2f);
    auto* farmBar = ShownBar<UI::Game::UIcomFarmProgressBar>();
    ASSERT_NE(farmBar, nullptr) << UIKit::DumpVisibleTree();
    EXPECT_EQ(BarsOnRoot<UI::Game::UIcomFarmProgressBar>().size(), FarmManager::inst().DictFarmRuntimeData().size());
    EXPECT_NEAR(farmBar->x() + farmBar->width() / 2.f, OnRoot(farm->_uiPivot->position()).x, 1.f);
    const int before = Seconds(farmBar->Title->text());
    EXPECT_NE(UIKit::DumpVisibleTree().find("\"" + farmBar->Title->text() + "\""), std::string::npos);
    p.Stand(5.f);
    EXPECT_NEAR(Seconds(farmBar->Title->text()), before - 5, 1);
    EXPECT_GT(farmBar->value(), 0.0);

    // The farmer's bar shows over him while he works and fills.
    UI::Game::UIcomFarmerWorkProgressBar* workBar = farmer->workProgressBar();
    ASSERT_NE(workBar, nullptr);
    ASSERT_EQ(BarsOnRoot<UI::Game::UIcomFarmerWorkProgressBar>().size(), 1u);
    EXPECT_EQ(BarsOnRoot<UI::Game::UIcomFarmerWorkProgressBar>()[0], workBar);
    ASSERT_TRUE(p.Until([&] { return workBar->visible && workBar->value() > 0.0; }, 60.f)) << "the farmer never worked";
    const double early = workBar->value();
    p.Frame();
    p.Frame();
    EXPECT_GT(workBar->value(), early);
    const Vector2 head = OnRoot(farmer->transform()->position() + Vector3(0.f, 2.5f, 0.f));
    EXPECT_NEAR(workBar->x() + workBar->width() / 2.f, head.x, 2.f);
    EXPECT_NEAR(workBar->y() + workBar->height(), head.y, 2.f);
    EXPECT_TRUE(p.Until([&] { return office->TotalDiamond() > 0; }, 120.f)) << "the farmer delivered nothing";
}

// ...and a restart brings back exactly the farmers that were built.
TEST_F(HomelandOpeningTest, ASavedFarmerWaitsForFarmOneAndComesWithIt) {
    ASSERT_EQ(PlayInChild(BuyFarmAndFarmer, "the session"), 0) << "the session did not go as planned";
    EditSave("Homeland_FarmManager", [](Json& record) {
        Json& farm = record["dictFarmRuntimeData"]["1"];
        farm["isBuilt"] = false;
        farm["buildPaid"] = 0;
    });
    const int oddSave = InChild([&] {
        {
            LogLines log;
            if (Boot()) FarmerWaitsForFarmOne(log);
            else ADD_FAILURE() << "no boot";
        }
        SaveAll();
        return HasFailure() ? 1 : 0;
    });
    ASSERT_EQ(oddSave, 0) << "the session over the odd save failed (its output is above)";

    ASSERT_TRUE(Boot());
    ScriptedPlayer p;
    p.Stand(0.5f);
    const auto farmers = Object::FindObjectsOfType<Farmer>(true);
    ASSERT_EQ(farmers.size(), 1u);
    EXPECT_EQ(FarmerManager::inst().GetFarmer(1), farmers[0]);
    EXPECT_EQ(FarmerManager::inst().DictFarmerRuntimeData().size(), 1u);
    EXPECT_TRUE(FarmManager::inst().GetFarmRuntimeData(1)->isBuilt);
}

} // namespace
} // namespace boottest

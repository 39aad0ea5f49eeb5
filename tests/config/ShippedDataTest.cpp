// The tables that ship in assets/Configs/, loaded as the game loads them, against the rules the
// game's code relies on.
#include "config/ConfigManager.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextMesh.h"
#include "economy/wallet/ResourceData.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"
#include "support/ScopedLogListener.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using cfg::ConfigManager;
using cfg::EnumAddition;
using cfg::EnumEggType;
using cfg::EnumQuality;

namespace {

// Loads the shipped tables through ConfigManager and keeps the warnings and errors logged
// meanwhile. The instance lives as long as the process, so only the SetUp that triggers the load
// can catch its log lines; later ones find the tables ready.
class ShippedData : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener has to be in place before inst(), or lines logged during the load would be
        // missed.
        testsupport::ScopedLogListener listener([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error || level == LogLevel::Warning) logged_.push_back(line);
        });
        // Must come before inst(), which reads the tables from this root on its first call.
        Resources::SetRoot(HATCH_ASSETS_DIR);
        config_ = &ConfigManager::inst();
        listener.Remove();
    }

    const ConfigManager& config() const { return *config_; }
    const cfg::Tables& tables() const { return config_->Tables(); }

    std::vector<std::string> logged_;

private:
    // Points at the process-wide instance and does not own it.
    const ConfigManager* config_ = nullptr;
};

// Labels a type and addition in failure messages, for example "TestEgg/None".
std::string Pair(EnumEggType type, EnumAddition addition) {
    return ::EnumToString(type) + "/" + ::EnumToString(addition);
}

// Every task row of the three tables, with where it came from.
std::vector<std::pair<std::string, const cfg::TaskData*>> AllTasks(const cfg::Tables& tables) {
    // The pointers lead into the tables themselves, so they are valid only as long as the tables
    // are.
    std::vector<std::pair<std::string, const cfg::TaskData*>> out;
    for (const cfg::TaskData* t : tables.TbTask().DataList())
        out.emplace_back("tbtask", t);
    // Grouped tasks are stored by value inside their group, hence the loop by reference and the
    // address of each element.
    for (const cfg::AchievementGroupData* g : tables.TbAchievement().DataList())
        for (const cfg::TaskData& t : g->LstAchievement)
            out.emplace_back("tbachievement", &t);
    for (const cfg::DailyTaskGroupData* g : tables.TbDailyTask().DataList())
        for (const cfg::TaskData& t : g->LstTask)
            out.emplace_back("tbdailytask", &t);
    return out;
}

// These names are compared with what TypeName() returns. The main task table must use exactly this
// set, so a new kind of condition has to be added both here and to tbtask.
const std::set<std::string>& AllConditionKinds() {
    static const std::set<std::string> kinds = {
        "BuyEggConditionData",
        "PutEggToWorkbenchConditionData",
        "SellEggSpawnerConditionData",
        "UpgradeEggSpawnerConditionData",
        "EggShopUpgradeConditionData",
        "UnlockWorkbenchConditionData",
        "EarnMoneyConditionData",
        "TotalMoneyConditionData",
        "PlayerGetMoneyPerSecondConditionData",
        "TotalSpawnedEggConditionData",
        "EarnMoneyBySecondConditionData",
        "PlayTimeConditionData",
        "TotalPlayTimeConditionData",
        "EggShopRefreshCountConditionData",
        "SwapSpawnerOnWorkbenchConditionData",
    };
    return kinds;
}

// A null resource gives false as well, since dynamic_cast of a null pointer is null.
bool IsDiamonds(const cfg::ResourcePtr& r) {
    return dynamic_cast<const GameLogic::DiamondResourceData*>(r.get()) != nullptr;
}

// Splits at commas and drops empty pieces, so "a,,b," gives just "a" and "b".
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

} // namespace

TEST_F(ShippedData, LoadsWithoutALoggedFault) {
    // Goes first so that a number that could not be read is reported in plain words, before the
    // general check below.
    for (const std::string& line : logged_)
        EXPECT_EQ(line.find("NewBigInteger error"), std::string::npos)
            << "a big number fell back to 1: " << line;
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(logged_.empty()) << logged_.front();
}

TEST_F(ShippedData, VehiclesAndTurntableTheGameAsksFor) {
    const cfg::VehicleData& walk = config().GetVehicleData("Walk");
    const cfg::VehicleData& car = config().GetVehicleData("BalanceCar");
    EXPECT_EQ(walk.SlotType, cfg::EnumPlayerSlot::Walk);
    EXPECT_EQ(car.SlotType, cfg::EnumPlayerSlot::BalanceCar);
    EXPECT_GT(walk.MoveSpeed, 0.0f);
    // The two speeds are tied together: raising the walking speed to that of the car or above
    // fails here.
    EXPECT_GT(car.MoveSpeed, walk.MoveSpeed);

    const cfg::InsertAdTurntableData& turntable = config().GetInsertAdTurntableData();
    // An empty list ends the test here, as there would be nothing to draw from.
    ASSERT_FALSE(turntable.LstGift.empty());
    int total = 0;
    for (const cfg::InsertAdGiftData& gift : turntable.LstGift) {
        // Stricter than a positive total: a gift with weight 0 fails even when others can be
        // drawn.
        EXPECT_GT(gift.Weight, 0);
        EXPECT_GT(gift.Count, 0);
        total += gift.Weight;
    }
    EXPECT_GT(total, 0);
}

TEST_F(ShippedData, ShopLevelsAreInOrderAndEveryRowCanDraw) {
    const auto rows = config().GetEggShopLevelData();
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("shop row " + std::to_string(i));
        const cfg::EggShopLevelData& row = *rows[i];
        // A row's position has to equal its level, so the row at index 3 must be level 3. Gaps,
        // duplicates and a table starting at 1 all fail.
        EXPECT_EQ(row.Level, static_cast<int>(i));
        EXPECT_GT(row.RefreshCost, 0);
        // The panel shows minutes and seconds only.
        EXPECT_GE(row.UpgradeTime, 0);
        EXPECT_LT(row.UpgradeTime, 3600);
        // The last row has no next level to upgrade to, so its upgrade cost and time may be 0.
        if (i + 1 < rows.size()) {
            EXPECT_GT(row.UpgradeCost, 0);
            EXPECT_GT(row.UpgradeTime, 0);
            EXPECT_GT(rows[i + 1]->RefreshCost, 0);
        }
        float total = 0;
        for (const cfg::QualityWeightData& q : row.EggRefreshData.LstQualityData) {
            // A negative weight counts as 0, so it cannot hide behind the others: -2 and 3 total
            // 3, not 1.
            total += std::max(q.Weight, 0.0f);
            float additions = 0;
            for (const cfg::AdditionWeightData& a : q.LstAdditionData)
                additions += std::max(a.Weight, 0.0f);
            // Checked for every listed quality, even one whose own weight is 0.
            EXPECT_GT(additions, 0.0f) << ::EnumToString(q.Quality);
        }
        EXPECT_GT(total, 0.0f);
    }
}

TEST_F(ShippedData, StarMapIsDenseFromZeroAndCoversEverySpawnerLevel) {
    const auto& stars = config().GetEggSpawnerLevelStarMapData();
    // As in the shop table, index and level must agree, here counting from 0.
    for (std::size_t i = 0; i < stars.size(); ++i)
        EXPECT_EQ(stars[i]->Level, static_cast<int>(i));
    // A spawner's level rows start at level 0, so one with 5 rows uses levels 0 to 4 and needs at
    // least 5 star entries.
    for (const cfg::EggSpawnerData* spawner : tables().TbEggSpawner().DataList())
        EXPECT_LE(spawner->LstLevelData.size(), stars.size()) << Pair(spawner->Type, spawner->Addition);
    // Starts at 1 because each entry is compared with the one before it. Neighbouring levels may
    // share a star count, but it must never drop.
    for (std::size_t i = 1; i < stars.size(); ++i)
        EXPECT_GE(stars[i]->StarCount, stars[i - 1]->StarCount);
}

TEST_F(ShippedData, StageValuesArePositive) {
    const cfg::StageData& stage = config().GetStageData();
    EXPECT_GT(stage.InitMoney, 0);
    // Unlike the starting money, the starting diamonds may be 0.
    EXPECT_GE(stage.InitDiamond, 0);
    ASSERT_FALSE(stage.LstMoneyPerModel.empty());
    ASSERT_FALSE(stage.LstEggCountPerModel.empty());
    for (const ::BigInteger& money : stage.LstMoneyPerModel)
        EXPECT_GT(money, 0);
    for (const int eggs : stage.LstEggCountPerModel)
        EXPECT_GT(eggs, 0);
    // A new player can pay the first refresh and the cheapest Common egg.
    ::BigInteger cheapest = 0;
    // A cheapest of 0 means that none has been found yet. This works because egg prices are above
    // 0, which EggsAndSpawnersHavePlayableValues checks.
    for (const cfg::EggData* egg : tables().TbEgg().DataList())
        if (egg->Quality == EnumQuality::Common && (cheapest == 0 || egg->Price < cheapest))
            cheapest = egg->Price;
    // With a first refresh of 50 and a cheapest Common egg of 100, the starting money must be at
    // least 150.
    EXPECT_GE(stage.InitMoney, config().GetEggShopLevelData()[0]->RefreshCost + cheapest);
}

TEST_F(ShippedData, RewardPoolsAreAsLongAsTheirWeights) {
    const auto& reward = config().GetShopAdditionRewardData();
    EXPECT_FALSE(reward.LstNormalRewardPool.empty());
    EXPECT_FALSE(reward.LstRareRewardPool.empty());
    // Pool and weights are parallel lists, so an entry without a weight, or a weight without an
    // entry, fails here.
    EXPECT_EQ(reward.LstNormalRewardPool.size(), reward.LstNormalRewardWeight.size());
    EXPECT_EQ(reward.LstRareRewardPool.size(), reward.LstRareRewardWeight.size());
    for (const float w : reward.LstNormalRewardWeight)
        EXPECT_GT(w, 0.0f);
    for (const float w : reward.LstRareRewardWeight)
        EXPECT_GT(w, 0.0f);
    EXPECT_GT(reward.TriggerInsuranceTimes, 0);
}

TEST_F(ShippedData, TaskIdsAreUniqueAndGroupedIdsFindTheirGroup) {
    std::set<int> main;
    // insert() reports false in second when the id is already there, which is how a duplicate
    // shows.
    for (const cfg::TaskData* t : tables().TbTask().DataList())
        EXPECT_TRUE(main.insert(t->Id).second) << "tbtask id " << t->Id;

    // The grouped managers find a row's group as id / 10000.
    std::set<int> achievements;
    for (const cfg::AchievementGroupData* g : tables().TbAchievement().DataList()) {
        EXPECT_FALSE(g->LstAchievement.empty()) << "achievement group " << g->Id;
        for (const cfg::TaskData& t : g->LstAchievement) {
            EXPECT_TRUE(achievements.insert(t.Id).second) << "tbachievement id " << t.Id;
            // The division drops the remainder: id 20003 belongs to group 2, and so would 29999.
            // An id below 10000 would need a group 0.
            EXPECT_EQ(t.Id / 10000, g->Id) << "tbachievement id " << t.Id;
        }
    }
    std::set<int> daily;
    for (const cfg::DailyTaskGroupData* g : tables().TbDailyTask().DataList()) {
        EXPECT_FALSE(g->LstTask.empty()) << "daily group " << g->Id;
        for (const cfg::TaskData& t : g->LstTask) {
            EXPECT_TRUE(daily.insert(t.Id).second) << "tbdailytask id " << t.Id;
            EXPECT_EQ(t.Id / 10000, g->Id) << "tbdailytask id " << t.Id;
        }
    }
}

TEST_F(ShippedData, TasksUseEveryConditionAndTheirTextsNameRealFields) {
    std::set<std::string> mainKinds;
    for (const cfg::TaskData* t : tables().TbTask().DataList())
        mainKinds.insert(std::string(t->Condition->TypeName()));
    // Equality works both ways: a kind that no main task uses fails, and so does one missing from
    // the list. Only tbtask is counted here; the grouped tables need not cover them all.
    EXPECT_EQ(mainKinds, AllConditionKinds());

    for (const auto& [table, t] : AllTasks(tables())) {
        SCOPED_TRACE(table + " id " + std::to_string(t->Id));
        EXPECT_NE(t->Reward, nullptr);
        EXPECT_FALSE(t->DescriptionT.empty());
        // The first {Name} of a description is filled from the condition's field of that name;
        // a name the condition lacks leaves the task without a description.
        const auto open = t->DescriptionT.find('{');
        const auto close = t->DescriptionT.find('}');
        // In "Sell {Count} eggs" the braces are at 5 and 11, so the 5 characters from 6 on give
        // "Count". A text without a complete pair of braces has no field to check.
        if (open != std::string::npos && close != std::string::npos && open < close) {
            const std::string field = t->DescriptionT.substr(open + 1, close - open - 1);
            // The lookup is case-sensitive, so {count} does not find the field Count.
            EXPECT_TRUE(t->Condition->FieldText(field).has_value()) << field;
        }
    }
}

// The achievement and daily windows show and pay a row's reward as diamonds, and a spawned-egg
// goal has to fit the 32-bit counter it is compared with.
TEST_F(ShippedData, GroupedTasksPayDiamondsAndEveryGoalCanBeReached) {
    for (const auto& [table, t] : AllTasks(tables())) {
        SCOPED_TRACE(table + " id " + std::to_string(t->Id));
        // Main tasks may pay with other kinds of reward, so only the two grouped tables are held
        // to diamonds.
        if (table != "tbtask") {
            const auto* diamonds = dynamic_cast<const GameLogic::DiamondResourceData*>(t->Reward.get());
            // Must be an ASSERT, since the next line reads through the pointer.
            ASSERT_NE(diamonds, nullptr) << "not paid in diamonds";
            EXPECT_GT(diamonds->Count, 0);
        }
        // The cast gives null for every other kind of condition, and those goals are not limited
        // here.
        if (const auto* eggs = dynamic_cast<const cfg::TotalSpawnedEggConditionData*>(t->Condition.get())) {
            EXPECT_LE(eggs->Count, std::numeric_limits<std::int32_t>::max());
        }
    }
}

TEST_F(ShippedData, EveryEggNamedByTheDataHasAnEggAndASpawner) {
    // Pairs are gathered from every source first and checked once afterwards. The set folds
    // repeats, so an egg named in several tables is looked up a single time.
    std::set<std::pair<EnumEggType, EnumAddition>> named;
    const auto name = [&](EnumEggType type, EnumAddition addition) { named.emplace(type, addition); };

    name(EnumEggType::TestEgg, EnumAddition::None); // the shop's fallback egg
    for (const cfg::EggData* egg : tables().TbEgg().DataList())
        name(egg->Type, egg->Addition);
    for (const cfg::EggSpawnerData* spawner : tables().TbEggSpawner().DataList()) {
        name(spawner->Type, spawner->Addition);
        // A spawner names two pairs, its own and that of its egg, and both need an egg row and a
        // spawner row.
        name(spawner->EggType, spawner->EggAddition);
    }
    // Gifts of another type do not name an egg, so their egg fields are ignored.
    for (const cfg::InsertAdGiftData& gift : config().GetInsertAdTurntableData().LstGift)
        if (gift.Type == cfg::EnumInsertAdGiftType::Egg) name(gift.EggType, gift.EggAddition);
    for (const cfg::Homeland::FarmData* farm : config().GetFarmData()) {
        // The loop below indexes both lists with the same i, so differing lengths have to end the
        // test first.
        ASSERT_EQ(farm->LstSpawnerType.size(), farm->LstSpawnerAddition.size()) << "farm " << farm->Id;
        for (std::size_t i = 0; i < farm->LstSpawnerType.size(); ++i)
            name(farm->LstSpawnerType[i], farm->LstSpawnerAddition[i]);
    }
    for (const auto& [table, t] : AllTasks(tables())) {
        // Eggs fixed for the shop by a task: "index,Type,Addition" groups.
        for (const cfg::CommandData& command : t->LstCommand) {
            if (command.Name != "EggShop.SetEgg") continue;
            const auto args = Split(command.Args);
            // "0,TestEgg,None,2,Wimblewomp,Gold" splits into 6 parts and names two eggs. Since
            // Split drops empty parts, a trailing comma does no harm, but a group with an empty
            // part breaks the count.
            ASSERT_EQ(args.size() % 3, 0u) << command.Args;
            for (std::size_t i = 0; i < args.size(); i += 3) {
                EnumEggType type{};
                EnumAddition addition{};
                // A misspelt name fails at the parse, before it could be looked up as some other
                // egg.
                ASSERT_TRUE(::EnumTryParse(args[i + 1], type)) << command.Args;
                ASSERT_TRUE(::EnumTryParse(args[i + 2], addition)) << command.Args;
                name(type, addition);
            }
        }
    }
    // Both rows are required for every pair, even where the data names only one of them.
    for (const auto& [type, addition] : named) {
        EXPECT_NE(config().GetEggData(type, addition), nullptr) << "no egg row " << Pair(type, addition);
        EXPECT_NE(config().GetEggSpawnerData(type, addition), nullptr)
            << "no spawner row " << Pair(type, addition);
        // The qualities are compared only when both rows exist; a missing one has already been
        // reported above.
        if (const cfg::EggData* egg = config().GetEggData(type, addition)) {
            if (const cfg::EggSpawnerData* spawner = config().GetEggSpawnerData(type, addition)) {
                EXPECT_EQ(egg->Quality, spawner->Quality) << Pair(type, addition);
            }
        }
    }

    // Every quality and addition the shop can draw finds an egg for it.
    for (const cfg::EggShopLevelData* row : config().GetEggShopLevelData()) {
        for (const cfg::QualityWeightData& q : row->EggRefreshData.LstQualityData) {
            const auto types = config().GetEggTypesByQuality(q.Quality);
            EXPECT_FALSE(types.empty())
                << "shop row " << row->Level << " draws " << ::EnumToString(q.Quality);
            for (const cfg::AdditionWeightData& a : q.LstAdditionData) {
                // One egg type of the quality with this addition is enough; the other types of
                // that quality may lack it.
                bool found = false;
                for (const EnumEggType type : types)
                    found = found || config().GetEggData(type, a.Addition) != nullptr;
                EXPECT_TRUE(found) << ::EnumToString(q.Quality) << "/" << ::EnumToString(a.Addition);
            }
        }
    }
}

TEST_F(ShippedData, EggsAndSpawnersHavePlayableValues) {
    for (const cfg::EggData* egg : tables().TbEgg().DataList()) {
        SCOPED_TRACE(Pair(egg->Type, egg->Addition));
        EXPECT_GT(egg->Price, 0);
        EXPECT_GT(egg->SellPrice, 0);
        EXPECT_GT(egg->IncubationTime, 0);
        EXPECT_LT(egg->IncubationTime, 3600); // the panel shows minutes and seconds only
    }
    // One more than the largest unsigned 64-bit value, so a cost above it cannot fit in any 64-bit
    // integer.
    const ::BigInteger beyond64 = ::BigInteger::Pow(2, 64);
    // Collected over all spawners: a single upgrade past the limit is enough.
    bool passes64 = false;
    for (const cfg::EggSpawnerData* spawner : tables().TbEggSpawner().DataList()) {
        SCOPED_TRACE(Pair(spawner->Type, spawner->Addition));
        const auto& levels = spawner->LstLevelData;
        // Ends the test when a spawner has no row for level 1, the level it starts at.
        ASSERT_GE(levels.size(), 2u); // row 0 stands for level 0; spawners start at level 1
        for (std::size_t l = 0; l < levels.size(); ++l) {
            EXPECT_GE(levels[l].SpawnInterval, 0.1f);
            EXPECT_GT(levels[l].EggPrice, 0);
            // Only the top level stops the upgrades.
            if (l + 1 < levels.size()) {
                EXPECT_GT(levels[l].UpgradeCost, 0) << "level " << l;
            } else {
                // A cost of 0 marks the top level, so it must appear on the last row and nowhere
                // earlier.
                EXPECT_EQ(levels[l].UpgradeCost, 0);
            }
            // Prices must rise from level 1 on. Row 0 is not a level a spawner plays at, so row 1
            // is not compared with it.
            if (l >= 2) {
                EXPECT_GT(levels[l].EggPrice, levels[l - 1].EggPrice) << "level " << l;
            }
            passes64 = passes64 || levels[l].UpgradeCost > beyond64;
        }
    }
    EXPECT_TRUE(passes64) << "late upgrades should cost more than 64 bits hold";
}

TEST_F(ShippedData, WorkbenchesFitTheFeatureBlock) {
    const auto lines = config().GetProductionLineData();
    // Also guards lines[0] just below.
    ASSERT_GE(lines.size(), 2u);
    std::size_t benches = 0;
    // The first line is the one with the smallest id, which need not be the first in the list, so
    // it is searched for before the main loop.
    int smallestId = lines[0]->Id;
    for (const cfg::ProductionLineData* line : lines)
        smallestId = std::min(smallestId, line->Id);
    for (const cfg::ProductionLineData* line : lines) {
        EXPECT_FALSE(line->LstWorkbenchData.empty()) << "line " << line->Id;
        for (std::size_t i = 0; i < line->LstWorkbenchData.size(); ++i) {
            // The first bench of the first line is unlocked at start-up; a price of 0 never completes.
            if (line->Id == smallestId && i == 0) continue;
            EXPECT_GT(line->LstWorkbenchData[i].BuildCost, 0) << "line " << line->Id << " bench " << i;
        }
        benches += line->LstWorkbenchData.size();
    }
    // The limit is on the sum over all lines: four lines of three benches just fit, and one more
    // bench anywhere fails.
    EXPECT_LE(benches, 12u); // features Workbench_0 to Workbench_11
}

TEST_F(ShippedData, HomelandHasItsRowsPaidInDiamonds) {
    std::set<int> roads, farms, farmers, buildings;
    for (const auto* road : config().GetRoadData()) {
        roads.insert(road->Id);
        EXPECT_TRUE(IsDiamonds(road->BuildCost)) << "road " << road->Id;
        // The build cost must be diamonds, but the reward can be any kind as long as there is one.
        EXPECT_NE(road->Reward, nullptr);
    }
    for (const auto* farm : config().GetFarmData()) {
        SCOPED_TRACE("farm " + std::to_string(farm->Id));
        farms.insert(farm->Id);
        EXPECT_TRUE(IsDiamonds(farm->BuildCost));
        EXPECT_TRUE(IsDiamonds(farm->BaseIncome));
        EXPECT_GE(farm->IncomeInterval, 1);
        ASSERT_FALSE(farm->LstIncomeLevelData.empty());
        for (std::size_t l = 0; l < farm->LstIncomeLevelData.size(); ++l) {
            // Levels here count from 1, so index 0 holds level 1, unlike the shop rows, which
            // start at 0. The same holds for farmers and buildings below.
            EXPECT_EQ(farm->LstIncomeLevelData[l].Level, static_cast<int>(l + 1));
            EXPECT_TRUE(IsDiamonds(farm->LstIncomeLevelData[l].UpgradeCost));
        }
        EXPECT_FALSE(farm->LstSpawnerCountData.empty());
        // There may be more spawner types than count rows but never fewer: 3 count rows need at
        // least 3 types.
        EXPECT_GE(farm->LstSpawnerType.size(), farm->LstSpawnerCountData.size());
    }
    for (const auto* farmer : config().GetFarmerData()) {
        SCOPED_TRACE("farmer " + std::to_string(farmer->Id));
        farmers.insert(farmer->Id);
        EXPECT_TRUE(IsDiamonds(farmer->BuildCost));
        ASSERT_FALSE(farmer->LstLevelData.empty());
        for (std::size_t l = 0; l < farmer->LstLevelData.size(); ++l) {
            EXPECT_EQ(farmer->LstLevelData[l].Level, static_cast<int>(l + 1));
            EXPECT_GT(farmer->LstLevelData[l].MoveSpeed, 0.0f);
            EXPECT_TRUE(IsDiamonds(farmer->LstLevelData[l].UpgradeCost));
        }
    }
    for (const auto* building : config().GetBuildingData()) {
        SCOPED_TRACE("building " + std::to_string(building->Id));
        buildings.insert(building->Id);
        EXPECT_TRUE(IsDiamonds(building->BuildCost));
        ASSERT_FALSE(building->LstLevelData.empty());
        for (std::size_t l = 0; l < building->LstLevelData.size(); ++l) {
            EXPECT_EQ(building->LstLevelData[l].Level, static_cast<int>(l + 1));
            EXPECT_TRUE(IsDiamonds(building->LstLevelData[l].UpgradeCost));
            // A buff must have exactly two non-empty parts separated by a comma.
            EXPECT_EQ(Split(building->LstLevelData[l].Buff).size(), 2u) << building->LstLevelData[l].Buff;
        }
    }
    // The ids are fixed exactly, so adding or removing a homeland row means changing these sets
    // too.
    EXPECT_EQ(roads, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(farms, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(farmers, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(buildings, (std::set<int>{1, 2, 3}));
}

// Every quality an egg can show is coloured by its own gradient (None hides the quality text).
TEST_F(ShippedData, EveryShownQualityHasItsOwnGradient) {
    using Q = cfg::EnumQuality;
    // Each entry is 16 floats: four corners with four components each.
    std::set<std::vector<float>> seen;
    // Listed by hand, so a new quality is covered only once it is added here.
    for (Q q : {Q::Common, Q::Rare, Q::Epic, Q::Corrupted, Q::Legendary, Q::Mythic, Q::Sigma}) {
        SCOPED_TRACE(::EnumToString(q));
        const ColorGradient* gradient = config().GetQualityColorGradient(q);
        ASSERT_NE(gradient, nullptr);
        std::vector<float> corners;
        for (const Vector4& c : {gradient->topLeft, gradient->topRight, gradient->bottomLeft, gradient->bottomRight})
            corners.insert(corners.end(), {c.x, c.y, c.z, c.w});
        // The floats are compared exactly, so gradients differing in a single component count as
        // different. Only a full copy of another quality's colours fails.
        EXPECT_TRUE(seen.insert(corners).second) << "the same colours as another quality";
    }
}

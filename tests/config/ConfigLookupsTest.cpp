/*
 * Checks the lookups ConfigManager offers over the loaded tables: which row an index, key or pair
 * picks, what comes back when nothing fits, and whether the result is a copy or the table's own
 * object. Most tests start from the valid fixture set, swap in the tables they care about, install
 * it as the text loader and then take the instance, in that order, because the first access does
 * the reading. Results are often compared by address with the table rows. Error lines are gathered
 * by a log listener where a lookup is expected to report a problem.
 */
#include "ConfigFixtures.h"

#include "config/ConfigManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextMesh.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using cfg::ConfigManager;
using cfg::EnumAddition;
using cfg::EnumEggType;
using cfg::EnumQuality;

namespace {

// Collects error lines for as long as it lives; lines of other levels are dropped. Its scope
// therefore decides which calls a test checks.
struct LogCapture {
    LogCapture() {
        // The callback writes through this, so the object must stay where it was built until the
        // destructor has removed the listener.
        id = Log::AddListener([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
    }
    ~LogCapture() { Log::RemoveListener(id); }
    int id;
    std::vector<std::string> errors;
};

// The valid set with some tables replaced, served to ConfigManager before its first read.
const ConfigManager& Load(const cfgtest::Texts& changes = {}) {
    cfgtest::Texts texts = cfgtest::ValidTexts();
    // A change replaces the whole text of a table, not single rows, so it has to supply the full
    // list.
    for (const auto& [name, text] : changes)
        texts[name] = text;
    // The set is captured by copy because the loader is kept after this function returns and its
    // local map is gone.
    ConfigManager::SetTextLoader([texts](const std::string& name) -> std::optional<std::string> {
        const auto it = texts.find(name);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    });
    // The loader has to be in place before this call, since taking the instance is what loads the
    // tables.
    return ConfigManager::inst();
}

// Builds one shop row with a single quality entry. The additions text is inserted as it stands, so
// it must already be a JSON array; the tail then closes the entry, the quality list, the refresh
// data and the row.
std::string ShopRow(int level, int quality, const std::string& additions) {
    return R"({"level": )" + std::to_string(level) +
           R"(, "refresh_cost": {"value": "1"}, "upgrade_cost": {"value": "1"}, "upgrade_time": 1,
        "egg_refresh_data": {"lst_quality_data": [{"quality": )" +
           std::to_string(quality) + R"(, "weight": 1, "lst_addition_data": )" + additions + "}]}}";
}

// Three entries per list, so 2 is the last valid index. The third amount does not fit 64 bits,
// which shows that big values come through the lookup whole.
const char* kStage = R"([{"init_money": {"value": "100"}, "init_diamond": 5,
    "lst_money_per_model": [{"value": "1"}, {"value": "10"}, {"value": "100000000000000000000000"}],
    "lst_egg_count_per_model": [3, 4, 5]}])";

} // namespace

TEST(ConfigLookups, ClampedIndicesRepeatTheFirstAndLastEntries) {
    const ConfigManager& config = Load({{"tbstage", kStage}});
    // With three entries, -3 and -1 are raised to 0, while 3 and 99 are lowered to 2; 0, 1 and 2
    // pass unchanged.
    const std::pair<int, std::size_t> cases[] = {{-3, 0}, {-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {99, 2}};
    const auto& stage = config.GetStageData();
    for (const auto& [index, expected] : cases) {
        SCOPED_TRACE(index);
        // The addresses are compared, so the money lookup must return a reference into the stage
        // row; an equal copy would fail. The egg count is a plain number and is compared by value.
        EXPECT_EQ(&config.GetMoneyPerModel(index), &stage.LstMoneyPerModel[expected]);
        EXPECT_EQ(config.GetEggCountPerModel(index), stage.LstEggCountPerModel[expected]);
    }
    EXPECT_EQ(config.GetMoneyPerModel(99).ToString(), "100000000000000000000000");
}

TEST(ConfigLookups, ShopRowsAreTakenByPositionNotByLevel) {
    // File order: level 5 first, then level 2; the rows' Level keys play no part.
    const std::string shop = "[" + ShopRow(5, 3, R"([{"addition": 0, "weight": 1}])") + "," +
                             ShopRow(2, 4, R"([{"addition": 1, "weight": 7}])") + "]";
    const ConfigManager& config = Load({{"tbeggshop", shop}});
    const auto& rows = config.Tables().TbEggShop().DataList();
    // Two rows leave 0 and 1 as valid positions: -4 becomes 0, while 2 and 50 become 1. Position 2
    // would still pick row 1 if levels were matched, but 0 and 1 match no level at all.
    const std::pair<int, std::size_t> cases[] = {{-4, 0}, {0, 0}, {1, 1}, {2, 1}, {50, 1}};
    for (const auto& [position, row] : cases) {
        SCOPED_TRACE(position);
        const auto qualities = config.GetEggShopRefreshQualityData(position);
        ASSERT_EQ(qualities.size(), 1u);
        // The returned pointer has to lead to the entry inside the table's row, so the result is
        // usable only while the tables exist.
        EXPECT_EQ(qualities[0], &rows[row]->EggRefreshData.LstQualityData[0]);
    }
    EXPECT_EQ(config.GetEggShopLevelData(), rows);

    // Position 7 is lowered to row 1, whose one entry has quality 4, Corrupted, with addition 1 at
    // weight 7.
    const auto gold = config.GetEggShopRefreshAdditionData(7, EnumQuality::Corrupted);
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0]->Addition, EnumAddition::Gold);
    EXPECT_EQ(gold[0]->Weight, 7.0f);
}

TEST(ConfigLookups, AdditionWeightsComeFromTheFirstEntryOfTheQuality) {
    // Quality 2 appears twice. The first of the two entries has two additions and the second has
    // one, so merging them would give three and taking the last would give one.
    const std::string shop = R"([{"level": 0, "refresh_cost": {"value": "1"}, "upgrade_cost": {"value": "1"},
        "upgrade_time": 1, "egg_refresh_data": {"lst_quality_data": [
            {"quality": 1, "weight": 1, "lst_addition_data": [{"addition": 0, "weight": 2}]},
            {"quality": 2, "weight": 1, "lst_addition_data": [{"addition": 0, "weight": 3}, {"addition": 1, "weight": 4}]},
            {"quality": 2, "weight": 1, "lst_addition_data": [{"addition": 1, "weight": 5}]}]}}])";
    const ConfigManager& config = Load({{"tbeggshop", shop}});
    const auto& entries = config.Tables().TbEggShop().DataList()[0]->EggRefreshData.LstQualityData;
    const auto rare = config.GetEggShopRefreshAdditionData(0, EnumQuality::Rare);
    ASSERT_EQ(rare.size(), 2u);
    // Both pointers must lead into entry 1, in the order the additions are listed there.
    EXPECT_EQ(rare[0], &entries[1].LstAdditionData[0]);
    EXPECT_EQ(rare[1], &entries[1].LstAdditionData[1]);

    // The capture starts after the successful lookup, so the one expected line belongs to the
    // Sigma request alone. That line names the row position and the quality that was missing.
    LogCapture log;
    EXPECT_TRUE(config.GetEggShopRefreshAdditionData(0, EnumQuality::Sigma).empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "GetEggShopRefreshAdditionData: egg shop row 0 has no quality Sigma");
}

TEST(ConfigLookups, EmptyListsLogAndGiveASafeValue) {
    const ConfigManager& config =
        Load({{"tbeggshop", "[]"}, {"tbstage", R"([{"init_money": {"value": "100"}, "init_diamond": 5,
                                            "lst_money_per_model": [], "lst_egg_count_per_model": []}])"}});
    // Opened after Load, so messages from loading the tables would not be counted against the
    // lookups.
    LogCapture log;
    // An empty list has no entry to clamp to, so both per-model lookups fall back to 1 whatever
    // index is given.
    EXPECT_EQ(config.GetMoneyPerModel(0), BigInteger(1));
    EXPECT_EQ(config.GetEggCountPerModel(3), 1);
    EXPECT_TRUE(config.GetEggShopRefreshQualityData(0).empty());
    EXPECT_TRUE(config.GetEggShopRefreshAdditionData(0, EnumQuality::Common).empty());
    // Copying an empty table is an ordinary result and logs nothing, which is why five calls leave
    // only four lines below.
    EXPECT_TRUE(config.GetEggShopLevelData().empty());
    // The whole list is compared, so an extra line, a missing one or a different order fails too.
    EXPECT_EQ(log.errors, (std::vector<std::string>{
                              "GetMoneyPerModel: the stage's lst_money_per_model is empty",
                              "GetEggCountPerModel: the stage's lst_egg_count_per_model is empty",
                              "GetEggShopRefreshQualityData: the egg shop table is empty",
                              "GetEggShopRefreshAdditionData: the egg shop table is empty",
                          }));
}

TEST(ConfigLookups, CopiedListsBelongToTheCaller) {
    const ConfigManager& config = Load();
    const auto& tables = config.Tables();

    auto first = config.GetTaskData();
    auto second = config.GetTaskData();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, tables.TbTask().DataList());
    // Emptying one list must leave the other copy, a newly fetched one and the table itself at
    // fifteen rows.
    first.clear();
    EXPECT_EQ(second.size(), 15u);
    EXPECT_EQ(config.GetTaskData().size(), 15u);
    EXPECT_EQ(tables.TbTask().DataList().size(), 15u);

    // Every copying lookup hands out the table's rows in file order.
    EXPECT_EQ(config.GetAchievementGroupData(), tables.TbAchievement().DataList());
    EXPECT_EQ(config.GetDailyTaskGroupData(), tables.TbDailyTask().DataList());
    EXPECT_EQ(config.GetProductionLineData(), tables.TbProductionLine().DataList());
    EXPECT_EQ(config.GetFarmData(), tables.TbFarm().DataList());
    EXPECT_EQ(config.GetFarmerData(), tables.TbFarmer().DataList());
    EXPECT_EQ(config.GetBuildingData(), tables.TbBuilding().DataList());
    EXPECT_EQ(config.GetRoadData(), tables.TbRoad().DataList());
    EXPECT_EQ(config.GetEggShopLevelData(), tables.TbEggShop().DataList());
}

TEST(ConfigLookups, SharedResultsAreTheTablesOwnObjects) {
    const ConfigManager& config = Load();
    const auto& tables = config.Tables();
    // Two calls must give the same address, which a list built anew for each call would not
    // guarantee; the next check ties that address to the table's own list.
    EXPECT_EQ(&config.GetEggSpawnerLevelStarMapData(), &config.GetEggSpawnerLevelStarMapData());
    EXPECT_EQ(&config.GetEggSpawnerLevelStarMapData(), &tables.TbEggSpawnerLevelStarMap().DataList());
    EXPECT_EQ(&config.GetStageData(), &tables.TbStage().Data());
    EXPECT_EQ(&config.GetShopAdditionRewardData(), &tables.TbShopAdditionReward().Data());
    EXPECT_EQ(&config.GetVehicleData("BalanceCar"), &tables.TbVehicle().Get("BalanceCar"));
    // Type and addition together pick the second egg row of the fixture, the Gold one.
    EXPECT_EQ(config.GetEggData(EnumEggType::Wimblewomp, EnumAddition::Gold), tables.TbEgg().DataList()[1]);
    EXPECT_EQ(config.GetEggSpawnerData(EnumEggType::Wimblewomp, EnumAddition::None),
              tables.TbEggSpawner().DataList()[0]);
}

TEST(ConfigLookups, EggsAndSpawnersAreNoneWhenAbsentWhileKeyedLookupsRaise) {
    // Index 1 comes first in the file, so a lookup that took the first row would return the empty
    // gift list instead of the row keyed 0.
    const ConfigManager& config = Load({{"tbinsertadturntable", R"([
        {"index": 1, "lst_gift": []},
        {"index": 0, "lst_gift": [{"type": 0, "egg_type": 0, "egg_addition": 0, "weight": 1, "count": 30}]}])"}});
    EXPECT_EQ(config.GetEggData(EnumEggType::None, EnumAddition::None), nullptr);
    EXPECT_EQ(config.GetEggData(EnumEggType::Chirpberry, EnumAddition::None), nullptr);
    // The fixture has this type only with addition 0. A match on the type alone is not enough, so
    // the result is null.
    EXPECT_EQ(config.GetEggSpawnerData(EnumEggType::Wimblewomp, EnumAddition::Gold), nullptr);
    // A number outside the enum's named values is treated like any other absent key: null, with no
    // exception.
    EXPECT_EQ(config.GetEggSpawnerData(static_cast<EnumEggType>(99), EnumAddition::None), nullptr);

    EXPECT_EQ(config.GetVehicleData("Walk").MoveSpeed, 5.0f);
    // Vehicle ids are matched exactly, so a different case or an empty id raises instead of giving
    // null. Callers need to pass an id that exists in the table.
    EXPECT_THROW(config.GetVehicleData("walk"), KeyNotFoundException);
    EXPECT_THROW(config.GetVehicleData(""), KeyNotFoundException);
    EXPECT_EQ(config.GetInsertAdTurntableData().Index, 0);
    EXPECT_EQ(config.GetInsertAdTurntableData().LstGift.size(), 1u);
}

TEST(ConfigLookups, TurntableWithoutIndexZeroRaises) {
    // The table is not empty, yet its only row has index 1; the lookup neither falls back to that
    // row nor returns a default.
    const ConfigManager& config = Load({{"tbinsertadturntable", R"([{"index": 1, "lst_gift": []}])"}});
    EXPECT_THROW(config.GetInsertAdTurntableData(), KeyNotFoundException);
}

TEST(ConfigLookups, EggTypesByQualityKeepFileOrderAndRepeats) {
    const ConfigManager& config = Load({{"tbegg", R"([
        {"type": 3, "addition": 0, "quality": 2, "name": "a", "description": "", "price": {"value": "1"}, "sell_price": {"value": "1"}, "incubation_time": 1},
        {"type": 2, "addition": 0, "quality": 1, "name": "b", "description": "", "price": {"value": "1"}, "sell_price": {"value": "1"}, "incubation_time": 1},
        {"type": 3, "addition": 1, "quality": 2, "name": "c", "description": "", "price": {"value": "1"}, "sell_price": {"value": "1"}, "incubation_time": 1},
        {"type": 4, "addition": 0, "quality": 2, "name": "d", "description": "", "price": {"value": "1"}, "sell_price": {"value": "1"}, "incubation_time": 1}])"}});
    using T = EnumEggType;
    // Rows 1, 3 and 4 have quality 2 and types 3, 3 and 4. Type 3 is listed twice because it has
    // one row per addition, so callers that want distinct types must remove repeats themselves.
    EXPECT_EQ(config.GetEggTypesByQuality(EnumQuality::Rare),
              (std::vector<EnumEggType>{T::Drumbleknock, T::Drumbleknock, T::Flushmonger}));
    EXPECT_EQ(config.GetEggTypesByQuality(EnumQuality::Common), (std::vector<EnumEggType>{T::Wimblewomp}));
    // A quality without rows gives an empty list, and None is no wildcard for all of them.
    EXPECT_TRUE(config.GetEggTypesByQuality(EnumQuality::Mythic).empty());
    EXPECT_TRUE(config.GetEggTypesByQuality(EnumQuality::None).empty());
}

// The gradient is asked of the engine's resources each time, so a released asset is read anew
// and the assets folder decides what is found.
TEST(ConfigLookups, QualityGradientIsLoadedByNameOnEveryCall) {
    const auto root = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "gradients_by_name";
    // Clears what an interrupted earlier run may have left, so the Sigma check below cannot meet
    // an old file.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Fonts");
    const auto write = [&](const std::string& name, float blue) {
        // The stream is a temporary, so the file is written out and closed at the end of the
        // statement, before a lookup can read it.
        std::ofstream(root / "Fonts" / (name + ".json"))
            << R"({"topLeft": [1, 1, 1, 1], "bottomLeft": [0, 0, )" << blue << ", 1]}";
    };
    write("Rare", 0.5f);
    write("9", 0.25f); // a value without a member is named by its number
    Resources::SetRoot(root);
    const ConfigManager& config = Load();

    ColorGradient* rare = config.GetQualityColorGradient(EnumQuality::Rare);
    ASSERT_NE(rare, nullptr);
    EXPECT_FLOAT_EQ(rare->bottomLeft.z, 0.5f);
    // While the asset stays loaded, a repeated call gives the same object, so callers share it and
    // a change made through one pointer is seen by the others.
    EXPECT_EQ(config.GetQualityColorGradient(EnumQuality::Rare), rare);
    ASSERT_NE(config.GetQualityColorGradient(static_cast<EnumQuality>(9)), nullptr);
    EXPECT_FLOAT_EQ(config.GetQualityColorGradient(static_cast<EnumQuality>(9))->bottomLeft.z, 0.25f);
    // No file was written for Sigma, and a missing asset gives null, so callers have to check the
    // pointer.
    EXPECT_EQ(config.GetQualityColorGradient(EnumQuality::Sigma), nullptr);

    write("Rare", 0.75f);
    // Rewriting the file is not enough, because the loaded object would be handed out again; it
    // has to be released first. The pointer in rare must not be followed after this, which is why
    // the result goes into a new variable.
    Resources::UnloadAsset(rare);
    ColorGradient* reread = config.GetQualityColorGradient(EnumQuality::Rare);
    ASSERT_NE(reread, nullptr);
    EXPECT_FLOAT_EQ(reread->bottomLeft.z, 0.75f);

    // The engine state and resource root are shared by the whole process, so they are put back
    // before the folder is deleted.
    Engine::Reset();
    Resources::SetRoot({});
    std::filesystem::remove_all(root);
}

TEST(ConfigLookups, FirstLookupLoadsTheTables) {
    cfgtest::Texts texts = cfgtest::ValidTexts();
    int reads = 0;
    ConfigManager::SetTextLoader([&](const std::string& name) -> std::optional<std::string> {
        // Counts every request for a text, so the checks below can tell a load from a lookup
        // served out of memory.
        ++reads;
        return texts.at(name);
    });
    // Installing a loader creates no instance; the load waits for the first inst() call on the
    // next line.
    EXPECT_FALSE(ConfigManager::HasInstance());
    EXPECT_NE(ConfigManager::inst().GetEggData(EnumEggType::Wimblewomp, EnumAddition::None), nullptr);
    // One read per table for the sixteen tables, although the lookup needed only the egg table:
    // the first access loads the full set.
    EXPECT_EQ(reads, 16);
    ConfigManager::inst().GetTaskData();
    // The count stays at 16, so later lookups reuse the loaded tables and do not go back to the
    // loader.
    EXPECT_EQ(reads, 16);
}

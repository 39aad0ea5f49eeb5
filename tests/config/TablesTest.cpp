/*
 * Builds the config tables from JSON texts held in memory and checks the values they give, the
 * lookups over them and the errors that broken data raises. With produces a changed copy of the
 * valid set, Load turns texts into Tables or lets the exception out, and the tests compare either
 * result with a row of a case list. LoadThroughManager takes the longer way through the static
 * text loader of ConfigManager and records how the load ended. It runs in two reading modes, and
 * the tests require both to end alike.
 */
#include "ConfigFixtures.h"

#include "config/ConfigManager.h"
#include "config/ConfigSerializationError.h"
#include "config/Tables.h"
#include "economy/wallet/ResourceData.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

using cfg::EnumAddition;
using cfg::EnumEggType;
using cfg::EnumQuality;
using nlohmann::json;

namespace {

// The valid set with one value changed. value is JSON text; nullptr removes the member;
// "=<pointer>" copies another value of the same file.
cfgtest::Texts With(const std::string& file, const std::string& pointer, const char* value) {
    // The edit is made on a local copy, so one case cannot affect the next.
    auto texts = cfgtest::ValidTexts();
    json root = json::parse(texts.at(file));
    // An empty pointer addresses the root, so With("tbtask", "", "[]") replaces the whole file by
    // an empty array.
    const json::json_pointer at(pointer);
    if (value == nullptr) {
        // A JSON value cannot remove itself, so the erase goes through its parent: "/0/name"
        // erases "name" from row 0. The key is a string, so this works for object members and not
        // for array elements. at() throws if the parent does not exist, which exposes a mistyped
        // pointer.
        root.at(at.parent_pointer()).erase(at.back());
    } else if (value[0] == '=') {
        // The source is copied out first, because writing to root[at] can grow the array and move
        // the element being read. With "/-" and "=/0", "-" means the position after the last
        // element, so a copy of row 0 is appended and a one-row file ends with two equal rows.
        const json copy = root.at(json::json_pointer(value + 1));
        root[at] = copy;
    } else {
        // The value needs its own JSON quotes to become a string: "5" in quotes gives a string, a
        // bare 5 gives a number. Malformed text throws here, before any table is loaded.
        root[at] = json::parse(value);
    }
    // dump() writes object members in sorted key order, so the changed file can list its keys in
    // another order than the fixture does.
    texts[file] = root.dump();
    return texts;
}

cfg::Tables Load(const cfgtest::Texts& texts) {
    // An exception raised while the tables are built passes through to the caller, which is what
    // the tests on broken data catch.
    return cfg::Tables(cfgtest::MemoryLoader(texts));
}

// What a load through the game's loader over these texts ends with: the kind and text of its
// failure (none when it loads) and the error lines it logs. Rows are read as the file is parsed
// (ReadRows), or after the whole file is (Loader).
struct Outcome {
    // Holds the exception's type name and its what() text, so two failures are equal only if both
    // agree. The type name differs between compilers, so tests compare it with another run or
    // search for a part of the text, and never spell it out.
    std::string failure;
    std::vector<std::string> errors;
};

// The text loader and the log listener are shared by the whole process. Both are put back at the
// end, and the catch below keeps a failed load from skipping that step.
Outcome LoadThroughManager(const cfgtest::Texts& texts, bool rowByRow) {
    // The lambda refers to the caller's texts without copying them, so it must not stay installed
    // after this function returns. A name that is not in the map gives nullopt.
    cfg::ConfigManager::SetTextLoader([&texts](const std::string& name) -> std::optional<std::string> {
        const auto it = texts.find(name);
        return it != texts.end() ? std::optional<std::string>(it->second) : std::nullopt;
    });
    Outcome out;
    const int listener = Log::AddListener([&out](LogLevel level, const std::string& line) {
        // Lines below or above Error are dropped, so a warning does not change the counts the
        // tests expect.
        if (level == LogLevel::Error) out.errors.push_back(line);
    });
    try {
        // Only the construction matters: the tables are destroyed at once, and a failure shows as
        // an exception.
        if (rowByRow) cfg::Tables tables(&cfg::ConfigManager::ReadRows);
        else cfg::Tables tables(&cfg::ConfigManager::Loader);
    } catch (const std::exception& e) {
        out.failure = std::string(typeid(e).name()) + ": " + e.what();
    }
    // The listener writes into the local out, so it has to go before out leaves this function.
    Log::RemoveListener(listener);
    cfg::ConfigManager::SetTextLoader({});
    return out;
}

// Gives null when the resource is of another kind, and also when it is empty, since dynamic_cast
// of a null pointer is null. Callers therefore check the result before they read a field through
// it.
template <class Kind> const Kind* As(const cfg::ResourcePtr& resource) {
    return dynamic_cast<const Kind*>(resource.get());
}

} // namespace

TEST(Tables, LoadsEveryTableOfTheValidSet) {
    const cfg::Tables tables = Load(cfgtest::ValidTexts());

    const auto& turntable = tables.TbInsertAdTurntable().Get(0);
    // ASSERT ends the test here on a wrong size, so the index 1 below cannot run past the list.
    // EXPECT would report and carry on.
    ASSERT_EQ(turntable.LstGift.size(), 2u);
    EXPECT_EQ(turntable.LstGift[1].Type, cfg::EnumInsertAdGiftType::Egg);
    EXPECT_EQ(turntable.LstGift[1].EggAddition, EnumAddition::Gold);

    ASSERT_EQ(tables.TbEgg().DataList().size(), 2u);
    const cfg::EggData* gold = tables.TbEgg().Get(EnumEggType::Wimblewomp, EnumAddition::Gold);
    ASSERT_NE(gold, nullptr);
    // Compares pointers: the lookup by pair and the list hand out the same record, not two equal
    // ones.
    EXPECT_EQ(gold, tables.TbEgg().DataList()[1]);
    EXPECT_EQ(gold->Price, BigInteger(1000));
    EXPECT_EQ(gold->IncubationTime, 60);

    const auto& shop = tables.TbEggShop().Get(1);
    ASSERT_EQ(shop.EggRefreshData.LstQualityData.size(), 1u);
    EXPECT_FLOAT_EQ(shop.EggRefreshData.LstQualityData[0].Weight, 1.5f);
    EXPECT_EQ(shop.EggRefreshData.LstQualityData[0].LstAdditionData[1].Addition, EnumAddition::Gold);

    const auto* spawner = tables.TbEggSpawner().Get(EnumEggType::Wimblewomp, EnumAddition::None);
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->LstLevelData.size(), 2u);
    EXPECT_FLOAT_EQ(spawner->LstLevelData[0].SpawnInterval, 2.5f);
    EXPECT_EQ(spawner->LstLevelData[1].UpgradeCost, BigInteger(0));

    EXPECT_EQ(tables.TbEggSpawnerLevelStarMap().DataList()[1]->StarCount, 2);

    const auto& road = tables.TbRoad().Get(1);
    // The kind is asserted first because the next line dereferences the cast's result.
    ASSERT_NE(As<GameLogic::DiamondResourceData>(road.BuildCost), nullptr);
    EXPECT_EQ(As<GameLogic::DiamondResourceData>(road.BuildCost)->Count, 50);
    ASSERT_NE(As<GameLogic::MoneyResourceData>(road.Reward), nullptr);
    EXPECT_EQ(As<GameLogic::MoneyResourceData>(road.Reward)->Count, BigInteger(1000));

    const auto& farm = tables.TbFarm().Get(1);
    EXPECT_EQ(farm.LstSpawnerType, (std::vector{EnumEggType::Wimblewomp, EnumEggType::Drumbleknock}));
    // at(0) throws on an empty list, which the test framework reports as a failure, where [0]
    // would read out of bounds.
    EXPECT_EQ(farm.LstIncomeLevelData.at(0).Income, 1);
    EXPECT_FLOAT_EQ(tables.TbFarmer().Get(1).LstLevelData.at(0).MoveSpeed, 3.5f);
    EXPECT_EQ(tables.TbBuilding().Get(1).LstLevelData.at(0).Buff, "IncomeBuff,1.5");

    const auto& reward = tables.TbShopAdditionReward();
    EXPECT_EQ(reward.LstNormalRewardWeight(), (std::vector{1.0f, 2.5f}));
    ASSERT_EQ(reward.LstNormalRewardPool().size(), 2u);
    EXPECT_NE(As<GameLogic::AdTicketResourceData>(reward.LstNormalRewardPool()[1]), nullptr);
    EXPECT_EQ(reward.TriggerInsuranceTimes(), 10);

    EXPECT_EQ(tables.TbProductionLine().Get(1).LstWorkbenchData.at(1).BuildCost, BigInteger(500));

    EXPECT_EQ(tables.TbStage().InitMoney(), BigInteger(100));
    EXPECT_EQ(tables.TbStage().InitDiamond(), 5);
    EXPECT_EQ(tables.TbStage().LstMoneyPerModel(), (std::vector<BigInteger>{1, 10}));
    EXPECT_EQ(tables.TbStage().LstEggCountPerModel(), (std::vector{1, 2}));
    // Compares addresses: the accessor on the table returns a reference to the field of the single
    // row and not a copy.
    EXPECT_EQ(&tables.TbStage().Data().InitMoney, &tables.TbStage().InitMoney());

    ASSERT_EQ(tables.TbTask().DataList().size(), 15u);
    const auto& first = tables.TbTask().Get(1);
    EXPECT_EQ(first.LstCommand.at(0).Name, "FeatureManager.UnlockFeature");
    EXPECT_EQ(first.LstCommand.at(0).Args, "1000");
    EXPECT_EQ(first.Condition->TypeName(), "BuyEggConditionData");
    const auto* earn =
        dynamic_cast<const cfg::TotalMoneyConditionData*>(tables.TbTask().Get(8).Condition.get());
    ASSERT_NE(earn, nullptr);
    // 10^21 does not fit in 64 bits, where even the unsigned limit is about 1.8 * 10^19, so this
    // also shows that the money count is kept as a BigInteger.
    EXPECT_EQ(earn->Count, BigInteger::Pow(10, 21));
    const auto* spawned =
        dynamic_cast<const cfg::TotalSpawnedEggConditionData*>(tables.TbTask().Get(10).Condition.get());
    ASSERT_NE(spawned, nullptr);
    // 2^40 is 1099511627776, too large for 32 bits. The shift starts from an int64_t because
    // shifting a plain int that far is undefined.
    EXPECT_EQ(spawned->Count, std::int64_t{1} << 40);

    EXPECT_EQ(tables.TbAchievement().Get(1).LstAchievement.at(0).Id, 1);
    EXPECT_TRUE(tables.TbDailyTask().Get(1).IsLoop);
    EXPECT_FLOAT_EQ(tables.TbVehicle().Get("BalanceCar").MoveSpeed, 8.5f);
    EXPECT_EQ(tables.TbVehicle().Get("Walk").SlotType, cfg::EnumPlayerSlot::Walk);
}

TEST(Tables, KeyedLookupsRaiseOrGiveNone) {
    const cfg::Tables tables = Load(cfgtest::ValidTexts());
    EXPECT_THROW(tables.TbTask().Get(99), KeyNotFoundException);
    EXPECT_THROW(tables.TbTask()[99], KeyNotFoundException);
    EXPECT_EQ(tables.TbTask().GetOrDefault(99), nullptr);
    // Comparing addresses shows that both lookups reach the same record.
    EXPECT_EQ(tables.TbTask().GetOrDefault(3), &tables.TbTask()[3]);
    // Id 3 sits at index 2, because list positions count from 0. In the same way the pointer /9
    // used in later cases names the task with id 10.
    EXPECT_EQ(tables.TbTask().DataMap().at(3), tables.TbTask().DataList()[2]);
    // Vehicle ids are compared exactly.
    EXPECT_EQ(tables.TbVehicle().GetOrDefault("walk"), nullptr);
    // The message is checked as well as the type, which needs a catch block in place of
    // EXPECT_THROW. FAIL() is reached only if Get returns, and it ends the test.
    try {
        (void)tables.TbVehicle().Get("walk");
        FAIL();
    } catch (const KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The given key 'walk' was not present in the dictionary.");
    }
    // The pair-keyed tables answer none rather than raising.
    EXPECT_EQ(tables.TbEgg().Get(EnumEggType::None, EnumAddition::None), nullptr);
    EXPECT_EQ(tables.TbEggSpawner().Get(EnumEggType::Wimblewomp, EnumAddition::Gold), nullptr);
}

TEST(Tables, KeysInAnyOrderAndExtraKeysReadTheSameRecord) {
    auto texts = cfgtest::ValidTexts();
    // The reference is taken as text because the tables behind it are a temporary that is gone
    // after this statement.
    const std::string base = Load(texts).TbEgg().DataList()[0]->ToString();
    // Unknown keys are placed at two depths: "comment" in the row and "note" inside the sell_price
    // object. The pair that forms the key, addition and type, comes last, so reading cannot depend
    // on meeting it first.
    texts["tbegg"] = R"([{"incubation_time": 30, "sell_price": {"value": "150", "note": 1}, "comment": "x",
        "price": {"value": "100"}, "description": "d", "name": "Wimblewomp", "quality": 1, "addition": 0, "type": 2}])";
    EXPECT_EQ(Load(texts).TbEgg().DataList()[0]->ToString(), base);
}

// One changed value that must still load. read picks the affected value out of the loaded tables
// as text, which lets ints, enums, sizes and big numbers share one expected column.
struct LoadsAs {
    const char* name;
    const char* file;
    const char* pointer;
    const char* value;
    // A plain function pointer, so the lambdas in the list must not capture anything. The result
    // is a string of its own because the tables are destroyed right after the comparison.
    std::string (*read)(const cfg::Tables&);
    const char* expected;
};

TEST(Tables, ValuesThatLoad) {
    // The numeric cases fix the limits of a conversion: 2.9 gives 2 and -2.9 gives -2, while both
    // ends of the 32-bit range are accepted as they are. The last case is the counterpart of a
    // repeated pair: two eggs may share a type as long as their additions differ.
    const LoadsAs cases[] = {
        {"fraction in an int drops toward zero", "tbegg", "/0/incubation_time", "2.9",
         [](const cfg::Tables& t) { return std::to_string(t.TbEgg().DataList()[0]->IncubationTime); }, "2"},
        {"negative fraction drops toward zero", "tbegg", "/0/incubation_time", "-2.9",
         [](const cfg::Tables& t) { return std::to_string(t.TbEgg().DataList()[0]->IncubationTime); }, "-2"},
        {"largest int", "tbeggspawnerlevelstarmap", "/0/star_count", "2147483647",
         [](const cfg::Tables& t) { return std::to_string(t.TbEggSpawnerLevelStarMap().Get(0).StarCount); },
         "2147483647"},
        {"smallest int", "tbeggspawnerlevelstarmap", "/0/star_count", "-2147483648",
         [](const cfg::Tables& t) { return std::to_string(t.TbEggSpawnerLevelStarMap().Get(0).StarCount); },
         "-2147483648"},
        {"enum value without a member loads unchanged", "tbegg", "/0/type", "99",
         [](const cfg::Tables& t) { return std::to_string(static_cast<int>(t.TbEgg().DataList()[0]->Type)); },
         "99"},
        {"empty keyed table", "tbtask", "", "[]",
         [](const cfg::Tables& t) {
             // The two sizes are added, so "0" requires the list and the map to be empty together.
             return std::to_string(t.TbTask().DataList().size() + t.TbTask().DataMap().size());
         },
         "0"},
        {"empty pair-keyed table", "tbegg", "", "[]",
         [](const cfg::Tables& t) { return std::to_string(t.TbEgg().DataList().size()); }, "0"},
        {"empty spawner level list", "tbeggspawner", "/0/lst_level_data", "[]",
         [](const cfg::Tables& t) {
             return std::to_string(t.TbEggSpawner().DataList()[0]->LstLevelData.size());
         },
         "0"},
        {"empty addition weights", "tbeggshop", "/0/egg_refresh_data/lst_quality_data/0/lst_addition_data",
         "[]",
         [](const cfg::Tables& t) {
             return std::to_string(
                 t.TbEggShop().Get(1).EggRefreshData.LstQualityData[0].LstAdditionData.size());
         },
         "0"},
        {"empty reward pools", "homeland_tbshopadditionreward", "/0/lst_rare_reward_pool", "[]",
         [](const cfg::Tables& t) {
             return std::to_string(t.TbShopAdditionReward().LstRareRewardPool().size());
         },
         "0"},
        {"64-bit count as a float", "tbtask", "/9/condition/count", "1e15",
         [](const cfg::Tables& t) {
             // The cast to a reference throws if the condition is of another kind, and the loop
             // reports that as a failure. 1e15 is below 2^53, so a double holds it exactly and its
             // digits can be compared.
             return std::to_string(
                 dynamic_cast<const cfg::TotalSpawnedEggConditionData&>(*t.TbTask().Get(10).Condition).Count);
         },
         "1000000000000000"},
        {"malformed big number falls back to 1", "tbegg", "/0/price", R"({"value": "12.5"})",
         [](const cfg::Tables& t) { return t.TbEgg().DataList()[0]->Price.ToString(); }, "1"},
        {"same type, other addition", "tbegg", "/1/addition", "3",
         [](const cfg::Tables& t) { return std::to_string(t.TbEgg().DataList().size()); }, "2"},
    };
    for (const auto& c : cases) {
        // Adds the case name to failures reported until the end of this pass of the loop, since
        // they would otherwise all point at the same line.
        SCOPED_TRACE(c.name);
        try {
            // The temporary tables live until the end of the full expression, so read may safely
            // take a reference to them.
            EXPECT_EQ(c.read(Load(With(c.file, c.pointer, c.value))), c.expected);
        } catch (const std::exception& e) {
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "load failed: " << e.what();
        }
    }
}

// Serialization and OneRowSize both arrive as ConfigSerializationError and are told apart by its
// Message. DuplicateKey arrives as an ArgumentException.
enum class Fails { Serialization, OneRowSize, DuplicateKey };

struct Broken {
    const char* name;
    const char* file;
    const char* pointer;
    const char* value; // nullptr removes the member
    Fails fails;
    // Compared only for Fails::Serialization. There an empty path means the root of the file; for
    // the other two kinds the column is left empty and not checked.
    const char* path; // where the serialization error points
};

TEST(Tables, BrokenDataFailsTheLoad) {
    // pointer says where the text is changed and path where the reader objects, which can be one
    // level deeper: replacing /0/price by an object whose value is 100 is reported at
    // [0].price.value. The range cases sit just outside a limit or would wrap: 2147483648 is one
    // above the largest int, and 4294967298 is 2^32 + 2, which would pass as the type 2 if it were
    // cut to 32 bits. 1e19 exceeds the signed 64-bit limit of about 9.2 * 10^18, and 1e39 the
    // float limit of about 3.4 * 10^38.
    const Broken cases[] = {
        {"int written as a string", "tbegg", "/0/incubation_time", R"("5")", Fails::Serialization,
         "[0].incubation_time"},
        {"missing key", "tbegg", "/0/name", nullptr, Fails::Serialization, "[0].name"},
        {"null", "tbvehicle", "/0/move_speed", "null", Fails::Serialization, "[0].move_speed"},
        {"bool written as a number", "tbdailytask", "/0/is_loop", "1", Fails::Serialization, "[0].is_loop"},
        {"string written as a number", "tbvehicle", "/1/id", "5", Fails::Serialization, "[1].id"},
        {"enum written as a string", "tbvehicle", "/0/slot_type", R"("Walk")", Fails::Serialization,
         "[0].slot_type"},
        {"float list element as a string", "homeland_tbshopadditionreward", "/0/lst_normal_reward_weight",
         R"(["1"])", Fails::Serialization, "[0].lst_normal_reward_weight[0]"},
        {"int list element as a bool", "tbstage", "/0/lst_egg_count_per_model/1", "true",
         Fails::Serialization, "[0].lst_egg_count_per_model[1]"},
        {"enum list element as a string", "homeland_tbfarm", "/0/lst_spawner_type/0", R"("2")",
         Fails::Serialization, "[0].lst_spawner_type[0]"},
        {"big number written as a number", "tbegg", "/0/price", "100", Fails::Serialization, "[0].price"},
        {"big number written as a bare string", "tbegg", "/0/sell_price", R"("1500")", Fails::Serialization,
         "[0].sell_price"},
        {"big number value not a string", "tbegg", "/0/price", R"({"value": 100})", Fails::Serialization,
         "[0].price.value"},
        {"big number without value", "tbegg", "/0/price", R"({"val": "100"})", Fails::Serialization,
         "[0].price.value"},
        {"big number list element not an object", "tbstage", "/0/lst_money_per_model/1", R"("10")",
         Fails::Serialization, "[0].lst_money_per_model[1]"},
        {"record list element not an object", "tbeggspawner", "/0/lst_level_data/1", "5",
         Fails::Serialization, "[0].lst_level_data[1]"},
        {"nested record not an object", "tbeggshop", "/0/egg_refresh_data", "[]", Fails::Serialization,
         "[0].egg_refresh_data"},
        {"list not an array", "tbstage", "/0/lst_egg_count_per_model", "1", Fails::Serialization,
         "[0].lst_egg_count_per_model"},
        {"row not an object", "tbegg", "/1", "5", Fails::Serialization, "[1]"},
        {"root not an array", "tbegg", "", "{}", Fails::Serialization, ""},
        {"int above its range", "tbegg", "/0/incubation_time", "2147483648", Fails::Serialization,
         "[0].incubation_time"},
        {"int below its range", "tbegg", "/0/incubation_time", "-2147483649", Fails::Serialization,
         "[0].incubation_time"},
        {"float beyond an int", "tbegg", "/0/incubation_time", "1e10", Fails::Serialization,
         "[0].incubation_time"},
        {"enum beyond an int", "tbegg", "/0/type", "4294967298", Fails::Serialization, "[0].type"},
        {"64-bit int beyond its range", "tbtask", "/9/condition/count", "1e19", Fails::Serialization,
         "[9].condition.count"},
        {"float beyond single precision", "tbvehicle", "/0/move_speed", "1e39", Fails::Serialization,
         "[0].move_speed"},
        {"resource $type in the wrong case", "homeland_tbroad", "/0/build_cost/$type",
         R"("diamondResourceData")", Fails::Serialization, "[0].build_cost.$type"},
        {"resource $type unknown", "homeland_tbroad", "/0/reward/$type", R"("GoldResourceData")",
         Fails::Serialization, "[0].reward.$type"},
        {"resource without $type", "homeland_tbfarm", "/0/build_cost", R"({"count": 50})",
         Fails::Serialization, "[0].build_cost.$type"},
        {"resource $type not a string", "homeland_tbfarm", "/0/build_cost/$type", "1", Fails::Serialization,
         "[0].build_cost.$type"},
        {"diamond count as a big number", "homeland_tbroad", "/0/build_cost/count", R"({"value": "5"})",
         Fails::Serialization, "[0].build_cost.count"},
        {"money count as a number", "homeland_tbroad", "/0/reward/count", "5", Fails::Serialization,
         "[0].reward.count"},
        {"resource not an object", "tbtask", "/0/reward", "5", Fails::Serialization, "[0].reward"},
        {"resource list element not an object", "homeland_tbshopadditionreward", "/0/lst_rare_reward_pool/0",
         "10", Fails::Serialization, "[0].lst_rare_reward_pool[0]"},
        {"condition $type short name", "tbtask", "/0/condition/$type", R"("BuyEgg")", Fails::Serialization,
         "[0].condition.$type"},
        {"condition $type in the wrong case", "tbtask", "/4/condition/$type",
         R"("eggShopUpgradeConditionData")", Fails::Serialization, "[4].condition.$type"},
        {"condition without $type", "tbachievement", "/0/lst_achievement/0/condition/$type", nullptr,
         Fails::Serialization, "[0].lst_achievement[0].condition.$type"},
        {"condition field missing", "tbtask", "/0/condition/quality", nullptr, Fails::Serialization,
         "[0].condition.quality"},
        {"money condition count as a number", "tbtask", "/6/condition/count", "500", Fails::Serialization,
         "[6].condition.count"},
        {"task without commands", "tbdailytask", "/0/lst_task/0/lst_command", nullptr, Fails::Serialization,
         "[0].lst_task[0].lst_command"},
        {"one-row table without rows", "tbstage", "", "[]", Fails::OneRowSize, ""},
        {"one-row table with two rows", "homeland_tbshopadditionreward", "/-", "=/0", Fails::OneRowSize, ""},
        {"one-row element not an object", "tbstage", "/0", "[]", Fails::Serialization, "[0]"},
        {"repeated key", "tbtask", "/1/id", "1", Fails::DuplicateKey, ""},
        {"repeated string key", "tbvehicle", "/1/id", R"("Walk")", Fails::DuplicateKey, ""},
        {"repeated pair", "tbegg", "/1/addition", "0", Fails::DuplicateKey, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept in a variable because the same texts are loaded three times: directly, then through
        // the manager in each reading mode.
        const auto texts = With(c.file, c.pointer, c.value);
        try {
            Load(texts);
            // Reached only when the broken data loaded without an exception.
            ADD_FAILURE() << "loaded";
        } catch (const cfg::ConfigSerializationError& e) {
            // File() is the bare table name, while what() puts "Configs/" in front of it.
            EXPECT_EQ(e.File(), c.file) << e.what();
            if (c.fails == Fails::OneRowSize) {
                EXPECT_EQ(e.Message(), "table mode=one, but size != 1");
            } else {
                EXPECT_EQ(c.fails, Fails::Serialization) << e.what();
                // For a fault in a value, Message stays empty and the place is given by Path. Only
                // the size error of a one-row table carries a message.
                EXPECT_EQ(e.Message(), "");
                EXPECT_EQ(e.Path(), c.path) << e.what();
            }
        } catch (const ArgumentException& e) {
            EXPECT_EQ(c.fails, Fails::DuplicateKey) << e.what();
            EXPECT_NE(std::string(e.what()).find("An item with the same key has already been added."),
                      std::string::npos);
            // The key alone would not tell which table is at fault, so the text must also name the
            // file.
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
        const Outcome rowByRow = LoadThroughManager(texts, true);
        EXPECT_NE(rowByRow.failure, "");
        // The strings include the exception type, so both modes must raise the same class with the
        // same text. The check before it rules out that they agree merely because both loaded.
        EXPECT_EQ(rowByRow.failure, LoadThroughManager(texts, false).failure);
    }
}

// Reading each row as soon as the parse completes it ends exactly as reading the parsed file:
// the same failure wins and the same lines are logged.
TEST(Tables, RowsReadDuringTheParseFailAsAfterIt) {
    // Text that stops being JSON after its rows.
    const auto broken = [](cfgtest::Texts texts, const std::string& file) {
        // texts was passed by value, so the insertion changes this lambda's own copy.
        std::string& text = texts[file];
        // Inserts before the last closing bracket, so "[{...}]" becomes "[{...}, nope]". Each row
        // is complete before the parser meets the bad word, so a reader working row by row has
        // already seen them.
        text.insert(text.rfind(']'), ", nope");
        return texts;
    };
    // Makes two edits in one file, to find out which of two faults is reported.
    const auto with2 = [](const std::string& file, const std::string& p1, const char* v1, const std::string& p2,
                          const char* v2) {
        auto texts = cfgtest::ValidTexts();
        json root = json::parse(texts.at(file));
        // Writing to the index just past the end adds an element, so "/1" with "{}" gives the
        // one-row tbstage a second row.
        root[json::json_pointer(p1)] = json::parse(v1);
        root[json::json_pointer(p2)] = json::parse(v2);
        texts[file] = root.dump();
        return texts;
    };
    struct Case {
        const char* name;
        cfgtest::Texts texts;
        const char* failure; // a part of it; empty: loads
        // Number of Error lines expected. A malformed number text such as "12x" does not stop the
        // load but logs one line.
        std::size_t errorLines;
    };
    // The cases fix which fault wins. Text that is not JSON beats a fault in an earlier row, and
    // error lines from those rows are not logged. Otherwise the earlier row wins: a repeated key
    // in row 1 ends the load before the "12x" in row 6 is read, giving 0 lines, while a repeat in
    // row 7 comes after it, giving 1. Within one row a broken field beats a repeated pair. A wrong
    // row count in a one-row table beats a broken row. The deep row nests 300 arrays, above the
    // limit of 256.
    const Case cases[] = {
        {"valid", cfgtest::ValidTexts(), "", 0},
        {"a number text that is no number", With("tbegg", "/1/price/value", R"("12x")"), "", 1},
        {"a broken row, then text that is not JSON", broken(With("tbegg", "/0/name", "5"), "tbegg"),
         "Config table Configs/tbegg is not valid JSON", 0},
        {"a number text that is no number, then text that is not JSON",
         broken(With("tbegg", "/0/price/value", R"("12x")"), "tbegg"), "Config table Configs/tbegg is not valid JSON",
         0},
        {"a row nested too deep", With("tbtask", "/3/lst_command", (std::string(300, '[') + std::string(300, ']')).c_str()),
         "Configs/tbtask is nested deeper than 256 levels", 0},
        {"a repeated key, then a broken row", with2("tbtask", "/1/id", "1", "/3/id", R"("x")"),
         "An item with the same key has already been added. Key: 1", 0},
        {"a repeated key, then a number text that is no number",
         with2("tbtask", "/1/id", "1", "/6/condition/count/value", R"("12x")"), "Key: 1", 0},
        {"a number text that is no number, then a repeated key",
         with2("tbtask", "/6/condition/count/value", R"("12x")", "/7/id", "1"), "Key: 1", 1},
        {"a broken row, then a repeated key", with2("tbtask", "/1/id", R"("x")", "/3/id", "1"),
         "at [1].id: expected a number", 0},
        {"a repeated pair after a broken row", with2("tbegg", "/1/addition", "0", "/1/name", "5"),
         "at [1].name: expected a string", 0},
        {"a one-row table with two rows, the first broken", with2("tbstage", "/1", "{}", "/0/init_diamond", R"("x")"),
         "table mode=one, but size != 1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome rowByRow = LoadThroughManager(c.texts, true);
        const Outcome whole = LoadThroughManager(c.texts, false);
        EXPECT_EQ(rowByRow.failure, whole.failure);
        // Compares the lines themselves and their order, not just how many there are.
        EXPECT_EQ(rowByRow.errors, whole.errors);
        // An empty expectation needs its own branch, because searching for an empty string
        // succeeds in any text and would hide a failed load.
        if (*c.failure == '\0') EXPECT_EQ(rowByRow.failure, "");
        else EXPECT_NE(rowByRow.failure.find(c.failure), std::string::npos) << rowByRow.failure;
        EXPECT_EQ(rowByRow.errors.size(), c.errorLines);
    }
}

TEST(Tables, ErrorTextSaysWhereTheFaultIs) {
    try {
        // The bad value is in the second level of the first spawner, so the expected path must
        // carry both indexes, [0] and [1].
        Load(With("tbeggspawner", "/0/lst_level_data/1/egg_price", "20"));
        FAIL();
    } catch (const cfg::ConfigSerializationError& e) {
        EXPECT_STREQ(e.what(),
                     "ConfigSerializationError in Configs/tbeggspawner at [0].lst_level_data[1].egg_price: "
                     "expected an object holding a string \"value\", found number");
    }
    try {
        // Setting addition to 0 gives the second egg the same pair as the first. The message shows
        // the pair by its enum names and ends with the index of the repeating row, [1], not that
        // of the first.
        Load(With("tbegg", "/1/addition", "0"));
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(
            e.what(),
            "An item with the same key has already been added. Key: (Wimblewomp, None) (Configs/tbegg [1])");
    }
}

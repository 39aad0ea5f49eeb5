/*
 * Pins the text that config records print, the lookup of condition fields by name, and the type
 * ids. Records are built either from the fixture tables or straight from small JSON snippets, then
 * compared with exact strings. In those strings each field is followed by a comma, the last one
 * included, and enum values print as their member names.
 */
#include "ConfigFixtures.h"

#include "config/ExternalTypeUtil.h"
#include "config/Tables.h"

#include <gtest/gtest.h>

namespace {

nlohmann::json Parse(const char* text) {
    return nlohmann::json::parse(text);
}

} // namespace

TEST(RecordText, PrintsFieldsInDeclaredOrder) {
    const cfg::Tables tables(cfgtest::MemoryLoader(cfgtest::ValidTexts()));
    EXPECT_EQ(
        tables.TbEgg().DataList()[0]->ToString(),
        "{ "
        "type:Wimblewomp,addition:None,quality:Common,name:Wimblewomp,description:d,price:100,sellPrice:150,"
        "incubationTime:30,}");
    EXPECT_EQ(tables.TbEggShop().Get(1).ToString(),
              "{ level:1,refreshCost:50,upgradeCost:1000,upgradeTime:60,eggRefreshData:{ lstQualityData:[{ "
              "quality:Common,"
              "weight:1.5,lstAdditionData:[{ addition:None,weight:9,},{ addition:Gold,weight:1,}],}],},}");
    // Big integers print as plain digits, here 1 and 10, without the braces of a nested record.
    EXPECT_EQ(tables.TbStage().Data().ToString(),
              "{ initMoney:100,initDiamond:5,lstMoneyPerModel:[1,10],lstEggCountPerModel:[1,2],}");
    // The condition prints its own fields, while the reward prints only its type name.
    EXPECT_EQ(tables.TbDailyTask().Get(1).ToString(),
              "{ id:1,isLoop:True,lstTask:[{ id:1,descriptionT:TASK_BUY_EGG,lstCommand:[{ "
              "name:FeatureManager.UnlockFeature,"
              "args:1000,}],condition:{ type:None,quality:None,addition:None,count:3,},"
              "reward:GameLogic.DiamondResourceData,}],}");
    EXPECT_EQ(tables.TbFarm().Get(1).LstSpawnerAddition.size(), 2u);
}

TEST(RecordText, SmallRecordsAndTheAbstractBases) {
    const cfg::EggShopUpgradeConditionData condition(Parse(R"({"target_level": 3})"));
    EXPECT_EQ(condition.ToString(), "{ targetLevel:3,}");
    // The qualified call bypasses virtual dispatch, so the base's own text is checked: it has no
    // fields.
    EXPECT_EQ(condition.TaskConditionData::ToString(), "{ }");

    const cfg::DiamondResourceData diamonds(Parse(R"({"$type": "DiamondResourceData", "count": 5})"));
    EXPECT_EQ(diamonds.ToString(), "{ count:5,}");
    EXPECT_EQ(diamonds.ResourceData::ToString(), "{ }");

    EXPECT_EQ(cfg::BigInteger(Parse(R"({"value": "1500"})")).ToString(), "{ value:1500,}");
    // Numbers print in short form: 0.1 stays 0.1, and -2 gets no decimal point.
    EXPECT_EQ(cfg::Vector2(Parse(R"({"x": 0.1, "y": -2})")).ToString(), "{ x:0.1,y:-2,}");

    // A value without a member prints as its number.
    EXPECT_EQ(cfg::AdditionWeightData(Parse(R"({"addition": 7, "weight": 0.25})")).ToString(),
              "{ addition:7,weight:0.25,}");
    // 1e20 has no exact float, so the nearest one is printed, with all its digits and no exponent.
    EXPECT_EQ(cfg::VehicleData(Parse(R"({"id": "Walk", "slot_type": 1, "move_speed": 1e20})")).ToString(),
              "{ id:Walk,slotType:BalanceCar,moveSpeed:100000002004087734272,}");
}

TEST(RecordText, ConditionFieldsByName) {
    const cfg::SellEggSpawnerConditionData sell(
        Parse(R"({"type": 2, "quality": 0, "addition": 1, "target_level": 4, "count": 6})"));
    // Going through the base reference shows that the lookup reaches the fields of the derived
    // class.
    const cfg::TaskConditionData& condition = sell;
    EXPECT_EQ(condition.TypeName(), "SellEggSpawnerConditionData");
    EXPECT_EQ(condition.FieldText("TargetLevel"), "4");
    EXPECT_EQ(condition.FieldText("Count"), "6");
    EXPECT_EQ(condition.FieldText("Type"), "Wimblewomp");
    // Names are case-sensitive and follow the member, not the JSON key. An unknown name gives
    // nullopt, not an empty text.
    EXPECT_EQ(condition.FieldText("count"), std::nullopt);
    EXPECT_EQ(condition.FieldText("Missing"), std::nullopt);

    const cfg::EarnMoneyConditionData earn(
        Parse(R"({"count": {"value": "123456789012345678901234567890"}})"));
    // Thirty digits are more than 64 bits can hold, and they must come back unchanged.
    EXPECT_EQ(earn.FieldText("Count"), "123456789012345678901234567890");
}

TEST(RecordText, TypeIdsAreTheHashOfTheClassName) {
    // The literal ids pin the hash itself; comparisons with TypeIdOf alone would still pass if the
    // hash changed.
    EXPECT_EQ(cfg::EggData().GetTypeId(), -140707537);
    EXPECT_EQ(cfg::Homeland::FarmData().GetTypeId(), -1388225756);
    EXPECT_EQ(cfg::TypeIdOf("EggData"), -140707537);
    EXPECT_EQ(cfg::BuyEggConditionData().GetTypeId(), cfg::TypeIdOf("BuyEggConditionData"));
    // The hashed name of a class in a nested namespace includes that namespace, joined with a dot.
    EXPECT_EQ(cfg::Homeland::RoadData().GetTypeId(), cfg::TypeIdOf("Homeland.RoadData"));
    EXPECT_EQ(cfg::MoneyResourceData().GetTypeId(), cfg::TypeIdOf("MoneyResourceData"));
}

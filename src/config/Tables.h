/*
 * Gives each design table a class of its own and gathers them in one object that is read-only once
 * built. A table class only ties a file name to a row type and a lookup style; the loading itself
 * is left to the base templates KeyedTable, PairKeyedTable and OneRowTable. Tables owns the
 * instances by value, builds them from a Loader or a RowReader, resolves them, and then hands out
 * const references. Those references hold only as long as the Tables object does.
 */
#pragma once
// The registry of the sixteen design tables, loaded in a fixed order from the files under "Configs/".
// Each table is read by its class name: tables.TbEgg().Get(type, addition).
#include "config/EggData.h"
#include "config/EggShopLevelData.h"
#include "config/EggSpawnerData.h"
#include "config/EggSpawnerLevelStarMapData.h"
#include "config/InsertAdTurntableData.h"
#include "config/ProductionLineData.h"
#include "config/StageData.h"
#include "config/TableKinds.h"
#include "config/TaskData.h"
#include "config/VehicleData.h"
#include "config/homeland/BuildingData.h"
#include "config/homeland/FarmData.h"
#include "config/homeland/FarmerData.h"
#include "config/homeland/RoadData.h"
#include "config/homeland/ShopAdditionRewardData.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace cfg {

// The second template argument names the member that serves as the key, here Index. It is a member
// pointer, so renaming the field in the record without changing it here stops the build instead of
// breaking lookups at run time.
class TbInsertAdTurntable final : public KeyedTable<InsertAdTurntableData, &InsertAdTurntableData::Index> {
public:
    // Both a lookup name for the Loader and the name given to the base class. Being static, it can
    // be passed to the base constructor before this object exists.
    static constexpr const char* FileName = "tbinsertadturntable";
    // For a file that has already been parsed whole; the root is needed during construction.
    explicit TbInsertAdTurntable(const nlohmann::json& root) : KeyedTable(root, FileName) {}
    // For row-by-row reading; the base receives the name because the reader is shared by all
    // tables.
    explicit TbInsertAdTurntable(const RowReader& reader) : KeyedTable(reader, FileName) {}
};

// No key member is named, unlike in the KeyedTable classes: a row is found by two values together,
// type and addition, so one type may appear once for each addition.
class TbEgg final : public PairKeyedTable<EggData> {
public:
    static constexpr const char* FileName = "tbegg";
    explicit TbEgg(const nlohmann::json& root) : PairKeyedTable(root, FileName) {}
    explicit TbEgg(const RowReader& reader) : PairKeyedTable(reader, FileName) {}
};

// Keyed by Level, so a lookup takes the shop level itself and not a position in the file.
class TbEggShop final : public KeyedTable<EggShopLevelData, &EggShopLevelData::Level> {
public:
    static constexpr const char* FileName = "tbeggshop";
    explicit TbEggShop(const nlohmann::json& root) : KeyedTable(root, FileName) {}
    explicit TbEggShop(const RowReader& reader) : KeyedTable(reader, FileName) {}
};

// Uses the same two-part lookup as TbEgg, but over EggSpawnerData rows.
class TbEggSpawner final : public PairKeyedTable<EggSpawnerData> {
public:
    static constexpr const char* FileName = "tbeggspawner";
    explicit TbEggSpawner(const nlohmann::json& root) : PairKeyedTable(root, FileName) {}
    explicit TbEggSpawner(const RowReader& reader) : PairKeyedTable(reader, FileName) {}
};

// Also keyed by a field called Level, but that of its own record; a level that exists in TbEggShop
// need not exist here.
class TbEggSpawnerLevelStarMap final
    : public KeyedTable<EggSpawnerLevelStarMapData, &EggSpawnerLevelStarMapData::Level> {
public:
    static constexpr const char* FileName = "tbeggspawnerlevelstarmap";
    explicit TbEggSpawnerLevelStarMap(const nlohmann::json& root) : KeyedTable(root, FileName) {}
    explicit TbEggSpawnerLevelStarMap(const RowReader& reader) : KeyedTable(reader, FileName) {}
};

} // namespace cfg

namespace cfg::Homeland {

// The tables of this nested namespace carry the prefix "homeland_" in their file names. Tables
// drops the nesting, so callers still write tables.TbRoad().
class TbRoad final : public KeyedTable<RoadData, &RoadData::Id> {
public:
    static constexpr const char* FileName = "homeland_tbroad";
    explicit TbRoad(const nlohmann::json& root) : KeyedTable(root, FileName) {}
    explicit TbRoad(const RowReader& reader) : KeyedTable(reader, FileName) {}
};

// Id is unique to a table, not across tables: the same number may name a farm here and a road in
// TbRoad.
class TbFarm final : public KeyedTable<FarmData, &FarmData::Id> {
public:
    static constexpr const char* FileName = "homeland_tbfarm";
    explicit TbFarm(const nlohmann::json& root) : KeyedTable(root, FileName) {}
    explicit TbFarm(const RowReader& reader) : KeyedTable(reader, FileName) {}
};

// Rows are FarmerData, a separate type from FarmData, so the compiler rejects a mix-up of the two
// similarly named tables.
class TbFarmer final : public KeyedTable<FarmerData, &FarmerData::Id> {
public:
    static constexpr const char* FileName = "homeland_tbfarmer";
    explicit TbFarmer(const nlohmann::json& root) : KeyedTable(root, FileName) {}
    explicit TbFarmer(const RowReader& reader) : KeyedTable(reader, FileName) {}
};

class TbBuilding final : public KeyedTable<BuildingData, &BuildingData::Id> {
public:
    static constexpr const char* FileName = "homeland_tbbuilding";
    explicit TbBuilding(const nlohmann::json& root) : KeyedTable(root, FileName) {}
    explicit TbBuilding(const RowReader& reader) : KeyedTable(reader, FileName) {}
};

// Holds a single record and so has no key. The accessors below forward to that record, which
// spares callers the Data() step.
class TbShopAdditionReward final : public OneRowTable<ShopAdditionRewardData> {
public:
    static constexpr const char* FileName = "homeland_tbshopadditionreward";
    explicit TbShopAdditionReward(const nlohmann::json& root) : OneRowTable(root, FileName) {}
    explicit TbShopAdditionReward(const RowReader& reader) : OneRowTable(reader, FileName) {}

    // The lists are handed out by const reference, not copied; copy one if it must outlive the
    // registry.
    const std::vector<ResourcePtr>& LstNormalRewardPool() const { return Data().LstNormalRewardPool; }
    const std::vector<float>& LstNormalRewardWeight() const { return Data().LstNormalRewardWeight; }
    const std::vector<ResourcePtr>& LstRareRewardPool() const { return Data().LstRareRewardPool; }
    const std::vector<float>& LstRareRewardWeight() const { return Data().LstRareRewardWeight; }
    int TriggerInsuranceTimes() const { return Data().TriggerInsuranceTimes; }
};

} // namespace cfg::Homeland

namespace cfg {

class TbProductionLine final : public KeyedTable<ProductionLineData, &ProductionLineData::Id> {
public:
    static constexpr const char* FileName = "tbproductionline";
    explicit TbProductionLine(const nlohmann::json& root) : KeyedTable(root, FileName) {}
    explicit TbProductionLine(const RowReader& reader) : KeyedTable(reader, FileName) {}
};

// The second one-row table, with the starting values read as tables.TbStage().InitMoney().
class TbStage final : public OneRowTable<StageData> {
public:
    static constexpr const char* FileName = "tbstage";
    explicit TbStage(const nlohmann::json& root) : OneRowTable(root, FileName) {}
    explicit TbStage(const RowReader& reader) : OneRowTable(reader, FileName) {}

    // Money is a BigInteger while diamonds are a plain int, so the two need different arithmetic.
    // The leading colons select the global type from inside namespace cfg.
    const ::BigInteger& InitMoney() const { return Data().InitMoney; }
    int InitDiamond() const { return Data().InitDiamond; }
    const std::vector<::BigInteger>& LstMoneyPerModel() const { return Data().LstMoneyPerModel; }
    const std::vector<int>& LstEggCountPerModel() const { return Data().LstEggCountPerModel; }
};

class TbTask final : public KeyedTable<TaskData, &TaskData::Id> {
public:
    static constexpr const char* FileName = "tbtask";
    explicit TbTask(const nlohmann::json& root) : KeyedTable(root, FileName) {}
    explicit TbTask(const RowReader& reader) : KeyedTable(reader, FileName) {}
};

// Rows are achievement groups, not single tasks, so an Id from TbTask is not a key here.
class TbAchievement final : public KeyedTable<AchievementGroupData, &AchievementGroupData::Id> {
public:
    static constexpr const char* FileName = "tbachievement";
    explicit TbAchievement(const nlohmann::json& root) : KeyedTable(root, FileName) {}
    explicit TbAchievement(const RowReader& reader) : KeyedTable(reader, FileName) {}
};

// Has its own row type, DailyTaskGroupData, even though it is read in the same way as
// TbAchievement.
class TbDailyTask final : public KeyedTable<DailyTaskGroupData, &DailyTaskGroupData::Id> {
public:
    static constexpr const char* FileName = "tbdailytask";
    explicit TbDailyTask(const nlohmann::json& root) : KeyedTable(root, FileName) {}
    explicit TbDailyTask(const RowReader& reader) : KeyedTable(reader, FileName) {}
};

class TbVehicle final : public KeyedTable<VehicleData, &VehicleData::Id> {
public:
    static constexpr const char* FileName = "tbvehicle";
    explicit TbVehicle(const nlohmann::json& root) : KeyedTable(root, FileName) {}
    explicit TbVehicle(const RowReader& reader) : KeyedTable(reader, FileName) {}
};

} // namespace cfg

namespace cfg {

// Owns all the tables. To add one, supply its class, a member, an entry in both constructor lists,
// an accessor and a line in ResolveRef.
class Tables {
public:
    // From a file name ("tbegg") to the parsed root of that file.
    using Loader = std::function<nlohmann::json(const std::string& fileName)>;

    // Loads every table in registry order, then resolves references; the first failure leaves the
    // constructor and nothing of the registry remains.
    explicit Tables(const Loader& loader);
    // The same, each table read row by row as its file is parsed.
    explicit Tables(const RowReader& reader);

    // Deleting the copy operations also leaves the class without move operations, so the tables
    // stay at one address and references from the accessors cannot be left behind by a move.
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    // The return types are written with cfg:: because each accessor has the same name as its table
    // class; inside Tables the bare name would mean the method.
    const cfg::TbInsertAdTurntable& TbInsertAdTurntable() const { return _tbInsertAdTurntable; }
    const cfg::TbEgg& TbEgg() const { return _tbEgg; }
    const cfg::TbEggShop& TbEggShop() const { return _tbEggShop; }
    const cfg::TbEggSpawner& TbEggSpawner() const { return _tbEggSpawner; }
    const cfg::TbEggSpawnerLevelStarMap& TbEggSpawnerLevelStarMap() const {
        return _tbEggSpawnerLevelStarMap;
    }
    const cfg::Homeland::TbRoad& TbRoad() const { return _tbRoad; }
    const cfg::Homeland::TbFarm& TbFarm() const { return _tbFarm; }
    const cfg::Homeland::TbFarmer& TbFarmer() const { return _tbFarmer; }
    const cfg::Homeland::TbBuilding& TbBuilding() const { return _tbBuilding; }
    const cfg::Homeland::TbShopAdditionReward& TbShopAdditionReward() const { return _tbShopAdditionReward; }
    const cfg::TbProductionLine& TbProductionLine() const { return _tbProductionLine; }
    const cfg::TbStage& TbStage() const { return _tbStage; }
    const cfg::TbTask& TbTask() const { return _tbTask; }
    const cfg::TbAchievement& TbAchievement() const { return _tbAchievement; }
    const cfg::TbDailyTask& TbDailyTask() const { return _tbDailyTask; }
    const cfg::TbVehicle& TbVehicle() const { return _tbVehicle; }

    // Visits every table in load order; no record here refers to another table.
    void ResolveRef() const;

private:
    // Declared in load order: members are built, and so files read, in this order.
    cfg::TbInsertAdTurntable _tbInsertAdTurntable;
    // Initialisation follows this order and not that of the constructor lists. Moving a line
    // changes which file is read first, and so which failure is reported first when several files
    // are bad.
    cfg::TbEgg _tbEgg;
    cfg::TbEggShop _tbEggShop;
    cfg::TbEggSpawner _tbEggSpawner;
    cfg::TbEggSpawnerLevelStarMap _tbEggSpawnerLevelStarMap;
    cfg::Homeland::TbRoad _tbRoad;
    cfg::Homeland::TbFarm _tbFarm;
    cfg::Homeland::TbFarmer _tbFarmer;
    cfg::Homeland::TbBuilding _tbBuilding;
    cfg::Homeland::TbShopAdditionReward _tbShopAdditionReward;
    cfg::TbProductionLine _tbProductionLine;
    cfg::TbStage _tbStage;
    cfg::TbTask _tbTask;
    cfg::TbAchievement _tbAchievement;
    cfg::TbDailyTask _tbDailyTask;
    cfg::TbVehicle _tbVehicle;
};

} // namespace cfg

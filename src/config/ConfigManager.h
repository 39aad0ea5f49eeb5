#pragma once
// The design data, loaded all at once on the first read of ConfigManager::inst() and never again.
// A failed load is kept: every later read of inst() raises the same error without loading again.
//
// The tables are the text assets "Configs/<name>" of the engine's resources, so they move with
// the assets folder (--assets); like the resources, that first read belongs to the main thread.
// Tests can serve the texts themselves before it:
//   ConfigManager::SetTextLoader([](const std::string& name) { return texts.at(name); });
#include "config/Tables.h"
#include "library/SingletonBase.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ColorGradient;

namespace cfg {

class ConfigManager : public VorLabs::SingletonBase<ConfigManager> {
public:
    // The whole text of a table file by its name ("tbegg"); none when there is no such file.
    using TextLoader = std::function<std::optional<std::string>(const std::string& fileName)>;

    const cfg::Tables& Tables() const { return _tables; }

    // Lookups. Records and live lists belong to the tables and are never changed; the vectors
    // returned by value are the caller's own copies holding the same records in file order.

    // None when the table has no row for the pair.
    const EggData* GetEggData(EnumEggType type, EnumAddition addition) const;
    const EggSpawnerData* GetEggSpawnerData(EnumEggType type, EnumAddition addition) const;
    // The Type of every egg row of that quality, in file order: a type whose two additions share
    // the quality is listed twice.
    std::vector<EnumEggType> GetEggTypesByQuality(EnumQuality quality) const;

    std::vector<const EggShopLevelData*> GetEggShopLevelData() const;
    // By position in the shop table's file order (not by the rows' Level), clamped to the table.
    std::vector<const QualityWeightData*> GetEggShopRefreshQualityData(int position) const;
    // The addition weights of the first entry with that quality in the clamped row; empty (with
    // an error in the log) when the row has no such entry.
    std::vector<const AdditionWeightData*> GetEggShopRefreshAdditionData(int position,
                                                                         EnumQuality quality) const;

    const StageData& GetStageData() const;
    // Clamped to the stage lists. An empty list logs an error and gives 1.
    const ::BigInteger& GetMoneyPerModel(int index) const;
    int GetEggCountPerModel(int index) const;
    // The table's own row list, not a copy: the same object on every call.
    const std::vector<const EggSpawnerLevelStarMapData*>& GetEggSpawnerLevelStarMapData() const;
    // The colour-gradient asset "Fonts/<quality name>", asked of the engine's resources on every
    // call; none when there is no such asset.
    ColorGradient* GetQualityColorGradient(EnumQuality quality) const;
    static std::string QualityColorGradientPath(EnumQuality quality);

    std::vector<const ProductionLineData*> GetProductionLineData() const;
    // Raise KeyNotFoundException when the row is absent: the tables must hold every vehicle the
    // game names ("Walk", "BalanceCar") and a turntable of index 0.
    const VehicleData& GetVehicleData(const std::string& id) const;
    const InsertAdTurntableData& GetInsertAdTurntableData() const;

    std::vector<const TaskData*> GetTaskData() const;
    std::vector<const AchievementGroupData*> GetAchievementGroupData() const;
    std::vector<const DailyTaskGroupData*> GetDailyTaskGroupData() const;

    std::vector<const Homeland::FarmData*> GetFarmData() const;
    std::vector<const Homeland::FarmerData*> GetFarmerData() const;
    std::vector<const Homeland::BuildingData*> GetBuildingData() const;
    std::vector<const Homeland::RoadData*> GetRoadData() const;
    const Homeland::ShopAdditionRewardData& GetShopAdditionRewardData() const;

    // The parse of table file fileName. Raises IOException naming the file when it is missing and
    // FormatException naming it when the text is not JSON.
    static nlohmann::json Loader(const std::string& fileName);
    // The same file parsed once, its rows handed to onRow as the parse completes each (see
    // RowReader); what fails fails as in Loader. The tables load through this.
    static std::optional<nlohmann::json> ReadRows(const std::string& fileName, const RowVisitor& onRow);

    // Loads the tables now (the first read of inst()) and returns none, or the error that stops
    // them loading. A failure stays kept as for any later read of inst(): nothing is loaded twice.
    // Start-up calls it so a broken install is one clear error instead of one a frame.
    static std::optional<std::string> CheckAtStartup();

    // Replaces where the texts come from; an empty loader restores reading the engine's resources.
    static void SetTextLoader(TextLoader loader);
    // The default source: the text asset "Configs/<fileName>" of the engine's resources.
    static std::optional<std::string> ReadTextFromAssets(const std::string& fileName);

private:
    friend class VorLabs::SingletonBase<ConfigManager>;
    ConfigManager();

    cfg::Tables _tables;
};

} // namespace cfg

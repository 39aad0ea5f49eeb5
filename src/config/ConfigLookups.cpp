// The typed lookups of ConfigManager: the only way the game reads its design data.
#include "config/ConfigManager.h"

#include "platform/engine/Resources.h"
#include "platform/engine/TextMesh.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"

#include <algorithm>
#include <string>
#include <utility>

namespace cfg {
namespace {

// Negative indices read the first entry, indices past the end the last.
std::size_t Clamp(int index, std::size_t count) {
    // The count must be at least 1, since count - 1 would wrap at 0; callers test for an empty
    // list first. Negative values are caught before the cast, which would turn them into huge ones
    // and pick the last entry. With 3 entries, -2 gives 0, 1 gives 1 and 7 gives 2.
    if (index <= 0) return 0;
    return std::min(static_cast<std::size_t>(index), count - 1);
}

// The result points into the vector passed in, so that vector must outlive it and must not grow or
// shrink meanwhile. Passing a temporary would leave dangling pointers.
template <class T> std::vector<const T*> Pointers(const std::vector<T>& rows) {
    std::vector<const T*> out;
    out.reserve(rows.size());
    for (const T& row : rows)
        out.push_back(&row);
    return out;
}

const ::BigInteger& One() {
    // Static, because GetMoneyPerModel returns a reference and its fallback has to outlive the
    // call.
    static const ::BigInteger one(1);
    return one;
}

} // namespace

const EggData* ConfigManager::GetEggData(EnumEggType type, EnumAddition addition) const {
    return _tables.TbEgg().Get(type, addition);
}

const EggSpawnerData* ConfigManager::GetEggSpawnerData(EnumEggType type, EnumAddition addition) const {
    return _tables.TbEggSpawner().Get(type, addition);
}

std::vector<EnumEggType> ConfigManager::GetEggTypesByQuality(EnumQuality quality) const {
    std::vector<EnumEggType> types;
    // A type is added once for each matching row, so it repeats when several of its additions
    // share the quality.
    for (const EggData* egg : _tables.TbEgg().DataList())
        if (egg->Quality == quality) types.push_back(egg->Type);
    return types;
}

std::vector<const EggShopLevelData*> ConfigManager::GetEggShopLevelData() const {
    // The caller gets its own list and may sort or filter it, but the pointers still lead to the
    // shared table rows.
    return _tables.TbEggShop().DataList();
}

std::vector<const QualityWeightData*> ConfigManager::GetEggShopRefreshQualityData(int position) const {
    const auto& rows = _tables.TbEggShop().DataList();
    if (rows.empty()) {
        Debug::LogError("GetEggShopRefreshQualityData: the egg shop table is empty");
        return {};
    }
    // A position past the last row keeps using the last row, so the shop goes on refreshing beyond
    // the levels the table describes.
    return Pointers(rows[Clamp(position, rows.size())]->EggRefreshData.LstQualityData);
}

std::vector<const AdditionWeightData*>
ConfigManager::GetEggShopRefreshAdditionData(int position, EnumQuality quality) const {
    const auto& rows = _tables.TbEggShop().DataList();
    if (rows.empty()) {
        Debug::LogError("GetEggShopRefreshAdditionData: the egg shop table is empty");
        return {};
    }
    // Kept in a variable so that the error below names the row actually read: position 12 in a
    // table of 5 rows reads and reports row 4.
    const std::size_t row = Clamp(position, rows.size());
    // The first entry with the quality wins; a later duplicate is never reached.
    for (const QualityWeightData& entry : rows[row]->EggRefreshData.LstQualityData)
        if (entry.Quality == quality) return Pointers(entry.LstAdditionData);
    Debug::LogError("GetEggShopRefreshAdditionData: egg shop row " + std::to_string(row) +
                    " has no quality " + ::EnumToString(quality));
    // A missing quality is logged and gives an empty list, the same result as an empty table, so
    // callers have to handle a list with no weights.
    return {};
}

const StageData& ConfigManager::GetStageData() const {
    return _tables.TbStage().Data();
}

const ::BigInteger& ConfigManager::GetMoneyPerModel(int index) const {
    // An empty list is logged and answered with 1, so callers always get a usable amount.
    // Otherwise the index is clamped: with 4 entries, index 9 reads entry 3.
    const auto& list = _tables.TbStage().LstMoneyPerModel();
    if (list.empty()) {
        Debug::LogError("GetMoneyPerModel: the stage's lst_money_per_model is empty");
        return One();
    }
    return list[Clamp(index, list.size())];
}

int ConfigManager::GetEggCountPerModel(int index) const {
    const auto& list = _tables.TbStage().LstEggCountPerModel();
    // Same clamping and fallback as GetMoneyPerModel, returned by value.
    if (list.empty()) {
        Debug::LogError("GetEggCountPerModel: the stage's lst_egg_count_per_model is empty");
        return 1;
    }
    return list[Clamp(index, list.size())];
}

// Unlike the other list getters, this hands out the table's own list by reference, without a copy;
// a caller that wants to reorder it must copy it first.
const std::vector<const EggSpawnerLevelStarMapData*>& ConfigManager::GetEggSpawnerLevelStarMapData() const {
    return _tables.TbEggSpawnerLevelStarMap().DataList();
}

std::string ConfigManager::QualityColorGradientPath(EnumQuality quality) {
    return "Fonts/" + ::EnumToString(quality);
}

ColorGradient* ConfigManager::GetQualityColorGradient(EnumQuality quality) const {
    // Takes its path from QualityColorGradientPath, so the loader and other users of that path
    // cannot drift apart.
    return Resources::Load<ColorGradient>(QualityColorGradientPath(quality));
}

std::vector<const ProductionLineData*> ConfigManager::GetProductionLineData() const {
    return _tables.TbProductionLine().DataList();
}

const VehicleData& ConfigManager::GetVehicleData(const std::string& id) const {
    // The result is a reference, so callers have no null to test; an id without a row is left to
    // the table's Get.
    return _tables.TbVehicle().Get(id);
}

const InsertAdTurntableData& ConfigManager::GetInsertAdTurntableData() const {
    // The key is fixed at 0, so callers see this table as a single record.
    return _tables.TbInsertAdTurntable().Get(0);
}

std::vector<const TaskData*> ConfigManager::GetTaskData() const {
    return _tables.TbTask().DataList();
}

std::vector<const AchievementGroupData*> ConfigManager::GetAchievementGroupData() const {
    return _tables.TbAchievement().DataList();
}

std::vector<const DailyTaskGroupData*> ConfigManager::GetDailyTaskGroupData() const {
    return _tables.TbDailyTask().DataList();
}

std::vector<const Homeland::FarmData*> ConfigManager::GetFarmData() const {
    return _tables.TbFarm().DataList();
}

std::vector<const Homeland::FarmerData*> ConfigManager::GetFarmerData() const {
    return _tables.TbFarmer().DataList();
}

std::vector<const Homeland::BuildingData*> ConfigManager::GetBuildingData() const {
    return _tables.TbBuilding().DataList();
}

std::vector<const Homeland::RoadData*> ConfigManager::GetRoadData() const {
    return _tables.TbRoad().DataList();
}

const Homeland::ShopAdditionRewardData& ConfigManager::GetShopAdditionRewardData() const {
    return _tables.TbShopAdditionReward().Data();
}

} // namespace cfg

/*
 * The farmer carries the build cost and texts, and its level rows carry the values that change
 * with level. The rows are held by value, so a copied farmer has its own list. Both types are
 * filled through their JSON constructors, with Fields() tying names to members.
 */
#pragma once
// A homeland farmer and its levels.
#include "config/ConfigRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cfg::Homeland {

class FarmerLevelData final : public Record<FarmerLevelData> {
public:
    static constexpr std::string_view ClassName = "Homeland.FarmerLevelData";

    // Taken from the row, not from its position: a row at index 0 may carry Level 1, so look a
    // level up by this value unless the data's order is known.
    int Level = 0;
    // Speed and work time start at 0 in a default-built row; code that divides by either must
    // expect that.
    float MoveSpeed = 0;
    float WorkTime = 0;
    ResourcePtr UpgradeCost;
    std::string DescT;

    FarmerLevelData() = default;
    explicit FarmerLevelData(const nlohmann::json& node);
    static FarmerLevelData DeserializeFarmerLevelData(const nlohmann::json& node) {
        return FarmerLevelData(node);
    }

    // MoveSpeed and WorkTime are both floats, so the compiler would not notice their member
    // pointers being exchanged.
    static constexpr auto Fields() {
        return std::tuple{
            Field("Level", &FarmerLevelData::Level), Field("MoveSpeed", &FarmerLevelData::MoveSpeed),
            Field("WorkTime", &FarmerLevelData::WorkTime),
            Field("UpgradeCost", &FarmerLevelData::UpgradeCost), Field("DescT", &FarmerLevelData::DescT)};
    }
};

class FarmerData final : public Record<FarmerData> {
public:
    static constexpr std::string_view ClassName = "Homeland.FarmerData";

    int Id = 0;
    std::string NameT;
    std::string DescT;
    ResourcePtr BuildCost;
    // Empty in a default-built farmer, so test it before reading a first level.
    std::vector<FarmerLevelData> LstLevelData;

    FarmerData() = default;
    explicit FarmerData(const nlohmann::json& node);
    static FarmerData DeserializeFarmerData(const nlohmann::json& node) { return FarmerData(node); }

    static constexpr auto Fields() {
        return std::tuple{Field("Id", &FarmerData::Id), Field("NameT", &FarmerData::NameT),
                          Field("DescT", &FarmerData::DescT), Field("BuildCost", &FarmerData::BuildCost),
                          Field("LstLevelData", &FarmerData::LstLevelData)};
    }
};

} // namespace cfg::Homeland

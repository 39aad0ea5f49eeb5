/*
 * A farm holds two lists of the same level-row type, told apart only by their field names, plus
 * two enum lists for its spawners. Everything is filled through the JSON constructors, with
 * Fields() tying names to members. These records store what they are given: sorting, range checks
 * and income sums are left to the code that uses them.
 */
#pragma once
// A homeland farm: its costs, its income per payout and the egg spawners it shows.
#include "config/ConfigRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cfg::Homeland {

class FarmIncomeLevelData final : public Record<FarmIncomeLevelData> {
public:
    static constexpr std::string_view ClassName = "Homeland.FarmIncomeLevelData";

    int Level = 0;
    // A plain int, unlike the farm's BaseIncome, which is a ResourcePtr; the two cannot be added
    // directly.
    int Income = 0;
    ResourcePtr UpgradeCost;
    std::string DescT;

    FarmIncomeLevelData() = default;
    explicit FarmIncomeLevelData(const nlohmann::json& node);
    static FarmIncomeLevelData DeserializeFarmIncomeLevelData(const nlohmann::json& node) {
        return FarmIncomeLevelData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Level", &FarmIncomeLevelData::Level),
                          Field("Income", &FarmIncomeLevelData::Income),
                          Field("UpgradeCost", &FarmIncomeLevelData::UpgradeCost),
                          Field("DescT", &FarmIncomeLevelData::DescT)};
    }
};

class FarmData final : public Record<FarmData> {
public:
    static constexpr std::string_view ClassName = "Homeland.FarmData";

    int Id = 0;
    std::string NameT;
    std::string DescT;
    ResourcePtr BuildCost;
    ResourcePtr BaseIncome;
    // Zero in a default-built farm, so code that divides by it or steps time by it has to handle
    // zero.
    int IncomeInterval = 0;
    // Shares its row type with LstIncomeLevelData, so the compiler accepts either list where the
    // other is meant. The two have separate lengths, and a level valid in one may be missing from
    // the other.
    std::vector<FarmIncomeLevelData> LstSpawnerCountData;
    std::vector<FarmIncomeLevelData> LstIncomeLevelData;
    // Enum values held directly, in a list of their own; nothing in this record ties its length to
    // that of LstSpawnerAddition, so check both before using one index for the two.
    std::vector<EnumEggType> LstSpawnerType;
    std::vector<EnumAddition> LstSpawnerAddition;

    FarmData() = default;
    explicit FarmData(const nlohmann::json& node);
    static FarmData DeserializeFarmData(const nlohmann::json& node) { return FarmData(node); }

    // Several neighbours have the same type (BuildCost and BaseIncome, the two level lists, the
    // two texts). A crossed member pointer there compiles without complaint, so compare each name
    // with its member after an edit.
    static constexpr auto Fields() {
        return std::tuple{Field("Id", &FarmData::Id),
                          Field("NameT", &FarmData::NameT),
                          Field("DescT", &FarmData::DescT),
                          Field("BuildCost", &FarmData::BuildCost),
                          Field("BaseIncome", &FarmData::BaseIncome),
                          Field("IncomeInterval", &FarmData::IncomeInterval),
                          Field("LstSpawnerCountData", &FarmData::LstSpawnerCountData),
                          Field("LstIncomeLevelData", &FarmData::LstIncomeLevelData),
                          Field("LstSpawnerType", &FarmData::LstSpawnerType),
                          Field("LstSpawnerAddition", &FarmData::LstSpawnerAddition)};
    }
};

} // namespace cfg::Homeland

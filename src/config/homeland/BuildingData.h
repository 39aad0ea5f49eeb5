/*
 * A building owns its level rows by value, and both types are filled from JSON through their
 * constructors with Fields() as the name list. Costs are held as ResourcePtr, while the buff stays
 * plain text. The level type comes first because the building's inline members need it complete.
 */
#pragma once
// A homeland building and its levels; each level grants a global buff, written as the buff's
// class name and its values separated by ",".
#include "config/ConfigRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cfg::Homeland {

class BuildingLevelData final : public Record<BuildingLevelData> {
public:
    // Carries the "Homeland." prefix, unlike the records directly in cfg; the text is written by
    // hand, so renaming the class or namespace does not update it.
    static constexpr std::string_view ClassName = "Homeland.BuildingLevelData";

    // Read from the row itself, not worked out from its place in the list, so code that indexes
    // the list by level relies on the data being in order.
    int Level = 0;
    ResourcePtr UpgradeCost;
    // Kept as raw text: this record neither splits it at the commas nor checks the class name, so
    // that falls to the code that builds the buff.
    std::string Buff;
    std::string DescT;

    BuildingLevelData() = default;
    explicit BuildingLevelData(const nlohmann::json& node);
    static BuildingLevelData DeserializeBuildingLevelData(const nlohmann::json& node) {
        return BuildingLevelData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Level", &BuildingLevelData::Level),
                          Field("UpgradeCost", &BuildingLevelData::UpgradeCost),
                          Field("Buff", &BuildingLevelData::Buff), Field("DescT", &BuildingLevelData::DescT)};
    }
};

class BuildingData final : public Record<BuildingData> {
public:
    static constexpr std::string_view ClassName = "Homeland.BuildingData";

    int Id = 0;
    std::string NameT;
    std::string DescT;
    ResourcePtr BuildCost;
    // May be empty, as it is in a default-built building, so check before taking the first or last
    // level.
    std::vector<BuildingLevelData> LstLevelData;

    BuildingData() = default;
    explicit BuildingData(const nlohmann::json& node);
    static BuildingData DeserializeBuildingData(const nlohmann::json& node) { return BuildingData(node); }

    // NameT and DescT share a type, so crossing their member pointers would compile and show one
    // text in place of the other.
    static constexpr auto Fields() {
        return std::tuple{Field("Id", &BuildingData::Id), Field("NameT", &BuildingData::NameT),
                          Field("DescT", &BuildingData::DescT), Field("BuildCost", &BuildingData::BuildCost),
                          Field("LstLevelData", &BuildingData::LstLevelData)};
    }
};

} // namespace cfg::Homeland

/*
 * Describes a spawner as one record that owns its list of level records by value. Printing and
 * resolving follow the Fields() lists, and a visit to the spawner goes on into the level entries
 * in list order.
 */
#pragma once
// The spawner an incubated egg becomes, keyed by (Type, Addition), with one entry per level:
// a spawner of level L uses entry L (the last past the end); its top level is the entry count - 1.
#include "config/ConfigRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cfg {

// Carries no level number: the entry's position in LstLevelData gives it, so inserting or
// reordering entries changes which level each set of figures applies to.
class EggSpawnerLevelData final : public Record<EggSpawnerLevelData> {
public:
    static constexpr std::string_view ClassName = "EggSpawnerLevelData";

    float SpawnInterval = 0;
    ::BigInteger EggPrice;
    ::BigInteger UpgradeCost;

    EggSpawnerLevelData() = default;
    explicit EggSpawnerLevelData(const nlohmann::json& node);
    static EggSpawnerLevelData DeserializeEggSpawnerLevelData(const nlohmann::json& node) {
        return EggSpawnerLevelData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("SpawnInterval", &EggSpawnerLevelData::SpawnInterval),
                          Field("EggPrice", &EggSpawnerLevelData::EggPrice),
                          Field("UpgradeCost", &EggSpawnerLevelData::UpgradeCost)};
    }
};

class EggSpawnerData final : public Record<EggSpawnerData> {
public:
    static constexpr std::string_view ClassName = "EggSpawnerData";

    EnumEggType Type{};
    EnumAddition Addition{};
    EnumQuality Quality{};
    std::string Name;
    std::string Description;
    // A second egg pair, stored apart from the Type and Addition that key the row; nothing in this
    // class ties the two together.
    EnumEggType EggType{};
    EnumAddition EggAddition{};
    // With three entries the levels are 0, 1 and 2, so the top level is 3 - 1 = 2, and a level of
    // 5 would still use entry 2.
    std::vector<EggSpawnerLevelData> LstLevelData;

    EggSpawnerData() = default;
    explicit EggSpawnerData(const nlohmann::json& node);
    static EggSpawnerData DeserializeEggSpawnerData(const nlohmann::json& node) {
        return EggSpawnerData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Type", &EggSpawnerData::Type),
                          Field("Addition", &EggSpawnerData::Addition),
                          Field("Quality", &EggSpawnerData::Quality),
                          Field("Name", &EggSpawnerData::Name),
                          Field("Description", &EggSpawnerData::Description),
                          Field("EggType", &EggSpawnerData::EggType),
                          Field("EggAddition", &EggSpawnerData::EggAddition),
                          Field("LstLevelData", &EggSpawnerData::LstLevelData)};
    }
};

} // namespace cfg

#pragma once
// Stars shown for a spawner level; the interface reads the rows by position (row N for level N).
#include "config/ConfigRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cfg {

class EggSpawnerLevelStarMapData final : public Record<EggSpawnerLevelStarMapData> {
public:
    static constexpr std::string_view ClassName = "EggSpawnerLevelStarMapData";

    int Level = 0;
    int StarCount = 0;

    EggSpawnerLevelStarMapData() = default;
    explicit EggSpawnerLevelStarMapData(const nlohmann::json& node);
    static EggSpawnerLevelStarMapData DeserializeEggSpawnerLevelStarMapData(const nlohmann::json& node) {
        return EggSpawnerLevelStarMapData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Level", &EggSpawnerLevelStarMapData::Level),
                          Field("StarCount", &EggSpawnerLevelStarMapData::StarCount)};
    }
};

} // namespace cfg

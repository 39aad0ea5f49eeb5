#pragma once
// A homeland road: what building it costs and what it pays once built.
#include "config/ConfigRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cfg::Homeland {

class RoadData final : public Record<RoadData> {
public:
    static constexpr std::string_view ClassName = "Homeland.RoadData";

    int Id = 0;
    ResourcePtr BuildCost;
    ResourcePtr Reward;

    RoadData() = default;
    explicit RoadData(const nlohmann::json& node);
    static RoadData DeserializeRoadData(const nlohmann::json& node) { return RoadData(node); }

    static constexpr auto Fields() {
        return std::tuple{Field("Id", &RoadData::Id), Field("BuildCost", &RoadData::BuildCost),
                          Field("Reward", &RoadData::Reward)};
    }
};

} // namespace cfg::Homeland

/*
 * One flat record, filled from JSON through its constructor, with Fields() tying the names to the
 * members.
 */
#pragma once
// A way of moving, keyed by its id ("Walk", "BalanceCar"), compared exactly.
#include "config/ConfigRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cfg {

class VehicleData final : public Record<VehicleData> {
public:
    static constexpr std::string_view ClassName = "VehicleData";

    std::string Id;
    // The empty braces set the enum to its zero value; without them a default-built row would hold
    // an indeterminate slot.
    EnumPlayerSlot SlotType{};
    float MoveSpeed = 0;

    VehicleData() = default;
    explicit VehicleData(const nlohmann::json& node);
    static VehicleData DeserializeVehicleData(const nlohmann::json& node) { return VehicleData(node); }

    static constexpr auto Fields() {
        return std::tuple{Field("Id", &VehicleData::Id), Field("SlotType", &VehicleData::SlotType),
                          Field("MoveSpeed", &VehicleData::MoveSpeed)};
    }
};

} // namespace cfg

/*
 * Builds a vehicle row by handing the defaulted object to the field reader.
 */
#include "config/VehicleData.h"

#include "config/RecordReader.h"

namespace cfg {

VehicleData::VehicleData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg

/*
 * Builds a road row by handing the defaulted object to the field reader.
 */
#include "config/homeland/RoadData.h"

#include "config/RecordReader.h"

namespace cfg::Homeland {

RoadData::RoadData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg::Homeland

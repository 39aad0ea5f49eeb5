/*
 * Both constructors leave the work to the shared field reader, which receives the object with its
 * members at their defaults.
 */
#include "config/homeland/BuildingData.h"

#include "config/RecordReader.h"

namespace cfg::Homeland {

BuildingLevelData::BuildingLevelData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
BuildingData::BuildingData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg::Homeland

/*
 * Both constructors pass the defaulted object to the shared field reader and do nothing else.
 */
#include "config/homeland/FarmData.h"

#include "config/RecordReader.h"

namespace cfg::Homeland {

FarmIncomeLevelData::FarmIncomeLevelData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
FarmData::FarmData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg::Homeland

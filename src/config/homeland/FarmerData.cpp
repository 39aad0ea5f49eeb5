/*
 * Both constructors pass the defaulted object to the shared field reader and do nothing else.
 */
#include "config/homeland/FarmerData.h"

#include "config/RecordReader.h"

namespace cfg::Homeland {

FarmerLevelData::FarmerLevelData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
FarmerData::FarmerData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg::Homeland

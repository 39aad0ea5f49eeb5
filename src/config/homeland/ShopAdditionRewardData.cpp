/*
 * Builds the reward row by handing the defaulted object to the shared field reader.
 */
#include "config/homeland/ShopAdditionRewardData.h"

#include "config/RecordReader.h"

namespace cfg::Homeland {

ShopAdditionRewardData::ShopAdditionRewardData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg::Homeland

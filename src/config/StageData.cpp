/*
 * Fills the stage record from JSON through its Fields list.
 */
#include "config/StageData.h"

#include "config/RecordReader.h"

namespace cfg {

StageData::StageData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg

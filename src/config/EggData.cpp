/*
 * Builds an egg record by passing its JSON node to ReadFields.
 */
#include "config/EggData.h"

#include "config/RecordReader.h"

namespace cfg {

EggData::EggData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg

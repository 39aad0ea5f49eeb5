/*
 * Builds gifts and turntables from JSON through the shared field reader, driven by each type's
 * Fields list.
 */
#include "config/InsertAdTurntableData.h"

#include "config/RecordReader.h"

namespace cfg {

InsertAdGiftData::InsertAdGiftData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
InsertAdTurntableData::InsertAdTurntableData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg

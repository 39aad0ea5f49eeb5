/*
 * Fills benches and lines from JSON by handing their Fields lists to the shared reader.
 */
#include "config/ProductionLineData.h"

#include "config/RecordReader.h"

namespace cfg {

WorkbenchData::WorkbenchData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
ProductionLineData::ProductionLineData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg

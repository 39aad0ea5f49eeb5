/*
 * Constructs the four shop records, each passing itself and its node to ReadFields; the body runs
 * after the member initialisers, so reading starts from those defaults.
 */
#include "config/EggShopLevelData.h"

#include "config/RecordReader.h"

namespace cfg {

AdditionWeightData::AdditionWeightData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
QualityWeightData::QualityWeightData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
EggRefreshData::EggRefreshData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
EggShopLevelData::EggShopLevelData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg

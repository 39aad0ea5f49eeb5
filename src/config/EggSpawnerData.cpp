/*
 * Constructs the spawner and level records by passing each one's node to ReadFields.
 */
#include "config/EggSpawnerData.h"

#include "config/RecordReader.h"

namespace cfg {

EggSpawnerLevelData::EggSpawnerLevelData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
EggSpawnerData::EggSpawnerData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg

/*
 * Constructs a star map row by passing its node to ReadFields.
 */
#include "config/EggSpawnerLevelStarMapData.h"

#include "config/RecordReader.h"

namespace cfg {

EggSpawnerLevelStarMapData::EggSpawnerLevelStarMapData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg

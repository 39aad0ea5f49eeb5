#pragma once
// The game's particle effects by name; the effect table on EffectManager maps each to a template.
#include "platform/lang/TypeName.h"

#include <cstdint>

namespace Utility {

enum class EnumEffectType : std::int32_t {
    None = 0,
    UnlockWorkbench = 1,
    SpawnerLevelUp = 2,
    EggShopLevelUp = 3,
    MaxLevelSpawner = 4,
};
HATCH_ENUM_NAMES(EnumEffectType, None, UnlockWorkbench, SpawnerLevelUp, EggShopLevelUp, MaxLevelSpawner)

} // namespace Utility

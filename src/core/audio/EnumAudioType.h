#pragma once
// The game's sounds by name; the audio table on AudioManager maps each to its clip.
#include "platform/lang/TypeName.h"

#include <cstdint>

namespace Utility {

enum class EnumAudioType : std::int32_t {
    None = 0,
    BuyEgg = 1,
    PullUpBox = 2,
    PutEgg = 3,
    SellBox = 4,
    EggSpawnerLevelUp = 5,
    PayMoney = 6,
    GetMoney = 7,
    TaskComplete = 8,
    Music_Bg = 10000,
};
HATCH_ENUM_NAMES(EnumAudioType, None, BuyEgg, PullUpBox, PutEgg, SellBox, EggSpawnerLevelUp, PayMoney, GetMoney,
                 TaskComplete, Music_Bg)

} // namespace Utility

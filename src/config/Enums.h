#pragma once
// The enumerations of the design data. Tables store them as numbers and never check them against
// the members, so a value may have no name: EnumToString then gives the number ("7").
// The member names double as texts and resource names ("Fonts/Rare", "Prefabs/Eggs/Ringmoo_Gold"):
// EnumToString(EnumQuality::Rare) gives "Rare" (platform/lang/TypeName.h).
#include "platform/lang/TypeName.h"

namespace cfg {

enum class EnumEggType : int {
    None = 0,
    TestEgg = 1,
    Wimblewomp = 2,
    Drumbleknock = 3,
    Flushmonger = 4,
    Skrondle67 = 9,
    Chillhump = 10,
    Frostpatter = 11,
    Peelfinnet = 12,
    Tuffletop = 13,
    Frothstalker = 14,
    Ringmoo = 15,
    Thistlehum = 16,
    Pricklemaw = 17,
    Twirlcowl = 18,
    Rumblejaw = 19,
    Mashworth = 20,
    Chirpberry = 21,
};

enum class EnumAddition : int { None = 0, Gold = 1 };

enum class EnumQuality : int {
    None = 0,
    Common = 1,
    Rare = 2,
    Epic = 3,
    Corrupted = 4,
    Legendary = 5,
    Mythic = 6,
    Sigma = 7,
};

enum class EnumPlayerSlot : int { Walk = 0, BalanceCar = 1 };

enum class EnumInsertAdGiftType : int { Money = 0, Egg = 1 };

HATCH_ENUM_NAMES(EnumEggType, None, TestEgg, Wimblewomp, Drumbleknock, Flushmonger, Skrondle67, Chillhump,
                 Frostpatter, Peelfinnet, Tuffletop, Frothstalker, Ringmoo, Thistlehum, Pricklemaw, Twirlcowl,
                 Rumblejaw, Mashworth, Chirpberry)
HATCH_ENUM_NAMES(EnumAddition, None, Gold)
HATCH_ENUM_NAMES(EnumQuality, None, Common, Rare, Epic, Corrupted, Legendary, Mythic, Sigma)
HATCH_ENUM_NAMES(EnumPlayerSlot, Walk, BalanceCar)
HATCH_ENUM_NAMES(EnumInsertAdGiftType, Money, Egg)

} // namespace cfg

#pragma once
// One bag slot's record: what kind of item, its id, egg type, variant and spawner level. The
// object in the player's hand is made from it again whenever the slot is selected, so a record
// is never changed once made.
#include "config/Enums.h"
#include "platform/lang/TypeName.h"

#include <array>
#include <memory>
#include <string>

namespace GameLogic::Bag {

enum class EnumBagItemType : int { Egg = 0, EggSpawner = 1 };
HATCH_ENUM_NAMES(EnumBagItemType, Egg, EggSpawner)

class BagItem {
public:
    EnumBagItemType ItemType = EnumBagItemType::Egg;
    // The egg's or spawner's id; the same id makes the same item again.
    int Id = 0;
    cfg::EnumEggType EggType = cfg::EnumEggType::None;
    cfg::EnumAddition Addition = cfg::EnumAddition::None;
    // The spawner's level; 0 for eggs.
    int Level = 0;

    template <class V> void Fields(V& v) {
        v("ItemType", ItemType);
        v("Id", Id);
        v("EggType", EggType);
        v("Addition", Addition);
        v("Level", Level);
    }

    std::string ToString() const;
};

inline constexpr int BagCapacity = 10;
// The slots; an empty slot is none.
using BagItems = std::array<std::shared_ptr<BagItem>, BagCapacity>;

} // namespace GameLogic::Bag

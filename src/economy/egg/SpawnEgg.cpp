/*
 * Holds one small egg's type, addition and price; Init overwrites all three because a pooled egg
 * still carries those of its last use.
 */
#include "economy/egg/SpawnEgg.h"

#include "platform/engine/Transform.h"

HATCH_REGISTER_COMPONENT(GameLogic::Egg::SpawnEgg);

namespace GameLogic::Egg {

SpawnEgg::~SpawnEgg() = default;

void SpawnEgg::Awake() {
    _initialScale = transform()->localScale();
}

void SpawnEgg::Init(cfg::EnumEggType type, cfg::EnumAddition addition, const BigInteger& price,
                    bool isSpawnByMaxLevelSpawner) {
    _type = type;
    _addition = addition;
    _price = price;
    // Undoes any scaling left from an earlier use.
    if (!isSpawnByMaxLevelSpawner) transform()->SetLocalScale(_initialScale);
}

} // namespace GameLogic::Egg

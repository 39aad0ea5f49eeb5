/*
 * Draws a template into _prefab, then passes a null obj so that PoolCreator spawns from that
 * stored template instead of taking a new one.
 */
#include "core/components/RandomCreator.h"

#include "core/util/ExtendFunction.h"

HATCH_REGISTER_COMPONENT(RandomCreator);

RandomCreator::~RandomCreator() = default;

bool RandomCreator::TryRandomSpawn(GameObject*& clone) {
    clone = nullptr;
    if (_lstRandom.empty()) {
        _prefab = nullptr;
        return false;
    }
    Ref<GameObject> chosen;
    ExtendFunction::TryRandom(&_lstRandom, chosen);
    _prefab = chosen;
    return PoolCreator::TrySpawn(clone, nullptr, nullptr);
}

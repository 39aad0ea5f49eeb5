#include "core/components/RandomCreator.h"

HATCH_REGISTER_COMPONENT(RandomCreator);

RandomCreator::~RandomCreator() = default;

bool RandomCreator::TryRandomSpawn(GameObject*& clone) {
    clone = nullptr;
    if (_lstRandom.empty()) {
        _prefab = nullptr;
        return false;
    }
    std::uniform_int_distribution<std::size_t> pick(0, _lstRandom.size() - 1);
    _prefab = _lstRandom[pick(_random)];
    return PoolCreator::TrySpawn(clone, nullptr, nullptr);
}

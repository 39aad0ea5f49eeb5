#pragma once
// A pooled creator whose template is drawn at random from a list for each spawn.
#include "core/components/PoolCreator.h"

#include <cstdint>
#include <random>
#include <vector>

class RandomCreator : public PoolCreator {
public:
    HATCH_FIELDS(PoolCreator, _lstRandom)
    ~RandomCreator() override;

    // A uniformly chosen template becomes the template, then spawns at the top level. An empty
    // list clears the template and answers false.
    bool TryRandomSpawn(GameObject*& clone);
    void SetRandomSeed(std::uint32_t seed) { _random.seed(seed); }

protected:
    std::vector<Ref<GameObject>> _lstRandom;

private:
    std::mt19937 _random{std::random_device{}()};
};

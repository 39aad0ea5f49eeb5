#pragma once
// A pooled creator whose template is drawn at random from a list for each spawn.
#include "core/components/PoolCreator.h"

#include <vector>

class RandomCreator : public PoolCreator {
public:
    HATCH_FIELDS(PoolCreator, _lstRandom)
    ~RandomCreator() override;

    // A uniformly chosen template becomes the template, then spawns at the top level. An empty
    // list clears the template and answers false. Draws from the engine's shared random source.
    bool TryRandomSpawn(GameObject*& clone);

protected:
    std::vector<Ref<GameObject>> _lstRandom;
};

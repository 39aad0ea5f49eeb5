#pragma once
// A creator that takes its copies from the scene-object pool that serves the template, and falls
// back to instantiating when no pool serves it (or the pool it found has gone).
#include "core/components/BaseCreator.h"
#include "platform/pool/GameObjectPool.h"

#include <unordered_map>

class PoolCreator : public BaseCreator {
public:
    ~PoolCreator() override;

    // A given `obj` becomes the template for this and every later spawn.
    bool TrySpawn(GameObject*& clone, GameObject* obj, Transform* parent) override;
    // Back to the template's pool, else to the pool that made the clone, else destroyed; at once.
    void Despawn(GameObject* clone) override;

protected:
    // Pools already found, by template; filled on demand.
    std::unordered_map<ObjectId, Ref<GameObjectPool>> _dicPools;

private:
    // The remembered pool of the template (none when it was never found or has gone).
    GameObjectPool* KnownPool(const GameObject* prefab) const;
};

#include "core/components/PoolCreator.h"

HATCH_REGISTER_COMPONENT(PoolCreator);

PoolCreator::~PoolCreator() = default;

GameObjectPool* PoolCreator::KnownPool(const GameObject* prefab) const {
    if (prefab == nullptr) return nullptr;
    const auto it = _dicPools.find(prefab->GetInstanceID());
    return it != _dicPools.end() ? it->second.get() : nullptr;
}

bool PoolCreator::TrySpawn(GameObject*& clone, GameObject* obj, Transform* parent) {
    clone = nullptr;
    if (Object::IsAlive(obj)) _prefab = obj;
    GameObject* prefab = _prefab.get();
    if (prefab != nullptr && _dicPools.find(prefab->GetInstanceID()) == _dicPools.end())
        if (GameObjectPool* found = GameObjectPool::FindPoolByPrefab(prefab))
            _dicPools.emplace(prefab->GetInstanceID(), Ref<GameObjectPool>(found));
    // A pool found once and destroyed since is bypassed.
    if (GameObjectPool* pool = KnownPool(prefab)) return pool->TrySpawn(parent, clone);
    return BaseCreator::TrySpawn(clone, obj, parent);
}

void PoolCreator::Despawn(GameObject* clone) {
    if (!Object::IsAlive(clone)) return;
    const GameObject* prefab = _prefab.get();
    // The name alone could send a same-named clone of another template to the wrong pool, which
    // would refuse it and leave it in the scene: the pool must also own it.
    if (prefab != nullptr && clone->name() == prefab->name())
        if (GameObjectPool* pool = KnownPool(prefab); pool != nullptr && pool->Owns(clone)) {
            pool->Despawn(clone);
            return;
        }
    if (GameObjectPool* maker = GameObjectPool::FindPoolByInstance(clone)) {
        maker->Despawn(clone);
        return;
    }
    BaseCreator::Despawn(clone);
}

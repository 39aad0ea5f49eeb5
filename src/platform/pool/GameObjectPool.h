#pragma once
// The scene-object pool: one pool serves one template. Spawning hands out an idle instance (or a
// new copy) under a parent; despawning takes an instance back, at once or after a delay of game
// time, and keeps it as an inactive child of the pool's object until it is spawned again.
// Instances bear the template's name (no "(Clone)"), so code can match them to their template.
//
//   GameObjectPool* pool = GameObjectPool::FindPoolByPrefab(coinTemplate);
//   GameObject* coin = nullptr;
//   if (pool && pool->TrySpawn(pileTransform, coin)) ...;   // the template's pose, local to the pile
//   GameObjectPool::FindPoolByInstance(coin)->Despawn(coin);
//
// A pool is a component, so it can be placed in a scene ({"type": "GameObjectPool", "fields":
// {"prefab": {"asset": "Prefabs/Coin"}, "preload": 20}}) or made by code with Create. A pool
// that has been destroyed is gone from the finders; its idle instances go with its object, the
// ones handed out stay in the scene. Main thread only.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"

#include <vector>

class GameObjectPool : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, prefab, preload)
    ~GameObjectPool() override;

    // A pool on a new object named "Pool (<template name>)", holding `preload` idle instances.
    // nullptr (and an error line) without a template.
    static GameObjectPool* Create(GameObject* prefab, int preload = 0, Transform* parent = nullptr);

    // The live pool that serves this template, or the one that handed out this instance.
    static GameObjectPool* FindPoolByPrefab(const GameObject* prefab);
    static GameObjectPool* FindPoolByInstance(const GameObject* instance);

    GameObject* Prefab() const { return prefab.get(); }
    // Only while the pool holds no instances; otherwise refused with an error line.
    void SetPrefab(GameObject* value);

    // An instance under `parent` (top level when none) with the template's pose taken as local;
    // false, and `clone` nullptr, when the pool has no template.
    bool TrySpawn(Transform* parent, GameObject*& clone);
    GameObject* Spawn(Transform* parent = nullptr);
    // The same at a world pose.
    GameObject* Spawn(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);

    // Takes an instance back at once, or after `delay` seconds of game time, counted while the
    // pool's object is active (a later call for the same instance replaces the earlier delay).
    // Null or destroyed instances are ignored; one that is already idle, or not from this pool,
    // is refused with an error line.
    void Despawn(GameObject* clone, float delay = 0.f);
    void DespawnAll();

    // Makes idle instances until the pool holds `count` in all (handed out ones included).
    void Preload(int count);

    bool Owns(const GameObject* instance) const;
    bool IsSpawned(const GameObject* instance) const;
    int spawnedCount() const;
    int despawnedCount() const;
    int totalCount() const { return spawnedCount() + despawnedCount(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Delayed {
        Ref<GameObject> instance;
        float remaining = 0.f;
    };

    GameObject* MakeInstance();
    GameObject* Spawn(const Vector3& position, const Quaternion& rotation, Transform* parent, bool local);
    void DespawnNow(GameObject* instance);
    void Prune() const;

    Ref<GameObject> prefab;
    int preload = 0;
    mutable std::vector<Ref<GameObject>> spawned_;
    mutable std::vector<Ref<GameObject>> idle_;
    std::vector<Delayed> delayed_;
};

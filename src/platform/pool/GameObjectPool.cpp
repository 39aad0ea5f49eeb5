/*
 * Each pool keeps its instances in two lists, spawned_ and idle_, and moves them between the two.
 * Spawn takes from idle_ or makes a new copy; Despawn returns an instance through DespawnNow, at
 * once or when Update has counted its delay down. Awake enters the pool in a static list that the
 * two finders search, and OnDestroy takes it out. The lists hold references that turn null once
 * their object is gone, so they are pruned before being counted or reused.
 */
#include "platform/pool/GameObjectPool.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT(GameObjectPool);

// Defined here so that code using the type also links its registration.
GameObjectPool::~GameObjectPool() = default;

namespace {

std::vector<Ref<GameObjectPool>>& Pools() {
    static std::vector<Ref<GameObjectPool>> pools;
    return pools;
}

// A null pointer would match any entry whose object is gone, which is why Owns and IsSpawned rule
// out null first.
bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* g) {
    return std::any_of(list.begin(), list.end(), [g](const Ref<GameObject>& r) { return r.get() == g; });
}

void Remove(std::vector<Ref<GameObject>>& list, const GameObject* g) {
    std::erase_if(list, [g](const Ref<GameObject>& r) { return r.get() == g; });
}

std::string NameOf(const GameObject* g) { return g != nullptr ? g->name() : std::string("none"); }

} // namespace

GameObjectPool* GameObjectPool::Create(GameObject* prefab, int preload, Transform* parent) {
    if (!Object::IsAlive(prefab)) {
        Debug::LogError("GameObjectPool: cannot make a pool without a template");
        return nullptr;
    }
    GameObject* host = GameObject::Create("Pool (" + prefab->name() + ")");
    if (parent != nullptr) host->transform()->SetParent(parent, false);
    auto* pool = host->AddComponent<GameObjectPool>();
    pool->prefab = prefab;
    // The preload field stays 0 on this path, so Awake makes no instances of its own; they are
    // made here, once the template is set.
    pool->Preload(preload);
    return pool;
}

// When several pools serve the same template, the one that woke first is returned.
GameObjectPool* GameObjectPool::FindPoolByPrefab(const GameObject* prefab) {
    if (prefab == nullptr) return nullptr;
    for (const auto& r : Pools())
        if (GameObjectPool* p = r.get(); p != nullptr && p->prefab.get() == prefab) return p;
    return nullptr;
}

GameObjectPool* GameObjectPool::FindPoolByInstance(const GameObject* instance) {
    if (instance == nullptr) return nullptr;
    for (const auto& r : Pools())
        if (GameObjectPool* p = r.get(); p != nullptr && p->Owns(instance)) return p;
    return nullptr;
}

void GameObjectPool::SetPrefab(GameObject* value) {
    if (value == prefab.get()) return;
    // totalCount prunes first, so instances destroyed elsewhere do not block a change of template.
    if (totalCount() > 0) {
        Debug::LogError("GameObjectPool: " + name() + " already holds instances of " + NameOf(prefab.get()) +
                        "; its template stays");
        return;
    }
    prefab = value;
}

// The lists are mutable so that the const counters can drop dead entries before they count.
// Entries in delayed_ are left for Update to clear.
void GameObjectPool::Prune() const {
    std::erase_if(spawned_, [](const Ref<GameObject>& r) { return r.get() == nullptr; });
    std::erase_if(idle_, [](const Ref<GameObject>& r) { return r.get() == nullptr; });
}

bool GameObjectPool::Owns(const GameObject* instance) const {
    return instance != nullptr && (Contains(spawned_, instance) || Contains(idle_, instance));
}

bool GameObjectPool::IsSpawned(const GameObject* instance) const {
    return instance != nullptr && Contains(spawned_, instance);
}

int GameObjectPool::spawnedCount() const {
    Prune();
    return static_cast<int>(spawned_.size());
}

int GameObjectPool::despawnedCount() const {
    Prune();
    return static_cast<int>(idle_.size());
}

GameObject* GameObjectPool::MakeInstance() {
    GameObject* copy = Object::Instantiate(prefab.get(), transform(), false);
    if (copy != nullptr) copy->SetName(prefab->name());
    return copy;
}

bool GameObjectPool::TrySpawn(Transform* parent, GameObject*& clone) {
    clone = Spawn(parent);
    return clone != nullptr;
}

GameObject* GameObjectPool::Spawn(Transform* parent) {
    const GameObject* original = prefab.get();
    if (original == nullptr) {
        Debug::LogError("GameObjectPool: " + name() + " has no template to spawn");
        return nullptr;
    }
    const Transform* pose = original->transform();
    return Spawn(pose->localPosition(), pose->localRotation(), parent, true);
}

GameObject* GameObjectPool::Spawn(const Vector3& position, const Quaternion& rotation, Transform* parent) {
    // The private overload uses the template without checking it, so both public ones must reject
    // a missing template themselves.
    if (prefab.get() == nullptr) {
        Debug::LogError("GameObjectPool: " + name() + " has no template to spawn");
        return nullptr;
    }
    return Spawn(position, rotation, parent, false);
}

// The pose is set before the instance wakes or is enabled, so its scripts see where they are.
GameObject* GameObjectPool::Spawn(const Vector3& position, const Quaternion& rotation, Transform* parent, bool local) {
    // Without this, the last idle entry could be a destroyed object, and the code below would use
    // a null pointer.
    Prune();
    GameObject* instance = nullptr;
    if (!idle_.empty()) {
        // The most recently returned instance goes out first: after A, B and C come back in that
        // order, the next spawn yields C.
        instance = idle_.back().get();
        idle_.pop_back();
        Transform* t = instance->transform();
        t->SetParent(parent, false);
        // The last user may have rescaled the instance. Scale, pose, parent and active state are
        // the only things set here; anything else its scripts changed carries over to the next
        // use.
        t->SetLocalScale(prefab->transform()->localScale());
        if (local) {
            t->SetLocalPosition(position);
            t->SetLocalRotation(rotation);
        } else {
            t->SetPositionAndRotation(position, rotation);
        }
        // Listed before activation, so a script that runs on being enabled can already find its
        // pool or despawn itself.
        spawned_.emplace_back(instance);
        instance->SetActive(true);
        return instance;
    }
    instance = local ? Object::Instantiate(prefab.get(), parent, false)
                     : Object::Instantiate(prefab.get(), position, rotation, parent);
    if (instance == nullptr) return nullptr;
    instance->SetName(prefab->name());
    spawned_.emplace_back(instance);
    // A copy of an inactive template starts inactive, but a spawned instance has to be active, as
    // on the reuse path.
    if (!instance->activeSelf()) instance->SetActive(true);
    return instance;
}

void GameObjectPool::Despawn(GameObject* clone, float delay) {
    if (!Object::IsAlive(clone)) return;
    if (Contains(idle_, clone)) {
        Debug::LogError("GameObjectPool: " + clone->name() + " is already back in " + name());
        return;
    }
    if (!Contains(spawned_, clone)) {
        Debug::LogError("GameObjectPool: " + clone->name() + " was not spawned by " + name());
        return;
    }
    // Any earlier delay is dropped, even when this call acts at once. Despawn(c, 5) followed by
    // Despawn(c, 1) leaves one entry, with 1 second to go.
    std::erase_if(delayed_, [clone](const Delayed& d) { return d.instance.get() == clone; });
    if (delay > 0.f) {
        delayed_.push_back(Delayed{Ref<GameObject>(clone), delay});
        return;
    }
    DespawnNow(clone);
}

// Expects a live instance that is in spawned_, because it is added to idle_ with no check for
// duplicates, and an instance listed twice could be handed out twice.
void GameObjectPool::DespawnNow(GameObject* instance) {
    // Until the last step the instance is in neither list, so a script reacting to the
    // deactivation cannot have it spawned again halfway through.
    Remove(spawned_, instance);
    std::erase_if(delayed_, [instance](const Delayed& d) { return d.instance.get() == instance; });
    instance->SetActive(false);
    instance->transform()->SetParent(transform(), false);
    idle_.emplace_back(instance);
}

void GameObjectPool::DespawnAll() {
    Prune();
    // Iterates over a copy because DespawnNow erases from spawned_, which would invalidate the
    // loop's iterators.
    const auto spawned = spawned_;
    for (const auto& r : spawned)
        if (GameObject* g = r.get()) DespawnNow(g);
}

void GameObjectPool::Preload(int count) {
    if (prefab.get() == nullptr) {
        if (count > 0) Debug::LogError("GameObjectPool: " + name() + " has no template to preload");
        return;
    }
    // Handed out instances count too: with 3 out and 2 idle, Preload(8) makes 3 more, and
    // Preload(5) makes none.
    while (totalCount() < count) {
        GameObject* instance = MakeInstance();
        // If copying fails the count cannot grow, so carrying on would loop forever.
        if (instance == nullptr) return;
        instance->SetActive(false);
        idle_.emplace_back(instance);
    }
}

void GameObjectPool::Awake() {
    auto& pools = Pools();
    std::erase_if(pools, [](const Ref<GameObjectPool>& r) { return r.get() == nullptr; });
    pools.emplace_back(this);
    // Serves pools whose fields were filled in before they woke, such as those placed in a scene.
    if (preload > 0) Preload(preload);
}

void GameObjectPool::Update() {
    if (delayed_.empty()) return;
    const float dt = Time::deltaTime();
    // Due instances are gathered first and despawned last, since DespawnNow edits delayed_ and
    // would disturb a loop over it. With 0.05 s left and frames of 0.016 s, the remainder runs
    // 0.034, 0.018, 0.002, -0.014, so the instance returns on the fourth frame.
    std::vector<Ref<GameObject>> due;
    for (Delayed& d : delayed_) {
        d.remaining -= dt;
        if (d.remaining <= 0.f) due.push_back(d.instance);
    }
    std::erase_if(delayed_, [](const Delayed& d) { return d.remaining <= 0.f || d.instance.get() == nullptr; });
    // Checked again because despawning one instance may run scripts that destroy or return another
    // one in this batch.
    for (const auto& r : due)
        if (GameObject* g = r.get(); g != nullptr && Contains(spawned_, g)) DespawnNow(g);
}

void GameObjectPool::OnDestroy() {
    std::erase_if(Pools(), [this](const Ref<GameObjectPool>& r) { return r.get() == nullptr || r.get() == this; });
}

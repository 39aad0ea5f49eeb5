/*
 * Plays effects from pools kept in the effect table. Awake builds a pool per entry; PlayEffect
 * finds the entry by type, takes an instance, places it and may set a timer; RecycleEffect, called
 * by that timer or by the user of the effect, gives the instance back. The pool's callbacks switch
 * instances on and off and bring them home under the manager's object. Objects are held as Ref and
 * tested before use, since the scene may destroy them at any time.
 */
#include "core/audio/EffectManager.h"

#include "library/TimeManager.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <exception>

HATCH_REGISTER_COMPONENT(Utility::EffectManager);

namespace Utility {

void EffectManager::Awake() {
    // Must precede the base Awake, so that the base runs with the flag already set.
    _isHegemony = true;
    SingletonMonoBase::Awake();
    // Without this return, a duplicate manager would build pools that nobody plays from.
    if (inst() != this) return; // a second copy: it is on its way out
    // An entry without a prefab gets a null pool, which PlayEffect later reports. Entries added
    // after this point have no pool until one is assigned.
    for (EffectSet& set : _effectSets) set.pool = InitPool(set.prefab.get());
}

std::shared_ptr<EffectPool> EffectManager::InitPool(GameObject* prefab, int size) {
    (void)size;
    if (prefab == nullptr) {
        Debug::LogError("prefab is null");
        return nullptr;
    }
    // The callbacks below copy these two handles instead of capturing the manager, so they do not
    // depend on a raw pointer to it.
    Ref<GameObject> original = prefab;
    Ref<Transform> home = transform();
    // May return an empty Ref when instantiation fails; PlayEffect checks for that.
    auto create = [original, home]() -> Ref<GameObject> {
        GameObject* instance = Object::Instantiate(original.get());
        if (instance != nullptr) instance->transform()->SetParent(home.get());
        return instance;
    };
    auto onGet = [](Ref<GameObject>& instance) {
        if (GameObject* g = instance.get()) g->SetActive(true);
    };
    auto onRelease = [original, home](Ref<GameObject>& instance) {
        GameObject* g = instance.get();
        if (g == nullptr) return;
        // Switched off before it is moved, so the instance is not active while it is being put
        // away.
        g->SetActive(false);
        g->transform()->SetParent(home.get(), true);
        // Done after the reparenting, so a scale changed by the user or by the move is overwritten
        // and the next use starts at the template's scale. Skipped if the template is gone.
        if (const GameObject* p = original.get()) g->transform()->SetLocalScale(p->transform()->localScale());
    };
    auto onDestroy = [](Ref<GameObject>& instance) {
        if (GameObject* g = instance.get()) Object::Destroy(g);
    };
    return std::make_shared<EffectPool>(create, onGet, onRelease, onDestroy, true, 10, 10000);
}

// Returns the first match, so a later entry with the same type is not reached. It logs nothing and
// leaves that to the caller. The pointer goes stale if _effectSets is resized.
EffectSet* EffectManager::GetEffectSet(EnumEffectType type) {
    for (EffectSet& set : _effectSets)
        if (set.type == type) return &set;
    return nullptr;
}

GameObject* EffectManager::PlayEffect(EnumEffectType type, const Vector3& pos, bool isAutoRecycle) {
    if (type == EnumEffectType::None) return nullptr;
    EffectSet* set = GetEffectSet(type);
    if (set == nullptr || set->pool == nullptr) {
        Debug::LogError(Format("EffectType {0} has no effect to play", type));
        return nullptr;
    }
    // An idle instance destroyed behind the pool's back is dropped for a fresh one.
    GameObject* instance = nullptr;
    // The count is read once, which bounds the loop. With 3 instances known to the pool there are
    // 4 tries: enough to discard 3 dead ones and make a new one. If instantiation keeps failing,
    // the loop ends instead of spinning.
    for (int tries = set->pool->CountAll() + 1; instance == nullptr && tries > 0; --tries)
        instance = set->pool->Get().get();
    if (instance == nullptr) {
        Debug::LogError(Format("EffectType {0} could not make an instance", type));
        return nullptr;
    }
    instance->transform()->SetPosition(pos);
    // Without auto recycle, the caller must hand the instance to RecycleEffect with this same
    // type, or it stays out of the pool.
    if (isAutoRecycle) {
        Ref<EffectManager> self = this;
        Ref<GameObject> handed = instance;
        // The timer may outlive both the manager and the instance. The callback therefore holds
        // Refs: it does nothing if the manager is gone, and RecycleEffect ignores a destroyed
        // instance.
        VorLabs::TimeManager::Add(set->lifeTime, Action<>([self, handed, type] {
                                      EffectManager* manager = self.get();
                                      if (manager != nullptr) manager->RecycleEffect(type, handed);
                                  }),
                                  false);
    }
    return instance;
}

// The pool is chosen by type alone, so pass the type the instance was played with; another type
// would send it to the wrong pool.
void EffectManager::RecycleEffect(EnumEffectType type, const Ref<GameObject>& effect) {
    if (effect.get() == nullptr) return;
    EffectSet* set = GetEffectSet(type);
    if (set == nullptr || set->pool == nullptr) return;
    // Release can throw; catching here turns that into an error line, so it does not escape into
    // the timer that called.
    try {
        set->pool->Release(effect);
    } catch (const std::exception& e) {
        Debug::LogError(Format("RecycleEffect {0}: {1}", type, e.what()));
    }
}

} // namespace Utility

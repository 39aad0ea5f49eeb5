#pragma once
// Pooled particle effects by EnumEffectType: one pool per entry of the effect table, built when
// the manager wakes. Idle instances are inactive children of the manager's object. An exclusive
// component singleton of the first scene, living across scene loads.
//
//   GameObject* fx = Utility::EffectManager::inst()->PlayEffect(EnumEffectType::UnlockWorkbench, pos, true);
//   // with isAutoRecycle the instance goes back after its lifeTime; never recycle it yourself.
#include "core/audio/EnumEffectType.h"
#include "library/SingletonMonoBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/ObjectPool.h"

#include <memory>
#include <vector>

namespace Utility {

using EffectPool = ObjectPool<Ref<GameObject>>;

struct EffectSet {
    EnumEffectType type = EnumEffectType::None;
    Ref<GameObject> prefab;
    float lifeTime = 5.f;
    std::int32_t poolSize = 10;
    std::shared_ptr<EffectPool> pool; // made at wake
    HATCH_STRUCT_FIELDS(type, prefab, lifeTime, poolSize)
};

class EffectManager : public VorLabs::SingletonMonoBase<EffectManager> {
public:
    HATCH_FIELDS(MonoBehaviour, _effectSets)

    // An instance of the type's effect at the world position; nullptr for None, and nullptr with
    // an error line for a type that has no pool.
    GameObject* PlayEffect(EnumEffectType type, const Vector3& pos, bool isAutoRecycle);
    // Gives a live instance back to its type's pool; a destroyed one is ignored.
    void RecycleEffect(EnumEffectType type, const Ref<GameObject>& effect);
    EffectSet* GetEffectSet(EnumEffectType type);
    // nullptr (and the error "prefab is null") without a template; `size` is not used.
    std::shared_ptr<EffectPool> InitPool(GameObject* prefab, int size = 10);

    void Awake() override;

    // The effect table, set on the scene object (or by code before the object wakes).
    std::vector<EffectSet> _effectSets;
};

} // namespace Utility

/*
 * Creates shop eggs and pooled small eggs from prefabs whose paths are built from type and
 * addition. CreateEgg joins a prefab with its table row and draws an id from a counter that is
 * loaded in the constructor and written out through GetSaveData. Small eggs take another path:
 * GetSpawnEgg finds or builds the pool for their kind, takes one and initialises it, and
 * RecycleSpawnEgg uses the egg's own type and addition to return it to the same pool.
 */
#include "economy/egg/EggFactory.h"

#include "config/ConfigManager.h"
#include "core/save/SaveManager.h"
#include "economy/egg/Egg.h"
#include "economy/egg/SpawnEgg.h"
#include "framework/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics/Collider.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

namespace GameLogic::Egg {

std::string EggKindPath(std::string_view prefix, cfg::EnumEggType type, cfg::EnumAddition addition) {
    std::string path(prefix);
    path += EnumToString(type);
    // With prefix "Prefabs/Eggs/", type name A and addition name B the result is
    // "Prefabs/Eggs/A_B"; with addition None it is "Prefabs/Eggs/A". Asset names have to follow
    // this pattern to be found.
    if (addition != cfg::EnumAddition::None) path += "_" + EnumToString(addition);
    return path;
}

EggFactory::EggFactory() {
    // Without a record the counter stays at 0, so the first id is 0.
    if (auto record = SaveManager::LoadData<SaveData>(SaveKey)) _eggId = record->eggId;
    // Registered last, so a constructor that throws leaves nothing pointing at it.
    SaveManager::RegisterSaveable(this);
}

EggFactory::~EggFactory() { SaveManager::UnregisterSaveable(this); }

Egg* EggFactory::CreateEgg(cfg::EnumEggType type, cfg::EnumAddition addition, int orderId) {
    GameObject* prefab = Resources::Load<GameObject>(EggKindPath(EGG_PREFAB_PATH, type, addition));
    if (prefab == nullptr) {
        Debug::LogError(Format("未找到 {0} 蛋的预制体", EnumToString(type)));
        return nullptr;
    }
    GameObject* instance = Object::Instantiate(prefab);
    Egg* egg = instance != nullptr ? instance->GetComponent<Egg>() : nullptr;
    const cfg::EggData* row = cfg::ConfigManager::inst().GetEggData(type, addition);
    if (egg == nullptr || row == nullptr) {
        // Nothing half-made is left in the scene.
        if (instance != nullptr) Object::Destroy(instance);
        Debug::LogError(Format(egg == nullptr ? "Egg template without an Egg component: {0}"
                                              : "No egg table row for {0} {1}",
                               EnumToString(type), EnumToString(addition)));
        return nullptr;
    }
    // Drawn only after the prefab, component and row checks, so a failed creation uses up no id.
    // With the counter at 7, an orderId of -1 gives 7 and leaves 8, while an orderId of 3 gives 3
    // and leaves the counter at 7.
    const int id = orderId == -1 ? inst().GetEggId() : orderId;
    egg->Init(id, row->Type, row->Addition, row->Name, row->Quality, row->Price, row->SellPrice, row->IncubationTime);
    Debug::Log(Format("创建蛋: {0} {1} {2} {3}", row->Name, EnumToString(row->Type), EnumToString(row->Addition), id));
    return egg;
}

int EggFactory::GetEggId() {
    const int id = _eggId++;
    // The counter has moved, so it has to be saved again, or a later session could hand out the
    // same id twice.
    _isDirty = true;
    return id;
}

EggFactory::PoolMap& EggFactory::_spawnEggPools() {
    // Never destroyed: the pools live as long as the process and must not outlast the engine's
    // object table in a static destructor.
    static PoolMap* pools = new PoolMap();
    return *pools;
}

EggFactory::SpawnEggPool& EggFactory::GetOrCreateSpawnEggPool(cfg::EnumEggType type, cfg::EnumAddition addition) {
    PoolMap& pools = _spawnEggPools();
    auto it = pools.find({type, addition});
    // The map holds pointers to the pools, so a returned reference stays good when pools for other
    // kinds are added.
    if (it != pools.end()) return *it->second;

    // Type and addition are captured by value because the pool keeps this function and calls it
    // long after the present call has returned.
    auto create = [type, addition]() -> Ref<SpawnEgg> {
        GameObject* prefab = Resources::Load<GameObject>(EggKindPath(SPAWN_EGG_PREFAB_PATH, type, addition));
        if (prefab == nullptr) {
            Debug::LogError(Format("未找到 {0} 蛋的预制体", EnumToString(type)));
            return nullptr;
        }
        GameObject* instance = Object::Instantiate(prefab);
        return instance != nullptr ? instance->GetComponent<SpawnEgg>() : nullptr;
    };
    auto take = [](Ref<SpawnEgg>& ref) {
        SpawnEgg* egg = ref.get();
        if (egg == nullptr) return;
        egg->gameObject()->SetActive(true);
        // A reused egg may still carry constraints or speed from its last use. Clearing them lets
        // it start at rest and free to move, like a new one.
        if (auto* body = egg->GetComponent<Rigidbody>()) {
            body->constraints = RigidbodyConstraints::None;
            body->velocity = Vector3(0.f);
            body->angularVelocity = Vector3(0.f);
        }
        if (auto* collider = egg->GetComponent<Collider>()) collider->SetEnabled(true);
    };
    auto giveBack = [](Ref<SpawnEgg>& ref) {
        SpawnEgg* egg = ref.get();
        if (egg == nullptr) return;
        egg->SetPrice(BigInteger(0));
        // Detached from its holder, so that destroying the holder does not take the idle egg with
        // it.
        egg->transform()->SetParent(nullptr);
        egg->transform()->SetPosition(Vector3(0.f));
        egg->gameObject()->SetActive(false);
    };
    auto destroy = [](Ref<SpawnEgg>& ref) {
        if (SpawnEgg* egg = ref.get()) Object::Destroy(egg->gameObject());
    };
    auto pool = std::make_unique<SpawnEggPool>(create, take, giveBack, destroy, true, 10, 10000);
    return *pools.emplace(std::make_pair(type, addition), std::move(pool)).first->second;
}

SpawnEgg* EggFactory::GetSpawnEgg(cfg::EnumEggType type, cfg::EnumAddition addition, const BigInteger& price,
                                  bool isSpawnByMaxLevelSpawner) {
    SpawnEggPool& pool = GetOrCreateSpawnEggPool(type, addition);
    // Idle eggs may have gone with their scene; those are passed over.
    Ref<SpawnEgg> ref = pool.Get();
    while (ref.get() == nullptr && pool.CountInactive() > 0) ref = pool.Get();
    // A dead reference keeps a nonzero id, so one more Get on the now empty pool builds a new egg.
    // A failed creation returns an empty reference instead and is not tried again, which would
    // only repeat the error.
    if (ref.get() == nullptr && ref.id() != 0) ref = pool.Get();
    SpawnEgg* egg = ref.get();
    if (egg == nullptr) return nullptr;
    egg->Init(type, addition, price, isSpawnByMaxLevelSpawner);
    return egg;
}

void EggFactory::RecycleSpawnEgg(SpawnEgg* egg) {
    if (egg == nullptr) return;
    try {
        // The pool is chosen by what Init stored in the egg, so type and addition must not change
        // while it is out.
        GetOrCreateSpawnEggPool(egg->Type(), egg->Addition()).Release(Ref<SpawnEgg>(egg));
    } catch (const InvalidOperationException& ex) {
        // A second give-back of the same egg changes nothing.
        Debug::LogError(std::string("RecycleSpawnEgg: ") + ex.what());
    }
}

void EggFactory::RecycleSpawnEggForFarm(SpawnEgg* egg) {
    if (egg == nullptr) return;
    Object::Destroy(egg->gameObject());
}

std::string EggFactory::GetEggIconUrl(cfg::EnumEggType type, cfg::EnumAddition addition) {
    return EggKindPath("Sprites/Egg/", type, addition);
}

std::unique_ptr<SaveDataBase> EggFactory::GetSaveData() {
    auto record = Framework::ReferencePool::Acquire<SaveData>();
    // The same key the constructor loads from; the two must stay equal for the counter to survive
    // a restart.
    record->FileName = SaveKey;
    // The next id to hand out, not the last one used, so loading needs no adjustment.
    record->eggId = _eggId;
    return record;
}

} // namespace GameLogic::Egg

/*
 * Builds spawner objects from a type and addition, which choose both the template path and the
 * table row. CreateEggSpawner makes a working, registered spawner, while CreateEggSpawnerForFarm
 * strips the copy down to its looks and leaves the registry alone. Both get their template from
 * LoadSpawnerPrefab, which logs a missing one, so callers only pass the null on.
 */
#include "economy/egg/EggSpawnerFactory.h"

#include "config/ConfigManager.h"
#include "economy/egg/EggFactory.h"
#include "economy/egg/EggSpawner.h"
#include "economy/egg/EggSpawnerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

namespace GameLogic::Egg {

namespace {
GameObject* LoadSpawnerPrefab(cfg::EnumEggType type, cfg::EnumAddition addition) {
    GameObject* prefab =
        Resources::Load<GameObject>(EggKindPath(EggSpawnerFactory::EGG_SPAWNER_PREFAB_PATH, type, addition));
    if (prefab == nullptr) Debug::LogError(Format("未找到 {0} 的预制体", EnumToString(type)));
    return prefab;
}
} // namespace

EggSpawner* EggSpawnerFactory::CreateEggSpawner(cfg::EnumEggType type, cfg::EnumAddition addition, int orderId) {
    GameObject* prefab = LoadSpawnerPrefab(type, addition);
    if (prefab == nullptr) return nullptr;
    const cfg::EggSpawnerData* row = cfg::ConfigManager::inst().GetEggSpawnerData(type, addition);
    GameObject* instance = Object::Instantiate(prefab);
    EggSpawner* spawner = instance != nullptr ? instance->GetComponent<EggSpawner>() : nullptr;
    // A missing component and a missing row share one exit; the component is named first in the
    // error when both are absent.
    if (spawner == nullptr || row == nullptr) {
        // Nothing half-made is left in the scene.
        if (instance != nullptr) Object::Destroy(instance);
        Debug::LogError(Format(spawner == nullptr ? "Spawner template without an EggSpawner component: {0}"
                                                  : "No spawner table row for {0} {1}",
                               EnumToString(type), EnumToString(addition)));
        return nullptr;
    }
    // Init has to come before registration, because the manager lists the spawner under the id
    // that Init stores.
    spawner->Init(orderId, row);
    EggSpawnerManager::inst().AddSpawnerInstance(spawner);
    return spawner;
}

GameObject* EggSpawnerFactory::CreateEggSpawnerForFarm(cfg::EnumEggType type, cfg::EnumAddition addition) {
    GameObject* prefab = LoadSpawnerPrefab(type, addition);
    if (prefab == nullptr) return nullptr;
    GameObject* instance = Object::Instantiate(prefab);
    if (instance == nullptr) return nullptr;
    // Only the behaviour is removed here, so the model stays; the panel below goes with its whole
    // object, texts included.
    if (auto* spawner = instance->GetComponent<EggSpawner>()) Object::Destroy(spawner);
    if (auto* panel = instance->GetComponentInChildren<EggSpawnerInfoPanel>(true))
        Object::Destroy(panel->gameObject());
    return instance;
}

std::string EggSpawnerFactory::GetEggSpawnerIconUrl(cfg::EnumEggType type, cfg::EnumAddition addition) {
    return EggKindPath("Sprites/EggSpawner/", type, addition);
}

} // namespace GameLogic::Egg


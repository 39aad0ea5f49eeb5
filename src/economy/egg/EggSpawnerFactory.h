#pragma once
// Makes spawners from their templates ("Prefabs/EggSpawners/<Type>[_<Addition>]") and spawner
// rows, and registers each with EggSpawnerManager.
#include "config/Enums.h"
#include "library/SingletonBase.h"

#include <string>

class GameObject;

namespace GameLogic::Egg {

class EggSpawner;

class EggSpawnerFactory : public VorLabs::SingletonBase<EggSpawnerFactory> {
public:
    static constexpr const char* EGG_SPAWNER_PREFAB_PATH = "Prefabs/EggSpawners/";

    // A new spawner keeping the egg's id, or none (with an error) when the template or its table
    // row is missing.
    static EggSpawner* CreateEggSpawner(cfg::EnumEggType type, cfg::EnumAddition addition, int orderId);
    // A copy of the template that only looks like a spawner: no spawner behaviour, no panel.
    static GameObject* CreateEggSpawnerForFarm(cfg::EnumEggType type, cfg::EnumAddition addition);
    static std::string GetEggSpawnerIconUrl(cfg::EnumEggType type, cfg::EnumAddition addition);

private:
    friend class VorLabs::SingletonBase<EggSpawnerFactory>;
    EggSpawnerFactory() = default;
};

} // namespace GameLogic::Egg

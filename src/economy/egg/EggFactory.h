#pragma once
// Makes eggs from their templates ("Prefabs/Eggs/<Type>[_<Addition>]") and egg-table rows, hands
// out the id an egg shares with the spawner that hatches from it, and keeps one pool of small
// eggs per (type, addition) for the whole process. The id counter is saved under "EggFactory";
// ids are never handed out twice. Main thread only.
#include "config/Enums.h"
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "library/SingletonBase.h"
#include "platform/engine/Ref.h"
#include "platform/lang/BigInteger.h"
#include "platform/pool/ObjectPool.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace GameLogic::Egg {

class Egg;
class SpawnEgg;

// "<prefix><Type>", followed by "_<Addition>" unless the addition is None.
std::string EggKindPath(std::string_view prefix, cfg::EnumEggType type, cfg::EnumAddition addition);

class EggFactory : public VorLabs::SingletonBase<EggFactory>, public ISaveable {
public:
    static constexpr const char* SaveKey = "EggFactory";
    static constexpr const char* EGG_PREFAB_PATH = "Prefabs/Eggs/";
    static constexpr const char* SPAWN_EGG_PREFAB_PATH = "Prefabs/SpawnEggs/";

    class SaveData : public SaveRecord<SaveData> {
    public:
        int eggId = 0;
        template <class V> void Fields(V& v) { v("eggId", eggId); }
        void Clear() override {
            SaveRecord::Clear();
            eggId = 0;
        }
    };

    using SpawnEggPool = ObjectPool<Ref<SpawnEgg>>;

    ~EggFactory() override;

    // A new egg in state WaitForBuy, or none (with an error) when the template or its table row
    // is missing. An orderId of -1 takes the next id; any other is kept.
    static Egg* CreateEgg(cfg::EnumEggType type, cfg::EnumAddition addition, int orderId);
    // The next id; advances the counter and marks the factory dirty.
    int GetEggId();

    // A small egg from the pool of its kind, initialised, or none when its template is missing.
    static SpawnEgg* GetSpawnEgg(cfg::EnumEggType type, cfg::EnumAddition addition, const BigInteger& price,
                                 bool isSpawnByMaxLevelSpawner);
    // Back to the pool of its own type and addition; none is ignored.
    static void RecycleSpawnEgg(SpawnEgg* egg);
    // The farms' eggs are destroyed, not pooled; none is ignored.
    static void RecycleSpawnEggForFarm(SpawnEgg* egg);
    static std::string GetEggIconUrl(cfg::EnumEggType type, cfg::EnumAddition addition);

    static SpawnEggPool& GetOrCreateSpawnEggPool(cfg::EnumEggType type, cfg::EnumAddition addition);

    int NextEggId() const { return _eggId; }

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

private:
    friend class VorLabs::SingletonBase<EggFactory>;
    EggFactory();

    using PoolMap = std::map<std::pair<cfg::EnumEggType, cfg::EnumAddition>, std::unique_ptr<SpawnEggPool>>;
    static PoolMap& _spawnEggPools();

    int _eggId = 0;
    bool _isDirty = false;
};

} // namespace GameLogic::Egg

#pragma once
// The registry of every spawner the player owns: those with a scene object (on a bench or in the
// hand) and those without one (in the bag), kept with their level, plus the count of small eggs
// spawned so far. Saved under "EggSpawnerManager" (the spawners with an object are recreated by
// their benches). Main thread only.
#include "config/Enums.h"
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "library/SingletonBase.h"
#include "platform/engine/Ref.h"

#include <map>
#include <memory>
#include <optional>

namespace GameLogic::Egg {

class EggSpawner;

struct EggSpawnerInfo {
    int id = 0;
    cfg::EnumEggType type = cfg::EnumEggType::None;
    cfg::EnumAddition addition = cfg::EnumAddition::None;
    int level = 0;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("type", type);
        v("addition", addition);
        v("level", level);
    }
    bool operator==(const EggSpawnerInfo&) const = default;
};

class EggSpawnerManager : public VorLabs::SingletonBase<EggSpawnerManager>, public ISaveable {
public:
    static constexpr const char* SaveKey = "EggSpawnerManager";

    class SaveData : public SaveRecord<SaveData> {
    public:
        // A copy taken when the record is made: the writer reads it on its own thread.
        std::optional<std::map<int, EggSpawnerInfo>> spawnerWithoutInstance;
        int totalSpawnedEggCount = 0;

        template <class V> void Fields(V& v) {
            v("spawnerWithoutInstance", spawnerWithoutInstance);
            v("totalSpawnedEggCount", totalSpawnedEggCount);
        }
        void Clear() override {
            SaveRecord::Clear();
            spawnerWithoutInstance.reset();
            totalSpawnedEggCount = 0;
        }
    };

    ~EggSpawnerManager() override;

    // A spawner with an object; an id already listed with one logs an error and changes nothing.
    void AddSpawnerInstance(EggSpawner* spawner);
    // Moves a listed spawner to the list without object, with its level. Only the very object that
    // was listed is moved: a refused duplicate of its id leaves the entry alone.
    void RemoveSpawnerInstance(EggSpawner* spawner);
    // An id already listed logs an error and changes nothing.
    void AddSpawnerInfo(int id, cfg::EnumEggType type, cfg::EnumAddition addition, int level);
    void RemoveSpawnerInfo(int id);

    const std::map<int, Ref<EggSpawner>>& SpawnerHasInstance() const { return _dictSpawnerHasInstance; }
    const std::map<int, EggSpawnerInfo>& SpawnerWithoutInstance() const { return _dictSpawnerWithoutInstance; }

    int TotalSpawnedEggCount() const { return _totalSpawnedEggCount; }
    // Marks the manager dirty.
    void SetTotalSpawnedEggCount(int value);

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

private:
    friend class VorLabs::SingletonBase<EggSpawnerManager>;
    EggSpawnerManager();

    std::map<int, Ref<EggSpawner>> _dictSpawnerHasInstance;
    std::map<int, EggSpawnerInfo> _dictSpawnerWithoutInstance;
    int _totalSpawnedEggCount = 0;
    bool _isDirty = false;
};

} // namespace GameLogic::Egg

#pragma once
// What a hatched egg becomes: on a workbench it drops one small egg every spawn interval, each
// worth its egg price. Levels follow the spawner table, whose entry index is the level itself;
// prices and intervals follow the global buffs. It keeps the id of the egg it hatched from.
#include "config/EggSpawnerData.h"
#include "config/Enums.h"
#include "core/components/ScaleShaker.h"
#include "economy/egg/EggSpawnerInfoPanel.h"
#include "framework/Entity.h"
#include "framework/IReference.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/lang/BigInteger.h"

#include <memory>
#include <string>
#include <vector>

namespace GameLogic::Egg {

class EggSpawner : public Framework::Entity {
public:
    // The three template fields: where eggs appear, (lowest level, scale) in ascending levels, and
    // what shows while the spawner cannot be upgraded.
    HATCH_FIELDS(Framework::Entity, _eggSpawnPoint, _lstScaleByLevel, _maxLevelEffect)

    // Carried inside the workbench's record.
    class SaveData : public Framework::IReference {
    public:
        int Id = -1;
        cfg::EnumEggType Type = cfg::EnumEggType::None;
        cfg::EnumAddition Addition = cfg::EnumAddition::None;
        int Level = 1;

        template <class V> void Fields(V& v) {
            v("Id", Id);
            v("Type", Type);
            v("Addition", Addition);
            v("Level", Level);
        }
        void Clear() override {
            Id = -1;
            Type = cfg::EnumEggType::None;
            Addition = cfg::EnumAddition::None;
            Level = 1;
        }
    };

    ~EggSpawner() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // The table row may be none: the spawner then keeps its defaults.
    void Init(int id, const cfg::EggSpawnerData* data);
    // Every value again from the level's entry and the global buffs.
    void UpdateData();
    void SetLevel(int level);

    void StartSpawn() { _canSpawn = true; }
    void StopSpawn() { _canSpawn = false; }
    bool IsSpawning() const { return _canSpawn; }
    // One egg at most per call; time beyond the interval is dropped.
    void CheckSpawn(float elapseSeconds);
    void Spawn();
    void Upgrade();
    // What was paid to climb from level 1 to the current level.
    BigInteger GetUpgradeTotalCost() const;
    // The local scale that gives the level's world size whatever the spawner stands on.
    Vector3 CalculateTargetLocalScale() const;
    void UpdateInfoPanel();

    std::unique_ptr<SaveData> GetSaveData() const;
    // The level from the record; type, addition and id come from CreateEggSpawner.
    void SetSaveData(const SaveData& data);

    int EggId() const { return _eggId; }
    cfg::EnumEggType Type() const { return _type; }
    cfg::EnumAddition Addition() const { return _addition; }
    int Level() const { return _level; }
    const std::string& Name() const { return _name; }
    cfg::EnumQuality Quality() const { return _quality; }
    float SpawnInterval() const { return _spawnInterval; }
    const BigInteger& EggPrice() const { return _eggPrice; }
    const BigInteger& UpgradeCost() const { return _upgradeCost; }
    int MaxLevel() const { return _maxLevel; }
    bool CanUpgrade() const { return _upgradeCost > BigInteger(0); }
    float SpawnTimer() const { return _spawnTimer; }
    const cfg::EggSpawnerData* Data() const { return _data; }
    Transform* EggSpawnPoint() const { return _eggSpawnPoint.get(); }
    GameObject* MaxLevelEffect() const { return _maxLevelEffect.get(); }
    EggSpawnerInfoPanel* InfoPanel() const { return _infoPanel.get(); }

private:
    int _eggId = -1;
    cfg::EnumEggType _type = cfg::EnumEggType::None;
    cfg::EnumAddition _addition = cfg::EnumAddition::None;
    Ref<Transform> _eggSpawnPoint;
    std::vector<Vector2> _lstScaleByLevel;
    Ref<GameObject> _maxLevelEffect;
    Ref<ScaleShaker> _scaleShaker;
    int _level = 1;
    std::string _name;
    cfg::EnumQuality _quality = cfg::EnumQuality::None;
    float _spawnInterval = 1.f;
    float _baseSpawnInterval = 1.f;
    float _spawnTimer = 0.f;
    BigInteger _eggPrice{10};
    BigInteger _baseEggPrice{10};
    BigInteger _upgradeCost{0};
    int _maxLevel = 25;
    bool _canSpawn = false;
    Ref<EggSpawnerInfoPanel> _infoPanel;
    Vector3 _initialInfoPanelScale{1.f};
    const cfg::EggSpawnerData* _data = nullptr;
};

} // namespace GameLogic::Egg

/*
 * Runs one spawner in the scene: it derives price, interval, upgrade cost and scale from a table
 * row, then drops eggs on a timer. Init, SetLevel, SetSaveData, Upgrade and the global buff event
 * all go through UpdateData, which recomputes the derived values from _level and _data and then
 * tells listeners. OnUpdate feeds CheckSpawn, which compares its timer with the interval
 * UpdateData left and calls Spawn. On destruction a registered spawner leaves its level with
 * EggSpawnerManager, so it lives on as a record.
 */
#include "economy/egg/EggSpawner.h"

#include "core/audio/AudioManager.h"
#include "core/audio/EffectManager.h"
#include "economy/buff/BuffInfo.h"
#include "economy/buff/BuffManager.h"
#include "economy/egg/EggFactory.h"
#include "economy/egg/EggSpawnerManager.h"
#include "economy/events/MsgType.h"
#include "economy/egg/SpawnEgg.h"
#include "library/VorBigIntExtend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"
#include "ui/hud/TipWithIconComponent.h"

#include <algorithm>
#include <limits>

HATCH_REGISTER_COMPONENT(GameLogic::Egg::EggSpawner);

namespace GameLogic::Egg {

namespace {
// Component-wise a / b, leaving a where b is zero (a flattened parent would give infinities).
Vector3 DivideBy(const Vector3& a, const Vector3& b) {
    Vector3 r = a;
    for (int i = 0; i < 3; ++i)
        if (b[i] != 0.f) r[i] = a[i] / b[i];
    return r;
}
} // namespace

EggSpawner::~EggSpawner() = default;

void EggSpawner::Awake() {
    Entity::Awake();
    _scaleShaker = GetComponentInChildren<ScaleShaker>(true);
    _infoPanel = GetComponentInChildren<EggSpawnerInfoPanel>(true);
    // The panel's world size is noted here as the reference UpdateInfoPanel later restores,
    // whatever scale the spawner has by then.
    if (EggSpawnerInfoPanel* panel = _infoPanel.get()) _initialInfoPanelScale = panel->transform()->lossyScale();
    MsgType::ON_GLOBAL_BUFF_CHANGED += Action<>::Bind(this, &EggSpawner::UpdateData);
}

void EggSpawner::Start() {
    UpdateData();
}

// The registry is updated before the event goes out, so listeners that look there find this
// spawner already moved to the list without object.
void EggSpawner::OnDestroy() {
    EggSpawnerManager::inst().RemoveSpawnerInstance(this);
    MsgType::ON_GLOBAL_BUFF_CHANGED -= Action<>::Bind(this, &EggSpawner::UpdateData);
    MsgType::ON_EGG_SPAWNER_PROPERTY_CHANGED.SafeInvoke();
}

void EggSpawner::OnUpdate(float elapseSeconds, float) {
    CheckSpawn(elapseSeconds);
}

void EggSpawner::Init(int id, const cfg::EggSpawnerData* data) {
    _data = data;
    _eggId = id;
    if (data != nullptr) {
        _type = data->Type;
        _addition = data->Addition;
    }
    UpdateData();
}

void EggSpawner::UpdateData() {
    // A row without levels is treated as no row.
    if (_data == nullptr || _data->LstLevelData.empty()) return;
    _name = _data->Name;
    _quality = _data->Quality;

    // With 26 entries, level 30 reads entry 25 and _maxLevel becomes 25, while _level itself stays
    // 30.
    const int count = static_cast<int>(_data->LstLevelData.size());
    // The entry index is the level itself (entry 0 only at level 0), the last one past the end.
    const int index = std::clamp(_level, 0, count - 1);
    const cfg::EggSpawnerLevelData& row = _data->LstLevelData[static_cast<std::size_t>(index)];
    _baseSpawnInterval = row.SpawnInterval;
    _baseEggPrice = row.EggPrice;
    _upgradeCost = row.UpgradeCost;
    _maxLevel = count - 1;

    // Buffs start from the row's base values on each call, so repeated refreshes do not compound
    // them.
    Buff::EggSpawnerBuffInfo info(_baseEggPrice, _baseSpawnInterval);
    BuffManager::inst().CalculateGlobalBuffs(info);
    _eggPrice = info.GetEggPrice();
    // The floor of 0.1 caps the rate at ten eggs per second, however strong the interval buffs
    // are.
    _spawnInterval = std::max(info.GetSpawnInterval(), 0.1f);

    // CanUpgrade looks at _upgradeCost, so this must follow the assignment from the row above.
    if (GameObject* effect = _maxLevelEffect.get()) effect->SetActive(!CanUpgrade());
    // The scale is set before the panel is refreshed, because UpdateInfoPanel divides by the
    // resulting world scale.
    transform()->SetLocalScale(CalculateTargetLocalScale());
    UpdateInfoPanel();
    MsgType::ON_EGG_SPAWNER_PROPERTY_CHANGED.SafeInvoke();
}

void EggSpawner::SetLevel(int level) {
    _level = level;
    UpdateData();
}

void EggSpawner::CheckSpawn(float elapseSeconds) {
    if (!_canSpawn) return;
    _spawnTimer += elapseSeconds;
    // With an interval of 1 and a timer at 0.9, a frame of 0.3 reaches 1.2: one egg drops and the
    // timer restarts at 0. It restarts even when Spawn found no egg to drop.
    if (_spawnInterval <= _spawnTimer) {
        Spawn();
        _spawnTimer = 0.f;
    }
}

void EggSpawner::Spawn() {
    SpawnEgg* egg = EggFactory::GetSpawnEgg(_type, _addition, _eggPrice, _level >= _maxLevel);
    // Without a small-egg template nothing drops (the factory has logged it).
    if (egg == nullptr) return;
    const Transform* point = _eggSpawnPoint.get();
    const Vector3 position = point != nullptr ? point->position() : transform()->position();
    egg->transform()->SetPositionAndRotation(position, Quaternion(1.f, 0.f, 0.f, 0.f));

    EggSpawnerManager& manager = EggSpawnerManager::inst();
    // The count stops at its largest value rather than wrapping round to negative.
    const int count = manager.TotalSpawnedEggCount();
    manager.SetTotalSpawnedEggCount(count < std::numeric_limits<int>::max() ? count + 1 : count);

    TipWithIconComponent::ShowMoneyTip(position, "+" + VorLabs::VorBigIntExtend::FormatToKMB(_eggPrice), true);
}

void EggSpawner::Upgrade() {
    // The test is on the current entry's cost, not on _maxLevel: an entry costing zero ends the
    // climb wherever it stands. No money is taken here, only the level changes.
    if (!CanUpgrade()) {
        Debug::LogWarning("生蛋机已达到最大等级，无法升级");
        return;
    }
    _level += 1;
    UpdateData();
    if (ScaleShaker* shaker = _scaleShaker.get()) shaker->Shake(true);
    if (Utility::EffectManager* effects = Utility::EffectManager::inst())
        effects->PlayEffect(Utility::EnumEffectType::SpawnerLevelUp, transform()->position(), true);
    if (Utility::AudioManager* audio = Utility::AudioManager::inst())
        audio->PlayAudio(Utility::EnumAudioType::EggSpawnerLevelUp, 0.f, true, Action<>());
}

// Entry i holds the price of going from level i to i + 1, so level 4 sums entries 1, 2 and 3, and
// level 1 gives 0.
BigInteger EggSpawner::GetUpgradeTotalCost() const {
    BigInteger total(0);
    if (_data == nullptr || _data->LstLevelData.empty()) return total;
    const int last = static_cast<int>(_data->LstLevelData.size()) - 1;
    // A level past the table paid the last entry's cost for every step beyond it.
    for (int i = 1; i < _level; ++i)
        total += _data->LstLevelData[static_cast<std::size_t>(std::min(i, last))].UpgradeCost;
    return total;
}

Vector3 EggSpawner::CalculateTargetLocalScale() const {
    // The last entry whose level is reached; a list that starts above the level keeps scale 1.
    float scale = 1.f;
    // With entries (1, 1) and (10, 1.5), level 12 gives 1.5; under a parent of world scale 2 the
    // local scale returned is 0.75.
    for (const Vector2& entry : _lstScaleByLevel) {
        if (entry.x > static_cast<float>(_level)) break;
        scale = entry.y;
    }
    const Vector3 s(scale);
    const Transform* parent = transform()->parent();
    return parent != nullptr ? DivideBy(s, parent->lossyScale()) : s;
}

void EggSpawner::UpdateInfoPanel() {
    EggSpawnerInfoPanel* panel = _infoPanel.get();
    if (panel == nullptr) return;
    panel->SetEggSpawnerInfo(_name, _quality, _addition, _eggPrice, _level);
    const float worldX = transform()->lossyScale().x;
    // Dividing by the spawner's world scale cancels its growth: at twice the size the panel gets
    // half its noted scale. A zero scale leaves the panel as it was.
    if (worldX != 0.f) panel->transform()->SetLocalScale(_initialInfoPanelScale / worldX);
}

std::unique_ptr<EggSpawner::SaveData> EggSpawner::GetSaveData() const {
    auto data = std::make_unique<SaveData>();
    data->Id = _eggId;
    data->Type = _type;
    data->Addition = _addition;
    data->Level = _level;
    return data;
}

void EggSpawner::SetSaveData(const SaveData& data) {
    _level = data.Level;
    UpdateData();
}

} // namespace GameLogic::Egg

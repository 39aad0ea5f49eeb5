/*
 * Runs one farm in the scene on top of its record in FarmManager. Start copies the record into the
 * farm's fields, places the spawner models, connects the pay spots and the pile, and restores the
 * stored diamonds; Update then lays eggs, produces timed diamonds and refreshes the bar. The
 * record is the source of truth: diamond and payment changes are made on a copy, written back
 * through SetFarmRuntimeData, and mirrored in the fields that the bar and the getters read. After
 * a purchase or an income upgrade the manager calls UpdateData and then UpdateSpawner, in that
 * order, because the second works from what the first has loaded.
 */
#include "homeland/Farm.h"

#include "core/components/MutualTrigger.h"
#include "core/startup/WindowId.h"
#include "economy/egg/EggFactory.h"
#include "economy/egg/EggSpawnerFactory.h"
#include "economy/egg/SpawnEgg.h"
#include "economy/piles/DiamondMatrix.h"
#include "economy/piles/DiamondTrigger.h"
#include "economy/wallet/ResourceData.h"
#include "homeland/BuiltStateObjectSwitcher.h"
#include "homeland/HomelandWindowHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT(GameLogic::Homeland::EggSpawnerForFarm);
HATCH_REGISTER_COMPONENT(GameLogic::Homeland::Farm);

namespace GameLogic::Homeland {

void EggSpawnerForFarm::Awake() { _eggSpawnPoint = transform()->Find("EggSpawnPoint"); }

Egg::SpawnEgg* EggSpawnerForFarm::Spawn() {
    Egg::SpawnEgg* egg = Egg::EggFactory::GetSpawnEgg(Type, Addition, BigInteger(0), false);
    if (egg == nullptr) return nullptr;
    // A model without an EggSpawnPoint child lays its eggs at its own position.
    const Transform* point = _eggSpawnPoint.get() != nullptr ? _eggSpawnPoint.get() : transform();
    egg->transform()->SetPosition(point->position());
    egg->transform()->SetLocalRotation(Quaternion(1.f, 0.f, 0.f, 0.f));
    return egg;
}

float Farm::ProgressOf(int leftTime, int totalTime) {
    // A total of zero or less counts as finished, which also avoids the division by zero.
    // Otherwise 15 seconds left of 60 give 0.75.
    if (totalTime <= 0) return 1.f;
    return std::clamp(1.f - static_cast<float>(leftTime) / static_cast<float>(totalTime), 0.f, 1.f);
}

void Farm::Awake() {
    // Registering in Awake comes before Start, where UpdateData looks the farm's record up by id.
    FarmManager::inst().RegisterFarm(this);
    _registered = true;
    if (_builtStateSwitcher.get() == nullptr) _builtStateSwitcher = GetComponentInChildren<BuiltStateObjectSwitcher>(false);
    _paySpots.Find();
    if (_diamondMatrix.get() == nullptr) _diamondMatrix = GetComponentInChildren<DiamondMatrix>(true);
}

void Farm::Start() {
    // Has to come first: it fills _data, isBuilt, spawnerCount and _buildPaid, which the steps
    // below use.
    UpdateData();
    UpdateSpawner();
    _paySpots.Hook(_data, isBuilt, _buildPaid);
    if (DiamondMatrix* pile = _diamondMatrix.get()) pile->onCollectDiamond += _onCollectDiamond;
    _hooked = true;
    // Puts the saved diamonds on the pile, so it must run once per farm; a second call would show
    // them twice.
    InitializeTimedDiamondState();
    if (progressViewFactory) _progressComponent = progressViewFactory();
    if (_progressComponent) _progressComponent->Show(isBuilt);
}

// The bar goes last, so a batch produced in this frame already shows in its time left.
void Farm::Update() {
    CheckSpawn();
    CheckTimedDiamondProduction();
    UpdateProgressComponent();
}

void Farm::OnDestroy() {
    _paySpots.Unhook();
    // _hooked is set in Start, so a farm destroyed before that has no handler to take off.
    if (DiamondMatrix* pile = _diamondMatrix.get(); _hooked && pile != nullptr) pile->onCollectDiamond -= _onCollectDiamond;
    _progressComponent.reset();
    // The manager may be gone before the farm at shutdown, so its presence is checked before it is
    // used.
    if (_registered && FarmManager::HasInstance()) FarmManager::inst().RemoveFarm(this);
}

void Farm::UpdateData() {
    FarmManager& manager = FarmManager::inst();
    const auto& records = manager.DictFarmRuntimeData();
    auto it = records.find(id);
    // Without a record the fields keep their current values and _data stays unset on a new farm,
    // which the other methods check for.
    if (it == records.end()) return;
    const FarmRuntimeData record = it->second;
    incomeLevel = record.incomeLevel;
    spawnerCount = record.spawnerCount;
    isBuilt = record.isBuilt;
    _buildPaid = record.buildPaid;
    _storedDiamondCount = record.storedDiamondCount;
    _lastDiamondProductionTimestamp = record.lastDiamondProductionTimestamp;
    _data = manager.GetFarmData(id);
    if (BuiltStateObjectSwitcher* switcher = _builtStateSwitcher.get()) switcher->Switch(isBuilt, true);
    if (DiamondTrigger* trigger = _buildTrigger.get()) {
        if (!isBuilt) trigger->SetCurCost(_buildPaid);
        // A built farm's pay spot must not take the price a second time, whatever the scene shows.
        else trigger->gameObject()->SetActive(false);
    }
    UpdateUpgradeWindow();
}

// Brings the models in line with spawnerCount and can be called repeatedly, since a point that has
// a child counts as filled. With a count of 2 and four points, points 0 and 1 get a model if they
// are empty, and points 2 and 3 lose theirs.
void Farm::UpdateSpawner() {
    for (std::size_t i = 0; i < _lstSpawnerPoint.size(); ++i) {
        Transform* point = _lstSpawnerPoint[i].get();
        if (point == nullptr) continue;
        const int index = static_cast<int>(i);
        if (index < spawnerCount && point->childCount() == 0) {
            // Type and addition come from two parallel lists, so the index must lie within both. A
            // gap in the table skips this point and the loop carries on with the rest.
            if (_data == nullptr || i >= _data->LstSpawnerType.size() || i >= _data->LstSpawnerAddition.size()) {
                Debug::LogError(Format("农场{0}缺少第{1}个孵化器的配置", id, index));
                continue;
            }
            GameObject* model =
                Egg::EggSpawnerFactory::CreateEggSpawnerForFarm(_data->LstSpawnerType[i], _data->LstSpawnerAddition[i]);
            if (model == nullptr) continue;
            model->transform()->SetParent(point, false);
            model->transform()->SetLocalPosition(Vector3(0.f));
            model->transform()->SetLocalRotation(Quaternion(1.f, 0.f, 0.f, 0.f));
            model->transform()->SetLocalScale(Vector3(1.f));
            auto* spawner = model->AddComponent<EggSpawnerForFarm>();
            // Set after AddComponent, which works because the spawner's Awake reads neither value;
            // they are first needed in Spawn.
            spawner->Type = _data->LstSpawnerType[i];
            spawner->Addition = _data->LstSpawnerAddition[i];
            _lstSpawner.emplace_back(spawner);
        } else if (index >= spawnerCount && point->childCount() > 0) {
            GameObject* child = point->GetChild(0)->gameObject();
            // Taken off the list before the model is destroyed, so CheckSpawn cannot choose a
            // spawner that is on its way out.
            if (auto* spawner = child->GetComponent<EggSpawnerForFarm>())
                std::erase_if(_lstSpawner, [spawner](const Ref<EggSpawnerForFarm>& r) { return r.get() == spawner; });
            Object::Destroy(child);
        }
    }
}

std::unique_ptr<DiamondResourceData> Farm::CalculateIncome() const { return std::make_unique<DiamondResourceData>(RewardCount()); }

// The bar asks every frame: counted without making the resource.
int Farm::RewardCount() const {
    // Adds the base income and the income of the current level: a base of 5 and a level income of
    // 3 make 8. A base income that is not in diamonds adds nothing, and neither does a level
    // without a row.
    int count = 0;
    if (_data != nullptr) {
        if (const auto* base = dynamic_cast<const DiamondResourceData*>(_data->BaseIncome.get())) count += base->Count;
        for (const auto& level : _data->LstIncomeLevelData)
            if (level.Level == incomeLevel) {
                count += level.Income;
                break;
            }
    }
    return count;
}

int Farm::CachedEggCount() const {
    int n = 0;
    // Eggs destroyed elsewhere leave empty references until the next CheckSpawn, so only live ones
    // are counted.
    for (const auto& egg : _lstCachedEggs) n += egg.get() != nullptr ? 1 : 0;
    return n;
}

Egg::SpawnEgg* Farm::GetEgg() {
    // Gives out the oldest live egg and drops dead references on the way. The egg leaves the
    // cache, which frees its place for a new one; the caller hands it back through DestroyEgg.
    while (!_lstCachedEggs.empty()) {
        Egg::SpawnEgg* egg = _lstCachedEggs.front().get();
        _lstCachedEggs.erase(_lstCachedEggs.begin());
        if (egg != nullptr) return egg;
    }
    return nullptr;
}

void Farm::DestroyEgg(Egg::SpawnEgg* egg) {
    if (egg == nullptr) return;
    // An egg already taken through GetEgg is no longer listed, and then this removes nothing. For
    // one still cached it prevents GetEgg from giving out a recycled egg.
    std::erase_if(_lstCachedEggs, [egg](const Ref<Egg::SpawnEgg>& r) { return r.get() == egg; });
    Egg::EggFactory::RecycleSpawnEggForFarm(egg);
}

void Farm::UpgradeIncomeLevel() { FarmManager::inst().UpgradeIncomeLevel(id); }

void Farm::UpgradeSpawnerCount() { FarmManager::inst().UpgradeSpawnerCount(id); }

void Farm::CheckSpawn() {
    // Dead references go first: the cache limit below should count real eggs, and the chosen
    // spawner is used without a null check.
    std::erase_if(_lstCachedEggs, [](const Ref<Egg::SpawnEgg>& r) { return r.get() == nullptr; });
    std::erase_if(_lstSpawner, [](const Ref<EggSpawnerForFarm>& r) { return r.get() == nullptr; });
    // While the cache is full the timer stands still and later goes on from where it stopped.
    if (!isBuilt || _lstSpawner.empty() || static_cast<int>(_lstCachedEggs.size()) >= _maxCachedEggs) return;
    _spawnTimer += Time::deltaTime();
    if (_spawnTimer < _spawnInterval) return;
    // Starts again from zero instead of carrying the excess over, so a long frame lays at most one
    // egg. A spawn that fails also waits a full interval before the next try.
    _spawnTimer = 0.f;
    EggSpawnerForFarm* spawner = _lstSpawner[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_lstSpawner.size())))].get();
    if (Egg::SpawnEgg* egg = spawner->Spawn()) _lstCachedEggs.emplace_back(egg);
}

// At least one second, also without table data, so that production cannot fall due on every frame.
int Farm::GetIncomeIntervalSeconds() const { return std::max(1, _data != nullptr ? _data->IncomeInterval : 0); }

bool Farm::TryGetTimedDiamondRewardCount(int& count) const {
    count = RewardCount();
    return count > 0;
}

// Returns true only when a batch may be checked for right now. A record without a start time gets
// the current one and returns false, so the first batch takes a full interval.
// TryGenerateTimedDiamond uses the pile unchecked and relies on this test having passed.
bool Farm::EnsureValidProductionTimestamp(FarmRuntimeData& record) {
    if (_data == nullptr || _diamondMatrix.get() == nullptr) return false;
    if (record.lastDiamondProductionTimestamp > 0) {
        _lastDiamondProductionTimestamp = record.lastDiamondProductionTimestamp;
        _storedDiamondCount = record.storedDiamondCount;
        return true;
    }
    record.lastDiamondProductionTimestamp = FarmManager::GetCurrentTimestamp();
    PersistTimedDiamondState(record);
    return false;
}

void Farm::TryGenerateTimedDiamond(FarmRuntimeData& record) {
    const std::int64_t now = FarmManager::GetCurrentTimestamp();
    // Time beyond one interval is not made up: with an interval of 60 and 200 seconds gone, one
    // batch is laid and the next counts from now.
    if (now - record.lastDiamondProductionTimestamp < GetIncomeIntervalSeconds()) return;
    int count = 0;
    // With nothing to give, the timestamp stays as it is, so a batch is due at once when the
    // income becomes positive.
    if (!TryGetTimedDiamondRewardCount(count)) return;
    DiamondMatrix* pile = _diamondMatrix.get();
    pile->AddDiamond(count, pile->transform()->position(), false);
    record.lastDiamondProductionTimestamp = now;
    record.storedDiamondCount += count;
    PersistTimedDiamondState(record);
}

void Farm::PersistTimedDiamondState(const FarmRuntimeData& record) {
    // The fields are updated together with the record because TimeLeft and StoredDiamondCount read
    // them instead of the manager's map.
    _storedDiamondCount = record.storedDiamondCount;
    _lastDiamondProductionTimestamp = record.lastDiamondProductionTimestamp;
    FarmManager::inst().SetFarmRuntimeData(id, record);
}

void Farm::CheckTimedDiamondProduction() {
    const auto& records = FarmManager::inst().DictFarmRuntimeData();
    auto it = records.find(id);
    if (it == records.end() || !it->second.isBuilt) return;
    // Taken anew from the manager on each frame, so a collection made in between is already
    // included and is not overwritten by an old count.
    FarmRuntimeData record = it->second;
    if (EnsureValidProductionTimestamp(record)) TryGenerateTimedDiamond(record);
}

void Farm::InitializeTimedDiamondState() {
    const auto& records = FarmManager::inst().DictFarmRuntimeData();
    auto it = records.find(id);
    if (it == records.end() || !it->second.isBuilt) return;
    FarmRuntimeData record = it->second;
    // These diamonds are already in storedDiamondCount, so they only go onto the pile and the
    // record stays unchanged. A batch that fell due while the farm was not running is added after
    // them.
    if (DiamondMatrix* pile = _diamondMatrix.get(); pile != nullptr && record.storedDiamondCount > 0)
        pile->AddDiamond(record.storedDiamondCount, pile->transform()->position(), false);
    if (EnsureValidProductionTimestamp(record)) TryGenerateTimedDiamond(record);
}

int Farm::TimeLeft(std::int64_t now) const {
    const int interval = GetIncomeIntervalSeconds();
    const std::int64_t left = interval - (now - _lastDiamondProductionTimestamp);
    // With the last batch at 100 and an interval of 60, now = 130 leaves 30 and now = 170 is held
    // at 0. A clock set back to 50 would give 110 and is held at 60.
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, interval));
}

Vector3 Farm::UiPivotPosition() const {
    return _uiPivot.get() != nullptr ? _uiPivot->position() : transform()->position();
}

void Farm::UpdateProgressComponent() {
    // The HUD may start after the farm: the bar is made as soon as the UI can make it.
    if (!_progressComponent && progressViewFactory) _progressComponent = progressViewFactory();
    if (!_progressComponent) return;
    _progressComponent->Show(isBuilt);
    // A farm not built yet shows no bar: there is nothing to fill or place.
    if (!isBuilt) return;
    _progressComponent->UpdateInfo(UiPivotPosition(), TimeLeft(FarmManager::GetCurrentTimestamp()),
                                   GetIncomeIntervalSeconds(), RewardCount());
}

void Farm::OnCollectDiamond(int diamond) {
    const auto& records = FarmManager::inst().DictFarmRuntimeData();
    auto it = records.find(id);
    if (it == records.end()) return;
    FarmRuntimeData record = it->second;
    // Held at zero in case the pile gives out more than the record knows of. The timestamp is
    // kept, so collecting does not restart the interval.
    record.storedDiamondCount = std::max(0, record.storedDiamondCount - diamond);
    PersistTimedDiamondState(record);
}

void Farm::OnBuildCostChanged(int curCost, int) {
    std::optional<FarmRuntimeData> record = FarmManager::inst().GetFarmRuntimeData(id);
    if (!record) return;
    // Stored at each payment, so a partly paid farm keeps its progress when it is loaded again.
    record->buildPaid = curCost;
    _buildPaid = curCost;
    FarmManager::inst().SetFarmRuntimeData(id, *record);
}

PaySpots::Place Farm::PaySpotsPlace() {
    // Called from the initializer of _paySpots, while the farm is still being constructed. The
    // handlers therefore capture the farm and read id when they run, not here.
    return {[this](int curCost, int totalCost) { OnBuildCostChanged(curCost, totalCost); },
            [this] { FarmManager::inst().BuildFarm(id); },
            [this](HomelandUpgradeWindow& window) { window.ShowFarmData(id); }};
}

} // namespace GameLogic::Homeland

/*
 * Connects a scene building to its record in BuildingManager, both keyed by id. Awake registers
 * the building, Start reads the record and hooks the pay spots, and the manager calls UpdateData
 * again after a build or an upgrade. UpdateData copies the record into the fields, then refreshes
 * the look, the build trigger, the buff and the upgrade window from them.
 */
#include "homeland/Building.h"

#include "config/homeland/BuildingData.h"
#include "core/components/MutualTrigger.h"
#include "economy/buff/BuffFactory.h"
#include "economy/buff/BuffManager.h"
#include "economy/piles/DiamondTrigger.h"
#include "homeland/BuildingManager.h"
#include "homeland/BuiltStateObjectSwitcher.h"
#include "homeland/HomelandWindowHooks.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cctype>

HATCH_REGISTER_COMPONENT(GameLogic::Homeland::Building);

namespace GameLogic::Homeland {

void Building::Awake() {
    BuildingManager::inst().RegisterBuilding(this);
    _registered = true;
    if (_builtStateSwitcher.get() == nullptr) _builtStateSwitcher = GetComponentInChildren<BuiltStateObjectSwitcher>(false);
    _paySpots.Find();
}

void Building::Start() {
    UpdateData();
    // Hook takes the values that UpdateData has just filled in, so the two calls cannot change
    // places.
    _paySpots.Hook(_data, isBuilt, _buildPaid);
}

void Building::OnDestroy() {
    _paySpots.Unhook();
    // The manager may already be gone when the scene is torn down, and a building whose Awake
    // never ran has nothing to remove.
    if (_registered && BuildingManager::HasInstance()) BuildingManager::inst().RemoveBuilding(this);
}

void Building::UpdateData() {
    BuildingManager& manager = BuildingManager::inst();
    auto it = manager.DictBuildingRuntimeData().find(id);
    if (it == manager.DictBuildingRuntimeData().end()) return;
    // A copy, since ApplyBuildingBuffs further down stores a changed record into the same map.
    const BuildingRuntimeData record = it->second;
    level = record.level;
    isBuilt = record.isBuilt;
    _buildPaid = record.buildPaid;
    _data = manager.GetBuildingData(id);
    if (BuiltStateObjectSwitcher* switcher = _builtStateSwitcher.get()) switcher->Switch(isBuilt, true);
    if (DiamondTrigger* trigger = _buildTrigger.get()) {
        // What was paid so far goes back to the trigger while the building is unbuilt; once built,
        // the trigger is hidden instead.
        if (!isBuilt) trigger->SetCurCost(_buildPaid);
        trigger->gameObject()->SetActive(!isBuilt);
    }
    ApplyBuildingBuffs();
    UpdateUpgradeWindow();
}

void Building::ApplyBuildingBuffs() {
    if (!isBuilt || _data == nullptr) return;
    BuildingManager& manager = BuildingManager::inst();
    auto it = manager.DictBuildingRuntimeData().find(id);
    if (it == manager.DictBuildingRuntimeData().end()) return;
    BuildingRuntimeData record = it->second;
    std::string config;
    // Rows are matched by their Level value, not by position. If none matches, config stays empty
    // and ApplyBuff leaves the current buff alone.
    for (const auto& l : _data->LstLevelData)
        if (l.Level == level) {
            config = l.Buff;
            break;
        }
    if (ApplyBuff(config, record.buffId)) manager.SetBuildingRuntimeData(id, record);
}

bool Building::ApplyBuff(const std::string& buffConfig, int& buffId) {
    // all_of is true for an empty range, so an empty text and one of blanks both mean no buff. The
    // unsigned char parameter matters because isspace is undefined for negative values.
    if (std::all_of(buffConfig.begin(), buffConfig.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        return false;
    // The new buff is made before the old one goes: a level whose buff cannot be made keeps the
    // building's previous buff instead of leaving it with none.
    std::unique_ptr<Buff::BuffBase> buff = BuffFactory::inst().CreateBuffByConfig(buffConfig);
    if (buff == nullptr) return false;
    BuffManager& buffs = BuffManager::inst();
    // A new record has buffId -1, so the old buff is looked up before it is removed. Applying the
    // same level twice swaps the buff rather than stacking a second one.
    if (buffs.GetGlobalBuff(buffId) != nullptr) buffs.RemoveGlobalBuff(buffId);
    // The id must be read before the next line moves the buff away.
    buffId = buff->Id();
    buffs.AddGlobalBuff(std::move(buff));
    return true;
}

void Building::UpgradeLevel() { BuildingManager::inst().UpgradeLevel(id); }

void Building::OnBuildCostChanged(int curCost, int) {
    std::optional<BuildingRuntimeData> record = BuildingManager::inst().GetBuildingRuntimeData(id);
    if (!record) return;
    record->buildPaid = curCost;
    // Kept in step with the record, so the field is current without another UpdateData.
    _buildPaid = curCost;
    BuildingManager::inst().SetBuildingRuntimeData(id, *record);
}

PaySpots::Place Building::PaySpotsPlace() {
    // These handlers are made while the members are still being initialised, so they capture this
    // and read id when called.
    return {[this](int curCost, int totalCost) { OnBuildCostChanged(curCost, totalCost); },
            [this] { BuildingManager::inst().BuildBuilding(id); },
            [this](HomelandUpgradeWindow& window) { window.ShowBuildingData(id); }};
}

} // namespace GameLogic::Homeland

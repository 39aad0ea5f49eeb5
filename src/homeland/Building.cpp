#include "homeland/Building.h"

#include "config/homeland/BuildingData.h"
#include "core/audio/EffectManager.h"
#include "core/components/MutualTrigger.h"
#include "economy/buff/BuffFactory.h"
#include "economy/buff/BuffManager.h"
#include "economy/piles/DiamondTrigger.h"
#include "economy/wallet/ResourceData.h"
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
    if (_buildTrigger.get() == nullptr) _buildTrigger = GetComponentInChildren<DiamondTrigger>(true);
    if (_upgradeTrigger.get() == nullptr)
        for (MutualTrigger* t : GetComponentsInChildren<MutualTrigger>(true))
            if (dynamic_cast<DiamondTrigger*>(t) == nullptr) {
                _upgradeTrigger = t;
                break;
            }
}

void Building::Start() {
    UpdateData();
    if (DiamondTrigger* trigger = _buildTrigger.get(); trigger != nullptr && _data != nullptr && !isBuilt) {
        const auto* cost = dynamic_cast<const DiamondResourceData*>(_data->BuildCost.get());
        trigger->SetCost(cost != nullptr ? cost->Count : 0);
        trigger->onComplete.AddListener(_onBuildTrigger);
        trigger->onCostChanged.AddListener(_onBuildCostChanged);
        trigger->SetCurCost(_buildPaid);
        trigger->gameObject()->SetActive(true);
    }
    if (MutualTrigger* trigger = _upgradeTrigger.get()) trigger->onFirstStop.AddListener(_onUpgradeTrigger);
    _hooked = true;
}

void Building::OnDestroy() {
    if (_hooked) {
        if (DiamondTrigger* trigger = _buildTrigger.get()) {
            trigger->onComplete.RemoveListener(_onBuildTrigger);
            trigger->onCostChanged.RemoveListener(_onBuildCostChanged);
        }
        if (MutualTrigger* trigger = _upgradeTrigger.get()) trigger->onFirstStop.RemoveListener(_onUpgradeTrigger);
    }
    if (_registered && BuildingManager::HasInstance()) BuildingManager::inst().RemoveBuilding(this);
}

void Building::UpdateData() {
    BuildingManager& manager = BuildingManager::inst();
    auto it = manager.DictBuildingRuntimeData().find(id);
    if (it == manager.DictBuildingRuntimeData().end()) return;
    const BuildingRuntimeData record = it->second;
    level = record.level;
    isBuilt = record.isBuilt;
    _buildPaid = record.buildPaid;
    _data = manager.GetBuildingData(id);
    if (BuiltStateObjectSwitcher* switcher = _builtStateSwitcher.get()) switcher->Switch(isBuilt, true);
    if (DiamondTrigger* trigger = _buildTrigger.get()) {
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
    for (const auto& l : _data->LstLevelData)
        if (l.Level == level) {
            config = l.Buff;
            break;
        }
    if (ApplyBuff(config, record.buffId)) manager.SetBuildingRuntimeData(id, record);
}

bool Building::ApplyBuff(const std::string& buffConfig, int& buffId) {
    if (std::all_of(buffConfig.begin(), buffConfig.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        return false;
    // The new buff is made before the old one goes: a level whose buff cannot be made keeps the
    // building's previous buff instead of leaving it with none.
    std::unique_ptr<Buff::BuffBase> buff = BuffFactory::inst().CreateBuffByConfig(buffConfig);
    if (buff == nullptr) return false;
    BuffManager& buffs = BuffManager::inst();
    if (buffs.GetGlobalBuff(buffId) != nullptr) buffs.RemoveGlobalBuff(buffId);
    buffId = buff->Id();
    buffs.AddGlobalBuff(std::move(buff));
    return true;
}

void Building::UpgradeLevel() { BuildingManager::inst().UpgradeLevel(id); }

void Building::OnBuildCostChanged(int curCost, int) {
    std::optional<BuildingRuntimeData> record = BuildingManager::inst().GetBuildingRuntimeData(id);
    if (!record) return;
    record->buildPaid = curCost;
    _buildPaid = curCost;
    BuildingManager::inst().SetBuildingRuntimeData(id, *record);
}

void Building::OnBuildTrigger() {
    BuildingManager::inst().BuildBuilding(id);
    if (auto* effects = Utility::EffectManager::inst())
        effects->PlayEffect(Utility::EnumEffectType::UnlockWorkbench, transform()->position(), true);
}

void Building::OnUpgradeTrigger() {
    const Ref<Building> self(this);
    OpenHomelandWindow([self] {
        if (Building* building = self.get()) building->UpdateUpgradeWindow();
    });
    UpdateUpgradeWindow();
}

void Building::UpdateUpgradeWindow() {
    if (HomelandUpgradeWindow* window = OpenedHomelandWindow()) window->ShowBuildingData(id);
}

} // namespace GameLogic::Homeland

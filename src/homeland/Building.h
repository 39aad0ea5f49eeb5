#pragma once
// A homeland building in the scene: bought on its diamond pay spot, it then holds the global buff
// of its level; its upgrade spot opens the homeland window.
#include "core/components/MutualTrigger.h"
#include "economy/piles/DiamondTrigger.h"
#include "homeland/BuiltStateObjectSwitcher.h"
#include "homeland/PaySpots.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <string>

class MutualTrigger;

namespace cfg::Homeland {
class BuildingData;
}

namespace GameLogic {
class DiamondTrigger;
}

namespace GameLogic::Homeland {

class BuiltStateObjectSwitcher;

class Building : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, id, _buildTrigger, _upgradeTrigger, _builtStateSwitcher)

    int id = 1;
    bool isBuilt = false;
    int level = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateData();
    void ApplyBuildingBuffs();
    // Replaces the buff named by buffId with one made from buffConfig; buffId then names the new one.
    bool ApplyBuff(const std::string& buffConfig, int& buffId);
    void UpgradeLevel();
    // The spots' handlers: a payment keeps what is paid in the building's record.
    void OnBuildTrigger() { _paySpots.OnBuildTrigger(); }
    void OnBuildCostChanged(int curCost, int totalCost);
    void OnUpgradeTrigger() { _paySpots.OnUpgradeTrigger(); }
    void UpdateUpgradeWindow() { _paySpots.UpdateUpgradeWindow(); }

    const cfg::Homeland::BuildingData* data() const { return _data; }
    DiamondTrigger* buildTrigger() const { return _buildTrigger.get(); }
    MutualTrigger* upgradeTrigger() const { return _upgradeTrigger.get(); }

    Ref<DiamondTrigger> _buildTrigger;
    Ref<MutualTrigger> _upgradeTrigger;
    Ref<BuiltStateObjectSwitcher> _builtStateSwitcher;

private:
    const cfg::Homeland::BuildingData* _data = nullptr;
    int _buildPaid = 0;
    bool _registered = false;

    PaySpots::Place PaySpotsPlace();
    PaySpots _paySpots{*this, _buildTrigger, _upgradeTrigger, PaySpotsPlace()};
};

} // namespace GameLogic::Homeland

#pragma once
// A homeland building in the scene: bought on its diamond pay spot, it then holds the global buff
// of its level; its upgrade spot opens the homeland window.
#include "core/components/MutualTrigger.h"
#include "economy/piles/DiamondTrigger.h"
#include "homeland/BuiltStateObjectSwitcher.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/lang/Delegate.h"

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
    void OnBuildTrigger();
    void OnBuildCostChanged(int curCost, int totalCost);
    void OnUpgradeTrigger();
    void UpdateUpgradeWindow();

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
    bool _hooked = false;

    Action<> _onBuildTrigger = Action<>::Bind(this, &Building::OnBuildTrigger);
    Action<int, int> _onBuildCostChanged = Action<int, int>::Bind(this, &Building::OnBuildCostChanged);
    Action<> _onUpgradeTrigger = Action<>::Bind(this, &Building::OnUpgradeTrigger);
};

} // namespace GameLogic::Homeland

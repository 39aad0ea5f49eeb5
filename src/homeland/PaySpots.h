#pragma once
// The two spots of a homeland place bought with diamonds (a building, a farm): the pay spot that
// takes the price bit by bit and the upgrade spot that opens the homeland window. The place keeps
// the spots as its scene fields and says what paying means for it; this finds, hooks and answers
// the spots the same way for every such place.
#include "platform/engine/Ref.h"
#include "platform/lang/Delegate.h"

#include <functional>

class HomelandUpgradeWindow;
class MonoBehaviour;
class MutualTrigger;

namespace GameLogic {
class DiamondTrigger;
class ResourceData;
} // namespace GameLogic

namespace GameLogic::Homeland {

class PaySpots {
public:
    struct Place {
        // The pay spot took more: curCost paid so far of totalCost.
        std::function<void(int curCost, int totalCost)> onPaid;
        // The price is paid in full: the place's manager builds it.
        std::function<void()> build;
        // Fills the open homeland window with the place.
        std::function<void(HomelandUpgradeWindow&)> show;
    };

    // `pay` and `upgrade` are the place's own fields, read when the spots are found and hooked.
    PaySpots(MonoBehaviour& owner, Ref<DiamondTrigger>& pay, Ref<MutualTrigger>& upgrade, Place place);
    PaySpots(const PaySpots&) = delete;
    PaySpots& operator=(const PaySpots&) = delete;

    // On waking: the spots the scene left unset are taken from the place's descendants.
    void Find();
    // On starting: an unbuilt place with its table row sells itself on its pay spot, which shows
    // what is paid already; the upgrade spot answers the first stop on it.
    template <class Data>
    void Hook(const Data* data, bool isBuilt, int paid) {
        Hook(data != nullptr && !isBuilt, data != nullptr ? data->BuildCost.get() : nullptr, paid);
    }
    void Unhook();

    void OnBuildTrigger();
    void OnBuildCostChanged(int curCost, int totalCost);
    void OnUpgradeTrigger();
    // Shows the place in the homeland window while it is open.
    void UpdateUpgradeWindow() const;

private:
    void Hook(bool forSale, const ResourceData* price, int paid);

    MonoBehaviour& _owner;
    Ref<DiamondTrigger>& _pay;
    Ref<MutualTrigger>& _upgrade;
    Place _place;
    bool _hooked = false;

    Action<> _onBuildTrigger = Action<>::Bind(this, &PaySpots::OnBuildTrigger);
    Action<int, int> _onBuildCostChanged = Action<int, int>::Bind(this, &PaySpots::OnBuildCostChanged);
    Action<> _onUpgradeTrigger = Action<>::Bind(this, &PaySpots::OnUpgradeTrigger);
};

} // namespace GameLogic::Homeland

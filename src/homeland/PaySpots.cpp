/*
 * Connects a place's two trigger volumes to the callbacks its owner supplied. Find fills the
 * trigger fields that are still empty, Hook sets the price and subscribes, and Unhook takes the
 * listeners off again. In between, control arrives through the triggers' events: payment progress
 * goes to onPaid, completion to build plus an effect, and a stop on the upgrade spot opens the
 * window and fills it through show.
 */
#include "homeland/PaySpots.h"

#include "core/audio/EffectManager.h"
#include "core/components/MutualTrigger.h"
#include "economy/piles/DiamondTrigger.h"
#include "economy/wallet/ResourceData.h"
#include "homeland/HomelandWindowHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace GameLogic::Homeland {

PaySpots::PaySpots(MonoBehaviour& owner, Ref<DiamondTrigger>& pay, Ref<MutualTrigger>& upgrade, Place place)
    : _owner(owner), _pay(pay), _upgrade(upgrade), _place(std::move(place)) {}

void PaySpots::Find() {
    if (_pay.get() == nullptr) _pay = _owner.GetComponentInChildren<DiamondTrigger>(true);
    if (_upgrade.get() == nullptr)
        // The pay spot is a trigger volume too: the upgrade spot is the first one that is not.
        for (MutualTrigger* t : _owner.GetComponentsInChildren<MutualTrigger>(true))
            if (dynamic_cast<DiamondTrigger*>(t) == nullptr) {
                _upgrade = t;
                break;
            }
}

void PaySpots::Hook(bool forSale, const ResourceData* price, int paid) {
    if (DiamondTrigger* trigger = _pay.get(); trigger != nullptr && forSale) {
        const auto* cost = dynamic_cast<const DiamondResourceData*>(price);
        // A missing price, or one that is not in diamonds, becomes a cost of 0.
        trigger->SetCost(cost != nullptr ? cost->Count : 0);
        trigger->onComplete.AddListener(_onBuildTrigger);
        trigger->onCostChanged.AddListener(_onBuildCostChanged);
        trigger->SetCurCost(paid);
        trigger->gameObject()->SetActive(true);
    }
    // Subscribed whether or not the place is for sale, so a built place still answers on its
    // upgrade spot.
    if (MutualTrigger* trigger = _upgrade.get()) trigger->onFirstStop.AddListener(_onUpgradeTrigger);
    _hooked = true;
}

void PaySpots::Unhook() {
    // A call before Hook, or a second call, does nothing.
    if (!_hooked) return;
    _hooked = false;
    if (DiamondTrigger* trigger = _pay.get()) {
        trigger->onComplete.RemoveListener(_onBuildTrigger);
        trigger->onCostChanged.RemoveListener(_onBuildCostChanged);
    }
    if (MutualTrigger* trigger = _upgrade.get()) trigger->onFirstStop.RemoveListener(_onUpgradeTrigger);
}

void PaySpots::OnBuildCostChanged(int curCost, int totalCost) {
    if (_place.onPaid) _place.onPaid(curCost, totalCost);
}

void PaySpots::OnBuildTrigger() {
    if (_place.build) _place.build();
    if (auto* effects = Utility::EffectManager::inst())
        effects->PlayEffect(Utility::EnumEffectType::UnlockWorkbench, _owner.transform()->position(), true);
}

void PaySpots::OnUpgradeTrigger() {
    // The window fills once it is shown, if the place is still there then.
    const Ref<MonoBehaviour> self(&_owner);
    OpenHomelandWindow([self, this] {
        if (self.get() != nullptr) UpdateUpgradeWindow();
    });
    // Needed when the window is already open: OpenHomelandWindow then returns early and drops the
    // callback. If the window is not open yet, this call does nothing.
    UpdateUpgradeWindow();
}

void PaySpots::UpdateUpgradeWindow() const {
    if (HomelandUpgradeWindow* window = OpenedHomelandWindow(); window != nullptr && _place.show) _place.show(*window);
}

} // namespace GameLogic::Homeland

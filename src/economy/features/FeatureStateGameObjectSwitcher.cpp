/*
 * Keeps two lists of scene objects in opposite states according to one feature's flag. OnEnable
 * subscribes to the lock and unlock messages and reads the current flag from FeatureManager; after
 * that the two handlers follow changes until OnDisable unsubscribes.
 */
#include "economy/features/FeatureStateGameObjectSwitcher.h"

#include "economy/features/FeatureManager.h"
#include "economy/events/MsgType.h"
#include "platform/engine/GameObject.h"

HATCH_REGISTER_COMPONENT(GameLogic::FeatureStateGameObjectSwitcher);

namespace GameLogic {

FeatureStateGameObjectSwitcher::~FeatureStateGameObjectSwitcher() = default;

void FeatureStateGameObjectSwitcher::SetActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& obj : objects)
        if (GameObject* o = obj.get()) o->SetActive(active);
}

void FeatureStateGameObjectSwitcher::OnEnable() {
    MsgType::ON_FEATURE_UNLOCKED += Action<FeatureEnum>::Bind(this, &FeatureStateGameObjectSwitcher::OnFeatureUnlocked);
    MsgType::ON_FEATURE_LOCKED += Action<FeatureEnum>::Bind(this, &FeatureStateGameObjectSwitcher::OnFeatureLocked);
    // Messages raised while this component was disabled were missed, so the flag is read afresh
    // here. With _feature left at None the answer is true and the unlock list is shown.
    const bool unlocked = FeatureManager::inst().IsFeatureUnlocked(_feature);
    SetActive(_lockObjects, !unlocked);
    // The unlock list is applied last, here and in both handlers, so an object in both lists
    // follows the unlock list.
    SetActive(_unlockObjects, unlocked);
}

void FeatureStateGameObjectSwitcher::OnDisable() {
    // Removal depends on binding the same object and method as OnEnable did.
    MsgType::ON_FEATURE_UNLOCKED -= Action<FeatureEnum>::Bind(this, &FeatureStateGameObjectSwitcher::OnFeatureUnlocked);
    MsgType::ON_FEATURE_LOCKED -= Action<FeatureEnum>::Bind(this, &FeatureStateGameObjectSwitcher::OnFeatureLocked);
}

void FeatureStateGameObjectSwitcher::OnFeatureUnlocked(FeatureEnum feature) {
    // The messages are raised for every feature, so those for other features are dropped here.
    if (feature != _feature) return;
    SetActive(_lockObjects, false);
    SetActive(_unlockObjects, true);
}

void FeatureStateGameObjectSwitcher::OnFeatureLocked(FeatureEnum feature) {
    if (feature != _feature) return;
    SetActive(_lockObjects, true);
    SetActive(_unlockObjects, false);
}

} // namespace GameLogic

#pragma once
// Shows one set of scene objects while a feature is locked and another once it is unlocked. The
// state is applied again on every enable, so objects enabled after an unlock need no event.
#include "economy/features/FeatureEnum.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <vector>

class GameObject;

namespace GameLogic {

class FeatureStateGameObjectSwitcher : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _lockObjects, _unlockObjects, _feature)
    ~FeatureStateGameObjectSwitcher() override;

    // Sets every element that still exists active or inactive, in list order.
    static void SetActive(const std::vector<Ref<GameObject>>& objects, bool active);

    void OnEnable() override;
    void OnDisable() override;

    void OnFeatureUnlocked(FeatureEnum feature);
    void OnFeatureLocked(FeatureEnum feature);

private:
    std::vector<Ref<GameObject>> _lockObjects;
    std::vector<Ref<GameObject>> _unlockObjects;
    FeatureEnum _feature = FeatureEnum::None;
};

} // namespace GameLogic

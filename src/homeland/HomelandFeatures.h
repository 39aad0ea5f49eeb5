#pragma once
// The homeland's features: 9000 + road id, 9100 + farm id, 9200 + building id, 9300 + farmer id.
#include "economy/features/FeatureEnum.h"
#include "economy/features/FeatureManager.h"

namespace GameLogic::Homeland {

// A start-up finds most built assets already unlocked; only a change is worth the flag's notice.
inline void UnlockHomelandFeature(int feature) {
    FeatureManager& features = FeatureManager::inst();
    const auto value = static_cast<FeatureEnum>(feature);
    if (!features.IsFeatureUnlocked(value)) features.UnlockFeature(value);
}

} // namespace GameLogic::Homeland

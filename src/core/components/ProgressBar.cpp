/*
 * Keeps the ratio as given but writes it clamped to the mask's local y scale: 1.4 reads back as
 * 1.4 and fills to 1. UpdateProgress redraws without storing.
 */
#include "core/components/ProgressBar.h"

#include "platform/engine/Transform.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT(Utility::ProgressBar);

namespace Utility {

ProgressBar::~ProgressBar() = default;

void ProgressBar::SetRatio(float ratio) {
    _ratio = ratio;
    UpdateProgress(ratio);
}

void ProgressBar::UpdateProgress(float ratio) {
    Transform* mask = _mask.get();
    if (mask == nullptr) return;
    Vector3 scale = mask->localScale();
    scale.y = std::clamp(ratio, 0.f, 1.f);
    mask->SetLocalScale(scale);
}

} // namespace Utility

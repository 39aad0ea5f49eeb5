/*
 * Looks up the object's TrailRenderer once in Awake and clears it on each disable, doing nothing
 * when none was found.
 */
#include "core/components/TrailRendererCleaner.h"

HATCH_REGISTER_COMPONENT(Utility::TrailRendererCleaner);

namespace Utility {

TrailRendererCleaner::~TrailRendererCleaner() = default;

void TrailRendererCleaner::Awake() {
    trailRenderer = GetComponent<TrailRenderer>();
}

void TrailRendererCleaner::OnDisable() {
    if (TrailRenderer* trail = trailRenderer.get()) trail->Clear();
}

} // namespace Utility

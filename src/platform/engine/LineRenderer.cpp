/*
 * Stores a line's points behind bounds-checked access and gives the renderer its own material on
 * demand.
 */
#include "platform/engine/LineRenderer.h"

#include "platform/lang/Log.h"

#include <algorithm>
#include <string>

HATCH_REGISTER_COMPONENT(LineRenderer);

LineRenderer::~LineRenderer() = default;

// Shrinking drops points from the end, growing adds points at the origin, and a negative count
// empties the line.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3(0.f)); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " out of bounds");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.GetPosition: index " + std::to_string(index) + " out of bounds");
        return Vector3(0.f);
    }
    return positions_[static_cast<std::size_t>(index)];
}

Material* LineRenderer::material() {
    if (!own_) {
        if (!shared_) shared_ = std::make_shared<Material>(materialName_);
        // Copying into a new pointer leaves the shared material untouched for its other holders.
        // The own_ flag makes later calls return this same copy.
        shared_ = std::make_shared<Material>(*shared_);
        shared_->name += " (Instance)";
        own_ = true;
    }
    return shared_.get();
}

/*
 * Maps layer names to numbers and masks through one table of 32 names, built on first use and
 * shared by all calls. A rename through SetLayerName therefore affects later lookups, but not
 * masks already made.
 */
#include "platform/engine/Layers.h"

#include <array>

namespace {
std::array<std::string, 32>& Names() {
    // The engine's built-in layers and the project's named ones.
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[10] = "Character";
        n[11] = "Evn";
        n[12] = "Player";
        n[13] = "Egg";
        n[14] = "Interactive";
        n[15] = "WorldUI";
        return n;
    }();
    return names;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match the first
    // of them, slot 3 at the start.
    if (name.empty()) return -1;
    const auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (n[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // The shift is unsigned so that layer 31 can use the top bit. "Default" and "UI" give 1 |
        // 32 = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return LayerMask(static_cast<std::int32_t>(mask));
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

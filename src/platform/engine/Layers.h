#pragma once
// Physics layers 0..31 and 32-bit masks of them (bit n = layer n).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct LayerMask {
    std::int32_t value = 0;

    LayerMask() = default;
    constexpr LayerMask(std::int32_t v) : value(v) {}
    constexpr operator std::int32_t() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(value) >> layer & 1u) != 0;
    }

    // The layer's number by name, -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // The layer's name, empty for an unnamed layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (the project's layer table).
    static void SetLayerName(int layer, std::string name);
};

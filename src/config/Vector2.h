/*
 * Both types pair the names "X" and "Y" with their components and are filled through the same JSON
 * constructor pattern. They are separate record types with no conversion between them, so code
 * that needs the other one must build it component by component.
 */
#pragma once
// Two small vector values of the table format; no record has a field of either.
#include "config/ConfigRecord.h"

#include <string_view>
#include <tuple>

namespace cfg {

class Vector2 final : public Record<Vector2> {
public:
    static constexpr std::string_view ClassName = "Vector2";

    // Zeroed before the constructor body runs, so a default-built vector is (0, 0) rather than
    // indeterminate.
    float X = 0;
    float Y = 0;

    Vector2() = default;
    explicit Vector2(const nlohmann::json& node);
    static Vector2 DeserializeVector2(const nlohmann::json& node) { return Vector2(node); }

    static constexpr auto Fields() { return std::tuple{Field("X", &Vector2::X), Field("Y", &Vector2::Y)}; }
};

class Vector2Int final : public Record<Vector2Int> {
public:
    static constexpr std::string_view ClassName = "Vector2Int";

    // Whole numbers: a value such as 1.5 has no exact form here and belongs in the float type.
    int X = 0;
    int Y = 0;

    Vector2Int() = default;
    explicit Vector2Int(const nlohmann::json& node);
    static Vector2Int DeserializeVector2Int(const nlohmann::json& node) { return Vector2Int(node); }

    static constexpr auto Fields() {
        return std::tuple{Field("X", &Vector2Int::X), Field("Y", &Vector2Int::Y)};
    }
};

} // namespace cfg

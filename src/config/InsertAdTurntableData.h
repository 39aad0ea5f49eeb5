/*
 * Holds one turntable row with its nested gifts. Each class names its members once in Fields, and
 * the JSON constructor fills them from that list, a nested gift being built by its own constructor
 * while LstGift is read.
 */
#pragma once
// The ad turntable's gifts in display order; the game reads the turntable of index 0.
// A money gift pays Count times the money per second; its egg fields are ignored.
#include "config/ConfigRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cfg {

class InsertAdGiftData final : public Record<InsertAdGiftData> {
public:
    static constexpr std::string_view ClassName = "InsertAdGiftData";

    // Enum fields are read as plain integers and cast, so a number without a member name is kept
    // as it is.
    EnumInsertAdGiftType Type{};
    EnumEggType EggType{};
    EnumAddition EggAddition{};
    int Weight = 0;
    int Count = 0;

    InsertAdGiftData() = default;
    explicit InsertAdGiftData(const nlohmann::json& node);
    static InsertAdGiftData DeserializeInsertAdGiftData(const nlohmann::json& node) {
        return InsertAdGiftData(node);
    }

    // Each listed key must be present: a money gift without "egg_type" or "egg_addition" still
    // fails as missing, though its egg fields go unused.
    static constexpr auto Fields() {
        return std::tuple{
            Field("Type", &InsertAdGiftData::Type), Field("EggType", &InsertAdGiftData::EggType),
            Field("EggAddition", &InsertAdGiftData::EggAddition), Field("Weight", &InsertAdGiftData::Weight),
            Field("Count", &InsertAdGiftData::Count)};
    }
};

class InsertAdTurntableData final : public Record<InsertAdTurntableData> {
public:
    static constexpr std::string_view ClassName = "InsertAdTurntableData";

    int Index = 0;
    // Read from "lst_gift" in array order; a bad gift fails the whole turntable, with its index
    // added to the error.
    std::vector<InsertAdGiftData> LstGift;

    InsertAdTurntableData() = default;
    explicit InsertAdTurntableData(const nlohmann::json& node);
    static InsertAdTurntableData DeserializeInsertAdTurntableData(const nlohmann::json& node) {
        return InsertAdTurntableData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Index", &InsertAdTurntableData::Index),
                          Field("LstGift", &InsertAdTurntableData::LstGift)};
    }
};

} // namespace cfg

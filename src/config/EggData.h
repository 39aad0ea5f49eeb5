/*
 * Holds one egg row as plain members plus a list that names them. The JSON constructor hands the
 * record to ReadFields, while the Record base walks Fields() to print it and to resolve nested
 * records, so a member is printed only once it is listed there.
 */
#pragma once
// One egg kind of the egg table, keyed by the pair (Type, Addition).
#include "config/ConfigRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cfg {

class EggData final : public Record<EggData> {
public:
    static constexpr std::string_view ClassName = "EggData";

    EnumEggType Type{};
    EnumAddition Addition{};
    EnumQuality Quality{};
    std::string Name;
    std::string Description;
    ::BigInteger Price;
    ::BigInteger SellPrice;
    int IncubationTime = 0;

    EggData() = default;
    explicit EggData(const nlohmann::json& node);
    static EggData DeserializeEggData(const nlohmann::json& node) { return EggData(node); }

    // The order here is the order ToString prints. RecordText keeps the result as a static
    // constexpr, so each entry must be a constant expression.
    static constexpr auto Fields() {
        return std::tuple{Field("Type", &EggData::Type),
                          Field("Addition", &EggData::Addition),
                          Field("Quality", &EggData::Quality),
                          Field("Name", &EggData::Name),
                          Field("Description", &EggData::Description),
                          Field("Price", &EggData::Price),
                          Field("SellPrice", &EggData::SellPrice),
                          Field("IncubationTime", &EggData::IncubationTime)};
    }
};

} // namespace cfg

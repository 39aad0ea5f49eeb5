#pragma once
// A big number as the tables write it: {"value": "1500"}. It lives only while a field is read;
// the field itself holds the money integer (ExternalTypeUtil::NewBigInteger).
#include "config/ConfigRecord.h"

#include <string>
#include <string_view>
#include <tuple>

namespace cfg {

class BigInteger final : public Record<BigInteger> {
public:
    static constexpr std::string_view ClassName = "BigInteger";

    std::string Value;

    BigInteger() = default;
    explicit BigInteger(const nlohmann::json& node);
    static BigInteger DeserializeBigInteger(const nlohmann::json& node) { return BigInteger(node); }

    static constexpr auto Fields() { return std::tuple{Field("Value", &BigInteger::Value)}; }
};

} // namespace cfg

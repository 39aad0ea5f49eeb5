/*
 * Converts the number texts and resource amounts of the tables into the game's types. A number
 * text passes through trimming, a split at the exponent mark and a digit check of each half before
 * any arithmetic, and each failed step gives none. NewBigInteger turns that none into a logged
 * line and the value 1, so a bad price does not stop the read. Resource amounts are told apart by
 * their runtime class and copied into new shared objects.
 */
#include "config/ExternalTypeUtil.h"

#include "config/RecordReader.h"

#include <string>

namespace cfg {
namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// [sign] digits, nothing else.
bool IsSignedDigits(std::string_view s) {
    // At most one sign is dropped, so "+-5" fails at the second one, and a lone "-" fails as
    // empty.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    if (s.empty()) return false;
    for (const char c : s)
        if (!IsDigit(c)) return false;
    return true;
}

} // namespace

std::optional<::BigInteger> ExternalTypeUtil::TryParseBigInteger(std::string_view text) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);

    // Without an exponent mark e is npos and substr takes the whole text. For "15e2" the mantissa
    // is "15", the exponent "2" and the result 15 * 10^2 = 1500; "e2" fails on its empty mantissa.
    const auto e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    if (!IsSignedDigits(mantissa)) return std::nullopt;
    auto value = ::BigInteger::TryParse(mantissa);
    if (!value) return std::nullopt;
    if (e == std::string_view::npos) return value;

    std::string_view exponent = text.substr(e + 1);
    if (!IsSignedDigits(exponent)) return std::nullopt;
    const bool negative = exponent.front() == '-';
    if (exponent.front() == '+' || negative) exponent.remove_prefix(1);
    int power = 0;
    for (const char c : exponent) {
        power = power * 10 + (c - '0');
        // Checked after each digit, so power never passes 10009 and a long run of digits cannot
        // overflow the int.
        if (power > kMaxExponent) return std::nullopt;
    }
    // A negative exponent could leave a fraction; no price is written that way.
    if (negative && power != 0) return std::nullopt;
    return *value * ::BigInteger::Pow(::BigInteger(10), power);
}

::BigInteger ExternalTypeUtil::NewBigInteger(const cfg::BigInteger& value) {
    if (auto parsed = TryParseBigInteger(value.Value)) return std::move(*parsed);
    detail::LogReadError("NewBigInteger error: " + value.Value);
    return ::BigInteger(1);
}

std::shared_ptr<GameLogic::ResourceData>
ExternalTypeUtil::NewResourceData(const cfg::ResourceData* resource) {
    // dynamic_cast of a null pointer gives null, so a null resource falls through all three tests
    // to the plain amount.
    if (const auto* money = dynamic_cast<const cfg::MoneyResourceData*>(resource))
        return NewMoneyResourceData(*money);
    if (const auto* diamond = dynamic_cast<const cfg::DiamondResourceData*>(resource))
        return NewDiamondResourceData(*diamond);
    if (const auto* ticket = dynamic_cast<const cfg::AdTicketResourceData*>(resource))
        return NewAdTicketResourceData(*ticket);
    return std::make_shared<GameLogic::ResourceData>();
}

std::shared_ptr<GameLogic::MoneyResourceData>
ExternalTypeUtil::NewMoneyResourceData(const cfg::MoneyResourceData& resource) {
    return std::make_shared<GameLogic::MoneyResourceData>(resource.Count);
}

std::shared_ptr<GameLogic::DiamondResourceData>
ExternalTypeUtil::NewDiamondResourceData(const cfg::DiamondResourceData& resource) {
    return std::make_shared<GameLogic::DiamondResourceData>(resource.Count);
}

std::shared_ptr<GameLogic::AdTicketResourceData>
ExternalTypeUtil::NewAdTicketResourceData(const cfg::AdTicketResourceData& resource) {
    return std::make_shared<GameLogic::AdTicketResourceData>(resource.Count);
}

} // namespace cfg

#pragma once
// Turns the tables' value forms into the game's own types while a record is read.
#include "config/BigInteger.h"
#include "config/ResourceData.h"
#include "config/Vector2.h"
#include "economy/wallet/ResourceData.h"
#include "platform/lang/BigInteger.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string_view>

namespace cfg {

class ExternalTypeUtil {
public:
    // Exponents above this are refused: no price has more digits.
    static constexpr int kMaxExponent = 1000;

    // Invariant text only: optional white space around, an optional sign, digits, and an optional
    // exponent ("15e2"). Anything else logs "NewBigInteger error: <text>" and gives 1.
    static ::BigInteger NewBigInteger(const cfg::BigInteger& value);
    // The parse itself: none when the text is not such a number.
    static std::optional<::BigInteger> TryParseBigInteger(std::string_view text);

    // The game's amount of the same kind; null or an unknown kind gives an amount of no currency.
    static std::shared_ptr<GameLogic::ResourceData> NewResourceData(const cfg::ResourceData* resource);
    static std::shared_ptr<GameLogic::MoneyResourceData>
    NewMoneyResourceData(const cfg::MoneyResourceData& resource);
    static std::shared_ptr<GameLogic::DiamondResourceData>
    NewDiamondResourceData(const cfg::DiamondResourceData& resource);
    static std::shared_ptr<GameLogic::AdTicketResourceData>
    NewAdTicketResourceData(const cfg::AdTicketResourceData& resource);

    static glm::vec2 NewVector2(const cfg::Vector2& vector) { return {vector.X, vector.Y}; }
    static glm::ivec2 NewVector2Int(const cfg::Vector2Int& vector) { return {vector.X, vector.Y}; }
};

} // namespace cfg

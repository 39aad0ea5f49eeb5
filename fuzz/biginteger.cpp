// The big-number readers: the invariant decimal parse and the tables' parse with an exponent.
// A number read gives text that reads back as the same number; the tables' reader accepts every
// text the plain one does, with the same value.
#include "FuzzSupport.h"

#include "config/ExternalTypeUtil.h"
#include "platform/lang/BigInteger.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    const std::string_view text = fuzz::Text(data, size);

    const std::optional<BigInteger> plain = BigInteger::TryParse(text);
    if (plain) {
        const std::string canonical = plain->ToString();
        const std::optional<BigInteger> again = BigInteger::TryParse(canonical);
        FUZZ_CHECK(again && *again == *plain, canonical);
        FUZZ_CHECK(again->ToString() == canonical, canonical);
        FUZZ_CHECK(plain->DigitCount() == canonical.size() - (plain->Sign() < 0 ? 1 : 0), canonical);
    }

    const std::optional<BigInteger> table = cfg::ExternalTypeUtil::TryParseBigInteger(text);
    if (plain) FUZZ_CHECK(table && *table == *plain, plain->ToString());
    if (table) {
        const std::optional<BigInteger> again = cfg::ExternalTypeUtil::TryParseBigInteger(table->ToString());
        FUZZ_CHECK(again && *again == *table, table->ToString().substr(0, 200));
    }

    // The record form the tables use: {"value": "<text>"}; any text gives a number (1 when unreadable).
    nlohmann::json node = nlohmann::json::object();
    node["value"] = std::string(text);
    const cfg::BigInteger record = cfg::BigInteger::DeserializeBigInteger(node);
    const BigInteger value = cfg::ExternalTypeUtil::NewBigInteger(record);
    FUZZ_CHECK(value == (table ? *table : BigInteger(1)), value.ToString().substr(0, 200));
    return 0;
}

/*
 * These tests check how number text from the config becomes a BigInteger, and how config resource
 * objects become the game's amounts. Text goes through ExternalTypeUtil, while a listener on the
 * log collects error lines, so each case can check both the value and what was logged. The last
 * test runs the same texts through the table reader and compares both outcomes with those of the
 * full parse.
 */
#include "config/BigInteger.h"
#include "config/ExternalTypeUtil.h"
#include "config/RecordReader.h"
#include "platform/lang/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

struct LogCapture {
    // The listener holds this object's address, so the destructor has to remove it before errors
    // goes away, and a capture must not be copied or moved.
    LogCapture() {
        id = Log::AddListener([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
    }
    ~LogCapture() { Log::RemoveListener(id); }
    int id;
    std::vector<std::string> errors;
};

BigInteger NewBigInteger(const std::string& text) {
    cfg::BigInteger value;
    value.Value = text;
    return cfg::ExternalTypeUtil::NewBigInteger(value);
}

} // namespace

TEST(BigNumber, InvariantTextsParse) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"-5", "-5"},
        {"+7", "7"},
        {"1500", "1500"},
        {" \t1500 \n", "1500"},
        {"1e3", "1000"},
        {"15e2", "1500"},
        {"15E+2", "1500"},
        {"-2e3", "-2000"},
        {"7e0", "7"},
        {"7e-0", "7"},
        {"000123", "123"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
    };
    LogCapture log;
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(NewBigInteger(text).ToString(), expected);
    }
    // An exponent of 1000 is still accepted; 1e1001 sits among the refused texts of the next test,
    // which pins the limit from both sides.
    EXPECT_EQ(NewBigInteger("1e1000"), BigInteger::Pow(10, 1000));
    EXPECT_TRUE(log.errors.empty());
}

TEST(BigNumber, AnythingElseLogsAndGivesOne) {
    const char* cases[] = {
        "12.5", "",      "   ",  "abc",  "1,500", "1 500", "15 e2", "1e",     "e3",
        "1e+",  "1e2.0", "1e-2", "0x10", "$5",    "--5",   "+",     "1e1001", "1e99999999999999999999",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // A new capture per text keeps the count of one line meaningful, since errors from earlier
        // texts are not carried over.
        LogCapture log;
        EXPECT_EQ(NewBigInteger(text), BigInteger(1));
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(log.errors[0], std::string("NewBigInteger error: ") + text);
    }
}

TEST(BigNumber, ResourceKindsConvertToTheGamesAmounts) {
    const auto money = cfg::ResourceData::DeserializeResourceData(
        nlohmann::json::parse(R"({"$type": "MoneyResourceData", "count": {"value": "1e30"}})"));
    const auto amount = cfg::ExternalTypeUtil::NewResourceData(money.get());
    const auto* m = dynamic_cast<const GameLogic::MoneyResourceData*>(amount.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Count, BigInteger::Pow(10, 30));

    const auto ticket = cfg::ResourceData::DeserializeResourceData(
        nlohmann::json::parse(R"({"$type": "AdTicketResourceData", "count": 2})"));
    const auto ticketAmount = cfg::ExternalTypeUtil::NewResourceData(ticket.get());
    const auto* t = dynamic_cast<const GameLogic::AdTicketResourceData*>(ticketAmount.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Count, 2);

    // Nothing known becomes an amount of no currency.
    const auto none = cfg::ExternalTypeUtil::NewResourceData(nullptr);
    // The exact type matters here: dynamic_cast would also accept a derived amount, whereas typeid
    // matches the base class alone.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(typeid(*none), typeid(GameLogic::ResourceData));
}

// The table reader takes plain digits that fit 64 bits on a short path: it must read every text
// exactly as the full parse does, the faulty ones included.
TEST(BigNumber, TheTableReaderReadsAsTheFullParse) {
    const char* cases[] = {
        "0", "-0", "48", "-5", "+7", "000123", "999999999999999999", "-999999999999999999",
        "1000000000000000000", "9223372036854775807", "-9223372036854775808", "123456789012345678901234567890",
        " 12", "12 ", "1e3", "-", "", "12.5", "1,500", "0x10",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        LogCapture expectedLog;
        const BigInteger expected = NewBigInteger(text);
        // The errors are copied before the second read because expectedLog is still listening and
        // would pick up that read's lines as well.
        const std::vector<std::string> expectedErrors = expectedLog.errors;
        LogCapture log;
        EXPECT_EQ(cfg::detail::ReadBigInteger(nlohmann::json{{"value", text}}), expected);
        // Comparing whole lists covers both outcomes: "12.5" must log the same single line on both
        // paths, and "48" must log nothing on either.
        EXPECT_EQ(log.errors, expectedErrors);
    }
}

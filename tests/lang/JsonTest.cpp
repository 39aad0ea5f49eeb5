/*
 * Checks the JSON helpers on what matters for stored data: integers of any length stay exact,
 * floats return bit for bit, members keep their order, and bad or deeply nested text is refused
 * with a short error. The usual path is text through Parse to a tree and back through Write, with
 * conversions such as ToBigInteger and ToFloat applied to single nodes. TryParse reports failure
 * through an empty result and an error string where Parse throws FormatException. Reading and
 * writing share the limit JsonUtil::MaxDepth.
 */
#include "platform/lang/Json.h"

#include "platform/lang/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

TEST(Json, FortyDigitMoneySurvivesWriteAndRead) {
    const std::string digits = "1234567890123456789012345678901234567890";
    for (const std::string& text : {digits, "-" + digits}) {
        Json j = Json::object();
        j["Money"] = JsonUtil::FromBigInteger(BigInteger::Parse(text));
        const std::string written = JsonUtil::Write(j);
        // The number is written bare, without quotes, so it must still be recognised as an integer
        // when read.
        EXPECT_EQ(written, "{\"Money\":" + text + "}");

        const Json back = JsonUtil::Parse(written);
        EXPECT_TRUE(JsonUtil::IsInteger(back["Money"]));
        EXPECT_EQ(JsonUtil::ToBigInteger(back["Money"]).ToString(), text);
        EXPECT_EQ(JsonUtil::Write(back), written);
    }
}

TEST(Json, IntegersAtTheSixtyFourBitEdgesStayExact) {
    // The limits of signed and unsigned 64-bit integers, then the first values beyond them:
    // 18446744073709551616 is 2 to the 64th. Those last ones fit no built-in 64-bit type, yet must
    // pass the same checks.
    const char* cases[] = {"9223372036854775807", "-9223372036854775808", "18446744073709551615",
                           "18446744073709551616", "-9223372036854775809", "0"};
    for (const char* text : cases) {
        const Json j = JsonUtil::Parse(std::string("[") + text + "]");
        EXPECT_TRUE(JsonUtil::IsInteger(j[0])) << text;
        EXPECT_EQ(JsonUtil::ToBigInteger(j[0]).ToString(), text);
        EXPECT_EQ(JsonUtil::Write(j), std::string("[") + text + "]");
    }
}

TEST(Json, FloatsAreShortestWithAFractionalDigit) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole values keep a ".0" so that they stay floats in the text, but 1e+20 needs none because
    // the exponent already marks it. The shortest digits are found for the float: 0.1f is 0.1, not
    // the longer text of the same value widened to double.
    const Case cases[] = {{2.0f, "2.0"}, {0.1f, "0.1"}, {-3.5f, "-3.5"}, {0.0f, "0.0"}, {100.0f, "100.0"},
                          {1e20f, "1e+20"}, {16777216.0f, "16777216.0"}, {0.3f, "0.3"}};
    for (const Case& c : cases) {
        EXPECT_EQ(JsonUtil::FloatText(c.value), c.text);
        EXPECT_EQ(JsonUtil::Write(JsonUtil::FromFloat(c.value)), c.text);
        EXPECT_EQ(JsonUtil::ToFloat(JsonUtil::Parse(c.text)), c.value);
    }
    EXPECT_EQ(JsonUtil::Write(Json(2.0)), "2.0");
    EXPECT_EQ(JsonUtil::Write(Json(0.1)), "0.1");
}

TEST(Json, EveryFloatReadsBackBitForBit) {
    // A fixed seed makes a failing value come up again on the next run.
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 50000; ++i) {
        const std::uint32_t b = bits(rng);
        float f;
        std::memcpy(&f, &b, sizeof f);
        // Random bits also form NaN and infinities, which JSON numbers cannot express.
        if (!std::isfinite(f)) continue;
        const std::string text = JsonUtil::Write(JsonUtil::FromFloat(f));
        const float back = JsonUtil::ToFloat(JsonUtil::Parse(text));
        std::uint32_t backBits;
        std::memcpy(&backBits, &back, sizeof back);
        // Bits are compared because -0.0 equals 0.0 as a value, which would hide a lost sign.
        // ASSERT ends the loop at the first mismatch.
        ASSERT_EQ(backBits, b) << text;
    }
}

TEST(Json, MembersKeepTheirWrittenOrder) {
    // The names are deliberately out of alphabetical order, so a tree that sorts its members would
    // fail.
    Json j = Json::object();
    j["zeta"] = 1;
    j["Alpha"] = true;
    j["mid"] = nullptr;
    j["list"] = Json::array({1, "two"});
    EXPECT_EQ(JsonUtil::Write(j), R"({"zeta":1,"Alpha":true,"mid":null,"list":[1,"two"]})");
    const std::string text = R"({"b":1,"a":{"y":2,"x":[3,{"q":4}]},"c":"s"})";
    EXPECT_EQ(JsonUtil::Write(JsonUtil::Parse(text)), text);
}

TEST(Json, StringsAreEscapedOnOneLine) {
    // The byte 0xff can never occur in UTF-8. The writer puts the replacement character, EF BF BD,
    // in its place and does not throw. Control characters become escapes, while valid non-ASCII
    // text is left as it is.
    const Json j = std::string("a\"b\\c\nd\te\x01 蛋 \xff");
    EXPECT_EQ(JsonUtil::Write(j), "\"a\\\"b\\\\c\\nd\\te\\u0001 蛋 \xEF\xBF\xBD\"");
    const Json back = JsonUtil::Parse(R"("line\nnext \u86cb")");
    EXPECT_EQ(back.get<std::string>(), "line\nnext 蛋");
}

TEST(Json, BadTextIsAFormatError) {
    // The last text holds a complete object followed by more input, which is also an error.
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1} x"}) {
        std::string error;
        EXPECT_FALSE(JsonUtil::TryParse(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_THROW(JsonUtil::Parse(text), FormatException) << text;
    }
}

TEST(Json, MembersAreFoundExactlyThenIgnoringCase) {
    const Json j = JsonUtil::Parse(R"({"fileName":"a","FileName":"b","money":1})");
    EXPECT_EQ(JsonUtil::FindMember(j, "FileName")->get<std::string>(), "b");
    // No member has this exact spelling, so the first one that matches without case wins, here
    // fileName with "a".
    EXPECT_EQ(JsonUtil::FindMember(j, "FILENAME")->get<std::string>(), "a");
    EXPECT_EQ(JsonUtil::FindMember(j, "Money")->get<int>(), 1);
    EXPECT_EQ(JsonUtil::FindMember(j, "absent"), nullptr);
    // A node that is not an object has no members and gives a null pointer instead of an
    // exception.
    EXPECT_EQ(JsonUtil::FindMember(Json::array(), "a"), nullptr);
}

TEST(Json, NonIntegersAreRefusedAsBigIntegers) {
    // What counts is the value, not the spelling: 3.0 is whole and accepted, while a quoted 12 is
    // a string and refused.
    EXPECT_EQ(JsonUtil::ToBigInteger(JsonUtil::Parse("3.0")).ToString(), "3");
    EXPECT_THROW(JsonUtil::ToBigInteger(JsonUtil::Parse("3.5")), FormatException);
    EXPECT_THROW(JsonUtil::ToBigInteger(JsonUtil::Parse("\"12\"")), FormatException);
    EXPECT_THROW(JsonUtil::ToFloat(JsonUtil::Parse("null")), FormatException);
    // NaN does not survive a round trip, since it is written as null and ToFloat refuses null.
    EXPECT_EQ(JsonUtil::Write(Json(std::nan(""))), "null");
}

namespace {

// Builds valid JSON of exactly the given depth: 2 gives [[]].
std::string Nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

} // namespace

TEST(Json, IntegersOfAnyLengthReadBackExactly) {
    const std::string d400 = "1" + std::string(399, '4');
    // 310 nines exceed the largest double, about 1.8e308, so a reader that falls back to double
    // would overflow.
    const std::string d310 = "9" + std::string(309, '9');
    // Each text reads and writes back as itself, each integer exact.
    const std::string texts[] = {
        "[" + d310 + "]",
        "{\"Money\":" + d400 + "}",
        "{\"Money\":-" + d400 + "}",
        "[\"a\"," + d400 + ",{\"k\":\"v\",\"n\":-" + d310 + "},\"b\"," + d400 + "]",
        d400,
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        const Json j = JsonUtil::Parse(text);
        EXPECT_EQ(JsonUtil::Write(j), text);
    }
    // Long integers sit between strings and inside a nested object here, so these lines check that
    // each lands in its own place and its neighbours are unmoved.
    const Json mixed = JsonUtil::Parse(texts[3]);
    EXPECT_EQ(mixed[0], "a");
    EXPECT_EQ(JsonUtil::ToBigInteger(mixed[1]).ToString(), d400);
    EXPECT_EQ(mixed[2]["k"], "v");
    EXPECT_EQ(JsonUtil::ToBigInteger(mixed[2]["n"]).ToString(), "-" + d310);
    EXPECT_EQ(mixed[3], "b");
    EXPECT_EQ(JsonUtil::Parse("[\"" + d400 + "\"]")[0], d400) << "a string of digits stays a string";
}

TEST(Json, HostileTextIsRefusedWithAShortError) {
    const std::string d400 = "1" + std::string(399, '4');
    struct Case {
        const char* name;
        std::string text;
        std::string error; // part of the error
    };
    // The exact handling of long integers must not loosen the grammar: a number as a member name,
    // a leading zero and an oversized fraction still fail, each with its own message.
    const Case cases[] = {
        {"100,000 levels", "{\"x\":" + Nested(100000) + "}", "nested deeper than 256 levels"},
        {"one level too deep", Nested(JsonUtil::MaxDepth + 1), "nested deeper than 256 levels"},
        {"a long integer as a member name", "{" + d400 + ":1}", "a number where a member name should be"},
        {"a long integer with a leading zero", "[0" + d400 + "]", "parse error"},
        {"a long number with a fraction", "[" + d400 + ".5]", "number overflow"},
        {"a long bad literal", "[tru" + std::string(100000, 'x') + "]", "invalid literal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(JsonUtil::TryParse(c.text, &error).has_value());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Three characters over the limit are allowed, the length of a closing "...".
        EXPECT_LE(error.size(), JsonUtil::MaxErrorLength + 3);
    }
    EXPECT_TRUE(JsonUtil::TryParse(Nested(JsonUtil::MaxDepth)).has_value()) << "the limit itself is allowed";
}

// The plain parse with the depth bound (the tables and the scene check use it): nlohmann's own
// tree and errors, and NestedTooDeep past the bound wherever the brackets are.
TEST(Json, ParseWithinDepthBoundsOnlyTheNesting) {
    const std::string deep = Nested(JsonUtil::MaxDepth);
    EXPECT_EQ(JsonUtil::ParseWithinDepth<nlohmann::json>(deep), nlohmann::json::parse(deep));
    EXPECT_EQ(JsonUtil::ParseWithinDepth<Json>("{\"objects\": [1, {\"a\": \"[[[[\"}]}"),
              Json::parse("{\"objects\": [1, {\"a\": \"[[[[\"}]}"));
    // The second argument turns on comment support, which is off by default.
    EXPECT_EQ(JsonUtil::ParseWithinDepth<Json>("// a scene\n{\"objects\": []}", true), Json::parse("{\"objects\": []}"));
    EXPECT_THROW(JsonUtil::ParseWithinDepth<Json>("// a scene\n{}"), nlohmann::json::parse_error) << "comments only when asked";
    EXPECT_THROW(JsonUtil::ParseWithinDepth<Json>("{\"objects\": ["), nlohmann::json::parse_error);
    EXPECT_THROW(JsonUtil::ParseWithinDepth<nlohmann::json>(Nested(JsonUtil::MaxDepth + 1)), JsonUtil::NestedTooDeep);
    EXPECT_THROW(JsonUtil::ParseWithinDepth<Json>("{\"x\": " + Nested(100000) + "}"), JsonUtil::NestedTooDeep);
    try {
        // The array and the object add two levels around the allowed 256, so the limit is passed
        // only when all kinds of nesting are counted together. Catching FormatException works
        // because NestedTooDeep derives from it.
        JsonUtil::ParseWithinDepth<Json>("[{\"a\": " + Nested(JsonUtil::MaxDepth) + "}]");
        ADD_FAILURE() << "parsed";
    } catch (const FormatException& e) {
        EXPECT_STREQ(e.what(), "nested deeper than 256 levels");
    }
}

TEST(Json, TooDeepAValueIsRefusedByTheWriterAndExcerptsStayShort) {
    Json deep = Json::array();
    // Starts from one array and wraps it MaxDepth times, giving one level too many; deep[0] is
    // then exactly at the limit.
    for (std::size_t i = 0; i < JsonUtil::MaxDepth; ++i) deep = Json::array({std::move(deep)});
    EXPECT_THROW(JsonUtil::Write(deep), FormatException);
    EXPECT_NO_THROW(JsonUtil::Write(deep[0])) << "the limit itself is written";
    // Excerpt still works on a value that Write refuses.
    EXPECT_EQ(JsonUtil::Excerpt(deep, 10), "[[[[[[[[[[...");

    const Json small = JsonUtil::Parse(R"({"a":[1,2],"b":"蛋蛋"})");
    EXPECT_EQ(JsonUtil::Excerpt(small, 100), JsonUtil::Write(small));
    // The text before the first 蛋 takes 16 bytes and the character three more. A limit of 18 would
    // split it, so the cut falls back to 16, while 19 just fits.
    EXPECT_EQ(JsonUtil::Excerpt(small, 18), "{\"a\":[1,2],\"b\":\"...");
    EXPECT_EQ(JsonUtil::Excerpt(small, 19), "{\"a\":[1,2],\"b\":\"蛋...") << "cut before a character, not inside it";
}

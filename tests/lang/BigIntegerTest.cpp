/*
 * Checks that whole numbers of any length agree with their decimal text, with native integers and
 * with doubles. Values too long for a machine word come in as text or as powers, and one number of
 * forty digits is shared by the tests for parsing, arithmetic, rounding and hashing. Several
 * expected values are built by a second route, such as a power of ten plus the rest, so that a
 * routine is not measured only against itself. The tests share no changing state and can run in
 * any order.
 */
#include "platform/lang/BigInteger.h"

#include "platform/lang/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>

namespace {

// About 1.23e39, which is more than 2^128, so the value does not fit in two 64-bit words either.
const char* const kForty = "1234567890123456789012345678901234567890";

// White space around the number, a sign and leading zeros are accepted but do not come back in the
// text. Minus zero turns into plain zero.
TEST(BigInteger, ParseAcceptsInvariantDecimalText) {
    struct Row {
        const char* text;
        const char* value;
    };
    const Row rows[] = {
        {"0", "0"},
        {"-0", "0"},
        {"+5", "5"},
        {" 42 ", "42"},
        {"\t-17\n", "-17"},
        {"007", "7"},
        {kForty, kForty},
        // Both sides of one machine word (the text is made two ways).
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854775808", "9223372036854775808"},
        {"-9223372036854775809", "-9223372036854775809"},
        {"-1234567890123456789012345678901234567890", "-1234567890123456789012345678901234567890"},
    };
    for (const Row& r : rows) {
        BigInteger v;
        ASSERT_TRUE(BigInteger::TryParse(r.text, v)) << '"' << r.text << '"';
        EXPECT_EQ(v.ToString(), r.value) << r.text;
    }
}

TEST(BigInteger, ParseRefusesAnythingElse) {
    // Only ASCII digits count, so full-width and Arabic digits are refused, as is a zero-width
    // space in front. That last text is written as two literals because a hex escape would
    // otherwise take the following 1 as one more of its digits.
    const char* bad[] = {"",
                         " ",
                         "-",
                         "+",
                         "1,000",
                         "1 000",
                         "1.5",
                         "1e3",
                         "--1",
                         "+-1",
                         "- 1",
                         "0x10",
                         "12a",
                         "１２",
                         "٣",
                         "1_000",
                         "\xe2\x80\x8b"
                         "1",
                         "1'000"};
    for (const char* text : bad) {
        // Starting from 99 shows that a failed parse leaves the target alone. The same text then
        // goes through the other two ways in, which answer with an empty optional and an
        // exception.
        BigInteger v = 99;
        EXPECT_FALSE(BigInteger::TryParse(text, v)) << '"' << text << '"';
        EXPECT_EQ(v, BigInteger(99)) << "left unchanged: " << text;
        EXPECT_FALSE(BigInteger::TryParse(std::string_view(text)).has_value()) << text;
        EXPECT_THROW(BigInteger::Parse(text), FormatException) << text;
    }
}

TEST(BigInteger, FortyDigitsSurviveTextAndArithmetic) {
    const BigInteger a = BigInteger::Parse(kForty);
    EXPECT_EQ(a.ToString(), kForty);
    EXPECT_EQ(BigInteger::Parse((-a).ToString()), -a);
    EXPECT_EQ(a.DigitCount(), 40u);
    EXPECT_EQ((a * 10 + 5) / 10, a);
    // 10^39 supplies the leading 1 and the parsed text the 39 digits after it.
    EXPECT_EQ(BigInteger::Pow(10, 39) * 1 + BigInteger::Parse("234567890123456789012345678901234567890"), a);
    EXPECT_EQ(BigInteger::Pow(-2, 3), BigInteger(-8));
    EXPECT_EQ(BigInteger::Pow(7, 0), BigInteger::One());
    // A negative exponent has no whole result here and is refused, while an exponent of 0 gives 1.
    EXPECT_THROW(BigInteger::Pow(2, -1), ArgumentOutOfRangeException);
    // The sign has to be weighed before the length: -a has forty digits and is still less than -5.
    EXPECT_LT(-a, BigInteger(-5));
    EXPECT_GT(a, BigInteger(std::numeric_limits<long long>::max()));
}

// The remainder takes the sign of the dividend, so that a = q * b + r holds: -7 = -3 * 2 + -1 and
// 7 = -3 * -2 + 1. For -1 / 5 the quotient is plain 0 and the whole -1 is left over.
TEST(BigInteger, DivisionTruncatesTowardZero) {
    struct Row {
        long long a, b, q, r;
    };
    const Row rows[] = {{7, 2, 3, 1},    {-7, 2, -3, -1}, {7, -2, -3, 1},
                        {-7, -2, 3, -1}, {-1, 5, 0, -1},  {6, -3, -2, 0}};
    for (const Row& row : rows) {
        EXPECT_EQ(BigInteger(row.a) / BigInteger(row.b), BigInteger(row.q)) << row.a << "/" << row.b;
        EXPECT_EQ(BigInteger(row.a) % BigInteger(row.b), BigInteger(row.r)) << row.a << "%" << row.b;
    }
    const BigInteger big = -BigInteger::Parse(kForty);
    EXPECT_EQ((big / 1000).ToString(), "-1234567890123456789012345678901234567");
    EXPECT_EQ((big % 1000).ToString(), "-890");
}

TEST(BigInteger, DivisionByZeroThrows) {
    BigInteger a = 5;
    EXPECT_THROW(a / BigInteger::Zero(), DivideByZeroException);
    EXPECT_THROW(a % BigInteger(0), DivideByZeroException);
    EXPECT_THROW(a /= BigInteger(0), DivideByZeroException);
    // The compound division that threw must not have touched its left side.
    EXPECT_EQ(a, BigInteger(5));
}

// The fraction is cut off toward zero, so -2.9 becomes -2 and not -3. 1e20 is exact as a double
// yet too large for 64 bits. Infinity and NaN have no whole value and throw.
TEST(BigInteger, FromDoubleTruncatesAndRefusesNonFiniteValues) {
    EXPECT_EQ(BigInteger::FromDouble(1e20).ToString(), "100000000000000000000");
    EXPECT_EQ(BigInteger::FromDouble(-2.9), BigInteger(-2));
    EXPECT_EQ(BigInteger::FromDouble(0.9), BigInteger(0));
    EXPECT_EQ(BigInteger::FromDouble(std::numeric_limits<double>::max()).DigitCount(), 309u);
    EXPECT_THROW(BigInteger::FromDouble(std::numeric_limits<double>::infinity()), OverflowException);
    EXPECT_THROW(BigInteger::FromDouble(-std::numeric_limits<double>::infinity()), OverflowException);
    EXPECT_THROW(BigInteger::FromDouble(std::numeric_limits<double>::quiet_NaN()), OverflowException);
}

// A double keeps 53 significant bits, so above 2^53 only even numbers can be held. 2^53 + 3 lies
// midway between + 2 and + 4 and goes to + 4, whose last bit is even.
TEST(BigInteger, ToDoubleRoundsToNearest) {
    const BigInteger two53 = BigInteger::Pow(2, 53);
    // Doubles just above 2^60 are 256 apart, so 128 more is a tie and 129 more has to round up.
    const BigInteger two60 = BigInteger::Pow(2, 60);
    EXPECT_EQ((two53 + 1).ToDouble(), std::ldexp(1.0, 53)); // a tie goes to even
    EXPECT_EQ((two53 + 3).ToDouble(), std::ldexp(1.0, 53) + 4);
    // Beyond 64 bits: low bits past the top word still decide the rounding.
    EXPECT_EQ((two60 + 128 + 1).ToDouble(), std::ldexp(1.0, 60) + 256);
    // Above 2^100 the step is 2^48, and adding 2^47 is exactly half of it. The single 1 at the far
    // end breaks the tie upward, and without it the next check falls back to 2^100.
    EXPECT_EQ((BigInteger::Pow(2, 100) + BigInteger::Pow(2, 47) + 1).ToDouble(),
              std::ldexp(1.0, 100) + std::ldexp(1.0, 48));
    EXPECT_EQ((BigInteger::Pow(2, 100) + BigInteger::Pow(2, 47)).ToDouble(), std::ldexp(1.0, 100));
    EXPECT_EQ((-(two60 + 129)).ToDouble(), -(std::ldexp(1.0, 60) + 256));
    EXPECT_EQ(BigInteger(-12345).ToDouble(), -12345.0);
    EXPECT_EQ(BigInteger::Zero().ToDouble(), 0.0);
    EXPECT_EQ(BigInteger::Parse(kForty).ToDouble(), 1.2345678901234568e39);
    // A value beyond the range of a double becomes infinity with its sign and does not throw,
    // unlike the way back in FromDouble.
    EXPECT_EQ(BigInteger::Pow(10, 400).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((-BigInteger::Pow(10, 400)).ToDouble(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(BigInteger::FromDouble(std::numeric_limits<double>::max()).ToDouble(),
              std::numeric_limits<double>::max());
}

TEST(BigInteger, EqualValuesHashEqually) {
    const BigInteger parsed = BigInteger::Parse(kForty);
    // The first 37 digits, moved up by three places, plus the last three give the same number as
    // kForty.
    const BigInteger built = BigInteger::Parse("1234567890123456789012345678901234567") * 1000 + 890;
    EXPECT_EQ(std::hash<BigInteger>{}(parsed), std::hash<BigInteger>{}(built));
    // A zero left by a subtraction must look like a plain zero, with no trace of the numbers it
    // came from, or equal values would hash apart.
    EXPECT_EQ(std::hash<BigInteger>{}(BigInteger(0)), std::hash<BigInteger>{}(BigInteger(5) - 5));
    std::unordered_set<BigInteger> set{parsed, BigInteger(1), BigInteger(-1)};
    EXPECT_EQ(set.count(built), 1u);
    EXPECT_EQ(set.count(BigInteger(2) - 3), 1u);
    EXPECT_EQ(set.count(BigInteger(2)), 0u);
}

TEST(BigInteger, NativeConversionsAndLimits) {
    // The lowest value has no positive counterpart in 64 bits, so it tests any step that works on
    // the magnitude.
    const long long lo = std::numeric_limits<long long>::min();
    const unsigned long long hi = std::numeric_limits<unsigned long long>::max();
    EXPECT_EQ(BigInteger(lo).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger(hi).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger(lo).ToInt64(), lo);
    EXPECT_FALSE(BigInteger(hi).FitsInt64());
    EXPECT_THROW(BigInteger(hi).ToInt64(), OverflowException);
    // 2^40 fits in 64 bits but not in 32, and it throws rather than losing its upper bits.
    EXPECT_THROW(BigInteger(1LL << 40).ToInt32(), OverflowException);
    EXPECT_EQ(BigInteger(-7).ToInt32(), -7);
}

} // namespace

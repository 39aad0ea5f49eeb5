/*
 * Pins the exact texts that the BigInteger, int and 64-bit formatters give for shortened numbers,
 * and the results of clamping and clamped division on BigInteger. Most tests walk a table of
 * inputs and expected texts, with large inputs built as digit strings and parsed. The three
 * formatters cut the same value differently: 999999 becomes 999K, 999.9K or 999.99K, so an
 * expectation can't be copied from one table to another.
 */
#include "library/VorBigIntExtend.h"
#include "library/VorIntExtend.h"

#include "platform/lang/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

using VorLabs::VorBigIntExtend;
using VorLabs::VorInt64Extend;
using VorLabs::VorIntExtend;

namespace {

// Takes text because the tables go far beyond the built-in integer types, up to a number of 2044
// digits.
BigInteger Big(const std::string& digits) {
    return BigInteger::Parse(digits);
}

// "1" followed by `zeros` zeros.
std::string OneAnd(int zeros) {
    // The result has zeros + 1 digits. The count must not be negative, since the cast would turn
    // it into a huge size.
    return "1" + std::string(static_cast<std::size_t>(zeros), '0');
}

struct KmbCase {
    std::string number;
    std::string text;
};

TEST(VorBigIntExtend, FormatToKMBTable) {
    // Three characters of the number are kept and a point is set by its length: 10050 gives 10.0
    // and then 10K, while 100500 gives 100 with no point, so its zeros stay. Suffixes step every
    // three digits: four single letters, then 676 pairs, so AAA is group 681 and needs 3 * 681
    // zeros. With a sign, -12345 has six characters and is cut like a six-digit number, to -12K.
    const KmbCase cases[] = {
        // Small values pass through.
        {"0", "0"},
        {"7", "7"},
        {"999", "999"},
        // The worked examples: digits after the third are dropped, never rounded.
        {"1000", "1K"},
        {"1234", "1.23K"},
        {"1999", "1.99K"},
        {"10050", "10K"},
        {"12345", "12.3K"},
        {"100000", "100K"},
        {"999999", "999K"},
        // Zeros are stripped only where a point went in.
        {"100500", "100K"},
        {"1200000", "1.2M"},
        {"1000000", "1M"},
        {"999999999", "999M"},
        {"1000000000", "1B"},
        {"1005000000", "1B"},
        {"1050000000", "1.05B"},
        {OneAnd(12), "1T"},
        {"999999999999999", "999T"},
        {OneAnd(15), "1AA"},
        {OneAnd(18), "1AB"},
        {OneAnd(21), "1AC"},
        {OneAnd(24), "1AD"},
        {OneAnd(27), "1AE"},
        {OneAnd(30), "1AF"},
        {OneAnd(33), "1AG"},
        {"987" + std::string(33, '6'), "987AG"},
        {"45" + std::string(33, '9'), "45.9AG"},
        // Past the table: the two-letter scheme goes on.
        {OneAnd(36), "1AH"},
        {"123" + std::string(34, '4'), "1.23AH"},
        {"123" + std::string(36, '4'), "123AH"},
        {OneAnd(37), "10AH"},
        {OneAnd(39), "1AI"},
        {OneAnd(90), "1AZ"},
        {OneAnd(93), "1BA"},
        {OneAnd(3 * (4 + 676 + 1)), "1AAA"},
        // A sign counts as one of the characters.
        {"-1", "-1"},
        {"-999", "-.99K"},
        {"-1000", "-1K"},
        {"-12345", "-12K"},
        {"-123456", "-.12M"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VorBigIntExtend::FormatToKMB(Big(c.number)), c.text) << c.number;
}

TEST(VorBigIntExtend, EverySuffixBoundaryOfTheTable) {
    const char* const suffixes[] = {"K", "M", "B", "T", "AA", "AB", "AC", "AD", "AE", "AF", "AG"};
    for (int g = 0; g < 11; ++g) {
        // K starts at 4 digits, M at 7 and AG at 34. Each suffix covers three lengths, first to
        // first + 2, and the checks below take them in turn with heads 1, 12 and 999.
        const int first = 3 * g + 4; // the shortest length that takes this suffix
        const std::string s = suffixes[g];
        EXPECT_EQ(VorBigIntExtend::FormatToKMB(Big(OneAnd(first - 1))), "1" + s);
        EXPECT_EQ(
            VorBigIntExtend::FormatToKMB(Big("12" + std::string(static_cast<std::size_t>(first - 1), '0'))),
            "12" + s);
        EXPECT_EQ(VorBigIntExtend::FormatToKMB(Big(std::string(static_cast<std::size_t>(first + 2), '9'))),
                  "999" + s);
        // One digit less falls back to the previous group.
        const std::string below = std::string(static_cast<std::size_t>(first - 1), '9');
        // The first group has no suffix before it, so 999 stays plain and suffixes[-1] is never
        // read.
        EXPECT_EQ(VorBigIntExtend::FormatToKMB(Big(below)),
                  g == 0 ? "999" : "999" + std::string(suffixes[g - 1]));
    }
}

TEST(VorBigIntExtend, ThreeDigitHeadHelper) {
    // The length argument decides how many digits stand before the point: one for 4, two for 5,
    // three for 6.
    EXPECT_EQ(VorBigIntExtend::_FormatToKMBIn3Digits("1234", 4, "K"), "1.23K");
    EXPECT_EQ(VorBigIntExtend::_FormatToKMBIn3Digits("100000", 6, "K"), "100K");
    EXPECT_EQ(VorBigIntExtend::_FormatToKMBIn3Digits("10050", 5, "K"), "10K");
}

TEST(VorBigIntExtend, ClampAndDivideClamp01) {
    EXPECT_EQ(VorBigIntExtend::Clamp(5, 0, 10), BigInteger(5));
    EXPECT_EQ(VorBigIntExtend::Clamp(-5, 0, 10), BigInteger(0));
    EXPECT_EQ(VorBigIntExtend::Clamp(Big(OneAnd(40)), 0, 10), BigInteger(10));

    EXPECT_FLOAT_EQ(VorBigIntExtend::DivideClamp01(1, 4), 0.25f);
    // The lower bound is -1 and not 0, despite the name, so negative ratios keep their sign.
    EXPECT_FLOAT_EQ(VorBigIntExtend::DivideClamp01(-1, 4), -0.25f);
    // The numerator is scaled up before the integer division, and the scale limits the precision:
    // 1 * 10000 / 3 is 3333, hence 0.3333. With a scale of 10 below, 2 * 10 / 3 is 6, hence 0.6.
    EXPECT_FLOAT_EQ(VorBigIntExtend::DivideClamp01(1, 3), 0.3333f); // integer division first
    EXPECT_FLOAT_EQ(VorBigIntExtend::DivideClamp01(2, 3, 10), 0.6f);
    EXPECT_FLOAT_EQ(VorBigIntExtend::DivideClamp01(5, 4), 1.f);
    EXPECT_FLOAT_EQ(VorBigIntExtend::DivideClamp01(Big(OneAnd(40)), 3), 1.f);
    EXPECT_FLOAT_EQ(VorBigIntExtend::DivideClamp01(Big("-" + OneAnd(40)), 3), -1.f);
    EXPECT_FLOAT_EQ(VorBigIntExtend::DivideClamp01(4, 4), 1.f);
    EXPECT_THROW(VorBigIntExtend::DivideClamp01(1, 0), DivideByZeroException);
    EXPECT_THROW(VorBigIntExtend::DivideClamp01(1, 2, 0), ArgumentOutOfRangeException);
}

TEST(VorIntExtend, NarrowFormatsTable) {
    struct Case {
        long long number;
        const char* asInt; // nullptr when it does not fit an int
        const char* asInt64;
    };
    // The int form keeps one decimal for K but two from M upwards, so 1550 loses its last 5 and
    // 1550000 does not. Digits are cut, never rounded, and negative values come back unshortened,
    // unlike in the BigInteger form.
    const Case cases[] = {
        {0, "0", "0"},
        {-5000, "-5000", "-5000"},
        {999, "999", "999"},
        {1000, "1K", "1K"},
        {1234, "1.2K", "1.23K"},
        {1500, "1.5K", "1.5K"},
        {1550, "1.5K", "1.55K"},
        {1999, "1.9K", "1.99K"},
        {999999, "999.9K", "999.99K"},
        {1000000, "1M", "1M"},
        {1550000, "1.55M", "1.55M"},
        {999999999, "999.99M", "999.99M"},
        {1000000000, "1B", "1B"},
        {2147483647, "2.14B", "2.14B"},
        {1234567890123LL, nullptr, "1.23T"},
        {1000000000000000LL, nullptr, "1AA"},
        {1000000000000000000LL, nullptr, "1AB"},
        {9223372036854775807LL, nullptr, "9.22AB"},
    };
    for (const auto& c : cases) {
        // Skips values beyond the int range, where the cast would change the number and there is
        // no text to compare with.
        if (c.asInt) {
            EXPECT_EQ(VorIntExtend::FormatToKMB(static_cast<int>(c.number)), c.asInt) << c.number;
        }
        EXPECT_EQ(VorInt64Extend::FormatToKMB(c.number), c.asInt64) << c.number;
    }
}

TEST(VorIntExtend, MoneyAndCountTextsDifferForTheSameValue) {
    EXPECT_EQ(VorBigIntExtend::FormatToKMB(1234), "1.23K");
    EXPECT_EQ(VorIntExtend::FormatToKMB(1234), "1.2K");
}

} // namespace

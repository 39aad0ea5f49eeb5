/*
 * Checks composite formatting and single-value patterns against exact expected text, over
 * integers, floating point, big integers, enums, dates and types with their own text form. Most
 * tests build a table of actual and expected strings and pass it to ExpectAll, while malformed
 * input is checked separately for FormatException. The last numeric concern is the process locale,
 * which one test changes and puts back, so it must restore the classic locale before it ends.
 */
#include "platform/lang/Format.h"

#include "platform/lang/BigInteger.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/TypeName.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string got;
    std::string want;
};

// All cases share one EXPECT line, so the index in the message is what tells a failing case apart.
// A mismatch does not stop the later cases.
void ExpectAll(const std::vector<Case>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(Format, PlaceholdersEscapesAndAlignment) {
    // A doubled brace is one literal brace, so "{{0}} is {0}" uses its argument only once. A
    // positive width pads on the left and a negative one on the right. Formatting comes before
    // padding: 2.25 under {0,6:F1} becomes 2.3 and then gets three spaces. A null C string prints
    // as empty text.
    ExpectAll({
        {Format("{0} and {1}", 1, "two"), "1 and two"},
        {Format("{1}{0}{1}", 'a', 'b'), "bab"},
        {Format("no placeholders"), "no placeholders"},
        {Format("{{0}} is {0}", 7), "{0} is 7"},
        {Format("}}{{"), "}{"},
        {Format("[{0,5}]", 42), "[   42]"},
        {Format("[{0,-5}]", 42), "[42   ]"},
        {Format("[{0,6:F1}]", 2.25), "[   2.3]"},
        {Format("[{0 ,3}]", "ab"), "[ ab]"},
        // Width counts characters, not UTF-8 bytes.
        {Format("[{0,3}]", "中"), "[  中]"},
        {Format("{0}", std::string("s")), "s"},
        {Format("{0}", std::string_view("v")), "v"},
        {Format("{0}", static_cast<const char*>(nullptr)), ""},
        {Format("{0}/{1}", true, false), "True/False"},
    });
}

TEST(Format, Utf8PassesThroughByteForByte) {
    const std::string line = "注册默认全局存档迁移失败: ";
    EXPECT_EQ(Format(line + "{0}", "磁盘已满"), line + "磁盘已满");
    EXPECT_EQ(Format("{0}：{1:D2}", "关卡", 3), "关卡：03");
    // One three-byte and one four-byte sequence, used both as format text and as an argument,
    // since the two take different routes into the result.
    const std::string bytes = "\xe2\x9c\x93 \xf0\x9f\x90\x94";
    EXPECT_EQ(Format(bytes + " {0}", bytes), bytes + " " + bytes);
}

TEST(Format, MalformedFormatsAndMissingArgumentsThrow) {
    const std::vector<std::string> bad = {"{",    "}",     "{0",    "{a}",   "{-1}",
                                          "{0,}", "{0:F2", "a } b", "{0,x}", "{0:{}}"};
    // Argument 0 is supplied each time, so the exception comes from the format text and not from a
    // lacking argument.
    for (const auto& f : bad)
        EXPECT_THROW(Format(f, 1), FormatException) << f;
    EXPECT_THROW(Format("{1}", 1), FormatException);
    EXPECT_THROW(Format("{0}"), FormatException);
    // Formats the value does not take.
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatException);
    // Hexadecimal is for integers only; a float is refused, not converted.
    EXPECT_THROW(Format("{0:X}", 1.5f), FormatException);
    EXPECT_THROW(Format("{0:Q}", 3), FormatException);
    // F itself does accept an integer, as F2 on -3 gives -3.00, so here it is the precision of 100
    // that is refused.
    EXPECT_THROW(Format("{0:F100}", 3), FormatException);
}

TEST(Format, IntegerStandardFormats) {
    // D pads the digits and leaves the sign out of the count, so -5 under D2 is -05, and it never
    // cuts a longer number such as 125. X prints a negative value at the width of its own type: -1
    // gives eight F digits as an int but four as a short, so the argument's type must not be
    // widened on the way. An unsigned char prints as a number, unlike a plain char.
    ExpectAll({
        {Format("{0:D2}:{1:D2}:{2:D2}", 1, 2, 59), "01:02:59"},
        {Format("{0:D2}", 125), "125"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{0:D2}h", 7u), "07h"},
        {Format("{0:D}", 0), "0"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N0}", -1234), "-1,234"},
        {Format("{0:N0}", 999), "999"},
        {Format("{0:N}", 1000), "1,000.00"},
        {Format("{0:F0}", 12), "12"},
        {Format("{0:F2}", -3), "-3.00"},
        {Format("{0:X2}", 10), "0A"},
        {Format("{0:x}", 255), "ff"},
        {Format("{0:X}", -1), "FFFFFFFF"},
        {Format("{0:X}", static_cast<short>(-1)), "FFFF"},
        {Format("{0}", std::numeric_limits<long long>::min()), "-9223372036854775808"},
        {Format("{0}", std::numeric_limits<unsigned long long>::max()), "18446744073709551615"},
        {Format("{0}", static_cast<unsigned char>(200)), "200"},
    });
}

TEST(Format, FloatingPointFixedAndGroupedRoundHalvesAwayFromZero) {
    // Rounding works on the exact binary value, not on the decimal text in the source: 0.125 is a
    // true tie and goes up, while 2.675 is stored slightly low and gives 2.67. Grouping has to
    // follow rounding, because 999.5 under N0 carries into a fourth digit and needs a comma. NaN
    // and the infinities ignore the requested precision.
    ExpectAll({
        {Format("{0:F0}%", 45.5f), "46%"},
        {Format("{0:F0}%", 0.f), "0%"},
        {Format("{0:F0}%", 99.4f), "99%"},
        {Format("{0:F0}", 2.5), "3"},
        {Format("{0:F0}", -2.5), "-3"},
        {Format("{0:F0}", 0.5), "1"},
        {Format("{0:F2}", 0.125), "0.13"}, // an exact half
        {Format("{0:F2}", 1.005), "1.00"}, // just below a half in binary
        {Format("{0:F2}", 2.675), "2.67"},
        {Format("{0:F2}", 9.999), "10.00"},
        {Format("{0:F1}", 0.25f), "0.3"},
        {Format("{0:F}", 1.0), "1.00"},
        {Format("{0:F3}", 1e-10), "0.000"},
        {Format("{0:F1}", -0.04), "0.0"}, // no sign on a value that rounds to zero
        {Format("{0:F0}", 1e20), "100000000000000000000"},
        {Format("{0:N2}", 1234.5), "1,234.50"},
        {Format("{0:N0}", 999.5), "1,000"},
        {Format("{0:N0}", -1234567.4f), "-1,234,567"},
        {Format("{0:N1}", 0.05), "0.1"},
        {Format("{0:F2}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Format("{0:N0}", -std::numeric_limits<float>::infinity()), "-Infinity"},
    });
}

TEST(Format, GeneralFormIsShortestRoundTrip) {
    // Digits are the fewest that read back to the same value in the argument's own type, so a
    // float third stops at 0.33333334. The switch to an exponent also depends on the type: 1e9f is
    // already 1E+09, while the double 1e15 is still written out. With G3, 1234.5 has exponent 3,
    // which reaches the precision, so it becomes 1.23E+03. Negative zero loses its sign.
    ExpectAll({
        {Format("{0}", 2.5f), "2.5"},
        {Format("{0}", 2.0f), "2"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 1.0f / 3.0f), "0.33333334"},
        {Format("{0}", 0.1 + 0.2), "0.30000000000000004"},
        {Format("{0}", -60.0), "-60"},
        {Format("{0}", 1234567.0f), "1234567"},
        {Format("{0}", 16777216.0f), "16777216"},
        {Format("{0}", 1e7f), "10000000"},
        {Format("{0}", 1e9f), "1E+09"},
        {Format("{0}", 123456789012345.0), "123456789012345"},
        {Format("{0}", 1e15), "1000000000000000"},
        {Format("{0}", 1e17), "1E+17"},
        {Format("{0}", 123456789012345680.0), "1.2345678901234568E+17"},
        {Format("{0}", 1.5e300), "1.5E+300"},
        {Format("{0}", 0.0001), "0.0001"},
        {Format("{0}", 0.00001), "1E-05"},
        {Format("{0}", 1.25e-7f), "1.25E-07"},
        {Format("{0}", -0.0), "0"},
        {Format("{0}", std::numeric_limits<double>::infinity()), "Infinity"},
        {Format("{0:R}", 0.1), "0.1"},
        {Format("{0:G}", 2.0f), "2"},
        {Format("{0:G3}", 1234.5), "1.23E+03"},
        {Format("{0:G3}", 0.125), "0.125"},
        {Format("{0:G2}", 0.125), "0.13"},
    });
}

TEST(Format, CustomPatterns) {
    // A # drops a digit that would be a padding zero and a 0 forces it, so 0.5 under #.## is .5
    // and zero is empty text. The percent sign multiplies by 100. Letters such as K are copied,
    // and quotes or a backslash turn # into plain text.
    ExpectAll({
        {FormatValue(1.234, "#.##"), "1.23"},
        {FormatValue(1.0, "#.##"), "1"},
        {FormatValue(999.99f, "#.##"), "999.99"},
        {FormatValue(0.5, "#.##"), ".5"},
        {FormatValue(0.0, "#.##"), ""},
        {FormatValue(1.25f, "#.#K"), "1.3K"},
        {FormatValue(12.3456, "#.##M"), "12.35M"},
        {FormatValue(1.5, "0.00"), "1.50"},
        {FormatValue(0.0, "0.##"), "0"},
        {FormatValue(1234567, "#,##0"), "1,234,567"},
        {FormatValue(1234.5, "#,##0.0"), "1,234.5"},
        {FormatValue(5, "00"), "05"},
        {FormatValue(123, "0"), "123"},
        {FormatValue(-1.5, "0.0"), "-1.5"},
        {FormatValue(-0.001, "0.0"), "0.0"},
        {FormatValue(0.25, "0%"), "25%"},
        {FormatValue(7, "'#'0"), "#7"},
        {FormatValue(7, "\\#0"), "#7"},
        {Format("{0:#.##}K", 1.5f), "1.5K"},
    });
    // Exponent patterns are rejected outright instead of being printed as literal text.
    EXPECT_THROW(FormatValue(1.0, "0.0E+00"), FormatException);
    EXPECT_THROW(FormatValue(1.0, "'open"), FormatException);
}

TEST(Format, BigIntegerFormats) {
    // Forty digits are far beyond 64 bits, so a detour through a built-in integer or a double
    // would show up as wrong digits.
    const BigInteger big = BigInteger::Parse("1234567890123456789012345678901234567890");
    ExpectAll({
        {Format("{0}", big), "1234567890123456789012345678901234567890"},
        {Format("{0}", -big), "-1234567890123456789012345678901234567890"},
        {Format("{0:N0}", BigInteger::Pow(10, 21)), "1,000,000,000,000,000,000,000"},
        {Format("{0:D3}", BigInteger(-7)), "-007"},
        {Format("{0:F1}", BigInteger(12)), "12.0"},
        {Format("{0:#,##0}", BigInteger(-1234)), "-1,234"},
    });
}

enum class Fruit { Apple = 1, Pear = 2 };
// Supplies the names that Format prints for Fruit. Unnamed has no such line and falls back to its
// number.
HATCH_ENUM_NAMES(Fruit, Apple, Pear)
enum class Unnamed { A };

// Format accepts this type through its ToString member.
struct Point {
    int x = 1, y = 2;
    std::string ToString() const { return Format("({0}, {1})", x, y); }
};

TEST(Format, EnumsAndTypesWithATextForm) {
    // A value without a listed name, such as 9, prints as its number instead of throwing. D asks
    // for the number even when a name exists, so Pear gives 2.
    ExpectAll({
        {Format("{0}", Fruit::Pear), "Pear"},
        {Format("{0}", static_cast<Fruit>(9)), "9"},
        {Format("{0:D}", Fruit::Pear), "2"},
        {Format("{0:D2}", Fruit::Apple), "01"},
        {Format("{0}", Unnamed::A), "0"},
        {Format("at {0}", Point{}), "at (1, 2)"},
        {Format("{0:yyyy-MM-dd}", DateTime(2024, 2, 29)), "2024-02-29"},
        {Format("{0}", TimeSpan(1, 2, 3)), "01:02:03"},
    });
}

TEST(Format, NumbersIgnoreTheProcessLocale) {
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : candidates) {
        // Locale names differ between systems, so the first one that is installed is taken.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    // Changes the C++ global locale as well, so code that formats through streams would be caught
    // along with code using the C library.
    std::locale::global(std::locale(chosen));
    const std::string got = Format("{0} {1:F2} {2:N0} {3:#,##0.0}", 2.5f, 1234.5, 1234567, 9876.5);
    // Both locales are restored before the comparison, so that a failed expectation cannot leave
    // the decimal comma in force for later tests.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(got, "2.5 1234.50 1,234,567 9,876.5");
}

} // namespace

#pragma once
// Helpers over money amounts. FormatToKMB is the money text of the whole game: three leading
// digits, truncated, then a suffix per group of three digits.
#include "platform/lang/BigInteger.h"

#include <string>
#include <string_view>

namespace VorLabs {

class VorBigIntExtend {
public:
    // 999 -> "999", 1234 -> "1.23K", 10050 -> "10K", 10^15 -> "1AA". Past "AG" the suffixes go
    // on as "AH", "AI", ... "AZ", "BA", ... "ZZ", then three letters.
    static std::string FormatToKMB(const BigInteger& number);

    // Cuts the decimal text `numberStr` (length `length`) to its first three characters, puts the
    // point in and appends `symbol`.
    static std::string _FormatToKMBIn3Digits(std::string_view numberStr, int length, std::string_view symbol);

    static BigInteger Clamp(const BigInteger& value, const BigInteger& min, const BigInteger& max);

    // number * precision / denominator as a fraction of precision, clamped to -1..1.
    // Throws DivideByZeroException for a zero denominator, ArgumentOutOfRangeException for
    // precision <= 0.
    static float DivideClamp01(const BigInteger& number, const BigInteger& denominator,
                               int precision = 10000);

    // The suffix of the group whose width is `groupWidth` digits (6 -> "K", 18 -> "AA").
    static std::string SuffixForGroup(int groupWidth);
};

} // namespace VorLabs

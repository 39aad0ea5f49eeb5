/*
 * Shortens integers by choosing a unit from their size, dividing down to tenths or hundredths of
 * it and letting FixedTrimmed place the point. Integer division truncates, so a value is never
 * rounded up into the next unit.
 */
#include "library/VorIntExtend.h"

namespace VorLabs {

namespace {

// `scaled` / 10^decimals written like "#.##": no trailing zeros, no point when whole.
std::string FixedTrimmed(std::int64_t scaled, int decimals, const char* suffix) {
    std::int64_t divisor = 1;
    for (int i = 0; i < decimals; ++i)
        divisor *= 10;
    std::string s = std::to_string(scaled / divisor);
    std::string frac = std::to_string(scaled % divisor);
    // The remainder has lost its leading zeros: 1050000 arrives as 105, leaves 5, and is padded to
    // "05" for "1.05M".
    frac.insert(0, static_cast<std::size_t>(decimals) - frac.size(), '0');
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (!frac.empty()) s += "." + frac;
    return s + suffix;
}

} // namespace

std::string VorIntExtend::FormatToKMB(int number) {
    // Negative numbers also end here and are written in full.
    if (number < 1000) return std::to_string(number);
    // Thousands keep one decimal: 1990 / 100 = 19 gives "1.9K".
    if (number < 1000000) return FixedTrimmed(number / 100, 1, "K");
    if (number < 1000000000) return FixedTrimmed(number / 10000, 2, "M");
    return FixedTrimmed(number / 10000000, 2, "B");
}

std::string VorInt64Extend::FormatToKMB(std::int64_t number) {
    if (number < 1000) return std::to_string(number);
    if (number < 1000000LL) return FixedTrimmed(number / 10, 2, "K");
    if (number < 1000000000LL) return FixedTrimmed(number / 10000LL, 2, "M");
    if (number < 1000000000000LL) return FixedTrimmed(number / 10000000LL, 2, "B");
    if (number < 1000000000000000LL) return FixedTrimmed(number / 10000000000LL, 2, "T");
    if (number < 1000000000000000000LL) return FixedTrimmed(number / 10000000000000LL, 2, "AA");
    return FixedTrimmed(number / 10000000000000000LL, 2, "AB");
}

} // namespace VorLabs

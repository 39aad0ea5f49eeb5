/*
 * Shortens big integers to money texts, and clamps and divides them. FormatToKMB rounds the digit
 * count up to a multiple of three, has SuffixForGroup turn that width into letters, and lets
 * _FormatToKMBIn3Digits cut the text and place the point.
 */
#include "library/VorBigIntExtend.h"

#include "platform/lang/Exceptions.h"

namespace VorLabs {

std::string VorBigIntExtend::SuffixForGroup(int groupWidth) {
    static const char* const kFirst[] = {"K", "M", "B", "T"};
    // Width 6 gives index 0 (K), 15 gives 3 (T), and 18 gives 4, the first two-letter suffix.
    const int index = groupWidth / 3 - 2;
    if (index < 0) return {};
    if (index < 4) return kFirst[index];
    // Two letters from "AA", then three letters once "ZZ" is used up, and so on.
    long long n = index - 4;
    int width = 2;
    long long count = 26 * 26;
    // Each pass skips one whole block of equal-length suffixes: n = 676 becomes 0 at width 3,
    // which is "AAA".
    while (n >= count) {
        n -= count;
        ++width;
        count *= 26;
    }
    std::string s(static_cast<std::size_t>(width), 'A');
    // Base-26 digits, last letter first: n = 27 gives "BB".
    for (int i = width - 1; i >= 0; --i) {
        s[static_cast<std::size_t>(i)] = static_cast<char>('A' + n % 26);
        n /= 26;
    }
    return s;
}

std::string VorBigIntExtend::_FormatToKMBIn3Digits(std::string_view numberStr, int length,
                                                   std::string_view symbol) {
    const int group = (length + 2) / 3 * 3;
    std::string head(numberStr.substr(0, 3));
    if (length != group) {
        // For 12345 the length is 5 and the group 6, so the point goes in at 2: "12.3".
        head.insert(static_cast<std::size_t>(length - group + 3), 1, '.');
        // Only digits after a point may be stripped; 100000 skips this branch and stays "100K".
        while (!head.empty() && head.back() == '0')
            head.pop_back();
        if (!head.empty() && head.back() == '.') head.pop_back();
    }
    head.append(symbol);
    return head;
}

std::string VorBigIntExtend::FormatToKMB(const BigInteger& number) {
    // The decimal text is exact, so cutting it never rounds.
    std::string text = number.ToString();
    const int length = static_cast<int>(text.size());
    if (length < 4) return text;
    const int group = (length + 2) / 3 * 3;
    return _FormatToKMBIn3Digits(text, length, SuffixForGroup(group));
}

BigInteger VorBigIntExtend::Clamp(const BigInteger& value, const BigInteger& min, const BigInteger& max) {
    return BigInteger::Max(min, BigInteger::Min(value, max));
}

float VorBigIntExtend::DivideClamp01(const BigInteger& number, const BigInteger& denominator, int precision) {
    if (denominator.IsZero()) throw DivideByZeroException();
    if (precision <= 0) throw ArgumentOutOfRangeException("precision must be positive");
    // Multiplying first keeps the fraction: 1 / 3 at precision 10000 gives 3333, then 0.3333.
    const BigInteger q = number * BigInteger(precision) / denominator;
    // Both bounds are tested before ToInt32, so the quotient fits an int there.
    if (q > BigInteger(precision)) return 1.f;
    if (q < BigInteger(-precision)) return -1.f;
    return static_cast<float>(q.ToInt32()) / static_cast<float>(precision);
}

} // namespace VorLabs

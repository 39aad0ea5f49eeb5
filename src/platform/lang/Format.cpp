/*
 * Turns numbers, booleans and text into strings under composite formats such as "{0,8:F2}".
 * FormatArgs walks the format text and, for each item, calls the argument's append function, which
 * adds to the end of the shared output string; padding is then worked out from where that text
 * began. The number functions split off the sign, turn the magnitude into decimal digits and lay
 * them out by a standard letter or a custom pattern. Rounding comes before the sign is written,
 * because a value that rounds to zero loses its minus. Malformed composite text throws
 * FormatException.
 */
#include "platform/lang/Format.h"

#include "platform/lang/BigInteger.h"
#include "platform/lang/Exceptions.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace hatch::fmt_detail {
namespace {

// Highest precision a standard format may ask for: F99 is accepted, F100 makes ParseStandard
// throw.
constexpr int kMaxPrecision = 99;

[[noreturn]] void ThrowBadFormat() {
    throw FormatException("Input string was not in a correct format.");
}
// The noreturn matters to ParseCustom, whose ';' case has no break and would otherwise run on into
// the backslash case.
[[noreturn]] void ThrowBadSpecifier() {
    throw FormatException("Format specifier was invalid.");
}

// Plain range checks do not depend on the locale and are well defined for the negative char values
// that UTF-8 bytes can have, unlike the C library's isdigit.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A standard format is one letter and an optional precision ("F2", "N0", "D"); anything else is a
// custom pattern.
struct Standard {
    char letter = 0;    // 0: the general form (empty fmtSpec)
    int precision = -1; // -1: none given
};

// Returns false when the text must be read as a custom pattern, and throws only for a well-formed
// standard format whose precision is too large. An empty text counts as standard, with letter 0.
bool ParseStandard(std::string_view fmtSpec, Standard& out) {
    if (fmtSpec.empty()) {
        out = {};
        return true;
    }
    if (!IsLetter(fmtSpec[0])) return false;
    for (std::size_t i = 1; i < fmtSpec.size(); ++i)
        if (!IsDigit(fmtSpec[i])) return false;
    // At most nine digits are left after this check, so p below stays under 10^9 and cannot
    // overflow.
    if (fmtSpec.size() > 10) return false;
    out.letter = fmtSpec[0];
    out.precision = -1;
    if (fmtSpec.size() > 1) {
        long long p = 0;
        for (std::size_t i = 1; i < fmtSpec.size(); ++i)
            p = p * 10 + (fmtSpec[i] - '0');
        if (p > kMaxPrecision) ThrowBadSpecifier();
        out.precision = static_cast<int>(p);
    }
    return true;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Puts a comma after a digit when the number of digits still to come is a positive multiple of
// three: for "1234567" that is after the 1 (six left) and after the 4 (three left), giving
// "1,234,567".
void AppendGrouped(std::string& out, std::string_view digits) {
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[i];
        const std::size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
}

// A non-negative decimal number as text digits: integer part (no leading zeros, may be empty for
// zero) and fraction digits.
struct Decimal {
    std::string intDigits;
    std::string fracDigits;
};

// Decides whether a minus sign may be shown. Empty digit texts count as zero, which fits the
// stripped integer part of values below one.
bool IsAllZero(const Decimal& d) {
    for (char c : d.intDigits)
        if (c != '0') return false;
    for (char c : d.fracDigits)
        if (c != '0') return false;
    return true;
}

void StripLeadingZeros(std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == '0')
        ++i;
    s.erase(0, i);
}

// Adds one unit in the last place of a digit text that may hold a '.', carrying to the left.
void IncrementLastDigit(std::string& s) {
    // Nines turn to zero and pass the carry on: "0.19" becomes "0.20" and stops at the 1. If every
    // digit was a nine the loop runs out and a new leading 1 is added, so "9.9" becomes "10.0",
    // one character longer.
    for (std::size_t i = s.size(); i-- > 0;) {
        if (s[i] == '.') continue;
        if (s[i] == '9') {
            s[i] = '0';
        } else {
            ++s[i];
            return;
        }
    }
    s.insert(s.begin(), '1');
}

// Number of fraction digits in the exact decimal expansion of a finite positive double.
int ExactFractionDigits(double a) {
    int e = 0;
    const double f = std::frexp(a, &e); // a = f * 2^e, 0.5 <= f < 1
    // A double has 53 significant bits, so scaling f by 2^53 gives an exact integer m with a = m *
    // 2^(e - 53).
    auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    int e2 = e - 53;
    if (m != 0) {
        // Dropping the trailing zero bits leaves an odd number times 2^e2. With a negative e2 its
        // decimal expansion has exactly -e2 fraction digits: 0.375 is 3 * 2^-3 and has three.
        const int tz = std::countr_zero(m);
        e2 += tz;
    }
    return e2 >= 0 ? 0 : -e2;
}

// |value| rounded to q decimals, halves away from zero (the managed runtime's rule; printf would
// round exact halves to even).
Decimal FixedDigits(double a, int q) {
    char buf[512];
    std::string text;
    // Zero is handled apart because ExactFractionDigits needs a positive value. The text still
    // carries q fraction digits, which callers count on.
    if (a == 0) {
        text = "0";
        if (q > 0) text += "." + std::string(static_cast<std::size_t>(q), '0');
    } else {
        const int exact = ExactFractionDigits(a);
        // Only a value with exactly q + 1 fraction digits can lie halfway between two results. For
        // 2.5 and q = 0 the text "2.5" is cut to "2" and raised to "3". With more digits the value
        // is nearer to one side, and with fewer it prints exactly, so to_chars gives the right
        // answer for both.
        if (exact == q + 1) {
            // An exact half at the cut: the last exact digit is 5.
            const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, q + 1);
            text.assign(buf, r.ptr);
            text.pop_back();
            if (!text.empty() && text.back() == '.') text.pop_back();
            IncrementLastDigit(text);
        } else {
            const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, q);
            text.assign(buf, r.ptr);
        }
    }
    Decimal d;
    const std::size_t dot = text.find('.');
    d.intDigits = text.substr(0, dot);
    if (dot != std::string::npos) d.fracDigits = text.substr(dot + 1);
    // Below one the integer part becomes empty: 0.5 with q = 1 gives "" and "5". Callers that want
    // a leading zero add it themselves.
    StripLeadingZeros(d.intDigits);
    return d;
}

// Shortest digits that read back to the same value, and the decimal exponent of the first digit.
struct Shortest {
    std::string digits;
    int exponent = 0;
};

// The type T matters: the float 0.1f gives the single digit "1", while the same value widened to
// double would need many more digits to read back. For 1500 the text "1.5e+03" becomes digits "15"
// and exponent 3.
template <class T> Shortest ShortestDigits(T a) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = text.find('e');
    Shortest s;
    for (char c : text.substr(0, e))
        if (IsDigit(c)) s.digits += c;
    int exp = 0;
    // from_chars accepts a minus but not a plus, so a '+' after the 'e' is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exp);
    s.exponent = exp;
    // One digit is always kept, so zero stays "0", the text AppendGeneral tests for.
    while (s.digits.size() > 1 && s.digits.back() == '0')
        s.digits.pop_back();
    return s;
}

// Exact significant digits of a finite positive double, rounded half away from zero to n digits.
Shortest SignificantDigits(double a, int n) {
    char buf[1024];
    // No finite double has more than 767 significant digits, so the 801 asked for here are the
    // exact value. Rounding below therefore happens once, on true digits, not on an already
    // rounded text.
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 800);
    const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = text.find('e');
    std::string all;
    for (char c : text.substr(0, e))
        if (IsDigit(c)) all += c;
    int exp = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exp);
    Shortest s;
    s.exponent = exp;
    if (static_cast<int>(all.size()) > n) {
        // Since the digits are exact, the first one dropped settles the matter: 5 or more means at
        // least half, which rounds up.
        const bool up = all[static_cast<std::size_t>(n)] >= '5';
        all.resize(static_cast<std::size_t>(n));
        if (up) {
            const std::size_t before = all.size();
            IncrementLastDigit(all);
            // A carry out of the top digit adds a digit, so the last zero is dropped and the
            // exponent rises. For 9.96 and n = 2, "99" becomes "100", then "10" with exponent 1.
            if (all.size() > before) {
                all.pop_back();
                ++s.exponent;
            }
        }
    }
    while (all.size() > 1 && all.back() == '0')
        all.pop_back();
    s.digits = all;
    return s;
}

// The general layout: fixed notation unless the exponent is beyond maxDigits or below -5.
void AppendGeneral(std::string& out, bool negative, const Shortest& s, int maxDigits) {
    const bool zero = s.digits == "0";
    if (negative && !zero) out += '-';
    // scale is the number of digits before the decimal point; zero or less means that many zeros
    // follow "0." first. For 0.0001 the exponent is -4 and scale is -3, which stays fixed; 0.00001
    // has scale -4 and becomes "1E-05".
    const int scale = s.exponent + 1;
    const int n = static_cast<int>(s.digits.size());
    if (zero) {
        out += '0';
        return;
    }
    if (scale > maxDigits || scale < -3) {
        out += s.digits[0];
        if (n > 1) {
            out += '.';
            out.append(s.digits, 1);
        }
        out += 'E';
        out += s.exponent < 0 ? '-' : '+';
        const int ae = s.exponent < 0 ? -s.exponent : s.exponent;
        // The exponent has at least two digits, so 5 is written as 05 and 300 stays 300.
        if (ae < 10) out += '0';
        out += std::to_string(ae);
        return;
    }
    if (scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out += s.digits;
        return;
    }
    // All digits lie left of the point, so zeros fill up to the units: digits "15" with scale 4
    // give "1500".
    if (n <= scale) {
        out += s.digits;
        out.append(static_cast<std::size_t>(scale - n), '0');
        return;
    }
    out.append(s.digits, 0, static_cast<std::size_t>(scale));
    out += '.';
    out.append(s.digits, static_cast<std::size_t>(scale));
}

// ---- custom patterns ("#.##", "0.00", "#,##0", "#.#K") -------------------------------------------

enum class TokKind { Zero, Hash, Point, Comma, Percent, Literal };

struct Tok {
    TokKind kind;
    std::string text;
};

// Splits a custom pattern into tokens, so that AppendCustom can go over it twice, first to count
// and then to write. Neighbouring literal characters share one token.
std::vector<Tok> ParseCustom(std::string_view fmtSpec) {
    std::vector<Tok> toks;
    auto literal = [&](std::string_view t) {
        if (!toks.empty() && toks.back().kind == TokKind::Literal) {
            toks.back().text += t;
        } else {
            toks.push_back({TokKind::Literal, std::string(t)});
        }
    };
    for (std::size_t i = 0; i < fmtSpec.size(); ++i) {
        const char c = fmtSpec[i];
        switch (c) {
        case '0':
            toks.push_back({TokKind::Zero, {}});
            break;
        case '#':
            toks.push_back({TokKind::Hash, {}});
            break;
        case '.':
            toks.push_back({TokKind::Point, {}});
            break;
        case ',':
            toks.push_back({TokKind::Comma, {}});
            break;
        case '%':
            toks.push_back({TokKind::Percent, {}});
            break;
        case ';':
            ThrowBadSpecifier(); // sections are not used by the game
        case '\\':
            if (i + 1 >= fmtSpec.size()) ThrowBadFormat();
            // Only one byte is escaped. The remaining bytes of a multi-byte UTF-8 character come
            // through the default case and join the same literal token.
            literal(fmtSpec.substr(++i, 1));
            break;
        case '\'':
        case '"': {
            // The closing quote must be the same kind as the opening one. Everything between is
            // literal, so '#' or '0' inside quotes is not a placeholder, and setting i to end
            // skips the closing quote.
            const std::size_t end = fmtSpec.find(c, i + 1);
            if (end == std::string_view::npos) ThrowBadFormat();
            literal(fmtSpec.substr(i + 1, end - i - 1));
            i = end;
            break;
        }
        case 'E':
        case 'e':
            if (i + 1 < fmtSpec.size() && (fmtSpec[i + 1] == '0' || fmtSpec[i + 1] == '+' || fmtSpec[i + 1] == '-'))
                ThrowBadSpecifier(); // scientific patterns are not used by the game
            literal(fmtSpec.substr(i, 1));
            break;
        default:
            literal(fmtSpec.substr(i, 1));
            break;
        }
    }
    return toks;
}

// rounder(q) gives |value| rounded to q decimals.
template <class Rounder>
void AppendCustom(std::string& out, bool negative, std::string_view fmtSpec, Rounder rounder) {
    // First pass: count placeholders on each side of the point and find the zeros that force
    // digits. The rounding and the position of each integer digit depend on these totals, so
    // nothing can be written yet.
    const std::vector<Tok> toks = ParseCustom(fmtSpec);
    int intPlaceholders = 0, fracPlaceholders = 0;
    int firstIntZero = -1, lastFracZero = -1;
    bool seenPoint = false, grouping = false, percent = false;
    int pendingComma = 0;
    for (const Tok& t : toks) {
        switch (t.kind) {
        case TokKind::Zero:
        case TokKind::Hash:
            if (seenPoint) {
                if (t.kind == TokKind::Zero) lastFracZero = fracPlaceholders;
                ++fracPlaceholders;
            } else {
                if (t.kind == TokKind::Zero && firstIntZero < 0) firstIntZero = intPlaceholders;
                // A comma turns on grouping only when it stands between two integer placeholders,
                // as in "#,##0". It then applies to the whole integer part, wherever the comma
                // stood.
                if (pendingComma > 0 && intPlaceholders > 0) grouping = true;
                pendingComma = 0;
                ++intPlaceholders;
            }
            break;
        case TokKind::Point:
            seenPoint = true;
            break;
        case TokKind::Comma:
            if (!seenPoint) ++pendingComma;
            break;
        case TokKind::Percent:
            percent = true;
            break;
        case TokKind::Literal:
            break;
        }
    }

    // A percent sign multiplies by 100 by moving two digits across the point, so two more decimals
    // are requested. For 0.125 and "0.0%", three decimals give "" and "125", which become "12" and
    // "5", printed as "12.5%".
    Decimal d = rounder(fracPlaceholders + (percent ? 2 : 0));
    if (percent) {
        d.intDigits += d.fracDigits.substr(0, 2);
        d.fracDigits.erase(0, 2);
        // The moved digits may begin with zeros: 0.05 under "0%" brings over "05", which must
        // print as "5%".
        StripLeadingZeros(d.intDigits);
    }
    // Fraction digits up to the last '0' placeholder stay, and zeros after that are trimmed: under
    // "0.0#", 2.5 gives "2.5" and 2 gives "2.0".
    const int minFrac = lastFracZero + 1;
    std::string frac = d.fracDigits;
    while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0')
        frac.pop_back();
    // Each integer position from the first '0' placeholder on is forced: "000" pads 7 to "007".
    // With only '#' the minimum is 0, so 0.5 under "#.##" prints ".5".
    const int minInt = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
    std::string digits = d.intDigits;
    if (static_cast<int>(digits.size()) < minInt)
        digits.insert(0, static_cast<std::size_t>(minInt) - digits.size(), '0');
    const int m = static_cast<int>(digits.size());

    auto emitDigit = [&](int pos) { // pos counts from the right, 0 = units
        out += digits[static_cast<std::size_t>(m - 1 - pos)];
        // The comma follows a digit whose position is a multiple of three, which leaves the units
        // without one. Positions count from the right, so literals in the pattern do not shift the
        // groups.
        if (grouping && pos > 0 && pos % 3 == 0) out += ',';
    };
    auto emitAllIntDigits = [&] {
        for (int p = m - 1; p >= 0; --p)
            emitDigit(p);
    };

    // Tested on the rounded and trimmed digits, so -0.001 under "0.00" prints "0.00" without a
    // minus.
    const bool showSign = negative && !(IsAllZero(Decimal{digits, frac}));
    if (showSign) out += '-';
    int intIndex = 0, fracIndex = 0;
    bool point = false;
    for (const Tok& t : toks) {
        switch (t.kind) {
        case TokKind::Zero:
        case TokKind::Hash:
            if (!point) {
                const int r = intPlaceholders - 1 - intIndex;
                // The first placeholder also writes the digits that exceed the pattern. For 12345
                // under "#,##0" there are four placeholders, so the first writes "12," and the
                // other three write 3, 4 and 5.
                if (intIndex == 0) {
                    for (int p = m - 1; p >= r && p >= 0; --p)
                        emitDigit(p);
                } else if (r < m) {
                    emitDigit(r);
                }
                ++intIndex;
            } else {
                if (fracIndex < static_cast<int>(frac.size()))
                    out += frac[static_cast<std::size_t>(fracIndex)];
                ++fracIndex;
            }
            break;
        case TokKind::Point:
            if (!point) {
                // With no placeholder before the point, the integer digits would have no place to
                // go, so they are written here: 12.5 under ".00" gives "12.50".
                if (intPlaceholders == 0) emitAllIntDigits();
                // The point disappears when trimming left no fraction: 3 under "#.##" prints "3".
                if (!frac.empty()) out += '.';
                point = true;
            }
            break;
        case TokKind::Comma:
            break;
        case TokKind::Percent:
            out += '%';
            break;
        case TokKind::Literal:
            out += t.text;
            break;
        }
    }
}

// ---- integers ----------------------------------------------------------------------------------

void AppendIntegerDigits(std::string& out, bool negative, const std::string& digits, std::string_view fmtSpec) {
    // Expects digits without sign or leading zeros, with "0" for zero. The length is not limited,
    // so it serves BigInteger as well as the built-in types.
    Standard st;
    if (!ParseStandard(fmtSpec, st)) {
        AppendCustom(out, negative, fmtSpec, [&](int q) {
            // An integer needs no rounding, only q zeros as its fraction. Stripping turns "0" into
            // an empty text, as FixedDigits does, so zero under "#" writes nothing.
            Decimal d{digits, std::string(static_cast<std::size_t>(q), '0')};
            StripLeadingZeros(d.intDigits);
            return d;
        });
        return;
    }
    const bool zero = digits == "0";
    switch (Upper(st.letter)) {
    case 0:
    case 'G':
    case 'R':
        if (negative && !zero) out += '-';
        out += digits;
        return;
    case 'D':
        if (negative && !zero) out += '-';
        // Precision counts digits only, so the minus comes on top: -42 under "D5" gives "-00042".
        if (st.precision > static_cast<int>(digits.size()))
            out.append(static_cast<std::size_t>(st.precision) - digits.size(), '0');
        out += digits;
        return;
    case 'F':
    case 'N': {
        const int q = st.precision < 0 ? 2 : st.precision;
        if (negative && !zero) out += '-';
        if (Upper(st.letter) == 'N') {
            AppendGrouped(out, digits);
        } else {
            out += digits;
        }
        if (q > 0) {
            out += '.';
            out.append(static_cast<std::size_t>(q), '0');
        }
        return;
    }
    // Hex is sorted out by the callers for the built-in integers, so an 'X' that gets here, as
    // from a BigInteger, is refused.
    default:
        ThrowBadSpecifier();
    }
}

// Fills st as a side effect, so the caller can use its letter and precision after a true result. A
// precision that is too large throws from here.
bool IsHex(std::string_view fmtSpec, Standard& st) {
    return ParseStandard(fmtSpec, st) && Upper(st.letter) == 'X';
}

void AppendHex(std::string& out, unsigned long long bitsValue, bool upper, int precision) {
    const std::string hex = upper ? fmt::format("{:X}", bitsValue) : fmt::format("{:x}", bitsValue);
    if (precision > static_cast<int>(hex.size()))
        out.append(static_cast<std::size_t>(precision) - hex.size(), '0');
    out += hex;
}

// ---- floating point ----------------------------------------------------------------------------

template <class T> void AppendFloating(std::string& out, T value, std::string_view fmtSpec, int generalDigits) {
    // NaN and the infinities return before the format is read, so they print the same under every
    // fmtSpec.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // signbit is also true for -0.0. That is harmless, as the paths below drop the minus when the
    // digits are all zero.
    const bool negative = std::signbit(value);
    // Widening a float to double is exact, so the fixed and custom forms round the value really
    // stored, while the general form below goes back to T for its shortest digits.
    const double a = std::fabs(static_cast<double>(value));
    Standard st;
    if (!ParseStandard(fmtSpec, st)) {
        AppendCustom(out, negative, fmtSpec, [&](int q) { return FixedDigits(a, q); });
        return;
    }
    switch (Upper(st.letter)) {
    case 0:
    case 'R': {
        // The cast keeps T, so a float is searched for its own shortest digits and not for those
        // of a double.
        const Shortest s = ShortestDigits(static_cast<T>(std::fabs(value)));
        AppendGeneral(out, negative, s, std::max(static_cast<int>(s.digits.size()), generalDigits));
        return;
    }
    case 'G': {
        if (st.precision <= 0) {
            const Shortest s = ShortestDigits(static_cast<T>(std::fabs(value)));
            AppendGeneral(out, negative, s, std::max(static_cast<int>(s.digits.size()), generalDigits));
        } else if (a == 0) {
            out += '0';
        } else {
            // The precision is both the digit count and the limit for fixed notation: 1234.5 under
            // "G3" has digits "123" and scale 4, above 3, so it prints "1.23E+03".
            AppendGeneral(out, negative, SignificantDigits(a, st.precision), st.precision);
        }
        return;
    }
    case 'F':
    case 'N': {
        const int q = st.precision < 0 ? 2 : st.precision;
        const Decimal d = FixedDigits(a, q);
        // The sign is decided after rounding: -0.004 under "F2" prints "0.00".
        if (negative && !IsAllZero(d)) out += '-';
        const std::string intDigits = d.intDigits.empty() ? "0" : d.intDigits;
        if (Upper(st.letter) == 'N') {
            AppendGrouped(out, intDigits);
        } else {
            out += intDigits;
        }
        if (q > 0) {
            out += '.';
            out += d.fracDigits;
        }
        return;
    }
    default:
        ThrowBadSpecifier();
    }
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx, so a
// two-byte letter takes one column when padding.
std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

void AppendSigned(std::string& out, long long value, int bits, std::string_view fmtSpec) {
    Standard st;
    if (IsHex(fmtSpec, st)) {
        unsigned long long u = static_cast<unsigned long long>(value);
        // Without the mask an 8-bit -1 would print sixteen F's; with it, "FF". The test for 64 is
        // needed because shifting by the full width is undefined.
        if (bits < 64) u &= (1ull << bits) - 1; // two's complement of the value's own width
        AppendHex(out, u, st.letter == 'X', st.precision);
        return;
    }
    // Negating in unsigned arithmetic is defined even for the lowest long long, whose magnitude
    // does not fit in the signed type.
    const bool negative = value < 0;
    const unsigned long long magnitude =
        negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    AppendIntegerDigits(out, negative, fmt::format_int(magnitude).str(), fmtSpec);
}

void AppendUnsigned(std::string& out, unsigned long long value, int /*bits*/, std::string_view fmtSpec) {
    Standard st;
    if (IsHex(fmtSpec, st)) {
        AppendHex(out, value, st.letter == 'X', st.precision);
        return;
    }
    AppendIntegerDigits(out, false, fmt::format_int(value).str(), fmtSpec);
}

// The general form stays in fixed notation up to the digits that any value of the type needs to
// read back (17 for double, 9 for float).
void AppendDouble(std::string& out, double value, std::string_view fmtSpec) {
    AppendFloating(out, value, fmtSpec, 17);
}

void AppendFloat(std::string& out, float value, std::string_view fmtSpec) {
    AppendFloating(out, value, fmtSpec, 9);
}

// The format is ignored, so "{0:F2}" on a boolean neither changes the text nor throws. AppendText
// does the same.
void AppendBool(std::string& out, bool value, std::string_view /*fmtSpec*/) {
    out += value ? "True" : "False";
}

void AppendText(std::string& out, std::string_view value, std::string_view /*fmtSpec*/) {
    out += value;
}

void AppendBigInteger(std::string& out, const BigInteger& value, std::string_view fmtSpec) {
    // The sign is taken off first because AppendIntegerDigits wants bare digits and writes the
    // minus itself.
    const mpz_class magnitude = abs(value.Raw());
    AppendIntegerDigits(out, value.Sign() < 0, magnitude.get_str(10), fmtSpec);
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    const std::size_t n = format.size();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t brace = format.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        out.append(format.substr(i, brace - i));
        i = brace;
        // A closing brace outside an item must be doubled: "}}" writes one, a single one is an
        // error.
        if (format[i] == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            ThrowBadFormat();
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        if (i >= n || !IsDigit(format[i])) ThrowBadFormat();
        std::size_t index = 0;
        while (i < n && IsDigit(format[i])) {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            // The cap stops a long run of digits from overflowing index; the alignment below has
            // the same limit.
            if (index >= 1000000) ThrowBadFormat();
            ++i;
        }
        while (i < n && format[i] == ' ')
            ++i;
        long long align = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ')
                ++i;
            bool left = false;
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= n || !IsDigit(format[i])) ThrowBadFormat();
            while (i < n && IsDigit(format[i])) {
                align = align * 10 + (format[i] - '0');
                if (align >= 1000000) ThrowBadFormat();
                ++i;
            }
            while (i < n && format[i] == ' ')
                ++i;
            // A negative alignment means the text stands at the left and the spaces go after it.
            if (left) align = -align;
        }
        std::string_view fmtSpec;
        if (i < n && format[i] == ':') {
            const std::size_t start = ++i;
            while (i < n && format[i] != '}') {
                // The specifier runs to the first '}' and may not contain '{', so braces cannot be
                // part of a custom pattern, even in quotes.
                if (format[i] == '{') ThrowBadFormat();
                ++i;
            }
            fmtSpec = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') ThrowBadFormat();
        ++i;
        // Checked only once the item is complete, so "{9" is reported as a bad format, not as a
        // bad index.
        if (index >= args.size())
            throw FormatException("Index (zero based) must be greater than or equal to zero and less than "
                                  "the size of the argument list.");
        // The argument writes straight into out, so this mark is what tells its text from what
        // came before. Append functions must therefore only add at the end.
        const std::size_t start = out.size();
        args[index].append(out, args[index].value, fmtSpec);
        const std::size_t width = static_cast<std::size_t>(align < 0 ? -align : align);
        const std::size_t have = CodePoints(std::string_view(out).substr(start));
        // Width is a minimum: longer text is never cut, and the check keeps the unsigned
        // subtraction from wrapping. With 42, "{0,5}" inserts three spaces before it and "{0,-5}"
        // adds three after it.
        if (have < width) {
            if (align > 0) {
                out.insert(start, width - have, ' ');
            } else {
                out.append(width - have, ' ');
            }
        }
    }
    return out;
}

} // namespace hatch::fmt_detail

/*
 * Converts between GMP integers and machine integers, doubles and decimal text, and does the
 * division, power and hashing that need more than one inline expression. All text input ends in
 * the two-argument TryParse; Parse and the optional form only turn its false into an exception or
 * nullopt. Conditions that GMP would answer by ending the process or by silently cutting bits are
 * tested before the GMP call, so that order must stay. Objects hold nothing but v_, and the only
 * shared state is three constants.
 */
#include "platform/lang/BigInteger.h"

#include "platform/lang/Exceptions.h"

#include <charconv>
#include <cmath>
#include <limits>

BigInteger::BigInteger(long long v) {
    // long is 64 bits on every platform we build for; keep the general path anyway.
    if (v >= std::numeric_limits<long>::min() && v <= std::numeric_limits<long>::max()) {
        v_ = static_cast<long>(v);
    } else {
        mpz_import(v_.get_mpz_t(), 1, 1, sizeof v, 0, 0, &v);
    }
}

BigInteger::BigInteger(unsigned long long v) {
    if (v <= std::numeric_limits<unsigned long>::max()) {
        v_ = static_cast<unsigned long>(v);
    } else {
        // One word of sizeof v bytes in the machine's own byte order is imported, for platforms
        // where unsigned long is narrower than the argument.
        mpz_import(v_.get_mpz_t(), 1, 1, sizeof v, 0, 0, &v);
    }
}

BigInteger BigInteger::FromDouble(double d) {
    // mpz_set_d cannot take infinity or NaN, so this test has to come first.
    if (!std::isfinite(d)) throw OverflowException("Value was either too large or too small for a BigInteger.");
    mpz_class v;
    mpz_set_d(v.get_mpz_t(), d); // truncates toward zero
    return BigInteger(v);
}

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
} // namespace

// Writes out only on success, so after a false the caller's old value is intact. " -12 " is
// trimmed to "-12", the sign is noted, and "12" goes to GMP.
bool BigInteger::TryParse(std::string_view text, BigInteger& out) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsSpace(text[b])) ++b;
    while (e > b && IsSpace(text[e - 1])) --e;
    if (b == e) return false;
    bool negative = false;
    if (text[b] == '+' || text[b] == '-') {
        negative = text[b] == '-';
        ++b;
    }
    // Catches a lone sign, which passed the first emptiness test.
    if (b == e) return false;
    // GMP's own parser skips white space inside a number, so without this loop "1 000" would be
    // accepted. It also refuses a second sign, as in "+-5".
    for (std::size_t i = b; i < e; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    mpz_class v;
    const std::string digits(text.substr(b, e - b));
    if (v.set_str(digits, 10) != 0) return false;
    if (negative) v = -v;
    out = BigInteger(v);
    return true;
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    BigInteger v;
    if (!TryParse(text, v)) return std::nullopt;
    return v;
}

BigInteger BigInteger::Parse(std::string_view text) {
    BigInteger v;
    if (!TryParse(text, v)) throw FormatException("The value could not be parsed: \"" + std::string(text) + "\"");
    return v;
}

// An exponent of zero gives 1, also for a zero base. The check precedes the cast, which would turn
// -1 into a huge unsigned power.
BigInteger BigInteger::Pow(const BigInteger& value, int exponent) {
    if (exponent < 0) throw ArgumentOutOfRangeException("exponent must be non-negative");
    mpz_class r;
    mpz_pow_ui(r.get_mpz_t(), value.v_.get_mpz_t(), static_cast<unsigned long>(exponent));
    return BigInteger(r);
}

BigInteger BigInteger::Abs(const BigInteger& value) { return BigInteger(mpz_class(abs(value.v_))); }

// A function-local static is built on first use, so this constant can also be used while other
// files' globals are being initialised.
const BigInteger& BigInteger::Zero() {
    static const BigInteger z(0);
    return z;
}
const BigInteger& BigInteger::One() {
    static const BigInteger o(1);
    return o;
}
const BigInteger& BigInteger::MinusOne() {
    static const BigInteger m(-1);
    return m;
}

std::string BigInteger::ToString() const {
    // The HUD and the piles print money every frame: a value of one machine word skips GMP's buffer.
    if (mpz_fits_slong_p(v_.get_mpz_t())) {
        // The longest 64-bit value, -9223372036854775808, takes 20 characters. to_chars writes no
        // terminator, hence the string is built from the two pointers.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, mpz_get_si(v_.get_mpz_t())).ptr;
        return std::string(digits, end);
    }
    return v_.get_str(10);
}

double BigInteger::ToDouble() const {
    // Rounded to the nearest double (mpz_get_d would truncate); beyond double's range it gives
    // infinity like the managed runtime.
    const int sign = sgn(v_);
    if (sign == 0) return 0.0;
    const mpz_class magnitude = abs(v_);
    const std::size_t bits = mpz_sizeinbase(magnitude.get_mpz_t(), 2);
    // 2^1024 has 1025 bits and is past the largest double. A 1024-bit value may still round up to
    // 2^1024, and then ldexp below gives the infinity.
    if (bits > 1024) return sign < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    double d = 0;
    if (bits <= 64) {
        // The hardware conversion rounds to nearest, ties to even.
        d = static_cast<double>(static_cast<unsigned long long>(mpz_get_ui(magnitude.get_mpz_t())));
    } else {
        // Keep the top 64 bits and fold every lower bit into a sticky bit: the conversion of those
        // 64 bits then rounds exactly as the whole value would.
        const mp_bitcnt_t shift = bits - 64;
        mpz_class top;
        mpz_tdiv_q_2exp(top.get_mpz_t(), magnitude.get_mpz_t(), shift);
        unsigned long long head = mpz_get_ui(top.get_mpz_t());
        // The lowest set bit lies below shift exactly when the division dropped something. For
        // 2^64 + 1, shift is 1 and head is 2^63; the dropped 1 sets head's last bit. A double
        // keeps 53 of the 64 bits, so this bit can only decide what would otherwise look like a
        // tie.
        if (mpz_scan1(magnitude.get_mpz_t(), 0) < shift) head |= 1u;
        d = std::ldexp(static_cast<double>(head), static_cast<int>(shift));
    }
    return sign < 0 ? -d : d;
}

bool BigInteger::FitsInt64() const { return mpz_fits_slong_p(v_.get_mpz_t()) != 0; }

std::int64_t BigInteger::ToInt64() const {
    // mpz_get_si returns just the low bits of a value that is too large, so the fit has to be
    // tested first.
    if (!FitsInt64()) throw OverflowException("Value was either too large or too small for an Int64.");
    return static_cast<std::int64_t>(mpz_get_si(v_.get_mpz_t()));
}

int BigInteger::ToInt32() const {
    if (!mpz_fits_sint_p(v_.get_mpz_t())) throw OverflowException("Value was either too large or too small for an Int32.");
    return static_cast<int>(mpz_get_si(v_.get_mpz_t()));
}

// Costs a full decimal conversion, so it grows with the number's size. The sign is removed first:
// -120 counts 3.
std::size_t BigInteger::DigitCount() const {
    if (sgn(v_) == 0) return 1;
    // mpz_sizeinbase may overshoot by one for base 10.
    return mpz_class(abs(v_)).get_str(10).size();
}

// GMP stores no leading zero limbs, so equal values have equal limb counts and hash alike, as
// operator== requires of keys. The sign seeds the hash, which keeps 5 and -5 apart; zero has no
// limbs and hashes to 0.
std::size_t BigInteger::Hash() const {
    const mpz_srcptr p = v_.get_mpz_t();
    std::size_t h = static_cast<std::size_t>(sgn(v_)) * 0x9E3779B97F4A7C15ull;
    const std::size_t n = mpz_size(p);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= static_cast<std::size_t>(mpz_getlimbn(p, static_cast<mp_size_t>(i))) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    }
    return h;
}

BigInteger& BigInteger::operator/=(const BigInteger& o) {
    if (o.IsZero()) throw DivideByZeroException();
    // -7 / 2 gives -3 here, and operator%= gives -1, so quotient * divisor + remainder restores
    // the dividend. GMP allows the result to share storage with an operand, so x /= x works.
    mpz_tdiv_q(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& o) {
    if (o.IsZero()) throw DivideByZeroException();
    mpz_tdiv_r(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
    return *this;
}

#pragma once
// The money type of the whole game: an arbitrary-precision integer over GMP.
// Division truncates toward zero, text is invariant (no group separators, whatever the locale),
// and every GMP abort (division by zero, a non-finite double) becomes an exception instead.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

class BigInteger {
public:
    BigInteger() = default;
    BigInteger(int v) : v_(static_cast<long>(v)) {}
    BigInteger(long v) : v_(v) {}
    BigInteger(long long v);
    BigInteger(unsigned v) : v_(static_cast<unsigned long>(v)) {}
    BigInteger(unsigned long v) : v_(v) {}
    BigInteger(unsigned long long v);
    explicit BigInteger(const mpz_class& v) : v_(v) {}

    // Truncates toward zero; throws OverflowException for infinity or NaN.
    static BigInteger FromDouble(double d);

    // Invariant decimal text: optional surrounding white space, an optional sign, digits.
    static BigInteger Parse(std::string_view text);            // throws FormatException
    static bool TryParse(std::string_view text, BigInteger& out);
    static std::optional<BigInteger> TryParse(std::string_view text);

    static BigInteger Pow(const BigInteger& value, int exponent); // exponent >= 0
    static BigInteger Abs(const BigInteger& value);
    static BigInteger Min(const BigInteger& a, const BigInteger& b) { return a < b ? a : b; }
    static BigInteger Max(const BigInteger& a, const BigInteger& b) { return a < b ? b : a; }
    static const BigInteger& Zero();
    static const BigInteger& One();
    static const BigInteger& MinusOne();

    std::string ToString() const;
    double ToDouble() const;
    // Throws OverflowException when the value does not fit.
    std::int64_t ToInt64() const;
    int ToInt32() const;
    bool FitsInt64() const;

    int Sign() const { return sgn(v_); }
    bool IsZero() const { return sgn(v_) == 0; }
    bool IsOne() const { return v_ == 1; }
    bool IsEven() const { return mpz_even_p(v_.get_mpz_t()) != 0; }
    // Number of decimal digits of the absolute value (1 for zero).
    std::size_t DigitCount() const;

    const mpz_class& Raw() const { return v_; }
    std::size_t Hash() const;

    BigInteger operator-() const { return BigInteger(mpz_class(-v_)); }
    BigInteger operator+() const { return *this; }

    BigInteger& operator+=(const BigInteger& o) { v_ += o.v_; return *this; }
    BigInteger& operator-=(const BigInteger& o) { v_ -= o.v_; return *this; }
    BigInteger& operator*=(const BigInteger& o) { v_ *= o.v_; return *this; }
    BigInteger& operator/=(const BigInteger& o);   // toward zero; throws DivideByZeroException
    BigInteger& operator%=(const BigInteger& o);   // sign of the dividend
    BigInteger& operator++() { ++v_; return *this; }
    BigInteger& operator--() { --v_; return *this; }

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return cmp(a.v_, b.v_) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        const int c = cmp(a.v_, b.v_);
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }

private:
    mpz_class v_;
};

template <>
struct std::hash<BigInteger> {
    std::size_t operator()(const BigInteger& b) const noexcept { return b.Hash(); }
};

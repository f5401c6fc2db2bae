#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Arbitrary-precision signed integer: the game's money, prices and thresholds.
class BigInt {
public:
    BigInt() = default;
    BigInt(int v) : v_(v) {}                           // NOLINT: implicit like a built-in integer
    BigInt(long v) : v_(v) {}                          // NOLINT
    BigInt(long long v) : v_(static_cast<long>(v)) {}  // NOLINT (long is 64-bit here)
    BigInt(unsigned v) : v_(v) {}                      // NOLINT
    explicit BigInt(const mpz_class& v) : v_(v) {}

    // Decimal digits with an optional leading sign; surrounding white space is allowed.
    static std::optional<BigInt> Parse(std::string_view text);
    // Truncates toward zero; NaN gives 0, infinities give 0.
    static BigInt FromDouble(double d);

    std::string ToString() const { return v_.get_str(10); }
    // The leading 53 bits, cut toward zero (never rounded up).
    double ToDouble() const { return mpz_get_d(v_.get_mpz_t()); }
    // Saturates at the int64 range.
    std::int64_t ToInt64() const;
    int Sign() const { return sgn(v_); }
    bool IsZero() const { return sgn(v_) == 0; }
    // Number of decimal digits of the magnitude (0 has one).
    std::size_t DigitCount() const;

    const mpz_class& Raw() const { return v_; }
    mpz_class& Raw() { return v_; }

    BigInt& operator+=(const BigInt& o) {
        v_ += o.v_;
        return *this;
    }
    BigInt& operator-=(const BigInt& o) {
        v_ -= o.v_;
        return *this;
    }
    BigInt& operator*=(const BigInt& o) {
        v_ *= o.v_;
        return *this;
    }
    // Truncating division, like integer division of built-in types. Dividing by zero gives 0.
    BigInt& operator/=(const BigInt& o);
    BigInt& operator%=(const BigInt& o);
    BigInt operator-() const { return BigInt(mpz_class(-v_)); }

    friend BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
    friend BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
    friend BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
    friend BigInt operator/(BigInt a, const BigInt& b) { return a /= b; }
    friend BigInt operator%(BigInt a, const BigInt& b) { return a %= b; }
    friend bool operator==(const BigInt& a, const BigInt& b) { return cmp(a.v_, b.v_) == 0; }
    friend auto operator<=>(const BigInt& a, const BigInt& b) { return cmp(a.v_, b.v_) <=> 0; }

    static BigInt Pow(const BigInt& base, unsigned exponent);
    static BigInt Pow10(unsigned exponent) { return Pow(BigInt(10), exponent); }

private:
    mpz_class v_;
};

}  // namespace engine

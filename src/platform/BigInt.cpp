/*
 * Carries out the longer operations of an arbitrary-precision integer kept in one GMP value, v_.
 * Parse and FromDouble bring text and doubles in, ToInt64 takes a value back to a built-in type,
 * and a zero divisor is answered here before GMP is called.
 */
#include "platform/BigInt.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace engine {

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    std::string_view s = text.substr(b, e - b);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    // set_str skips white space between digits, so the text is checked first: "1 000" gives
    // nothing, not 1000.
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    BigInt r;
    r.v_.set_str(std::string(s), 10);
    if (negative) r.v_ = -r.v_;
    return r;
}

BigInt BigInt::FromDouble(double d) {
    if (!std::isfinite(d)) return BigInt();
    BigInt r;
    mpz_set_d(r.v_.get_mpz_t(), d);  // truncates toward zero
    return r;
}

std::int64_t BigInt::ToInt64() const {
    static const mpz_class lo(std::to_string(std::numeric_limits<std::int64_t>::min()));
    static const mpz_class hi(std::to_string(std::numeric_limits<std::int64_t>::max()));
    // mpz_get_si keeps just the low bits of a value that does not fit, so both range checks must
    // come before it.
    if (v_ < lo) return std::numeric_limits<std::int64_t>::min();
    if (v_ > hi) return std::numeric_limits<std::int64_t>::max();
    return mpz_get_si(v_.get_mpz_t());
}

std::size_t BigInt::DigitCount() const {
    if (sgn(v_) == 0) return 1;
    // mpz_sizeinbase may overshoot by one for base 10.
    std::size_t n = mpz_sizeinbase(v_.get_mpz_t(), 10);
    mpz_class mag = abs(v_);
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, n - 1);
    // p is the smallest number with n digits: were n 3 for 99, p would be 100 and the answer 2.
    return mag < p ? n - 1 : n;
}

BigInt& BigInt::operator/=(const BigInt& o) {
    if (o.IsZero()) {
        v_ = 0;
        return *this;
    }
    // Cuts toward zero: -7 / 2 gives -3, and %= leaves -1.
    mpz_tdiv_q(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
    return *this;
}

BigInt& BigInt::operator%=(const BigInt& o) {
    if (o.IsZero()) {
        v_ = 0;
        return *this;
    }
    mpz_tdiv_r(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
    return *this;
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent) {
    BigInt r;
    mpz_pow_ui(r.v_.get_mpz_t(), base.v_.get_mpz_t(), exponent);
    return r;
}

}  // namespace engine

#include "economy/CatalogueNumber.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "text/NumberFormatter.h"

engine::BigInt CatalogueNumber::ToBigInt(std::string_view text) { return NumberFormatter::ParseBigInt(text); }

double CatalogueNumber::ToDouble(std::string_view text) { return NearestDouble(ToBigInt(text)); }

double CatalogueNumber::NearestDouble(const engine::BigInt& value) {
    const mpz_class& v = value.Raw();
    // Up to 2^53 the conversion is exact; beyond it the cut value and the next
    // double up (away from zero) bracket v, and the nearer one wins.
    if (mpz_sizeinbase(v.get_mpz_t(), 2) <= 53) return mpz_get_d(v.get_mpz_t());
    const double cut = mpz_get_d(v.get_mpz_t());
    const double away = std::nextafter(cut, cut < 0 ? -std::numeric_limits<double>::infinity()
                                                    : std::numeric_limits<double>::infinity());
    if (std::isinf(away)) return cut;
    mpz_class lower(cut), upper(away);
    mpz_class below = abs(v - lower), above = abs(upper - v);
    const int c = cmp(below, above);
    if (c < 0) return cut;
    if (c > 0) return away;
    int exponent = 0;
    const double mantissa = std::frexp(cut, &exponent);
    const auto lastBit = static_cast<std::int64_t>(std::ldexp(std::fabs(mantissa), 53)) & 1;
    return lastBit == 0 ? cut : away;
}

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool IsInteger(std::string_view s) {
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

bool CatalogueNumber::IsWellFormed(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return false;
    const auto e = text.find_first_of("eE");
    if (e == std::string_view::npos) return IsInteger(text);
    std::string_view mantissa = Trim(text.substr(0, e));
    std::string_view exponent = Trim(text.substr(e + 1));
    if (exponent.find_first_of("eE") != std::string_view::npos || !IsInteger(exponent)) return false;
    if (exponent.front() == '+') exponent.remove_prefix(1);
    std::int32_t power = 0;
    const auto [end, err] = std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    if (err != std::errc() || end != exponent.data() + exponent.size()) return false;
    // The mantissa is an integer once its one decimal point is taken out.
    std::string digits(mantissa);
    if (const auto dot = digits.find('.'); dot != std::string::npos) digits.erase(dot, 1);
    return IsInteger(digits);
}

namespace {

struct Magnitude {
    bool negative = false;
    long long integerDigits = 0;  // digits before the point of the value; 0 below 1
};

// Sign and size of well-formed text, without building the number.
Magnitude Measure(std::string_view text) {
    text = Trim(text);
    std::string_view mantissa = text;
    long long exponent = 0;
    if (const auto e = text.find_first_of("eE"); e != std::string_view::npos) {
        mantissa = Trim(text.substr(0, e));
        std::string_view power = Trim(text.substr(e + 1));
        if (!power.empty() && power.front() == '+') power.remove_prefix(1);
        std::int32_t p = 0;
        std::from_chars(power.data(), power.data() + power.size(), p);
        exponent = p;
    }
    Magnitude m;
    if (!mantissa.empty() && (mantissa.front() == '+' || mantissa.front() == '-')) {
        m.negative = mantissa.front() == '-';
        mantissa.remove_prefix(1);
    }
    long long places = 0, significant = 0;
    bool seenDot = false;
    for (char c : mantissa) {
        if (c == '.') {
            seenDot = true;
            continue;
        }
        if (seenDot) ++places;
        if (significant > 0 || c != '0') ++significant;
    }
    if (significant == 0) return {};  // zero, whatever its sign
    m.integerDigits = std::max(0LL, significant - places + exponent);
    return m;
}

}  // namespace

std::string CatalogueNumber::Problem(std::string_view text, int maxDigits) {
    const Magnitude m = Measure(text);
    if (m.negative) return "negative";
    if (m.integerDigits > maxDigits) return "larger than 10^" + std::to_string(maxDigits);
    return "";
}

double CatalogueNumber::Log10(const engine::BigInt& value) {
    if (value <= engine::BigInt(1)) return 0.0;
    long exponent = 0;  // value = d x 2^exponent with d in [0.5, 1)
    const double d = mpz_get_d_2exp(&exponent, value.Raw().get_mpz_t());
    return std::log10(d) + static_cast<double>(exponent) * std::log10(2.0);
}

engine::BigInt CatalogueNumber::TimesPower(const engine::BigInt& base, double factor, int power) {
    static const engine::BigInt bound = engine::BigInt::Pow10(kMaxDigits);
    if (base == engine::BigInt(0) || power <= 0) return base;
    if (factor <= 0.0 || !std::isfinite(factor)) return factor == 0.0 ? engine::BigInt(0) : bound;
    // A first guess from the logarithms keeps the work bounded whatever the power.
    const double digits = Log10(base) + power * std::log10(factor);
    if (digits > kMaxDigits + 1) return bound;
    if (digits < -1) return engine::BigInt(0);
    // Below the bound a value has at most 1329 bits; a few hundred more keep
    // the rounding of the repeated squaring far below one unit.
    constexpr mp_bitcnt_t kBits = 1700;
    mpf_class value(factor, kBits);
    mpf_pow_ui(value.get_mpf_t(), value.get_mpf_t(), static_cast<unsigned long>(power));
    value *= mpf_class(base.Raw(), kBits);
    const engine::BigInt r{mpz_class(value)};  // toward zero
    return r < bound ? r : bound;
}

#include "economy/CatalogueNumber.h"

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

#include "text/NumberFormatter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace {
using engine::BigInt;

// Beyond this many digits every number sits in the last group of either table.
constexpr unsigned MAX_POWER = 80;

// 10^k exactly, and as a double cut toward zero like the number it divides.
struct PowerTable {
    std::vector<mpz_class> exact;
    std::vector<double> cut;
    PowerTable() {
        for (unsigned k = 0; k <= MAX_POWER; ++k) {
            exact.push_back(BigInt::Pow10(k).Raw());
            cut.push_back(mpz_get_d(exact.back().get_mpz_t()));
        }
    }
};
const PowerTable& Powers() {
    static const PowerTable table;
    return table;
}

// Digits of the magnitude of `a`; exact up to MAX_POWER digits, which is all
// that the choice of group needs.
size_t DigitCount(const mpz_class& a) {
    const size_t s = mpz_sizeinbase(a.get_mpz_t(), 10);  // exact or one too many
    if (s - 1 <= MAX_POWER && mpz_cmpabs(a.get_mpz_t(), Powers().exact[s - 1].get_mpz_t()) < 0) return s - 1;
    return s;
}

// Appends N / 10^decimals, where `n` holds the decimal digits of N (no sign;
// empty or leading zeros allowed), with `separator` between whole part and
// decimals. `trim` drops zeros at the end of the decimals and a bare separator.
void AppendScaled(std::string& out, std::string_view n, int decimals, bool trim, const std::string& separator) {
    const size_t places = static_cast<size_t>(decimals);
    n = n.substr(std::min(n.find_first_not_of('0'), n.size()));
    const size_t whole = n.size() > places ? n.size() - places : 0;
    if (whole == 0) out += '0';
    else out.append(n.substr(0, whole));
    // Decimals: leading zeros the digits do not reach, then the digits.
    std::string_view frac = n.substr(whole);
    size_t pad = places - frac.size();
    if (trim) {
        frac = frac.substr(0, frac.find_last_not_of('0') + 1);
        if (frac.empty()) pad = 0;
    }
    if (pad + frac.size() == 0) return;
    out += separator;
    out.append(pad, '0');
    out.append(frac);
}

void AppendInteger(std::string& out, const mpz_class& v) {
    const size_t at = out.size();
    out.resize(at + mpz_sizeinbase(v.get_mpz_t(), 10) + 2);
    mpz_get_str(out.data() + at, 10, v.get_mpz_t());
    out.resize(at + std::char_traits<char>::length(out.data() + at));
}

void Warn(std::string_view what, std::string_view text) {
    std::string line(what);
    line += text;
    engine::Log::Warning(line);
}

std::string_view Trim(std::string_view s) {
    const char* space = " \t\n\v\f\r";
    const size_t b = s.find_first_not_of(space);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(space) - b + 1);
}
}  // namespace

std::string NumberFormatter::FormatNumber(const BigInt& num, bool trailZeroes, int decimalCount) {
    const bool chinese = engine::Prefs::GetString(engine::Prefs::LANGUAGE_KEY) == "Chinese";
    const unsigned long threshold = chinese ? 10000 : 1000;
    const size_t group = chinese ? 4 : 3;
    const size_t last = chinese ? chineseSuffixes.size() - 1 : suffixes.size() - 1;
    const std::string_view* table = chinese ? chineseSuffixes.data() : suffixes.data();

    const mpz_class& raw = num.Raw();
    std::string out;
    if (mpz_cmpabs_ui(raw.get_mpz_t(), threshold) < 0) {
        AppendInteger(out, raw);
        return out;
    }
    if (num.Sign() < 0) out += '-';

    size_t n = std::min((DigitCount(raw) - 1) / group, last);
    const double a = std::fabs(num.ToDouble());  // cutting is symmetric, so this is |num| cut
    const std::string& separator = engine::Locale::DecimalSeparator();

    if (!std::isfinite(a)) {
        // Past the range of a double: the whole part of the last group, exactly.
        mpz_class whole;
        mpz_tdiv_q(whole.get_mpz_t(), raw.get_mpz_t(), Powers().exact[group * n].get_mpz_t());
        whole = abs(whole);
        AppendInteger(out, whole);
        if (trailZeroes && decimalCount > 0) {
            out += separator;
            out.append(static_cast<size_t>(decimalCount), '0');
        }
        out += table[n];
        return out;
    }

    const double p = std::pow(10.0, decimalCount);
    double v = a / Powers().cut[group * n];
    double scaled = std::floor(v * p);
    if (v >= static_cast<double>(threshold) && n < last) {
        // A quotient that came out at a whole group belongs to the next one.
        ++n;
        v = a / Powers().cut[group * n];
        scaled = std::floor(p * v);
    }

    if (decimalCount >= 0 && scaled < 1e15) {
        // scaled / p printed with decimalCount places is exactly the digits of scaled.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(scaled)).ptr;
        AppendScaled(out, std::string_view(digits, static_cast<size_t>(end - digits)), decimalCount, !trailZeroes,
                     separator);
    } else {
        out += FormatFixed(scaled / p, std::max(decimalCount, 0), !trailZeroes);
    }
    out += table[n];
    return out;
}

std::string NumberFormatter::FormatNumber(int num) { return FormatNumber(BigInt(num), false, 3); }

std::string NumberFormatter::FormatNumber(std::int64_t num) { return FormatNumber(BigInt(num), false, 3); }

std::string NumberFormatter::FormatFixed(double value, int decimals, bool trimZeroes) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    decimals = std::max(decimals, 0);

    // 15 significant digits d.dddddddddddddd and the power of ten of the first.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    char sig[15];
    sig[0] = buf[0];
    std::copy(buf + 2, buf + 16, sig + 1);
    const int exponent = std::atoi(buf + 17);

    // N = the value times 10^decimals, rounded half away from zero.
    const long kept = static_cast<long>(exponent) + 1 + decimals;
    std::string n;
    if (kept >= 15) {
        n.assign(sig, 15);
        n.append(static_cast<size_t>(kept - 15), '0');
    } else if (kept >= 0) {
        n.assign(sig, static_cast<size_t>(kept));
        if (sig[kept] >= '5') {
            size_t i = n.size();
            while (i > 0 && n[i - 1] == '9') n[--i] = '0';
            if (i == 0) n.insert(n.begin(), '1');
            else ++n[i - 1];
        }
    }

    std::string out;
    if (n.find_first_not_of('0') != std::string::npos && value < 0) out += '-';
    AppendScaled(out, n, decimals, trimZeroes, engine::Locale::DecimalSeparator());
    return out;
}

BigInt NumberFormatter::ParseBigInt(std::string_view cost) {
    if (Trim(cost).empty()) return BigInt(0);
    if (cost.find_first_of("eE") == std::string_view::npos) {
        if (auto v = BigInt::Parse(cost)) return *v;
        Warn("Invalid number in cost: ", cost);
        return BigInt(1);
    }

    std::vector<std::string_view> pieces;
    for (size_t start = 0; start <= cost.size();) {
        size_t end = cost.find_first_of("eE", start);
        if (end == std::string_view::npos) end = cost.size();
        if (end > start) pieces.push_back(cost.substr(start, end - start));
        start = end + 1;
    }
    if (pieces.size() != 2) {
        engine::Log::Warning("Invalid scientific notation");
        return BigInt(1);
    }
    std::string mantissa(Trim(pieces[0]));
    const std::string_view exponentText = Trim(pieces[1]);

    const auto exponent = BigInt::Parse(exponentText);
    if (!exponent || *exponent < BigInt(std::numeric_limits<std::int32_t>::min()) ||
        *exponent > BigInt(std::numeric_limits<std::int32_t>::max())) {
        Warn("Invalid exponent in cost: ", exponentText);
        return BigInt(1);
    }

    long long places = 0;
    if (const size_t dot = mantissa.find('.'); dot != std::string::npos) {
        places = static_cast<long long>(mantissa.size() - dot - 1);
        mantissa.erase(dot, 1);
    }
    const auto m = BigInt::Parse(mantissa);
    if (!m) {
        Warn("Invalid number in cost: ", cost);
        return BigInt(1);
    }

    const long long k = exponent->ToInt64() - places;
    if (k >= 0) return *m * BigInt::Pow10(static_cast<unsigned>(k));
    // More places than digits cut to 0; no need to build the power for that.
    if (static_cast<unsigned long long>(-k) > m->DigitCount()) return BigInt(0);
    return *m / BigInt::Pow10(static_cast<unsigned>(-k));
}

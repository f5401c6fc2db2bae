#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/BigInt.h"

// Big numbers as short text with a magnitude suffix, and the reverse for the
// decimal and scientific texts of the catalogue and the save.
class NumberFormatter {
public:
    NumberFormatter() = delete;

    // Entry n stands for 1000^n.
    static constexpr std::array<std::string_view, 21> suffixes = {
        "", "K", "M", "B", "T", "q", "Q", "s", "S", "o", "N", "d", "U", "D", "Td", "qd", "Qd", "sd", "Sd", "Od", "Nd",
    };
    // Entry n stands for 10^(4n); used when the language is "Chinese".
    static constexpr std::array<std::string_view, 19> chineseSuffixes = {
        "",   "万", "亿", "兆",     "京",     "垓",     "秭",       "穰",   "沟",   "涧",
        "正", "载", "极", "恒河沙", "阿僧祇", "那由他", "不可思议", "无量", "大数",
    };

    // `num` in groups of thousands (ten thousands in Chinese) with the group's
    // suffix and up to `decimalCount` decimals, cut and never rounded up:
    // 999999 is 999.999K, not 1M. `trailZeroes` keeps zeros at the end of the
    // decimals (1.500K) instead of dropping them (1.5K). Numbers below one
    // group come out as plain digits. Uses the device's decimal separator and
    // reads the preference "language" at every call.
    static std::string FormatNumber(const engine::BigInt& num, bool trailZeroes, int decimalCount);
    static std::string FormatNumber(int num);           // (num, false, 3)
    static std::string FormatNumber(std::int64_t num);  // (num, false, 3)

    // Decimal integer text, or scientific text such as "1.5e3" (exact; a
    // negative power cuts toward zero, so "5e-1" is 0). Blank text is 0.
    // Malformed text logs a warning and gives 1.
    static engine::BigInt ParseBigInt(std::string_view cost);

    // `value` with `decimals` places in the device's decimal separator, as the
    // patterns "0.00" (trimZeroes false) and "0.###" (trimZeroes true) print
    // it. The value is taken to 15 significant digits and then rounded half
    // away from zero: 0.125 is 0.13 and 1.005 is 1.01 with 2 places. With
    // trimZeroes, zeros at the end of the decimals and a bare separator go.
    // A value that rounds to zero prints without a minus sign.
    static std::string FormatFixed(double value, int decimals, bool trimZeroes);
};

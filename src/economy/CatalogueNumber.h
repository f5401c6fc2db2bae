#pragma once
#include <string>
#include <string_view>

#include "platform/BigInt.h"

// The catalogue keeps numbers that grow large as decimal or scientific text;
// these read them the way every stat and price is read.
class CatalogueNumber {
public:
    CatalogueNumber() = delete;

    // The text as a money integer (blank reads as 0).
    static engine::BigInt ToBigInt(std::string_view text);
    // The text's integer value as the nearest double (ties to even).
    static double ToDouble(std::string_view text);
    // The nearest double of an integer of any size.
    static double NearestDouble(const engine::BigInt& value);
    // True for decimal integer text and for scientific text (mantissa, e or E,
    // a 32-bit exponent), with white space around the parts; false for blank text.
    static bool IsWellFormed(std::string_view text);

    // Catalogue numbers stay below 10^kMaxDigits: far past any price the game
    // can reach, and small enough that reading one is quick (a text such as
    // "1e2000000000" would otherwise build a number of two billion digits).
    static constexpr int kMaxDigits = 400;
    // Stats are used as doubles, which end near 1.8 x 10^308: below
    // 10^kMaxDoubleDigits every value is a finite double.
    static constexpr int kMaxDoubleDigits = 308;
    // Why well-formed text cannot be a catalogue number below 10^maxDigits
    // ("negative", "larger than 10^400"), worked out from the text alone;
    // empty when it can.
    static std::string Problem(std::string_view text, int maxDigits = kMaxDigits);
    // The decimal logarithm of a value of 1 or more (0 below), past the range
    // of a double too.
    static double Log10(const engine::BigInt& value);
    // base x factor^power truncated toward zero, for a factor and power of 0
    // or more, at any size (to far within one unit); 10^kMaxDigits, a price
    // nobody can pay, where the result would reach it.
    static engine::BigInt TimesPower(const engine::BigInt& base, double factor, int power);
};

#pragma once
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
};

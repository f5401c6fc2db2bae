/*
 * Checks how NumberFormatter shortens big integers to a suffix, prints doubles with fixed places
 * and reads integer or scientific text back into a BigInt. Most tests are tables of input and
 * exact expected text, run in a loop that names the failing row. The formatter takes its unit
 * system from the "language" preference and its decimal mark from Locale, so tests that need
 * others set these first, after the fixture has built its host. One test has no literal answers:
 * it works out the expected text from the division and the fixed pattern.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "backend/headless/HeadlessHost.h"
#include "platform/Locale.h"
#include "platform/Prefs.h"
#include "text/NumberFormatter.h"

using namespace engine;

namespace {
// Parse's result is dereferenced unchecked, so pass only well-formed integers. It serves values
// too long for an integer literal.
BigInt Big(const char* text) { return *BigInt::Parse(text); }
BigInt Pow10(unsigned n) { return BigInt::Pow10(n); }

struct NumberFormatterTest : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so the host is made before a test body
    // touches Prefs, Locale or the log.
    HeadlessHost host;
};

struct FormatCase {
    BigInt num;
    // True keeps the zeros that pad to decimalCount, false drops them and a bare separator with
    // them: 1000 with 3 places gives "1.000K" or "1K".
    bool trailZeroes;
    int decimalCount;
    const char* expect;
};

// EXPECT lets the remaining rows run after a failure. The message carries the inputs because each
// row fails at the same source line.
void ExpectFormats(const std::vector<FormatCase>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormatter::FormatNumber(c.num, c.trailZeroes, c.decimalCount), c.expect)
            << c.num.ToString() << " " << c.trailZeroes << " " << c.decimalCount;
}
}  // namespace

TEST_F(NumberFormatterTest, WesternGroupsCutAndNeverRoundUp) {
    // Surplus digits are dropped toward zero: 999999 with one place is "999.9K", not "1000K", and
    // -1234 style values lose digits the same way. Below 1000 there is neither suffix nor
    // decimals, even with trailZeroes set. Nd stands for 10^60 and is the last group, so larger
    // values grow in front of it: 10^66 leaves 10^6 and reads "1000000Nd".
    ExpectFormats({
        {0, false, 3, "0"},
        {999, true, 3, "999"},
        {-5, false, 3, "-5"},
        {1000, false, 3, "1K"},
        {1000, true, 3, "1.000K"},
        {1500, false, 3, "1.5K"},
        {1500, true, 3, "1.500K"},
        {1234, false, 3, "1.234K"},
        {1234, false, 1, "1.2K"},
        {1234, true, 1, "1.2K"},
        {999999, false, 3, "999.999K"},
        {999999, false, 1, "999.9K"},
        {1234567, false, 3, "1.234M"},
        {-1500, false, 3, "-1.5K"},
        {-999999, true, 3, "-999.999K"},
        {1999, false, 0, "1K"},
        {1999, true, 0, "1K"},
        {1050, false, 3, "1.05K"},
        {1001, true, 1, "1.0K"},
        {1001, false, 1, "1K"},
        {Pow10(18) - 1, false, 3, "999.999q"},
        {Pow10(24) - 1, false, 3, "1S"},  // the quotient comes out at 1000.0: next group
        {Pow10(24) - 1, true, 3, "1.000S"},
        // Both sides of the division are cut to doubles, so the cut can show below a round value.
        {Pow10(23) * 25, true, 3, "2.499S"},
        {Pow10(26) * 25, true, 3, "2.500o"},
        {Big("123456789012345678901234567890"), true, 3, "123.456o"},
        {Big("-123456789012345678901234567890"), false, 1, "-123.4o"},
        {Pow10(60) * 12345, false, 3, "12345Nd"},
        {Pow10(66), false, 3, "1000000Nd"},
        {Pow10(66), true, 2, "1000000.00Nd"},
    });
}

TEST_F(NumberFormatterTest, EachPowerOfAThousandHasItsSuffix) {
    // Entry n - 1 belongs to 10^(3n), from K at 10^3 to Nd at 10^60. Letter case matters: q is
    // 10^15 and Q is 10^18.
    const char* expect[] = {"K", "M", "B", "T",  "q",  "Q",  "s",  "S",  "o",  "N",
                            "d", "U", "D", "Td", "qd", "Qd", "sd", "Sd", "Od", "Nd"};
    for (unsigned n = 1; n <= 20; ++n)
        EXPECT_EQ(NumberFormatter::FormatNumber(Pow10(3 * n), false, 3), std::string("1") + expect[n - 1]);
}

TEST_F(NumberFormatterTest, ChineseUnitsGroupByTenThousand) {
    // Units now step by 10^4, so 9999 stays plain and 12345 becomes 1.2345, cut to "1.234万". The
    // last unit is 10^72, hence 10^76 shows as 10000 of it.
    Prefs::SetString("language", "Chinese");
    ExpectFormats({
        {9999, false, 3, "9999"},
        {-9999, false, 3, "-9999"},
        {10000, true, 3, "1.000万"},
        {12345, false, 3, "1.234万"},
        {-12345, false, 1, "-1.2万"},
        {123456789, false, 3, "1.234亿"},
        {Pow10(12), false, 3, "1兆"},
        {Pow10(52), false, 3, "1恒河沙"},
        {Pow10(64), false, 3, "1不可思议"},
        {Pow10(72), false, 3, "1大数"},
        {Pow10(76), false, 3, "10000大数"},
    });
    // The preference is read at every call.
    EXPECT_EQ(NumberFormatter::FormatNumber(BigInt(12345), false, 3), "1.234万");
    // A language other than Chinese uses the thousands groups, so the same 12345 reads "12.345K".
    Prefs::SetString("language", "Japanese");
    EXPECT_EQ(NumberFormatter::FormatNumber(BigInt(12345), false, 3), "12.345K");
    // The name is compared with its letter case, so "chinese" does not select the Chinese units.
    Prefs::SetString("language", "chinese");
    EXPECT_EQ(NumberFormatter::FormatNumber(BigInt(12345), false, 3), "12.345K");
}

TEST_F(NumberFormatterTest, UsesTheDevicesDecimalSeparator) {
    // The comma replaces only the decimal mark. Trimming has to recognise it too, or 1000 without
    // trailing zeros would end as "1,K".
    Locale::SetDecimalSeparator(",");
    EXPECT_EQ(NumberFormatter::FormatNumber(BigInt(1234), false, 3), "1,234K");
    EXPECT_EQ(NumberFormatter::FormatNumber(BigInt(1000), true, 3), "1,000K");
    EXPECT_EQ(NumberFormatter::FormatNumber(BigInt(1000), false, 3), "1K");
    EXPECT_EQ(NumberFormatter::FormatFixed(2.5, 2, false), "2,50");
    EXPECT_EQ(NumberFormatter::FormatFixed(2.5, 3, true), "2,5");
}

TEST_F(NumberFormatterTest, SmallOverloadsAndNumbersPastTheDoubleRange) {
    EXPECT_EQ(NumberFormatter::FormatNumber(1500), "1.5K");
    EXPECT_EQ(NumberFormatter::FormatNumber(std::int64_t{9'000'000'000'000'000'000}), "9Q");
    // The smallest int has no positive counterpart in int, so its sign can't be dropped before the
    // value is widened.
    EXPECT_EQ(NumberFormatter::FormatNumber(std::numeric_limits<int>::min()), "-2.147B");

    // 10^400 has no double; it still shows its whole count of the last group.
    const std::string zeros(340, '0');
    // Dividing by the 10^60 of Nd leaves 10^340, a 1 with 340 zeros. That is beyond the largest
    // double, about 1.8 * 10^308, so the digits can't come from a double quotient.
    EXPECT_EQ(NumberFormatter::FormatNumber(Pow10(400), false, 3), "1" + zeros + "Nd");
    EXPECT_EQ(NumberFormatter::FormatNumber(-Pow10(400) * 3, true, 2), "-3" + zeros + ".00Nd");
}

// Digits straight from the cut value must read as the pattern would print
// the cut value itself.
TEST_F(NumberFormatterTest, DirectDigitsMatchThePatternForTheCutValue) {
    // All are positive and at least 1000, so the group below is never 0 and floor cuts in the same
    // direction as the formatter.
    const char* numbers[] = {"1000",
                             "1001",
                             "1234",
                             "99999",
                             "100500",
                             "7654321",
                             "123456789012",
                             "987654321987654321",
                             "1000000000000000000000000000001",
                             "4503599627370497"};
    for (const char* text : numbers) {
        const BigInt a = Big(text);
        // Counts full groups of three below the leading digit: 99999 has 5 digits and gives 1,
        // 7654321 has 7 and gives 2.
        const unsigned group = static_cast<unsigned>((a.DigitCount() - 1) / 3);
        // Both sides become doubles before the division, as in the formatter; an exact quotient
        // could differ in the last shown digit.
        const double v = a.ToDouble() / BigInt::Pow10(3 * group).ToDouble();
        for (int decimals = 0; decimals <= 6; ++decimals) {
            for (bool trail : {false, true}) {
                const double p = std::pow(10.0, decimals);
                // Cuts first, then prints: 7.654321 with one place becomes floor(76.54321) / 10 =
                // 7.6, which leaves FormatFixed nothing to round up. FormatFixed asks whether to
                // trim, the opposite of trail, hence the negation.
                const std::string expect = NumberFormatter::FormatFixed(std::floor(v * p) / p, decimals, !trail) +
                                           std::string(NumberFormatter::suffixes[group]);
                EXPECT_EQ(NumberFormatter::FormatNumber(a, trail, decimals), expect) << text << " " << decimals;
            }
        }
    }
}

TEST_F(NumberFormatterTest, FixedPatternsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        // True removes trailing zeros, so its sense is the reverse of trailZeroes in FormatNumber.
        bool trim;
        const char* expect;
    };
    // Unlike FormatNumber this rounds, and halves go away from zero: 0.125 gives "0.13" and -0.125
    // gives "-0.13". The double nearest 1.005 lies slightly below it, yet "1.01" is expected,
    // because rounding starts from 15 significant digits. A negative value that rounds to zero
    // loses its sign.
    const Case cases[] = {
        {1.5, 2, false, "1.50"},
        {0.125, 2, false, "0.13"},
        {-0.125, 2, false, "-0.13"},
        {1.005, 2, false, "1.01"},
        {2.5, 0, false, "3"},
        {-2.5, 0, true, "-3"},
        {0.4, 0, false, "0"},
        {-0.001, 2, false, "0.00"},
        {0.0, 3, true, "0"},
        {1.2, 3, true, "1.2"},
        {5.0, 3, true, "5"},
        {999.9999, 3, true, "1000"},
        {999.9995, 3, false, "1000.000"},
        {123.456, 3, true, "123.456"},
        {0.1 + 0.2, 3, true, "0.3"},
        {0.0004, 3, true, "0"},
        {0.0005, 3, true, "0.001"},
        {1e-300, 2, false, "0.00"},
        {1e20, 2, false, "100000000000000000000.00"},
        {123456789012345678.0, 0, true, "123456789012346000"},  // 15 significant digits
        {2.5, -1, false, "3"},                                  // no places below zero
        {std::nan(""), 2, false, "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormatter::FormatFixed(c.value, c.decimals, c.trim), c.expect)
            << c.value << " " << c.decimals << " " << c.trim;
}

TEST_F(NumberFormatterTest, ParsesIntegerAndScientificText) {
    struct Case {
        const char* text;
        const char* expect;
        const char* warning;  // nullptr: none
    };
    // Blank text is 0 without a warning, while malformed text gives 1 and one warning. Scientific
    // results are cut toward zero: 12345e-2 is 123.45 and gives 123, -5e-1 gives 0. A decimal
    // point is accepted only together with an exponent, so "1.5e3" is 1500 but "1.5" is rejected.
    const Case cases[] = {
        {"", "0", nullptr},
        {"   ", "0", nullptr},
        {"1500", "1500", nullptr},
        {" -42 ", "-42", nullptr},
        {"+7", "7", nullptr},
        {"123456789012345678901234567890", "123456789012345678901234567890", nullptr},
        {"1.5e3", "1500", nullptr},
        {"2.5E1", "25", nullptr},
        {"5e-1", "0", nullptr},
        {"-5e-1", "0", nullptr},
        {"2.5e0", "2", nullptr},
        {"-2.5e1", "-25", nullptr},
        {".5e1", "5", nullptr},
        {"1.e3", "1000", nullptr},
        {" 1 e 3 ", "1000", nullptr},
        {"1eE3", "1000", nullptr},
        {"1e+3", "1000", nullptr},
        {"12345e-2", "123", nullptr},
        {"1.25e30", "1250000000000000000000000000000", nullptr},
        {"7e-2000000000", "0", nullptr},
        {"1e", "1", "Invalid scientific notation"},
        {"e5", "1", "Invalid scientific notation"},
        {"1e2e3", "1", "Invalid scientific notation"},
        {"1e3.5", "1", "Invalid exponent in cost: 3.5"},
        {"1ex", "1", "Invalid exponent in cost: x"},
        {"1e 99999999999 ", "1", "Invalid exponent in cost: 99999999999"},
        {"1e ", "1", "Invalid exponent in cost: "},
        {"1.5", "1", "Invalid number in cost: 1.5"},
        {"1,000", "1", "Invalid number in cost: 1,000"},
        {"abc", "1", "Invalid number in cost: abc"},
        {"1.2.3e4", "1", "Invalid number in cost: 1.2.3e4"},
    };
    for (const auto& c : cases) {
        // Empties the log for each row, so the line count below belongs to this text alone.
        host.ClearLog();
        EXPECT_EQ(NumberFormatter::ParseBigInt(c.text).ToString(), c.expect) << c.text;
        if (c.warning) {
            // ASSERT, because the next lines read element 0 and must not run on an empty log.
            ASSERT_EQ(host.logLines().size(), 1u) << c.text;
            EXPECT_EQ(host.logLines()[0].level, LogLevel::Warning);
            EXPECT_EQ(host.logLines()[0].text, c.warning) << c.text;
        } else {
            EXPECT_TRUE(host.logLines().empty()) << c.text;
        }
    }
}

/*
 * Exercises the engine's platform services through their static interfaces: big integers, random
 * ranges, preferences, locale tags, packaged text, the clock and the installable back ends. Tests
 * of plain values call a service directly, while those that need files, time or a log create a
 * HeadlessHost and move it on with Restart, Run or Step. Overrides and installed services are
 * static state, so a test sets them before it checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "backend/headless/HeadlessHost.h"
#include "platform/Ads.h"
#include "platform/Audio.h"
#include "platform/BigInt.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Locale.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/ScreenCapture.h"
#include "platform/Storage.h"

using namespace engine;

TEST(BigIntTest, ParsesDecimalTextAndRejectsTheRest) {
    struct Case {
        const char* text;
        const char* expect;  // nullptr: rejected
    };
    // Outer spaces and a leading sign are accepted; an inner space, a fraction, an exponent or a
    // hex prefix rejects the whole text instead of yielding the digits before it.
    const Case cases[] = {
        {"0", "0"},
        {"  42 ", "42"},
        {"-17", "-17"},
        {"+5", "5"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"", nullptr},
        {"-", nullptr},
        {"1.5", nullptr},
        {"1e3", nullptr},
        {"12 34", nullptr},
        {"0x10", nullptr},
    };
    for (const auto& c : cases) {
        auto v = BigInt::Parse(c.text);
        if (c.expect) {
            ASSERT_TRUE(v) << c.text;
            EXPECT_EQ(v->ToString(), c.expect) << c.text;
        } else {
            EXPECT_FALSE(v) << c.text;
        }
    }
}

TEST(BigIntTest, DoubleConversionsCutTowardZero) {
    // 2^53 + 1 has no double: the conversion keeps the leading 53 bits, never rounding up.
    BigInt big = BigInt::Pow(BigInt(2), 53) + BigInt(1);
    EXPECT_EQ(big.ToDouble(), 9007199254740992.0);
    // 2^54 - 1 needs 54 bits, one more than a double holds. Rounding to nearest would give 2^54
    // itself; cutting gives 18014398509481982, so the strict comparison tells the two apart.
    BigInt justBelow = BigInt::Pow(BigInt(2), 54) - BigInt(1);
    EXPECT_LT(justBelow.ToDouble(), 18014398509481984.0);
    EXPECT_EQ(BigInt::FromDouble(2.9).ToString(), "2");
    EXPECT_EQ(BigInt::FromDouble(-2.9).ToString(), "-2");
    EXPECT_EQ(BigInt::FromDouble(1e30).DigitCount(), 31u);
    EXPECT_TRUE(BigInt::FromDouble(std::numeric_limits<double>::quiet_NaN()).IsZero());
    EXPECT_TRUE(BigInt::FromDouble(std::numeric_limits<double>::infinity()).IsZero());
}

TEST(BigIntTest, ArithmeticAndDigitCounts) {
    // The quotient -3.5 is cut to -3, which leaves 7 - (-2 * -3) = 1; flooring would give -4 and
    // -1.
    EXPECT_EQ((BigInt(7) / BigInt(-2)).ToString(), "-3");
    EXPECT_EQ((BigInt(7) % BigInt(-2)).ToString(), "1");
    EXPECT_TRUE((BigInt(5) / BigInt(0)).IsZero());
    EXPECT_EQ(BigInt(999).DigitCount(), 3u);
    EXPECT_EQ(BigInt(1000).DigitCount(), 4u);
    EXPECT_EQ(BigInt(-1000).DigitCount(), 4u);
    EXPECT_EQ(BigInt(0).DigitCount(), 1u);
    EXPECT_LT(BigInt(-1), BigInt(0));
    // 10^40 is far beyond 64 bits: the conversion stops at the largest value instead of wrapping.
    EXPECT_EQ(BigInt::Pow10(40).ToInt64(), std::numeric_limits<std::int64_t>::max());
}

TEST(RandomTest, IntegerRangesExcludeTheTopAndFloatRangesIncludeBoth) {
    Random::Seed(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The argument types pick the overload: integers 1 to 4 yield 1, 2 or 3, while the float
        // range below may return either end.
        int v = Random::Range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        sawLow |= v == 1;
        sawHigh |= v == 3;
        float f = Random::Range(20.0f, 70.0f);
        ASSERT_GE(f, 20.0f);
        ASSERT_LE(f, 70.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(PrefsTest, ValuesSurviveARestartAndADamagedFileReadsAsEmpty) {
    HeadlessHost host;
    Prefs::SetString("language", "Polish");
    // The separator in the key and the line break in the value would break a record apart if they
    // were stored as they are.
    Prefs::SetString("odd key=", "line\nbreak \\ and = signs");
    Prefs::SetInt("count", -12);
    host.Restart();
    EXPECT_EQ(Prefs::GetString("language"), "Polish");
    EXPECT_EQ(Prefs::GetString("odd key="), "line\nbreak \\ and = signs");
    EXPECT_EQ(Prefs::GetInt("count"), -12);
    EXPECT_EQ(Prefs::GetInt("language", 3), 3);  // not a number: the fallback

    // One line without a separator condemns the file as a whole, so the language saved earlier
    // reads as empty after the restart.
    host.files().WriteAll(Storage::PersistentDataPath() + Prefs::FileName(),
                          "# quernhold preferences\nno separator\n");
    host.Restart();
    EXPECT_EQ(Prefs::GetString("language"), "");
    EXPECT_TRUE(host.Logged(LogLevel::Warning, "Preferences file is damaged; starting with default preferences"));
}

TEST(LocaleTest, MapsLanguageTags) {
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"pt-BR", SystemLanguage::Portuguese},
        {"uk", SystemLanguage::Ukrainian},
        {"ar-EG", SystemLanguage::Arabic},
        {"sw", SystemLanguage::Other},
    };
    for (auto& [tag, lang] : cases) EXPECT_EQ(Locale::FromTag(tag), lang) << tag;
}

TEST(ResourcesTest, LoadsPackagedTextAndRefusesPathsOutsideTheAssets) {
    EXPECT_TRUE(Resources::LoadText("Translations").has_value());
    EXPECT_FALSE(Resources::LoadText("../CMakeLists").has_value());
    EXPECT_FALSE(Resources::LoadText("NoSuchResource").has_value());
    Resources::SetOverride("Translations", std::nullopt);
    EXPECT_FALSE(Resources::LoadText("Translations").has_value());
    // Overrides are static: one left in place would hide this resource from later tests in the
    // same process.
    Resources::ClearOverrides();
}

TEST(ClockTest, HeadlessClockIsSetByTheTestAndAdvancesWithFrames) {
    HeadlessHost host;
    host.Load([] {});
    host.SetClock(1'000'000);
    EXPECT_EQ(Clock::UtcNow(), 1'000'000);
    // Eight frames of a quarter second add up to two seconds on a clock that counts whole ones.
    host.Run(2.0f, 0.25f);
    EXPECT_EQ(Clock::UtcNow(), 1'000'002);
    EXPECT_EQ(Clock::LocalStamp().size(), std::string("yyyy-MM-dd_HH-mm-ss").size());
}

// A host that installs nothing (or tears its own service down) leaves the
// default in place, never an empty slot that the game would call into.
TEST(ServiceInstallTest, InstallingNothingPutsTheDefaultBack) {
    HeadlessHost host;
    Storage::Install(nullptr, "/saves", "/app");
    EXPECT_TRUE(Storage::Files().WriteAll("/saves/a", "x"));
    EXPECT_EQ(Storage::PersistentDataPath(), "/saves");

    Audio::Install(nullptr);
    ASSERT_NE(Audio::Device(), nullptr);

    Http::Install(nullptr);
    Pending<HttpResult> reply = Http::Get("http://localhost/", 1.0f);

    Ads::Install(nullptr);
    RewardedAdPtr loaded;
    // The callback writes to a local by reference, so that local has to outlive the step that
    // completes the pending work.
    Ads::Load("unit", AdRequest{}, [&](RewardedAdPtr ad, std::optional<AdError>) { loaded = std::move(ad); });

    ScreenCapture::Install(nullptr);
    Texture2D frame;
    EXPECT_FALSE(ScreenCapture::Current().ReadLastFrame(frame));
    EXPECT_TRUE(ScreenCapture::Current().EncodePng(frame).empty());

    host.Step();
    ASSERT_TRUE(reply.IsDone());
    EXPECT_FALSE(reply.Value().success);
    EXPECT_TRUE(Ads::CanShow(loaded));
}

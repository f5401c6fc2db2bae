// Text without a window: the fonts cover the translation table, and the
// rasteriser orders, wraps and sizes what it draws.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/TextRasterizer.h"
#include "backend/sdl/Unicode.h"
#include "sdl/TestScene.h"

namespace qhtest {
namespace {

class TextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fonts = new FontLibrary;
        std::string error;
        ASSERT_TRUE(fonts->Load(error)) << error;
    }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }
    static TextRequest Request(std::vector<TextRun> runs, const std::string& language, int size = 32) {
        TextRequest q;
        q.runs = std::move(runs);
        q.language = language;
        q.pixelSize = size;
        return q;
    }
    // Mean x of the pixels nearest to `rgb` in colour (premultiplied ink).
    static double MeanX(const TextBitmap& b, std::uint32_t channel) {
        double sum = 0;
        long n = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                const std::uint32_t p = b.pixels[y * b.width + x];
                const int r = p & 0xFF, g = (p >> 8) & 0xFF, bl = (p >> 16) & 0xFF;
                const int c[3] = {r, g, bl};
                const int other = std::max(c[(channel + 1) % 3], c[(channel + 2) % 3]);
                if (c[channel] > 120 && other < 40) {
                    sum += x;
                    ++n;
                }
            }
        return n ? sum / static_cast<double>(n) : -1.0;
    }
    static FontLibrary* fonts;
};
FontLibrary* TextTest::fonts = nullptr;

TEST_F(TextTest, EveryCellOfTheTranslationTableHasItsGlyphs) {
    TextRasterizer raster(*fonts);
    CSVLoader loader;
    ASSERT_TRUE(loader.LoadCSV("Translations"));
    for (const char* language : Languages()) {
        const auto column = loader.GetDictionaryValuies(language);
        ASSERT_FALSE(column.empty()) << language;
        for (const auto& [key, cell] : column)
            for (bool bold : {false, true}) {
                const std::u32string missing = raster.MissingGlyphs(cell, language, bold);
                EXPECT_TRUE(missing.empty()) << language << (bold ? " bold" : "") << ": \"" << cell << "\" lacks \""
                                             << unicode::Encode(missing) << "\"";
                // Untranslated cells show their key.
                EXPECT_TRUE(raster.MissingGlyphs(key, language, bold).empty()) << key;
            }
    }
}

TEST_F(TextTest, RunsAreOrderedByDirection) {
    const Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);
    struct Case {
        const char* language;
        std::vector<TextRun> runs;
        std::uint32_t leftChannel, rightChannel;  // 0 red, 1 green, 2 blue
    };
    const std::string word = Translated("UPGRADE", "Arabic");
    const std::vector<Case> cases = {
        // English: first run on the left.
        {"English", {{"UPGRADE", red}, {" 42", green}}, 0, 1},
        // Arabic: the word first, so on the right; the number after it, on its left.
        {"Arabic", {{word, red}, {" 42", green}}, 1, 0},
        // Digits inside Arabic still read left to right.
        {"Arabic", {{word + " ", Color::white()}, {"4", green}, {"2", blue}}, 1, 2},
        // A Latin word inside Arabic keeps its letters' order.
        {"Arabic", {{word + " ", Color::white()}, {"G", green}, {"PU", blue}}, 1, 2},
        // A span of time reads hours first: the hours at the right, the minutes on their left.
        {"Arabic",
         {{"0", red},
          {Translated("h", "Arabic") + " ", Color::white()},
          {"30", green},
          {Translated("m", "Arabic"), Color::white()}},
         1,
         0},
    };
    TextRasterizer raster(*fonts);
    for (const auto& c : cases) {
        const TextBitmap b = raster.Render(Request(c.runs, c.language));
        const double l = MeanX(b, c.leftChannel), r = MeanX(b, c.rightChannel);
        ASSERT_GE(l, 0.0);
        ASSERT_GE(r, 0.0);
        EXPECT_LT(l, r) << c.language << " " << c.runs[0].text;
    }
}

// A long paragraph (red) over a short one (green): the short line shows
// where lines align in the box, boxShare where the box sits in the label.
TEST_F(TextTest, StartAlignmentFollowsEachParagraphsDirection) {
    using Align = TextRequest::Align;
    const Color red(1, 0, 0), green(0, 1, 0);
    const std::string arabicLong = Translated("Your rig kept earning while you were away.", "Arabic");
    const std::string arabicShort = Translated("Buy", "Arabic");
    struct Case {
        const char* what;
        const char* language;
        std::string longer, shorter;
        Align align;
        float box, line;  // where the box sits in the label, where the short line sits in the box
    };
    const std::vector<Case> cases = {
        {"English at its start", "English", "Your rig kept earning", "Buy", Align::Start, 0.0f, 0.0f},
        {"Arabic at its start", "Arabic", arabicLong, arabicShort, Align::Start, 1.0f, 1.0f},
        // Each paragraph starts on its own side; the first places the box.
        {"Arabic over a Latin line", "Arabic", arabicLong, "GPU", Align::Start, 1.0f, 0.0f},
        {"Latin words in the Arabic game", "Arabic", "Your rig kept earning", "Buy", Align::Start, 0.0f, 0.0f},
        {"figures alone in the Arabic game", "Arabic", "1234567890", "42", Align::Start, 0.0f, 0.0f},
        {"Arabic centred", "Arabic", arabicLong, arabicShort, Align::Center, 0.5f, 0.5f},
        {"Arabic at the right", "Arabic", arabicLong, arabicShort, Align::Right, 1.0f, 1.0f},
        // An empty first line has no direction: the Arabic under it places the box.
        {"Arabic under an empty line", "Arabic", "\n" + arabicLong, arabicShort, Align::Start, 1.0f, 1.0f},
        {"English at the right", "English", "Your rig kept earning", "Buy", Align::Right, 1.0f, 1.0f},
    };
    TextRasterizer raster(*fonts);
    for (const auto& c : cases) {
        TextRequest q = Request({{c.longer + "\n", red}, {c.shorter, green}}, c.language);
        q.align = c.align;
        const TextBitmap b = raster.Render(q);
        EXPECT_EQ(b.boxShare, c.box) << c.what;
        // The short line's middle across the box, from 0 at its left to 1 at its right.
        const double middle = MeanX(b, 1) / static_cast<double>(b.boxWidth);
        EXPECT_NEAR(middle, c.line, 0.2) << c.what;
    }
}

TEST_F(TextTest, WrappingKeepsEveryLineInsideTheWidth) {
    TextRasterizer raster(*fonts);
    struct Case {
        const char* language;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"English", "Every rack slot holds one card that earns money every second"},
        {"Chinese", "每个机架插槽都有一张每秒赚钱的显卡，直到你升级它为止"},  // no spaces at all
        {"Arabic", Translated("Idle time:", "Arabic") + " " + Translated("UPGRADING", "Arabic") + " 12 GPU"},
        {"English", "Supercalifragilisticexpialidocious"},  // one word wider than the line
    };
    for (const auto& c : cases) {
        TextRequest q = Request({{c.text, Color::white()}}, c.language);
        q.wrapWidth = 200;
        const TextBitmap b = raster.Render(q);
        EXPECT_GT(b.lineCount, 1) << c.text;
        EXPECT_LE(b.boxWidth, 200) << c.text;
        int w = 0, h = 0;
        raster.Measure(q, w, h);
        EXPECT_EQ(h, b.boxHeight);
    }
}

TEST_F(TextTest, BestFitAndTruncationFollowTheRectangle) {
    TextRasterizer raster(*fonts);
    TextRequest q = Request({{"Welcome back! You earned a lot while away", Color::white()}}, "English");
    q.bestFit = true;
    q.minSize = 8;
    q.maxSize = 60;
    q.wrapWidth = q.fitWidth = 300;
    q.fitHeight = 60;
    const TextBitmap small = raster.Render(q);
    EXPECT_LE(small.boxHeight, 60);
    EXPECT_LT(small.pixelSize, 60);
    q.fitHeight = 400;
    const TextBitmap large = raster.Render(q);
    EXPECT_GT(large.pixelSize, small.pixelSize);
    EXPECT_LE(large.boxHeight, 400);

    TextRequest cut = Request({{"one two three four five six seven eight", Color::white()}}, "English");
    cut.wrapWidth = 120;
    cut.maxHeight = 90;
    const TextBitmap b = raster.Render(cut);
    EXPECT_GE(b.lineCount, 1);
    EXPECT_LE(b.boxHeight, 90);
    cut.maxHeight = 1;  // never less than the first line
    EXPECT_EQ(raster.Render(cut).lineCount, 1);
}

TEST_F(TextTest, SmallWrappedLinesStayInsideTheWidthSoBestFitKeepsTheLargestSize) {
    // Words measured one at a time add up narrower than the line drawn whole;
    // a line that spilled made best fit drop straight to its smallest size.
    TextRasterizer raster(*fonts);
    const std::string key = "All crafting slots are busy. Collect a finished item or wait for a craft to end.";
    for (const char* language : {"Vietnamese", "Russian", "English"}) {
        TextRequest q = Request({{Translated(key, language), Color::white()}}, language, 10);
        q.wrapWidth = 390;
        EXPECT_LE(raster.Render(q).boxWidth, 390) << language;
        q.bestFit = true;
        q.minSize = 10;
        q.maxSize = 20;
        q.fitWidth = 390;
        q.fitHeight = q.maxHeight = 90;
        EXPECT_EQ(raster.Render(q).pixelSize, 20) << language;
    }
}

TEST_F(TextTest, BestFitShrinksAWordBeforeSplittingIt) {
    // A button word that fits one line only below the largest size, in a
    // rectangle tall enough for two lines: the word used to be split in two.
    TextRasterizer raster(*fonts);
    for (const char* language : {"Ukrainian", "Japanese", "Korean", "French", "English"}) {
        const std::string word = Translated("UPGRADE", language);
        TextRequest q = Request({{word, Color::white()}}, language, 60);
        int w = 0, h = 0;
        raster.Measure(q, w, h);
        q.bestFit = true;
        q.minSize = 20;
        q.maxSize = 60;
        q.wrapWidth = q.fitWidth = w * 3 / 4;
        q.fitHeight = q.maxHeight = h * 5 / 2;
        const TextBitmap b = raster.Render(q);
        EXPECT_EQ(b.lineCount, 1) << language << " " << word;
        EXPECT_LT(b.pixelSize, 60) << language;
        EXPECT_GT(b.pixelSize, 40) << language;
        EXPECT_LE(b.boxWidth, q.fitWidth) << language;
    }
}

TEST_F(TextTest, LinesBreakWhereUnicodeAllowsAndKeepWordsWhole) {
    TextRasterizer raster(*fonts);
    struct Case {
        const char* language;
        std::u32string text;
        std::u32string noLineStarts;  // characters that may not begin a line
        bool breaksAfterSpacesOnly;
    };
    const std::vector<Case> cases = {
        // Closing marks and small kana stay with what they follow.
        {"Japanese", U"研究を進めて、新しいカードを買いましょう。もっと速く稼げます！", U"、。！ーッ", false},
        {"Chinese", U"所有制作槽都已占满。请收取完成的物品，或等待制作结束。", U"。，", false},
        // Hangul words are not split while a space is on the line.
        {"Korean", U"모든 제작 슬롯이 사용 중입니다 완성된 아이템을 수집하세요", U"", true},
        // A katakana word is one word: the line ends before it, not inside it.
        {"Japanese", U"新しいカードとアップグレードを買う", U"ップグレド", false},
        {"Russian", U"Все слоты заняты, улучшение заблокировано", U",", true},
    };
    for (const auto& c : cases) {
        const std::string utf8 = unicode::Encode(c.text);
        TextRequest q = Request({{utf8, Color::white()}}, c.language);
        q.wrapWidth = 260;
        EXPECT_LE(raster.Render(q).boxWidth, 260) << utf8;
        int lines = 0;
        for (int i = 1; i < static_cast<int>(c.text.size()); ++i) {
            if (raster.CaretAt(q, i).top == raster.CaretAt(q, i - 1).top) continue;
            ++lines;
            EXPECT_EQ(c.noLineStarts.find(c.text[i]), std::u32string::npos)
                << utf8 << ": a line starts with " << unicode::Encode(c.text.substr(i, 1));
            if (c.breaksAfterSpacesOnly) {
                EXPECT_EQ(c.text[i - 1], U' ') << utf8 << " at " << i;
            }
        }
        EXPECT_GT(lines, 0) << utf8;
    }
}

TEST(FontLibraryTest, MissingFontsNameThePackagesToInstall) {
    // A fontconfig setup that knows no fonts at all.
    const std::string conf = testing::TempDir() + "/no-fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const char* old = std::getenv("FONTCONFIG_FILE");
    const std::string saved = old ? old : "";
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    FcInitReinitialize();
    FontLibrary empty;
    std::string failure;
    const bool loaded = empty.Load(failure);
    if (old) setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    else unsetenv("FONTCONFIG_FILE");
    FcInitReinitialize();
    ASSERT_FALSE(loaded);
    EXPECT_NE(failure.find("Noto Sans Arabic"), std::string::npos) << failure;
    EXPECT_NE(failure.find("fonts-noto-core"), std::string::npos) << failure;
    EXPECT_NE(failure.find("fonts-noto-cjk"), std::string::npos) << failure;
    EXPECT_FALSE(empty.loaded());
}

}  // namespace
}  // namespace qhtest

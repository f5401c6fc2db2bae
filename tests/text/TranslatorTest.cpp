/*
 * Covers the translation table from raw text to lookup: how rows and header are cut into cells,
 * how a key and the stored language select one, and what is shown when either is missing. Most
 * tests hand a small table to Resources, have Translator build its maps, then switch the language
 * preference and translate. Translator's state is static, so a test either calls Init or clears
 * isInit to make the next lookup build. The last test compares CSVLoader's row splitter with a
 * regular expression on fixed and random rows.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
// GCC 12 reports false maybe-uninitialized warnings inside <regex> under the sanitizers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "text/CSVLoader.h"
#include "text/Translator.h"

using namespace engine;

namespace {
const char* const LANGUAGES[] = {"English",    "Chinese",   "Spanish", "Russian", "Polish",     "French", "Japanese",
                                 "Portuguese", "Ukrainian", "Korean",  "German",  "Vietnamese", "Arabic", "Hindi"};
// Runs parallel to LANGUAGES: entry i marks the text of column i + 1, after the key column.
// Reordering one array alone would break the expected cells.
const char* const CODES[] = {"EN", "CN", "ES", "RU", "PL", "FR", "JP", "PU", "UA", "KO", "DE", "VN", "AB", "HI"};

// Puts a comma before every cell but the first. An empty first cell works too, because its quotes
// already make the row non-empty. Quotes inside a cell are not doubled, so callers write them as
// they should appear in the table.
std::string Quoted(const std::vector<std::string>& cells, const char* lineEnd = "\n") {
    std::string row;
    for (const auto& c : cells) row += (row.empty() ? "\"" : ",\"") + c + "\"";
    return row + lineEnd;
}

std::string Header(const char* lineEnd = "\n") {
    std::vector<std::string> cells{"Key"};
    cells.insert(cells.end(), std::begin(LANGUAGES), std::end(LANGUAGES));
    return Quoted(cells, lineEnd);
}

// A row with a text in every language: key-EN, key-CN, ...
std::string FullRow(const std::string& key, const char* lineEnd = "\n") {
    std::vector<std::string> cells{key};
    for (const char* code : CODES) cells.push_back(key + "-" + code);
    return Quoted(cells, lineEnd);
}

struct TranslatorTest : ::testing::Test {
    HeadlessHost host;

    // Init is called outright, so a second table in the same test replaces the first even though a
    // build has already happened. An empty optional stands for a missing resource.
    void UseTable(std::optional<std::string> text) {
        Resources::SetOverride("Translations", std::move(text));
        Translator::Init();
    }
    // Leaves the language set afterwards, so a direct Translate call that follows uses it as well.
    std::string In(const char* language, const std::string& key) {
        Prefs::SetString("language", language);
        return Translator::Translate(key);
    }
    // Each comparison adds 0 or 1, so lines of other levels don't count.
    size_t Warnings() const {
        size_t n = 0;
        for (const auto& l : host.logLines()) n += l.level == LogLevel::Warning;
        return n;
    }
};
}  // namespace

TEST_F(TranslatorTest, CellsAreTrimmedAndTheFirstRowOfAKeyWins) {
    UseTable(Header() + FullRow("Full") +
             "\"Hello\",\"Hello!\",\"你好\",\"Hola\"\n"  // ends after Spanish
             "\"Empty\",\"Empty\",\"\",\"Vacío\"\n"
             "\"Dup\",\"First\",\"第一\",\"Primero\"\n"
             "\"Dup\",\"Second\",\"第二\",\"Segundo\"\n"
             "\"Comma\",\"One, two, three\",\"一,二\",\"Uno, dos\"\n"
             "  Spaces,   lead,\"trail  \",\"say \"\"hi\"\" now\"\n"
             "\"Gap\",\"Gap\" ,\"x\"\n"
             "\n");
    struct Case {
        const char* language;
        const char* key;
        const char* expect;
    };
    // Two fallbacks differ here. An unset or unknown language reads the English column, so "Hello"
    // gives "Hello!". A known language whose cell is empty or absent gives the key itself, so
    // French shows "Hello". Spaces are trimmed outside quotes but kept inside them, and doubled
    // quotes stay doubled.
    const Case cases[] = {
        {"English", "Hello", "Hello!"},  // the English cell, not the key
        {"", "Hello", "Hello!"},         // no choice yet: English
        {"chinese", "Hello", "Hello!"},  // names match exactly
        {"Klingon", "Hello", "Hello!"},
        {"Chinese", "Hello", "你好"},
        {"Spanish", "Hello", "Hola"},
        {"French", "Hello", "Hello"},  // the row has no French cell
        {"Hindi", "Full", "Full-HI"},
        {"Arabic", "Full", "Full-AB"},
        {"Portuguese", "Full", "Full-PU"},
        {"Chinese", "Empty", "Empty"},  // empty cell: the key
        {"Spanish", "Empty", "Vacío"},
        {"English", "Dup", "First"},
        {"Chinese", "Dup", "第一"},
        {"Spanish", "Dup", "Primero"},
        {"English", "Comma", "One, two, three"},
        {"Chinese", "Comma", "一,二"},
        {"English", "Spaces", "lead"},
        {"Chinese", "Spaces", "trail  "},
        {"Spanish", "Spaces", "say \"\"hi\"\" now"},
        {"English", "Gap", "Gap\" "},  // a space after the closing quote keeps both
        {"Spanish", "Missing", "Missing"},
    };
    for (const auto& c : cases) EXPECT_EQ(In(c.language, c.key), c.expect) << c.language << " / " << c.key;

    // The empty line at the end adds nothing.
    EXPECT_EQ(Translator::GetAllValues("English").count(""), 0u);
    // Full, Hello, Empty, Dup, Comma and Spaces reach the Spanish column; Gap does not.
    EXPECT_EQ(Translator::GetAllValues("Spanish").size(), 6u);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(TranslatorTest, ThePreferenceIsReadAtEveryCall) {
    UseTable(Header() + FullRow("Key1"));
    EXPECT_EQ(In("German", "Key1"), "Key1-DE");
    Prefs::SetString("language", "Korean");
    EXPECT_EQ(Translator::Translate("Key1"), "Key1-KO");
    // Without a stored language the lookup is back to English, with no new Init.
    Prefs::DeleteKey("language");
    EXPECT_EQ(Translator::Translate("Key1"), "Key1-EN");
}

TEST_F(TranslatorTest, CarriageReturnsStayInTheLastColumn) {
    UseTable(Header("\r\n") + FullRow("Row", "\r\n") + FullRow("Next", "\r\n"));
    EXPECT_EQ(In("English", "Row"), "Row-EN");
    EXPECT_EQ(In("Arabic", "Next"), "Next-AB");
    // Rows end at the line feed alone, so the carriage return lands behind the last cell's closing
    // quote and keeps that quote from being trimmed. Hindi is the last column; the others end at a
    // comma and stay whole.
    EXPECT_EQ(In("Hindi", "Row"), "Row-HI\"\r");
}

TEST_F(TranslatorTest, HeaderCellsAreFoundBySubstring) {
    // An unquoted header is one cell: every language finds column 0, the keys.
    std::string unquoted = "Key";
    for (const char* l : LANGUAGES) unquoted += std::string(",") + l;
    UseTable(unquoted + "\n" + FullRow("Row") + "\n");
    // Column 0 holds the keys, so the result is the key and not "Row-ES".
    EXPECT_EQ(In("Spanish", "Row"), "Row");
    EXPECT_EQ(Translator::GetAllValues("Spanish").at("Row"), "Row");
    EXPECT_EQ(Translator::GetAllValues("Hindi").count(""), 1u);  // the empty line is a key of its own now

    // A longer cell holding the name counts, and the first such cell wins.
    std::vector<std::string> cells{"Key", "Notes on English", "English (source)"};
    // Skips English, since two cells already contain that word. Chinese therefore sits at column
    // 3, which is where the row below has its text.
    cells.insert(cells.end(), std::begin(LANGUAGES) + 1, std::end(LANGUAGES));
    UseTable(Quoted(cells) + "\"Row\",\"a note\",\"Row text\",\"行\"\n");
    EXPECT_EQ(In("English", "Row"), "a note");
    EXPECT_EQ(In("Chinese", "Row"), "行");
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(TranslatorTest, BacktickSegmentsAreTranslated) {
    UseTable(Header() + FullRow("UPGRADE") + FullRow("TIER"));
    Prefs::SetString("language", "French");
    // Wrapping marks a key for later translation; ServerUnpackTranslate then replaces the marked
    // parts and copies the rest.
    EXPECT_EQ(Translator::PrepareTranslate("TIER"), "`TIER`");
    EXPECT_EQ(Translator::ServerUnpackTranslate("Buy `UPGRADE` now"), "Buy UPGRADE-FR now");
    EXPECT_EQ(Translator::ServerUnpackTranslate(Translator::PrepareTranslate("TIER") + " 2 `unknown`"),
              "TIER-FR 2 unknown");
    // With no closing backtick, everything from the opening one on is dropped. An empty pair, as
    // in the next check, adds nothing.
    EXPECT_EQ(Translator::ServerUnpackTranslate("Buy `UPGRADE now"), "Buy ");
    EXPECT_EQ(Translator::ServerUnpackTranslate("``plain"), "plain");
}

TEST_F(TranslatorTest, AMissingTableWarnsOnceAndShowsKeys) {
    Resources::SetOverride("Translations", std::nullopt);
    Translator::isInit = false;  // as at the start of the process: the first lookup builds
    EXPECT_EQ(In("Spanish", "UPGRADE"), "UPGRADE");
    EXPECT_EQ(In("English", "UPGRADE"), "UPGRADE");
    // The flag is set even though no table was found. This is what keeps the second lookup from
    // trying, and warning, again.
    EXPECT_TRUE(Translator::isInit);
    EXPECT_EQ(Warnings(), 1u);

    // No rebuild on later lookups, even once a table would be there.
    Resources::SetOverride("Translations", Header() + FullRow("UPGRADE"));
    EXPECT_EQ(In("Spanish", "UPGRADE"), "UPGRADE");
    EXPECT_EQ(Warnings(), 1u);
}

TEST_F(TranslatorTest, AMissingColumnWarnsOnceAndLeavesOnlyThatLanguageEmpty) {
    std::vector<std::string> cells{"Key"};
    // The rows still carry a Hindi text, but without a header cell no column can be tied to the
    // language.
    cells.insert(cells.end(), std::begin(LANGUAGES), std::end(LANGUAGES) - 1);  // no Hindi
    Resources::SetOverride("Translations", Quoted(cells) + FullRow("Row"));
    Translator::isInit = false;
    EXPECT_EQ(In("Hindi", "Row"), "Row");
    // The repeat shows that the warning belongs to the build and not to each lookup, since the
    // count below must still be 1.
    EXPECT_EQ(In("Hindi", "Row"), "Row");
    EXPECT_EQ(In("Arabic", "Row"), "Row-AB");
    EXPECT_TRUE(Translator::GetAllValues("Hindi").empty());
    ASSERT_EQ(Warnings(), 1u);
    EXPECT_NE(host.logLines().back().text.find("Hindi"), std::string::npos);
}

TEST_F(TranslatorTest, TheShippedTableCarriesTheFixedKeysInEveryLanguage) {
    // This test sets no override, so the checks are about the table that ships with the game.
    Translator::Init();
    EXPECT_EQ(Warnings(), 0u);
    for (const char* language : LANGUAGES) {
        const auto& map = Translator::GetAllValues(language);
        for (const char* key : {"UPGRADE", "UPGRADING", "LOCKED", "TIER", "RESEARCH", "Idle time:", "h", "m", "s"}) {
            auto it = map.find(key);
            // ASSERT, because the iterator is dereferenced right after.
            ASSERT_NE(it, map.end()) << language << " / " << key;
            EXPECT_FALSE(it->second.empty()) << language << " / " << key;
            // A leftover quote or carriage return would mean a cell was not trimmed fully, as
            // happens to the last column when lines end in CR LF.
            EXPECT_EQ(it->second.find_first_of("\"\r"), std::string::npos) << language << " / " << key;
        }
    }
    EXPECT_EQ(In("French", "UPGRADE"), "AMÉLIORER");
    EXPECT_EQ(In("English", "Idle time:"), "Idle time:");
}

// The row splitter must cut exactly where the table's pattern does.
TEST(CSVLoaderTest, RowsSplitLikeTheQuoteCountingPattern) {
    // Matches a comma only if an even number of quotes follows it. In "a,b",c the first comma has
    // one quote after it and stays, the second has none and splits.
    const std::string pattern = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    // A raw string stops at the first closing parenthesis followed by a quote, so the length
    // confirms that the pattern was not cut short.
    ASSERT_EQ(pattern.size(), 32u);
    const std::regex re(pattern);
    // The lookahead takes no characters, so each match is just the comma. The rest is added after
    // the loop, so n splits give n + 1 cells and an empty row gives one empty cell.
    auto regexSplit = [&](const std::string& row) {
        std::vector<std::string> cells;
        size_t last = 0;
        for (auto it = std::sregex_iterator(row.begin(), row.end(), re); it != std::sregex_iterator(); ++it) {
            cells.push_back(row.substr(last, static_cast<size_t>(it->position()) - last));
            last = static_cast<size_t>(it->position() + it->length());
        }
        cells.push_back(row.substr(last));
        return cells;
    };
    auto split = [](const std::string& row) {
        std::vector<std::string> cells;
        for (auto c : CSVLoader::SplitRow(row)) cells.emplace_back(c);
        return cells;
    };

    // Rows with an odd number of quotes matter most, as quotes are counted to the right of the
    // comma. In a,"odd,b the first comma has one quote after it and does not split, while the
    // second does.
    const std::vector<std::string> rows = {
        "",
        ",",
        ",,",
        "a",
        "a,b,c",
        "a,,b,",
        "\"a,b\",c",
        "\"a\",\"b,c\",\"d\"",
        "\"x \"\"y, z\"\" w\",v",
        "\"odd,a,b",
        "a,\"odd,b",
        "\"\",\"\"",
        "\"Gap\" ,\"x\"",
        "\"a\",\"b\"\r",
        "\"升级,中\",\"ترقية\"",
    };
    for (const auto& row : rows) EXPECT_EQ(split(row), regexSplit(row)) << row;
    // Literal answers as well, so that the two splitters can't pass by being wrong in the same
    // way.
    EXPECT_EQ(split(""), std::vector<std::string>{""});
    EXPECT_EQ(split("\"a,b\",c"), (std::vector<std::string>{"\"a,b\"", "c"}));

    // A fixed seed makes failures repeatable. Taking remainders of the raw generator output also
    // avoids the standard distributions, whose results differ between libraries.
    std::mt19937 gen(2024);
    const char alphabet[] = {'a', ',', '"', ' ', '\r'};
    for (int i = 0; i < 3000; ++i) {
        // Lengths run from 0 to 13, so empty rows occur too. The alphabet is a brace list with no
        // terminating null, which makes sizeof its exact number of characters.
        std::string row(gen() % 14, ' ');
        for (auto& c : row) c = alphabet[gen() % sizeof alphabet];
        ASSERT_EQ(split(row), regexSplit(row)) << row;
    }
}

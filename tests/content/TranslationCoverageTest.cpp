// The content builders' fixed words come from the translation table in every
// language, and the table keeps the shape its loader expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "content/ContentScene.h"
#include "content/StateScreensContent.h"
#include "content/TutorialContent.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "text/CSVLoader.h"
#include "ui/Babysitter.h"

using engine::GameObject;

namespace {

struct TranslationCoverageTest : content_test::ContentScene {
    // Labels that show words before their first frame must translate them;
    // texts their owners set later are not in them yet.
    static void ExpectWordsTranslated(const GameObject* root, const std::string& path = "") {
        const std::string here = path + "/" + root->name;
        if (auto* text = root->GetComponent<engine::Text>()) {
            const bool words = std::any_of(text->text.begin(), text->text.end(),
                                           [](unsigned char c) { return std::isalpha(c) != 0; });
            EXPECT_TRUE(!words || root->GetComponent<TextTranslator>()) << here << ": " << text->text;
        }
        for (int i = 0; i < root->childCount(); ++i) ExpectWordsTranslated(root->GetChild(i), here);
    }
    static std::string TextAt(const GameObject* root, const char* path) {
        return root->Find(path)->GetComponent<engine::Text>()->text;
    }
    static std::string In(const char* language, const std::string& key) {
        return Translator::GetAllValues(language).at(key);
    }
};

TEST_F(TranslationCoverageTest, TheTutorialHintsAreKeysOfTheTable) {
    Build([this] { BuildTutorial(canvas, managers->AddComponent<Babysitter>()); });
    ExpectKeysTranslated();
    ExpectWordsTranslated(canvas);
}

TEST_F(TranslationCoverageTest, TheWelcomeBackAndRollbackScreensAreKeysOfTheTable) {
    Build([this] {
        BuildWelcomeBackScreen(canvas, nullptr);
        BuildRollbackScreen(canvas, nullptr);
    });
    ExpectKeysTranslated();
    ExpectWordsTranslated(canvas);
}

TEST_F(TranslationCoverageTest, AHiddenScreenStartsInTheLanguageAndFollowsASwitchWhileTheDebugPanelStaysEnglish) {
    engine::Prefs::SetString("language", "French");
    GameObject* welcome = nullptr;
    GameObject* debug = nullptr;
    Build([&] {
        welcome = BuildWelcomeBackScreen(canvas, nullptr);
        debug = BuildDebugPanel(canvas, nullptr);
    });
    host.Step();
    welcome->SetActive(true);
    debug->SetActive(true);
    host.Step();
    EXPECT_EQ(TextAt(welcome, "Panel/Title"), In("French", "Welcome back!"));
    EXPECT_EQ(TextAt(welcome, "Panel/Double/Label"), In("French", "x2 Watch ad"));

    engine::Prefs::SetString("language", "Korean");
    TextTranslator::UpdateTexts();
    EXPECT_EQ(TextAt(welcome, "Panel/Title"), In("Korean", "Welcome back!"));
    EXPECT_EQ(TextAt(welcome, "Panel/Collect/Label"), In("Korean", "Collect"));
    // Korean has no bold type; the title is bold in English.
    EXPECT_EQ(welcome->Find("Panel/Title")->GetComponent<engine::Text>()->fontStyle, engine::FontStyle::Normal);
    EXPECT_EQ(TextAt(debug, "DoubleMoney/Label"), "Double money");
}

// Every row has its key and the fourteen languages, each cell in quotes, and no key twice:
// the first row of a key would hide a later one's texts.
TEST(TranslationTable, EveryRowHasFifteenQuotedCellsAndNoKeyRepeats) {
    CSVLoader loader;
    ASSERT_TRUE(loader.LoadCSV("Translations"));
    std::string_view table = loader.csvFile;
    ASSERT_FALSE(table.empty());
    ASSERT_EQ(table.back(), '\n');
    table.remove_suffix(1);
    std::set<std::string> keys;
    int line = 0;
    for (std::size_t start = 0; start <= table.size(); ++line) {
        const std::size_t end = std::min(table.find('\n', start), table.size());
        const std::string_view row = table.substr(start, end - start);
        start = end + 1;
        const auto cells = CSVLoader::SplitRow(row);
        ASSERT_EQ(cells.size(), 15u) << "line " << line << ": " << row;
        for (std::string_view cell : cells)
            EXPECT_TRUE(cell.size() >= 2 && cell.front() == '"' && cell.back() == '"' &&
                        cell.find('\r') == std::string_view::npos)
                << "line " << line << ": " << cell;
        const std::string_view key = cells[0].substr(1, cells[0].size() - 2);
        EXPECT_FALSE(key.empty()) << "line " << line;
        EXPECT_TRUE(keys.emplace(key).second) << "line " << line << " repeats " << key;
    }
}

}  // namespace

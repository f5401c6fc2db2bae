// The content builders' fixed words come from the translation table in every
// language, and the table keeps the shape its loader expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "content/ContentScene.h"
#include "content/CrafterContent.h"
#include "content/EquipmentListContent.h"
#include "content/GameScene.h"
#include "content/InspectorContent.h"
#include "content/ScreensContent.h"
#include "content/StateScreensContent.h"
#include "content/TutorialContent.h"
#include "platform/Prefs.h"
#include "platform/scene/World.h"
#include "text/CSVLoader.h"
#include "ui/Babysitter.h"
#include "ui/UIManager.h"

using engine::GameObject;

namespace {

struct TranslationCoverageTest : content_test::ContentScene {
    // Two letters in a row: a word, not a number with a unit sign such as "1.00x".
    static bool HasWord(const std::string& text) {
        for (std::size_t i = 1; i < text.size(); ++i)
            if (std::isalpha(static_cast<unsigned char>(text[i - 1])) &&
                std::isalpha(static_cast<unsigned char>(text[i])))
                return true;
        return false;
    }
    // Labels that show words before their first frame must translate them;
    // texts their owners set later are not in them yet.
    static void ExpectWordsTranslated(const GameObject* root, const std::string& path = "") {
        const std::string here = path + "/" + root->name;
        if (auto* text = root->GetComponent<engine::Text>()) {
            EXPECT_TRUE(!HasWord(text->text) || root->GetComponent<TextTranslator>()) << here << ": " << text->text;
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

TEST_F(TranslationCoverageTest, TheEquipmentListsInspectorAndCrafterPanelAreKeysOfTheTable) {
    using Kind = CraftingManager::CraftingEquipment;
    Build([this] {
        for (Kind kind : {Kind::GPU, Kind::PowerSupply, Kind::Cooler}) {
            BuildSlotCardTemplate(GameObject::Create("List", canvas), kind);
            BuildUpgradeScreen(canvas, kind);
        }
        BuildInspectorControls(canvas);
        BuildCraftingSlotButtons(GameObject::Create("SlotButtons", canvas), nullptr);
        BuildCraftPanel(GameObject::Create("CraftPanel", canvas), nullptr);
    });
    ExpectKeysTranslated();
    ExpectWordsTranslated(canvas);
}

TEST_F(TranslationCoverageTest, TheScreensTabsAndPopupsAreKeysOfTheTable) {
    GameObject* screens = nullptr;
    Build([&] { screens = BuildScreens(managers->AddComponent<UIManager>()); });
    ExpectKeysTranslated(screens);
    ExpectWordsTranslated(screens);
}

// The shipped scene as a whole, run in German: every self-translating label
// has its key in the table, and no other label shows an English key, neither
// as built nor once the managers have written their texts.
TEST_F(TranslationCoverageTest, TheShippedSceneShowsNoEnglishKeyInAnotherLanguage) {
    Translator::Init();
    TextTranslator::allTexts.clear();
    engine::Prefs::SetString("language", "German");
    host.Load(BuildGameScene);
    GameObject* screens = engine::World::Get().FindRoot("Canvas");
    ASSERT_NE(screens, nullptr);
    ExpectKeysTranslated(screens);

    const auto& german = Translator::GetAllValues("German");
    auto expectNoEnglishKey = [&](bool includeHidden, const char* when) {
        std::vector<engine::Text*> labels;
        for (const auto& root : engine::World::Get().roots())
            root->GetComponentsInChildren<engine::Text>(labels, includeHidden);
        EXPECT_FALSE(labels.empty());
        for (const engine::Text* text : labels) {
            // A self-translating label shows its key until it starts.
            if (includeHidden && text->gameObject()->GetComponent<TextTranslator>()) continue;
            auto it = german.find(text->text);
            EXPECT_TRUE(it == german.end() || it->second == text->text)
                << when << ": " << text->gameObject()->name << " shows the English \"" << text->text << "\"";
        }
    };
    expectNoEnglishKey(true, "as built");
    host.Step(1.0f / 60.0f, 30);  // past the warm-up behind the loading cover
    expectNoEnglishKey(false, "on the Home tab");
    // Past the tutorial with one card, so no sub-tab is forced and every kind has an owned slot.
    PersistentDict::SetInt(Babysitter::STEP_KEY, static_cast<int>(Babysitter::instance->tutorialIndicators.size()),
                           false);
    EquipmentManager& rig = *EquipmentManager::instance;
    rig.SetGPULevels(std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0, 0, 0, 0}));
    rig.UpdateAllEquipment();
    UIManager& ui = *UIManager::instance;
    ui.SwitchTab(UIManager::BottomTab::Crafting);
    host.Step();
    expectNoEnglishKey(false, "on the Crafting tab");
    ui.SwitchTab(UIManager::BottomTab::Upgrade);
    for (int sub = 0; sub < 4; ++sub) {
        ui.SwitchUpgradeTab(sub);
        host.Step();
        expectNoEnglishKey(false, "on an Upgrade sub-tab");
    }
    ui.SwitchTab(UIManager::BottomTab::Shop);
    host.Step();
    expectNoEnglishKey(false, "on the Shop tab");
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

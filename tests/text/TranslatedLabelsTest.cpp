/*
 * Runs TextTranslator and DropdownTranslator in headless scenes, against a table whose translated
 * cells read "key/Language". A test sets the language, builds its scene in host.Load and steps a
 * frame so that the components start, register themselves and translate. Later language changes
 * reach them only through the static update walks. The lists behind those walks are static and
 * keep the entries of destroyed objects, so the fixture empties them before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/gui/Dropdown.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "text/DropdownTranslator.h"
#include "text/KeyTable.h"
#include "text/TextTranslator.h"
#include "text/Translator.h"

using namespace engine;

namespace {
using key_table::Label;

struct TranslatedLabelsTest : ::testing::Test {
    HeadlessHost host;

    // The override must be in place before Init, which builds the lookup from it. The lists are
    // cleared because the size checks count entries from zero.
    void SetUp() override {
        Resources::SetOverride("Translations", key_table::Table({"Play", "Quit", "Sound", "Music"}));
        Translator::Init();
        TextTranslator::allTexts.clear();
        DropdownTranslator::allDropdowns.clear();
    }

    // The preference comes first, since UpdateTexts translates into whatever language is stored
    // when it runs.
    static void Switch(const char* language) {
        Prefs::SetString("language", language);
        TextTranslator::UpdateTexts();
    }
};
}  // namespace

TEST_F(TranslatedLabelsTest, LabelsStartTranslatedAndFollowEverySwitch) {
    Prefs::SetString("language", "French");
    Text *play = nullptr, *quit = nullptr, *unknown = nullptr;
    host.Load([&] {
        play = Label("Play");
        quit = Label("Quit");
        unknown = Label("Not in the table");
    });
    host.Step();
    EXPECT_EQ(play->text, "Play/French");
    EXPECT_EQ(play->language, "French");
    EXPECT_EQ(unknown->text, "Not in the table");
    ASSERT_EQ(TextTranslator::allTexts.size(), 3u);
    // The component keeps the original key. Later switches need it, as the shown "Quit/French" is
    // not a key of the table.
    EXPECT_EQ(TextTranslator::allTexts[1]->englishTranslation, "Quit");

    // A destroyed label leaves its entry behind: the list stays at 3 and entry 1 tests false. The
    // walk has to skip it and still reach the others.
    Destroy(quit->gameObject());
    host.Step();
    Switch("Arabic");
    EXPECT_EQ(play->text, "Play/Arabic");
    EXPECT_EQ(play->language, "Arabic");
    EXPECT_EQ(TextTranslator::allTexts.size(), 3u);
    EXPECT_FALSE(TextTranslator::allTexts[1]);
    Switch("English");
    EXPECT_EQ(play->text, "Play");
}

TEST_F(TranslatedLabelsTest, AReloadedSceneRegistersAgainAndTheOldLabelsAreSkipped) {
    Prefs::SetString("language", "German");
    Text* play = nullptr;
    host.Load([&] { play = Label("Play"); });
    host.Step();
    World::Get().RequestReload();
    host.Step();  // the reload rebuilds at the end of this frame
    host.Step();  // and the new label starts
    // One dead entry from the old scene and one live entry from the rebuilt scene, in that order.
    ASSERT_EQ(TextTranslator::allTexts.size(), 2u);
    EXPECT_FALSE(TextTranslator::allTexts[0]);
    ASSERT_TRUE(TextTranslator::allTexts[1]);
    Switch("Polish");
    // Goes through the list rather than the captured pointer, to read the label that the reload
    // registered.
    EXPECT_EQ(TextTranslator::allTexts[1]->GetComponent<Text>()->text, "Play/Polish");
}

TEST_F(TranslatedLabelsTest, BoldOnlyWhereTheLanguageHasIt) {
    Prefs::SetString("language", "English");
    Text *bold = nullptr, *boldItalic = nullptr, *italic = nullptr;
    host.Load([&] {
        bold = Label("Play", FontStyle::Bold);
        boldItalic = Label("Quit", FontStyle::BoldAndItalic);
        italic = Label("Sound", FontStyle::Italic);
    });
    host.Step();
    // Only a label that was bold alone keeps a style; the others lose theirs from the start.
    EXPECT_EQ(bold->fontStyle, FontStyle::Bold);
    EXPECT_EQ(boldItalic->fontStyle, FontStyle::Normal);
    EXPECT_EQ(italic->fontStyle, FontStyle::Normal);

    struct Case {
        const char* language;
        bool bold;
    };
    // Languages with and without bold alternate, so the label must remember that it began bold;
    // reading its current style would lose it after Japanese. Names match exactly, so "japanese",
    // unknown names and an empty preference all allow bold.
    const Case cases[] = {{"Japanese", false}, {"English", true}, {"Chinese", false}, {"Arabic", true},
                          {"Korean", false},   {"", true},        {"japanese", true}, {"Klingon", true}};
    for (const auto& c : cases) {
        Switch(c.language);
        EXPECT_EQ(TextTranslator::LanguageCanBold(), c.bold) << c.language;
        EXPECT_EQ(bold->fontStyle, c.bold ? FontStyle::Bold : FontStyle::Normal) << c.language;
        EXPECT_EQ(boldItalic->fontStyle, FontStyle::Normal) << c.language;
    }
}

TEST_F(TranslatedLabelsTest, DropdownsTranslateTheirOptionsAndCaptionOnceAtStart) {
    Prefs::SetString("language", "Japanese");
    Dropdown* dropdown = nullptr;
    Text *caption = nullptr, *rowText = nullptr;
    host.Load([&] {
        auto* o = GameObject::Create("Dropdown");
        dropdown = o->AddComponent<Dropdown>();
        // The third text has no row in the table and must come through unchanged.
        dropdown->options = {{"Sound", nullptr}, {"Music", nullptr}, {"Not in the table", nullptr}};
        caption = GameObject::Create("Caption", o)->AddComponent<Text>();
        dropdown->captionText = caption;
        auto* row = GameObject::Create("Row", o);
        rowText = GameObject::Create("Label", row)->AddComponent<Text>();
        // The row is inactive, as a template is, yet its label must still receive the language.
        row->SetActive(false);
        dropdown->itemTemplate = row;
        // Selects "Music", which is why the caption is expected to show that option and not the
        // first.
        dropdown->SetValueWithoutNotify(1);
        o->AddComponent<DropdownTranslator>();
    });
    host.Step();
    ASSERT_EQ(DropdownTranslator::allDropdowns.size(), 1u);
    EXPECT_EQ(DropdownTranslator::allDropdowns[0]->englishTranslation,
              (std::vector<std::string>{"Sound", "Music", "Not in the table"}));
    EXPECT_EQ(dropdown->options[0].text, "Sound/Japanese");
    EXPECT_EQ(dropdown->options[2].text, "Not in the table");
    // The caption shows the chosen option, translated, and renders as its language.
    EXPECT_EQ(caption->text, "Music/Japanese");
    EXPECT_EQ(caption->language, "Japanese");
    EXPECT_EQ(rowText->language, "Japanese");

    // The language switch walks the labels only: the dropdown keeps its start language.
    Switch("Spanish");
    EXPECT_EQ(dropdown->options[1].text, "Music/Japanese");
    EXPECT_EQ(caption->text, "Music/Japanese");
    // Its own walk translates again from the English keys.
    DropdownTranslator::UpdateDropdowns();
    // Only the stored keys make this possible: "Music/Japanese" has no row, so translating the
    // shown text would leave it as it is.
    EXPECT_EQ(dropdown->options[1].text, "Music/Spanish");
    EXPECT_EQ(caption->text, "Music/Spanish");
}

/*
 * Runs the language detector against a small translation table and reads the result from the
 * stored preference and from live texts. The first-run tests set the device language, load a scene
 * and look at the "language" preference. The LanguageTest fixture adds a research list and two
 * labels, to show which texts follow a later switch and which keep the language they were built
 * in. The device language and the table have to be in place before the scene loads, because the
 * detector chooses during the load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/headless/HeadlessHost.h"
#include "content/ResearchListContent.h"
#include "economy/AllUpgrades.h"
#include "economy/EquipmentManager.h"
#include "economy/RigFixture.h"
#include "economy/UpgradesManager.h"
#include "platform/Locale.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "text/KeyTable.h"
#include "ui/LanguageDetector.h"
#include "text/TextTranslator.h"
#include "text/Translator.h"

using namespace engine;
using key_table::Label;

namespace {
// Replaces the translation resource with a table of nine keys. A translated text reads as
// key/language, such as Play/French, while English shows the bare key, so an expected string tells
// which language was used.
void UseTable() {
    Resources::SetOverride("Translations", key_table::Table({"Play", "Quit", "TIER", "UPGRADE", "LOCKED", "Money",
                                                             "Power", "Gold", "Late"}));
    // After the override, so that the translator is set up from the test table. The list of texts
    // is static and is emptied to keep labels of an earlier scene out of this one.
    Translator::Init();
    TextTranslator::allTexts.clear();
}

// A scene with a language detector, the research list and two labels. The
// detector comes before or after the research list in the creation pass.
struct LanguageTest : ::testing::Test {
    HeadlessHost host;
    LanguageDetector* detector = nullptr;
    UpgradesManager* research = nullptr;
    Text* play = nullptr;
    Text* quit = nullptr;

    void SetUp() override { UseTable(); }

    // Creates the scene in one load and then runs a frame. It may be called again after
    // host.Restart(); the pointers in the fixture then refer to the new scene.
    void Build(bool detectorFirst = true) {
        auto catalogue = AllUpgrades::FromJson(kTestCatalogue);
        host.Load([&] {
            // Captured in a lambda so that the same creation can run at either end of the pass;
            // its place decides whether the research list finds a language already chosen.
            auto addDetector = [&] { detector = GameObject::Create("Language")->AddComponent<LanguageDetector>(); };
            if (detectorFirst) addDetector();
            auto* managers = GameObject::Create("Managers");
            managers->AddComponent<EquipmentManager>()->equipmentCatalog = catalogue;
            research = managers->AddComponent<UpgradesManager>();
            research->equipmentCatalog = catalogue;
            auto* list = GameObject::Create("ResearchList", managers);
            BuildResearchList(list);
            research->upgradeUIListParent = list;
            if (!detectorFirst) addDetector();
            play = Label("Play", FontStyle::Bold);
            quit = Label("Quit");
        });
        // The labels translate themselves when they start, which takes a frame after the load.
        host.Step();
    }
    static std::string TextOf(GameObject* o) { return o->GetComponentInChildren<Text>(true)->text; }
    // The header is the first child of the first tier item. The helpers read through `research` on
    // each call, so they see the texts as they are now.
    std::string TierHeader() const { return TextOf(research->spawnedTierItems[0]->GetChild(0)); }
    std::string ResearchTitle() const { return TextOf(research->spawnedShopItems[0]->ChildAt("2")); }
    std::string ResearchButton() const { return TextOf(research->spawnedShopItems[0]->ChildAt("0/0")); }
};
}  // namespace

TEST(FirstRunLanguage, TheDeviceLanguageChoosesOnceAndAStoredChoiceStays) {
    using L = SystemLanguage;
    // An empty `stored` stands for a first run: the preference isn't written at all, and the
    // device language decides.
    struct Case {
        L device;
        const char* stored;  // the preference before the run
        const char* expect;
    };
    const Case cases[] = {
        {L::English, "", "English"},
        {L::Chinese, "", "Chinese"},
        {L::ChineseSimplified, "", "Chinese"},
        {L::ChineseTraditional, "", "Chinese"},
        {L::Spanish, "", "Spanish"},
        {L::French, "", "French"},
        {L::Japanese, "", "Japanese"},
        {L::Korean, "", "Korean"},
        // The other languages of the table start in their own language too.
        {L::Russian, "", "Russian"},
        {L::Polish, "", "Polish"},
        {L::Ukrainian, "", "Ukrainian"},
        {L::German, "", "German"},
        {L::Portuguese, "", "Portuguese"},
        {L::Arabic, "", "Arabic"},
        {L::Vietnamese, "", "Vietnamese"},
        {L::Hindi, "", "Hindi"},
        // Outside the table: English.
        {L::Italian, "", "English"},
        {L::Dutch, "", "English"},
        {L::Turkish, "", "English"},
        {L::Other, "", "English"},
        {L::Unknown, "", "English"},
        // A choice made before is kept, whatever it names.
        {L::French, "Korean", "Korean"},
        {L::Japanese, "English", "English"},
        {L::German, "Klingon", "Klingon"},
    };
    for (const auto& c : cases) {
        // A new host for each case, as a choice left over from the case before would win over the
        // device language.
        HeadlessHost host;
        Locale::SetSystemLanguage(c.device);
        if (*c.stored) Prefs::SetString("language", c.stored);
        // No frame is stepped afterwards: the choice is already stored when the load returns.
        host.Load([] { GameObject::Create("Language")->AddComponent<LanguageDetector>(); });
        EXPECT_EQ(Prefs::GetString("language"), c.expect) << static_cast<int>(c.device) << " " << c.stored;
    }
}

TEST(FirstRunLanguage, ALaterRunKeepsTheFirstChoiceAfterTheDeviceChanged) {
    HeadlessHost host;
    Locale::SetSystemLanguage(SystemLanguage::French);
    host.Load([] { GameObject::Create("Language")->AddComponent<LanguageDetector>(); });
    // Restart ends the scene but keeps the preferences, so the second detector finds French stored
    // and ignores the German device.
    host.Restart();
    Locale::SetSystemLanguage(SystemLanguage::German);
    host.Load([] { GameObject::Create("Language")->AddComponent<LanguageDetector>(); });
    EXPECT_EQ(Prefs::GetString("language"), "French");
}

TEST_F(LanguageTest, TheSwitchRetranslatesLiveLabelsAndTheResearchList) {
    Locale::SetSystemLanguage(SystemLanguage::French);
    Build();
    EXPECT_EQ(play->text, "Play/French");
    EXPECT_EQ(play->fontStyle, FontStyle::Bold);

    // One label is gone before the switch, so SetLanguage has to get past a text that no longer
    // exists.
    Destroy(quit->gameObject());
    host.Step();
    detector->SetLanguage("Korean");
    EXPECT_EQ(Prefs::GetString("language"), "Korean");
    // Checked without a step in between: SetLanguage updates live labels and the research list
    // before it returns.
    EXPECT_EQ(play->text, "Play/Korean");
    EXPECT_EQ(play->language, "Korean");
    // Korean shows the bold label in the normal style. The label's own style isn't lost, for the
    // switch to an unknown language below brings the bold back.
    EXPECT_EQ(play->fontStyle, FontStyle::Normal);
    EXPECT_EQ(ResearchTitle(), "Money/Korean");
    EXPECT_EQ(ResearchButton(), "UPGRADE/Korean");
    // Set once when the list was built, the tier headers keep the first run's language.
    EXPECT_EQ(TierHeader(), "TIER/French 1");

    // A name outside the table is stored as given and shows the English texts, in bold.
    detector->SetLanguage("Klingon");
    EXPECT_EQ(Prefs::GetString("language"), "Klingon");
    EXPECT_EQ(play->text, "Play");
    EXPECT_EQ(play->fontStyle, FontStyle::Bold);
    EXPECT_EQ(ResearchTitle(), "Money");
}

TEST_F(LanguageTest, OnTheFirstRunTextsTranslatedBeforeTheDetectorComeOutInEnglish) {
    struct Case {
        bool detectorFirst;
        const char* header;
    };
    // With the detector last, the list builds its headers while no language is stored yet, which
    // gives the English TIER 1.
    for (const Case c : {Case{true, "TIER/Hindi 1"}, Case{false, "TIER 1"}}) {
        // Needed from the second case on: Restart alone would keep the Hindi stored by the first
        // case, and both orders would then give a Hindi header.
        Prefs::DeleteKey("language");  // a first run
        host.Restart();
        UseTable();
        Locale::SetSystemLanguage(SystemLanguage::Hindi);
        Build(c.detectorFirst);
        EXPECT_EQ(TierHeader(), c.header) << c.detectorFirst;
        // The labels start after the whole creation pass, so they always show the chosen language.
        EXPECT_EQ(play->text, "Play/Hindi") << c.detectorFirst;
        EXPECT_EQ(Prefs::GetString("language"), "Hindi");
    }
}

/*
 * Drives the settings popup and its feedback popup on the headless host, by taps and typed text,
 * and checks what reaches the labels, the preferences, the saved dictionary and the outgoing web
 * request. The fixture builds both popups under one full-size parent, runs a frame and keeps
 * pointers into the tree for the tests. The popup starts hidden, so a test first taps the settings
 * button or activates it directly, then usually steps a frame before reading texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/ScriptedHttp.h"
#include "content/ContentScene.h"
#include "content/SettingsContent.h"
#include "content/UiKit.h"
#include "platform/Http.h"
#include "platform/Prefs.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "services/FeedbackManager.h"
#include "state/PlayerData.h"
#include "ui/LanguageDetector.h"

using engine::GameObject;

namespace {

struct SettingsContentTest : content_test::ContentScene {
    // Member initialisers run before SetUp, so the scripted transport is in place before any
    // manager exists. TearDown uninstalls it, which keeps one test's transport from leaking into
    // the next.
    engine::ScriptedHttp& http = engine::ScriptedHttp::Install();
    FeedbackManager* feedback = nullptr;
    GameObject* settings = nullptr;
    engine::Text* title = nullptr;

    void SetUp() override {
        // The lambda runs inside the scene load, after Build has created managers and canvas, so
        // both pointers are valid here.
        Build([this] {
            auto* detector = managers->AddComponent<LanguageDetector>();
            feedback = managers->AddComponent<FeedbackManager>();
            GameObject* popups = GameObject::Create("Popups", canvas);
            // Anchors at opposite corners with a zero sizeDelta make the parent exactly as large
            // as the canvas, so the popups are laid out against the full screen.
            popups->AddComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            popups->GetComponent<engine::RectTransform>()->sizeDelta = {0.0f, 0.0f};
            settings = BuildSettingsContent(popups, detector, feedback, managers->AddComponent<PlayerData>());
            BuildSettingsButton(canvas, settings);
        });
        host.Step();
        title = settings->Find("Panel/Title")->GetComponent<engine::Text>();
    }
    void TearDown() override { engine::Http::Install(nullptr); }
};

TEST_F(SettingsContentTest, EveryLabelIsAKeyOfTheTable) { ExpectKeysTranslated(); }

// The title best fits into its box, so a long translation shrinks there:
// the box stays centred on the panel and a gap away from the close button.
TEST_F(SettingsContentTest, TheTitleIsCentredAndKeepsAGapFromTheCloseButton) {
    ASSERT_TRUE(host.TapObject("Canvas/SettingsButton"));
    const engine::Rect t = engine::RectTransform::Of(settings->Find("Panel/Title"))->GetScreenRect();
    const engine::Rect c = engine::RectTransform::Of(settings->Find("Panel/Close"))->GetScreenRect();
    const engine::Rect p = engine::RectTransform::Of(settings->Find("Panel"))->GetScreenRect();
    EXPECT_NEAR(t.x + t.width * 0.5f, p.x + p.width * 0.5f, 0.5f);
    // The gap constant is scaled by the panel's measured width over 980: at 980 the factor is 1,
    // at 490 it is one half. The 0.9 leaves a tenth of the gap as tolerance.
    EXPECT_GE(c.x - t.xMax(), 0.9f * panel_kit::kTitleGap * p.width / 980.0f);
    EXPECT_TRUE(title->resizeTextForBestFit);
}

TEST_F(SettingsContentTest, ALanguageButtonSwitchesTheLanguageAndReTranslatesTheLabels) {
    EXPECT_FALSE(settings->activeSelf());
    ASSERT_TRUE(host.TapObject("Canvas/SettingsButton"));
    ASSERT_TRUE(settings->activeSelf());
    // The popup's labels were inactive until now and still hold their keys, so they need this
    // frame before their texts can be compared.
    host.Step();
    EXPECT_EQ(title->text, "Settings");

    // Each button is labelled in its own language and script.
    auto* german = settings->Find("Panel/Languages/German/Label")->GetComponent<engine::Text>();
    EXPECT_EQ(german->text, "Deutsch");
    EXPECT_EQ(german->language, "German");

    // No Step call follows the tap, so the handler itself has to store the preference and refresh
    // the labels that are already showing.
    ASSERT_TRUE(host.TapObject("Canvas/Popups/Settings/Panel/Languages/German"));
    EXPECT_EQ(engine::Prefs::GetString("language"), "German");
    EXPECT_EQ(title->text, "Einstellungen");
    ASSERT_TRUE(host.TapObject("Canvas/Popups/Settings/Panel/Languages/Japanese"));
    EXPECT_EQ(engine::Prefs::GetString("language"), "Japanese");
    EXPECT_EQ(title->text, "設定");
    // The button labels keep their own names whatever the language.
    EXPECT_EQ(german->text, "Deutsch");
    EXPECT_EQ(settings->Find("Panel/Languages")->childCount(), 14);
}

TEST_F(SettingsContentTest, TheFeedbackPopupSendsTheTypedTextWithItsNewlines) {
    settings->SetActive(true);
    host.Step();
    ASSERT_TRUE(host.TapObject("Canvas/Popups/Settings/Panel/SendFeedback"));
    // The feedback popup is a sibling of the settings popup, so it is looked up through their
    // common parent.
    GameObject* popup = settings->parent()->Find("Feedback");
    ASSERT_TRUE(popup->activeSelf());
    host.Step();
    ASSERT_TRUE(host.TapObject("Canvas/Popups/Feedback/Panel/Input"));
    host.TypeText("Fans\nloud");
    EXPECT_EQ(feedback->feedbackInput->text(), "Fans\nloud");

    ASSERT_TRUE(host.TapObject("Canvas/Popups/Feedback/Panel/Send"));
    ASSERT_EQ(http.urls.size(), 1u);
    // The URL is percent-encoded with lower-case hex: %5b and %5d are the square brackets around
    // the tag, and %0a is a newline. Both the line break after the tag and the one typed by the
    // player must survive.
    EXPECT_NE(http.urls[0].find("input=%5bQUERNHOLD%5d%0aFans%0aloud"), std::string::npos) << http.urls[0];
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(feedback->feedbackInput->text(), "");
    // The settings stay open under it; the debug tools stay out of sight.
    EXPECT_TRUE(settings->activeSelf());
    EXPECT_FALSE(settings->Find("Panel/DebugPanel")->activeSelf());
}

TEST_F(SettingsContentTest, TheSoundSwitchMutesAndShowsItsStateInTheCurrentLanguage) {
    settings->SetActive(true);
    host.Step();
    auto* label = settings->Find("Panel/Sound/Label")->GetComponent<engine::Text>();
    EXPECT_EQ(label->text, "ON");  // no key yet: sound on
    // The rows depend on each other: sound_off starts at 0 and each tap flips it, giving 1, 0, 1,
    // 0. Reordering or dropping a row breaks the expected values after it.
    const struct {
        const char* language;
        int soundOff;
        const char* shown;
    } taps[] = {{"English", 1, "OFF"}, {"English", 0, "ON"}, {"German", 1, "AUS"}, {"Japanese", 0, "オン"}};
    for (const auto& t : taps) {
        SCOPED_TRACE(t.shown);
        // Only the preference changes here and no label refresh is requested, so the switch must
        // look up its word in the current language when tapped.
        engine::Prefs::SetString("language", t.language);
        const int writes = host.files().WriteCount(PersistentDict::MainFilePath());
        ASSERT_TRUE(host.TapObject("Canvas/Popups/Settings/Panel/Sound"));
        EXPECT_EQ(PersistentDict::GetInt("sound_off"), t.soundOff);
        // Written at once: a mute survives the app being killed right after.
        EXPECT_EQ(host.files().WriteCount(PersistentDict::MainFilePath()), writes + 1);
        EXPECT_EQ(label->text, t.shown);
    }
    // A state set elsewhere (a loaded save) shows as it is.
    PersistentDict::SetInt("sound_off", 1, false);
    // The last row left the language at Japanese, hence the Japanese word for off below. No tap
    // happens this time, so the label has to pick up the stored value during a frame.
    host.Step();
    EXPECT_EQ(label->text, "オフ");
}

TEST_F(SettingsContentTest, TheCurrentLanguagesButtonIsMarked) {
    engine::Prefs::SetString("language", "English");
    settings->SetActive(true);
    host.Step();
    auto marked = [this] {
        std::vector<std::string> names;
        GameObject* grid = settings->Find("Panel/Languages");
        // The button at index 1 supplies the unmarked colour, so its language must not be one
        // selected in this test. If it were, the other buttons would be reported as marked
        // instead.
        const engine::Color normal = grid->GetChild(1)->GetComponent<engine::Image>()->color;
        for (int i = 0; i < grid->childCount(); ++i)
            if (grid->GetChild(i)->GetComponent<engine::Image>()->color != normal)
                names.push_back(grid->GetChild(i)->name);
        return names;
    };
    // Comparing the whole list proves both that the new button is marked and that the previous
    // mark is gone.
    EXPECT_EQ(marked(), std::vector<std::string>{"English"});
    ASSERT_TRUE(host.TapObject("Canvas/Popups/Settings/Panel/Languages/Ukrainian"));
    EXPECT_EQ(marked(), std::vector<std::string>{"Ukrainian"});
    ASSERT_TRUE(host.TapObject("Canvas/Popups/Settings/Panel/Languages/Arabic"));
    EXPECT_EQ(marked(), std::vector<std::string>{"Arabic"});
}

}  // namespace

/*
 * Builds the settings popup, the feedback popup and the round button that opens the settings.
 * Everything is laid out in code from fixed sizes, with offsets measured down from the panel's
 * top, so a change to one block's height moves what is placed after it. Click handlers hold a Ref
 * to their target and test it before each call, so a press with no target does nothing. The
 * settings popup must exist before its opening button is built, since that button takes it as an
 * argument; the feedback popup is instead handed to FeedbackManager, which the buttons call to
 * open, close and send.
 */
#include "content/SettingsContent.h"

#include <string>

#include "content/StateScreensContent.h"
#include "content/UiKit.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "services/FeedbackManager.h"
#include "state/PlayerData.h"
#include "ui/ButtonSound.h"
#include "ui/LanguageButton.h"
#include "ui/LanguageDetector.h"
#include "ui/SoundToggle.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Text;
using namespace panel_kit;

namespace {

// `name` serves as the button's object name, the LanguageButton's language, the label's language
// and the argument to SetLanguage, so its spelling must match the translation table exactly.
// `native` is only the visible label.
struct Language {
    const char* name;    // as the translation table and SetLanguage know it
    const char* native;  // as its speakers write it
};

// In the table's column order.
const Language kLanguages[] = {
    {"English", "English"},      {"Chinese", "中文"},    {"Spanish", "Español"}, {"Russian", "Русский"},
    {"Polish", "Polski"},        {"French", "Français"}, {"Japanese", "日本語"}, {"Portuguese", "Português"},
    {"Ukrainian", "Українська"}, {"Korean", "한국어"},   {"German", "Deutsch"},  {"Vietnamese", "Tiếng Việt"},
    {"Arabic", "العربية"},       {"Hindi", "हिन्दी"},
};

// A gold heading at the start of the panel, `y` below its top; as wide as
// the content under it, so a right-to-left heading starts at its right edge.
void Heading(GameObject* panel, const char* name, const char* key, float y, float width = 860.0f) {
    // Callers pass a positive distance and it is negated here, because y grows upwards from the
    // top-left anchor. The 60 inset and the default width of 860 leave an equal 60 on the right of
    // the 980 wide panel.
    Caption(Box(name, panel, {60.0f, -y}, {width, 80.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}), key, 52, kGold,
            engine::FontStyle::Bold, Words::Translated, engine::TextAnchor::MiddleLeft);
}

// "Sound" with an ON / OFF switch at the right of the same row.
void BuildSoundRow(GameObject* panel, float y) {
    // The extra 15 centres the 80 tall heading on the 110 tall switch. The width is cut to 480 so
    // the heading ends at 540, clear of the switch, whose left edge is at 980 - 60 - 320 = 600.
    Heading(panel, "SoundTitle", "Sound", y + 15.0f, 480.0f);
    GameObject* button = Box("Sound", panel, {-60.0f, -y}, {320.0f, 110.0f}, {1.0f, 1.0f}, {1.0f, 1.0f});
    auto* toggle = button->AddComponent<SoundToggle>();
    toggle->face = Card(button, kAction);
    toggle->onColor = kAction;
    toggle->offColor = kQuiet;
    Clickable(button, [self = Ref<SoundToggle>(toggle)] {
        if (self) self->Toggle();
    });
    button->AddComponent<ButtonSound>();
    // Its words follow the state, so the toggle sets them rather than a translator.
    toggle->stateText = Caption(Box("Label", button, {0.0f, 0.0f}, {280.0f, 90.0f}), "", 46, Color::white(),
                                engine::FontStyle::Bold, Words::AsGiven);
}

// Lays the languages out in two columns, filled left to right and then down. The grid height of 7
// rows fits fourteen entries; a fifteenth needs an eighth row both here and in feedbackTop in
// BuildSettingsContent.
void BuildLanguageList(GameObject* panel, float y, LanguageDetector* languages) {
    Heading(panel, "LanguageTitle", "Language", y);
    GameObject* grid = Box("Languages", panel, {0.0f, -(y + 100.0f)}, {860.0f, 7 * 124.0f}, Top(), Top());
    const Ref<LanguageDetector> detector(languages);
    int i = 0;
    for (const Language& l : kLanguages) {
        // Cell centres, measured from the grid's top middle. Entry 3 goes in the right column of
        // row 1, at (218, -186). With 420 x 104 buttons this leaves gaps of 16 across and 20 down.
        const glm::vec2 at{i % 2 == 0 ? -218.0f : 218.0f, -62.0f - 124.0f * static_cast<float>(i / 2)};
        GameObject* button = Box(l.name, grid, at, {420.0f, 104.0f}, Top());
        auto* mark = button->AddComponent<LanguageButton>();
        mark->language = l.name;
        mark->face = Card(button, kCardInset);
        mark->normalColor = kCardInset;
        mark->currentColor = kAction;
        // The handler keeps its own string copy of the name and its own Ref, so it depends on
        // neither the loop variable nor the `languages` pointer.
        button->AddComponent<engine::Button>()->onClick.AddPersistentListener(
            [detector, language = std::string(l.name)] {
                if (detector) detector->SetLanguage(language);
            });
        button->AddComponent<ButtonSound>();
        Text* label = Caption(Box("Label", button, {0.0f, 0.0f}, {380.0f, 90.0f}), l.native, 44, Color::white(),
                              engine::FontStyle::Normal, Words::AsGiven);
        label->language = l.name;  // drawn in its own script whatever the game's language
        ++i;
    }
}

// Works with a null `feedback` too: the popup is still built, but Cancel and Send do nothing and
// no manager receives the popup or its input field.
GameObject* BuildFeedbackPopup(GameObject* parent, FeedbackManager* feedback) {
    GameObject* popup = Popup("Feedback", parent, {980.0f, 1220.0f});
    GameObject* panel = popup->GetChild(0);
    const Ref<FeedbackManager> owner(feedback);

    Caption(Box("Title", panel, {0.0f, -40.0f}, {880.0f, 100.0f}, Top(), Top()), "Feedback", 64, kGold,
            engine::FontStyle::Bold);
    Caption(Box("Message", panel, {0.0f, -150.0f}, {880.0f, 110.0f}, Top(), Top()),
            "Ideas, bugs or kind words? Tell us what you think of the game!", 38, kPaleText);

    GameObject* box = Box("Input", panel, {0.0f, -290.0f}, {880.0f, 640.0f}, Top(), Top());
    Card(box, kCardInset);
    auto* input = box->AddComponent<engine::InputField>();
    input->lineType = engine::InputField::LineType::MultiLineNewline;
    input->characterLimit = 1000;
    // The field writes the typed text itself: no translator on it.
    auto* typed = Box("Text", box, {0.0f, 0.0f}, {820.0f, 580.0f})->AddComponent<Text>();
    typed->fontSize = 40;
    typed->color = Color::white();
    // Tags a player types, such as <b>, stay visible as plain characters instead of styling the
    // message.
    typed->supportRichText = false;
    // The text covers most of the box, so it lets presses through to the box that carries the
    // input field.
    typed->raycastTarget = false;
    input->textComponent = typed;
    Text* hint = Caption(Box("Placeholder", box, {0.0f, 0.0f}, {820.0f, 580.0f}), "Type your message here...", 40,
                         kPaleText, engine::FontStyle::Italic, Words::Translated, engine::TextAnchor::UpperLeft);
    input->placeholder = hint;

    PillButton("Cancel", panel, {-225.0f, 70.0f}, {400.0f, 130.0f}, "Cancel", kQuiet,
               [owner] {
                   if (owner) owner->CloseFeedback();
               },
               {0.5f, 0.0f});
    PillButton("Send", panel, {225.0f, 70.0f}, {400.0f, 130.0f}, "Send", kAction,
               [owner] {
                   if (owner) owner->SendFeedback();
               },
               {0.5f, 0.0f});
    // The manager needs both: the popup it shows and hides, and the field holding the message.
    if (feedback) {
        feedback->feedbackUI = popup;
        feedback->feedbackInput = input;
    }
    return popup;
}

}  // namespace

GameObject* BuildSettingsContent(GameObject* parent, LanguageDetector* languages, FeedbackManager* feedback,
                                 PlayerData* player) {
    const glm::vec2 panelSize{980.0f, 1780.0f}, closeSize{220.0f, 100.0f};
    GameObject* settings = Popup("Settings", parent, panelSize);
    GameObject* panel = settings->GetChild(0);
    const Ref<GameObject> self(settings);

    // Centred on the panel in the room the close button leaves on its side.
    const float clearHalf = panelSize.x * 0.5f - 40.0f - closeSize.x;
    // clearHalf is the distance from the panel's centre to the close button's left edge: 490 - 40
    // - 220 = 230. A title kept within that on both sides stays centred without running under the
    // button.
    TitleBetweenButtons(panel, "Settings", 40.0f, 110.0f, clearHalf, 68);
    PillButton("Close", panel, {-40.0f, -40.0f}, closeSize, "Close", kQuiet,
               [self] {
                   if (self) self->SetActive(false);
               },
               {1.0f, 1.0f});

    BuildLanguageList(panel, 180.0f, languages);

    // The language list's top, its heading, seven rows of 124 and a gap of 50: 1198. The 180 must
    // match the offset passed to BuildLanguageList. The sound row then starts at 1558 and ends at
    // 1668, inside the 1780 tall panel.
    const float feedbackTop = 180.0f + 100.0f + 7 * 124.0f + 50.0f;
    Heading(panel, "FeedbackTitle", "Feedback", feedbackTop);
    Caption(Box("FeedbackMessage", panel, {60.0f, -(feedbackTop + 90.0f)}, {860.0f, 70.0f}, {0.0f, 1.0f},
                {0.0f, 1.0f}),
            "Help us make the game better.", 38, kPaleText, engine::FontStyle::Normal, Words::Translated,
            engine::TextAnchor::MiddleLeft);
    const Ref<FeedbackManager> owner(feedback);
    PillButton(
        "SendFeedback", panel, {0.0f, -(feedbackTop + 190.0f)}, {860.0f, 130.0f}, "Send feedback", kAction,
        [owner] {
            if (owner) owner->OpenFeedback();
        },
        Top());

    BuildSoundRow(panel, feedbackTop + 360.0f);

    if (player) BuildDebugPanel(panel, player);

    BuildFeedbackPopup(parent, feedback);
    return settings;
}

GameObject* BuildSettingsButton(GameObject* parent, GameObject* settings, float x, float y) {
    GameObject* button = Box("SettingsButton", parent, {x, y}, {140.0f, 140.0f}, {1.0f, 1.0f});
    auto* disc = button->AddComponent<Image>();
    disc->sprite = DiscSprite();
    disc->color = kPanel;
    const Ref<GameObject> target(settings);
    // Shows the existing popup rather than building a new one, so `settings` has to outlast this
    // button for it to keep working.
    button->AddComponent<engine::Button>()->onClick.AddPersistentListener([target] {
        if (target) target->SetActive(true);
    });
    button->AddComponent<ButtonSound>();
    // Three bars centred at -24, 0 and 24, each 12 tall with 12 between them. They ignore presses
    // so that the disc beneath receives them.
    for (int bar = -1; bar <= 1; ++bar) {
        auto* line =
            Box("Bar", button, {0.0f, 24.0f * static_cast<float>(bar)}, {70.0f, 12.0f})->AddComponent<Image>();
        line->color = kGold;
        line->raycastTarget = false;
    }
    return button;
}

/*
 * Builds the overlays for the game state and leaves each one hidden, for other code to show. The
 * two full-screen ones start from Cover, which supplies backdrop, panel, title and message, and
 * then add their own labels and buttons to its panel. Children are found by index, so the order of
 * creation is part of the contract. Buttons hold a Ref to their component and test it on each tap,
 * which lets a screen be built with a null component.
 */
#include "content/StateScreensContent.h"

#include <functional>
#include <string>

#include "content/UiKit.h"
#include "platform/gui/Color.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "services/AdButtonReadyToggle.h"
#include "state/CheatDetection.h"
#include "state/PlayerData.h"
#include "state/SaveNotice.h"
#include "text/TextTranslator.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Text;

namespace {

using panel_kit::Box;
using panel_kit::CentredLabel;
using panel_kit::Fill;
using panel_kit::kAction;
using panel_kit::kAd;
using panel_kit::kBackdrop;
using panel_kit::kMoney;
using panel_kit::kPaleText;
using panel_kit::kPanel;
using panel_kit::Panel;

// Shared by the rollback panel and the save notice.
const Color kAlarm = Color::FromBytes(120, 36, 40);
const Color kBattery = Color::FromBytes(120, 210, 110);

// A caption whose fixed English words translate themselves.
Text* Translated(Text* text) {
    // Hands the label back, so the call can wrap CentredLabel and its result still be stored.
    text->gameObject()->AddComponent<TextTranslator>();
    return text;
}

// A hidden element over the whole parent whose dim backdrop swallows taps on
// what lies behind. Its child 0 is the panel, which starts with a title
// (child 0) and a line of explanation (child 1), both translated.
GameObject* Cover(const char* name, GameObject* parent, glm::vec2 panelSize, Color panelColor, const char* title,
                  const char* message) {
    GameObject* screen = Fill(name, parent);
    Panel(screen, kBackdrop);
    GameObject* panel = Box("Panel", screen, {0.0f, 0.0f}, panelSize);
    Panel(panel, panelColor);
    // Positions count from the panel's centre, so half its height is the top edge. On a 1000 tall
    // panel the title is centred at 400 and the message at 280, and both keep their distance from
    // the edge at other heights.
    const float top = panelSize.y * 0.5f;
    Translated(CentredLabel(Box("Title", panel, {0.0f, top - 100.0f}, {820.0f, 110.0f}), title, 60, Color::white(),
                            engine::FontStyle::Bold));
    Translated(CentredLabel(Box("Message", panel, {0.0f, top - 220.0f}, {820.0f, 120.0f}), message, 36, kPaleText));
    screen->SetActive(false);
    return screen;
}

// A button with a face colour and a label (child 0), bound by the scene to `onClick`.
GameObject* ActionButton(const char* name, GameObject* parent, glm::vec2 centre, glm::vec2 size,
                         const std::string& label, Color face, std::function<void()> onClick) {
    GameObject* o = Box(name, parent, centre, size);
    Panel(o, face);
    panel_kit::Clickable(o, std::move(onClick));
    // Leaves 12 units free at each side and 8 above and below. The label must remain the first
    // child, because TranslatedButton looks it up as child 0.
    CentredLabel(Box("Label", o, {0.0f, 0.0f}, size - glm::vec2(24.0f, 16.0f)), label, 44, Color::white(),
                 engine::FontStyle::Bold);
    return o;
}

// A player-facing button: its label translates itself. The debug buttons stay English.
GameObject* TranslatedButton(const char* name, GameObject* parent, glm::vec2 centre, glm::vec2 size,
                             const std::string& label, Color face, std::function<void()> onClick) {
    GameObject* o = ActionButton(name, parent, centre, size, label, face, std::move(onClick));
    o->GetChild(0)->AddComponent<TextTranslator>();
    return o;
}

}  // namespace

GameObject* BuildWelcomeBackScreen(GameObject* parent, PlayerData* player) {
    GameObject* screen = Cover("WelcomeBack", parent, {900.0f, 1000.0f}, kPanel, "Welcome back!",
                               "Your rig kept earning while you were away.");
    // Cover has already put title and message here, so what follows starts at child 2.
    GameObject* panel = screen->GetChild(0);
    const Ref<PlayerData> owner(player);

    // This label and the amount are not stored on the component, which receives only the screen.
    // They have to be reached through the panel's children, so inserting an element before them
    // shifts their indices.
    CentredLabel(Box("IdleTime", panel, {0.0f, 175.0f}, {820.0f, 80.0f}), "", 40, kPaleText);
    CentredLabel(Box("Amount", panel, {0.0f, 60.0f}, {820.0f, 140.0f}), "", 80, kMoney, engine::FontStyle::Bold);

    GameObject* row = Box("Batteries", panel, {0.0f, -110.0f}, {780.0f, 120.0f});
    // Centres run from -325 to 325 in steps of 130, so the 100 wide images reach 375 to either
    // side in a row of half width 390.
    for (int i = 0; i < 6; ++i)
        Box("Battery", row, {-325.0f + 130.0f * static_cast<float>(i), 0.0f}, {100.0f, 110.0f})
            ->AddComponent<Image>()
            ->color = kBattery;

    TranslatedButton("Collect", panel, {-200.0f, -340.0f}, {360.0f, 140.0f}, "Collect", kAction, [owner] {
        if (owner) owner->DismissWelcomeBackScreen();
    });
    // TranslatedButton returns the button's own object, so the toggle is attached to the button
    // and not to its label.
    TranslatedButton("Double", panel, {200.0f, -340.0f}, {360.0f, 140.0f}, "x2 Watch ad", kAd, [owner] {
        if (owner) owner->DoubleWelcomeBackReward();
    })->AddComponent<AdButtonReadyToggle>();

    if (player) player->welcomeBackScreen = screen;
    return screen;
}

GameObject* BuildRollbackScreen(GameObject* parent, CheatDetection* guard) {
    GameObject* screen = Cover("ClockRollback", parent, {900.0f, 900.0f}, kAlarm, "The clock was turned back",
                               "The game goes on when the device clock reaches your last visit.");
    GameObject* panel = screen->GetChild(0);
    const Ref<CheatDetection> owner(guard);

    // Not wrapped in Translated: the text is blank here and is written through cheatTimerText.
    Text* countdown = CentredLabel(Box("Countdown", panel, {0.0f, 0.0f}, {820.0f, 140.0f}), "", 80, Color::white(),
                                   engine::FontStyle::Bold);
    TranslatedButton("Reset", panel, {0.0f, -300.0f}, {560.0f, 140.0f}, "Reset progress", kAction, [owner] {
        if (owner) owner->ResetPunishment();
    });

    if (guard) {
        guard->cheatUI = screen;
        guard->cheatTimerText = countdown;
    }
    return screen;
}

GameObject* BuildSaveNotice(GameObject* parent) {
    // A band just above the bottom tabs; it shows, never takes a tap.
    constexpr float kTabsHeight = 220.0f;
    const glm::vec2 size{960.0f, 130.0f};
    // The bottom pivot makes 220 + 24 = 244 the band's lower edge; it reaches up to 374.
    GameObject* holder = Box("SaveNotice", parent, {0.0f, kTabsHeight + 24.0f}, size, {0.5f, 0.0f}, {0.5f, 0.0f});
    // The component sits on the holder, which stays active; only the panel below is hidden. Hiding
    // the holder instead would switch the component off along with what it shows.
    auto* notice = holder->AddComponent<SaveNotice>();
    GameObject* panel = Fill("Panel", holder);
    panel_kit::Card(panel, kAlarm)->raycastTarget = false;
    // The headline fills 0 to 56 and the reason -54 to -6, so the two lines never overlap inside
    // the 130 tall band.
    Text* headline = Translated(CentredLabel(Box("Headline", panel, {0.0f, 28.0f}, {900.0f, 56.0f}),
                                             SaveNotice::kHeadline, 38, Color::white(), engine::FontStyle::Bold));
    Text* reason = CentredLabel(Box("Reason", panel, {0.0f, -30.0f}, {900.0f, 48.0f}), "", 30, kPaleText);
    // Each graphic takes taps on its own, so clearing the flag on the card alone would still let
    // the texts block what lies beneath.
    headline->raycastTarget = false;
    reason->raycastTarget = false;
    panel->SetActive(false);
    notice->panel = panel;
    notice->reasonText = reason;
    return holder;
}

GameObject* BuildDebugPanel(GameObject* parent, PlayerData* player) {
    GameObject* panel = Box("DebugPanel", parent, {0.0f, 0.0f}, {600.0f, 720.0f});
    Panel(panel, kPanel);
    const Ref<PlayerData> owner(player);
    // One row per button: object name, visible label and the PlayerData method to run. A new row
    // also needs space in the panel.
    struct Action {
        const char* name;
        const char* label;
        void (PlayerData::*run)();
    };
    const Action actions[] = {
        {"DoubleMoney", "Double money", &PlayerData::DebugDoubleMoney},
        {"Gold", "+1000 gold", &PlayerData::Debug1000Gold},
        {"SkipHours", "Skip 10 hours", &PlayerData::DebugSkipHours},
        {"ResetAll", "Reset all data", &PlayerData::DebugResetAllData},
    };
    // Four buttons, 170 apart, are centred at 255, 85, -85 and -255. The outer ones end at 325,
    // within the panel's half height of 360.
    float y = 255.0f;
    for (const Action& a : actions) {
        // `run` is copied into the listener because `actions` is a local array that is gone by the
        // time a button is tapped.
        ActionButton(a.name, panel, {0.0f, y}, {520.0f, 140.0f}, a.label, kAction, [owner, run = a.run] {
            if (owner) (owner.Get()->*run)();
        });
        y -= 170.0f;
    }
    // The panel is not stored on `player`, so the caller needs the returned object to show it.
    panel->SetActive(false);
    return panel;
}

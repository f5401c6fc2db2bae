#include "content/StateScreensContent.h"

#include <functional>
#include <string>

#include "platform/gui/Button.h"
#include "platform/gui/Color.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "state/CheatDetection.h"
#include "state/PlayerData.h"
#include "text/TextTranslator.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Ref;
using engine::Text;

namespace {

const Color kDim = Color::FromBytes(8, 10, 16, 200);
const Color kPanel = Color::FromBytes(32, 39, 53);
const Color kAlarm = Color::FromBytes(120, 36, 40);
const Color kMuted = Color::FromBytes(170, 182, 200);
const Color kMoney = Color::FromBytes(95, 200, 90);
const Color kAction = Color::FromBytes(54, 140, 207);
const Color kAd = Color::FromBytes(245, 160, 40);
const Color kBattery = Color::FromBytes(120, 210, 110);

// A fixed-size element centred at `centre` (from the parent's centre, in its units).
GameObject* Place(const char* name, GameObject* parent, glm::vec2 centre, glm::vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(centre);
    return o;
}

Text* Caption(GameObject* o, const std::string& words, int fontSize, Color color = Color::white(),
              engine::FontStyle style = engine::FontStyle::Normal) {
    auto* text = o->AddComponent<Text>();
    text->text = words;
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = color;
    text->fontStyle = style;
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = fontSize;
    text->raycastTarget = false;
    return text;
}

// A caption whose fixed English words translate themselves.
Text* Translated(Text* text) {
    text->gameObject()->AddComponent<TextTranslator>();
    return text;
}

// A hidden element over the whole parent whose dim backdrop swallows taps on
// what lies behind. Its child 0 is the panel, which starts with a title
// (child 0) and a line of explanation (child 1), both translated.
GameObject* Cover(const char* name, GameObject* parent, glm::vec2 panelSize, Color panelColor, const char* title,
                  const char* message) {
    GameObject* screen = GameObject::Create(name, parent);
    auto* rect = screen->AddComponent<RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->sizeDelta = {0.0f, 0.0f};
    screen->AddComponent<Image>()->color = kDim;
    GameObject* panel = Place("Panel", screen, {0.0f, 0.0f}, panelSize);
    panel->AddComponent<Image>()->color = panelColor;
    const float top = panelSize.y * 0.5f;
    Translated(Caption(Place("Title", panel, {0.0f, top - 100.0f}, {820.0f, 110.0f}), title, 60, Color::white(),
                       engine::FontStyle::Bold));
    Translated(Caption(Place("Message", panel, {0.0f, top - 220.0f}, {820.0f, 120.0f}), message, 36, kMuted));
    screen->SetActive(false);
    return screen;
}

// A button with a face colour and a label (child 0), bound by the scene to `onClick`.
GameObject* ActionButton(const char* name, GameObject* parent, glm::vec2 centre, glm::vec2 size,
                         const std::string& label, Color face, std::function<void()> onClick) {
    GameObject* o = Place(name, parent, centre, size);
    o->AddComponent<Image>()->color = face;
    o->AddComponent<engine::Button>()->onClick.AddPersistentListener(std::move(onClick));
    Caption(Place("Label", o, {0.0f, 0.0f}, size - glm::vec2(24.0f, 16.0f)), label, 44, Color::white(),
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
    GameObject* panel = screen->GetChild(0);
    const Ref<PlayerData> owner(player);

    Caption(Place("IdleTime", panel, {0.0f, 175.0f}, {820.0f, 80.0f}), "", 40, kMuted);
    Caption(Place("Amount", panel, {0.0f, 60.0f}, {820.0f, 140.0f}), "", 80, kMoney, engine::FontStyle::Bold);

    GameObject* row = Place("Batteries", panel, {0.0f, -110.0f}, {780.0f, 120.0f});
    for (int i = 0; i < 6; ++i)
        Place("Battery", row, {-325.0f + 130.0f * static_cast<float>(i), 0.0f}, {100.0f, 110.0f})
            ->AddComponent<Image>()
            ->color = kBattery;

    TranslatedButton("Collect", panel, {-200.0f, -340.0f}, {360.0f, 140.0f}, "Collect", kAction, [owner] {
        if (owner) owner->DismissWelcomeBackScreen();
    });
    TranslatedButton("Double", panel, {200.0f, -340.0f}, {360.0f, 140.0f}, "x2 Watch ad", kAd, [owner] {
        if (owner) owner->DoubleWelcomeBackReward();
    });

    if (player) player->welcomeBackScreen = screen;
    return screen;
}

GameObject* BuildRollbackScreen(GameObject* parent, CheatDetection* guard) {
    GameObject* screen = Cover("ClockRollback", parent, {900.0f, 900.0f}, kAlarm, "The clock was turned back",
                               "The game goes on when the device clock reaches your last visit.");
    GameObject* panel = screen->GetChild(0);
    const Ref<CheatDetection> owner(guard);

    Text* countdown = Caption(Place("Countdown", panel, {0.0f, 0.0f}, {820.0f, 140.0f}), "", 80, Color::white(),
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

GameObject* BuildDebugPanel(GameObject* parent, PlayerData* player) {
    GameObject* panel = Place("DebugPanel", parent, {0.0f, 0.0f}, {600.0f, 720.0f});
    panel->AddComponent<Image>()->color = kPanel;
    const Ref<PlayerData> owner(player);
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
    float y = 255.0f;
    for (const Action& a : actions) {
        ActionButton(a.name, panel, {0.0f, y}, {520.0f, 140.0f}, a.label, kAction, [owner, run = a.run] {
            if (owner) (owner.Get()->*run)();
        });
        y -= 170.0f;
    }
    panel->SetActive(false);
    return panel;
}

#include "content/TutorialContent.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/UiKit.h"
#include "platform/Texture.h"
#include "platform/gui/Button.h"
#include "platform/gui/Color.h"
#include "platform/gui/Image.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "text/TextTranslator.h"
#include "ui/Babysitter.h"

using engine::Color;
using engine::GameObject;

namespace {

enum class Arrow { None, Vertical, Horizontal };

// A place on the screen: a point of it (shares of its width and height) and an
// offset from there in reference units, so a hint keeps to controls laid out
// from the top or the bottom edge whatever the screen's height.
struct Pin {
    glm::vec2 anchor;
    glm::vec2 offset;
};

struct Hint {
    const char* text;
    Pin bubble;  // where the bubble's centre sits
    Arrow arrow;
    Pin target;  // where the arrow's centre sits: a vertical arrow points down, a horizontal one right
    bool tapToContinue;
    bool insideGpuUpgradeScreen = false;  // points into it, so stays over it
    float bubbleHeight = 240.0f;
    float arrowSize = 120.0f;
};

// The bottom bar's tabs in their order (Home, Crafting, Upgrade, Shop), a quarter of the width each.
constexpr float kTabX[] = {0.125f, 0.375f, 0.625f, 0.875f};
// A tab's arrow stands between the top of the tab's icon and the crafting
// slot buttons over the bar, which leaves it little height for its swing.
constexpr float kTabArrow = 60.0f;
constexpr Pin AboveTab(int tab) { return {{kTabX[tab], 0.0f}, {0.0f, 251.0f}}; }
// Over the selected crafting slot's controls and the energy button, and under
// the free-gold offer even on a 9:16 screen: the place of the hints that
// leave the controls over the bottom bar free.
constexpr Pin kOverTheControls{{0.5f, 0.0f}, {0.0f, 1045.0f}};
constexpr float kLowBubble = 200.0f;
constexpr Pin kMiddle{{0.5f, 0.5f}, {0.0f, 0.0f}};

const Hint kHints[] = {
    {"Welcome to your rig! Graphics cards earn money every second. Tap to begin.", kMiddle, Arrow::None, {}, true},
    {"Open the Upgrade tab to buy your first graphics card.", kOverTheControls, Arrow::Vertical, AboveTab(2), false,
     false, kLowBubble, kTabArrow},
    // Under the first card of the purchase list and the first entry of its
    // upgrade screen (both laid out from the top) and over the screen's close
    // button, with the arrow at their buy buttons.
    {"Buy a graphics card. The first one is free!",
     {{0.5f, 0.0f}, {0.0f, 520.0f}},
     Arrow::Horizontal,
     {{0.0f, 1.0f}, {655.0f, -600.0f}},
     false,
     true},
    // On Home the energy button's battery hangs right over this tab, so the
    // arrow stands in the bar and points at the tab's icon from its left.
    {"New equipment is built in the crafter. Open the Crafting tab.",
     kOverTheControls,
     Arrow::Horizontal,
     {{kTabX[1], 0.0f}, {-109.0f, 144.0f}},
     false,
     false,
     kLowBubble,
     64.0f},
    // The crafting slot buttons sit on the bottom bar.
    {"Select the first crafting slot.",
     kOverTheControls,
     Arrow::Vertical,
     {{0.1f, 0.0f}, {0.0f, 600.0f}},
     false,
     false,
     kLowBubble},
    // The arrow points at the finish-now and collect buttons from their
    // left, under the progress bar.
    {"Collect your card once it is built.",
     kOverTheControls,
     Arrow::Horizontal,
     {{0.0f, 0.0f}, {190.0f, 796.0f}},
     false,
     false,
     kLowBubble,
     100.0f},
    {"Go back to your room on the Home tab.", kOverTheControls, Arrow::Vertical, AboveTab(0), false, false,
     kLowBubble, kTabArrow},
    {"Your card is earning now. Tap the energy button for extra money! Tap to continue.",
     kMiddle,
     Arrow::None,
     {},
     true},
};

const Color kBubble = Color::FromBytes(24, 30, 41, 235);
const Color kArrow = Color::FromBytes(255, 214, 64);

// A white arrow, pointing down or right, with smoothed edges.
std::shared_ptr<engine::Sprite> ArrowSprite(bool pointsDown) {
    constexpr int kSize = 96;
    constexpr int kSamples = 4;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    // Pointing right in (along, across) from the centre: a shaft and a head.
    auto inside = [](float along, float across) {
        const bool shaft = along >= -0.45f && along <= 0.05f && std::abs(across) <= 0.14f;
        const bool head = along >= 0.0f && along <= 0.45f && std::abs(across) <= 0.4f * (0.45f - along) / 0.45f;
        return shaft || head;
    };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float u = (static_cast<float>(x) + (sx + 0.5f) / kSamples) / kSize - 0.5f;
                    const float v = (static_cast<float>(y) + (sy + 0.5f) / kSamples) / kSize - 0.5f;
                    // Texture rows run upwards, so "down" is along -v.
                    hits += (pointsDown ? inside(-v, u) : inside(u, v)) ? 1 : 0;
                }
            std::uint8_t* p = &texture->pixels[4 * (y * kSize + x)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(hits * 255 / (kSamples * kSamples));
        }
    texture->Apply();
    return engine::Sprite::Create(texture);
}

GameObject* At(const std::string& name, GameObject* parent, Pin pin, glm::vec2 size) {
    return panel_kit::Box(name, parent, pin.offset, size, pin.anchor);
}

}  // namespace

GameObject* BuildTutorial(GameObject* canvas, Babysitter* babysitter, const TutorialPanels& panels) {
    GameObject* root = panel_kit::Fill("Tutorial", canvas);
    const engine::Ref<Babysitter> tutorial(babysitter);
    const std::shared_ptr<engine::Sprite> downArrow = ArrowSprite(true), rightArrow = ArrowSprite(false);

    for (int step = 0; step < static_cast<int>(std::size(kHints)); ++step) {
        const Hint& hint = kHints[step];
        GameObject* holder = panel_kit::Fill("Hint" + std::to_string(step), root);

        GameObject* bubble = At("Bubble", holder, hint.bubble, {900.0f, hint.bubbleHeight});
        auto* panel = panel_kit::Panel(bubble, kBubble);
        // Hints that point at a control must let the finger through to it.
        panel->raycastTarget = hint.tapToContinue;
        if (hint.tapToContinue) {
            auto* button = bubble->AddComponent<engine::Button>();
            if (step == 0)
                button->onClick.AddPersistentListener([tutorial] {
                    if (tutorial) tutorial->IntroductionClicked();
                });
            else
                button->onClick.AddPersistentListener([tutorial] {
                    if (tutorial) tutorial->MoneyInstructionsClicked();
                });
        }
        GameObject* label = panel_kit::Fill("Text", bubble, {30.0f, 20.0f}, {30.0f, 20.0f});
        auto* text = label->AddComponent<engine::Text>();
        text->text = hint.text;
        text->fontSize = 44;
        text->alignment = engine::TextAnchor::MiddleCenter;
        // The longest translations need a little less than the design size
        // to keep their last line inside the bubble.
        text->resizeTextForBestFit = true;
        text->resizeTextMinSize = panel_kit::ReadableMinSize(text->fontSize);
        text->resizeTextMaxSize = text->fontSize;
        text->raycastTarget = false;
        label->AddComponent<TextTranslator>();

        if (hint.arrow != Arrow::None) {
            const glm::vec2 size(hint.arrowSize);
            GameObject* arrowHolder = At("ArrowHolder", holder, hint.target, size);
            GameObject* arrow = At("Arrow", arrowHolder, {{0.5f, 0.5f}, {0.0f, 0.0f}}, size);
            auto* image = panel_kit::Panel(arrow, kArrow);
            image->sprite = hint.arrow == Arrow::Vertical ? downArrow : rightArrow;
            image->raycastTarget = false;
            if (hint.arrow == Arrow::Vertical) babysitter->verticalArrows.emplace_back(arrowHolder);
            else babysitter->horizontalArrows.emplace_back(arrowHolder);
        }
        babysitter->tutorialIndicators.emplace_back(holder);
        babysitter->hintPanels.emplace_back(hint.insideGpuUpgradeScreen ? panels.gpuUpgradeScreen : nullptr);
    }
    for (GameObject* panel : panels.covering) babysitter->coveringPanels.emplace_back(panel);
    return root;
}

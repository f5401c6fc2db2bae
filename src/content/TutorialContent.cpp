#include "content/TutorialContent.h"

#include <string>

#include <glm/glm.hpp>

#include "platform/gui/Button.h"
#include "platform/gui/Color.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "text/TextTranslator.h"
#include "ui/Babysitter.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

namespace {

enum class Arrow { None, Vertical, Horizontal };

struct Hint {
    const char* text;
    glm::vec2 anchor;  // where the bubble sits, as a share of the screen
    Arrow arrow;
    glm::vec2 target;  // where the arrow points, as a share of the screen
    bool tapToContinue;
};

// The bottom bar's tabs in their order (Home, Crafting, Upgrade, Shop), a quarter of the width each.
constexpr float kTabX[] = {0.125f, 0.375f, 0.625f, 0.875f};
constexpr float kAboveTabs = 0.13f;

const Hint kHints[] = {
    {"Welcome to your rig! Graphics cards earn money every second. Tap to begin.", {0.5f, 0.55f}, Arrow::None,
     {}, true},
    {"Open the Upgrade tab to buy your first graphics card.", {0.5f, 0.3f}, Arrow::Vertical,
     {kTabX[2], kAboveTabs}, false},
    {"Buy a graphics card. The first one is free!", {0.5f, 0.75f}, Arrow::Horizontal, {0.72f, 0.55f}, false},
    {"New equipment is built in the crafter. Open the Crafting tab.", {0.5f, 0.3f}, Arrow::Vertical,
     {kTabX[1], kAboveTabs}, false},
    {"Select the first crafting slot.", {0.5f, 0.45f}, Arrow::Horizontal, {0.25f, 0.22f}, false},
    {"Collect your card once it is built.", {0.5f, 0.45f}, Arrow::Horizontal, {0.7f, 0.3f}, false},
    {"Go back to your room on the Home tab.", {0.5f, 0.3f}, Arrow::Vertical, {kTabX[0], kAboveTabs}, false},
    {"Your card is earning now. Tap the energy button for extra money! Tap to continue.", {0.5f, 0.55f},
     Arrow::None, {}, true},
};

const Color kBubble = Color::FromBytes(24, 30, 41, 235);
const Color kArrow = Color::FromBytes(255, 214, 64);

RectTransform* At(GameObject* o, glm::vec2 anchor, glm::vec2 size) {
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->sizeDelta = size;
    return rect;
}

}  // namespace

GameObject* BuildTutorial(GameObject* canvas, Babysitter* babysitter) {
    GameObject* root = GameObject::Create("Tutorial", canvas);
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rootRect->sizeDelta = {0.0f, 0.0f};
    const engine::Ref<Babysitter> tutorial(babysitter);

    for (int step = 0; step < static_cast<int>(std::size(kHints)); ++step) {
        const Hint& hint = kHints[step];
        GameObject* holder = GameObject::Create("Hint" + std::to_string(step), root);
        auto* holderRect = holder->AddComponent<RectTransform>();
        holderRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        holderRect->sizeDelta = {0.0f, 0.0f};

        GameObject* bubble = GameObject::Create("Bubble", holder);
        At(bubble, hint.anchor, {900.0f, 240.0f});
        auto* panel = bubble->AddComponent<engine::Image>();
        panel->color = kBubble;
        // Hints that point at a control must let the finger through to it.
        panel->raycastTarget = hint.tapToContinue;
        if (hint.tapToContinue) {
            auto* button = bubble->AddComponent<engine::Button>();
            if (step == 0) button->onClick.AddPersistentListener([tutorial] {
                if (tutorial) tutorial->IntroductionClicked();
            });
            else button->onClick.AddPersistentListener([tutorial] {
                if (tutorial) tutorial->MoneyInstructionsClicked();
            });
        }
        GameObject* label = GameObject::Create("Text", bubble);
        auto* labelRect = label->AddComponent<RectTransform>();
        labelRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        labelRect->sizeDelta = {-60.0f, -40.0f};
        auto* text = label->AddComponent<engine::Text>();
        text->text = hint.text;
        text->fontSize = 44;
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->raycastTarget = false;
        label->AddComponent<TextTranslator>();

        if (hint.arrow != Arrow::None) {
            GameObject* arrowHolder = GameObject::Create("ArrowHolder", holder);
            At(arrowHolder, hint.target, {120.0f, 120.0f});
            GameObject* arrow = GameObject::Create("Arrow", arrowHolder);
            At(arrow, {0.5f, 0.5f}, {120.0f, 120.0f});
            auto* image = arrow->AddComponent<engine::Image>();
            image->color = kArrow;
            image->raycastTarget = false;
            if (hint.arrow == Arrow::Vertical) babysitter->verticalArrows.emplace_back(arrowHolder);
            else babysitter->horizontalArrows.emplace_back(arrowHolder);
        }
        babysitter->tutorialIndicators.emplace_back(holder);
    }
    return root;
}

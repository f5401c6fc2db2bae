#include "content/InspectorContent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "content/UiKit.h"
#include "economy/EquipmentManager.h"
#include "platform/gui/Color.h"
#include "platform/gui/Image.h"
#include "platform/Texture.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "text/TextTranslator.h"
#include "ui/UIManager.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

namespace {

const Color kFace = Color::FromBytes(38, 46, 61, 220);

// A white chevron pointing right, or left when `left`. The arrows are
// pictures: as text, a right-to-left language would mirror them.
std::shared_ptr<engine::Sprite> ChevronSprite(bool left) {
    constexpr int kSize = 96;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = (left ? kSize - x - 0.5f : x + 0.5f) / kSize, v = (y + 0.5f) / kSize;
            // Two strokes from the tip at (0.72, 0.5) back to (0.40, 0.14)
            // and (0.40, 0.86): how far the pixel lies from them, across.
            const float fromMiddle = std::abs(v - 0.5f);
            const float stroke = 0.72f - 0.88f * fromMiddle;
            const float pixels = std::abs(u - stroke) * kSize;
            const float inside = fromMiddle <= 0.36f ? std::clamp(9.0f - pixels, 0.0f, 1.0f) : 0.0f;
            std::uint8_t* p = &texture->pixels[4 * (y * kSize + x)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(inside * 255.0f);
        }
    texture->Apply();
    return engine::Sprite::Create(texture);
}

GameObject* ControlFace(const char* name, GameObject* parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                        std::function<void()> onClick) {
    GameObject* o = panel_kit::Box(name, parent, position, size, anchor);
    panel_kit::Panel(o, kFace);
    panel_kit::Clickable(o, std::move(onClick));
    return o;
}

// A translated button at `position` from an anchor point of the parent.
GameObject* ControlButton(const char* name, GameObject* parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                          const char* label, std::function<void()> onClick) {
    GameObject* o = ControlFace(name, parent, anchor, position, size, std::move(onClick));
    GameObject* caption = panel_kit::Fill("Label", o, {8.0f, 8.0f}, {8.0f, 8.0f});
    panel_kit::CentredLabel(caption, label, 40, Color::white(), engine::FontStyle::Bold);
    caption->AddComponent<TextTranslator>();
    return o;
}

GameObject* ArrowButton(const char* name, GameObject* parent, glm::vec2 position, bool left,
                        std::function<void()> onClick) {
    GameObject* o = ControlFace(name, parent, {0.5f, 0.0f}, position, {180.0f, 180.0f}, std::move(onClick));
    auto* arrow = panel_kit::Box("Arrow", o, {0.0f, 0.0f}, {96.0f, 96.0f})->AddComponent<engine::Image>();
    arrow->sprite = ChevronSprite(left);
    arrow->raycastTarget = false;
    return o;
}

}  // namespace

InspectorControls BuildInspectorControls(GameObject* parent) {
    // No picture of its own: touches between the arrows reach the room.
    GameObject* ui = GameObject::Create("InspectUI", parent);
    auto* rect = ui->AddComponent<RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->sizeDelta = {0.0f, 0.0f};
    ArrowButton("Previous", ui, {-300.0f, 420.0f}, true, [] {
        if (EquipmentManager::instance) EquipmentManager::instance->ChangeInspectingItemIndex(false);
    });
    ArrowButton("Next", ui, {300.0f, 420.0f}, false, [] {
        if (EquipmentManager::instance) EquipmentManager::instance->ChangeInspectingItemIndex(true);
    });
    ui->SetActive(false);

    // Opening the current tab again ends the inspection the way every tab
    // switch does, and brings the energy button back on the Home tab. It sits
    // between the arrows, where the hidden energy button was, clear of the
    // Home tab's round buttons at the right edge.
    GameObject* stop =
        ControlButton("StopInspect", parent, {0.5f, 0.0f}, {0.0f, 420.0f}, {260.0f, 120.0f}, "Close", [] {
            if (UIManager* ui = UIManager::instance) ui->SwitchTab(ui->currentTab);
            else if (EquipmentManager::instance) EquipmentManager::instance->SetIsInspecting(false);
        });
    stop->SetActive(false);
    return {ui, stop};
}

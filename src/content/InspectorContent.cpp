#include "content/InspectorContent.h"

#include <functional>

#include "content/UiKit.h"
#include "economy/EquipmentManager.h"
#include "platform/gui/Color.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "text/TextTranslator.h"
#include "ui/UIManager.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

namespace {

const Color kFace = Color::FromBytes(38, 46, 61, 220);

// A button at `position` from an anchor point of the parent, bound by the scene.
GameObject* ControlButton(const char* name, GameObject* parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                          const char* label, bool translate, std::function<void()> onClick) {
    GameObject* o = panel_kit::Box(name, parent, position, size, anchor);
    panel_kit::Panel(o, kFace);
    panel_kit::Clickable(o, std::move(onClick));
    GameObject* caption = panel_kit::Fill("Label", o, {8.0f, 8.0f}, {8.0f, 8.0f});
    panel_kit::CentredLabel(caption, label, translate ? 40 : 80, Color::white(), engine::FontStyle::Bold);
    if (translate) caption->AddComponent<TextTranslator>();
    return o;
}

}  // namespace

InspectorControls BuildInspectorControls(GameObject* parent) {
    // No picture of its own: touches between the arrows reach the room.
    GameObject* ui = GameObject::Create("InspectUI", parent);
    auto* rect = ui->AddComponent<RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->sizeDelta = {0.0f, 0.0f};
    ControlButton("Previous", ui, {0.5f, 0.0f}, {-300.0f, 420.0f}, {180.0f, 180.0f}, "<", false, [] {
        if (EquipmentManager::instance) EquipmentManager::instance->ChangeInspectingItemIndex(false);
    });
    ControlButton("Next", ui, {0.5f, 0.0f}, {300.0f, 420.0f}, {180.0f, 180.0f}, ">", false, [] {
        if (EquipmentManager::instance) EquipmentManager::instance->ChangeInspectingItemIndex(true);
    });
    ui->SetActive(false);

    // Opening the current tab again ends the inspection the way every tab
    // switch does, and brings the energy button back on the Home tab. It sits
    // between the arrows, where the hidden energy button was, clear of the
    // Home tab's round buttons at the right edge.
    GameObject* stop = ControlButton("StopInspect", parent, {0.5f, 0.0f}, {0.0f, 420.0f}, {260.0f, 120.0f},
                                     "Close", true, [] {
                                         if (UIManager* ui = UIManager::instance)
                                             ui->SwitchTab(ui->currentTab);
                                         else if (EquipmentManager::instance)
                                             EquipmentManager::instance->SetIsInspecting(false);
                                     });
    stop->SetActive(false);
    return {ui, stop};
}

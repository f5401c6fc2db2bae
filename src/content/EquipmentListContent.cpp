#include "content/EquipmentListContent.h"

#include <string>

#include "content/UiKit.h"
#include "economy/CatalogueIcon.h"
#include "economy/EquipmentCard.h"
#include "economy/EquipmentManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/Color.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "text/TextTranslator.h"
#include "ui/ButtonInteractableThreshold.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using Kind = CraftingManager::CraftingEquipment;

namespace {

using panel_kit::Box;
using panel_kit::Fill;
using panel_kit::kAction;
using panel_kit::kBackdrop;
using panel_kit::kDeepPanel;
using panel_kit::kListCard;
using panel_kit::kPaleText;
using panel_kit::Label;

const Color kEmpty = Color::FromBytes(30, 36, 48);
const Color kDot = Color::FromBytes(95, 220, 80);

// A flat panel that lets taps through unless `hit`.
Image* Panel(GameObject* o, Color color, bool hit = false) {
    Image* image = panel_kit::Panel(o, color);
    image->raycastTarget = hit;
    return image;
}

// A label showing an English key in the player's language.
void Caption(GameObject* o, const char* key, int fontSize, Color color = Color::white()) {
    panel_kit::CentredLabel(o, key, fontSize, color, engine::FontStyle::Bold);
    o->AddComponent<TextTranslator>();
}

// A pressable face; the code that owns it adds its click.
engine::Button* Pressable(GameObject* o, Color face) {
    Panel(o, face, true);
    auto* button = o->AddComponent<engine::Button>();
    button->colors.disabledColor = {0.55f, 0.55f, 0.6f, 1.0f};
    return button;
}

GameObject* Dot(GameObject* parent, glm::vec2 corner) {
    GameObject* dot = Box("Dot", parent, corner, {34, 34});
    Panel(dot, kDot);
    return dot;
}

// The small pictures in front of each stat, one per stat of the kind.
std::vector<const char*> StatIcons(Kind kind) {
    switch (kind) {
        case Kind::PowerSupply: return {"bolt:#f5d442", "flame:#f0703c"};
        case Kind::Cooler: return {"snow:#8fd4ff", "bolt:#f5d442"};
        default: return {"coin:#f5c432", "bolt:#f5d442", "flame:#f0703c"};
    }
}

const char* KindPicture(Kind kind) {
    switch (kind) {
        case Kind::PowerSupply: return "supply:#aab6c8";
        case Kind::Cooler: return "cooler:#aab6c8";
        default: return "card:#aab6c8";
    }
}

// An icon and a label per stat, appended in a row from x, so the labels land
// at every second child after the name.
void StatRow(GameObject* parent, Kind kind, float x, float y) {
    float at = x;
    for (const char* icon : StatIcons(kind)) {
        Panel(Box("StatIcon", parent, {at, y}, {36, 36}), Color::white())->sprite = CatalogueIcon::Paint(icon);
        Label(Box("Stat", parent, {at + 92, y}, {140, 50}), 28, engine::TextAnchor::MiddleLeft, kPaleText);
        at += 180;
    }
}

}  // namespace

GameObject* BuildSlotCardTemplate(GameObject* cardParent, Kind kind) {
    GameObject* card = Box("SlotCard", cardParent, {0, 0}, {960, 200});
    card->AddComponent<engine::LayoutElement>()->preferredHeight = 200;
    Panel(card, kListCard);
    auto* slotCard = card->AddComponent<EquipmentCard>();

    GameObject* owned = Fill("Owned", card);
    Panel(Box("Icon", owned, {-400, 0}, {130, 130}), Color::white());
    Label(Box("Name", owned, {-40, 45}, {520, 60}), 40, engine::TextAnchor::MiddleLeft, Color::white(),
          engine::FontStyle::Bold);
    StatRow(owned, kind, -300, -35);
    GameObject* state = Box("State", owned, {345, 0}, {230, 110});
    Pressable(state, kAction);
    Label(Box("Label", state, {0, 0}, {210, 90}), 32, engine::TextAnchor::MiddleCenter, Color::white(),
          engine::FontStyle::Bold);
    GameObject* dot = Dot(state, {105, 45});

    GameObject* empty = Fill("Empty", card);
    Panel(empty, kEmpty);
    // A faded picture of what the slot takes.
    Panel(Box("Outline", empty, {-400, 0}, {130, 130}), Color::FromBytes(255, 255, 255, 60))->sprite =
        CatalogueIcon::Paint(KindPicture(kind));
    GameObject* buy = Box("Buy", empty, {345, 0}, {230, 110});
    Pressable(buy, kAction);
    Caption(Box("Label", buy, {0, 0}, {210, 90}), "Buy", 36);
    GameObject* dot2 = Dot(buy, {105, 45});

    slotCard->SetViews(owned, empty);
    slotCard->SetDots(dot, dot2);
    card->SetActive(false);
    return card;
}

namespace {

GameObject* BuildUpgradeEntryTemplate(GameObject* parent, Kind kind) {
    GameObject* entry = Box("UpgradeEntry", parent, {0, 0}, {940, 230});
    entry->AddComponent<engine::LayoutElement>()->preferredHeight = 230;
    Panel(entry, kListCard);
    auto* gate = entry->AddComponent<ButtonInteractableThreshold>();

    Panel(Box("Icon", entry, {-390, 10}, {140, 140}), Color::white());
    Label(Box("Name", entry, {-50, 60}, {500, 60}), 40, engine::TextAnchor::MiddleLeft, Color::white(),
          engine::FontStyle::Bold);
    StatRow(entry, kind, -300, -25);
    GameObject* buy = Box("Buy", entry, {335, -10}, {240, 150});
    gate->button = Pressable(buy, kAction);
    Label(Box("Price", buy, {0, 28}, {220, 60}), 36, engine::TextAnchor::MiddleCenter, Color::white(),
          engine::FontStyle::Bold);
    Label(Box("Time", buy, {0, -38}, {220, 50}), 28, engine::TextAnchor::MiddleCenter, kPaleText);
    entry->SetActive(false);
    return entry;
}

}  // namespace

UpgradeScreenParts BuildUpgradeScreen(GameObject* parent, Kind kind) {
    static const char* names[] = {"GPUUpgradeScreen", "PowerSupplyUpgradeScreen", "CoolingUpgradeScreen"};
    GameObject* screen = Fill(names[static_cast<int>(kind)], parent);
    Panel(screen, kBackdrop, true);  // swallows taps meant for what lies behind
    GameObject* panel = Box("Panel", screen, {0, -40}, {1000, 1500});
    Panel(panel, kDeepPanel, true);

    GameObject* close = Box("Close", panel, {0, -680}, {400, 110});
    Pressable(close, kAction)->onClick.AddPersistentListener([] {
        if (EquipmentManager::instance) EquipmentManager::instance->CloseUpgradeTabs();
    });
    Caption(Box("Label", close, {0, 0}, {380, 90}), "Close", 36);

    GameObject* view = Box("ScrollView", panel, {0, 60}, {960, 1340});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    GameObject* viewport = Fill("Viewport", view);
    Panel(viewport, Color::clear(), true);  // a drag between entries still scrolls
    GameObject* content = GameObject::Create("Content", viewport);
    auto* rect = content->AddComponent<RectTransform>();
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 16;
    layout->padding = {10, 10, 10, 10};
    layout->childControlHeight = true;
    layout->childForceExpandHeight = false;
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rect;
    scroll->viewport = viewport->GetComponent<RectTransform>();

    BuildUpgradeEntryTemplate(content, kind);
    screen->SetActive(false);
    return {screen, content};
}

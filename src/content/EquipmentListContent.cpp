#include "content/EquipmentListContent.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/UiKit.h"
#include "economy/CatalogueIcon.h"
#include "economy/EquipmentCard.h"
#include "economy/EquipmentLayout.h"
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
const Color kLockBadge = Color::FromBytes(20, 24, 34);
const Color kLockText = Color::FromBytes(255, 196, 90);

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
        default: return {panel_kit::kMoneyCoin, "bolt:#f5d442", "flame:#f0703c"};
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
// at every second child after the name. Returns the labels.
std::vector<GameObject*> StatRow(GameObject* parent, Kind kind, float x, float y) {
    std::vector<GameObject*> labels;
    float at = x;
    for (const char* icon : StatIcons(kind)) {
        Panel(Box("StatIcon", parent, {at, y}, {36, 36}), Color::white())->sprite = CatalogueIcon::Paint(icon);
        GameObject* label = Box("Stat", parent, {at + 92, y}, {140, 50});
        Label(label, 28, engine::TextAnchor::MiddleLeft, kPaleText);
        labels.push_back(label);
        at += 180;
    }
    return labels;
}

// Stops the build when a part is not where the rig looks for it in the clones.
void ExpectAt(const GameObject* root, ChildPath path, const GameObject* part, const char* what) {
    if (path.In(root) != part)
        throw std::logic_error(root->name + ": the " + what + " is not at child " + path.ToString());
}

void ExpectStats(const GameObject* root, const std::array<ChildPath, 3>& paths,
                 const std::vector<GameObject*>& stats) {
    for (std::size_t s = 0; s < stats.size(); ++s) ExpectAt(root, paths[s], stats[s], "stat label");
}

// Why a locked entry can't be bought yet, in the words of its kind.
const char* LockReason(Kind kind) {
    switch (kind) {
        case Kind::PowerSupply: return "Needs this slot's previous power supply";
        case Kind::Cooler: return "Needs this slot's previous cooler";
        default: return "Needs this slot's previous card";
    }
}

}  // namespace

GameObject* BuildSlotCardTemplate(GameObject* cardParent, Kind kind) {
    GameObject* card = Box("SlotCard", cardParent, {0, 0}, {960, 200});
    card->AddComponent<engine::LayoutElement>()->preferredHeight = 200;
    Panel(card, kListCard);
    auto* slotCard = card->AddComponent<EquipmentCard>();

    GameObject* owned = Fill("Owned", card);
    GameObject* icon = Box("Icon", owned, {-400, 0}, {130, 130});
    Panel(icon, Color::white());
    GameObject* name = Box("Name", owned, {-40, 45}, {520, 60});
    Label(name, 40, engine::TextAnchor::MiddleLeft, Color::white(), engine::FontStyle::Bold);
    const std::vector<GameObject*> stats = StatRow(owned, kind, -300, -35);
    GameObject* state = Box("State", owned, {345, 0}, {230, 110});
    Pressable(state, kAction);
    GameObject* stateLabel = Box("Label", state, {0, 0}, {210, 90});
    Label(stateLabel, 32, engine::TextAnchor::MiddleCenter, Color::white(), engine::FontStyle::Bold);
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

    const equipment_layout::SlotCard layout = equipment_layout::SlotCardOf(kind);
    ExpectAt(card, layout.ownedView, owned, "owned view");
    ExpectAt(card, layout.emptyView, empty, "empty view");
    ExpectAt(card, layout.icon, icon, "icon");
    ExpectAt(card, layout.name, name, "name label");
    ExpectStats(card, layout.stats, stats);
    ExpectAt(card, layout.stateButton, state, "state button");
    ExpectAt(card, layout.stateLabel, stateLabel, "state label");
    ExpectAt(card, layout.stateDot, dot, "state button's dot");
    ExpectAt(card, layout.emptyButton, buy, "empty view's button");
    ExpectAt(card, layout.emptyDot, dot2, "empty view's dot");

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

    GameObject* icon = Box("Icon", entry, {-390, 10}, {140, 140});
    Panel(icon, Color::white());
    // Ends short of the padlock, where a name that starts at the right reaches.
    GameObject* name = Box("Name", entry, {-65, 60}, {470, 60});
    Label(name, 40, engine::TextAnchor::MiddleLeft, Color::white(), engine::FontStyle::Bold);
    const std::vector<GameObject*> stats = StatRow(entry, kind, -300, -25);
    GameObject* buy = Box("Buy", entry, {335, -10}, {240, 150});
    gate->button = Pressable(buy, kAction);
    GameObject* price = Box("Price", buy, {0, 28}, {220, 60});
    Label(price, 36, engine::TextAnchor::MiddleCenter, Color::white(), engine::FontStyle::Bold);
    GameObject* time = Box("Time", buy, {0, -38}, {220, 50});
    Label(time, 28, engine::TextAnchor::MiddleCenter, kPaleText);

    // The lock: a padlock badge on the buy button's corner and the reason
    // under the stats, so a locked entry never looks like one waiting for money.
    GameObject* lock = Fill("Lock", entry);
    GameObject* badge = Box("Padlock", lock, {225, 55}, {76, 76});
    Image* disc = Panel(badge, kLockBadge);
    disc->sprite = panel_kit::DiscSprite();
    Panel(Box("Picture", badge, {0, 2}, {50, 50}), Color::white())->sprite = CatalogueIcon::Paint("lock:#ffd34a");
    GameObject* reason = Box("Reason", lock, {-90, -82}, {580, 48});
    Caption(reason, LockReason(kind), 30, kLockText);
    reason->GetComponent<engine::Text>()->alignment = engine::TextAnchor::MiddleLeft;
    lock->SetActive(false);

    const equipment_layout::UpgradeEntry layout = equipment_layout::UpgradeEntryOf(kind);
    ExpectAt(entry, layout.icon, icon, "icon");
    ExpectAt(entry, layout.name, name, "name label");
    ExpectStats(entry, layout.stats, stats);
    ExpectAt(entry, layout.buyButton, buy, "buy button");
    ExpectAt(entry, layout.priceLabel, price, "price label");
    ExpectAt(entry, layout.timeLabel, time, "crafting time label");
    ExpectAt(entry, layout.lock, lock, "lock");
    ExpectAt(entry, layout.lockIcon, badge, "padlock");
    ExpectAt(entry, layout.lockReason, reason, "lock's reason");

    entry->SetActive(false);
    return entry;
}

}  // namespace

UpgradeScreenParts BuildUpgradeScreen(GameObject* parent, Kind kind) {
    static const char* names[] = {"GPUUpgradeScreen", "PowerSupplyUpgradeScreen", "CoolingUpgradeScreen"};
    GameObject* screen = Fill(names[static_cast<int>(kind)], parent);
    Panel(screen, kBackdrop, true);  // swallows taps meant for what lies behind
    // From a fixed distance below the top down to just above the bottom bar:
    // the close button stays clear of the bar on a short screen, and the first
    // entry keeps the height of the purchase list's first card, where the
    // tutorial's arrow points at both buy buttons.
    GameObject* panel = Fill("Panel", screen, {40, 30}, {40, 220});
    Panel(panel, kDeepPanel, true);

    GameObject* close = Box("Close", panel, {0, 70}, {400, 110}, {0.5f, 0.0f});
    Pressable(close, kAction)->onClick.AddPersistentListener([] {
        if (EquipmentManager::instance) EquipmentManager::instance->CloseUpgradeTabs();
    });
    Caption(Box("Label", close, {0, 0}, {380, 90}), "Close", 36);

    GameObject* view = Fill("ScrollView", panel, {20, 140}, {20, 20});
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
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rect;
    scroll->viewport = viewport->GetComponent<RectTransform>();

    BuildUpgradeEntryTemplate(content, kind);
    screen->SetActive(false);
    return {screen, content};
}

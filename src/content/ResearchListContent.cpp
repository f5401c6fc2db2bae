#include "content/ResearchListContent.h"

#include <string>

#include "content/UiKit.h"
#include "economy/CatalogueIcon.h"
#include "platform/gui/Color.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "ui/AutoClickButton.h"
#include "ui/ButtonInteractableThreshold.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;

namespace {

using panel_kit::Box;
using panel_kit::kAction;
using panel_kit::kDeepPanel;
using panel_kit::kListCard;
using panel_kit::kMoney;
using panel_kit::kPaleText;
using panel_kit::Label;
using panel_kit::Panel;

// A picture painted in code, in its own colours.
void Icon(GameObject* o, const char* description) {
    Image* image = Panel(o, Color::white());
    image->sprite = CatalogueIcon::Paint(description);
    image->raycastTarget = false;
}

void BuildTierHeader(GameObject* parent) {
    GameObject* header = Box("TierHeader", parent, {0, 0}, {960, 110});
    Panel(header, kDeepPanel);
    // Clear of the lock box: a right-to-left title starts at the box's right edge.
    Label(Box("Title", header, {-220, 0}, {480, 90}), 44, engine::TextAnchor::MiddleLeft, Color::white(),
          engine::FontStyle::Bold);
    GameObject* lock = Box("Lock", header, {250, 0}, {420, 80});
    Panel(lock, Color::FromBytes(120, 40, 45));
    Label(Box("Missing", lock, {0, 0}, {400, 70}), 32, engine::TextAnchor::MiddleCenter);
}

void BuildItem(GameObject* parent) {
    GameObject* item = Box("ResearchItem", parent, {0, 0}, {960, 240});
    Panel(item, kListCard);
    auto* gate = item->AddComponent<ButtonInteractableThreshold>();

    // 0: the hold-to-repeat buy button with its label and its price.
    GameObject* buy = Box("Buy", item, {330, -40}, {260, 120});
    auto* face = Panel(buy, kAction);
    auto* button = buy->AddComponent<AutoClickButton>();
    button->image = face;
    button->normalColor = kAction;
    button->pressedColor = Color::FromBytes(40, 105, 160);
    button->disabledColor = Color::FromBytes(90, 98, 112);
    Label(Box("Label", buy, {0, 28}, {240, 50}), 30, engine::TextAnchor::MiddleCenter, Color::white(),
          engine::FontStyle::Bold);
    GameObject* price = Box("Price", buy, {16, -24}, {200, 50});
    Label(price, 30, engine::TextAnchor::MiddleCenter);
    Icon(Box("MoneyIcon", price, {-112, 0}, {36, 36}), panel_kit::kMoneyCoin);
    Icon(Box("GoldIcon", price, {-112, 0}, {36, 36}), panel_kit::kGoldCoin);
    gate->autoClickButton = button;

    // 1 to 3: picture, title and description.
    Panel(Box("Icon", item, {-390, 20}, {140, 140}), Color::white())->raycastTarget = false;
    // The texts and the bar end left of the buy button (x from 200).
    Label(Box("Title", item, {-60, 70}, {480, 60}), 40, engine::TextAnchor::MiddleLeft, Color::white(),
          engine::FontStyle::Bold);
    Label(Box("Description", item, {-60, -15}, {480, 110}), 30, engine::TextAnchor::UpperLeft, kPaleText);
    // 4: the level, 5: the mark of the highest level, 6: the progress bar.
    GameObject* level = Box("Level", item, {-390, -80}, {140, 50});
    Label(Box("LevelText", level, {0, 0}, {140, 50}), 32, engine::TextAnchor::MiddleCenter, kPaleText);
    Icon(Box("Maxed", item, {330, -40}, {120, 120}), "check:#f5c432");
    GameObject* progress = Box("Progress", item, {-60, -95}, {480, 20});
    Panel(progress, kDeepPanel)->raycastTarget = false;
    GameObject* bar = Box("Bar", progress, {-240, 0}, {480, 20});
    bar->GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};  // shrinks toward the left end
    Panel(bar, kMoney)->raycastTarget = false;
}

}  // namespace

void BuildResearchList(GameObject* parent) {
    BuildTierHeader(parent);
    BuildItem(parent);
}

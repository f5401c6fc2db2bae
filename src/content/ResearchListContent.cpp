#include "content/ResearchListContent.h"

#include <string>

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
using engine::Text;

namespace {

// An element at `position` (its centre, in the parent's units, from the parent's centre).
GameObject* Element(const char* name, GameObject* parent, glm::vec2 position, glm::vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return o;
}

Image* Panel(GameObject* o, Color color) {
    auto* image = o->AddComponent<Image>();
    image->color = color;
    return image;
}

// A picture painted in code, in its own colours.
void Icon(GameObject* o, const char* description) {
    Image* image = Panel(o, Color::white());
    image->sprite = CatalogueIcon::Paint(description);
    image->raycastTarget = false;
}

Text* Label(GameObject* o, int fontSize, engine::TextAnchor alignment, Color color = Color::white(),
            engine::FontStyle style = engine::FontStyle::Normal) {
    auto* text = o->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->color = color;
    text->fontStyle = style;
    // The longest translations shrink to their rectangle instead of being cut.
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = fontSize;
    text->raycastTarget = false;
    return text;
}

const Color kCard = Color::FromBytes(38, 46, 61);
const Color kHeader = Color::FromBytes(24, 30, 41);
const Color kMuted = Color::FromBytes(170, 182, 200);
const Color kBuy = Color::FromBytes(54, 140, 207);
const Color kMoney = Color::FromBytes(95, 200, 90);

void BuildTierHeader(GameObject* parent) {
    GameObject* header = Element("TierHeader", parent, {0, 0}, {960, 110});
    Panel(header, kHeader);
    Label(Element("Title", header, {-200, 0}, {520, 90}), 44, engine::TextAnchor::MiddleLeft, Color::white(),
          engine::FontStyle::Bold);
    GameObject* lock = Element("Lock", header, {250, 0}, {420, 80});
    Panel(lock, Color::FromBytes(120, 40, 45));
    Label(Element("Missing", lock, {0, 0}, {400, 70}), 32, engine::TextAnchor::MiddleCenter);
}

void BuildItem(GameObject* parent) {
    GameObject* item = Element("ResearchItem", parent, {0, 0}, {960, 240});
    Panel(item, kCard);
    auto* gate = item->AddComponent<ButtonInteractableThreshold>();

    // 0: the hold-to-repeat buy button with its label and its price.
    GameObject* buy = Element("Buy", item, {330, -40}, {260, 120});
    auto* face = Panel(buy, kBuy);
    auto* button = buy->AddComponent<AutoClickButton>();
    button->image = face;
    button->normalColor = kBuy;
    button->pressedColor = Color::FromBytes(40, 105, 160);
    button->disabledColor = Color::FromBytes(90, 98, 112);
    Label(Element("Label", buy, {0, 28}, {240, 50}), 30, engine::TextAnchor::MiddleCenter, Color::white(),
          engine::FontStyle::Bold);
    GameObject* price = Element("Price", buy, {16, -24}, {200, 50});
    Label(price, 30, engine::TextAnchor::MiddleCenter);
    Icon(Element("MoneyIcon", price, {-112, 0}, {36, 36}), "coin:#5fc85a");
    Icon(Element("GoldIcon", price, {-112, 0}, {36, 36}), "coin:#f5c432");
    gate->autoClickButton = button;

    // 1 to 3: picture, title and description.
    Panel(Element("Icon", item, {-390, 20}, {140, 140}), Color::white())->raycastTarget = false;
    // The texts and the bar end left of the buy button (x from 200).
    Label(Element("Title", item, {-60, 70}, {480, 60}), 40, engine::TextAnchor::MiddleLeft, Color::white(),
          engine::FontStyle::Bold);
    Label(Element("Description", item, {-60, -15}, {480, 110}), 30, engine::TextAnchor::UpperLeft, kMuted);
    // 4: the level, 5: the mark of the highest level, 6: the progress bar.
    GameObject* level = Element("Level", item, {-390, -80}, {140, 50});
    Label(Element("LevelText", level, {0, 0}, {140, 50}), 32, engine::TextAnchor::MiddleCenter, kMuted);
    Icon(Element("Maxed", item, {330, -40}, {120, 120}), "check:#f5c432");
    GameObject* progress = Element("Progress", item, {-60, -95}, {480, 20});
    Panel(progress, kHeader)->raycastTarget = false;
    GameObject* bar = Element("Bar", progress, {-240, 0}, {480, 20});
    bar->GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};  // shrinks toward the left end
    Panel(bar, kMoney)->raycastTarget = false;
}

}  // namespace

void BuildResearchList(GameObject* parent) {
    BuildTierHeader(parent);
    BuildItem(parent);
}

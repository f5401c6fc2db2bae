/*
 * Builds the room's touch background, its bonus lights and the popups that show earned amounts, as
 * scene objects wired by reference into the components that use them. The bonus light and both
 * popups are made once as inactive templates under the caller's templates object, and their users
 * receive pointers to them. Popups draw on a canvas of their own, while the touch background joins
 * the canvas passed in. BuildAmountPopups has to run before BuildScreens, because BuildHome copies
 * the cash popup and its layer from the UIManager into the energy button.
 */
#include "content/RoomInputContent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "content/UiKit.h"
#include "platform/Texture.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Color.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/Text.h"
#include "platform/render/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "ui/BackgroundButton.h"
#include "ui/ExtraMoney.h"
#include "ui/UIManager.h"
#include "ui/WarningLight.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

namespace {

// Above the screens and their dialogs.
constexpr int kPopupLayerOrder = 50;

// Shared by the glow's surface, its emission and the point light, so the lamp matches the light it
// casts.
const Color kLamp = Color::FromBytes(255, 70, 50);

// A coin of `color` with a darker rim. The colour lives in the pixels: the
// popup paints its icon white while it fades.
std::shared_ptr<engine::Sprite> CoinSprite(Color color) {
    constexpr int kSize = 64;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    const float half = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance from the pixel's centre, hence the half: columns 31 and 32 lie 0.5 either
            // side of the middle, which keeps the coin symmetrical.
            const float d = std::hypot(x + 0.5f - half, y + 0.5f - half);
            // The rim starts at 0.78 of the radius, about 25 of 32 pixels, and has 70% of the
            // face's brightness.
            const float shade = d > half * 0.78f ? 0.7f : 1.0f;
            std::uint8_t* p = &texture->pixels[4 * (y * kSize + x)];
            p[0] = static_cast<std::uint8_t>(color.r * shade * 255.0f);
            p[1] = static_cast<std::uint8_t>(color.g * shade * 255.0f);
            p[2] = static_cast<std::uint8_t>(color.b * shade * 255.0f);
            // Alpha falls to zero over the last pixel of the radius, smoothing the edge: d = 31.4
            // gives 0.6, stored as 153. The clamp also keeps the corners, where half - d is
            // negative, within a byte's range.
            p[3] = static_cast<std::uint8_t>(std::clamp(half - d, 0.0f, 1.0f) * 255.0f);
        }
    texture->Apply();
    return engine::Sprite::Create(texture);
}

// A popup template: an icon at child 0 and the amount label at child 1,
// centred on its world position.
GameObject* BuildPopup(const char* name, GameObject* parent, Color iconColor, Color textColor) {
    GameObject* popup = panel_kit::Box(name, parent, {0.0f, 0.0f}, {320.0f, 90.0f}, {0.0f, 0.0f});
    auto* extra = popup->AddComponent<ExtraMoney>();

    GameObject* icon = panel_kit::Box("Icon", popup, {-110.0f, 0.0f}, {64.0f, 64.0f});
    auto* image = icon->AddComponent<engine::Image>();
    image->sprite = CoinSprite(iconColor);
    image->raycastTarget = false;

    // The label spans x from -70 to 150 and the icon ends at -78, so 8 units separate them inside
    // the 320-wide box.
    GameObject* label = panel_kit::Box("Amount", popup, {40.0f, 0.0f}, {220.0f, 80.0f});
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 48;
    text->fontStyle = engine::FontStyle::Bold;
    text->alignment = engine::TextAnchor::MiddleLeft;
    // An amount wider than the 220-unit box runs on to the right instead of wrapping.
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    text->color = textColor;
    text->raycastTarget = false;

    extra->moneyImage = image;
    extra->moneyText = text;
    popup->SetActive(false);
    return popup;
}

}  // namespace

GameObject* BuildBonusLight(GameObject* parent) {
    GameObject* root = GameObject::Create("BonusLight", parent);
    engine::ModelBuilder model(root);
    engine::Material glow;
    glow.color = kLamp;
    glow.emissionColor = kLamp;
    // Added before the sparks object, since the child order is part of the layout the header
    // promises.
    GameObject* lamp =
        model.Add("Glow", engine::Mesh::Sphere(0.5f), glow, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.35f));

    GameObject* sparksObject = GameObject::Create("Sparks", root);
    auto* sparks = sparksObject->AddComponent<engine::ParticleSystem>();
    sparks->shape = engine::ParticleShape::Sphere;
    // At 12 a second, each living 0.8 seconds, about ten sparks are alive at once.
    sparks->emissionRate = 12.0f;
    sparks->startSpeed = 0.6f;
    sparks->startSize = 0.05f;
    sparks->startLifetime = 0.8f;
    sparks->startColor = Color::FromBytes(255, 180, 90);

    // Generous for a finger: a little larger than the lamp.
    auto* collider = root->AddComponent<engine::BoxCollider>();
    // The root keeps its own scale, so the glow's 0.35 doesn't shrink this box.
    collider->size = glm::vec3(0.6f);
    auto* light = root->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->color = kLamp;
    light->intensity = 2.0f;
    light->range = 3.0f;

    auto* warning = root->AddComponent<WarningLight>();
    warning->lightObject = lamp;
    warning->lightParticles.emplace_back(sparks);
    warning->light = light;
    return root;
}

BackgroundButton* BuildRoomInput(GameObject* canvas, engine::EventSystem* events, GameObject* panAnchor,
                                 GameObject* room, GameObject* templates) {
    // First among the canvas's children: drawn below everything, hit by nothing.
    GameObject* background = panel_kit::Fill("Background", canvas);
    // Moves it ahead of children the canvas already has, so this also works after the screens are
    // built.
    background->SetSiblingIndex(0);
    auto* input = background->AddComponent<BackgroundButton>();
    // Without an event system the background is still built, but isn't registered to receive
    // touches that miss the GUI.
    if (events) events->background = background;
    input->cameraPanningAnchor = panAnchor;

    GameObject* places = GameObject::Create("BonusLightPlaces", room);
    for (std::size_t i = 0; i < kBonusLightPlaces.size(); ++i) {
        GameObject* place = GameObject::Create("Place" + std::to_string(i), places);
        // Relative to the room, as the holder object is left at its default position.
        place->transform.localPosition = kBonusLightPlaces[i];
        input->warningLightAnchors.emplace_back(place);
    }

    GameObject* light = BuildBonusLight(templates);
    light->SetActive(false);
    input->warningLightPrefab = light;
    return input;
}

void BuildAmountPopups(GameObject* templates, UIManager* ui) {
    // No scaler: a popup's world position is its screen position in pixels.
    GameObject* layer = GameObject::Create("PopupLayer");
    layer->AddComponent<RectTransform>();
    // The screens' canvas sets no sorting order, so this explicit one lifts popups over it.
    layer->AddComponent<engine::Canvas>()->sortingOrder = kPopupLayerOrder;
    ui->cashShowerParent = layer;
    ui->cashShowerPrefab = BuildPopup("CashPopup", templates, panel_kit::kMoney, Color::white());
    ui->goldShowerPrefab = BuildPopup("GoldPopup", templates, panel_kit::kGold, Color::white());
}

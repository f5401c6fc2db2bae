#include "content/ScreensContent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/UiKit.h"
#include "platform/Texture.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Color.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "services/AdButtonReadyToggle.h"
#include "ui/AdPlayingPanel.h"
#include "ui/EnergyButton.h"
#include "ui/TopButtonsLayout.h"
#include "ui/UIManager.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Sprite;

namespace {

constexpr float kWidth = 1080.0f;
constexpr float kHeight = 2340.0f;
constexpr float kBarHeight = 220.0f;
constexpr float kTopRowHeight = 170.0f;

using namespace panel_kit;

// --- the tab and button icons ---

bool InPolygon(const std::vector<glm::vec2>& poly, float x, float y) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec2 a = poly[i], b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

bool InBox(float x, float y, float x0, float y0, float x1, float y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

struct Icons {
    std::shared_ptr<Sprite> home, crafting, upgrade, shop, bolt, battery;

    Icons() {
        home = ShapeSprite(96, [](float x, float y) {
            return InPolygon({{0.1f, 0.5f}, {0.5f, 0.88f}, {0.9f, 0.5f}}, x, y) ||
                   (InBox(x, y, 0.2f, 0.12f, 0.8f, 0.52f) && !InBox(x, y, 0.42f, 0.12f, 0.58f, 0.36f));
        });
        crafting = ShapeSprite(96, [](float x, float y) {  // a hammer
            return InPolygon({{0.18f, 0.26f}, {0.28f, 0.16f}, {0.62f, 0.5f}, {0.52f, 0.6f}}, x, y) ||
                   InPolygon({{0.38f, 0.7f}, {0.62f, 0.94f}, {0.9f, 0.66f}, {0.66f, 0.42f}}, x, y);
        });
        upgrade = ShapeSprite(96, [](float x, float y) {  // an arrow up
            return InPolygon({{0.14f, 0.5f}, {0.5f, 0.9f}, {0.86f, 0.5f}}, x, y) ||
                   InBox(x, y, 0.36f, 0.1f, 0.64f, 0.52f);
        });
        shop = ShapeSprite(96, [](float x, float y) {  // a basket
            return InPolygon({{0.1f, 0.6f}, {0.9f, 0.6f}, {0.78f, 0.14f}, {0.22f, 0.14f}}, x, y) ||
                   (std::hypot(x - 0.5f, y - 0.6f) <= 0.3f && std::hypot(x - 0.5f, y - 0.6f) >= 0.22f && y > 0.6f);
        });
        bolt = ShapeSprite(128, [](float x, float y) {
            return InPolygon({{0.58f, 0.95f},
                              {0.22f, 0.45f},
                              {0.48f, 0.45f},
                              {0.4f, 0.05f},
                              {0.8f, 0.58f},
                              {0.53f, 0.58f}},
                             x, y);
        });
        battery = ShapeSprite(64, [](float x, float y) {
            return (InBox(x, y, 0.08f, 0.25f, 0.84f, 0.75f) && !InBox(x, y, 0.16f, 0.33f, 0.76f, 0.67f)) ||
                   InBox(x, y, 0.84f, 0.4f, 0.94f, 0.6f) || InBox(x, y, 0.22f, 0.39f, 0.5f, 0.61f);
        });
    }
};

// A white band that is solid at its right end and fades out toward its left
// end and its top and bottom edges: a shade behind a caption of any length
// that runs leftward from the right.
std::shared_ptr<Sprite> RightShadeSprite() {
    constexpr int kW = 64, kH = 16;
    auto texture = std::make_shared<engine::Texture2D>(kW, kH);
    const auto smooth = [](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float across = (static_cast<float>(x) + 0.5f) / kW;
            const float up = (static_cast<float>(y) + 0.5f) / kH;
            const float a = smooth(across / 0.5f) * smooth(std::min(up, 1.0f - up) / 0.3f);
            std::uint8_t* p = &texture->pixels[4 * (y * kW + x)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    texture->Apply();
    return Sprite::Create(texture);
}

// --- element helpers ---

// A picture that lets taps through to what lies under it.
Image* Decal(GameObject* o, const std::shared_ptr<Sprite>& sprite, Color color) {
    Image* image = Picture(o, sprite, color);
    image->raycastTarget = false;
    return image;
}

GameObject* Dot(const std::string& name, GameObject* parent, glm::vec2 centre, Color color) {
    GameObject* dot = Box(name, parent, centre, {40, 40}, {1.0f, 1.0f});
    Decal(dot, DiscSprite(), color);
    dot->SetActive(false);
    return dot;
}

// A hidden popup of the kit whose panel (child 0) holds a title, a message
// and a close button.
GameObject* Popup(const std::string& name, GameObject* parent, const std::string& title, const std::string& message,
                  float panelHeight, std::function<void()> onClose) {
    GameObject* popup = panel_kit::Popup(name, parent, {900, panelHeight});
    GameObject* panel = popup->GetChild(0);
    const float top = panelHeight * 0.5f;
    Caption(Box("Title", panel, {0, top - 90}, {780, 100}), title, 64, Color::white(), engine::FontStyle::Bold);
    Caption(Box("Message", panel, {0, top - 250}, {780, 180}), message, 40, kPaleText);
    PillButton("Close", panel, {0, -top + 100}, {420, 120}, "CLOSE", kQuiet, std::move(onClose));
    return popup;
}

// A ring that fills clockwise from the top by a share.
Image* Ring(GameObject* o, Color color) {
    Image* ring = Decal(o, RingSprite(), color);
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = static_cast<int>(Image::Origin360::Top);
    return ring;
}

// A round button with an icon.
GameObject* RoundButton(const std::string& name, GameObject* parent, glm::vec2 centre, float size, Color face,
                        const std::shared_ptr<Sprite>& icon, Color iconColor, std::function<void()> onClick) {
    GameObject* o = Box(name, parent, centre, {size, size}, {1.0f, 1.0f});
    Picture(o, DiscSprite(), face);
    Clickable(o, std::move(onClick));
    Decal(Box("Icon", o, {0, 0}, {size * 0.6f, size * 0.6f}), icon, iconColor);
    return o;
}

// --- the parts ---

void BuildHome(GameObject* screens, UIManager* ui, const Icons& s) {
    GameObject* home = Fill("Home", screens);

    // The energy button, low in the middle: rings (child 0), face (1), battery (2).
    GameObject* button = Box("EnergyButton", home, {0, 330}, {400, 400}, {0.5f, 0.0f});
    Picture(button, DiscSprite(), kBar);
    auto* energy = button->AddComponent<EnergyButton>();
    GameObject* rings = Fill("Rings", button);
    Image* energyRing = Ring(Fill("EnergyRing", rings, {6, 6}, {6, 6}), kEnergy);
    GameObject* face = Box("Face", button, {0, 30}, {300, 300});
    Decal(face, DiscSprite(), kRaised);
    Decal(Box("Bolt", face, {0, 0}, {190, 190}), s.bolt, kEnergy);
    GameObject* battery = Box("Battery", button, {0, -250}, {360, 56});
    Card(battery, kBar)->raycastTarget = false;
    GameObject* fill = Fill("Fill", battery, {70, 12}, {12, 12});
    fill->GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};  // shrinks toward its left end
    Image* bar = Panel(fill, kReady);
    bar->raycastTarget = false;
    Image* icon = Decal(Box("Icon", battery, {-145, 0}, {56, 56}), s.battery, kReady);
    energy->cashShowerPrefab = ui->cashShowerPrefab;
    energy->cashShowerParent = ui->cashShowerParent;
    ui->energyButton = energy;
    ui->energyCircleBar = energyRing;
    ui->batteryBar = bar;
    ui->batteryIcon = icon;

    // The multiplier, while it is above 1: under the top bar, in the middle,
    // where neither the racks nor the crafter and its controls are.
    GameObject* multiplier = Box("Multiplier", home, {0, -345}, {360, 110}, {0.5f, 1.0f});
    Card(multiplier, kPanel)->raycastTarget = false;
    ui->energyMultiplierText =
        Caption(Fill("Value", multiplier), "1.00x", 64, kEnergy, engine::FontStyle::Bold, Words::AsGiven);
    ui->energyMultiplierObject = multiplier;
    multiplier->SetActive(false);

    // The boost and free-gold offers, at the right edge under the top bar.
    GameObject* boost = RoundButton("BoostButton", home, {-100, -420}, 150, kRaised, s.bolt, kBoost,
                                    [] { UIManager::instance->OpenBoostUI(); });
    // The boost's remaining share, round the button.
    ui->boostCircleBar = Ring(Fill("BoostBar", boost, {-16, -16}, {-16, -16}), kBoost);
    ui->freeGoldButton = RoundButton("FreeGoldButton", home, {-100, -610}, 150, kGold, DiscSprite(), kAd,
                                     [] { UIManager::instance->OpenGoldUI(); });
    // The caption runs leftward from just inside the screen's right edge: the
    // button sits too close to that edge for long translations centred under it.
    constexpr float kCaptionWidth = 440.0f;
    const float captionRight = 100.0f - 12.0f;  // the screen's edge is 100 right of the button's centre
    // A shade behind it keeps it readable over the room, whose bright TV
    // stands right behind it in the crafting views.
    constexpr float kShadeWidth = kCaptionWidth + 12;  // out to the screen's edge
    Decal(Box("Shade", ui->freeGoldButton.Get(), {100.0f - kShadeWidth * 0.5f, -100}, {kShadeWidth, 60}),
          RightShadeSprite(), Color{kBar.r, kBar.g, kBar.b, 0.85f});
    Caption(Box("Label", ui->freeGoldButton.Get(), {captionRight - kCaptionWidth * 0.5f, -100}, {kCaptionWidth, 56}),
            "FREE GOLD", 34, kGold, engine::FontStyle::Bold, Words::Translated, engine::TextAnchor::MiddleRight);
    ui->freeGoldButton->SetActive(false);
}

// A band across the whole width of `parent`, `height` tall, its lower edge
// `bottom` above the parent's: it keeps its place over the bottom bar
// whatever the screen's height.
GameObject* BottomBand(const std::string& name, GameObject* parent, float bottom, float height) {
    GameObject* band = Fill(name, parent);
    auto* rect = band->GetComponent<RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {0.0f, height};
    rect->SetAnchoredPosition({0.0f, bottom});
    return band;
}

void BuildCrafting(GameObject* screens, UIManager* ui) {
    GameObject* crafting = Fill("Crafting", screens);
    BottomBand("SlotButtons", crafting, 0, 360);
    // The selected slot's controls, centred 600 above the bar: clear of the
    // slot buttons below and, on a 9:16 screen, of the selected station.
    BottomBand("Panel", crafting, 290, 620);
    ui->craftingButtons = crafting;
    crafting->SetActive(false);
}

// One sub-tab: its panel with a row of the four sub-tab buttons (its own
// button shown selected) and the list its entries go into.
GameObject* SubTab(const std::string& name, int index, GameObject* upgrade, const Icons& s) {
    static const char* const kNames[] = {"Research", "GPU", "PowerSupply", "Cooling"};
    static const char* const kKeys[] = {"RESEARCH", "GPU", "POWER", "COOLING"};
    const std::shared_ptr<Sprite> icons[] = {s.upgrade, s.crafting, s.bolt, RingSprite()};
    GameObject* panel = Fill(name, upgrade);
    // Narrow gaps and rims leave the labels most of a quarter of the width:
    // the longest translations ("REFROIDISSEMENT") are single words.
    constexpr float kRowWidth = kWidth - 24, kGap = 8, kRim = 6;
    GameObject* rowObject =
        Box("TopButtons", panel, {0, -kTopRowHeight * 0.5f - 20}, {kRowWidth, kTopRowHeight}, {0.5f, 1.0f});
    auto* row = rowObject->AddComponent<TopButtonsLayout>();
    const float w = kRowWidth / 4.0f;
    for (int i = 0; i < 4; ++i) {
        GameObject* b = Box(kNames[i], rowObject, {w * (i + 0.5f), 0}, {w - kGap, kTopRowHeight - 20}, {0.0f, 0.5f});
        row->buttons.push_back(Card(b, kPanel));
        Clickable(b, [i] { UIManager::instance->SwitchUpgradeTab(i); });
        GameObject* inside = Fill("Inside", b, {kRim, kRim}, {kRim, kRim});
        // The face takes the taps: the row's styling turns off the background
        // image of every button but the selected one.
        Image* face = Card(inside, kPanel);
        row->buttonInsides.push_back(face);
        Image* icon = Decal(Box("Icon", inside, {0, 28}, {60, 60}), icons[i], Color::white());
        row->buttonIcons.push_back(icon);
        Caption(Box("Label", inside, {0, -38}, {w - kGap - 2 * kRim - 8, 44}), kKeys[i], 30, Color::white(),
                engine::FontStyle::Bold);
    }
    row->selectedButtonColor = kAction;
    row->normalButtonColor = kPanel;
    row->selectedIconColor = Color::white();
    row->normalIconColor = kRaised;
    row->selectedButton = index;
    GameObject* const buttons[] = {rowObject->GetChild(0), rowObject->GetChild(1), rowObject->GetChild(2),
                                   rowObject->GetChild(3)};
    row->upgradeGreen = Dot("GreenDot", buttons[0], {-14, -14}, kReady);
    row->gpuGreen = Dot("GreenDot", buttons[1], {-14, -14}, kReady);
    row->powerGreen = Dot("GreenDot", buttons[2], {-14, -14}, kReady);
    row->powerRed = Dot("RedDot", buttons[2], {-64, -14}, kAlert);
    row->coolingGreen = Dot("GreenDot", buttons[3], {-14, -14}, kReady);
    row->coolingRed = Dot("RedDot", buttons[3], {-64, -14}, kAlert);
    row->OnValidate();
    Fill("List", panel, {20, 20}, {20, kTopRowHeight + 40});
    panel->SetActive(false);
    return panel;
}

void BuildUpgrade(GameObject* screens, UIManager* ui, const Icons& s) {
    GameObject* upgrade = Fill("Upgrade", screens, {0, 0}, {0, 260});
    Card(upgrade, kTabGround);
    ui->upgradeTabParent = upgrade;
    ui->researchTab = SubTab("Research", 0, upgrade, s);
    ui->gpuTab = SubTab("GPU", 1, upgrade, s);
    ui->powerSupplyTab = SubTab("PowerSupply", 2, upgrade, s);
    ui->coolingTab = SubTab("Cooling", 3, upgrade, s);
    Fill("Screens", upgrade);
    upgrade->SetActive(false);
}

void BuildShop(GameObject* screens, UIManager* ui) {
    GameObject* shop = Fill("Shop", screens, {0, 0}, {0, 260});
    Card(shop, kTabGround);
    GameObject* pages = Box("Pages", shop, {0, -100}, {kWidth - 40, 150}, {0.5f, 1.0f});
    PillButton("Normal", pages, {-260, 0}, {500, 130}, "SHOP", kRaised,
               [] { UIManager::instance->SwitchShopTab(0); });
    PillButton("Prestige", pages, {260, 0}, {500, 130}, "SPECIAL", kRaised,
               [] { UIManager::instance->SwitchShopTab(1); });
    // Each page lights its own button from above, so the lit one follows the page shown.
    const auto lit = [](GameObject* page, float x, const char* key) {
        GameObject* o = Box("Selected", page, {x, 100}, {500, 130}, {0.5f, 1.0f});
        Card(o, kAction)->raycastTarget = false;
        Caption(Box("Label", o, {0, 0}, {464, 110}), key, 46, Color::white(), engine::FontStyle::Bold);
    };

    GameObject* normal = Fill("Normal", shop, {20, 20}, {20, 200});
    GameObject* scroll = Fill("Scroll", normal);
    GameObject* viewport = Fill("Viewport", scroll);
    viewport->GetComponent<RectTransform>()->clipChildren = true;
    Panel(viewport, Color::clear());  // catches drags anywhere in the view
    GameObject* content = GameObject::Create("Content", viewport);
    auto* contentRect = content->AddComponent<RectTransform>();
    contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect->pivot = {0.5f, 1.0f};
    contentRect->sizeDelta = {0.0f, 2600.0f};
    contentRect->SetAnchoredPosition({0.0f, 0.0f});
    auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
    scrollRect->viewport = viewport->GetComponent<RectTransform>();
    scrollRect->content = contentRect;
    ui->shopScrollRect = scrollRect;
    ui->normalShopTab = normal;
    lit(normal, -260, "SHOP");

    GameObject* prestige = Fill("Prestige", shop, {20, 20}, {20, 200});
    Fill("Content", prestige);
    lit(prestige, 260, "SPECIAL");
    Caption(Box("Soon", prestige, {0, -200}, {kWidth - 120, 120}, {0.5f, 1.0f}), "More offers are coming soon.", 44,
            kPaleText);
    prestige->SetActive(false);
    ui->prestigeTab = prestige;
    ui->shopParent = shop;
    shop->SetActive(false);
}

void BuildBottomBar(GameObject* canvas, UIManager* ui, const Icons& s) {
    GameObject* bar = GameObject::Create("BottomBar", canvas);
    auto* rect = bar->AddComponent<RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {0.0f, kBarHeight};
    rect->SetAnchoredPosition({0.0f, 0.0f});
    Panel(bar, kBar);
    ui->bottomBar = rect;

    struct Tab {
        const char* name;
        const char* key;
        std::shared_ptr<Sprite> icon;
        engine::Ref<Image>* image;
    };
    const Tab tabs[] = {{"Home", "HOME", s.home, &ui->homeImage},
                        {"Crafting", "CRAFTING", s.crafting, &ui->craftingImage},
                        {"Upgrade", "UPGRADE", s.upgrade, &ui->upgradeImage},
                        {"Shop", "SHOP", s.shop, &ui->shopImage}};
    for (int i = 0; i < 4; ++i) {
        GameObject* tab = GameObject::Create(tabs[i].name, bar);
        auto* tabRect = tab->AddComponent<RectTransform>();
        tabRect->SetAnchors({i / 4.0f, 0.0f}, {(i + 1) / 4.0f, 1.0f});
        tabRect->SetOffsetMin({6, 6});
        tabRect->SetOffsetMax({-6, -6});
        Panel(tab, Color::clear());
        Clickable(tab, [i] { UIManager::instance->SwitchTab(i); });
        // Pinned to the top, so a bar raised above a home indicator keeps them in place.
        Image* icon = Decal(Box("Icon", tab, {0, -70}, {96, 96}, {0.5f, 1.0f}), tabs[i].icon, Color::white());
        *tabs[i].image = icon;
        Caption(Box("Label", tab, {0, -165}, {250, 56}, {0.5f, 1.0f}), tabs[i].key, 34, kPaleText,
                engine::FontStyle::Bold);
    }
    ui->craftingRedDot = Dot("RedDot", bar->GetChild(1), {-60, -30}, kAlert);
    ui->gpuGreenDot = Dot("GreenDot", bar->GetChild(2), {-60, -30}, kReady);
    ui->upgradeRedDot = Dot("RedDot", bar->GetChild(2), {-110, -30}, kAlert);
}

void BuildPopups(GameObject* canvas, UIManager* ui) {
    GameObject* popups = Fill("Popups", canvas);
    ui->craftFullScreen = Popup("CraftFull", popups, "CRAFTER FULL",
                                "All crafting slots are busy. Collect a finished item or wait for a craft to end.",
                                640, [] { UIManager::instance->CloseCraftFullPopup(); });
    ui->usageUI = Popup("Usage", popups, "USAGE",
                        "Income drops when power or cooling runs short. Keep both below their limit.", 640,
                        [] { UIManager::instance->CloseUsageUI(); });

    GameObject* boost = Popup("Boost", popups, "BOOST",
                              "Watch a video to double your energy multiplier for 30 minutes.", 820,
                              [] { UIManager::instance->CloseBoostUI(); });
    PillButton("Watch", boost->GetChild(0), {0, -120}, {560, 140}, "WATCH", kAd, [] {
        UIManager::instance->ActivateBoostUI();
    })->AddComponent<AdButtonReadyToggle>();
    ui->boostScreen = boost;

    GameObject* gold = Popup("FreeGold", popups, "FREE GOLD", "Watch a video to get free gold!", 900,
                             [] { UIManager::instance->CloseGoldUI(); });
    GameObject* amount = Box("Amount", gold->GetChild(0), {0, -40}, {500, 130});
    Decal(Box("Icon", amount, {-150, 0}, {110, 110}), DiscSprite(), kGold);
    ui->freeGoldQuantityText =
        Caption(Box("Value", amount, {60, 0}, {300, 130}), "50", 96, kGold, engine::FontStyle::Bold, Words::AsGiven);
    PillButton("Watch", gold->GetChild(0), {0, -200}, {560, 140}, "WATCH", kAd, [] {
        UIManager::instance->ActivateFreeGold();
    })->AddComponent<AdButtonReadyToggle>();
    ui->freeGoldScreen = gold;
}

void BuildLoading(GameObject* canvas, UIManager* ui, const Icons& s) {
    GameObject* loading = Fill("Loading", canvas);
    Panel(loading, Color::FromBytes(14, 17, 24));  // opaque: swallows every tap
    Decal(Box("Bolt", loading, {0, 120}, {260, 260}), s.bolt, kEnergy);
    Caption(Box("Label", loading, {0, -90}, {700, 100}), "LOADING...", 56, kPaleText, engine::FontStyle::Bold);
    ui->loadingScreen = loading;
}

}  // namespace

GameObject* BuildAdPlayingPanel(GameObject* parent) {
    GameObject* holder = Fill("AdPlaying", parent);
    auto* shower = holder->AddComponent<AdPlayingPanel>();
    GameObject* cover = Fill("Cover", holder);
    Panel(cover, Color::FromBytes(4, 5, 8));  // hides the game and swallows every tap while the ad plays
    Caption(Box("Title", cover, {0.0f, 260.0f}, {900.0f, 130.0f}), "AD PLAYING", 76, Color::white(),
            engine::FontStyle::Bold);
    shower->countdownText = Caption(Box("Countdown", cover, {0.0f, 20.0f}, {400.0f, 300.0f}), "2", 220, kGold,
                                    engine::FontStyle::Bold, Words::AsGiven);
    Caption(Box("Message", cover, {0.0f, -220.0f}, {900.0f, 120.0f}), "Your reward comes when the video ends.", 40,
            kPaleText);
    cover->SetActive(false);
    shower->panel = cover;
    return holder;
}

GameObject* BuildScreens(UIManager* ui) {
    const Icons icons;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {kWidth, kHeight};
    scaler->matchWidthOrHeight = 0.0f;

    GameObject* screens = Fill("Screens", canvas, {0, kBarHeight}, {0, 0});
    BuildHome(screens, ui, icons);
    BuildCrafting(screens, ui);
    BuildUpgrade(screens, ui, icons);
    BuildShop(screens, ui);
    BuildBottomBar(canvas, ui, icons);
    BuildPopups(canvas, ui);
    BuildLoading(canvas, ui, icons);
    return canvas;
}

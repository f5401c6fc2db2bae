#include "content/ScreensContent.h"

#include <algorithm>
#include <cmath>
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
#include "text/TextTranslator.h"
#include "ui/AdPlayingPanel.h"
#include "ui/EnergyButton.h"
#include "ui/TopButtonsLayout.h"
#include "ui/UIManager.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Sprite;
using engine::Text;

namespace {

constexpr float kWidth = 1080.0f;
constexpr float kHeight = 2340.0f;
constexpr float kBarHeight = 220.0f;
constexpr float kTopRowHeight = 170.0f;

using panel_kit::Box;
using panel_kit::Clickable;
using panel_kit::Fill;
using panel_kit::kAdOrange;
using panel_kit::kBackdrop;
using panel_kit::kButtonBlue;
using panel_kit::kPaleText;
using panel_kit::kScreenPanel;

const Color kScreen = Color::FromBytes(20, 24, 34, 245);
const Color kRaised = Color::FromBytes(46, 55, 74);
const Color kBar = Color::FromBytes(16, 19, 27);
const Color kGold = Color::FromBytes(255, 205, 60);
const Color kEnergy = Color::FromBytes(255, 220, 70);
const Color kBoost = Color::FromBytes(170, 110, 255);
const Color kRed = Color::FromBytes(240, 60, 60);
const Color kGreen = Color::FromBytes(80, 210, 90);

// --- procedural sprites: shapes with antialiased edges (4 x 4 samples a pixel) ---

using Inside = std::function<bool(float x, float y)>;  // x, y in 0..1 of the texture

std::shared_ptr<engine::Texture2D> Paint(int size, const Inside& inside) {
    auto tex = std::make_shared<engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside((x + (sx + 0.5f) / 4.0f) / size, (y + (sy + 0.5f) / 4.0f) / size) ? 1 : 0;
            std::uint8_t* p = &tex->pixels[4 * (y * size + x)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(hits * 255 / 16);
        }
    tex->Apply();
    return tex;
}

bool InPolygon(const std::vector<glm::vec2>& poly, float x, float y) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec2 a = poly[i], b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

bool InBox(float x, float y, float x0, float y0, float x1, float y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

struct Sprites {
    std::shared_ptr<Sprite> rounded, disc, ring, home, crafting, upgrade, shop, bolt, battery;

    Sprites() {
        // A rounded square whose corners stay round at any size (sliced).
        const float r = 0.375f;
        rounded = Sprite::Create(Paint(64,
                                       [r](float x, float y) {
                                           const float cx = std::clamp(x, r, 1.0f - r), cy = std::clamp(y, r, 1.0f - r);
                                           return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
                                       }),
                                 glm::vec4(24.0f));
        auto round = [](float x, float y, float r0, float r1) {
            const float d = std::hypot(x - 0.5f, y - 0.5f);
            return d <= r1 && d >= r0;
        };
        disc = Sprite::Create(Paint(128, [round](float x, float y) { return round(x, y, 0.0f, 0.5f); }));
        ring = Sprite::Create(Paint(128, [round](float x, float y) { return round(x, y, 0.42f, 0.5f); }));
        home = Sprite::Create(Paint(96, [](float x, float y) {
            return InPolygon({{0.1f, 0.5f}, {0.5f, 0.88f}, {0.9f, 0.5f}}, x, y) ||
                   (InBox(x, y, 0.2f, 0.12f, 0.8f, 0.52f) && !InBox(x, y, 0.42f, 0.12f, 0.58f, 0.36f));
        }));
        crafting = Sprite::Create(Paint(96, [](float x, float y) {  // a hammer
            return InPolygon({{0.18f, 0.26f}, {0.28f, 0.16f}, {0.62f, 0.5f}, {0.52f, 0.6f}}, x, y) ||
                   InPolygon({{0.38f, 0.7f}, {0.62f, 0.94f}, {0.9f, 0.66f}, {0.66f, 0.42f}}, x, y);
        }));
        upgrade = Sprite::Create(Paint(96, [](float x, float y) {  // an arrow up
            return InPolygon({{0.14f, 0.5f}, {0.5f, 0.9f}, {0.86f, 0.5f}}, x, y) || InBox(x, y, 0.36f, 0.1f, 0.64f, 0.52f);
        }));
        shop = Sprite::Create(Paint(96, [](float x, float y) {  // a basket
            return InPolygon({{0.1f, 0.6f}, {0.9f, 0.6f}, {0.78f, 0.14f}, {0.22f, 0.14f}}, x, y) ||
                   (std::hypot(x - 0.5f, y - 0.6f) <= 0.3f && std::hypot(x - 0.5f, y - 0.6f) >= 0.22f && y > 0.6f);
        }));
        bolt = Sprite::Create(Paint(128, [](float x, float y) {
            return InPolygon({{0.58f, 0.95f}, {0.22f, 0.45f}, {0.48f, 0.45f}, {0.4f, 0.05f}, {0.8f, 0.58f}, {0.53f, 0.58f}},
                             x, y);
        }));
        battery = Sprite::Create(Paint(64, [](float x, float y) {
            return (InBox(x, y, 0.08f, 0.25f, 0.84f, 0.75f) && !InBox(x, y, 0.16f, 0.33f, 0.76f, 0.67f)) ||
                   InBox(x, y, 0.84f, 0.4f, 0.94f, 0.6f) || InBox(x, y, 0.22f, 0.39f, 0.5f, 0.61f);
        }));
    }
};

// --- element helpers ---

Image* Paint(GameObject* o, Color color, const std::shared_ptr<Sprite>& sprite = nullptr, bool sliced = false) {
    auto* image = o->AddComponent<Image>();
    image->color = color;
    image->sprite = sprite;
    if (sliced) image->type = Image::Type::Sliced;
    return image;
}

// A label; `key` is an English key translated by the label itself unless `fixed`.
Text* Label(GameObject* o, const std::string& key, int fontSize, Color color = Color::white(), bool bold = false,
            bool translated = true) {
    auto* text = o->AddComponent<Text>();
    text->text = key;
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = color;
    text->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = std::max(10, fontSize / 2);
    text->resizeTextMaxSize = fontSize;
    text->raycastTarget = false;
    if (translated) o->AddComponent<TextTranslator>();
    return text;
}

// A rounded button with a label.
GameObject* TextButton(const std::string& name, GameObject* parent, glm::vec2 centre, glm::vec2 size,
                       const std::string& key, Color face, const Sprites& s, std::function<void()> onClick) {
    GameObject* o = Box(name, parent, centre, size);
    Paint(o, face, s.rounded, true);
    Clickable(o, std::move(onClick));
    Label(Fill("Label", o, {20, 10}, {20, 10}), key, 48, Color::white(), true);
    return o;
}

GameObject* Dot(const std::string& name, GameObject* parent, glm::vec2 centre, Color color, const Sprites& s) {
    GameObject* dot = Box(name, parent, centre, {40, 40}, {1.0f, 1.0f});
    Paint(dot, color, s.disc)->raycastTarget = false;
    dot->SetActive(false);
    return dot;
}

// A hidden popup: a dim cover that swallows taps behind it, with a rounded
// panel (child 0) holding a title, a message and a close button.
GameObject* Popup(const std::string& name, GameObject* parent, const std::string& title, const std::string& message,
                  float panelHeight, const Sprites& s, std::function<void()> onClose) {
    GameObject* cover = Fill(name, parent);
    Paint(cover, kBackdrop);
    GameObject* panel = Box("Panel", cover, {0, 0}, {900, panelHeight});
    Paint(panel, kScreenPanel, s.rounded, true);
    const float top = panelHeight * 0.5f;
    Label(Box("Title", panel, {0, top - 90}, {780, 100}), title, 64, Color::white(), true);
    Label(Box("Message", panel, {0, top - 250}, {780, 180}), message, 40, kPaleText);
    TextButton("Close", panel, {0, -top + 100}, {420, 120}, "CLOSE", kRaised, s, std::move(onClose));
    cover->SetActive(false);
    return cover;
}

// A ring that fills clockwise from the top by a share.
Image* Ring(GameObject* o, Color color, const Sprites& s) {
    Image* ring = Paint(o, color, s.ring);
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = static_cast<int>(Image::Origin360::Top);
    ring->raycastTarget = false;
    return ring;
}

// A round button with an icon.
GameObject* RoundButton(const std::string& name, GameObject* parent, glm::vec2 centre, float size, Color face,
                        const std::shared_ptr<Sprite>& icon, Color iconColor, const Sprites& s,
                        std::function<void()> onClick) {
    GameObject* o = Box(name, parent, centre, {size, size}, {1.0f, 1.0f});
    Paint(o, face, s.disc);
    Clickable(o, std::move(onClick));
    Paint(Box("Icon", o, {0, 0}, {size * 0.6f, size * 0.6f}), iconColor, icon)->raycastTarget = false;
    return o;
}

// --- the parts ---

void BuildHome(GameObject* screens, UIManager* ui, const Sprites& s) {
    GameObject* home = Fill("Home", screens);

    // The energy button, low in the middle: rings (child 0), face (1), battery (2).
    GameObject* button = Box("EnergyButton", home, {0, 330}, {400, 400}, {0.5f, 0.0f});
    Paint(button, kBar, s.disc);
    auto* energy = button->AddComponent<EnergyButton>();
    GameObject* rings = Fill("Rings", button);
    Image* energyRing = Ring(Fill("EnergyRing", rings, {6, 6}, {6, 6}), kEnergy, s);
    GameObject* face = Box("Face", button, {0, 30}, {300, 300});
    Paint(face, kRaised, s.disc)->raycastTarget = false;
    Paint(Box("Bolt", face, {0, 0}, {190, 190}), kEnergy, s.bolt)->raycastTarget = false;
    GameObject* battery = Box("Battery", button, {0, -250}, {360, 56});
    Paint(battery, kBar, s.rounded, true)->raycastTarget = false;
    GameObject* fill = Fill("Fill", battery, {70, 12}, {12, 12});
    fill->GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};  // shrinks toward its left end
    Image* bar = Paint(fill, kGreen);
    bar->raycastTarget = false;
    Image* icon = Paint(Box("Icon", battery, {-145, 0}, {56, 56}), kGreen, s.battery);
    icon->raycastTarget = false;
    energy->cashShowerPrefab = ui->cashShowerPrefab;
    energy->cashShowerParent = ui->cashShowerParent;
    ui->energyButton = energy;
    ui->energyCircleBar = energyRing;
    ui->batteryBar = bar;
    ui->batteryIcon = icon;

    // The multiplier, above the button while it is above 1.
    GameObject* multiplier = Box("Multiplier", home, {0, 820}, {360, 110}, {0.5f, 0.0f});
    Paint(multiplier, kScreenPanel, s.rounded, true)->raycastTarget = false;
    ui->energyMultiplierText = Label(Fill("Value", multiplier), "1.00x", 64, kEnergy, true, false);
    ui->energyMultiplierObject = multiplier;
    multiplier->SetActive(false);

    // The boost and free-gold offers, at the right edge under the top bar.
    GameObject* boost = RoundButton("BoostButton", home, {-100, -420}, 150, kRaised, s.bolt, kBoost, s,
                                    [] { UIManager::instance->OpenBoostUI(); });
    // The boost's remaining share, round the button.
    ui->boostCircleBar = Ring(Fill("BoostBar", boost, {-16, -16}, {-16, -16}), kBoost, s);
    ui->freeGoldButton = RoundButton("FreeGoldButton", home, {-100, -610}, 150, kGold, s.disc, kAdOrange, s,
                                     [] { UIManager::instance->OpenGoldUI(); });
    // The caption runs leftward from just inside the screen's right edge: the
    // button sits too close to that edge for long translations centred under it.
    constexpr float kCaptionWidth = 440.0f;
    const float captionRight = 100.0f - 12.0f;  // the screen's edge is 100 right of the button's centre
    Label(Box("Label", ui->freeGoldButton.Get(), {captionRight - kCaptionWidth * 0.5f, -100}, {kCaptionWidth, 56}),
          "FREE GOLD", 34, kGold, true)
        ->alignment = engine::TextAnchor::MiddleRight;
    ui->freeGoldButton->SetActive(false);
}

void BuildCrafting(GameObject* screens, UIManager* ui) {
    GameObject* crafting = Fill("Crafting", screens);
    Fill("SlotButtons", crafting, {0, 0}, {0, kHeight - kBarHeight - 360});
    Fill("Panel", crafting, {0, 380}, {0, kHeight - kBarHeight - 1000});
    ui->craftingButtons = crafting;
    crafting->SetActive(false);
}

// One sub-tab: its panel with a row of the four sub-tab buttons (its own
// button shown selected) and the list its entries go into.
GameObject* SubTab(const std::string& name, int index, GameObject* upgrade, const Sprites& s) {
    static const char* const kNames[] = {"Research", "GPU", "PowerSupply", "Cooling"};
    static const char* const kKeys[] = {"RESEARCH", "GPU", "POWER", "COOLING"};
    const std::shared_ptr<Sprite> icons[] = {s.upgrade, s.crafting, s.bolt, s.ring};
    GameObject* panel = Fill(name, upgrade);
    GameObject* rowObject = Box("TopButtons", panel, {0, -kTopRowHeight * 0.5f - 20}, {kWidth - 40, kTopRowHeight},
                                {0.5f, 1.0f});
    auto* row = rowObject->AddComponent<TopButtonsLayout>();
    const float w = (kWidth - 40) / 4.0f;
    for (int i = 0; i < 4; ++i) {
        GameObject* b = Box(kNames[i], rowObject, {w * (i + 0.5f), 0}, {w - 16, kTopRowHeight - 20}, {0.0f, 0.5f});
        row->buttons.push_back(Paint(b, kScreenPanel, s.rounded, true));
        Clickable(b, [i] { UIManager::instance->SwitchUpgradeTab(i); });
        GameObject* inside = Fill("Inside", b, {8, 8}, {8, 8});
        // The face takes the taps: the row's styling turns off the background
        // image of every button but the selected one.
        Image* face = Paint(inside, kScreenPanel, s.rounded, true);
        row->buttonInsides.push_back(face);
        Image* icon = Paint(Box("Icon", inside, {0, 28}, {60, 60}), Color::white(), icons[i]);
        icon->raycastTarget = false;
        row->buttonIcons.push_back(icon);
        Label(Box("Label", inside, {0, -38}, {w - 50, 44}), kKeys[i], 30, Color::white(), true);
    }
    row->selectedButtonColor = kButtonBlue;
    row->normalButtonColor = kScreenPanel;
    row->selectedIconColor = Color::white();
    row->normalIconColor = kRaised;
    row->selectedButton = index;
    GameObject* const buttons[] = {rowObject->GetChild(0), rowObject->GetChild(1), rowObject->GetChild(2),
                                   rowObject->GetChild(3)};
    row->upgradeGreen = Dot("GreenDot", buttons[0], {-14, -14}, kGreen, s);
    row->gpuGreen = Dot("GreenDot", buttons[1], {-14, -14}, kGreen, s);
    row->powerGreen = Dot("GreenDot", buttons[2], {-14, -14}, kGreen, s);
    row->powerRed = Dot("RedDot", buttons[2], {-64, -14}, kRed, s);
    row->coolingGreen = Dot("GreenDot", buttons[3], {-14, -14}, kGreen, s);
    row->coolingRed = Dot("RedDot", buttons[3], {-64, -14}, kRed, s);
    row->OnValidate();
    Fill("List", panel, {20, 20}, {20, kTopRowHeight + 40});
    panel->SetActive(false);
    return panel;
}

void BuildUpgrade(GameObject* screens, UIManager* ui, const Sprites& s) {
    GameObject* upgrade = Fill("Upgrade", screens, {0, 0}, {0, 260});
    Paint(upgrade, kScreen, s.rounded, true);
    ui->upgradeTabParent = upgrade;
    ui->researchTab = SubTab("Research", 0, upgrade, s);
    ui->gpuTab = SubTab("GPU", 1, upgrade, s);
    ui->powerSupplyTab = SubTab("PowerSupply", 2, upgrade, s);
    ui->coolingTab = SubTab("Cooling", 3, upgrade, s);
    Fill("Screens", upgrade);
    upgrade->SetActive(false);
}

void BuildShop(GameObject* screens, UIManager* ui, const Sprites& s) {
    GameObject* shop = Fill("Shop", screens, {0, 0}, {0, 260});
    Paint(shop, kScreen, s.rounded, true);
    GameObject* pages = Box("Pages", shop, {0, -100}, {kWidth - 40, 150}, {0.5f, 1.0f});
    TextButton("Normal", pages, {-260, 0}, {500, 130}, "SHOP", kRaised, s, [] { UIManager::instance->SwitchShopTab(0); });
    TextButton("Prestige", pages, {260, 0}, {500, 130}, "SPECIAL", kRaised, s,
               [] { UIManager::instance->SwitchShopTab(1); });
    // Each page lights its own button from above, so the lit one follows the page shown.
    const auto lit = [&s](GameObject* page, float x, const char* key) {
        GameObject* o = Box("Selected", page, {x, 100}, {500, 130}, {0.5f, 1.0f});
        Paint(o, kButtonBlue, s.rounded, true)->raycastTarget = false;
        Label(Fill("Label", o, {20, 10}, {20, 10}), key, 48, Color::white(), true)->raycastTarget = false;
    };

    GameObject* normal = Fill("Normal", shop, {20, 20}, {20, 200});
    GameObject* scroll = Fill("Scroll", normal);
    GameObject* viewport = Fill("Viewport", scroll);
    viewport->GetComponent<RectTransform>()->clipChildren = true;
    Paint(viewport, Color::clear());  // catches drags anywhere in the view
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
    Label(Box("Soon", prestige, {0, -200}, {kWidth - 120, 120}, {0.5f, 1.0f}), "More offers are coming soon.", 44,
          kPaleText);
    prestige->SetActive(false);
    ui->prestigeTab = prestige;
    ui->shopParent = shop;
    shop->SetActive(false);
}

void BuildBottomBar(GameObject* canvas, UIManager* ui, const Sprites& s) {
    GameObject* bar = GameObject::Create("BottomBar", canvas);
    auto* rect = bar->AddComponent<RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {0.0f, kBarHeight};
    rect->SetAnchoredPosition({0.0f, 0.0f});
    Paint(bar, kBar);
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
        Paint(tab, Color::clear());
        Clickable(tab, [i] { UIManager::instance->SwitchTab(i); });
        // Pinned to the top, so a bar raised above a home indicator keeps them in place.
        Image* icon = Paint(Box("Icon", tab, {0, -70}, {96, 96}, {0.5f, 1.0f}), Color::white(), tabs[i].icon);
        icon->raycastTarget = false;
        *tabs[i].image = icon;
        Label(Box("Label", tab, {0, -165}, {250, 56}, {0.5f, 1.0f}), tabs[i].key, 34, kPaleText, true);
    }
    ui->craftingRedDot = Dot("RedDot", bar->GetChild(1), {-60, -30}, kRed, s);
    ui->gpuGreenDot = Dot("GreenDot", bar->GetChild(2), {-60, -30}, kGreen, s);
    ui->upgradeRedDot = Dot("RedDot", bar->GetChild(2), {-110, -30}, kRed, s);
}

void BuildPopups(GameObject* canvas, UIManager* ui, const Sprites& s) {
    GameObject* popups = Fill("Popups", canvas);
    ui->craftFullScreen = Popup("CraftFull", popups, "CRAFTER FULL",
                                "All crafting slots are busy. Collect a finished item or wait for a craft to end.", 640,
                                s, [] { UIManager::instance->CloseCraftFullPopup(); });
    ui->usageUI = Popup("Usage", popups, "USAGE",
                        "Income drops when power or cooling runs short. Keep both below their limit.", 640, s,
                        [] { UIManager::instance->CloseUsageUI(); });

    GameObject* boost = Popup("Boost", popups, "BOOST", "Watch a video to double your energy multiplier for 30 minutes.",
                              820, s, [] { UIManager::instance->CloseBoostUI(); });
    TextButton("Watch", boost->GetChild(0), {0, -120}, {560, 140}, "WATCH", kAdOrange, s,
               [] { UIManager::instance->ActivateBoostUI(); })
        ->AddComponent<AdButtonReadyToggle>();
    ui->boostScreen = boost;

    GameObject* gold = Popup("FreeGold", popups, "FREE GOLD", "Watch a video to get free gold!", 900, s,
                             [] { UIManager::instance->CloseGoldUI(); });
    GameObject* amount = Box("Amount", gold->GetChild(0), {0, -40}, {500, 130});
    Paint(Box("Icon", amount, {-150, 0}, {110, 110}), kGold, s.disc)->raycastTarget = false;
    ui->freeGoldQuantityText = Label(Box("Value", amount, {60, 0}, {300, 130}), "50", 96, kGold, true, false);
    TextButton("Watch", gold->GetChild(0), {0, -200}, {560, 140}, "WATCH", kAdOrange, s,
               [] { UIManager::instance->ActivateFreeGold(); })
        ->AddComponent<AdButtonReadyToggle>();
    ui->freeGoldScreen = gold;
}

void BuildLoading(GameObject* canvas, UIManager* ui, const Sprites& s) {
    GameObject* loading = Fill("Loading", canvas);
    Paint(loading, Color::FromBytes(14, 17, 24));  // opaque: swallows every tap
    Paint(Box("Bolt", loading, {0, 120}, {260, 260}), kEnergy, s.bolt)->raycastTarget = false;
    Label(Box("Label", loading, {0, -90}, {700, 100}), "LOADING...", 56, kPaleText, true);
    ui->loadingScreen = loading;
}

}  // namespace

GameObject* BuildAdPlayingPanel(GameObject* parent) {
    using panel_kit::Caption;
    using panel_kit::Panel;
    GameObject* holder = Fill("AdPlaying", parent);
    auto* shower = holder->AddComponent<AdPlayingPanel>();
    GameObject* cover = Fill("Cover", holder);
    Panel(cover, Color::FromBytes(4, 5, 8, 240));  // swallows every tap while the ad plays
    Caption(Box("Title", cover, {0.0f, 260.0f}, {900.0f, 130.0f}), "AD PLAYING", 76, Color::white(),
            engine::FontStyle::Bold);
    shower->countdownText = Caption(Box("Countdown", cover, {0.0f, 20.0f}, {400.0f, 300.0f}), "2", 220, panel_kit::kGold,
                                    engine::FontStyle::Bold, false);
    Caption(Box("Message", cover, {0.0f, -220.0f}, {900.0f, 120.0f}), "Your reward comes when the video ends.", 40,
            panel_kit::kMuted);
    cover->SetActive(false);
    shower->panel = cover;
    return holder;
}

GameObject* BuildScreens(UIManager* ui) {
    const Sprites sprites;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {kWidth, kHeight};
    scaler->matchWidthOrHeight = 0.0f;

    GameObject* screens = Fill("Screens", canvas, {0, kBarHeight}, {0, 0});
    BuildHome(screens, ui, sprites);
    BuildCrafting(screens, ui);
    BuildUpgrade(screens, ui, sprites);
    BuildShop(screens, ui, sprites);
    BuildBottomBar(canvas, ui, sprites);
    BuildPopups(canvas, ui, sprites);
    BuildLoading(canvas, ui, sprites);
    return canvas;
}

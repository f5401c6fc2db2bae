/*
 * Builds the shop page as a column of section cards and hands the shop component the labels,
 * images and button it will update. A running `y` carries the top of the next section down the
 * page, and its final value becomes the height of `content`. Taps reach the shop through a
 * captured Ref that is tested on each tap, so the page can also be built with a null `shop`: the
 * cards are still laid out, but their buttons do nothing. Pack amounts, idle time and battery
 * price start blank and show nothing until their labels are filled through the shop.
 */
#include "content/ShopContent.h"

#include <algorithm>
#include <string>

#include "content/UiKit.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "services/ShopManager.h"
#include "ui/ButtonSound.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Ref;
using engine::Text;
using namespace panel_kit;

namespace {

constexpr float kWidth = 1000.0f;  // of every section, inside the 1080-wide page
// Indices 0 to 5 go to GetCashPrice and BuyCash, so a pack added here also needs an entry behind
// both.
constexpr int kCashPacks = 6;

// A section card whose top edge lies `y` units below the top of `content`.
GameObject* Section(const char* name, GameObject* content, float y, float height) {
    // `y` counts downwards and positions count upwards, hence the minus.
    GameObject* section = Box(name, content, {0.0f, -y}, {kWidth, height}, Top(), Top());
    Card(section, kPanel);
    return section;
}

// A section's title in gold at its top left.
void SectionTitle(GameObject* section, const char* key, const char* subtitle) {
    // Clear of the gold balance at the section's top right.
    Caption(Box("Title", section, {40.0f, -30.0f}, {500.0f, 80.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}), key, 56, kGold,
            engine::FontStyle::Bold, Words::Translated, engine::TextAnchor::MiddleLeft);
    // Tall enough for a second line: the longest translations take one
    // rather than shrinking past readable.
    Caption(Box("Subtitle", section, {40.0f, -112.0f}, {kWidth - 80.0f, 76.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}), subtitle,
            36, kPaleText, engine::FontStyle::Normal, Words::Translated, engine::TextAnchor::MiddleLeft);
}

// A coin followed by a gold number, right-aligned against `right`.
Text* GoldAmount(GameObject* parent, glm::vec2 right, float height, int fontSize) {
    // `right` places the row's top right corner relative to the parent's top right corner, so
    // moving inwards takes negative values.
    GameObject* row = Box("GoldAmount", parent, right, {420.0f, height}, {1.0f, 1.0f}, {1.0f, 1.0f});
    Text* amount = Caption(Box("Amount", row, {0.0f, 0.0f}, {330.0f, height}, {1.0f, 0.5f}, {1.0f, 0.5f}), "0",
                           fontSize, kGold, engine::FontStyle::Bold, Words::AsGiven, engine::TextAnchor::MiddleRight);
    // The coin is placed from the row's centre, whose right edge lies at +210. -360 + 210 = -150
    // therefore puts it 360 left of that edge, beyond the 330 wide number. It stays there however
    // short the number is.
    Coin(row, {-360.0f + 210.0f, 0.0f}, height * 0.8f);
    return amount;
}

Text* BuildBalance(GameObject* content, float y) {
    GameObject* balance = Section("Balance", content, y, 240.0f);
    Caption(Box("Title", balance, {40.0f, 0.0f}, {480.0f, 120.0f}, {0.0f, 0.5f}, {0.0f, 0.5f}), "Your gold", 52,
            Color::white(), engine::FontStyle::Bold, Words::Translated, engine::TextAnchor::MiddleLeft);
    // 60 above, 120 of row and 60 below fill the 240 of the card, so the amount is centred
    // vertically.
    return GoldAmount(balance, {-40.0f, -60.0f}, 120.0f, 72);
}

// One cash pack card: a banknote, the amount it pays now, and its buy button
// showing the gold price.
void BuildCashPack(GameObject* section, int index, glm::vec2 position, ShopManager* shop) {
    const glm::vec2 size{450.0f, 380.0f};
    GameObject* pack = Box("Pack" + std::to_string(index), section, position, size, Top(), Top());
    Card(pack, kCardInset);

    // Bigger packs carry a thicker stack of notes behind the front one.
    for (int stack = std::min(index, 3); stack >= 1; --stack) {
        // Pack 0 shows a single note, pack 1 has one behind it, pack 2 two, and packs 3 to 5
        // three. The farthest is created first and the front note after the loop, so nearer notes
        // cover farther ones.
        const float offset = static_cast<float>(stack);
        GameObject* behind =
            Box("Stack", pack, {14.0f * offset, -30.0f + 10.0f * offset}, {200.0f, 110.0f}, Top(), Top());
        // Farther notes fade towards the card: 0.28, 0.56 and 0.84 of the way. A fourth note would
        // pass 1.
        Card(behind, Color::Lerp(kMoney, kCardInset, 0.28f * offset))->raycastTarget = false;
    }
    GameObject* note = Box("Note", pack, {0.0f, -30.0f}, {200.0f, 110.0f}, Top(), Top());
    Card(note, kMoney)->raycastTarget = false;
    Caption(Box("Sign", note, {0.0f, 0.0f}, {180.0f, 100.0f}), "$", 70, kCardInset, engine::FontStyle::Bold,
            Words::AsGiven);

    Text* amount = Caption(Box("Amount", pack, {0.0f, -158.0f}, {410.0f, 80.0f}, Top(), Top()), "", 58, kMoney,
                           engine::FontStyle::Bold, Words::AsGiven);
    // Appended in build order, so entry i belongs to pack i.
    if (shop) shop->cashShopMoneyTexts.emplace_back(amount);

    const Ref<ShopManager> owner(shop);
    GameObject* buy = Box("Buy", pack, {0.0f, 30.0f}, {380.0f, 110.0f}, {0.5f, 0.0f}, {0.5f, 0.0f});
    Card(buy, kGoldDeep);
    buy->AddComponent<engine::Button>()->onClick.AddPersistentListener([owner, index] {
        if (owner) owner->BuyCash(index);
    });
    // Read once, while building. This label is not handed to the shop, unlike the amount above.
    Caption(Box("Price", buy, {30.0f, 0.0f}, {200.0f, 90.0f}), std::to_string(ShopManager::GetCashPrice(index)), 52,
            Color::white(), engine::FontStyle::Bold, Words::AsGiven);
    Coin(buy, {-75.0f, 0.0f}, 60.0f);
}

// Battery places, charge bar, cap text and the buy button.
void BuildBatteries(GameObject* content, float y, ShopManager* shop) {
    // BuildShopContent adds the same 640 to its running `y`; change both together.
    GameObject* section = Section("Batteries", content, y, 640.0f);
    SectionTitle(section, "Batteries", "Each battery keeps your rig earning for 30 more minutes while you are away.");

    GameObject* row = Box("Row", section, {0.0f, -200.0f}, {920.0f, 170.0f}, Top(), Top());
    GameObject* places = Box("Places", row, {0.0f, 0.0f}, {920.0f, 170.0f});
    const Ref<ShopManager> owner(shop);
    for (int i = 0; i < 6; ++i) {
        // Place i has to stay child i, because the sprites are assigned by child index below.
        // Centres run from -385 to 385, which leaves 34 between places.
        GameObject* place = Box("Place" + std::to_string(i), places, {-385.0f + 154.0f * i, 0.0f}, {120.0f, 160.0f});
        Image* shell = place->AddComponent<Image>();
        shell->type = Image::Type::Sliced;
        shell->raycastTarget = false;
        Box("Cap", place, {0.0f, 0.0f}, {44.0f, 16.0f}, Top(), {0.5f, 0.0f})->AddComponent<Image>()->color =
            kPaleText;
    }

    GameObject* track = Box("BarTrack", section, {0.0f, -400.0f}, {920.0f, 28.0f}, Top(), Top());
    Card(track, kCardInset)->raycastTarget = false;
    // Scaled along x from its left end by the owned share of six.
    GameObject* bar = Box("Bar", track, {0.0f, 0.0f}, {920.0f, 28.0f}, {0.0f, 0.5f}, {0.0f, 0.5f});
    // The left pivot keeps the bar flush with the track: three owned give a scale of 0.5, or 460
    // of the 920 units.
    Card(bar, kMoney)->raycastTarget = false;

    Caption(Box("IdleLabel", section, {40.0f, 50.0f}, {270.0f, 90.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}), "Idle time:", 42,
            kPaleText, engine::FontStyle::Normal, Words::Translated, engine::TextAnchor::MiddleLeft);
    Text* cap = Caption(Box("IdleTime", section, {330.0f, 50.0f}, {220.0f, 90.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}), "",
                        50, Color::white(), engine::FontStyle::Bold, Words::AsGiven, engine::TextAnchor::MiddleLeft);

    GameObject* buy = Box("BuyBattery", section, {-40.0f, 40.0f}, {400.0f, 120.0f}, {1.0f, 0.0f}, {1.0f, 0.0f});
    Card(buy, kAction);
    auto* button = buy->AddComponent<engine::Button>();
    button->onClick.AddPersistentListener([owner] {
        if (owner) owner->BuyBattery();
    });
    buy->AddComponent<ButtonSound>();
    Caption(Box("Label", buy, {-100.0f, 0.0f}, {170.0f, 90.0f}), "Buy", 46, Color::white(), engine::FontStyle::Bold);
    // Label, coin and price span -185 to -15, -8 to 48 and 60 to 190, all within the button's half
    // width of 200.
    Coin(buy, {20.0f, 0.0f}, 56.0f);
    Text* price = Caption(Box("Price", buy, {125.0f, 0.0f}, {130.0f, 90.0f}), "", 46, Color::white(),
                          engine::FontStyle::Bold, Words::AsGiven, engine::TextAnchor::MiddleLeft);

    // Without a shop the places keep an Image that has no sprite, since both sprites are created
    // below and owned through the shop's fields.
    if (!shop) return;
    shop->batteryParent = places;
    shop->batteryBar = bar;
    shop->batteriesText = cap;
    shop->buyBatteryButton = button;
    shop->batteryCostText = price;
    // An owned place is a charged battery, a missing one only its dim outline. The charge is
    // part of the image: the shop's battery objects are the room's batteries.
    shop->batteryIcon = engine::Sprite::Create(RoundedTexture(96, 28.0f, kMoney), glm::vec4(32.0f));
    shop->noBatteryIcon = engine::Sprite::Create(RoundedTexture(96, 28.0f, kQuiet, 6.0f), glm::vec4(32.0f));
    // All six places start as missing and share one sprite; showing a battery as owned means
    // swapping the sprite on its place.
    for (int i = 0; i < 6; ++i) places->GetChild(i)->GetComponent<Image>()->sprite = shop->noBatteryIcon;
}

}  // namespace

GameObject* BuildShopContent(GameObject* content, ShopManager* shop) {
    // A second build would otherwise append its labels after the old ones, and entry i would no
    // longer be pack i.
    if (shop) shop->cashShopMoneyTexts.clear();

    float y = 30.0f;
    Text* gold = BuildBalance(content, y);
    // 240 is the height set in BuildBalance, so the gold section starts at 30 + 240 + 60 = 330.
    y += 240.0f + 60.0f;

    constexpr float packsTop = 190.0f;
    // Rounds up, so an odd number of packs still gets a row for the last one.
    constexpr int rows = (kCashPacks + 1) / 2;
    // 190 + 3 * 410 + 20 = 1440. Each row takes 410 for a 380 tall pack, leaving a gap of 30.
    constexpr float goldHeight = packsTop + rows * 410.0f + 20.0f;
    GameObject* section = Section("GoldSection", content, y, goldHeight);
    SectionTitle(section, "Gold for cash", "Cash packs grow with your income.");
    // The row starts at 1000 - 40 - 420 = 540, exactly where the title's box ends (40 + 500).
    Text* gold2 = GoldAmount(section, {-40.0f, -30.0f}, 80.0f, 52);
    // Even indices go left and odd ones right; i / 2 is the row, so pack 3 sits at the right of
    // the second row, 600 below the section's top.
    for (int i = 0; i < kCashPacks; ++i)
        BuildCashPack(section, i, {(i % 2 == 0 ? -240.0f : 240.0f), -(packsTop + 410.0f * (i / 2))}, shop);
    y += goldHeight + 40.0f;

    BuildBatteries(content, y, shop);
    y += 640.0f + 60.0f;

    auto* rect = RectTransform::Of(content);
    if (!rect) rect = content->AddComponent<RectTransform>();
    // The anchors span the parent's width, so a sizeDelta.x of 0 means just as wide as the parent.
    // Both lie on the top edge, which makes `y` the plain height, 2510 with the present sections.
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->pivot = Top();
    rect->sizeDelta = {0.0f, y};
    rect->SetAnchoredPosition({0.0f, 0.0f});

    if (shop) {
        shop->goldText = gold;
        shop->goldText2 = gold2;
    }
    return section;
}

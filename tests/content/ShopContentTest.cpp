/*
 * Builds the shop page around a real shop manager and checks its wiring, layout and purchases.
 * SetUp only builds the scene, so labels still hold their keys; tests that need live balances call
 * Start first, which runs a few frames and grants 1000 gold. Taps then spend that gold, and the
 * tests compare the stored gold, the wallet, the texts and the battery pictures with the expected
 * results.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ContentScene.h"
#include "content/ShopContent.h"
#include "platform/gui/Image.h"
#include "services/ShopManager.h"
#include "text/NumberFormatter.h"

using engine::GameObject;

namespace {

struct ShopContentTest : content_test::ContentScene {
    ShopManager* shop = nullptr;
    GameObject* goldSection = nullptr;

    void SetUp() override {
        Build([this] {
            shop = managers->AddComponent<ShopManager>();
            GameObject* page = GameObject::Create("ShopPage", canvas);
            page->AddComponent<engine::RectTransform>();
            // The game gives the shop the room's six batteries; stand-ins here.
            for (int i = 0; i < 6; ++i) shop->batteryObjects.emplace_back(GameObject::Create("Battery", managers));
            goldSection = BuildShopContent(page, shop);
        });
    }
    // Gold is set after the first three frames, and one more frame lets the balance texts pick it
    // up. Price checks in the tests count down from this 1000.
    void Start() {
        host.Step(1.0f / 60.0f, 3);
        PersistentDict::SetInt("gold", 1000, false);
        host.Step();
    }
    static int Gold() { return PersistentDict::GetInt("gold"); }
};

TEST_F(ShopContentTest, EveryLabelIsAKeyOfTheTable) { ExpectKeysTranslated(); }

TEST_F(ShopContentTest, WiresEveryFieldTheShopReads) {
    Start();
    ASSERT_EQ(shop->cashShopMoneyTexts.size(), 6u);
    ASSERT_EQ(shop->batteryObjects.size(), 6u);
    EXPECT_TRUE(shop->goldText && shop->goldText2 && shop->batteryCostText && shop->batteriesText &&
                shop->buyBatteryButton && shop->batteryBar && shop->batteryIcon && shop->noBatteryIcon);
    EXPECT_EQ(shop->batteryParent->childCount(), 6);
    EXPECT_EQ(goldSection->Path(), "Canvas/ShopPage/GoldSection");
    // Both balances and the pack labels follow the shop.
    EXPECT_EQ(shop->goldText->text, "1000");
    EXPECT_EQ(shop->goldText2->text, "1000");
    // The expected label goes through the same formatter, so this checks the amount, not a
    // spelling. Pack 2 must show the 12500 that tapping it pays out in the exchange test.
    EXPECT_EQ(shop->cashShopMoneyTexts[2]->text, NumberFormatter::FormatNumber(engine::BigInt(12500), false, 1));
    EXPECT_EQ(shop->batteriesText->text, "0h 30m");
    EXPECT_EQ(shop->batteryCostText->text, "100");
}

TEST_F(ShopContentTest, LabelsStayClearOfTheCoinsBesideThem) {
    Start();
    const auto right = [](const GameObject* o) {
        const engine::Rect r = engine::RectTransform::Of(o)->GetScreenRect();
        return r.x + r.width;
    };
    const auto left = [](const GameObject* o) { return engine::RectTransform::Of(o)->GetScreenRect().x; };
    GameObject* buy = shop->buyBatteryButton->gameObject();
    // Less-or-equal lets the edges touch: a coin ending at x = 200 and a price starting at 200
    // still pass.
    EXPECT_LE(right(buy->Find("Coin")), left(buy->Find("Price")));
    EXPECT_LE(right(goldSection->Find("Title")), left(goldSection->Find("GoldAmount/Coin")));
}

TEST_F(ShopContentTest, TappingACashPackExchangesGoldForItsCash) {
    Start();
    ASSERT_TRUE(host.TapObject("Canvas/ShopPage/GoldSection/Pack2/Buy"));
    EXPECT_EQ(Gold(), 1000 - 150);
    EXPECT_EQ(wallet->money, engine::BigInt(12500));
    ASSERT_TRUE(host.TapObject("Canvas/ShopPage/GoldSection/Pack0/Buy"));
    // The purchases add up: gold goes 1000, 850, 800, while the wallet goes 0, 12500, 14500, so
    // the second pack pays 2000 for 50 gold.
    EXPECT_EQ(Gold(), 1000 - 150 - 50);
    EXPECT_EQ(wallet->money, engine::BigInt(14500));
    // The balance on the page follows within a frame.
    host.Step();
    EXPECT_EQ(shop->goldText->text, "800");
}

TEST_F(ShopContentTest, TappingTheBatteryButtonBuysTheNextBattery) {
    Start();
    ASSERT_TRUE(host.TapObject("Canvas/ShopPage/Batteries/BuyBattery"));
    EXPECT_EQ(PersistentDict::GetInt("extra_batteries"), 1);
    EXPECT_EQ(Gold(), 900);
    // The time shown counts the battery owned from the start: with no extra it is 30 minutes, with
    // one extra 2 x 30 minutes, shown as 1h 0m. The price moves on from the 100 just paid to 500.
    EXPECT_EQ(shop->batteriesText->text, "1h 0m");
    EXPECT_EQ(shop->batteryCostText->text, "500");
    // With one extra battery, indices 0 and 1 are owned, so index 2 is the first that must stay
    // hidden and show the empty icon.
    EXPECT_TRUE(shop->batteryObjects[1]->activeSelf());
    EXPECT_FALSE(shop->batteryObjects[2]->activeSelf());
    EXPECT_EQ(shop->batteryParent->GetChild(1)->GetComponent<engine::Image>()->sprite, shop->batteryIcon);
    EXPECT_EQ(shop->batteryParent->GetChild(2)->GetComponent<engine::Image>()->sprite, shop->noBatteryIcon);
}

}  // namespace

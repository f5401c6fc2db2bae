/*
 * Checks a shop that sells money packs and batteries for gold. Pack sizes follow the rig's
 * throttled income, money goes to the wallet, and gold and the battery count live in the store, so
 * each purchase is checked in memory and in the save file. Write counts show that a refused
 * purchase leaves the file alone. Gold and pack labels catch up on later frames, so tests step the
 * host before reading them, whereas the battery display must be right as soon as the purchase
 * returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/RigFixture.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/Time.h"
#include "services/ShopManager.h"
#include "services/ServicesScene.h"

using engine::GameObject;
using services_test::MainFileWrites;
using services_test::SavedInt;

namespace {

// The rig's managers (for income and the wallet) with a shop whose labels,
// battery places and bar are plain scene objects.
class ShopTest : public RigTest {
protected:
    ShopManager* shop = nullptr;
    std::vector<engine::Text*> packLabels;
    engine::Text* gold1 = nullptr;
    engine::Text* gold2 = nullptr;
    engine::Text* batteryCost = nullptr;
    engine::Text* batteries = nullptr;
    GameObject* buyButton = nullptr;
    GameObject* places = nullptr;
    GameObject* bar = nullptr;
    std::vector<GameObject*> batteryObjects;
    std::shared_ptr<engine::Sprite> full = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> empty = std::make_shared<engine::Sprite>();

    void SetUp() override {
        Build();
        auto* root = GameObject::Create("Shop");
        root->AddComponent<engine::RectTransform>();
        auto* row = GameObject::Create("BatteryRow", root);
        row->AddComponent<engine::RectTransform>();
        // The places get only Image children, in order, because the tests match child i with
        // battery i.
        places = GameObject::Create("Places", row);
        for (int i = 0; i < 6; ++i) {
            GameObject::Create("Place", places)->AddComponent<engine::Image>();
            batteryObjects.push_back(GameObject::Create("Battery", root));
        }
        bar = GameObject::Create("Bar", root);
        buyButton = GameObject::Create("BuyBattery", root);
        buyButton->AddComponent<engine::Button>();
        auto label = [&](const char* name) { return GameObject::Create(name, root)->AddComponent<engine::Text>(); };
        gold1 = label("Gold");
        gold2 = label("Gold2");
        batteryCost = label("BatteryCost");
        batteries = label("Batteries");
        for (int i = 0; i < 6; ++i) packLabels.push_back(label("Pack"));

        shop = root->AddComponent<ShopManager>();
        // The references have to be filled in before the step at the end, which starts the
        // component.
        shop->buyBatteryButton = buyButton->GetComponent<engine::Button>();
        shop->goldText = gold1;
        shop->goldText2 = gold2;
        shop->batteryCostText = batteryCost;
        shop->batteriesText = batteries;
        for (auto* t : packLabels) shop->cashShopMoneyTexts.emplace_back(t);
        for (auto* o : batteryObjects) shop->batteryObjects.emplace_back(o);
        shop->batteryParent = places;
        shop->batteryBar = bar;
        shop->batteryIcon = full;
        shop->noBatteryIcon = empty;
        host.Step();  // starts everything; whatever a new game sets comes before the tests' values
    }

    static void SetGold(int gold) { PersistentDict::SetInt("gold", gold, false); }
    static int Gold() { return PersistentDict::GetInt("gold"); }
    // Counts the battery objects that are visible, not the stored number. The stored number leaves
    // out the battery a new game already has, so 0 extra shows as 1.
    int Owned() const {
        int n = 0;
        for (auto* o : batteryObjects) n += o->activeSelf() ? 1 : 0;
        return n;
    }
};

// `amount` is the wallet's exact decimal text, `label` the shortened form on the button.
struct PackCase {
    int index;
    int price;
    const char* amount;
    const char* label;
};

TEST_F(ShopTest, PacksWithoutIncomePayTheirBaseAmountForTheirPrice) {
    // All zeros mean no income, so the multiplier is exactly 1 and packs pay their base amount.
    SetRig({0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
    ASSERT_EQ(shop->GetCashConversionMultiplier(), 1.0);
    // The base is a hair above 2000, so no pack loses a unit to truncation;
    // pack 5 (195312.5) loses its half.
    const PackCase cases[] = {
        {0, 50, "2000", "2K"},      {1, 100, "5000", "5K"},     {2, 150, "12500", "12.5K"},
        {3, 200, "31250", "31.2K"}, {4, 250, "78125", "78.1K"}, {5, 300, "195312", "195.3K"},
    };
    host.Step(1.0f / 60.0f, 2);  // the pack labels follow within a second
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(packLabels[c.index]->text, c.label);
        // Exactly the price buys; the amount goes to the wallet, the gold to the file at once.
        SetGold(c.price);
        wallet->money = 0;
        // SetGold changes memory only, so the count taken here rises by nothing but the purchase.
        const int writes = MainFileWrites(host);
        shop->BuyCash(c.index);
        EXPECT_EQ(wallet->money.ToString(), c.amount);
        EXPECT_EQ(Gold(), 0);
        EXPECT_EQ(SavedInt(host, "gold"), 0);
        EXPECT_EQ(MainFileWrites(host), writes + 1);
        // One gold short buys nothing and writes nothing.
        SetGold(c.price - 1);
        // The count stays at writes + 1 from the purchase above, which shows that the refusal
        // saved nothing.
        shop->BuyCash(c.index);
        EXPECT_EQ(wallet->money.ToString(), c.amount);
        EXPECT_EQ(Gold(), c.price - 1);
        EXPECT_EQ(MainFileWrites(host), writes + 1);
    }
}

TEST_F(ShopTest, PacksGrowWithThrottledIncome) {
    // Card B earns 100 a second; Supply B and Cooler B cover it fully.
    SetRig({2, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0});
    ASSERT_DOUBLE_EQ(rig->GetGPUMoneyRate(), 100.0);
    ASSERT_FLOAT_EQ(rig->GetGPUUsageRate(), 1.0f);
    // The multiplier is 1 + (0.3 * income)^1.2. An income of 100 at full usage gives 30^1.2, about
    // 59.23, so m is about 60.23 and pack 0 pays about 2000 * 60.23 = 120461.
    const double m = 1.0 + std::pow(30.0, 1.2);
    EXPECT_NEAR(shop->GetCashConversionMultiplier(), 60.2305, 1e-4);
    EXPECT_DOUBLE_EQ(shop->GetCashConversionMultiplier(), m);
    EXPECT_NEAR(shop->GetCashConversionAmount(0), 120461.0, 1.0);
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(shop->GetCashConversionAmount(i), std::pow(2.5, i) * 2000.000000001 * m) << i;

    // Short of power the income, and so the packs, shrink.
    SetRig({2, 2, 2, 2, 2, 0}, {2, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0});
    const double throttled = rig->GetGPUMoneyRate() * rig->GetGPUUsageRate() * 0.3;
    ASSERT_LT(rig->GetGPUUsageRate(), 1.0f);
    EXPECT_NEAR(shop->GetCashConversionMultiplier(), 1.0 + std::pow(throttled, 1.2), 1e-6);

    // The tap pays from the rates of the moment, truncated.
    SetRig({2, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0});
    SetGold(100);
    wallet->money = 0;
    shop->BuyCash(1);
    // FromDouble drops the fraction, so the expected value goes through the same conversion as the
    // payment instead of being written out.
    EXPECT_EQ(wallet->money, engine::BigInt::FromDouble(2.5 * 2000.000000001 * m));
    EXPECT_EQ(Gold(), 0);
}

TEST_F(ShopTest, PackLabelsFollowIncomeOncePerSecondOfRealTime) {
    SetRig({0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
    host.Step(1.0f / 60.0f, 2);
    ASSERT_EQ(packLabels[0]->text, "2K");
    engine::Time::timeScale = 0.0f;  // a paused game still refreshes
    SetRig({2, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0});
    // Five frames make 0.5 seconds, too early for a refresh; the six after them bring the total to
    // 1.1 seconds.
    host.Step(0.1f, 5);
    EXPECT_EQ(packLabels[0]->text, "2K");
    host.Step(0.1f, 6);
    // About 120461 is cut to 120.4K; rounding would show 120.5K.
    EXPECT_EQ(packLabels[0]->text, "120.4K");
}

TEST_F(ShopTest, GoldLabelsShowUnsavedGoldWithinAFrame) {
    SetGold(1234);  // as a bonus light pays: in memory only
    host.Step();
    // Nothing was saved here, so the labels must read the store's memory and not the file.
    EXPECT_EQ(gold1->text, "1234");
    EXPECT_EQ(gold2->text, "1234");
}

// `owned` includes the battery from the start, `price` is for the next one, and `maxIdle` is 1800
// seconds per battery: 3 * 1800 = 5400, shown as 1h 30m.
struct BatteryRow {
    int owned;
    const char* cap;
    const char* price;
    bool buyShown;
    int maxIdle;
};

TEST_F(ShopTest, BatteriesLengthenTheIdleCapUpToSix) {
    const BatteryRow rows[] = {
        {1, "0h 30m", "100", true, 1800}, {2, "1h 0m", "500", true, 3600},   {3, "1h 30m", "1000", true, 5400},
        {4, "2h 0m", "2000", true, 7200}, {5, "2h 30m", "5000", true, 9000}, {6, "3h 0m", "5000", false, 10800},
    };
    // Five prices for six batteries, since the first one is free; with n owned, the next costs
    // prices[n - 1].
    const int prices[] = {100, 500, 1000, 2000, 5000};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.owned);
        // No host step separates this from the purchase at the end of the previous round, so
        // BuyBattery itself has to refresh the labels, icons, bar and button.
        EXPECT_EQ(Owned(), r.owned);
        EXPECT_EQ(batteries->text, r.cap);
        EXPECT_EQ(batteryCost->text, r.price);  // at the cap the last price stays behind the hidden button
        EXPECT_EQ(buyButton->activeSelf(), r.buyShown);
        EXPECT_FLOAT_EQ(bar->transform.localScale.x, r.owned / 6.0f);
        EXPECT_EQ(shop->GetMaxIdleTime(), r.maxIdle);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(places->GetChild(i)->GetComponent<engine::Image>()->sprite, i < r.owned ? full : empty) << i;
        // Leaves before prices[5] would be read past the end of the array.
        if (r.owned == 6) break;

        const int price = prices[r.owned - 1];
        EXPECT_EQ(shop->GetBatteryCost(), price);
        // One gold short: the stored count must not move.
        SetGold(price - 1);
        shop->BuyBattery();
        EXPECT_EQ(PersistentDict::GetInt("extra_batteries"), r.owned - 1);

        // The 7 left over proves that the price is subtracted and the gold not just set to zero.
        SetGold(price + 7);
        const int writes = MainFileWrites(host);
        shop->BuyBattery();
        EXPECT_EQ(Gold(), 7);
        EXPECT_EQ(MainFileWrites(host), writes + 2);  // the battery, then the gold
        EXPECT_EQ(SavedInt(host, "extra_batteries"), r.owned);
        EXPECT_EQ(SavedInt(host, "gold"), 7);
    }
    // Here 0 means that nothing is left to buy, not that a battery is free: the purchase below
    // changes neither the count nor the gold.
    EXPECT_EQ(shop->GetBatteryCost(), 0);
    SetGold(100);
    shop->BuyBattery();  // a stale tap on the hidden button
    EXPECT_EQ(PersistentDict::GetInt("extra_batteries"), 5);
    EXPECT_EQ(Gold(), 100);
}

// Counts outside 0 to 5 behave like the nearest end. A stored -3 acts as 0, with the next battery
// at 100 and a cap of 1800 seconds; a stored 9 acts as 5, with nothing to buy and 6 * 1800 =
// 10800.
TEST_F(ShopTest, DamagedBatteryCountStaysWithinOneToSixBatteries) {
    const struct {
        int stored, cost, maxIdle;
    } cases[] = {{-3, 100, 1800}, {0, 100, 1800}, {5, 0, 10800}, {9, 0, 10800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PersistentDict::SetInt("extra_batteries", c.stored, false);
        EXPECT_EQ(shop->GetBatteryCost(), c.cost);
        EXPECT_EQ(shop->GetMaxIdleTime(), c.maxIdle);
    }
}

}  // namespace

/*
 * Checks the component that opens or closes a buy button and its hold-to-repeat twin according to
 * whether the player can pay. The gate compares its price with money or with gold, and a lock
 * overrides both. It does so as frames pass, so a test sets the price and balance, steps the host
 * and then reads `interactable` on both buttons. Closing the gate also has to end a hold in
 * progress.
 */
#include <gtest/gtest.h>

#include "GuiScene.h"
#include "backend/headless/HeadlessHost.h"
#include "economy/MoneyManager.h"
#include "platform/gui/Button.h"
#include "store/PersistentDict.h"
#include "ui/AutoClickButton.h"
#include "ui/ButtonInteractableThreshold.h"

using namespace engine;

namespace {

struct PriceGateTest : ::testing::Test {
    HeadlessHost host;
    ButtonInteractableThreshold* gate = nullptr;
    Button* button = nullptr;
    AutoClickButton* autoClick = nullptr;

    void SetUp() override {
        host.Load([&] {
            GameObject::Create("Store")->AddComponent<PersistentDict>();
            GameObject::Create("Money")->AddComponent<MoneyManager>();
            auto* item = gui_scene::Element("Item", gui_scene::Canvas(), 0, 0, 400, 100);
            button = item->AddComponent<Button>();
            autoClick = item->AddComponent<AutoClickButton>();
            gate = item->AddComponent<ButtonInteractableThreshold>();
            gate->button = button;
            gate->autoClickButton = autoClick;
        });
    }
    void Balance(const BigInt& money, int gold) {
        MoneyManager::instance->money = money;
        PersistentDict::SetInt("gold", gold, false);
    }
};

TEST_F(PriceGateTest, ButtonsStayClosedFromCreationUntilTheFirstFrame) {
    // SetUp loads the scene without stepping a frame, so this is the state before the gate has
    // first compared anything.
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(autoClick->interactable);
    host.Step();  // price 0, balance 0
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(autoClick->interactable);
}

TEST_F(PriceGateTest, OpensExactlyWhenTheBalanceOfItsCurrencyCoversThePrice) {
    // Too large for 64 bits, and one less than it would round to the same double, so the "one
    // short" row passes only if the comparison is exact.
    const BigInt big = BigInt::Pow10(30);
    struct Case {
        const char* what;
        BigInt price;
        bool useGold, preventBuy;
        BigInt money;
        int gold;
        bool open;
    };
    // Where one currency falls short the other is often plentiful, so a gate that looked at the
    // wrong balance would open and fail the row.
    const Case cases[] = {
        {"price equal to money", 500, false, false, 500, 0, true},
        {"price one above money", 501, false, false, 500, 10000, false},
        {"beyond 64 bits, covered", big, false, false, big, 0, true},
        {"beyond 64 bits, one short", big, false, false, big - 1, 0, false},
        {"free", 0, false, false, 0, 0, true},
        {"gold price equal to gold, no money", 25, true, false, 0, 25, true},
        {"gold price above gold, rich in money", 26, true, false, big, 25, false},
        {"locked, free", 0, false, true, big, 0, false},
        {"locked, gold covered", 5, true, true, 0, 100, false},
    };
    for (const Case& c : cases) {
        gate->moneyThreshold = c.price;
        gate->useGold = c.useGold;
        gate->preventBuy = c.preventBuy;
        Balance(c.money, c.gold);
        host.Step();
        EXPECT_EQ(button->interactable, c.open) << c.what;
        EXPECT_EQ(autoClick->interactable, c.open) << c.what;
    }
}

TEST_F(PriceGateTest, HoldRunsWhileAffordableEndsInTheFrameMoneyFallsShortAndDoesNotResume) {
    gate->moneyThreshold = 100;
    Balance(450, 0);
    int buys = 0;
    autoClick->AddListener([&] {
        ++buys;
        MoneyManager::instance->SpendMoney(100);
    });
    // The buttons start closed; this frame opens them so that the press below can count.
    host.Step();
    PointerEventData e;
    autoClick->OnPointerDown(e);  // buys at once: 350 left
    host.Step(0.1f, 2);
    MoneyManager::instance->money += BigInt(100);  // income during the hold keeps it going
    host.Run(2.0f, 0.1f);
    // The press leaves 350, the income makes it 450, and four repeats bring it to 50, less than
    // the price of 100.
    EXPECT_EQ(buys, 5);  // 550 in all paid for five, 50 left
    // No pointer-up was ever sent, so only the closing of the gate can have ended the hold.
    EXPECT_FALSE(autoClick->pointerDown);
    EXPECT_FALSE(autoClick->interactable);

    Balance(10000, 0);
    // Long enough for several repeats if the old press were still alive; buying again takes a new
    // press.
    host.Run(1.0f, 0.1f);
    EXPECT_TRUE(autoClick->interactable);
    EXPECT_FALSE(autoClick->pointerDown);
    EXPECT_EQ(buys, 5);
}

TEST_F(PriceGateTest, GateWithoutButtonsOrWalletIsHarmless) {
    gate->button = nullptr;
    gate->autoClickButton = nullptr;
    Destroy(MoneyManager::instance->gameObject());
    host.Step(0.1f, 2);
    // The price is still 0, so it is the absence of a wallet, not the cost, that makes this false.
    EXPECT_FALSE(gate->CanAfford());
}

}  // namespace

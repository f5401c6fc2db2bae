#include <gtest/gtest.h>

#include "economy/ViewsFixture.h"

using engine::BigInt;

class UpgradeScreenTest : public ViewsTest {
protected:
    ButtonInteractableThreshold* Gate(Kind kind, int t) const {
        return Entry(kind, t)->GetComponent<ButtonInteractableThreshold>();
    }
};

TEST_F(UpgradeScreenTest, EntriesShowPricesStatsAndTimesWithTheFarOnesHidden) {
    // No card yet: the first is free, the third keeps its price and time a surprise.
    rig->UpdateAllEquipment();
    EXPECT_EQ(screens[0].entryParent->childCount(), 4);  // template and three cards
    EXPECT_FALSE(screens[0].entryParent->GetChild(0)->activeSelf());
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 0), "1"), "Card A");
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 0), "3"), "3.00/s");
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 0), "7"), "4.00");
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 0), "8/0"), "0");
    EXPECT_EQ(Gate(Kind::GPU, 0)->moneyThreshold, BigInt(0));
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 1), "8/0"), "1K");
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 1), "8/1"), "1m 40s");
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 2), "8/0"), "???");
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 2), "8/1"), "???");
    EXPECT_EQ(Gate(Kind::GPU, 2)->moneyThreshold, BigInt(15000));
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 2), "1"), "Card C");
    EXPECT_EQ(TextAt(Entry(Kind::PowerSupply, 1), "3"), "100.00");
    EXPECT_EQ(TextAt(Entry(Kind::PowerSupply, 1), "6/0"), "500");
    EXPECT_EQ(TextAt(Entry(Kind::Cooler, 0), "6/0"), "80");        // one slot already holds it

    // Prices double per slot holding the entry; a card in the crafter counts.
    SetRig({2, 2, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    crafter->AddCraft(Kind::GPU, 1, 100);
    rig->UpdateAllEquipment();
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 0), "8/0"), "200");
    EXPECT_EQ(Gate(Kind::GPU, 1)->moneyThreshold, BigInt(4000));
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 2), "8/0"), "15K");
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 2), "8/1"), "16m 40s");

    struct Time {
        int seconds;
        const char* shown;
    };
    for (const Time& t : {Time{59, "0m 59s"}, Time{60, "1m 0s"}, Time{3599, "59m 59s"}, Time{3600, "1h 0m"},
                          Time{5400, "1h 30m"}, Time{90000, "25h 0m"}}) {
        catalogue->gpuTypes[0].craftingTime = t.seconds;
        rig->UpdateAllEquipment();
        EXPECT_EQ(TextAt(Entry(Kind::GPU, 0), "8/1"), t.shown);
    }
}

TEST_F(UpgradeScreenTest, OpeningShowsTheNextEntryBuyableAndLaterOnesLocked) {
    SetRig({1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    wallet->money = BigInt::Pow10(9);
    rig->UpdateAllEquipment();
    rig->OpenUpgradeGPU(0);
    EXPECT_TRUE(screens[0].screen->activeSelf());
    EXPECT_FALSE(screens[1].screen->activeSelf());
    EXPECT_FALSE(Entry(Kind::GPU, 0)->activeSelf());  // the installed item
    EXPECT_TRUE(Entry(Kind::GPU, 1)->activeSelf());
    EXPECT_FALSE(Gate(Kind::GPU, 1)->preventBuy);
    EXPECT_TRUE(Entry(Kind::GPU, 2)->activeSelf());
    EXPECT_TRUE(Gate(Kind::GPU, 2)->preventBuy);
    host.Step();
    EXPECT_TRUE(ButtonAt(Entry(Kind::GPU, 1), "8")->interactable);
    EXPECT_FALSE(ButtonAt(Entry(Kind::GPU, 2), "8")->interactable);

    // An empty slot: everything shown, only the first entry open.
    rig->OpenUpgradeGPU(3);
    EXPECT_EQ(rig->currentEquipmentIndex, 3);
    for (int t = 0; t < 3; ++t) {
        EXPECT_TRUE(Entry(Kind::GPU, t)->activeSelf());
        EXPECT_EQ(Gate(Kind::GPU, t)->preventBuy, t > 0);
    }
    // At the last entry the list is empty.
    rig->OpenUpgradeCooling(0);
    (*rig->CoolingLevels())[0] = 2;
    rig->OpenUpgradeCooling(0);
    EXPECT_FALSE(Entry(Kind::Cooler, 0)->activeSelf());
    EXPECT_FALSE(Entry(Kind::Cooler, 1)->activeSelf());
    // A refresh shows every entry again; closing hides the screens only.
    rig->UpdateAllEquipment();
    EXPECT_TRUE(Entry(Kind::Cooler, 0)->activeSelf());
    rig->CloseUpgradeTabs();
    EXPECT_FALSE(screens[0].screen->activeSelf());
    EXPECT_FALSE(screens[2].screen->activeSelf());
    EXPECT_TRUE(Entry(Kind::Cooler, 0)->activeSelf());
}

TEST_F(UpgradeScreenTest, BuyingThroughTheButtonsCraftsOnceAndClosesTheScreen) {
    rig->UpdateAllEquipment();
    // The empty slot's card opens its screen; the free first card goes into the crafter.
    ButtonAt(Card(Kind::GPU, 0), "1/1")->onClick.Invoke();
    ASSERT_TRUE(screens[0].screen->activeSelf());
    ButtonAt(Entry(Kind::GPU, 0), "8")->onClick.Invoke();
    EXPECT_EQ((*rig->GPULevels())[0], 1);
    EXPECT_TRUE(crafter->GetEquipmentInCrafting(Kind::GPU, 0));
    EXPECT_FALSE(screens[0].screen->activeSelf());
    EXPECT_EQ(TextAt(Card(Kind::GPU, 0), "0/8/0"), "UPGRADING");

    // After more refreshes a tap still buys once: the second Card A costs 200.
    rig->UpdateAllEquipment();
    rig->UpdateAllEquipment();
    wallet->money = 1000;
    ButtonAt(Card(Kind::GPU, 1), "1/1")->onClick.Invoke();
    ButtonAt(Entry(Kind::GPU, 0), "8")->onClick.Invoke();
    EXPECT_EQ(wallet->money, BigInt(800));
    EXPECT_EQ((*rig->GPULevels())[1], 1);

    // Too little money buys nothing but still closes the screen.
    wallet->money = 499;  // Supply B costs 500
    ButtonAt(Card(Kind::PowerSupply, 0), "0/6")->onClick.Invoke();
    ASSERT_TRUE(screens[1].screen->activeSelf());
    ButtonAt(Entry(Kind::PowerSupply, 1), "6")->onClick.Invoke();
    EXPECT_EQ((*rig->PowerSupplyLevels())[0], 1);
    EXPECT_EQ(wallet->money, BigInt(499));
    EXPECT_FALSE(screens[1].screen->activeSelf());
}

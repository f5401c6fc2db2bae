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
    const equipment_layout::UpgradeEntry gpu = EntryParts(Kind::GPU), other = EntryParts(Kind::PowerSupply);
    // No card yet: the first is free, the third keeps its price and time a surprise.
    rig->UpdateAllEquipment();
    EXPECT_EQ(screens[0].entryParent->childCount(), 4);  // template and three cards
    EXPECT_FALSE(screens[0].entryParent->GetChild(0)->activeSelf());
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 0), gpu.name), "Card A");
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 0), gpu.stats[0]), "3.00/s");
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 0), gpu.stats[2]), "4.00");
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 0), gpu.priceLabel), "0");
    EXPECT_EQ(Gate(Kind::GPU, 0)->moneyThreshold, BigInt(0));
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 1), gpu.priceLabel), "1K");
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 1), gpu.timeLabel), "1m 40s");
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 2), gpu.priceLabel), "???");
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 2), gpu.timeLabel), "???");
    EXPECT_EQ(Gate(Kind::GPU, 2)->moneyThreshold, BigInt(15000));
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 2), gpu.name), "Card C");
    EXPECT_EQ(TextAt(Entry(Kind::PowerSupply, 1), other.stats[0]), "100.00");
    EXPECT_EQ(TextAt(Entry(Kind::PowerSupply, 1), other.priceLabel), "500");
    EXPECT_EQ(TextAt(Entry(Kind::Cooler, 0), other.priceLabel), "80");  // one slot already holds it

    // Prices double per slot holding the entry; a card in the crafter counts.
    SetRig({2, 2, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    crafter->AddCraft(Kind::GPU, 1, 100);
    rig->UpdateAllEquipment();
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 0), gpu.priceLabel), "200");
    EXPECT_EQ(Gate(Kind::GPU, 1)->moneyThreshold, BigInt(4000));
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 2), gpu.priceLabel), "15K");
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 2), gpu.timeLabel), "16m 40s");

    struct Time {
        int seconds;
        const char* shown;
    };
    for (const Time& t : {Time{59, "0m 59s"}, Time{60, "1m 0s"}, Time{3599, "59m 59s"}, Time{3600, "1h 0m"},
                          Time{5400, "1h 30m"}, Time{90000, "25h 0m"}}) {
        catalogue->gpuTypes[0].craftingTime = t.seconds;
        rig->UpdateAllEquipment();
        EXPECT_EQ(TextAt(Entry(Kind::GPU, 0), gpu.timeLabel), t.shown);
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
    EXPECT_TRUE(ButtonAt(Entry(Kind::GPU, 1), EntryParts(Kind::GPU).buyButton)->interactable);
    EXPECT_FALSE(ButtonAt(Entry(Kind::GPU, 2), EntryParts(Kind::GPU).buyButton)->interactable);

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

TEST_F(UpgradeScreenTest, ALockedEntryShowsItsLockAndReasonUnlikeOneWaitingForMoney) {
    SetRig({1, 2, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    wallet->money = 0;  // too little for anything
    rig->UpdateAllEquipment();
    auto locked = [&](Kind kind, int t) {
        const GameObject* lock = EntryParts(kind).lock.In(Entry(kind, t));
        return lock && lock->activeSelf();
    };
    // Slot 0 holds Card A: Card B waits for money, Card C waits for Card B.
    rig->OpenUpgradeGPU(0);
    host.Step();
    EXPECT_FALSE(locked(Kind::GPU, 1));
    EXPECT_FALSE(ButtonAt(Entry(Kind::GPU, 1), EntryParts(Kind::GPU).buyButton)->interactable);
    EXPECT_TRUE(locked(Kind::GPU, 2));
    EXPECT_EQ(TextAt(Entry(Kind::GPU, 2), EntryParts(Kind::GPU).lockReason), "Needs this slot's previous card");
    // Slot 1 holds Card B, so Card C is its next entry; a refresh keeps what the last opening decided.
    rig->OpenUpgradeGPU(1);
    rig->UpdateAllEquipment();
    EXPECT_FALSE(locked(Kind::GPU, 2));
    rig->OpenUpgradeGPU(2);  // empty: only Card A is open
    EXPECT_FALSE(locked(Kind::GPU, 0));
    EXPECT_TRUE(locked(Kind::GPU, 1));
    EXPECT_TRUE(locked(Kind::GPU, 2));

    // Each kind says what it is waiting for.
    rig->OpenUpgradePowerSupply(1);
    rig->OpenUpgradeCooling(1);
    EXPECT_TRUE(locked(Kind::PowerSupply, 1));
    EXPECT_EQ(TextAt(Entry(Kind::PowerSupply, 1), EntryParts(Kind::PowerSupply).lockReason),
              "Needs this slot's previous power supply");
    EXPECT_EQ(TextAt(Entry(Kind::Cooler, 1), EntryParts(Kind::Cooler).lockReason),
              "Needs this slot's previous cooler");
}

TEST_F(UpgradeScreenTest, BuyingThroughTheButtonsCraftsOnceAndClosesTheScreen) {
    const equipment_layout::SlotCard card = CardParts(Kind::GPU);
    const ChildPath buy = EntryParts(Kind::GPU).buyButton;
    rig->UpdateAllEquipment();
    // The empty slot's card opens its screen; the free first card goes into the crafter.
    ButtonAt(Card(Kind::GPU, 0), card.emptyButton)->onClick.Invoke();
    ASSERT_TRUE(screens[0].screen->activeSelf());
    ButtonAt(Entry(Kind::GPU, 0), buy)->onClick.Invoke();
    EXPECT_EQ((*rig->GPULevels())[0], 1);
    EXPECT_TRUE(crafter->GetEquipmentInCrafting(Kind::GPU, 0));
    EXPECT_FALSE(screens[0].screen->activeSelf());
    EXPECT_EQ(TextAt(Card(Kind::GPU, 0), card.stateLabel), "UPGRADING");

    // After more refreshes a tap still buys once: the second Card A costs 200.
    rig->UpdateAllEquipment();
    rig->UpdateAllEquipment();
    wallet->money = 1000;
    ButtonAt(Card(Kind::GPU, 1), card.emptyButton)->onClick.Invoke();
    ButtonAt(Entry(Kind::GPU, 0), buy)->onClick.Invoke();
    EXPECT_EQ(wallet->money, BigInt(800));
    EXPECT_EQ((*rig->GPULevels())[1], 1);

    // Too little money buys nothing but still closes the screen.
    wallet->money = 499;  // Supply B costs 500
    ButtonAt(Card(Kind::PowerSupply, 0), CardParts(Kind::PowerSupply).stateButton)->onClick.Invoke();
    ASSERT_TRUE(screens[1].screen->activeSelf());
    ButtonAt(Entry(Kind::PowerSupply, 1), EntryParts(Kind::PowerSupply).buyButton)->onClick.Invoke();
    EXPECT_EQ((*rig->PowerSupplyLevels())[0], 1);
    EXPECT_EQ(wallet->money, BigInt(499));
    EXPECT_FALSE(screens[1].screen->activeSelf());
}

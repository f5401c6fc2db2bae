/*
 * Checks what equipment costs, when a slot may be upgraded and what a purchase changes. A purchase
 * goes to the slot in `currentEquipmentIndex`; when it succeeds it takes the price from the
 * wallet, raises the slot's level and puts the item into the crafter, where it earns nothing until
 * collected. The refused cases differ in what they leave behind, so those tests also look at the
 * screen, the popup and the tutorial step.
 */
#include <gtest/gtest.h>

#include "economy/RigFixture.h"

using Kind = CraftingManager::CraftingEquipment;
using engine::BigInt;

class PurchasesTest : public RigTest {
protected:
    void SetUp() override { Build(); }
    // A purchase is for the slot whose screen was opened last.
    void OpenGpuScreen(int slot) {
        // Slot and screen are set directly, so a test can tell whether the purchase closed the
        // screen.
        rig->currentEquipmentIndex = slot;
        gpuScreen->SetActive(true);
    }
};

// `factor` is 2 to the power of the number of slots holding the entry, and `price` is the entry's
// base price times that factor.
struct PriceCase {
    const char* what;
    Kind kind;
    std::vector<int> levels;
    int entry;
    int factor;
    BigInt price;
};

TEST_F(PurchasesTest, EachSlotHoldingAnEntryDoublesItsPrice) {
    // Five slots holding the third card give 2^5 = 32, and 32 x 15000 = 480000. The first card
    // costs nothing only while no slot has one.
    const PriceCase cases[] = {
        {"the first card is free", Kind::GPU, {0, 0, 0, 0, 0, 0}, 0, 1, 0},
        {"the second first card", Kind::GPU, {1, 0, 0, 0, 0, 0}, 0, 2, 200},
        {"upgrading to an entry nobody holds", Kind::GPU, {1, 0, 0, 0, 0, 0}, 1, 1, 1000},
        {"two slots hold it", Kind::GPU, {2, 2, 1, 0, 0, 0}, 1, 4, 4000},
        {"five slots hold it", Kind::GPU, {3, 3, 3, 3, 3, 0}, 2, 32, 480000},
        {"six slots hold it", Kind::GPU, {1, 1, 1, 1, 1, 1}, 0, 64, 6400},
        {"the second slot's first supply", Kind::PowerSupply, {1, 0, 0, 0, 0, 0}, 0, 2, 100},
        {"the second slot's first cooler", Kind::Cooler, {1, 0, 0, 0, 0, 0}, 0, 2, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from the same rig, then replaces only the list of its own kind.
        SetRig({0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
        if (c.kind == Kind::GPU) rig->SetGPULevels(List(c.levels));
        if (c.kind == Kind::PowerSupply) rig->SetPowerSupplyLevels(List(c.levels));
        if (c.kind == Kind::Cooler) rig->SetCoolingLevels(List(c.levels));
        EXPECT_EQ(rig->GetExistingEquipmentMultiplier(c.kind, c.entry), c.factor);
        EXPECT_EQ(rig->GetPrice(c.kind, c.entry), c.price);
    }
    // A kind outside the three doubles nothing.
    EXPECT_EQ(rig->GetExistingEquipmentMultiplier(static_cast<Kind>(3), 0), 1);
}

TEST_F(PurchasesTest, UpgradeSlotTestsCraftingLastEntryKindAndMoney) {
    SetRig({1, 3, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    wallet->money = 999;
    EXPECT_FALSE(rig->CanUpgradeSlot(0, 0));  // Card B costs 1000
    wallet->money = 1000;
    EXPECT_TRUE(rig->CanUpgradeSlot(0, 0));
    EXPECT_FALSE(rig->CanUpgradeSlot(0, 1));  // at the last card
    // Kinds run from 0 to 2 and slots from 0 to 5; anything outside is refused, not looked up.
    EXPECT_FALSE(rig->CanUpgradeSlot(3, 0));
    EXPECT_FALSE(rig->CanUpgradeSlot(-1, 0));
    EXPECT_FALSE(rig->CanUpgradeSlot(0, 6));
    // An empty GPU slot pays for a first card that another slot holds: 200, not free.
    wallet->money = 199;
    EXPECT_FALSE(rig->CanUpgradeSlot(0, 2));
    // The money is back at 1000, enough for Card B, so the refusal below comes from the craft
    // alone.
    crafter->AddCraft(Kind::GPU, 0, 100);
    wallet->money = 1000;
    EXPECT_FALSE(rig->CanUpgradeSlot(0, 0));
    EXPECT_TRUE(rig->CanUpgradeSlot(1, 1));  // supplies: second slot, 2 x 50
}

TEST_F(PurchasesTest, CanBuyAnswersPerKind) {
    // A fresh build has no card, one supply, one cooler and no money.
    EXPECT_TRUE(rig->PlayerHasNoGPUs());
    EXPECT_TRUE(rig->CanBuyGPU());  // the free first card, even with no money
    EXPECT_FALSE(rig->CanBuyPowerSupply());
    wallet->money = 80;
    EXPECT_TRUE(rig->CanBuyCooling());       // second cooler at 2 x 40
    EXPECT_FALSE(rig->CanBuyPowerSupply());  // second supply at 2 x 50
    // Cards end at level 3, supplies and coolers at level 2, so slot 0's cooler is the one upgrade
    // left.
    SetRig({3, 3, 3, 3, 3, 3}, {2, 2, 2, 2, 2, 2}, {1, 2, 2, 2, 2, 2});
    wallet->money = BigInt::Pow10(9);
    EXPECT_FALSE(rig->CanBuyGPU());  // everything at the last entry
    EXPECT_FALSE(rig->CanBuyPowerSupply());
    EXPECT_TRUE(rig->CanBuyCooling());  // slot 0 can still take Cooler B
    crafter->AddCraft(Kind::Cooler, 0, 100);
    EXPECT_FALSE(rig->CanBuyCooling());  // not while it is in the crafter
}

TEST_F(PurchasesTest, FirstCardIsFreeAndGoesIntoTheCrafter) {
    PersistentDict::SetInt("tutorial_step", 2, false);
    OpenGpuScreen(0);
    rig->UpgradeGPU(0);
    EXPECT_EQ((*rig->GPULevels())[0], 1);
    EXPECT_EQ(wallet->money, BigInt(0));
    EXPECT_EQ(crafter->GetCraftingIndex(Kind::GPU, 0), 0);
    EXPECT_EQ((*crafter->MaxCraftingTimes())[0], 10.0f);
    EXPECT_EQ((*crafter->CraftingTimes())[0], 0.0f);
    EXPECT_FALSE(gpuScreen->activeSelf());
    EXPECT_EQ(Step(), 3);
    EXPECT_FALSE(rig->PlayerHasNoGPUs());  // a card being crafted counts as owned
    // The level is already 1, but a card earns only after it is collected.
    EXPECT_EQ(rig->GetGPUMoneyRate(), 0.0);
    // The purchase saved the game at once.
    EXPECT_EQ(PersistentDict::GetInt("have_save"), 1);
    EXPECT_EQ(PersistentDict::GetIntList("gpu_levels"), rig->GPULevels());
    EXPECT_TRUE(host.files().Exists(PersistentDict::MainFilePath()));
}

TEST_F(PurchasesTest, PaidUpgradeSpendsThePriceAndEmptiesTheSlotUntilCollected) {
    SetRig({1, 1, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0});
    wallet->money = 1234;
    OpenGpuScreen(1);
    rig->UpgradeGPU(1);
    // No slot holds Card B yet, so it costs its base price of 1000.
    EXPECT_EQ(wallet->money, BigInt(234));
    EXPECT_EQ(*rig->GPULevels(), (std::vector<int>{1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(crafter->GetCraftingIndex(Kind::GPU, 1), 0);
    EXPECT_EQ((*crafter->MaxCraftingTimes())[0], 100.0f);
    // Two cards at 3 per second made 6. The upgraded slot drops out during the craft, leaving 3,
    // and comes back with 100 for a total of 103.
    EXPECT_DOUBLE_EQ(rig->GetGPUMoneyRate(), 3.0);
    EXPECT_EQ(PersistentDict::GetString("money"), "234");
    crafter->SimulateTimePassedUnlimited(100.0f);
    crafter->GoToCraft(0, false);
    crafter->CollectCraft();
    EXPECT_DOUBLE_EQ(rig->GetGPUMoneyRate(), 103.0);
}

TEST_F(PurchasesTest, TooLittleMoneyBuysNothingButClosesTheScreenAndAdvancesTheTutorial) {
    SetRig({1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    PersistentDict::SetInt("tutorial_step", 2, false);
    // One short of the price: another slot holds Card A, so it costs 2 x 100.
    wallet->money = 199;
    OpenGpuScreen(1);
    rig->UpgradeGPU(0);
    EXPECT_EQ(*rig->GPULevels(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(wallet->money, BigInt(199));
    EXPECT_FALSE(crafter->FinishedCraftExists());
    EXPECT_EQ(crafter->GetCraftingIndex(Kind::GPU, 1), -1);
    EXPECT_FALSE(gpuScreen->activeSelf());
    EXPECT_EQ(Step(), 3);
    // No save was written, unlike after a successful purchase.
    EXPECT_EQ(PersistentDict::GetInt("have_save"), 0);
}

// The first card would be free here, so the full crafter is what stops it. Screen and tutorial
// stay put, which lets the player try again after making room.
TEST_F(PurchasesTest, FullCrafterOpensThePopupAndSpendsNothing) {
    PersistentDict::SetInt("tutorial_step", 2, false);
    FillCrafter();
    OpenGpuScreen(0);
    rig->UpgradeGPU(0);
    EXPECT_TRUE(craftFull->activeSelf());
    EXPECT_TRUE(gpuScreen->activeSelf());
    EXPECT_EQ((*rig->GPULevels())[0], 0);
    EXPECT_EQ(Step(), 2);
}

TEST_F(PurchasesTest, AnEntryTheSlotAlreadyHoldsDoesNothingAtAll) {
    SetRig({2, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    PersistentDict::SetInt("tutorial_step", 2, false);
    wallet->money = 100000;
    OpenGpuScreen(0);
    // Level 2 already covers entries 0 and 1, while 7 and -1 lie outside the catalogue. Unlike a
    // purchase that fails for lack of money, these leave the screen open and the tutorial where it
    // was.
    for (int entry : {0, 1, 7, -1}) rig->UpgradeGPU(entry);
    EXPECT_TRUE(gpuScreen->activeSelf());
    EXPECT_EQ(wallet->money, BigInt(100000));
    EXPECT_EQ(Step(), 2);
}

TEST_F(PurchasesTest, SuppliesAndCoolersBuyTheSameWay) {
    wallet->money = 500;
    rig->currentEquipmentIndex = 1;
    rig->UpgradePowerSupply(0);  // 2 x 50
    rig->UpgradeCooling(0);      // 2 x 40
    // 500 - 100 - 80 = 320.
    EXPECT_EQ(wallet->money, BigInt(320));
    EXPECT_EQ(*rig->PowerSupplyLevels(), (std::vector<int>{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(*rig->CoolingLevels(), (std::vector<int>{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(crafter->GetCraftingIndex(Kind::PowerSupply, 1), 0);
    // The two crafts take crafter slots in the order they were bought.
    EXPECT_EQ(crafter->GetCraftingIndex(Kind::Cooler, 1), 1);
    EXPECT_EQ((*crafter->MaxCraftingTimes())[1], 30.0f);
    EXPECT_EQ(rig->GetMaxPowerSupplyLevel(), 1);
    // An empty list must give level 0 and not read a first element.
    rig->SetCoolingLevels(List({}));
    EXPECT_EQ(rig->GetMaxCoolingLevel(), 0);
}

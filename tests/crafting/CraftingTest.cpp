/*
 * Checks the crafting rules apart from their look: which slot takes a craft, how time and the
 * energy multiplier advance it, what a rush costs, and how selection, collecting and the tutorial
 * react. Crafts are kept in parallel lists indexed by crafting slot, with elapsed seconds in one
 * and the rack slot being built for in another, where -1 marks a free slot. A test normally adds a
 * craft, lets time pass through host frames or SimulateTimePassedUnlimited, selects the slot and
 * then rushes or collects, because both act on the selected slot.
 */
#include <gtest/gtest.h>

#include "economy/RigFixture.h"

using Kind = CraftingManager::CraftingEquipment;

class CraftingTest : public RigTest {
protected:
    void SetUp() override { Build(); }
    // Seconds already spent on the craft, not seconds left: it grows from 0 up to the craft's
    // total.
    float Time(int slot) const { return (*crafter->CraftingTimes())[slot]; }
    // The rack slot that a crafting slot builds for, which is a different index from the crafting
    // slot itself.
    int Rack(int slot) const { return (*crafter->CurrentCraftingIndices())[slot]; }
};

TEST_F(CraftingTest, FiveSlotsFillInOrderAndACollectFreesOne) {
    EXPECT_TRUE(crafter->CanCraft());
    for (int rack = 0; rack < 5; ++rack) crafter->AddCraft(Kind::GPU, rack, 60);
    EXPECT_FALSE(crafter->CanCraft());
    // With no free slot only the sound plays; nothing is replaced.
    crafter->AddCraft(Kind::GPU, 5, 60);
    // The refused craft was for rack slot 5, and -1 says that no crafting slot is building for it.
    EXPECT_EQ(crafter->GetCraftingIndex(Kind::GPU, 5), -1);
    crafter->GoToCraft(2, false);
    crafter->CollectCraft();
    EXPECT_EQ(crafter->CurrentCraftingIndex(), 2);  // the selection stays on the free slot
    EXPECT_EQ(Rack(2), -1);
    EXPECT_TRUE(crafter->CanCraft());
    crafter->AddCraft(Kind::Cooler, 4, 30);
    // The new craft goes into the freed slot 2, not behind the others, and the GPU for the same
    // rack slot 4 is still found in slot 4, as the search compares the kind too.
    EXPECT_EQ(crafter->GetCraftingIndex(Kind::Cooler, 4), 2);
    EXPECT_EQ(crafter->GetCraftingIndex(Kind::GPU, 4), 4);
}

TEST_F(CraftingTest, OnlySlotsWithAStationCanTakeACraft) {
    // SetUp has already built a scene with the default stations, so the host starts over before
    // the smaller one is built.
    host.Restart();
    Build(kTestCatalogue, 3);
    for (int rack = 0; rack < 3; ++rack) crafter->AddCraft(Kind::GPU, rack, 60);
    EXPECT_FALSE(crafter->CanCraft());
}

TEST_F(CraftingTest, TheKindIsPartOfTheKeyAndFreeSlotsMatchNothing) {
    crafter->AddCraft(Kind::PowerSupply, 2, 60);
    EXPECT_TRUE(crafter->GetEquipmentInCrafting(Kind::PowerSupply, 2));
    EXPECT_FALSE(crafter->GetEquipmentInCrafting(Kind::GPU, 2));
    // Free slots store -1 as their rack slot, so a plain comparison would find a craft for rack
    // slot -1 in every free slot; the lookup has to refuse it.
    EXPECT_FALSE(crafter->GetEquipmentInCrafting(Kind::GPU, -1));
    EXPECT_EQ(crafter->GetCraftingIndex(Kind::GPU, -1), -1);
}

TEST_F(CraftingTest, ACraftFinishesAfterItsTimeAndNeverRunsOver) {
    // The warm-up opens the Crafting tab once, which advances crafts by a frame of its own.
    host.Step(0.25f, 20);
    crafter->AddCraft(Kind::GPU, 0, 100);
    // 399 frames of 0.25 s make 99.75 s, just short of the total; the next frame reaches 100
    // exactly.
    host.Step(0.25f, 399);
    EXPECT_FALSE(crafter->FinishedCraftExists());
    host.Step(0.25f, 1);
    EXPECT_TRUE(crafter->FinishedCraftExists());
    // Ten more seconds pass, yet the elapsed time must stay at the total instead of growing to
    // 110.
    host.Step(0.25f, 40);
    EXPECT_EQ(Time(0), 100.0f);
    // It waits there until the player collects it.
    EXPECT_TRUE(crafter->GetEquipmentInCrafting(Kind::GPU, 0));
}

TEST_F(CraftingTest, TheEnergyMultiplierSpeedsCraftingUp) {
    host.Step(0.25f, 20);
    crafter->AddCraft(Kind::GPU, 0, 100);
    // Hold the multiplier where the test puts it: the screen controller would let it decay.
    ui->SetEnabled(false);
    ui->effectiveEnergyMultiplier = 4.0f;
    // 100 frames * 0.25 s * 4 = 100 s of crafting in 25 s of play.
    host.Step(0.25f, 100);
    EXPECT_TRUE(crafter->FinishedCraftExists());
}

TEST_F(CraftingTest, AnAbsenceFinishesCraftsAndMovesTheFreeGoldTimer) {
    PersistentDict::SetFloat("gold_timer", 10000.0f, false);
    crafter->AddCraft(Kind::GPU, 0, 3600);
    crafter->AddCraft(Kind::GPU, 1, 9000);
    // The first craft is capped at its own 3600 s, the second gains the full 7200 s, and the gold
    // timer drops from 10000 to 2800.
    crafter->SimulateTimePassedUnlimited(7200.0f);
    EXPECT_EQ(Time(0), 3600.0f);
    EXPECT_EQ(Time(1), 7200.0f);
    EXPECT_FLOAT_EQ(PersistentDict::GetFloat("gold_timer"), 2800.0f);
    // Below 10 seconds the timer is left to its own countdown.
    crafter->SimulateTimePassedUnlimited(9.5f);
    EXPECT_FLOAT_EQ(PersistentDict::GetFloat("gold_timer"), 2800.0f);
}

TEST_F(CraftingTest, AFrameWorthTenSecondsMovesTheFreeGoldTimerToo) {
    PersistentDict::SetFloat("gold_timer", 500.0f, false);
    // 0.25 s * 40 = 10 s in one frame, exactly the limit, which shows that the limit itself
    // already moves the timer.
    ui->effectiveEnergyMultiplier = 40.0f;
    host.Step(0.25f);
    EXPECT_FLOAT_EQ(PersistentDict::GetFloat("gold_timer"), 490.0f);
}

// Longer waits cost less per second: 60 s cost 3 gold, or 0.05 a second, while 86400 s cost 1440,
// about 0.017 a second. Nothing left is free, but half a second already costs 1.
TEST(CraftingRush, PriceGrowsWithTheTimeLeft) {
    const struct {
        float seconds;
        int gold;
    } cases[] = {{0, 0},  {0.5f, 1}, {1, 1},     {30, 2},      {60, 3},
                 {61, 4}, {600, 27}, {3600, 97}, {36000, 601}, {86400, 1440}};
    for (const auto& c : cases) EXPECT_EQ(CraftingManager::CalculateGemmingCosts(c.seconds), c.gold) << c.seconds;
}

TEST_F(CraftingTest, RushSpendsGoldAndFinishesTheSelectedCraft) {
    crafter->AddCraft(Kind::GPU, 0, 3600);
    crafter->GoToCraft(0, false);
    // One short of the 97 that 3600 s cost: the rush opens the Shop and must leave both the gold
    // and the craft untouched.
    PersistentDict::SetInt("gold", 96, false);
    crafter->GemRushCraft();
    EXPECT_EQ(ui->currentTab, UIManager::BottomTab::Shop);
    EXPECT_EQ(PersistentDict::GetInt("gold"), 96);
    EXPECT_EQ(Time(0), 0.0f);
    // Passes true where the other calls pass false, so that the 97 is in the stored data and comes
    // back after the restart below.
    PersistentDict::SetInt("gold", 97, true);
    crafter->GemRushCraft();
    EXPECT_EQ(PersistentDict::GetInt("gold"), 0);
    EXPECT_TRUE(crafter->FinishedCraftExists());
    EXPECT_TRUE(crafter->GetEquipmentInCrafting(Kind::GPU, 0));  // still to be collected
    // The spent gold waits in memory for the next write of the store.
    host.Restart();
    Build();
    EXPECT_EQ(PersistentDict::GetInt("gold"), 97);
}

TEST_F(CraftingTest, TheRushChargesTheWholeSecondsLeft) {
    crafter->AddCraft(Kind::GPU, 0, 100);
    crafter->SimulateTimePassedUnlimited(99.5f);
    crafter->GoToCraft(0, false);
    PersistentDict::SetInt("gold", 0, false);
    crafter->GemRushCraft();  // 0.5 s left: the label says 1, the rush costs 0
    EXPECT_TRUE(crafter->FinishedCraftExists());
    // The tab has not changed to the Shop, so a price of 0 was accepted with no gold at all.
    EXPECT_EQ(ui->currentTab, UIManager::BottomTab::Home);
}

TEST_F(CraftingTest, CollectAndRushNeedASelection) {
    crafter->AddCraft(Kind::GPU, 0, 100);
    PersistentDict::SetInt("gold", 1000, false);
    // The index is still -1 after AddCraft, which does not select the slot it fills, so both calls
    // must do nothing.
    crafter->GemRushCraft();
    crafter->CollectCraft();
    EXPECT_EQ(PersistentDict::GetInt("gold"), 1000);
    EXPECT_EQ(Rack(0), 0);
}

TEST_F(CraftingTest, SelectingTogglesAndForcingKeeps) {
    crafter->GoToCraft(2, false);
    EXPECT_EQ(crafter->CurrentCraftingIndex(), 2);
    // Selecting a slot takes that station's offsets from the poses, and clearing the selection
    // restores the tab's general ones; both offsets must change together.
    EXPECT_EQ(crafter->craftingTargetOffset, poses->premiumLerpOffsets[2]);
    EXPECT_EQ(crafter->craftingRotationOffset, poses->premiumRotationOffsets[2]);
    crafter->GoToCraft(2, false);
    EXPECT_EQ(crafter->CurrentCraftingIndex(), -1);
    EXPECT_EQ(crafter->craftingTargetOffset, poses->craftingPosition);
    EXPECT_EQ(crafter->craftingRotationOffset, poses->craftingAngle);
    crafter->GoToCraft(2, true);
    crafter->GoToCraft(2, true);
    EXPECT_EQ(crafter->CurrentCraftingIndex(), 2);
    crafter->GoToSameCraft();
    EXPECT_EQ(crafter->CurrentCraftingIndex(), 2);
    crafter->ExitCrafts();
    EXPECT_EQ(crafter->CurrentCraftingIndex(), -1);
}

TEST_F(CraftingTest, TutorialHooksOfSlotZeroAndTheCollect) {
    PersistentDict::SetInt("tutorial_step", 4, false);
    crafter->GoToCraft(1, false);
    EXPECT_EQ(Step(), 4);
    crafter->GoToCraft(0, false);  // slot 0, craft or not
    EXPECT_EQ(Step(), 5);
    crafter->GoToCraft(3, false);
    // Slot 3 is empty, so the tutorial moves on from the call itself and not from an item being
    // collected.
    crafter->CollectCraft();  // whichever slot is selected
    EXPECT_EQ(Step(), 6);
}

TEST_F(CraftingTest, ListsOfDifferentLengthsAfterALoadAreReadSafely) {
    // Six rack entries against five times, with the odd sixth entry occupied: loops over one list
    // must not index another beyond its end.
    crafter->SetCurrentCraftingIndices(List({-1, -1, -1, -1, -1, 3}));
    crafter->SetCraftingTimes(std::make_shared<std::vector<float>>(5, 0.0f));
    crafter->SimulateTimePassedUnlimited(5.0f);
    EXPECT_FALSE(crafter->FinishedCraftExists());
    EXPECT_FALSE(crafter->GetEquipmentInCrafting(Kind::GPU, 3));  // the kinds list has no sixth entry
}

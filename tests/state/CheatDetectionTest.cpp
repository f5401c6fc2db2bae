/*
 * Runs the full game scene with the system clock set behind the stored time mark, and checks the
 * rollback screen, the cheating flag and the mark itself. A small step back is only waited out,
 * while a larger one blocks the game until the clock catches up or the player taps Reset. The mark
 * must hold still for as long as the clock is behind it, since the countdown is measured against
 * it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Prefs.h"
#include "state/StateScene.h"

namespace {

constexpr float kFrame = 0.25f;

using CheatDetectionTest = StateTest;

TEST_F(CheatDetectionTest, ClockSetBackFiveSecondsRaisesNothingAndTheMarkWaits) {
    Start();
    EndTutorial();
    const int mark = Mark();
    host.SetClock(mark - 5);
    // Frames move the clock as well: from 5 s behind, 3 s of play leave it 2 s behind, so the mark
    // stays. The next 4 s carry it 2 s past.
    host.Run(3.0f, kFrame);
    EXPECT_FALSE(Rollback().activeSelf());
    EXPECT_FALSE(Guard().cheating);
    EXPECT_EQ(Mark(), mark);

    host.Run(4.0f, kFrame);
    EXPECT_GT(Mark(), mark);  // the clock passed the mark, which follows it again
    EXPECT_FALSE(WelcomeBack().activeSelf());
}

TEST_F(CheatDetectionTest, ClockSetBackAMinuteCountsDownUntilItCatchesUpWithTheMarkKept) {
    Start();
    EndTutorial();
    FullRig();
    const int mark = Mark();
    host.SetClock(mark - 60);
    host.Step(kFrame);
    ASSERT_TRUE(Rollback().activeSelf());
    EXPECT_TRUE(Guard().cheating);
    EXPECT_EQ(Label(Rollback(), "0/2"), "0h 1m 0s");

    // 60 s behind less 55 s played leaves 5 s on the label.
    host.Run(55.0f, kFrame);
    EXPECT_TRUE(Rollback().activeSelf());  // the last ten seconds too
    EXPECT_EQ(Label(Rollback(), "0/2"), "0h 0m 5s");
    EXPECT_EQ(Mark(), mark);
    EXPECT_FALSE(WelcomeBack().activeSelf());
    EXPECT_EQ(engine::Prefs::GetString("offline_money"), "");

    host.Run(5.0f, kFrame);
    EXPECT_FALSE(Rollback().activeSelf());
    EXPECT_FALSE(Guard().cheating);
    host.Run(2.0f, kFrame);
    EXPECT_GT(Mark(), mark);
}

TEST_F(CheatDetectionTest, ResetClearsMoneyResearchSlotsAndCraftsThenTheGameGoesOn) {
    Start();
    EndTutorial();
    FullRig();
    UpgradesManager::instance->SetUpgradeLevels(Ints({2, 1, 0}));
    Crafter().AddCraft(CraftingManager::CraftingEquipment::GPU, 1, 500);
    Wallet().AddMoney(99999, 0.0f);
    PersistentDict::SetInt("gold", 700, false);
    PersistentDict::SetInt("extra_batteries", 2, false);
    Player().SaveData();

    host.SetClock(Mark() - 3600);
    host.Step(kFrame);
    ASSERT_TRUE(Rollback().activeSelf());
    EXPECT_EQ(Label(Rollback(), "0/2"), "1h 0m 0s");
    ASSERT_TRUE(host.TapObject("Canvas/ClockRollback/Panel/Reset"));
    host.Step(kFrame);  // the reloaded scene starts

    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Money(), "0");
    EXPECT_EQ(*UpgradesManager::instance->UpgradeLevels(), (std::vector<int>{0, 0, 0}));
    // The power supply goes to zero too, unlike a new game, which starts with one.
    for (const auto& levels : {Rig().GPULevels(), Rig().PowerSupplyLevels(), Rig().CoolingLevels()})
        EXPECT_EQ(*levels, (std::vector<int>(6, 0)));
    EXPECT_EQ(*Crafter().CurrentCraftingIndices(), (std::vector<int>(5, -1)));
    // Gold, extra batteries and tutorial progress survive this reset.
    EXPECT_EQ(PersistentDict::GetInt("gold"), 700);
    EXPECT_EQ(PersistentDict::GetInt("extra_batteries"), 2);
    EXPECT_EQ(PersistentDict::GetInt(Babysitter::STEP_KEY), kHints);

    // The reset starts the clock mark afresh, so the screen does not come back.
    host.Run(3.0f, kFrame);
    EXPECT_FALSE(Rollback().activeSelf());
    EXPECT_FALSE(WelcomeBack().activeSelf());
    // Time checks come a second apart, so the mark may trail the clock by one.
    EXPECT_LE(host.clock() - Mark(), 1);
}

}  // namespace

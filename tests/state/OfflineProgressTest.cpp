/*
 * Checks how time away from the game turns into money, crafting progress and boost decay. A
 * periodic time check compares the clock with the stored mark; past ten seconds it catches the
 * game up, pays for at most the battery time and opens the welcome-back screen. The amount paid is
 * kept in the offline_money preference, which the rewarded ad later pays out again. Some tests
 * step frames to pin down when the check runs, others call it directly to keep frame income out of
 * the sums.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Prefs.h"
#include "state/StateScene.h"

namespace {

// A quarter second is exact in binary, so four frames make exactly one second and the frame counts
// below are reliable.
constexpr float kFrame = 0.25f;

using OfflineProgressTest = StateTest;

// Each time check counts the free-gold timer down by one second.
float Checks() { return -PersistentDict::GetFloat("gold_timer"); }

// Loads the scene by hand so that every frame from the first is counted. The check comes in frame
// 2 and again four frames later, in frame 6.
TEST_F(OfflineProgressTest, TimeCheckRunsInTheSecondFrameThenEverySecondAndSoonAfterAFocusChange) {
    host.Load([this] { BuildScene(); });
    host.Step(kFrame);
    EXPECT_EQ(Checks(), 0.0f);
    host.Step(kFrame);
    EXPECT_EQ(Checks(), 1.0f);
    host.Step(kFrame, 3);
    EXPECT_EQ(Checks(), 1.0f);
    host.Step(kFrame);
    EXPECT_EQ(Checks(), 2.0f);

    // The focus changes one frame after a check, and the next check follows two frames later:
    // three frames in all instead of the usual four, so the change brought it forward.
    for (bool focused : {false, true}) {
        const float before = Checks();
        host.Step(kFrame);
        host.SetFocus(focused);
        host.Step(kFrame);
        EXPECT_EQ(Checks(), before);
        host.Step(kFrame);
        EXPECT_EQ(Checks(), before + 1.0f) << "focus " << focused;
    }
}

TEST_F(OfflineProgressTest, RelaunchAfterAnHourPaysInTheSecondFrame) {
    Start();
    EndTutorial();
    FullRig();
    Player().SaveData();
    const int saved = Mark();

    // The restart is spelled out so the first frame can be observed alone: the screen must still
    // be hidden there and appear in the second.
    host.Restart();
    host.SetClock(saved + 3600);
    host.Load([this] { BuildScene(); });
    host.Step(kFrame);
    EXPECT_FALSE(WelcomeBack().activeSelf());
    host.Step(kFrame);
    ASSERT_TRUE(WelcomeBack().activeSelf());
    EXPECT_EQ(engine::Prefs::GetString("offline_money"), "5400");  // the 1800 s cap at 3 a second
    EXPECT_EQ(Label(WelcomeBack(), "0/2"), "Idle time: 0h 30m / 0h 30m");
    EXPECT_EQ(Mark(), host.clock());
}

struct Absence {
    int passed;
    int extraBatteries;
    bool inTutorial;
    const char* idleText;  // empty: no welcome-back screen
    const char* amountText;
    int paid;  // 3 a second of the capped time
};

class OfflineTable : public StateTest, public ::testing::WithParamInterface<Absence> {};

TEST_P(OfflineTable, CatchesUpTheWholeTimeAndPaysUpToTheCap) {
    const Absence& a = GetParam();
    Start();
    FullRig();
    if (!a.inTutorial) EndTutorial();
    PersistentDict::SetInt("extra_batteries", a.extraBatteries, false);
    Crafter().AddCraft(CraftingManager::CraftingEquipment::Cooler, 3, 50000);
    Ui().boostTimeLeft = 1000.0f;
    Ui().effectiveEnergyMultiplier = 4.0f;  // the energy button does not count offline
    const engine::BigInt before = Wallet().GetMoney();

    const int mark = Mark();
    host.SetClock(mark + a.passed);
    // Called directly, with no frame run, so the wallet grows by the offline pay alone and can be
    // compared exactly.
    Player().CheckTimeDifference();

    const bool away = a.passed > 10;
    // Crafting uses the whole absence, not the battery cap: 100000 s away brings the craft to its
    // full 50000 s, though only 1800 s are paid without extra batteries.
    EXPECT_EQ(Crafter().CraftingTimes()->at(0), away ? std::min(a.passed, 50000) : 0);
    EXPECT_EQ(Ui().boostTimeLeft, away ? std::max(1000.0f - a.passed, 0.0f) : 1000.0f);
    // The mark moves even when nothing is paid, so the same absence cannot count again at a later
    // check.
    EXPECT_EQ(Mark(), mark + a.passed);
    EXPECT_EQ(Wallet().GetMoney() - before, engine::BigInt(a.paid));

    const bool shown = a.idleText[0] != '\0';
    ASSERT_EQ(WelcomeBack().activeSelf(), shown);
    EXPECT_EQ(engine::Prefs::GetString("offline_money"), shown ? std::to_string(a.paid) : "");
    if (!shown) return;
    EXPECT_EQ(Label(WelcomeBack(), "0/2"), a.idleText);
    EXPECT_EQ(Label(WelcomeBack(), "0/3"), a.amountText);
    // Icon 0 stands for the battery every player has, hence <=: with 2 extra, icons 0 to 2 are
    // full and 3 to 5 empty.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(WelcomeBack().ChildAt("0/4")->GetChild(i)->GetComponent<engine::Image>()->sprite,
                  i <= a.extraBatteries ? fullBattery : emptyBattery)
            << "battery " << i;
}

// 10 and 11 straddle the threshold, 1799 and 1800 the change from minutes and seconds to hours and
// minutes. Each battery is worth 30 minutes, so 5 extra give 3 h, and 10800 s at 3 a second pay
// 32400.
INSTANTIATE_TEST_SUITE_P(
    Absences, OfflineTable,
    ::testing::Values(Absence{5, 0, false, "", "", 0}, Absence{10, 0, false, "", "", 0},
                      Absence{11, 0, false, "Idle time: 0m 11s / 0h 30m", "33", 33},
                      Absence{1799, 2, false, "Idle time: 29m 59s / 1h 30m", "5.397K", 5397},
                      Absence{1800, 0, false, "Idle time: 0h 30m / 0h 30m", "5.4K", 5400},
                      Absence{3900, 5, false, "Idle time: 1h 5m / 3h 0m", "11.7K", 11700},
                      Absence{100000, 0, false, "Idle time: 0h 30m / 0h 30m", "5.4K", 5400},
                      Absence{100000, 5, false, "Idle time: 3h 0m / 3h 0m", "32.4K", 32400},
                      // The tutorial catches up crafting and the boost but pays nothing, later neither.
                      Absence{3600, 0, true, "", "", 0}));

TEST_F(OfflineProgressTest, WelcomeBackTextsUseTheLanguagesUnitLetters) {
    Start();
    EndTutorial();
    engine::Prefs::SetString("language", "Russian");
    host.SetClock(Mark() + 125);
    Player().CheckTimeDifference();
    EXPECT_EQ(Label(WelcomeBack(), "0/2"), "Время простоя: 2мин 5с / 0ч 30мин");
    EXPECT_EQ(Label(WelcomeBack(), "0/3"), "0");  // nothing installed earns nothing
}

TEST_F(OfflineProgressTest, TheAdPaysTheLastOfflineIncomeAgainAndClosesTheScreen) {
    Start();
    host.Step(kFrame, 2);  // the ads load
    EndTutorial();
    FullRig();
    host.SetClock(Mark() + 100);
    Player().CheckTimeDifference();
    ASSERT_TRUE(WelcomeBack().activeSelf());
    const engine::BigInt paid = Wallet().GetMoney();
    EXPECT_EQ(paid, engine::BigInt(300));

    // The wallet was empty before the check, so 100 s at 3 a second made exactly 300, and the ad
    // must add the same once more.
    ASSERT_TRUE(host.TapObject("Canvas/WelcomeBack/Panel/Double"));
    host.Step(kFrame);  // the reward arrives through the main-thread queue
    EXPECT_EQ(ads.shown.size(), 1u);
    EXPECT_FALSE(WelcomeBack().activeSelf());
    EXPECT_GE(Wallet().GetMoney() - paid, engine::BigInt(300));
    EXPECT_LT(Wallet().GetMoney() - paid, engine::BigInt(301));  // plus a few frames of income
}

TEST_F(OfflineProgressTest, WithoutAReadyAdTheDoubleButtonLeavesTheScreenAndCollectClosesIt) {
    // Set before the scene starts, so no ad ever becomes ready.
    ads.holdLoads = true;
    Start();
    host.Step(kFrame, 2);
    EndTutorial();
    FullRig();
    host.SetClock(Mark() + 100);
    Player().CheckTimeDifference();

    ASSERT_TRUE(host.TapObject("Canvas/WelcomeBack/Panel/Double"));
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_TRUE(WelcomeBack().activeSelf());
    ASSERT_TRUE(host.TapObject("Canvas/WelcomeBack/Panel/Collect"));
    EXPECT_FALSE(WelcomeBack().activeSelf());

    // Doubling before anything was ever paid doubles nothing.
    engine::Prefs::DeleteKey("offline_money");
    const engine::BigInt before = Wallet().GetMoney();
    // Called directly, because without an ad no reward would arrive to trigger it.
    Player().DoubleRewardAdWatched();
    EXPECT_EQ(Wallet().GetMoney(), before);
}

}  // namespace

#include <gtest/gtest.h>

#include "economy/CatalogueNumber.h"
#include "economy/RigFixture.h"

using Kind = CraftingManager::CraftingEquipment;

class RatesTest : public RigTest {
protected:
    void SetUp() override { Build(); }
};

TEST_F(RatesTest, NewGameEarnsNothingAndLoadsOnlyTheCooler) {
    EXPECT_EQ(rig->GetGPUMoneyRate(), 0.0);
    // Cooler A draws 1 of Supply A's 10; Supply A's heat 2 is scaled by that load.
    EXPECT_FLOAT_EQ(rig->GetPowerUsage(), 0.1f);
    EXPECT_DOUBLE_EQ(rig->GetRequiredCooling(), 2.0);
    EXPECT_FLOAT_EQ(rig->GetCoolingUsage(), 0.02f);
    EXPECT_FLOAT_EQ(rig->GetGPUUsageRate(), 1.0f);
}

struct ThrottleCase {
    const char* what;
    std::vector<int> gpus, supplies, coolers;
    float powerUsage, coolingUsage, usageRate;
};

TEST_F(RatesTest, ThrottleIsTheSmallerOfThePowerAndCoolingShares) {
    const ThrottleCase cases[] = {
        // 11 drawn of 10: power share 10/11, load 1, heat 4+4+2 fully cooled.
        {"short of power", {1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 1.0f, 1.0f, 10.0f / 11.0f},
        // Supply 20 for a draw of 6: load 0.3, heat (4+2+2) x 0.3 = 2.4 of 10.
        {"ample supply", {1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 0.3f, 0.24f, 1.0f},
        // 41 of 100 drawn; heat (10+10+10) x 0.41 = 12.3 against cooling 10.
        {"short of cooling", {2, 2, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 0.41f, 1.0f, 10.0f / 12.3f},
        {"no power supply", {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 0.0f, 0.0f, 0.0f},
        {"no cooler", {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0.5f, 0.0f, 0.0f},
        // Nothing draws power and nothing heats: both shares are 1 without supply or cooling.
        {"nothing draws", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0.0f, 0.0f, 1.0f},
        {"empty lists", {}, {}, {}, 0.0f, 0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetRig(c.gpus, c.supplies, c.coolers);
        EXPECT_NEAR(rig->GetPowerUsage(), c.powerUsage, 1e-6);
        EXPECT_NEAR(rig->GetCoolingUsage(), c.coolingUsage, 1e-6);
        EXPECT_NEAR(rig->GetGPUUsageRate(), c.usageRate, 1e-6);
    }
}

TEST_F(RatesTest, MoneyRateIsTheThrottledIncome) {
    SetRig({1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(rig->GetGPUMoneyRate(), 6.0);
    EXPECT_NEAR(rig->GetMoneyRate(), 6.0 * 10.0 / 11.0, 1e-6);
}

TEST_F(RatesTest, SlotsInTheCrafterCountAsEmpty) {
    SetRig({3, 1, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(rig->GetGPUMoneyRate(), 1003.0);
    crafter->AddCraft(Kind::GPU, 0, 100);
    EXPECT_DOUBLE_EQ(rig->GetGPUMoneyRate(), 3.0);  // neither the old nor the new card of slot 0
    // A power supply for rack slot 1 does not hold the GPU of slot 1: the kind is part of the key.
    crafter->AddCraft(Kind::PowerSupply, 1, 100);
    EXPECT_DOUBLE_EQ(rig->GetGPUMoneyRate(), 3.0);
    // Upgrading the only supply stops the income until it is collected.
    crafter->AddCraft(Kind::PowerSupply, 0, 100);
    EXPECT_EQ(rig->GetPowerSupplyRate(), 0.0);
    EXPECT_EQ(rig->GetMoneyRate(), 0.0);
}

TEST_F(RatesTest, ResearchScalesDrawSupplyHeatAndIncome) {
    SetRig({2, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    auto& m = research->upgradeModifiers;
    EXPECT_DOUBLE_EQ(rig->GetRequiredPower(), 21.0);
    m.gpuPowerEfficiencyMultiplier = 2.0;
    m.coolingPowerEfficiencyMultiplier = 4.0;
    EXPECT_DOUBLE_EQ(rig->GetRequiredPower(), 10.25);
    m.powerSupplyRateMultiplier = 2.0;
    EXPECT_DOUBLE_EQ(rig->GetPowerSupplyRate(), 20.0);
    m.gpuHeatingEfficiencyMultiplier = 5.0;
    m.powerSupplyHeatingEfficiencyMultiplier = 2.0;
    EXPECT_DOUBLE_EQ(rig->GetRequiredCooling(), 3.0);
    m.coolingRateMultiplier = 3.0;
    EXPECT_DOUBLE_EQ(rig->GetCoolingRate(), 30.0);
    m.gpuMoneyMultiplier = 1.5;
    EXPECT_DOUBLE_EQ(rig->GetGPUMoneyRate(), 150.0);
}

TEST_F(RatesTest, LevelsBeyondTheCatalogueKeepTheLastEntry) {
    SetRig({9, -1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(rig->GetGPUMoneyRate(), 1000.0);
}

TEST(CatalogueNumber, ReadsScientificTextAndRoundsToTheNearestDouble) {
    EXPECT_EQ(CatalogueNumber::ToDouble("1e3"), 1000.0);
    EXPECT_EQ(CatalogueNumber::ToDouble("2.5E1"), 25.0);
    EXPECT_EQ(CatalogueNumber::ToDouble(""), 0.0);
    EXPECT_EQ(CatalogueNumber::ToDouble("1e30"), 1e30);
    EXPECT_EQ(CatalogueNumber::ToDouble("-1e30"), -1e30);
    // Above 2^53 doubles are two apart: 2^53 + 3 lies halfway and goes to the even neighbour,
    // 2^53 + 1 too (down); cutting would give 2^53 + 2 for the first.
    EXPECT_EQ(CatalogueNumber::ToDouble("9007199254740995"), 9007199254740996.0);
    EXPECT_EQ(CatalogueNumber::ToDouble("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(CatalogueNumber::ToDouble("18014398509481983"), 18014398509481984.0);
}

TEST(CatalogueNumber, WellFormedText) {
    for (const char* ok : {"0", "-12", " 15 ", "+7", "1e3", "1.5e31", "1 e 3", ".5e1", "1.e3", "5e-1", "2E+4"})
        EXPECT_TRUE(CatalogueNumber::IsWellFormed(ok)) << ok;
    for (const char* bad :
         {"", "  ", "1.5", "1,000", "abc", "1e", "e5", "1e2e3", "1e3.5", "1ex", "1.2.3e4", "1e99999999999", "--1"})
        EXPECT_FALSE(CatalogueNumber::IsWellFormed(bad)) << bad;
}

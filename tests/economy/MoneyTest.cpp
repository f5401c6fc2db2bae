/*
 * Checks the wallet: how fractions of income become whole money, what the lifetime earnings record
 * counts, and how balance and rate are written out. The balance is held in two parts, the big
 * integer `money` and the float `extra`, so most cases check them as a pair. Where income matters,
 * a test sets the rig's levels first and lets the wallet derive its rate from them.
 */
#include <gtest/gtest.h>

#include "economy/RigFixture.h"
#include "platform/Locale.h"

using engine::BigInt;

class MoneyTest : public RigTest {
protected:
    void SetUp() override { Build(); }
    // Reads the stored entry, not the wallet, so it shows what a later session would load. The
    // entry must hold a number by then.
    BigInt Earnings() const { return *BigInt::Parse(PersistentDict::GetString("total_earnings")); }
};

TEST_F(MoneyTest, FractionsCarryIntoWholeUnits) {
    wallet->AddMoney(0, 0.6f);
    wallet->AddMoney(0, 0.6f);
    EXPECT_EQ(wallet->money, BigInt(1));
    EXPECT_NEAR(wallet->extra, 0.2f, 1e-6);
    // At most one unit comes from one fraction.
    wallet->AddMoney(0, 5.0f);
    // 0.2 + 5.0 gives one unit and leaves 0.2, so whole amounts belong in the first argument.
    EXPECT_EQ(wallet->money, BigInt(2));
    EXPECT_NEAR(wallet->extra, 0.2f, 1e-6);
}

TEST_F(MoneyTest, TotalEarningsCountsAmountsNotCarriedUnits) {
    wallet->AddMoney(BigInt::Pow10(40), 0.9f);
    wallet->AddMoney(5000, 0.9f);
    // The fractions add up to 1.8, so the balance gains a unit that the earnings below do not
    // count.
    EXPECT_EQ(wallet->money, BigInt::Pow10(40) + BigInt(5001));
    EXPECT_EQ(Earnings(), BigInt::Pow10(40) + BigInt(5000));
    wallet->SpendMoney(BigInt::Pow10(40));
    EXPECT_EQ(wallet->money, BigInt(5001));
    EXPECT_EQ(Earnings(), BigInt::Pow10(40) + BigInt(5000));
    // Counted in memory only: the file gets it with the next write of the store.
    PersistentDict::SaveData();
    // Added after the save, so the restart loses it.
    wallet->AddMoney(7, 0.0f);
    host.Restart();
    Build();
    EXPECT_EQ(Earnings(), BigInt::Pow10(40) + BigInt(5000));
}

TEST_F(MoneyTest, MakeMoneyAddsTheIncomeOfThoseSeconds) {
    SetRig({1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});  // 3 per second, fully covered
    EXPECT_DOUBLE_EQ(wallet->MakeMoney(2.5f), 7.5);
    // 3 per second for 2.5 seconds is 7.5: 7 goes to `money`, 0.5 to `extra`.
    EXPECT_EQ(wallet->money, BigInt(7));
    EXPECT_FLOAT_EQ(wallet->extra, 0.5f);
    ui->effectiveEnergyMultiplier = 2.0f;
    EXPECT_DOUBLE_EQ(wallet->MakeMoney(1.0f), 6.0);
    EXPECT_EQ(wallet->money, BigInt(13));
}

TEST_F(MoneyTest, EveryFrameAddsItsIncome) {
    SetRig({2, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0});  // 100 per second
    // Four frames of 0.25 seconds bring 25 each.
    host.Step(0.25f, 4);
    EXPECT_EQ(wallet->money, BigInt(100));
}

TEST_F(MoneyTest, BalanceText) {
    struct Case {
        BigInt money;
        float extra;
        const char* text;
    } cases[] = {
        {512, 0.25f, "512.250"},  {0, 0.0f, "0.000"},     {7, 0.0999f, "7.099"},
        {1000, 0.5f, "1000.500"}, {1500, 0.5f, "1.500K"}, {BigInt::Pow10(30), 0.5f, "1.000N"},
    };
    // Decimals are cut, not rounded: 0.0999 shows as .099.
    for (const auto& c : cases) {
        wallet->money = c.money;
        wallet->extra = c.extra;
        EXPECT_EQ(wallet->BalanceText(), c.text);
    }
}

TEST_F(MoneyTest, RateTextShowsTwoDecimalsUpTo1000) {
    SetRig({1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    EXPECT_EQ(wallet->RateText(), "+3.00/s");
    engine::Locale::SetDecimalSeparator(",");
    ui->effectiveEnergyMultiplier = 1.5f;
    EXPECT_EQ(wallet->RateText(), "+4,50/s");
    // The separator is shared state, so it is put back before the next checks.
    engine::Locale::SetDecimalSeparator(".");
    SetRig({3, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0});  // exactly 1000 per second
    ui->effectiveEnergyMultiplier = 1.0f;
    EXPECT_EQ(wallet->RateText(), "+1000.00/s");
    ui->effectiveEnergyMultiplier = 2.0f;
    EXPECT_EQ(wallet->RateText(), "+2.000K/s");
}

TEST_F(MoneyTest, LabelsFollowEveryFrame) {
    auto* labels = engine::GameObject::Create("Labels");
    wallet->moneyText = labels->AddComponent<engine::Text>();
    wallet->premiumMoneyText = labels->AddComponent<engine::Text>();
    wallet->moneyRateText = labels->AddComponent<engine::Text>();
    SetRig({1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    host.Step(0.25f);
    EXPECT_EQ(wallet->moneyText->text, "0.750");
    EXPECT_EQ(wallet->premiumMoneyText->text, "0.750");
    EXPECT_EQ(wallet->moneyRateText->text, "+3.00/s");
}

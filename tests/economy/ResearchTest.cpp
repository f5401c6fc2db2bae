/*
 * Checks the research rules: what a level costs, which tier is open, how levels turn into
 * modifiers, and what a purchase changes. Tests set the levels directly through UpgradesManager
 * and then read prices, modifiers or the energy values on the UIManager. Those that need other
 * entries cut the list out of the test catalogue, put in their own, and restart the host before
 * building again, since SetUp has already built a scene.
 */
#include <gtest/gtest.h>

#include "economy/RigFixture.h"

using engine::BigInt;

class ResearchTest : public RigTest {
protected:
    void SetUp() override { Build(); }
    void SetLevels(std::vector<int> levels) { research->SetUpgradeLevels(List(std::move(levels))); }
};

TEST_F(ResearchTest, OneLevelZeroPerEntryFromCreation) {
    EXPECT_EQ(*research->UpgradeLevels(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(ResearchTest, PriceGrowsByTheExponentPerLevel) {
    // The product is cut to a whole number, not rounded: level 3 gives 100 x 1.5^3 = 337.5 and
    // costs 337.
    const struct {
        int level;
        BigInt price;
    } cases[] = {{0, 100}, {1, 150}, {2, 225}, {3, 337}};
    for (const auto& c : cases) {
        SetLevels({c.level, 0, 0, 0});
        EXPECT_EQ(research->GetUpgradeCost(0), c.price) << c.level;
    }
    SetLevels({0, 0, 0, 2});
    EXPECT_EQ(research->GetUpgradeCost(3), BigInt(9000000));  // 1e6 x 3^2
}

// Level 0 costs the base cost as written, whether a double holds it or not;
// from level 1 on the price goes through the nearest double of the base cost,
// so 1e30 rounds up there (a cut would lose 1.4e14).
TEST_F(ResearchTest, LevelZeroCostsTheBaseCostExactlyLaterLevelsItsNearestDouble) {
    // The factor of 1 takes growth out of the comparison, so a difference between the two columns
    // comes from the conversion to a double alone.
    const struct {
        const char* baseCost;
        const char* atLevel0;
        const char* atLevel1;  // with a factor of 1 per level
    } cases[] = {
        {"100", "100", "100"},
        {"1e22", "10000000000000000000000", "10000000000000000000000"},  // a double holds it
        {"1e23", "100000000000000000000000", "99999999999999991611392"},
        {"1e30", "1000000000000000000000000000000", "1000000000000000019884624838656"},
        {"123456789012345678901", "123456789012345678901", "123456789012345683968"},
    };
    std::string upgrades;
    for (const auto& c : cases)
        upgrades += std::string(upgrades.empty() ? "" : ", ") + R"({"baseCost": ")" + c.baseCost +
                    R"(", "costLevelExponent": 1})";
    std::string json = kTestCatalogue;
    // Keeps the text before the "upgrades" key, so hardware and tier thresholds stay as they are.
    // The search includes the closing quote and therefore passes over "upgradesPerTier". As
    // "upgrades" is the last key, "]}" completes the document.
    json = json.substr(0, json.find("\"upgrades\"")) + R"("upgrades": [)" + upgrades + "]}";
    host.Restart();
    Build(json);
    // One level list covers the whole catalogue, so each pass prices every entry at the same
    // level.
    for (int level : {0, 1}) {
        SetLevels(std::vector<int>(std::size(cases), level));
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(std::string(cases[i].baseCost) + " at level " + std::to_string(level));
            EXPECT_EQ(research->GetUpgradeCost(static_cast<int>(i)),
                      *BigInt::Parse(level == 0 ? cases[i].atLevel0 : cases[i].atLevel1));
        }
    }
}

// A double ends near 1.8e308; past it the price must not read as 0 and be free.
TEST_F(ResearchTest, APricePastTheRangeOfADoubleIsNeverFree) {
    std::string json = kTestCatalogue;
    json = json.substr(0, json.find("\"upgrades\"")) +
           R"("upgrades": [{"baseCost": "1e350", "costLevelExponent": 1, "maxQuantity": 3},
                           {"baseCost": "3e300", "costLevelExponent": 1e5, "maxQuantity": 3}]})";
    host.Restart();
    Build(json);
    // The first entry has a base cost beyond a double and a factor of 1, so its price holds at
    // 1e350 at level 2 as well. The second starts within range and leaves it by growth: 3e300 x
    // (1e5)^2 = 3e310. The last case also shows that a level above maxQuantity still gets a price.
    const struct {
        std::vector<int> levels;
        int entry;
        BigInt price;
    } cases[] = {
        {{0, 0}, 0, BigInt::Pow10(350)},
        {{2, 0}, 0, BigInt::Pow10(350)},
        {{0, 2}, 1, BigInt(3) * BigInt::Pow10(310)},
        {{0, 3}, 1, BigInt(3) * BigInt::Pow10(315)},
        {{0, 1000000}, 1, BigInt::Pow10(400)},  // a damaged save: the bound, not a number of millions of digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels[c.entry]);
        SetLevels(c.levels);
        EXPECT_EQ(research->GetUpgradeCost(c.entry), c.price);
    }
    // Level 2 is below the maximum of 3, so the price of 3e310 is what stops this purchase; both
    // level and money must stay untouched.
    SetLevels({0, 2});
    wallet->money = BigInt(1000);
    research->BuyUpgrade(1);
    EXPECT_EQ(research->UpgradeLevels()->at(1), 2);
    EXPECT_EQ(wallet->money, BigInt(1000));
}

TEST_F(ResearchTest, TiersOpenAtTheLastThresholdMet) {
    // The level sums are 0, 4, 5, 7 and 12 against the thresholds 0, 5 and 12. Meeting a threshold
    // exactly opens its tier, and tiers count from 1.
    const struct {
        std::vector<int> levels;
        int tier;
    } cases[] = {{{0, 0, 0, 0}, 1}, {{2, 2, 0, 0}, 1}, {{3, 2, 0, 0}, 2}, {{3, 4, 0, 0}, 2}, {{3, 9, 0, 0}, 3}};
    for (const auto& c : cases) {
        SetLevels(c.levels);
        EXPECT_EQ(research->UnlockedTier(), c.tier);
    }
}

// One catalogue with its levels and the two modifiers expected from it. Category 0 feeds the
// income factor and category 9 the energy term, which shows the two ways of combining side by
// side.
struct ModifierCase {
    const char* what;
    std::string upgrades;
    std::vector<int> levels;
    double gpuMoney, maxMultiplier;
};

TEST_F(ResearchTest, FactorsMultiplyAndEnergyTermsAdd) {
    // In the first case income is (1 + 2 x 0.1) x (1 + 1 x 0.5) = 1.8, while the energy terms add
    // up to 1 + 0.2 + 0.5 = 1.7. In the second, the entry without useSecondary leaves income
    // alone, so income is 1 + 2 = 3 and the energy term 1 + 1 + 2 = 4.
    const ModifierCase cases[] = {
        {"two income entries multiply",
         R"({"upgradeCategory": 0, "effectPerLevel": 0.1}, {"upgradeCategory": 0, "effectPerLevel": 0.5},
            {"upgradeCategory": 9, "effectPerLevel": 0.1}, {"upgradeCategory": 9, "effectPerLevel": 0.5})",
         {2, 1, 2, 1},
         1.2 * 1.5,
         1.7},
        {"a secondary effect counts only when used",
         R"({"upgradeCategory": 9, "effectPerLevel": 1, "secondCategory": 0, "secondaryEffectPerLevel": 1},
            {"upgradeCategory": 9, "effectPerLevel": 1, "useSecondary": true, "secondCategory": 0,
             "secondaryEffectPerLevel": 1})",
         {1, 2},
         3.0,
         4.0},
        {"categories outside the ten change nothing",
         R"({"upgradeCategory": 10, "effectPerLevel": 1}, {"upgradeCategory": -1, "effectPerLevel": 1})",
         {3, 3},
         1.0,
         1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.Restart();
        std::string json = kTestCatalogue;
        json = json.substr(0, json.find("\"upgrades\"")) + "\"upgrades\": [" + c.upgrades + "]}";
        Build(json);
        SetLevels(c.levels);
        EXPECT_NEAR(research->upgradeModifiers.gpuMoneyMultiplier, c.gpuMoney, 1e-12);
        EXPECT_NEAR(research->upgradeModifiers.maxMultiplierMultiplier, c.maxMultiplier, 1e-12);
        // The button receives the energy term plus 1, so even without any such research its
        // multiplier is 2.
        EXPECT_FLOAT_EQ(ui->maxEnergyMultiplier, static_cast<float>(c.maxMultiplier) + 1.0f);
    }
}

TEST_F(ResearchTest, EnergyValuesGoToTheEnergyButton) {
    std::string json = kTestCatalogue;
    json = json.substr(0, json.find("\"upgrades\"")) +
           R"("upgrades": [{"upgradeCategory": "MaxEnergyBoost", "effectPerLevel": 0.25},
                           {"upgradeCategory": "EnergyRegenBoost", "effectPerLevel": 0.5}]})";
    host.Restart();
    Build(json);
    // Neither entry touches the multiplier, which therefore stays at 1 + 1 = 2.
    SetLevels({2, 3});
    EXPECT_FLOAT_EQ(ui->maxEnergy, 15.0f);
    EXPECT_FLOAT_EQ(ui->energyRegenRate, 1.25f);
    EXPECT_FLOAT_EQ(ui->maxEnergyMultiplier, 2.0f);
}

TEST_F(ResearchTest, MoneyPurchaseRaisesTheLevelAndTheMultiplier) {
    // Enough for exactly two levels: 260 - 100 - 150 leaves 10.
    wallet->money = 260;
    research->BuyUpgrade(0);
    research->BuyUpgrade(0);
    EXPECT_EQ(wallet->money, BigInt(10));
    EXPECT_EQ((*research->UpgradeLevels())[0], 2);
    EXPECT_DOUBLE_EQ(research->upgradeModifiers.gpuMoneyMultiplier, 1.2);
    research->BuyUpgrade(0);  // 225 is more than 10
    EXPECT_EQ((*research->UpgradeLevels())[0], 2);
    // At the highest level nothing happens, money or not.
    SetLevels({3, 0, 0, 0});
    wallet->money = BigInt::Pow10(20);
    research->BuyUpgrade(0);
    EXPECT_EQ((*research->UpgradeLevels())[0], 3);
    EXPECT_EQ(wallet->money, BigInt::Pow10(20));
    research->BuyUpgrade(7);  // no such entry
}

TEST_F(ResearchTest, GoldPurchaseWritesTheGoldBeforeTheLevelRises) {
    // Gold is kept in the persistent dictionary and not in the wallet, so the tests set and read
    // it there.
    PersistentDict::SetInt("gold", 40, false);
    research->BuyUpgrade(2);  // 30 gold
    EXPECT_EQ(PersistentDict::GetInt("gold"), 10);
    EXPECT_EQ((*research->UpgradeLevels())[2], 1);
    // The file already holds the spent gold.
    host.Restart();
    Build();
    EXPECT_EQ(PersistentDict::GetInt("gold"), 10);
    PersistentDict::SetInt("gold", 59, false);
    // Level 1 makes the price 30 x 2 = 60, one more than the gold at hand.
    research->SetUpgradeLevels(List({0, 0, 1, 0}));
    research->BuyUpgrade(2);  // 60 gold
    EXPECT_EQ(PersistentDict::GetInt("gold"), 59);
    EXPECT_EQ((*research->UpgradeLevels())[2], 1);
}

TEST_F(ResearchTest, PriceMaximaDriveCanBuyUpgrade) {
    // Gives gold prices of 30 x 2 = 60 and money prices topped by the 1e6 of the last entry.
    // CanBuyUpgrade compares each balance with the maximum of its own currency; reaching either
    // one is enough, and equality counts.
    SetLevels({3, 1, 1, 0});
    EXPECT_EQ(research->lowestUpgradePrice, BigInt(1000000));  // the largest money price, Late's
    EXPECT_EQ(research->lowestGoldUpgradePrice, BigInt(60));
    wallet->money = 999999;
    PersistentDict::SetInt("gold", 59, false);
    EXPECT_FALSE(research->CanBuyUpgrade());
    PersistentDict::SetInt("gold", 60, false);
    EXPECT_TRUE(research->CanBuyUpgrade());
    wallet->money = 1000000;
    PersistentDict::SetInt("gold", 0, false);
    EXPECT_TRUE(research->CanBuyUpgrade());
}

TEST_F(ResearchTest, WithoutGoldEntriesAnyGoldCanBuy) {
    std::string json = kTestCatalogue;
    json = json.substr(0, json.find("\"upgrades\"")) + R"("upgrades": [{"baseCost": "1e9"}]})";
    host.Restart();
    Build(json);
    research->UpdateUpgrades();
    // With no gold entry the gold maximum stays 0, which a balance of 0 already meets, so the
    // answer does not depend on the money.
    EXPECT_EQ(research->lowestGoldUpgradePrice, BigInt(0));
    EXPECT_TRUE(research->CanBuyUpgrade());
}

TEST_F(ResearchTest, LevelsOfEntriesTheCatalogueNoLongerHasAreKeptButUnused) {
    // The surplus 50 and 60 are left out of the tier sum, which is 1; counted in, they would pass
    // the last threshold of 12. Index 4 exists in the level list but not in the catalogue, and the
    // catalogue decides whether an entry can be bought.
    SetLevels({1, 0, 0, 0, 50, 60});
    EXPECT_EQ(research->UnlockedTier(), 1);
    EXPECT_EQ(research->UpgradeLevels()->size(), 6u);
    research->BuyUpgrade(4);
    EXPECT_EQ((*research->UpgradeLevels())[4], 50);
}

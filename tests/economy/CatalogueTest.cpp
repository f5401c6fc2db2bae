/*
 * Checks the loading of the equipment and upgrade catalogue, first on the small kTestCatalogue and
 * then on the shipped resource. The failure tests make one edited copy of the small catalogue per
 * case, load it and compare the whole error message, so the wording, the entry index and the field
 * name are all fixed here. The tests of the shipped catalogue check its content instead: its size,
 * its range of prices and times, its icons and its translations. The last two tests cover the
 * painted icons and the IDs given to equipment templates.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "economy/AllUpgrades.h"
#include "economy/CatalogueIcon.h"
#include "economy/CatalogueNumber.h"
#include "economy/Equipment.h"
#include "economy/RigFixture.h"
#include "platform/Resources.h"
#include "text/CSVLoader.h"

namespace {

// Returns a copy of the catalogue with the first occurrence of from replaced, so from must be long
// enough to hit the intended entry first. A text that does not occur fails the test, which shows
// when an edit to kTestCatalogue has left a case behind. The json parameter takes the result of
// another call, which is how a case makes two changes at once.
std::string Broken(const std::string& from, const std::string& to, std::string json = kTestCatalogue) {
    const auto at = json.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return json.replace(at, from.size(), to);
}

// Turns the outcome into text, so that good and bad input can be compared in the same way. Only
// AllUpgrades::Error is caught; an exception of another type leaves this function and fails the
// test.
std::string ErrorOf(const std::string& json) {
    try {
        AllUpgrades::FromJson(json);
    } catch (const AllUpgrades::Error& e) {
        return e.what();
    }
    return "(loaded)";
}

}  // namespace

TEST(Catalogue, ReadsEveryFieldAndDefaults) {
    auto c = AllUpgrades::FromJson(kTestCatalogue);
    ASSERT_EQ(c->gpuTypes.size(), 3u);
    EXPECT_EQ(c->gpuTypes[2].gpuName, "Card C");
    // Written as "1.5e4" in the file: prices are text with an optional exponent and are read as
    // whole BigInt values, while stats such as moneyPerSecond become doubles.
    EXPECT_EQ(c->gpuTypes[2].GetCost(), engine::BigInt(15000));
    EXPECT_EQ(c->gpuTypes[2].GetMoneyPerSecond(), 1000.0);
    EXPECT_EQ(c->coolingTypes[1].craftingTime, 300);
    // Tiers count from 1 and the list from 0, so these three entries serve tiers 1 to 3. That is
    // why tier 4 and tier 0 are both refused in the cases below.
    EXPECT_EQ(c->upgradesPerTier, (std::vector<int>{0, 5, 12}));
    const UpgradeType& gold = c->upgrades[2];
    EXPECT_TRUE(gold.useGold);
    EXPECT_EQ(gold.upgradeCategory, UpgradeCategory::MaxMultiplier);
    EXPECT_EQ(gold.tier, 2);
    EXPECT_EQ(gold.maxQuantity, 10);  // absent: the default
    EXPECT_FALSE(gold.useSecondary);
    EXPECT_EQ(c->upgrades[0].maxQuantity, 3);
}

// A message names the list, the index from 0, the field and the reason. Where an input breaks
// several rules, the expected text also fixes which one is reported first: with gpuTypes set to 3
// and its entries moved to "old", the wrong type is named and not the unknown field. The byte in a
// syntax error counts from 1: in "{ not json" the n could begin null, so the o at byte 4 is the
// first wrong one.
TEST(Catalogue, BrokenFilesStopWithTheEntryAndField) {
    // The large whole numbers test the range of int: 2147483648 is one more than it holds, and
    // 18446744073709551615 is 2^64 - 1, which would turn into -1 if it were cut down to 32 bits.
    // The limits themselves are already refused: a stat of 1e308 and a cost of 1e400 both fail.
    // The price limit covers grown prices too, so a baseCost of 1e396 is below it but fails at
    // level 10, and the message then names costLevelExponent.
    const struct {
        std::string json;
        const char* error;
    } cases[] = {
        {"{ not json", "catalogue: file: not valid JSON (byte 4)"},
        {"[]", "catalogue: file: expected an object"},
        {Broken(R"("1.5e4")", R"("1.5e4x")"), "catalogue: gpuTypes[2].cost: not a number"},
        {Broken(R"("moneyPerSecond": "100")", R"("moneyPerSecond": 100)"),
         "catalogue: gpuTypes[1].moneyPerSecond: expected text"},
        {Broken(R"("moneyPerSecond": "100", )", ""), "catalogue: gpuTypes[1].moneyPerSecond: missing"},
        {Broken(R"("powerProvided": "100")", R"("powerProvided": "")"),
         "catalogue: powerSupplyTypes[1].powerProvided: not a number"},
        {Broken(R"("craftingTime": 300)", R"("craftingTime": 2.5)"),
         "catalogue: coolingTypes[1].craftingTime: expected a whole number"},
        {Broken(R"("craftingTime": 300)", R"("craftingTime": 18446744073709551615)"),
         "catalogue: coolingTypes[1].craftingTime: expected a whole number"},
        {Broken(R"("craftingTime": 300)", R"("craftingTime": 2147483648)"),
         "catalogue: coolingTypes[1].craftingTime: expected a whole number"},
        {Broken(R"("gpuName": "Card A")", R"("gpuName": "")"), "catalogue: gpuTypes[0].gpuName: empty"},
        {Broken(R"("coolingName": "Cooler A", )", R"("coolingName": "Cooler A", "colour": "red", )"),
         "catalogue: coolingTypes[0].colour: unknown field"},
        {Broken(R"("costLevelExponent": 1.5)", R"("costLevelExponent": "1.5")"),
         "catalogue: upgrades[0].costLevelExponent: expected a number"},
        {Broken(R"("useGold": true)", R"("useGold": 1)"), "catalogue: upgrades[2].useGold: expected true or false"},
        {Broken(R"("upgradeCategory": "CoolingRate")", R"("upgradeCategory": "Cooling")"),
         "catalogue: upgrades[3].upgradeCategory: unknown category \"Cooling\""},
        {Broken(R"("baseCost": "1e6")", R"("baseCost": "1e6e2")"), "catalogue: upgrades[3].baseCost: not a number"},
        {Broken(R"("tier": 3})", R"("tier": 4})"),
         "catalogue: upgrades[3].tier: no upgradesPerTier entry for tier 4"},
        {Broken(R"("baseCost": "30", "costLevelExponent": 2, "tier": 2})",
                R"("baseCost": "30", "costLevelExponent": 2, "tier": 0})"),
         "catalogue: upgrades[2].tier: below 1"},
        {Broken(R"("tier": 3})", R"("tier": 1})"), "catalogue: upgrades[3].tier: lower than the entry before it"},
        {Broken(R"("upgradesPerTier": [0, 5, 12])", R"("upgradesPerTier": [0, "5", 12])"),
         "catalogue: upgradesPerTier[1]: expected a whole number"},
        {Broken(R"("upgradesPerTier": [0, 5, 12])", R"("upgradesPerTier": [0, 18446744073709551611, 12])"),
         "catalogue: upgradesPerTier[1]: expected a whole number"},
        {Broken(R"("upgradesPerTier": [0, 5, 12],)", ""), "catalogue: upgradesPerTier: missing"},
        {Broken(R"("upgradesPerTier": [0, 5, 12],)", R"("upgradesPerTier": [0, 5, 12], "extra": 1,)"),
         "catalogue: extra: unknown field"},
        {Broken(R"("gpuName": "Card B", )", R"("gpuName": "Card B", "icon": "card:green", )"),
         "catalogue: gpuTypes[1].icon: unknown picture \"card:green\""},
        {Broken(R"("title": "Late", )", R"("title": "Late", "icon": "star:#FFFFFF", )"),
         "catalogue: upgrades[3].icon: unknown picture \"star:#FFFFFF\""},
        {Broken(R"("gpuTypes": [)", R"("gpuTypes": 3, "old": [)"), "catalogue: gpuTypes: expected a list"},
        {R"({"gpuTypes": [], "powerSupplyTypes": [], "coolingTypes": [], "upgradesPerTier": [], "upgrades": []})",
         "catalogue: gpuTypes: needs at least one entry"},
        {Broken(R"("cost": "40", "craftingTime": 30},)", R"("cost": "40", "craftingTime": 30, "prefab": "m1"},)",
                Broken(R"("cost": "50", "craftingTime": 20},)",
                       R"("cost": "50", "craftingTime": 20, "prefab": "m1"},)")),
         "catalogue: coolingTypes[0].prefab: \"m1\" is also the model of powerSupplyTypes[0]"},
        // Numbers that cannot be right: a negative price pays the buyer, a huge one takes minutes to read.
        {Broken(R"("cost": "100")", R"("cost": "-749")"), "catalogue: gpuTypes[0].cost: negative"},
        {Broken(R"("powerProvided": "100")", R"("powerProvided": "-1.5e3")"),
         "catalogue: powerSupplyTypes[1].powerProvided: negative"},
        {Broken(R"("craftingTime": 300)", R"("craftingTime": -5)"),
         "catalogue: coolingTypes[1].craftingTime: negative"},
        {Broken(R"("costLevelExponent": 1.5)", R"("costLevelExponent": -1.5)"),
         "catalogue: upgrades[0].costLevelExponent: negative"},
        {Broken(R"("baseCost": "1e6")", R"("baseCost": "-1e6")"), "catalogue: upgrades[3].baseCost: negative"},
        {Broken(R"("moneyPerSecond": "1e3")", R"("moneyPerSecond": "1e2000000000")"),
         "catalogue: gpuTypes[2].moneyPerSecond: larger than 10^308"},
        // Stats are used as doubles: past 10^308 income turns infinite and its share NaN.
        {Broken(R"("moneyPerSecond": "1e3")", R"("moneyPerSecond": "1e350")"),
         "catalogue: gpuTypes[2].moneyPerSecond: larger than 10^308"},
        {Broken(R"("powerUsage": "50")", R"("powerUsage": "1e308")"),
         "catalogue: gpuTypes[2].powerUsage: larger than 10^308"},
        {Broken(R"("heatingGenerated": "30")", R"("heatingGenerated": ")" + std::string(309, '9') + "\""),
         "catalogue: gpuTypes[2].heatingGenerated: larger than 10^308"},
        {Broken(R"("powerProvided": "100")", R"("powerProvided": "2e308")"),
         "catalogue: powerSupplyTypes[1].powerProvided: larger than 10^308"},
        {Broken(R"("heatingGenerated": "10", "cost": "500")", R"("heatingGenerated": "1e309", "cost": "500")"),
         "catalogue: powerSupplyTypes[1].heatingGenerated: larger than 10^308"},
        {Broken(R"("coolingProvided": "100")", R"("coolingProvided": "1e330")"),
         "catalogue: coolingTypes[1].coolingProvided: larger than 10^308"},
        {Broken(R"("powerUsage": "1", )", R"("powerUsage": "0.5e309", )"),
         "catalogue: coolingTypes[0].powerUsage: larger than 10^308"},
        // A negative effect takes its factor below zero (income too); a negative highest level has no meaning.
        {Broken(R"("effectPerLevel": 0.1)", R"("effectPerLevel": -0.1)"),
         "catalogue: upgrades[0].effectPerLevel: negative"},
        {Broken(R"("effectPerLevel": 1.0, )",
                R"("effectPerLevel": 1.0, "useSecondary": true, "secondaryEffectPerLevel": -2, )"),
         "catalogue: upgrades[1].secondaryEffectPerLevel: negative"},
        {Broken(R"("maxQuantity": 3)", R"("maxQuantity": -1)"), "catalogue: upgrades[0].maxQuantity: negative"},
        {Broken(R"("cost": "1.5e4")", R"("cost": "1e400")"), "catalogue: gpuTypes[2].cost: larger than 10^400"},
        {Broken(R"("cost": "1.5e4")", R"("cost": ")" + std::string(401, '9') + "\""),
         "catalogue: gpuTypes[2].cost: larger than 10^400"},
        {Broken(R"("costLevelExponent": 2, "tier": 1)", R"("costLevelExponent": 1e308, "tier": 1)"),
         "catalogue: upgrades[1].costLevelExponent: makes the price at level 10 larger than 10^400"},
        {Broken(R"("baseCost": "1e6")", R"("baseCost": "1e396")"),
         "catalogue: upgrades[3].costLevelExponent: makes the price at level 10 larger than 10^400"},
    };
    // EXPECT keeps the loop going, so one run shows every message that changed.
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.json), c.error);
}

// Up to the bound every spelling of a number loads; zero has no sign.
TEST(Catalogue, AcceptsNumbersBelowTheBound) {
    // These sit just under the price limit in different spellings. 400 nines are 10^400 - 1, and
    // "0.0001e401" is 1e397 although its exponent alone is past the limit, so the value has to be
    // judged and not the exponent as written.
    for (const std::string& text :
         std::vector<std::string>{"1e399", "9.99e399", "0.0001e401", std::string(400, '9'), "-0", "-0.0e5", "0"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ErrorOf(Broken(R"("cost": "1.5e4")", R"("cost": ")" + text + "\"")), "(loaded)");
    }
    // The price at level 10 is 200 x 10^390 = 2e392 here; a factor of 1e40 would give 2e402 and be
    // refused.
    EXPECT_EQ(ErrorOf(Broken(R"("costLevelExponent": 2, "tier": 1)", R"("costLevelExponent": 1e39, "tier": 1)")),
              "(loaded)");  // 200 x 1e39^10 stays below 10^400
    // A stat reaches up to the double bound; no effect and no level are allowed too.
    for (const std::string& text : std::vector<std::string>{"9.99e307", std::string(308, '9'), "1e307"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ErrorOf(Broken(R"("moneyPerSecond": "1e3")", R"("moneyPerSecond": ")" + text + "\"")), "(loaded)");
    }
    // Reads the value back as well, since loading without an error does not show that a number
    // this close to the limit became the right double.
    auto c = AllUpgrades::FromJson(Broken(R"("moneyPerSecond": "1e3")", R"("moneyPerSecond": "9.99e307")"));
    EXPECT_EQ(c->gpuTypes[2].GetMoneyPerSecond(), 9.99e307);
    // The inner call changes maxQuantity and the outer one effectPerLevel, both in upgrades[0], so
    // the two zeros are tried together.
    EXPECT_EQ(ErrorOf(Broken(R"("effectPerLevel": 0.1)", R"("effectPerLevel": 0)",
                             Broken(R"("maxQuantity": 3)", R"("maxQuantity": 0)"))),
              "(loaded)");
}

TEST(Catalogue, MissingResourceIsAnErrorToo) {
    engine::HeadlessHost host;
    engine::Resources::SetAssetsDir("/nonexistent");
    EXPECT_EQ(ErrorOf(""), "catalogue: file: not valid JSON (byte 1)");
    try {
        AllUpgrades::Load();
        // Reached only if Load returns without throwing. ADD_FAILURE records that and lets the
        // test go on to put the assets directory back.
        ADD_FAILURE();
    } catch (const AllUpgrades::Error& e) {
        EXPECT_STREQ(e.what(), "catalogue: resource \"catalogue\": not found");
    }
    // The directory is set by a static call and not on this host, so it is put back for the tests
    // below, which load the shipped catalogue.
    engine::Resources::SetAssetsDir("");
}

// The shipped catalogue: loads, reaches far, and every text it shows is translated.
TEST(ShippedCatalogue, LoadsAndCoversTheGame) {
    engine::HeadlessHost host;
    auto c = AllUpgrades::Load();
    EXPECT_GE(c->gpuTypes.size(), 12u);
    EXPECT_GE(c->powerSupplyTypes.size(), 8u);
    EXPECT_GE(c->coolingTypes.size(), 8u);
    EXPECT_GE(c->upgrades.size(), 20u);
    EXPECT_GE(c->upgradesPerTier.size(), 4u);
    // Looks at the last card only, so the most expensive one is expected at the end of the list.
    EXPECT_GT(CatalogueNumber::ToDouble(c->gpuTypes.back().cost), 1e31);
    // Sets keep each value once, so their sizes below count different categories and tiers,
    // however many upgrades share one.
    std::set<int> categories, tiers;
    bool gold = false;
    for (const auto& u : c->upgrades) {
        categories.insert(static_cast<int>(u.upgradeCategory));
        // The second category counts only where the upgrade uses it; otherwise a value with no
        // effect could hide a category that no upgrade offers.
        if (u.useSecondary) categories.insert(static_cast<int>(u.secondCategory));
        tiers.insert(u.tier);
        gold = gold || u.useGold;
    }
    EXPECT_EQ(categories.size(), 10u);
    // The loader accepts only tiers from 1 up to the number of entries, so equal sizes mean that
    // no tier is without an upgrade. With four entries and upgrades in tiers 1, 2 and 4, this
    // would compare 3 with 4 and fail.
    EXPECT_EQ(tiers.size(), c->upgradesPerTier.size());
    EXPECT_TRUE(gold);
    for (const auto& g : c->gpuTypes) EXPECT_TRUE(g.icon) << g.gpuName;
    for (const auto& u : c->upgrades) EXPECT_TRUE(u.icon) << u.title;
    // The start values lie at the far ends, so the first card replaces them: 1 << 30 is about 1.07
    // billion, and a crafting time is never negative.
    int shortest = 1 << 30, longest = 0;
    for (const auto& g : c->gpuTypes)
        shortest = std::min(shortest, g.craftingTime), longest = std::max(longest, g.craftingTime);
    EXPECT_LT(shortest, 60);
    EXPECT_GE(longest, 3600);
}

TEST(ShippedCatalogue, EveryNameTitleAndDescriptionIsTranslatedIntoAllLanguages) {
    engine::HeadlessHost host;
    auto c = AllUpgrades::Load();
    // The catalogue's own texts are the keys of the translation table, so a renamed card or a
    // reworded description needs its row changed in the same step.
    std::vector<std::string> keys;
    for (const auto& g : c->gpuTypes) keys.push_back(g.gpuName);
    for (const auto& p : c->powerSupplyTypes) keys.push_back(p.powerSupplyName);
    for (const auto& k : c->coolingTypes) keys.push_back(k.coolingName);
    for (const auto& u : c->upgrades) keys.push_back(u.title), keys.push_back(u.description);
    for (const char* k : {"TIER", "LOCKED", "RESEARCH"}) keys.push_back(k);
    CSVLoader table;
    // ASSERT, because without the table each key would be reported as missing in each language.
    ASSERT_TRUE(table.LoadCSV("Translations"));
    for (const char* language : {"English", "Chinese", "Spanish", "Russian", "Polish", "French", "Japanese",
                                 "Portuguese", "Ukrainian", "Korean", "German", "Vietnamese", "Arabic", "Hindi"}) {
        const auto column = table.GetDictionaryValuies(language);
        for (const auto& key : keys) {
            auto it = column.find(key);
            // An absent row and an empty cell both count as untranslated. The end check comes
            // first, as the end iterator must not be dereferenced. With EXPECT, one run lists
            // every gap with its language and key.
            EXPECT_TRUE(it != column.end() && !it->second.empty()) << language << ": " << key;
        }
    }
}

TEST(CatalogueIcon, PaintsTheShapeInItsColourOnClear) {
    // The text is a shape name, a colon and a colour in hex: F1 is red, C4 green and 0F blue, the
    // three bytes expected in the middle of the coin.
    auto sprite = CatalogueIcon::Paint("coin:#F1C40F");
    ASSERT_TRUE(sprite);
    const auto& t = *sprite->texture;
    ASSERT_EQ(t.width(), CatalogueIcon::SIZE);
    ASSERT_EQ(t.height(), CatalogueIcon::SIZE);
    // Points at the four bytes of a pixel: red, green, blue and alpha, with the rows stored one
    // after another.
    auto pixel = [&](int x, int y) { return &t.pixels[4 * (y * t.width() + x)]; };
    EXPECT_EQ(pixel(0, 0)[3], 0);  // a corner is outside the coin
    // A fixed position that has to lie inside the coin, so it must move along if SIZE changes.
    const std::uint8_t* centre = pixel(32, 32);
    EXPECT_EQ(centre[0], 0xF1);
    EXPECT_EQ(centre[1], 0xC4);
    EXPECT_EQ(centre[2], 0x0F);
    EXPECT_EQ(centre[3], 255);
    // No text at all, no colour, an empty colour, too few digits and an unknown shape: each gives
    // an empty result and not an exception.
    for (const char* bad : {"", "coin", "coin:", "coin:#12", "gem:#FFFFFF"})
        EXPECT_FALSE(CatalogueIcon::Paint(bad)) << bad;
}

TEST(Equipment, ATemplateWithoutAnIDGetsAFreshUUIDOnce) {
    // regex_match compares the whole string, so extra characters before or after the five groups
    // fail, and so do capital letters.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    Equipment a, b, named;
    a.OnValidate();
    b.OnValidate();
    EXPECT_TRUE(std::regex_match(a.uniqueEquipmentID, uuid)) << a.uniqueEquipmentID;
    EXPECT_NE(a.uniqueEquipmentID, b.uniqueEquipmentID);
    const std::string first = a.uniqueEquipmentID;
    // The second call finds an ID already set and has to leave it alone, so validating a template
    // again does not change its identity.
    a.OnValidate();
    EXPECT_EQ(a.uniqueEquipmentID, first);
    // An ID given by hand is kept although it does not have the form of a UUID; only an empty one
    // is filled in.
    named.uniqueEquipmentID = "gpu-01";
    named.OnValidate();
    EXPECT_EQ(named.uniqueEquipmentID, "gpu-01");
}

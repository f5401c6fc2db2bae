/*
 * Checks that the research list on screen follows the research state. The fixture builds the scene
 * with the list in it; a test then sets levels, refreshes or presses a buy button, and reads the
 * result back from the spawned headers and items. Child paths such as "0/1" tie these tests to the
 * layout of the list content, so the two have to change together.
 */
#include <gtest/gtest.h>

#include "economy/RigFixture.h"
#include "platform/gui/Text.h"
#include "ui/AutoClickButton.h"
#include "ui/ButtonInteractableThreshold.h"

using engine::BigInt;
using engine::GameObject;

class ResearchListTest : public RigTest {
protected:
    void SetUp() override {
        // Has to come before Build, which reads the flag while it makes the scene; set afterwards,
        // researchList would stay null.
        withResearchList = true;
        Build();
    }
    // A missing child or label yields "(none)" instead of a null access, so a changed layout shows
    // up as a failed text comparison.
    static std::string TextAt(GameObject* o, const char* path) {
        GameObject* at = o->ChildAt(path);
        auto* label = at ? at->GetComponentInChildren<engine::Text>(true) : nullptr;
        return label ? label->text : "(none)";
    }
    static bool Shown(GameObject* o, const char* path) { return o->ChildAt(path)->activeSelf(); }
    GameObject* Item(int i) const { return research->spawnedShopItems[i]; }
    GameObject* Header(int j) const { return research->spawnedTierItems[j]; }
};

TEST_F(ResearchListTest, HeadersComeAboveTheirTiersInCatalogueOrder) {
    ASSERT_EQ(research->spawnedShopItems.size(), 4u);
    ASSERT_EQ(research->spawnedTierItems.size(), 3u);
    EXPECT_FALSE(researchList->GetChild(0)->activeSelf());
    EXPECT_FALSE(researchList->GetChild(1)->activeSelf());
    const GameObject* order[] = {Header(0), Item(0), Item(1), Header(1), Item(2), Header(2), Item(3)};
    // The two hidden children stay at the front of the list, so spawned entry i sits at child i +
    // 2.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(researchList->GetChild(i + 2), order[i]) << i;
        EXPECT_TRUE(order[i]->activeSelf());
    }
    EXPECT_EQ(TextAt(Header(0), "0"), "TIER 1");
    EXPECT_EQ(TextAt(Header(2), "0"), "TIER 3");
}

TEST_F(ResearchListTest, LockedTiersShowTheLevelsStillMissing) {
    // The sum 7 reaches 5 and opens tier 2, while tier 3 still lacks 12 - 7 = 5 levels, the number
    // its header shows.
    research->SetUpgradeLevels(List({3, 4, 0, 0}));  // 7 levels of [0, 5, 12]
    EXPECT_FALSE(Shown(Header(0), "1"));
    EXPECT_FALSE(Shown(Header(1), "1"));
    EXPECT_TRUE(Shown(Header(2), "1"));
    EXPECT_EQ(TextAt(Header(2), "1"), "RESEARCH 5");
    EXPECT_EQ(TextAt(Item(2), "0/0"), "UPGRADE");
    EXPECT_EQ(TextAt(Item(3), "0/0"), "LOCKED");
    EXPECT_TRUE(Item(3)->GetComponent<ButtonInteractableThreshold>()->preventBuy);
    EXPECT_FALSE(Item(2)->GetComponent<ButtonInteractableThreshold>()->preventBuy);
}

TEST_F(ResearchListTest, ItemsShowPriceLevelAndCurrency) {
    // Expected prices follow from these levels: 100 x 1.5 = 150 for the first entry and 30 x 2^2 =
    // 120 gold for the third. The bar shows 1 of 3 levels.
    research->SetUpgradeLevels(List({1, 0, 2, 0}));
    auto* gate = Item(0)->GetComponent<ButtonInteractableThreshold>();
    EXPECT_EQ(gate->moneyThreshold, BigInt(150));
    EXPECT_FALSE(gate->useGold);
    EXPECT_EQ(TextAt(Item(0), "0/1"), "150");
    EXPECT_EQ(TextAt(Item(0), "4/0"), "x1");
    EXPECT_EQ(TextAt(Item(0), "2"), "Money");
    EXPECT_TRUE(Shown(Item(0), "0/1/0"));
    EXPECT_FALSE(Shown(Item(0), "0/1/1"));
    EXPECT_NEAR(Item(0)->ChildAt("6/0")->transform.localScale.x, 1.0f / 3.0f, 1e-6);
    EXPECT_EQ(Item(0)->ChildAt("6/0")->transform.localScale.z, 0.0f);
    // The gold entry: gold icon and its gold price.
    EXPECT_TRUE(Item(2)->GetComponent<ButtonInteractableThreshold>()->useGold);
    EXPECT_FALSE(Shown(Item(2), "0/1/0"));
    EXPECT_TRUE(Shown(Item(2), "0/1/1"));
    EXPECT_EQ(TextAt(Item(2), "0/1"), "120");
    EXPECT_EQ(TextAt(Item(3), "0/1"), "1M");
}

TEST_F(ResearchListTest, TheHighestLevelHidesTheButtonAndFillsTheBar) {
    research->SetUpgradeLevels(List({3, 0, 0, 0}));
    EXPECT_FALSE(Shown(Item(0), "0"));
    EXPECT_TRUE(Shown(Item(0), "5"));
    EXPECT_EQ(Item(0)->ChildAt("6/0")->transform.localScale.x, 1.0f);
    EXPECT_TRUE(Shown(Item(1), "0"));
    EXPECT_FALSE(Shown(Item(1), "5"));
}

TEST_F(ResearchListTest, ABuyButtonPressBuysOneLevelAfterAnyNumberOfRefreshes) {
    // If a refresh added one more click handler, a single press would buy several levels. One
    // purchase at level 0 leaves 10000 - 100 = 9900.
    for (int i = 0; i < 5; ++i) research->UpdateUpgrades();
    wallet->money = 10000;
    auto* button = Item(0)->ChildAt("0")->GetComponent<AutoClickButton>();
    engine::PointerEventData press;
    button->SetInteractable(true);
    button->OnPointerDown(press);
    EXPECT_EQ((*research->UpgradeLevels())[0], 1);
    EXPECT_EQ(wallet->money, BigInt(9900));
    EXPECT_EQ(TextAt(Item(0), "4/0"), "x1");
}

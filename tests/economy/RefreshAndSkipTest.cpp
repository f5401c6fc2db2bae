// What a purchase refreshes and how far it may reach: research shows on the
// slot cards at once, and an entry past the next one is bought for that entry.
#include <gtest/gtest.h>

#include <string>

#include "economy/ViewsFixture.h"

namespace {

using engine::BigInt;

class RefreshAndSkipTest : public ViewsTest {
protected:
    // Whether some label under `root` reads `words`; the card's layout is the content's.
    static bool Shows(const GameObject* root, const std::string& words) {
        std::vector<engine::Text*> labels;
        root->GetComponentsInChildren<engine::Text>(labels, true);
        for (const engine::Text* t : labels)
            if (t->text == words) return true;
        return false;
    }
};

TEST_F(RefreshAndSkipTest, AResearchPurchaseShowsOnTheSlotCardsAtOnce) {
    SetRig({1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    rig->UpdateAllEquipment();
    ASSERT_TRUE(Shows(Card(Kind::GPU, 0), "5.00"));  // Card A draws 5
    wallet->money = 1000;
    research->BuyUpgrade(1);  // card power efficiency x2, for 200
    ASSERT_EQ(wallet->money, BigInt(800));
    EXPECT_TRUE(Shows(Card(Kind::GPU, 0), "2.50"));
    EXPECT_FALSE(Shows(Card(Kind::GPU, 0), "5.00"));
}

TEST_F(RefreshAndSkipTest, AnEntryPastTheNextOneIsBoughtForThatEntry) {
    wallet->money = 10000;
    rig->currentEquipmentIndex = 1;  // an empty supply slot, straight to Supply B
    rig->UpgradePowerSupply(1);
    EXPECT_EQ(*rig->PowerSupplyLevels(), (std::vector<int>{1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(wallet->money, BigInt(10000 - 500));  // Supply B's price: no slot held it
    const int craft = crafter->GetCraftingIndex(Kind::PowerSupply, 1);
    ASSERT_GE(craft, 0);
    EXPECT_EQ((*crafter->MaxCraftingTimes())[craft], 200.0f);
    // The next slot to skip to it pays double, as one slot holds it now.
    rig->currentEquipmentIndex = 2;
    rig->UpgradePowerSupply(1);
    EXPECT_EQ((*rig->PowerSupplyLevels())[2], 2);
    EXPECT_EQ(wallet->money, BigInt(10000 - 500 - 1000));
}

}  // namespace

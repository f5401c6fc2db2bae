/*
 * Checks what the player sees of the rig: slot cards, rack models, usage bars and upgrade dots. A
 * test sets levels, crafts or research modifiers, then calls UpdateAllEquipment for cards, models
 * and bars, or steps the host one frame for the dots. Card parts are found through the layout
 * descriptions of the views fixture, so the checks name a part and not its position.
 */
#include <gtest/gtest.h>

#include "economy/ViewsFixture.h"

using engine::Color;

namespace {

// Compares by channel with a small tolerance, since the expected colours come from byte conversion
// or blending in floats.
void ExpectColor(const Color& actual, const glm::vec4& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// Converts to float before dividing, so 51 becomes 0.2; integer division would leave 0 for
// anything below 255.
glm::vec4 Bytes(const glm::u8vec4& c) { return glm::vec4(c) / 255.0f; }

}  // namespace

class SlotCardsTest : public ViewsTest {};

// Covers three states in one rack: slot 0 holds Card B, slot 1 is empty, and slot 2 has a Card A
// that is still in the crafter. The taps at the end depend on the same three states.
TEST_F(SlotCardsTest, CardsAndModelsShowInstalledEmptyAndUpgradingSlots) {
    SetRig({2, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    crafter->AddCraft(Kind::GPU, 2, 100);
    rig->UpdateAllEquipment();

    const equipment_layout::SlotCard gpu = CardParts(Kind::GPU), other = CardParts(Kind::PowerSupply);
    GameObject* installed = Card(Kind::GPU, 0);
    EXPECT_TRUE(gpu.ownedView.In(installed)->activeSelf());
    EXPECT_FALSE(gpu.emptyView.In(installed)->activeSelf());
    EXPECT_EQ(TextAt(installed, gpu.name), "Card B");
    EXPECT_EQ(TextAt(installed, gpu.stats[0]), "100.00/s");
    EXPECT_EQ(TextAt(installed, gpu.stats[1]), "20.00");
    EXPECT_EQ(TextAt(installed, gpu.stats[2]), "10.00");
    EXPECT_EQ(TextAt(installed, gpu.stateLabel), "UPGRADE");
    ExpectColor(gpu.stateButton.In(installed)->GetComponent<engine::Image>()->color, Bytes(rig->normalColor));
    EXPECT_EQ(gpu.icon.In(installed)->GetComponent<engine::Image>()->sprite, catalogue->gpuTypes[1].icon);

    GameObject* empty = Card(Kind::GPU, 1);
    EXPECT_FALSE(gpu.ownedView.In(empty)->activeSelf());
    EXPECT_TRUE(gpu.emptyView.In(empty)->activeSelf());

    // The item being built shows on its card, and the rack stays dark.
    GameObject* upgrading = Card(Kind::GPU, 2);
    EXPECT_EQ(TextAt(upgrading, gpu.name), "Card A");
    EXPECT_EQ(TextAt(upgrading, gpu.stats[0]), "3.00/s");
    EXPECT_EQ(TextAt(upgrading, gpu.stateLabel), "UPGRADING");
    ExpectColor(gpu.stateButton.In(upgrading)->GetComponent<engine::Image>()->color, Bytes(rig->upgradingColor));

    EXPECT_TRUE(rig->gpuAnchors[0]->activeSelf());
    // Model names count from 0 like the catalogue, so level 2 shows "gpu1".
    EXPECT_EQ(ModelID(Model(rig->gpuAnchors, 0)), "gpu1");
    EXPECT_EQ(Model(rig->gpuAnchors, 0)->transform.localScale, glm::vec3(2.0f));  // the template's own
    EXPECT_TRUE(Model(rig->gpuAnchors, 0)->activeSelf());
    EXPECT_FALSE(rig->gpuAnchors[1]->activeSelf());
    EXPECT_FALSE(rig->gpuAnchors[2]->activeSelf());
    EXPECT_EQ(ModelID(Model(rig->powerSupplyAnchors, 0)), "psu0");
    EXPECT_EQ(TextAt(Card(Kind::PowerSupply, 0), other.stats[0]), "10.00");
    EXPECT_EQ(TextAt(Card(Kind::PowerSupply, 0), other.stateLabel), "UPGRADE");
    EXPECT_EQ(TextAt(Card(Kind::Cooler, 0), CardParts(Kind::Cooler).stats[1]), "1.00");

    // Taps: the installed card and the empty view open their screens, the
    // upgrading card jumps to its crafting slot.
    ButtonAt(empty, gpu.emptyButton)->onClick.Invoke();
    EXPECT_TRUE(screens[0].screen->activeSelf());
    EXPECT_EQ(rig->currentEquipmentIndex, 1);
    ButtonAt(installed, gpu.stateButton)->onClick.Invoke();
    EXPECT_EQ(rig->currentEquipmentIndex, 0);
    // The earlier taps opened the screen. Closing it first means that finding it inactive after
    // the next tap shows that an upgrading card does not open it.
    rig->CloseUpgradeTabs();
    ButtonAt(upgrading, gpu.stateButton)->onClick.Invoke();
    EXPECT_FALSE(screens[0].screen->activeSelf());
    EXPECT_EQ(ui->currentTab, UIManager::BottomTab::Crafting);
    EXPECT_EQ(crafter->CurrentCraftingIndex(), 0);

    // Every refresh leaves the state button exactly one listener.
    rig->UpdateAllEquipment();
    // A second refresh would expose listeners that pile up; with two of them, one tap would run
    // its action twice.
    rig->UpdateAllEquipment();
    EXPECT_EQ(ButtonAt(installed, gpu.stateButton)->onClick.RuntimeCount(), 1u);
}

TEST_F(SlotCardsTest, ModelIsKeptWhileUnchangedAndReplacedWhenTheItemChanges) {
    SetRig({1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    rig->UpdateAllEquipment();
    // The reference turns false once its object is destroyed, which is how the test later tells
    // that the old model has really gone.
    engine::Ref<GameObject> first = Model(rig->gpuAnchors, 0);
    rig->UpdateAllEquipment();
    EXPECT_EQ(Model(rig->gpuAnchors, 0), first.Get());

    // A collected craft changes the item: twice refreshed in one frame, one new model.
    (*rig->GPULevels())[0] = 3;
    // Moves the old model out of place, so the zero position checked below shows that the new one
    // does not inherit it.
    first->transform.localPosition = {0.0f, 0.0f, -0.4f};
    rig->UpdateAllEquipment();
    rig->UpdateAllEquipment();
    // The checks on the old model and the child count wait for this frame to pass. A second
    // refresh that failed to recognise the new model would leave two children.
    host.Step();
    EXPECT_FALSE(first);
    ASSERT_EQ(rig->gpuAnchors[0]->childCount(), 1);
    EXPECT_EQ(ModelID(Model(rig->gpuAnchors, 0)), "gpu2");
    EXPECT_EQ(Model(rig->gpuAnchors, 0)->transform.localPosition, glm::vec3(0.0f));

    // Into a craft: the anchor goes dark with its model kept for later.
    engine::Ref<GameObject> kept = Model(rig->gpuAnchors, 0);
    // Level 3 remains in the list while the slot is in the crafter, so the model still fits the
    // item and only the anchor is switched off.
    crafter->AddCraft(Kind::GPU, 0, 100);
    rig->UpdateAllEquipment();
    EXPECT_FALSE(rig->gpuAnchors[0]->activeSelf());
    EXPECT_EQ(Model(rig->gpuAnchors, 0), kept.Get());
}

TEST_F(SlotCardsTest, StatsUseTwoDecimalsBelowAThousandAndSuffixesFromThere) {
    SetRig({1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    struct Case {
        double value;
        const char* shown;
    };
    // The format is chosen from the unrounded value: 999.996 is below a thousand and prints as
    // "1000.00". Two-decimal text is rounded, 0.125 to "0.13", while suffixed text is cut,
    // 1234.5678 to "1.234K" and not "1.235K".
    const Case cases[] = {
        {0.0, "0.00"},  {0.125, "0.13"},       {999.994, "999.99"},   {999.996, "1000.00"},
        {1000.0, "1K"}, {1234.5678, "1.234K"}, {1234567.8, "1.234M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Dividing the draw of 5 by 5 / value gives back the value itself. For 0.0 the efficiency
        // becomes infinite and the draw 0.
        research->upgradeModifiers.gpuPowerEfficiencyMultiplier = 5.0 / c.value;  // Card A draws 5
        rig->UpdateAllEquipment();
        EXPECT_EQ(TextAt(Card(Kind::GPU, 0), CardParts(Kind::GPU).stats[1]), c.shown);
        // The entry on the upgrade screen must show the same text as the slot card.
        EXPECT_EQ(TextAt(Entry(Kind::GPU, 0), EntryParts(Kind::GPU).stats[1]), c.shown);
    }
}

TEST_F(SlotCardsTest, UsageBarsColourAtTheirThresholds) {
    const glm::vec4 green = rig->greenColor, yellow = rig->yellowColor, red = rig->redColor;
    // One card, one supply (10 power), one cooler that draws nothing: the card's
    // efficiency sets the load on the supply, and with it the throttle.
    SetRig({1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    // Makes the cooler's own draw of 1 vanish, so the load is the card's draw alone.
    research->upgradeModifiers.coolingPowerEfficiencyMultiplier = 1e12;
    struct Case {
        double efficiency;  // Card A draws 5 / efficiency
        float load;
        glm::vec4 loadColor;
        float speed;
        glm::vec4 speedColor;
    };
    // The load bar is green up to 0.5, yellow at 0.75 and red at 1, blending in between: 0.8 gives
    // 6.25 of 10, halfway from green to yellow. The speed bar runs from red at 0 to yellow at 0.5.
    // Efficiency 0.2 draws 25 of 10, so speed is 0.4 and its colour 0.4 / 0.5 = 0.8 of the way.
    // Heat is at most 4 + 2 = 6 against a cooling of 10, so power alone sets the throttle.
    const Case cases[] = {
        {1e12, 0.0f, green, 1.0f, green},
        {1.0, 0.5f, green, 1.0f, green},
        {0.8, 0.625f, (green + yellow) * 0.5f, 1.0f, green},
        {2.0 / 3.0, 0.75f, yellow, 1.0f, green},
        {0.5, 1.0f, red, 1.0f, green},
        {0.25, 1.0f, red, 0.5f, yellow},
        {0.2, 1.0f, red, 0.4f, red + (yellow - red) * 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.efficiency);
        research->upgradeModifiers.gpuPowerEfficiencyMultiplier = c.efficiency;
        rig->UpdateAllEquipment();
        ExpectColor(bars[1]->color, c.loadColor);
        EXPECT_NEAR(bars[1]->gameObject()->transform.localScale.x, c.load, 1e-5f);
        ExpectColor(bars[0]->color, c.speedColor);
        EXPECT_NEAR(bars[0]->gameObject()->transform.localScale.x, c.speed, 1e-5f);
        EXPECT_EQ(bars[0]->gameObject()->transform.localScale.z, 0.0f);
        EXPECT_NEAR(bars[2]->gameObject()->transform.localScale.x, rig->GetCoolingUsage(), 1e-6f);
    }

    // No income: an empty red bar, however much power there is.
    research->upgradeModifiers.gpuPowerEfficiencyMultiplier = 1.0;
    // At efficiency 1 the throttle is 1, so the empty bar comes from the missing income and not
    // from a shortage.
    research->upgradeModifiers.gpuMoneyMultiplier = 0.0;
    rig->UpdateAllEquipment();
    ExpectColor(bars[0]->color, red);
    EXPECT_EQ(bars[0]->gameObject()->transform.localScale.x, 0.0f);
}

TEST_F(SlotCardsTest, DotsMarkSlotsReadyToUpgradeEveryFrame) {
    // Returns whether the slot is marked and checks on the way that the dots of the filled and the
    // empty view agree.
    auto dots = [&](Kind kind, int slot) {
        GameObject* card = Card(kind, slot);
        const bool a = CardParts(kind).stateDot.In(card)->activeSelf();
        EXPECT_EQ(CardParts(kind).emptyDot.In(card)->activeSelf(), a);  // always together
        return a;
    };
    host.Step();
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(dots(Kind::GPU, i)) << i;  // the free first card
    // A card coming into being starts without its dots.
    GameObject* copy = engine::Instantiate(Card(Kind::GPU, 0), nullptr);
    EXPECT_FALSE(CardParts(Kind::GPU).stateDot.In(copy)->activeSelf());
    EXPECT_FALSE(CardParts(Kind::GPU).emptyDot.In(copy)->activeSelf());
    EXPECT_FALSE(dots(Kind::PowerSupply, 1));

    // A new game already holds one Supply A and one Cooler A, which doubles their price for
    // another slot. 100 is just enough for the supply, and the cooler costs 2 x 40 = 80.
    wallet->money = 100;  // a second Supply A costs 2 x 50
    host.Step();
    EXPECT_FALSE(dots(Kind::PowerSupply, 0));  // Supply B costs 500
    EXPECT_TRUE(dots(Kind::PowerSupply, 1));
    EXPECT_TRUE(dots(Kind::Cooler, 1));

    crafter->AddCraft(Kind::PowerSupply, 1, 100);
    (*rig->PowerSupplyLevels())[1] = 1;
    (*rig->GPULevels())[0] = 1;
    // Exactly the price of a second Card A, now that slot 0 holds one. The step to 199 below shows
    // that the dot goes out again on the next frame without an explicit refresh.
    wallet->money = 200;
    host.Step();
    EXPECT_FALSE(dots(Kind::PowerSupply, 1));  // in the crafter
    EXPECT_TRUE(dots(Kind::GPU, 1));           // 2 x 100, affordable
    wallet->money = 199;
    host.Step();
    EXPECT_FALSE(dots(Kind::GPU, 1));
}

/*
 * Checks what the Crafting tab shows: each test brings crafts into a chosen state, steps the host
 * and reads the colours, scales, heights, texts and active flags of the slot buttons and the
 * panel. States come from AddCraft, mostly followed by Leave, which overwrites a slot's total and
 * elapsed time so that a test need not wait for a craft. The widgets follow the crafter's state on
 * a later frame, so a Step stands between a change and the check of its look; a step of 0.0f
 * redraws without letting time pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "crafting/CrafterScene.h"
#include "platform/Prefs.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "text/Translator.h"

namespace {

// Compared with the fill's colour by ==, so every component must equal what the button paints;
// there is no tolerance.
const engine::Color kRunning{0.8f, 0.5f, 0.2f, 1.0f};
const engine::Color kFinished{0.2f, 1.0f, 0.2f, 1.0f};

// The three panel parts that exclude one another: the cases below expect at most one to be active,
// and none while no slot is selected.
struct PanelParts {
    bool bar, collect, find;
};

}  // namespace

class CrafterViewTest : public CrafterTest {
protected:
    // Reads each part's own active flag, so the result does not depend on whether the panel around
    // it is visible.
    PanelParts Panel() const {
        return {crafter->craftingBarBackground->activeSelf(), crafter->collectCraftButton->activeSelf(),
                crafter->findCraftButton->activeSelf()};
    }
    engine::GameObject* SmallBar(int slot) const { return Button(slot)->craftingBarBackground; }
    engine::GameObject* SmallFill(int slot) const { return Button(slot)->craftingBar; }
    // The face moves in its parent's space, so its local y can be compared directly with the two
    // height constants.
    float FaceHeight(int slot) const { return Button(slot)->innerButton->transform.localPosition.y; }
    // The centre of a slot button on screen.
    glm::vec2 Centre(int slot) const {
        // The rectangle starts at a corner, so half its size is added to reach a point that a
        // pointer event will hit.
        const auto r = engine::RectTransform::Of(Button(slot)->gameObject())->GetScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
};

TEST_F(CrafterViewTest, SlotButtonsShowFreeRunningFinishedAndSelected) {
    EXPECT_EQ(crafter->craftingButtons.size(), 5u);
    EXPECT_EQ(Button(0)->colorImage->color, Button(0)->normalColor);
    crafter->AddCraft(Kind::GPU, 0, 100);
    crafter->AddCraft(Kind::GPU, 1, 0);  // nothing to build: finished at once, its bar full
    crafter->AddCraft(Kind::GPU, 2, 100);
    // 75 of 100 seconds left means 25 elapsed, so the bar fills to 25 / 100 = 0.25.
    Leave(0, 100.0f, 75.0f);
    // Elapsed is 0.05 - 0.03 = 0.02, and 0.02 / 0.1 = 0.2; dividing by the real total would give
    // 0.4.
    Leave(2, 0.05f, 0.03f);  // below 0.1 s the bar divides by 0.1
    // Slot 3 holds no craft: a free slot can be selected too, and its face goes down although it
    // shows no bar.
    crafter->GoToCraft(3, false);
    host.Step(0.0f);

    EXPECT_TRUE(SmallBar(0)->activeSelf());
    EXPECT_EQ(SmallFill(0)->transform.localScale, glm::vec3(0.25f, 1.0f, 0.0f));
    EXPECT_EQ(SmallFill(0)->GetComponent<engine::Image>()->color, kRunning);
    EXPECT_EQ(SmallFill(1)->transform.localScale, glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(SmallFill(1)->GetComponent<engine::Image>()->color, kFinished);
    // The elapsed time is a float difference, so this ratio needs a tolerance where the quarter
    // above is exact.
    EXPECT_NEAR(SmallFill(2)->transform.localScale.x, 0.2f, 1e-5f);
    EXPECT_FALSE(SmallBar(3)->activeSelf());
    // The selected face sits pressed, the others raised.
    EXPECT_EQ(FaceHeight(3), CraftingButton::PRESSED_HEIGHT);
    EXPECT_EQ(FaceHeight(0), CraftingButton::RAISED_HEIGHT);

    // A collected slot hides its bar, which keeps its last look.
    crafter->GoToCraft(1, false);
    // Collecting acts on the selected slot, hence the selection just before it.
    crafter->CollectCraft();
    host.Step(0.0f);
    EXPECT_FALSE(SmallBar(1)->activeSelf());
    EXPECT_EQ(SmallFill(1)->GetComponent<engine::Image>()->color, kFinished);
}

TEST_F(CrafterViewTest, PanelShowsThePartOfTheSelectedSlotsState) {
    crafter->AddCraft(Kind::GPU, 0, 100);
    crafter->AddCraft(Kind::GPU, 1, 100);
    // Sets elapsed equal to the total, which makes the craft count as finished without a frame in
    // which it runs out.
    Leave(1, 100.0f, 0.0f);
    const struct {
        int slot;
        PanelParts shown;
    } cases[] = {{-1, {false, false, false}},
                 {4, {false, false, true}},
                 {0, {true, false, false}},
                 {1, {false, true, false}}};
    for (const auto& c : cases) {
        // Forcing makes the call set the slot outright, where an unforced call on the slot already
        // selected would clear the selection.
        crafter->GoToCraft(c.slot, true);
        host.Step(0.0f);
        const PanelParts p = Panel();
        EXPECT_EQ(p.bar, c.shown.bar) << c.slot;
        EXPECT_EQ(p.collect, c.shown.collect) << c.slot;
        EXPECT_EQ(p.find, c.shown.find) << c.slot;
    }
}

TEST_F(CrafterViewTest, ACraftFinishingShowsItsCollectButtonTheFrameAfter) {
    crafter->AddCraft(Kind::GPU, 0, 10);
    // One step of 0.25 s is longer than the 0.1 s left, so the craft ends inside the first step
    // below.
    Leave(0, 10.0f, 0.1f);
    crafter->GoToCraft(0, false);
    host.Step(0.25f);
    // The crafter already reports the end while the panel still shows the bar; code that reads the
    // panel must allow for this one frame of lag.
    EXPECT_TRUE(crafter->FinishedCraftExists());
    EXPECT_TRUE(Panel().bar);
    EXPECT_FALSE(Panel().collect);
    host.Step(0.25f);
    EXPECT_FALSE(Panel().bar);
    EXPECT_TRUE(Panel().collect);
}

TEST_F(CrafterViewTest, TimeLeftReadsHoursMinutesAndSeconds) {
    crafter->AddCraft(Kind::GPU, 0, 10000);
    crafter->GoToCraft(0, false);
    const struct {
        // The fraction is dropped and a larger unit appears only once the whole seconds exceed it:
        // 3725.5 gives 3600 + 2 * 60 + 5, while 3600.9 counts as 3600 and still reads as 60
        // minutes.
        float left;
        const char* text;
    } cases[] = {{3725.5f, "1h 2m 5s"}, {3601.0f, "1h 0m 1s"}, {3600.9f, "60m 0s"},
                 {61.0f, "1m 1s"},      {60.9f, "60s"},        {0.4f, "0s"}};
    for (const auto& c : cases) {
        Leave(0, 10000.0f, c.left);
        host.Step(0.0f);
        EXPECT_EQ(crafter->craftingTimeText->text, c.text) << c.left;
    }
    // The unit letters are the player's language's.
    engine::Prefs::SetString("language", "German");
    // Changing the preference is enough: the next refresh of the label and the direct call below
    // both look the language up again.
    Leave(0, 10000.0f, 3725.5f);
    host.Step(0.0f);
    EXPECT_EQ(crafter->craftingTimeText->text, "1Std. 2Min. 5s");
    EXPECT_EQ(CraftingManager::TimeLeftText(61.0f), "1Min. 1s");
}

// The label prices the exact time left, the rush its whole seconds: the
// label may ask one gold more than the rush takes, never less.
TEST_F(CrafterViewTest, RushPriceLabelCoversWhatTheRushCharges) {
    // The total only has to exceed the longest time left in the table, so that the elapsed time
    // Leave works out stays positive.
    crafter->AddCraft(Kind::GPU, 0, 100000);
    crafter->GoToCraft(0, false);
    const struct {
        float left;
        const char* label;  // null: only the relation is checked
    } cases[] = {{3600.0f, "97"}, {0.4f, "1"}, {3600.5f, nullptr}, {59.9f, nullptr}, {86399.7f, nullptr}};
    for (const auto& c : cases) {
        // The rush finishes the craft without collecting it, so the same slot can be given a new
        // time left in each round.
        Leave(0, 100000.0f, c.left);
        host.Step(0.0f);
        const std::string label = crafter->gemRushText->text;
        if (c.label) {
            EXPECT_EQ(label, c.label) << c.left;
        }
        // The player gets exactly the gold the label asks for, so a label that is too low would
        // make the rush fail. With 0.4 s left the label says 1, the rush charges for 0 whole
        // seconds, and 1 gold remains.
        const int shown = std::stoi(label);
        PersistentDict::SetInt("gold", shown, false);
        crafter->GemRushCraft();
        EXPECT_TRUE(crafter->FinishedCraftExists()) << c.left;
        const int left = PersistentDict::GetInt("gold");
        EXPECT_TRUE(left == 0 || left == 1) << c.left << " s: label " << label << ", left " << left;
    }
}

TEST_F(CrafterViewTest, PressAndReleaseOnAButtonSelectsOnlyThen) {
    const glm::vec2 slot2 = Centre(2);
    host.PointerDown(1, slot2.x, slot2.y);
    host.Step(0.0f);
    EXPECT_TRUE(Button(2)->buttonDown);
    host.Step(0.0f);
    EXPECT_EQ(FaceHeight(2), CraftingButton::PRESSED_HEIGHT);  // held down
    // The press alone only lowers the face; the selection waits for the release over the same
    // button.
    EXPECT_EQ(crafter->CurrentCraftingIndex(), -1);
    host.PointerUp(1, slot2.x, slot2.y);
    host.Step(0.0f);
    EXPECT_EQ(crafter->CurrentCraftingIndex(), 2);
    EXPECT_FALSE(Button(2)->buttonDown);

    // Sliding off before the release selects nothing.
    const glm::vec2 away = Centre(4) + glm::vec2(0.0f, 400.0f);
    // Slot 2 is still selected here, so a release wrongly taken as a click would toggle the index
    // to -1 and show up in the check.
    host.PointerDown(1, slot2.x, slot2.y);
    host.Step(0.0f);
    host.PointerMove(1, away.x, away.y);
    host.Step(0.0f);
    host.PointerUp(1, away.x, away.y);
    host.Step(0.0f);
    EXPECT_EQ(crafter->CurrentCraftingIndex(), 2);

    // Pressing the selected slot again returns to the overview.
    host.PointerDown(1, slot2.x, slot2.y);
    host.Step(0.0f);
    host.PointerUp(1, slot2.x, slot2.y);
    // The second frame gives the face time to follow the selection that the release has just
    // cleared.
    host.Step(0.0f, 2);
    EXPECT_EQ(crafter->CurrentCraftingIndex(), -1);
    EXPECT_EQ(FaceHeight(2), CraftingButton::RAISED_HEIGHT);
}

/*
 * Walks the tutorial through its eight steps in a scene built by RoomScene. The current step is
 * the stored number "tutorial_step": tests write it directly or advance it through hooks, which
 * act at once. What the player sees, such as hints, arrows and the GPU list's scrolling, follows
 * only when a frame runs, so most tests change the step, call host.Step and then look.
 */
#include <cmath>
#include <functional>

#include "platform/Screen.h"
#include "platform/scene/Time.h"
#include "ui/RoomScene.h"

namespace {

// The hook that ends step k is element k. Plain functions rather than member
// pointers: the sanitizer build's type check misreads calls through the latter.
using Hook = void (*)(Babysitter&);
// The order matters, since tests use the step number as the index: kHooks[5] is
// HarvestButtonClicked, which moves step 5 to 6. Lambdas without captures convert to the plain
// function pointer type.
const Hook kHooks[] = {
    [](Babysitter& b) { b.IntroductionClicked(); },  [](Babysitter& b) { b.GPUTabClicked(); },
    [](Babysitter& b) { b.GPUButtonClicked(); },     [](Babysitter& b) { b.CraftingTabClicked(); },
    [](Babysitter& b) { b.CraftingSlot1Clicked(); }, [](Babysitter& b) { b.HarvestButtonClicked(); },
    [](Babysitter& b) { b.HomeTabClicked(); },       [](Babysitter& b) { b.MoneyInstructionsClicked(); },
};

class TutorialTest : public RoomScene {
protected:
    // Each test starts at step 0 unless it writes another step itself.
    void SetUp() override { Build(0); }
    // The hints shown now, by step.
    std::vector<int> Shown() const {
        // Reads each hint's own active flag, in ascending order of step. An empty result means
        // that no hint is switched on.
        std::vector<int> out;
        for (int k = 0; k < static_cast<int>(tutorial->tutorialIndicators.size()); ++k)
            if (tutorial->tutorialIndicators[k]->activeSelf()) out.push_back(k);
        return out;
    }
    // The arrow is the holder's first child, and its position is relative to the holder, so a
    // resting place elsewhere on the canvas does not enter the comparison.
    glm::vec3 ArrowOf(const engine::Ref<engine::GameObject>& holder) const {
        return holder->GetChild(0)->transform.localPosition;
    }
};

TEST_F(TutorialTest, EachHookEndsOnlyItsOwnStep) {
    ASSERT_EQ(tutorial->tutorialIndicators.size(), 8u);
    for (int step = 0; step < 8; ++step) {
        PersistentDict::SetInt("tutorial_step", step, false);
        // All seven foreign hooks run before the right one, so a hook that ignored the current
        // step would be caught here.
        for (int other = 0; other < 8; ++other)
            if (other != step) kHooks[other](*tutorial);
        EXPECT_EQ(Step(), step) << "a foreign hook moved step " << step;
        kHooks[step](*tutorial);
        EXPECT_EQ(Step(), step + 1);
        // The step has moved on by now, which makes the same hook a foreign one; a double tap must
        // not skip a step.
        kHooks[step](*tutorial);
        EXPECT_EQ(Step(), step + 1) << "a hook ran twice from step " << step;
    }
    // The loop above left the step at 8, past the last hook, so running them all must change
    // nothing.
    for (Hook hook : kHooks) hook(*tutorial);
    EXPECT_EQ(Step(), 8);
}

TEST_F(TutorialTest, TheHintOfTheStepShowsAtTheNextFrameAndNoneAfterTheLast) {
    host.Step();
    EXPECT_EQ(Shown(), std::vector<int>{0});
    EXPECT_TRUE(tutorial->InTutorial());
    tutorial->IntroductionClicked();
    EXPECT_EQ(Shown(), std::vector<int>{0});  // a hook alone changes nothing on screen
    host.Step();
    EXPECT_EQ(Shown(), std::vector<int>{1});
    // Step 7 has the last hint. 8 is the first value past the end and 12 lies further out; both
    // must count as finished.
    for (const int step : {7, 8, 12}) {
        PersistentDict::SetInt("tutorial_step", step, false);
        host.Step();
        EXPECT_EQ(Shown(), step == 7 ? std::vector<int>{7} : std::vector<int>{}) << step;
        EXPECT_EQ(tutorial->InTutorial(), step == 7) << step;
    }
}

TEST_F(TutorialTest, TheIntroductionAndMoneyHintsAreButtonsThatEndTheirStep) {
    // The frame switches the hint on, so that its bubble is there to be tapped.
    host.Step();
    ASSERT_TRUE(host.TapObject("Canvas/Tutorial/Hint0/Bubble"));
    EXPECT_EQ(Step(), 1);
    PersistentDict::SetInt("tutorial_step", 7, false);
    host.Step();
    ASSERT_TRUE(host.TapObject("Canvas/Tutorial/Hint7/Bubble"));
    EXPECT_EQ(Step(), 8);
    host.Step();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TutorialTest, AHintStepsAsideWhileAPanelIsOpenAndStaysOverTheOneItPointsInto) {
    engine::GameObject* popup = engine::GameObject::Create("Popup");
    engine::GameObject* screen = engine::GameObject::Create("PurchaseScreen");
    engine::GameObject* closedTab = engine::GameObject::Create("ClosedTab");
    // Its own flag stays on while its parent is off. If covering were judged by the own flag
    // alone, this panel would hide the hint in every case below.
    engine::GameObject* inClosedTab =
        engine::GameObject::Create("InClosedTab", closedTab);  // shown, but not on screen
    closedTab->SetActive(false);
    for (engine::GameObject* o : {popup, screen, inClosedTab}) tutorial->coveringPanels.emplace_back(o);
    tutorial->hintPanels.resize(tutorial->tutorialIndicators.size());
    // Ties hint 2 to the purchase screen, so that this panel no longer hides it; the list is
    // indexed by step.
    tutorial->hintPanels[2] = screen;

    struct Case {
        int step;
        bool popupOpen, screenOpen;
        std::vector<int> shown;
    };
    // The exception holds for one panel only: at step 2 the open screen leaves the hint visible,
    // but the popup on top of it still hides it. With the screen closed, hint 2 shows as well.
    const Case cases[] = {
        {0, false, false, {0}}, {0, true, false, {}},   {0, false, true, {}},
        {2, false, true, {2}},  {2, true, true, {}},    {2, false, false, {2}},
        {7, true, false, {}},   {7, false, false, {7}},  // back once the popup closes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " popup " << c.popupOpen << " screen "
                                        << c.screenOpen);
        PersistentDict::SetInt("tutorial_step", c.step, false);
        popup->SetActive(c.popupOpen);
        screen->SetActive(c.screenOpen);
        host.Step();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(TutorialTest, TheGPUListScrollsFromTheThirdStepOn) {
    for (const int step : {0, 1, 2}) {
        PersistentDict::SetInt("tutorial_step", step, false);
        // Set to the opposite of the expected value before each frame, so the check passes only if
        // the frame itself wrote it.
        gpuList->vertical = true;
        host.Step();
        EXPECT_FALSE(gpuList->vertical) << step;
    }
    for (const int step : {3, 8}) {
        PersistentDict::SetInt("tutorial_step", step, false);
        gpuList->vertical = false;  // something else switched it off: it comes back
        host.Step();
        EXPECT_TRUE(gpuList->vertical) << step;
    }
}

TEST_F(TutorialTest, ArrowsSwingInPhaseByAHundredthOfTheScreenHeight) {
    ASSERT_FALSE(tutorial->verticalArrows.empty());
    ASSERT_FALSE(tutorial->horizontalArrows.empty());
    PersistentDict::SetInt("tutorial_step", 1, false);
    host.Step(0.1f, 4);
    // A screen height of 2000 would give a swing of at most 20 either way. The time is read after
    // the frames, so it is the one that the last frame used.
    const float swing = engine::Screen::height() / 100.0f * std::sin(3.5f * engine::Time::time);
    // Makes sure the sine is not near zero, where an arrow that never moved would look almost
    // right.
    ASSERT_GT(std::abs(swing), 1.0f);
    // Every holder whose own flag is set moves, shown hint or not.
    for (auto& holder : tutorial->verticalArrows) EXPECT_EQ(ArrowOf(holder), glm::vec3(0.0f, swing, 0.0f));
    for (auto& holder : tutorial->horizontalArrows) EXPECT_EQ(ArrowOf(holder), glm::vec3(swing, 0.0f, 0.0f));

    // A holder switched off itself keeps its arrow; after the last step all keep still.
    auto& idle = tutorial->verticalArrows[0];
    idle->SetActive(false);
    // A copy, so the next frame cannot change the value compared against.
    const glm::vec3 kept = ArrowOf(idle);
    host.Step(0.1f);
    EXPECT_EQ(ArrowOf(idle), kept);
    PersistentDict::SetInt("tutorial_step", 8, false);
    // One frame runs at step 8 before the position is taken; the three after it must leave it
    // alone.
    host.Step(0.1f);
    const glm::vec3 still = ArrowOf(tutorial->horizontalArrows[0]);
    host.Step(0.1f, 3);
    EXPECT_EQ(ArrowOf(tutorial->horizontalArrows[0]), still);
}

TEST_F(TutorialTest, AGameClosedMidTutorialResumesAtTheStepLastWritten) {
    tutorial->IntroductionClicked();
    tutorial->GPUTabClicked();
    host.Restart();  // closed before any write of the store: the steps are lost
    // Building with -1 keeps the step found in the store, as the second half of this test shows by
    // resuming at 2.
    Build(-1);
    EXPECT_EQ(Step(), 0);
    tutorial->IntroductionClicked();
    tutorial->GPUTabClicked();
    PersistentDict::SaveData();  // the next write of the store, as the free-gold timer makes every second
    host.Restart();
    Build(-1);
    // The step is readable straight after the build, but the hint needs a frame to appear.
    host.Step();
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(Shown(), std::vector<int>{2});
}

TEST_F(TutorialTest, TheFirstPurchaseItsCraftAndItsCollectionMoveTheTutorialOn) {
    host.Step(1.0f / 60.0f, 30);  // past the screen controller's warm-up and its tab switches
    PersistentDict::SetInt("tutorial_step", 2, false);
    rig->currentEquipmentIndex = 0;
    // The purchase itself must trigger the hook: the step goes from 2 to 3 without the test
    // calling GPUButtonClicked.
    rig->UpgradeGPU(0);  // the first card is free
    EXPECT_EQ(Step(), 3);
    tutorial->CraftingTabClicked();
    crafter->GoToCraft(1, false);  // only the first crafting slot ends step 4
    EXPECT_EQ(Step(), 4);
    crafter->GoToCraft(0, false);
    EXPECT_EQ(Step(), 5);
    // Gives the craft in the first slot time to finish, so that it can be collected.
    host.Run(11.0f, 0.25f);
    crafter->CollectCraft();
    // Collecting ends step 5 just as the harvest hook does. Steps 6 and 7 remain, so the tutorial
    // is still running.
    EXPECT_EQ(Step(), 6);
    EXPECT_TRUE(tutorial->InTutorial());
}

}  // namespace

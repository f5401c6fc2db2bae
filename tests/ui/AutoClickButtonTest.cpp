/*
 * Tests a button that clicks on press and repeats while held, with waits that shrink to a minimum.
 * The fixture puts one button in a headless scene and records the unscaled time of each click, so
 * tests can check both count and spacing. Presses come either from simulated touches through the
 * host or from direct handler calls, and frames are then stepped by hand. The remaining tests
 * cover what ends a hold and which colour is left showing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GuiScene.h"
#include "backend/headless/HeadlessHost.h"
#include "platform/scene/Time.h"
#include "ui/AutoClickButton.h"

using namespace engine;

namespace {

// Three distinct colours, so that a check on the image tells exactly which state was applied.
const Color kNormal{1, 1, 1, 1}, kPressed{0.5f, 0.5f, 0.5f, 1}, kDisabled{0.2f, 0.2f, 0.2f, 0.5f};

struct AutoClickButtonTest : ::testing::Test {
    HeadlessHost host;
    AutoClickButton* button = nullptr;
    std::vector<float> clicks;  // unscaled time of each click
    PointerEventData e;

    void SetUp() override {
        host.Load([&] {
            auto* o = gui_scene::Element("Buy", gui_scene::Canvas(), 100, 100, 200, 100);
            button = o->AddComponent<AutoClickButton>();
            button->normalColor = kNormal;
            button->pressedColor = kPressed;
            button->disabledColor = kDisabled;
            button->image = o->GetComponent<Image>();
        });
        button->AddListener([this] { clicks.push_back(Time::unscaledTime); });
        // Runs one frame before any test acts, so the button has started and its first frame
        // doesn't count toward a wait.
        host.Step();
    }
    Color shown() const { return button->image->color; }
};

TEST_F(AutoClickButtonTest, HeldButtonRepeatsFasterAndFasterDownToTheMinimum) {
    constexpr float dt = 0.0005f;  // short frames: each wait ends within a frame of its length
    button->OnPointerDown(e);
    ASSERT_EQ(clicks.size(), 1u);  // the press itself
    // The 13 waits below add up to 1.35. The extra 0.01 covers up to one frame of overshoot per
    // wait, 13 * 0.0005 = 0.0065, and is too short for another 0.05 wait to end.
    host.Step(dt, static_cast<int>(1.36f / dt));
    const std::vector<float> waits = {0.30f, 0.14f, 0.13f, 0.12f, 0.11f, 0.10f, 0.09f,
                                      0.08f, 0.07f, 0.06f, 0.05f, 0.05f, 0.05f};
    ASSERT_EQ(clicks.size(), waits.size() + 1);
    for (std::size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(clicks[i + 1] - clicks[i], waits[i], 1.5f * dt) << "wait " << i;
    EXPECT_FLOAT_EQ(button->currentClickCooldown, AutoClickButton::CLICK_COOLDOWN_MIN);
}

TEST_F(AutoClickButtonTest, LongFramesRepeatAtMostOncePerFrameInUnscaledTime) {
    Time::timeScale = 0.0f;  // game time stands still; the waits use real frame time
    button->OnPointerDown(e);
    host.Step(0.25f);
    EXPECT_EQ(clicks.size(), 1u);  // 0.05 of the first wait left
    host.Step(0.25f);
    EXPECT_EQ(clicks.size(), 2u);  // its overshoot is dropped
    // Each frame is longer than many waits but yields a single click, so three frames take the
    // count from 2 to 5.
    host.Step(1.0f, 3);
    EXPECT_EQ(clicks.size(), 5u);
}

TEST_F(AutoClickButtonTest, TouchHoldEndsOnReleaseOrWhenTheFingerSlidesOff) {
    host.PointerDown(0, 150, 150);
    host.Step();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(button->pointerDown);
    EXPECT_EQ(shown(), kPressed);
    host.PointerUp(0, 150, 150);
    host.Step();
    EXPECT_FALSE(button->pointerDown);
    EXPECT_EQ(shown(), kNormal);

    host.PointerDown(1, 150, 150);
    host.Step();
    // The finger leaves the button without lifting, so the hold must end before any release
    // arrives.
    host.PointerMove(1, 150, 600);
    host.Step();
    EXPECT_FALSE(button->pointerDown);
    host.Run(1.0f);
    // One click from each of the two presses; the full second after sliding off added none.
    EXPECT_EQ(clicks.size(), 2u);
    host.PointerUp(1, 150, 600);
    host.Step();
}

// Hidden mid-hold (a second finger switched the tab), the button gets no
// exit when the finger lifts; shown again, it must not go on buying by itself.
TEST_F(AutoClickButtonTest, HoldEndsWhenTheButtonIsHidden) {
    host.PointerDown(0, 150, 150);
    host.Step();
    button->gameObject()->SetActive(false);
    host.PointerUp(0, 150, 150);
    host.Step();
    button->gameObject()->SetActive(true);
    // A second spans several waits, so a hold that survived hiding would show up as extra clicks.
    host.Run(1.0f);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(button->pointerDown);
    EXPECT_EQ(shown(), kNormal);
}

TEST_F(AutoClickButtonTest, DisabledButtonTakesNoPressAndIgnoresRelease) {
    button->SetInteractable(false);
    EXPECT_EQ(shown(), kDisabled);
    // Called directly, so the button itself has to refuse the press.
    button->OnPointerDown(e);
    host.Run(1.0f);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(button->pointerDown);
    button->OnPointerClick(e);
    button->OnPointerExit(e);
    // Neither release nor exit may bring back the normal colour while the button is disabled.
    EXPECT_EQ(shown(), kDisabled);
}

TEST_F(AutoClickButtonTest, SwitchingOffEndsAHoldThatDoesNotResume) {
    struct Case {
        bool held;
        bool value;
        bool heldAfter;
        Color color;
    };
    // The second row switches on a button that is already on, which must not break the hold. The
    // last row switches off during a hold and must clear it.
    for (const Case c : {Case{false, true, false, kNormal}, Case{true, true, true, kPressed},
                         Case{false, false, false, kDisabled}, Case{true, false, false, kDisabled}}) {
        button->SetInteractable(true);
        // Clears the hold left by the row before; the held rows then start one through the
        // handler.
        button->pointerDown = false;
        if (c.held) button->OnPointerDown(e);
        button->SetInteractable(c.value);
        EXPECT_EQ(button->pointerDown, c.heldAfter) << c.held << c.value;
        EXPECT_EQ(shown(), c.color) << c.held << c.value;
    }
    // Drops the clicks made by the presses in the loop, so that only a hold resuming after the
    // switch back on could add one.
    clicks.clear();
    button->SetInteractable(true);
    host.Run(1.0f);
    EXPECT_TRUE(clicks.empty());
}

}  // namespace

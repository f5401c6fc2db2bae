#include <cmath>

#include "ui/RoomScene.h"

namespace {

class BackgroundInputTest : public RoomScene {
protected:
    void SetUp() override {
        Build();
        host.Step(1.0f / 60.0f, 30);  // past the screen controller's warm-up and its tab switches
    }
    glm::vec3 Pan() const { return panAnchor->transform.localPosition; }
    // A finger down at `from`, one move per frame through `moves`, then up where it is.
    void Drag(glm::vec2 from, std::initializer_list<glm::vec2> moves, float dt = 1.0f / 60.0f) {
        host.PointerDown(0, from.x, from.y);
        host.Step(dt);
        glm::vec2 at = from;
        for (glm::vec2 m : moves) {
            at += m;
            host.PointerMove(0, at.x, at.y);
            host.Step(dt);
        }
        host.PointerUp(0, at.x, at.y);
        host.Step(dt);
    }
};

TEST_F(BackgroundInputTest, ADragPansTheViewAStepOfAtMostAHundredPixelsAtATime) {
    host.PointerDown(0, 500.0f, 1000.0f);
    host.Step(0.1f);
    host.PointerMove(0, 800.0f, 1000.0f);
    host.Step(0.1f);
    // The view moves against the finger, cut to 100 pixels.
    EXPECT_NEAR(Pan().x, -100.0f * 0.00042f, 1e-6f);
    EXPECT_NEAR(Pan().y, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(input->totalDragDistance, 100.0f);
    EXPECT_NEAR(input->velocity.x, -0.042f / 0.1f, 1e-5f);
    // Held still it stays where the finger took it.
    host.Step(0.1f, 5);
    EXPECT_NEAR(Pan().x, -0.042f, 1e-6f);
}

TEST_F(BackgroundInputTest, ReleasedTheViewGlidesOnThenSpringsBackToRest) {
    Drag({500.0f, 1000.0f}, {{0.0f, -60.0f}, {0.0f, -60.0f}});
    // The release frame already glides: velocity x dt, then the pull back.
    const float afterRelease = Pan().y;
    EXPECT_GT(afterRelease, 0.0f);
    host.Step(1.0f / 60.0f);
    const float glided = Pan().y;
    host.Run(2.0f);
    EXPECT_LT(std::abs(Pan().y), glided * 0.01f);
    EXPECT_EQ(Pan().z, 0.0f);
    EXPECT_LT(glm::length(input->velocity), 1e-6f);

    // A long frame snaps back at once; a new finger stops the glide.
    Drag({500.0f, 1000.0f}, {{0.0f, 80.0f}});
    host.Step(0.2f);
    EXPECT_EQ(Pan(), glm::vec3(0.0f));
    Drag({500.0f, 1000.0f}, {{0.0f, 80.0f}});
    host.PointerDown(1, 200.0f, 600.0f);
    host.Step();
    EXPECT_EQ(input->velocity, glm::vec2(0.0f));
    EXPECT_TRUE(input->isDragging);
}

TEST_F(BackgroundInputTest, ATouchIsATapBelowFortyTwoPixelsOfPan) {
    const glm::vec2 onRack = ScreenOf(kRack);
    struct Case {
        float pan;
        bool tap;
    };
    for (const Case& c : {Case{0.0f, true}, Case{41.0f, true}, Case{42.0f, false}, Case{120.0f, false}}) {
        const int before = rack->rays;
        Drag(onRack - glm::vec2(c.pan, 0.0f), {{c.pan, 0.0f}});
        EXPECT_EQ(rack->rays > before, c.tap) << c.pan;
        host.Run(1.0f);
    }
}

TEST_F(BackgroundInputTest, ATapOnAGUIElementNeverReachesTheRoom) {
    // Put the button over the rack: the finger lands on the button.
    const glm::vec2 onRack = ScreenOf(kRack);
    button->GetComponent<engine::RectTransform>()->SetAnchoredPosition(onRack - glm::vec2(150.0f, 100.0f));
    host.Step();
    host.Tap(onRack.x, onRack.y);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(rack->rays, 0);
    // A drag that starts on it pans nothing either.
    Drag(onRack, {{-200.0f, 0.0f}});
    EXPECT_EQ(Pan(), glm::vec3(0.0f));
    EXPECT_EQ(rack->rays, 0);
}

TEST_F(BackgroundInputTest, WithTheInspectorOpenDragsNeverPanAndEveryReleaseIsATap) {
    host.Step(1.0f / 60.0f, 15);  // past the start-up warm-up, whose tab switches close the inspector
    rig->isInspecting = true;
    const glm::vec2 onRack = ScreenOf(kRack);
    Drag(onRack - glm::vec2(300.0f, 0.0f), {{150.0f, 0.0f}, {150.0f, 0.0f}});
    EXPECT_EQ(Pan(), glm::vec3(0.0f));
    EXPECT_EQ(input->totalDragDistance, 0.0f);
    EXPECT_EQ(rack->rays, 1);

    // Two fingers: the pinch starts from where they are when the second goes down.
    host.PointerDown(0, 400.0f, 1000.0f);
    host.Step();
    host.PointerDown(1, 600.0f, 1000.0f);
    host.Step();
    EXPECT_EQ(input->lastPinchMidpoint, glm::vec2(500.0f, 1000.0f));
    EXPECT_FLOAT_EQ(input->previousPinchDistance, 200.0f);
    host.PointerMove(0, 300.0f, 1000.0f);
    host.PointerMove(1, 700.0f, 1010.0f);
    host.Step();
    EXPECT_EQ(input->lastPinchMidpoint, glm::vec2(500.0f, 1005.0f));
    EXPECT_NEAR(input->previousPinchDistance, glm::distance(glm::vec2(300, 1000), glm::vec2(700, 1010)), 1e-3f);
    EXPECT_EQ(Pan(), glm::vec3(0.0f));
    host.PointerUp(0, 300.0f, 1000.0f);
    host.PointerUp(1, 700.0f, 1010.0f);
    host.Step();
}

TEST_F(BackgroundInputTest, ADragInAFrameOfNoTimeKeepsTheViewInTheRoom) {
    Drag({500.0f, 1000.0f}, {{0.0f, 30.0f}, {0.0f, 30.0f}}, 0.0f);
    host.Run(1.0f);
    EXPECT_TRUE(std::isfinite(Pan().x) && std::isfinite(Pan().y));
    EXPECT_LT(glm::length(Pan()), 1e-3f);
}

}  // namespace

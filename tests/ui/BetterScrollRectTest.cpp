/*
 * Checks which point a scroll list drags by when several fingers may be down. Some tests call the
 * drag handlers directly with the shared event `e`; others move fingers on the headless host and
 * let its frames deliver the events. The finger count at the start of the gesture, the minimum
 * count and the device type together decide whether a handler acts. Touches take effect when a
 * frame is stepped, so a test steps the host before it reads the outcome from the content's
 * height, the dragging flag or the position left in the event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GuiScene.h"
#include "backend/headless/HeadlessHost.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "ui/BetterScrollRect.h"

using namespace engine;

namespace {

// A list 1000 pixels tall showing content three times as tall, scrolled to its middle.
struct BetterScrollRectTest : ::testing::Test {
    HeadlessHost host;
    BetterScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    PointerEventData e;

    void SetUp() override {
        host.Load([&] {
            auto* view = gui_scene::Element("List", gui_scene::Canvas(), 0, 500, 1000, 1000);
            auto* c = GameObject::Create("Content", view);
            content = c->AddComponent<RectTransform>();
            content->anchorMin = content->anchorMax = content->pivot = {0.0f, 0.0f};
            content->sizeDelta = {1000.0f, 3000.0f};
            // With anchors and pivot at the bottom left, 3000 pixels of content in a 1000 pixel
            // view can sit anywhere from -2000 to 0. Starting at -1000 leaves 1000 pixels each
            // way, so the drags below, 300 at most, never meet an end of the list.
            content->SetAnchoredPosition({0.0f, -1000.0f});
            scroll = view->AddComponent<BetterScrollRect>();
            scroll->content = content;
            // No glide after a release, so the content's height follows from finger movement alone
            // and can be compared exactly.
            scroll->inertia = false;
        });
        host.Step();
    }
    float contentY() const { return content->anchoredPosition().y; }
    // Fingers down at these points in one frame.
    void Fingers(const std::vector<glm::vec2>& at) {
        for (std::size_t i = 0; i < at.size(); ++i) host.PointerDown(static_cast<int>(i), at[i].x, at[i].y);
        host.Step();
    }
};

TEST_F(BetterScrollRectTest, OnAPhoneBeginDragFollowsTheMeanOfUpToTwoFingers) {
    struct Case {
        std::vector<glm::vec2> fingers;
        glm::vec2 passed;
    };
    // The third row shows that later fingers are left out: the mean of all three would be (433,
    // 1000), not (200, 800).
    const Case cases[] = {
        {{{100, 700}}, {100, 700}},
        {{{100, 700}, {300, 900}}, {200, 800}},
        {{{100, 700}, {300, 900}, {900, 1400}}, {200, 800}},
    };
    for (const Case& c : cases) {
        Fingers(c.fingers);
        EXPECT_EQ(scroll->initialTouchCount, static_cast<int>(c.fingers.size()));
        EXPECT_EQ(scroll->MultiTouchPosition(), c.passed);
        // A position no finger has, so the check after OnBeginDrag proves that the handler
        // overwrote it with the touch position.
        e.position = {555, 555};
        scroll->OnBeginDrag(e);
        EXPECT_TRUE(scroll->isDragging());
        EXPECT_EQ(e.position, c.passed);
        scroll->OnEndDrag(e);
        for (std::size_t i = 0; i < c.fingers.size(); ++i)
            host.PointerUp(static_cast<int>(i), c.fingers[i].x, c.fingers[i].y);
        // The count has to fall back to 0 here, or the next row's fingers would join this gesture
        // instead of starting their own.
        host.Step(1.0f / 60.0f, 2);
        EXPECT_EQ(scroll->initialTouchCount, 0);
    }
}

TEST_F(BetterScrollRectTest, OnAPhoneTooFewFingersDriveNothing) {
    scroll->minimumTouchCount = 2;
    Fingers({{100, 700}});
    e.position = {100, 700};
    scroll->OnBeginDrag(e);
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_EQ(e.position, glm::vec2(100, 700));  // untouched
}

TEST_F(BetterScrollRectTest, DragPausesWhileASecondFingerIsDownAndFollowsAgainOnceItIsLifted) {
    const float start = contentY();
    host.PointerDown(0, 500, 1000);
    host.Step();
    host.PointerMove(0, 500, 1100);  // past the drag threshold: the drag begins
    host.Step();
    host.PointerMove(0, 500, 1200);
    host.Step();
    EXPECT_FLOAT_EQ(contentY(), start + 100);

    host.PointerDown(1, 200, 800);
    host.Step();
    host.PointerMove(0, 500, 1300);
    host.Step();
    EXPECT_FLOAT_EQ(contentY(), start + 100);  // two fingers now, one at the start: ignored
    EXPECT_EQ(scroll->initialTouchCount, 1);

    host.PointerUp(1, 200, 800);
    host.Step(1.0f / 60.0f, 2);
    host.PointerMove(0, 500, 1400);
    host.Step();
    // The drag began at y 1100 and the finger is now at 1400, hence 300. The 100 pixels moved
    // during the pause are caught up, not lost.
    EXPECT_FLOAT_EQ(contentY(), start + 300);  // from where the drag began
    host.PointerUp(0, 500, 1400);
    host.Step();
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(BetterScrollRectTest, TwoFingersThatCameDownTogetherScrollByTheirMidpoint) {
    const float start = contentY();
    Fingers({{300, 900}, {700, 1100}});
    host.PointerMove(0, 300, 920);  // both past the drag threshold: both begin at the midpoint, y 1020
    host.PointerMove(1, 700, 1120);
    host.Step();
    // The fingers move by different amounts, 100 and 300, so the result tells the midpoint (1020
    // to 1220) apart from either finger alone.
    host.PointerMove(0, 300, 1020);
    host.PointerMove(1, 700, 1420);
    host.Step();
    EXPECT_FLOAT_EQ(contentY(), start + 200);  // the midpoint rose by 200
}

TEST_F(BetterScrollRectTest, EndDragIgnoresTheGesturesFingerCountButNotTheMinimum) {
    Fingers({{100, 700}});
    scroll->OnBeginDrag(e);
    host.PointerDown(1, 300, 900);
    host.Step();
    scroll->OnEndDrag(e);  // two fingers where the gesture began with one: still ends it
    EXPECT_FALSE(scroll->isDragging());

    scroll->minimumTouchCount = 3;
    // A desktop begins a drag without counting fingers. That gets one going under a minimum of 3,
    // which the two fingers down could not do on a phone.
    Screen::SetDeviceType(DeviceType::Desktop);
    scroll->OnBeginDrag(e);
    Screen::SetDeviceType(DeviceType::Handheld);
    scroll->OnEndDrag(e);  // below the minimum: the drag goes on
    EXPECT_TRUE(scroll->isDragging());
}

TEST_F(BetterScrollRectTest, DesktopPassesEventsUnchangedAndOtherDevicesNeverDrag) {
    Screen::SetDeviceType(DeviceType::Desktop);
    e.position = {123, 456};
    scroll->OnBeginDrag(e);  // no touch at all
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_EQ(e.position, glm::vec2(123, 456));
    scroll->OnEndDrag(e);

    Screen::SetDeviceType(DeviceType::Unknown);
    Fingers({{100, 700}});
    EXPECT_EQ(scroll->initialTouchCount, 0);  // only a phone counts fingers
    const float before = contentY();
    scroll->OnBeginDrag(e);
    EXPECT_FALSE(scroll->isDragging());
    e.position = {100, 1500};
    scroll->OnDrag(e);
    EXPECT_FLOAT_EQ(contentY(), before);
}

}  // namespace

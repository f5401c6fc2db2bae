#include <gtest/gtest.h>

#include "GuiTestScene.h"
#include "backend/headless/HeadlessHost.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/ScrollRect.h"

using namespace engine;
using namespace guitest;

namespace {
// A 500 x 1000 view at the bottom-left of a 1000 x 2000 screen, over a list 3000 tall.
struct GuiScrollTest : ::testing::Test {
    HeadlessHost host;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    void SetUp() override {
        Screen::SetSize(1000, 2000);
        host.Load([this] {
            GameObject::Create("EventSystem")->AddComponent<EventSystem>();
            auto* canvas = MakeCanvas();
            auto* view = MakeRect("View", canvas, {0, 0}, {0, 0}, {500, 1000});
            AddImage(view);
            scroll = view->gameObject()->AddComponent<ScrollRect>();
            content = MakeRect("Content", view->gameObject(), {0, 1}, {0, 0}, {0, 3000}, {0.5f, 1});
            content->anchorMax = {1, 1};
            AddImage(MakeRect("Row", content->gameObject(), {0, 1}, {0, 0}, {500, 100}));
            scroll->content = content;
        });
        host.Step();
    }
    void Drag(float fromY, float toY, int steps = 5) {
        host.PointerDown(0, 250, fromY);
        host.Step();
        for (int i = 1; i <= steps; ++i) {
            host.PointerMove(0, 250, fromY + (toY - fromY) * i / steps);
            host.Step();
        }
    }
    void Release(float y) {
        host.PointerUp(0, 250, y);
        host.Step();
    }
};
}  // namespace

TEST_F(GuiScrollTest, NormalisedPositionRunsFromBottomToTop) {
    EXPECT_TRUE(World::Get().Find("Canvas/View")->GetComponent<RectTransform>()->clipChildren);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // at rest the top shows
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 2000.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(0.62f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.38f * 2000.0f, 1e-2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.62f, 1e-5f);
    scroll->SetVerticalNormalizedPosition(7.0f);  // clamped
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // A list shorter than its view has nothing to scroll: it reads 0.
    content->sizeDelta.y = 400;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(GuiScrollTest, DragMovesTheContentUnlessVerticalScrollingIsOff) {
    // The content follows the finger from where the drag began (the first 60-pixel step).
    Drag(500, 800);
    EXPECT_NEAR(content->anchoredPosition().y, 240.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.88f, 1e-5f);
    Release(800);

    scroll->StopMovement();
    scroll->vertical = false;
    const float y = content->anchoredPosition().y;
    Drag(500, 900);
    Release(900);
    host.Run(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, y);
}

TEST_F(GuiScrollTest, ReleasedContentGlidesAndSpringsBackFromTheEdge) {
    // A flick upwards keeps the list moving after release, slowing down.
    Drag(300, 700, 4);
    Release(700);
    const float atRelease = content->anchoredPosition().y;
    host.Step();
    const float next = content->anchoredPosition().y;
    EXPECT_GT(next, atRelease);
    // Switching vertical scrolling off stops the glide at once.
    scroll->vertical = false;
    host.Step();
    const float stopped = content->anchoredPosition().y;
    host.Run(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, stopped);
    scroll->vertical = true;

    // Pulled down past the top, it follows less than the finger and springs back.
    scroll->SetVerticalNormalizedPosition(1.0f);
    Drag(700, 500);
    EXPECT_LT(content->anchoredPosition().y, 0.0f);
    EXPECT_GT(content->anchoredPosition().y, -200.0f);
    Release(500);
    host.Run(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(scroll->velocity.y, 0.0f);
}

namespace {
// A view that, like the game's touch-aware list, moves every drag 100 pixels
// up before passing it on, and drops drags of a second finger.
class FilteredScroll : public Behaviour<FilteredScroll, ScrollRect> {
public:
    void OnBeginDrag(PointerEventData& e) override {
        if (Accept(e)) ScrollRect::OnBeginDrag(e);
    }
    void OnDrag(PointerEventData& e) override {
        if (Accept(e)) ScrollRect::OnDrag(e);
    }
    void OnEndDrag(PointerEventData& e) override { ScrollRect::OnEndDrag(e); }

private:
    bool Accept(PointerEventData& e) {
        if (e.pointerId != 0) return false;
        e.position.y += 100.0f * static_cast<float>(++calls);
        return true;
    }
    int calls = 0;
};
}  // namespace

TEST(GuiScrollOverrideTest, DerivedViewFiltersAndPassesDragsOn) {
    HeadlessHost host;
    Screen::SetSize(1000, 2000);
    FilteredScroll* scroll = nullptr;
    RectTransform* content = nullptr;
    host.Load([&] {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* view = MakeRect("View", MakeCanvas(), {0, 0}, {0, 0}, {500, 1000});
        AddImage(view);
        scroll = view->gameObject()->AddComponent<FilteredScroll>();
        content = MakeRect("Content", view->gameObject(), {0, 1}, {0, 0}, {500, 3000}, {0.5f, 1});
        scroll->content = content;
    });
    host.Step();
    // The clone of a derived view is the derived view.
    auto* copy = Instantiate(static_cast<ScrollRect*>(scroll), nullptr);
    EXPECT_NE(dynamic_cast<FilteredScroll*>(copy), nullptr);
    Destroy(copy->gameObject());

    host.PointerDown(1, 250, 500);  // a second finger's drag is dropped
    host.Step();
    host.PointerMove(1, 250, 900);
    host.Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    host.PointerUp(1, 250, 900);
    host.Step();

    host.PointerDown(0, 250, 500);
    host.Step();
    // The begin moves the event to 700; the drag of the same frame sees 700 and moves it to 900.
    host.PointerMove(0, 250, 600);
    host.Step();
    EXPECT_NEAR(content->anchoredPosition().y, 200.0f, 1e-3f);
    host.PointerUp(0, 250, 600);
    host.Step();
}

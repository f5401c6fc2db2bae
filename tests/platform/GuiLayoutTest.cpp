/*
 * Builds a vertical list in a headless scene and checks the rectangles that layout gives to the
 * list and its children. The fixture makes the list and a hidden row template; each test adds
 * children, forces a rebuild from the list's root, then reads sizes and screen rectangles back.
 * Screen y grows upwards, so expected row tops are subtracted from the screen height of 2000.
 */
#include <gtest/gtest.h>

#include "GuiTestScene.h"
#include "backend/headless/HeadlessHost.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/LayoutRebuilder.h"

using namespace engine;
using namespace guitest;

namespace {
struct GuiLayoutTest : ::testing::Test {
    HeadlessHost host;
    // These three are filled in by the load callback in SetUp, so they are null until it has run.
    RectTransform* content = nullptr;
    VerticalLayoutGroup* group = nullptr;
    GameObject* row = nullptr;

    // A list 600 wide at the top of a 1000 x 2000 screen, fitted to its rows;
    // the row template (child 0, hidden) asks for 120 units of height.
    void SetUp() override {
        Screen::SetSize(1000, 2000);
        host.Load([this] {
            auto* canvas = MakeCanvas();
            // The height starts at 0 because the fitter supplies it. With anchor and pivot both at
            // the top-left, the top edge stays at y = 2000 while the list grows downwards.
            content = MakeRect("Content", canvas, {0, 1}, {0, 0}, {600, 0}, {0, 1});
            group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
            group->padding = {10, 10, 20, 30};
            group->spacing = 5;
            group->childForceExpandHeight = false;
            content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
                ContentSizeFitter::FitMode::PreferredSize;
            row = MakeRect("Row", content->gameObject(), {0.5f, 0.5f}, {0, 0}, {50, 50})->gameObject();
            AddImage(row->GetComponent<RectTransform>());
            row->AddComponent<LayoutElement>()->preferredHeight = 120;
            // Being inactive, the template takes no space in the list. Clones start inactive too,
            // so the tests activate each one.
            row->SetActive(false);
        });
    }
};
}  // namespace

TEST_F(GuiLayoutTest, ThirtyClonedRowsStackAndSizeTheList) {
    for (int i = 0; i < 30; ++i) Instantiate(row, content->gameObject())->SetActive(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // 20 + 30 x 120 + 29 x 5 + 30
    EXPECT_FLOAT_EQ(content->size().y, 3795.0f);
    for (int i = 0; i < 30; ++i) {
        const Rect r = content->gameObject()->GetChild(i + 1)->GetComponent<RectTransform>()->GetScreenRect();
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(r.x, 10.0f);
        EXPECT_FLOAT_EQ(r.width, 580.0f);  // controlled and expanded across
        EXPECT_FLOAT_EQ(r.height, 120.0f);
        // One step is a row plus the spacing, 120 + 5. Row 2, for example, has its top at 2000 -
        // 20 - 250 = 1730.
        EXPECT_FLOAT_EQ(r.yMax(), 2000.0f - 20.0f - 125.0f * i);
    }
    // A hidden row leaves no gap, in the next frame's layout too.
    content->gameObject()->GetChild(1)->SetActive(false);
    // No forced rebuild here: the frame itself has to notice the deactivated row and lay the list
    // out again.
    host.Step();
    EXPECT_FLOAT_EQ(content->size().y, 3795.0f - 125.0f);
    EXPECT_FLOAT_EQ(content->gameObject()->GetChild(2)->GetComponent<RectTransform>()->GetScreenRect().yMax(),
                    1980.0f);
}

TEST_F(GuiLayoutTest, RowsKeepTheirOwnSizeWhenNotControlledAndFollowTheAlignment) {
    // With control off, the template's preferred height of 120 no longer applies and rows keep
    // their 50 x 50 size.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = false;
    group->childAlignment = TextAnchor::UpperRight;
    for (int i = 0; i < 3; ++i) Instantiate(row, content->gameObject())->SetActive(true);
    auto* ignored = Instantiate(row, content->gameObject());
    ignored->SetActive(true);
    ignored->GetComponent<LayoutElement>()->ignoreLayout = true;
    // An arbitrary position set before the rebuild, so the last check can tell that layout left
    // this active row alone.
    ignored->GetComponent<RectTransform>()->SetAnchoredPosition({7, 7});
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // Own 50 x 50 rows, right-aligned inside the padding.
    const Rect r = content->gameObject()->GetChild(2)->GetComponent<RectTransform>()->GetScreenRect();
    EXPECT_FLOAT_EQ(r.width, 50.0f);
    EXPECT_FLOAT_EQ(r.x, 600.0f - 10.0f - 50.0f);
    // Child 2 is the second clone, one 50 + 5 step below the first: its top is at 1925.
    EXPECT_FLOAT_EQ(r.yMax(), 2000.0f - 20.0f - 55.0f);
    EXPECT_FLOAT_EQ(content->size().y, 20.0f + 3 * 50.0f + 2 * 5.0f + 30.0f);
    EXPECT_EQ(ignored->GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(7, 7));
}

TEST_F(GuiLayoutTest, NestedRowsShareTheWidthByFlexibility) {
    // A horizontal strip inside the list: a fixed 100-wide icon and a label taking the rest.
    auto* strip = MakeRect("Strip", content->gameObject(), {0, 1}, {0, 0}, {0, 0});
    auto* h = strip->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 20;
    // Leftover width now goes by flexibleWidth, which only the label sets.
    h->childForceExpandWidth = false;
    auto* icon = MakeRect("Icon", strip->gameObject(), {0, 0}, {0, 0}, {0, 0});
    auto* e = icon->gameObject()->AddComponent<LayoutElement>();
    e->preferredWidth = 100;
    e->preferredHeight = 80;
    auto* label = MakeRect("Label", strip->gameObject(), {0, 0}, {0, 0}, {0, 0});
    label->gameObject()->AddComponent<LayoutElement>()->flexibleWidth = 1;
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(strip->size().x, 580.0f);
    EXPECT_FLOAT_EQ(strip->size().y, 80.0f);  // the strip asks for its tallest child
    EXPECT_FLOAT_EQ(icon->size().x, 100.0f);
    // 580 for the strip, less 100 for the icon and 20 of spacing.
    EXPECT_FLOAT_EQ(label->size().x, 460.0f);
    EXPECT_FLOAT_EQ(label->GetScreenRect().x, 10.0f + 100.0f + 20.0f);
    EXPECT_FLOAT_EQ(content->size().y, 20.0f + 80.0f + 30.0f);
}

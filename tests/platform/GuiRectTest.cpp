#include <gtest/gtest.h>

#include "GuiTestScene.h"
#include "backend/headless/HeadlessHost.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Color.h"
#include "platform/gui/Text.h"

using namespace engine;
using namespace guitest;

namespace {
struct GuiRectTest : ::testing::Test {
    HeadlessHost host;
    void SetUp() override { Screen::SetSize(1000, 2000); }
};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}
}  // namespace

TEST_F(GuiRectTest, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, pos, size;
        Rect want;
    };
    const Case cases[] = {
        // fixed size at the centre, pivot centre
        {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {450, 975, 100, 50}},
        // bottom-left corner, pivot bottom-left, moved in
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        // top-right corner with the pivot at the top-right: grows inwards
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50}, {895, 1945, 100, 50}},
        // anchored at the top, pivot at the bottom: sits above the top edge
        {{.5f, 1}, {.5f, 1}, {.5f, 0}, {0, 0}, {100, 50}, {450, 2000, 100, 50}},
        // stretched over the parent, 10 in on every side
        {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {10, 10, 980, 1980}},
        // stretched across the top band: full width, 200 tall
        {{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 200}, {0, 1800, 1000, 200}},
    };
    host.Load([] { MakeCanvas(); });
    GameObject* canvas = World::Get().Find("Canvas");
    for (const Case& c : cases) {
        auto* o = GameObject::Create("R", canvas);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.size;
        rt->SetAnchoredPosition(c.pos);
        SCOPED_TRACE(testing::Message() << "case at " << c.want.x << "," << c.want.y);
        ExpectRect(rt->GetScreenRect(), c.want.x, c.want.y, c.want.width, c.want.height);
    }
}

TEST_F(GuiRectTest, OffsetsAndScaleAndNesting) {
    RectTransform* rt = nullptr;
    RectTransform* child = nullptr;
    host.Load([&] {
        auto* canvas = MakeCanvas();
        rt = MakeRect("Bar", canvas, {0, 0}, {0, 0}, {0, 0});
        rt->anchorMax = {1, 0};
        child = MakeRect("Fill", rt->gameObject(), {0, 0}, {0, 0}, {50, 10});
    });
    // Offsets are the edges' distances from the anchors.
    rt->SetOffsetMin({20, 0});
    rt->SetOffsetMax({-30, 100});
    ExpectRect(rt->GetScreenRect(), 20, 0, 950, 100);
    EXPECT_EQ(rt->offsetMin(), glm::vec2(20, 0));
    EXPECT_EQ(rt->offsetMax(), glm::vec2(-30, 100));
    ExpectRect(child->GetScreenRect(), 20, 0, 50, 10);

    // A bar scaled to half about its left pivot halves its length; its children follow.
    rt->pivot = {0, 0};
    rt->SetAnchoredPosition({20, 0});
    rt->transform().localScale = {0.5f, 1.0f, 1.0f};
    ExpectRect(rt->GetScreenRect(), 20, 0, 475, 100);
    ExpectRect(child->GetScreenRect(), 20, 0, 25, 10);

    // Moving through the transform moves the element: the anchored position is the local position.
    child->transform().Translate({0, 30, 0});
    ExpectRect(child->GetScreenRect(), 20, 30, 25, 10);

    // A zero scale hides it (an empty rectangle).
    rt->transform().localScale = {0, 1, 1};
    EXPECT_EQ(child->GetScreenRect().width, 0.0f);
}

TEST_F(GuiRectTest, CanvasScalerMatchesTheReferenceWidth) {
    RectTransform* header = nullptr;
    host.Load([&] {
        auto* canvas = MakeCanvas();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->referenceResolution = {1080, 1920};
        scaler->matchWidthOrHeight = 0.0f;
        // A header band 200 units tall across the top, and a 540-wide box at the bottom-left.
        header = MakeRect("Header", canvas, {0, 1}, {0, 0}, {0, 200}, {0.5f, 1});
        header->anchorMax = {1, 1};
        MakeRect("Box", canvas, {0, 0}, {0, 0}, {540, 100});
    });
    // A 1080 x 2340 phone: scale 1; the height is longer than the reference.
    Screen::SetSize(1080, 2340);
    ExpectRect(header->GetScreenRect(), 0, 2140, 1080, 200);
    // A 720 x 1560 phone keeps the layout's width: every unit is 2/3 of a pixel.
    Screen::SetSize(720, 1560);
    ExpectRect(header->GetScreenRect(), 0, 1560 - 200 * 2.0f / 3.0f, 720, 200 * 2.0f / 3.0f);
    ExpectRect(World::Get().Find("Canvas/Box")->GetComponent<RectTransform>()->GetScreenRect(), 0, 0, 360,
               100 * 2.0f / 3.0f);
    // Matching the height instead scales by the height ratio.
    World::Get().Find("Canvas")->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(World::Get().Find("Canvas")->GetComponent<Canvas>()->scaleFactor(), 1560.0f / 1920.0f, 1e-5f);
}

TEST_F(GuiRectTest, PixelLayerPutsWorldPositionsOnScreenPixels) {
    RectTransform* popup = nullptr;
    host.Load([&] {
        auto* layer = MakeCanvas("Popups", 10);
        popup = MakeRect("Popup", layer, {0, 0}, {0, 0}, {80, 40}, {0.5f, 0.5f});
    });
    popup->transform().SetPosition({300, 700, 0});
    const Rect r = popup->GetScreenRect();
    EXPECT_NEAR(r.x + r.width / 2, 300, 1e-3f);
    EXPECT_NEAR(r.y + r.height / 2, 700, 1e-3f);
}

TEST(GuiColorTest, HtmlColourText) {
    Color c;
    ASSERT_TRUE(Color::TryParseHtml("#FF4049", c));
    EXPECT_EQ(c, Color(1.0f, 0x40 / 255.0f, 0x49 / 255.0f, 1.0f));
    ASSERT_TRUE(Color::TryParseHtml("#8fff6d80", c));
    EXPECT_EQ(c, Color(0x8f / 255.0f, 1.0f, 0x6d / 255.0f, 0x80 / 255.0f));
    const Color before = c;
    for (const char* bad : {"", "#", "FF4049", "#FF404", "#FF40490", "#GG4049", "#FF4049 ", "red"}) {
        EXPECT_FALSE(Color::TryParseHtml(bad, c)) << bad;
        EXPECT_EQ(c, before) << bad;
    }
}

TEST(GuiTextTest, RichTextBecomesStyledRuns) {
    const Color white = Color::white(), red(1, 0, 0, 1);
    auto runs = Text::ParseRichText("Cost <color=#FF0000>12 <b>gold</b></color>!", white, false, false);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Cost ");
    EXPECT_EQ(runs[1].text, "12 ");
    EXPECT_EQ(runs[1].color, red);
    EXPECT_EQ(runs[2].text, "gold");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[2].color, red);
    EXPECT_EQ(runs[3].text, "!");
    EXPECT_FALSE(runs[3].bold);

    // Unclosed, unknown or malformed tags show as written, in one run.
    for (const char* literal :
         {"a <b>b", "a </b> b", "<i>x</i>", "<color=red>x</color>", "<color=#12>x</color>", "1 < 2"}) {
        runs = Text::ParseRichText(literal, white, false, false);
        ASSERT_EQ(runs.size(), 1u) << literal;
        EXPECT_EQ(runs[0].text, literal);
    }
    // A bold label stays bold through tags; rich text off keeps the tags as text.
    runs = Text::ParseRichText("<b>x</b>y", white, true, true);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].bold && runs[0].italic);
    Text t;
    t.text = "<b>x</b>";
    t.supportRichText = false;
    ASSERT_EQ(t.Runs().size(), 1u);
    EXPECT_EQ(t.Runs()[0].text, "<b>x</b>");
}

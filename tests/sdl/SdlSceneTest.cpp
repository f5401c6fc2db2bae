// The window host drawing the test scene: where things land on screen and
// what the passes do to the pixels.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/sdl/GlRenderer.h"
#include "backend/sdl/PngWriter.h"
#include "platform/Log.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Time.h"
#include "sdl/SdlTestSupport.h"

namespace qhtest {
namespace {

// Each test gets a fixture of its own, so a new window and a newly built scene, with one frame
// already captured. The helpers read that capture through h.At, so a test that changes the scene
// has to call h.Capture() before it looks at pixels again.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.Open()) << h.host->error();
        h.Capture();
    }
    // The time scale is a static that outlives the fixture. A test that leaves it at 0 would
    // freeze the fans and sparks of the tests after it.
    void TearDown() override { Time::timeScale = 1.0f; }

    // Ink: pixels inside `r` that differ clearly from `background`.
    struct Ink {
        // With no ink found, minX stays huge and maxX stays -1, so a check that the ink reaches an
        // edge fails instead of passing by accident.
        int count = 0, minX = 1 << 30, maxX = -1;
    };
    // A pixel counts when its most different channel is more than 48 away from the background,
    // which leaves out faint glyph edges. Rows and columns are half-open: the pixel at xMax or
    // yMax is not read.
    Ink InkIn(const Rect& r, Rgb background) const {
        Ink ink;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                if (Distance(h.At(x, y), background) > 48) {
                    ++ink.count;
                    ink.minX = std::min(ink.minX, x);
                    ink.maxX = std::max(ink.maxX, x);
                }
        return ink;
    }
    // Pixels of the band `margin` wide around `r` that are not `background`.
    int StrayAround(const Rect& r, int margin, Rgb background) const {
        // The limit of 6 is far stricter than the 48 for ink, so even a faint overflow counts. The
        // rectangle and its margin must lie within the captured frame, because At does not check
        // its indices.
        int stray = 0;
        const int x0 = static_cast<int>(r.x) - margin, x1 = static_cast<int>(r.xMax()) + margin;
        const int y0 = static_cast<int>(r.y) - margin, y1 = static_cast<int>(r.yMax()) + margin;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const bool inside = x >= r.x && x < r.xMax() && y >= r.y && y < r.yMax();
                if (!inside && Distance(h.At(x, y), background) > 6) ++stray;
            }
        return stray;
    }

    SceneHost h;
};

TEST_F(SceneTest, TheMarkerBoxIsWhereTheCameraPutsIt) {
    h.host->SaveCapture(OutPath("scene.png"));
    const Camera& cam = *h.scene.camera;
    const Transform& t = h.scene.marker->transform;
    const glm::vec3 c = cam.WorldToScreenPoint(t.position());
    // A point behind the camera could still yield an x and y, so the depth is checked before they
    // are used as a pixel.
    ASSERT_GT(c.z, 0.0f);
    // The marker has a black base colour and a magenta emission, so it should show plain magenta
    // whatever the lamps do. The 2 allows for rounding.
    EXPECT_LE(Distance(h.At(static_cast<int>(c.x), static_cast<int>(c.y)), ToRgb(TestScene::kMarker)), 2);

    // Just outside the projected corners there is no marker colour.
    glm::vec2 lo(1e9f), hi(-1e9f);
    // The three low bits of i choose the sides: i = 5 (binary 101) gives the corner (0.5, -0.5,
    // 0.5). Since the box is turned by 30 degrees, lo and hi bound all eight projected corners,
    // not one face.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        const glm::vec3 p = cam.WorldToScreenPoint(t.TransformPoint(local));
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    ASSERT_GT(hi.x - lo.x, 20.0f);
    const int cy = static_cast<int>(c.y), cx = static_cast<int>(c.x);
    for (auto [x, y] : {std::pair{static_cast<int>(lo.x) - 3, cy},
                        {static_cast<int>(hi.x) + 3, cy},
                        {cx, static_cast<int>(lo.y) - 3},
                        {cx, static_cast<int>(hi.y) + 3}})
        EXPECT_GT(Distance(h.At(x, y), ToRgb(TestScene::kMarker)), 60) << x << "," << y;
}

TEST_F(SceneTest, EveryLanguageHasInkInsideItsRectangleAndNoneOutside) {
    const Rgb panel = ToRgb(TestScene::kPanel);
    const auto& langs = Languages();
    for (std::size_t i = 0; i < langs.size(); ++i) {
        const Rect r = h.scene.languageLabels[i]->rectTransform()->GetScreenRect();
        EXPECT_GT(InkIn(r, panel).count, 40) << langs[i];
        // At half the reference width the tightest spot is above the first row, where 16 canvas
        // units make 8 pixels. A band of 5 therefore holds neither a neighbour's ink nor the
        // panel's edge.
        EXPECT_EQ(StrayAround(r, 5, panel), 0) << langs[i];
    }
}

TEST_F(SceneTest, ArabicInkSitsAtTheRightEdgeOfItsRightAlignedRectangle) {
    const Rgb panel = ToRgb(TestScene::kPanel);
    const auto& labels = h.scene.languageLabels;
    // Index 12 is Arabic in Languages(), whose order the labels follow.
    const Rect arabic = labels[12]->rectTransform()->GetScreenRect();
    const Ink a = InkIn(arabic, panel);
    EXPECT_GE(a.maxX, static_cast<int>(arabic.xMax()) - 3);
    // Ink that starts beyond 30 percent of the width shows that the words were moved to the right,
    // not merely that they fill the rectangle.
    EXPECT_GT(a.minX, static_cast<int>(arabic.x + arabic.width * 0.3f));
    // A left-aligned neighbour hugs the other edge.
    const Rect english = labels[0]->rectTransform()->GetScreenRect();
    EXPECT_LE(InkIn(english, panel).minX, static_cast<int>(english.x) + 3);
}

TEST_F(SceneTest, TheScrollListDrawsNothingOutsideItsViewport) {
    const Rect view = h.scene.viewport->GetScreenRect();
    const Rect content = h.scene.scroll->content->GetScreenRect();
    // The list reaches past the viewport on both sides, so clipping has work to do.
    ASSERT_LT(content.y, view.y - 100.0f);
    ASSERT_GT(content.yMax(), view.yMax() + 100.0f);
    // The viewport has 40 units of bare bottom panel on every side, 20 pixels at half scale, so
    // anything but kBottom in this 12 pixel band comes from a row that leaked out.
    EXPECT_EQ(StrayAround(view, 12, ToRgb(TestScene::kBottom)), 0);
    // Rows are drawn up to the viewport's edges (a strip taller than the gap between rows).
    const Rgb viewColor = ToRgb(Color::FromBytes(36, 41, 53));
    EXPECT_GT(InkIn({view.x, view.yMax() - 12.0f, view.width, 12.0f}, viewColor).count, 0);
    EXPECT_GT(InkIn({view.x, view.y, view.width, 12.0f}, viewColor).count, 0);
}

TEST_F(SceneTest, TheFocalLengthBlursTheRoomAndLeavesTheScreensSharp) {
    Time::timeScale = 0.0f;  // nothing moves between the pictures
    // The capture from SetUp shows an earlier moment, so the reference picture is taken again once
    // time stands still.
    h.Capture();
    // Plain auto makes a copy, which the later captures cannot overwrite.
    const auto sharp = h.host->capture();
    h.scene.volume->depthOfField.focalLength = 70.0f;
    h.Capture();
    const auto blurred = h.host->capture();
    h.host->SaveCapture(OutPath("scene_blurred.png"));
    h.scene.volume->depthOfField.focalLength = 0.0f;
    h.Capture();
    // Equality of every byte shows that the scene really stood still, so the focal length alone
    // accounts for the differences measured below.
    EXPECT_EQ(h.host->capture(), sharp);

    // Mean difference per channel over the room (between the top bar and
    // the panels) against the language panel.
    auto meanDiff = [&](const Rect& r) {
        double sum = 0.0;
        long n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                // The capture stores its top row first while screen y counts from the bottom: at a
                // height of 1170, y = 1169 is row 0. Alpha is skipped, hence three samples per
                // pixel.
                const std::size_t i = (static_cast<std::size_t>(h.height() - 1 - y) * h.width() + x) * 4;
                for (int k = 0; k < 3; ++k) sum += std::abs(int(sharp[i + k]) - int(blurred[i + k]));
                n += 3;
            }
        return sum / static_cast<double>(n);
    };
    const Rect panel = h.scene.languagePanel->rectTransform()->GetScreenRect();
    // At 540 by 1170 the panel ends at 620, so this strip runs from 624 to 924 and stays below the
    // top bar, which starts at 1090.
    const Rect room{0.0f, panel.yMax() + 4.0f, static_cast<float>(h.width()), 300.0f};
    EXPECT_GT(meanDiff(room), 1.0);
    EXPECT_EQ(meanDiff(panel), 0.0);
}

TEST_F(SceneTest, ACameraRendersIntoATextureThatIsWrittenAsPng) {
    GameObject* o = GameObject::Create("Capture camera");
    // Two units in front of the marker and not rotated, the camera looks along +z straight at it,
    // so the middle pixel must be marker colour.
    o->transform.localPosition = h.scene.marker->transform.position() + glm::vec3(0.0f, 0.0f, -2.0f);
    auto* cam = o->AddComponent<Camera>();
    cam->targetTexture = std::make_shared<RenderTexture>(128, 96);
    cam->Render();
    const auto& px = cam->targetTexture->pixels();
    ASSERT_EQ(px.size(), 128u * 96u * 4u);
    // Row 48, column 64 is pixel 6208, so its red byte is at 24832.
    const std::size_t centre = (48u * 128u + 64u) * 4u;  // rows from the bottom
    EXPECT_LE(Distance({px[centre], px[centre + 1], px[centre + 2]}, ToRgb(TestScene::kMarker)), 2);
    // The screen camera is still the main one: the window's frame is unchanged by it.
    EXPECT_EQ(Camera::main(), h.scene.camera);

    const std::string path = OutPath("render_texture.png");
    ASSERT_TRUE(PngWriter::SaveBottomUp(path, px.data(), 128, 96));
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 128);
    EXPECT_EQ(back->h, 96);
    SDL_FreeSurface(back);
    std::remove(path.c_str());
}

TEST_F(SceneTest, UnchangedLabelsAreNotRenderedAgain) {
    auto& texts = h.host->renderer()->texts();
    // The frames run by SetUp have already rendered the labels, so the count has settled here.
    const long before = texts.renderCount();
    h.Frames(3);
    EXPECT_EQ(texts.renderCount(), before);
    h.scene.languageLabels[3]->text = "<b>42</b>";
    h.Frames(3);
    // One change costs one rendering: the first of the three frames makes it and the other two
    // reuse it.
    EXPECT_EQ(texts.renderCount(), before + 1);
}

TEST(SdlHostRun, WritesTheScreenshotAfterTheChosenFrame) {
    const std::string path = OutPath("run_screenshot.png");
    // A picture left by an earlier run would otherwise satisfy the checks below.
    std::remove(path.c_str());
    // Declared before the host so that it is destroyed after it, since the builder keeps a pointer
    // to the scene.
    TestScene scene;
    SdlHost::Options o;
    o.width = 270;
    o.height = 585;
    o.frames = 4;
    o.screenshotFrame = 3;
    o.screenshotPath = path;
    o.fixedDeltaTime = 1.0f / 60.0f;
    o.audio = false;
    o.hidden = true;
    SdlHost host(o);
    ASSERT_EQ(host.Run(scene.Builder()), 0);
    EXPECT_EQ(host.frameCount(), 4);
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, host.viewport().width);
    EXPECT_EQ(shot->h, host.viewport().height);
    SDL_FreeSurface(shot);
}

// The game's own start-up failures throw from the builder; the host reports
// them as it reports its own, so the run ends with one reason logged.
TEST(SdlHostRun, ASceneThatCannotBeBuiltEndsTheRunWithItsReason) {
    SdlHost::Options o;
    o.width = 270;
    o.height = 585;
    o.fixedDeltaTime = 1.0f / 60.0f;
    o.audio = false;
    o.hidden = true;
    SdlHost host(o);
    std::vector<std::string> errors;
    Log::Install([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    const int result = host.Run([] { throw std::runtime_error("catalogue: gpuTypes[0].cost: not a number"); });
    // The handler refers to the local vector, so it is taken out before that vector goes away.
    Log::Install(nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(host.frameCount(), 0);
    // Comparing the whole vector also fails the test if the same reason is logged twice.
    EXPECT_EQ(errors, std::vector<std::string>{"catalogue: gpuTypes[0].cost: not a number"});
}

}  // namespace
}  // namespace qhtest

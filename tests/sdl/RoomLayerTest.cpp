// The room's still layer, kept from frame to frame: whatever changes in the
// room, the window shows what drawing the room afresh shows.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "backend/sdl/DepthOfFieldPass.h"
#include "backend/sdl/GlRenderer.h"
#include "backend/sdl/RoomPass.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SceneQuery.h"
#include "platform/scene/Time.h"
#include "sdl/SdlTestSupport.h"

namespace qhtest {
namespace {

class RoomLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.Open()) << h.host->error();
        Time::timeScale = 0.0f;            // the fans stop, so everything can settle
        h.scene.canvas->SetActive(false);  // the window shows the room alone
        Settle();
        GameObject* o = GameObject::Create("Fresh camera");
        fresh = o->AddComponent<Camera>();
        fresh->targetTexture = std::make_shared<RenderTexture>(h.width(), h.height());
    }
    void TearDown() override { Time::timeScale = 1.0f; }

    void Settle() { h.Frames(RoomPass::kSettleFrames + 2); }

    // The room drawn afresh (a camera with a target draws without the still
    // layer) from the main camera's pose, rows from the top like a capture.
    std::vector<std::uint8_t> DrawnAfresh() {
        const Camera& main = *h.scene.camera;
        fresh->transform().localPosition = main.transform().position();
        fresh->transform().localRotation = main.transform().rotation();
        fresh->fieldOfView = main.fieldOfView;
        fresh->clearColor = main.clearColor;
        fresh->nearClipPlane = main.nearClipPlane;
        fresh->farClipPlane = main.farClipPlane;
        fresh->Render();
        const auto& px = fresh->targetTexture->pixels();
        const std::size_t row = static_cast<std::size_t>(h.width()) * 4;
        std::vector<std::uint8_t> top(px.size());
        for (int y = 0; y < h.height(); ++y) std::copy_n(&px[(h.height() - 1 - y) * row], row, &top[y * row]);
        return top;
    }
    // Pixels whose colour differs between the window and the fresh drawing.
    int Mismatches() {
        h.Capture();
        const auto want = DrawnAfresh();
        const auto& got = h.host->capture();
        int n = 0;
        for (std::size_t i = 0; i + 3 < got.size(); i += 4)
            if (got[i] != want[i] || got[i + 1] != want[i + 1] || got[i + 2] != want[i + 2]) ++n;
        return n;
    }

    SceneHost h;
    Camera* fresh = nullptr;
};

TEST_F(RoomLayerTest, EveryChangeOfTheRoomShowsAsIfTheRoomWereDrawnAfresh) {
    MeshRenderer* marker = h.scene.marker->GetComponent<MeshRenderer>();
    Light* lamp = nullptr;
    for (Light* l : ActiveComponentsInScene<Light>())
        if (l->type == LightType::Point) lamp = l;
    ASSERT_NE(lamp, nullptr);
    const struct {
        const char* change;
        std::function<void()> apply;
        bool seen;  // the picture changes with it
    } cases[] = {
        {"nothing", [] {}, false},
        {"a new colour", [&] { marker->material.emissionColor = Color(0.0f, 1.0f, 0.0f, 1.0f); }, true},
        {"a move", [&] { h.scene.marker->transform.localPosition += glm::vec3(0.6f, 0.0f, 0.0f); }, true},
        {"another mesh", [&] { marker->mesh = Mesh::Sphere(0.05f); }, true},
        {"hidden", [&] { h.scene.marker->SetActive(false); }, true},
        {"a lamp moved out of reach", [&] { lamp->transform().localPosition += glm::vec3(0.0f, 40.0f, 0.0f); }, true},
        {"the camera turned",
         [&] {
             h.scene.camera->transform().SetLocalEulerAngles({14.0f, 3.0f, 0.0f});
         },
         true},
    };
    for (const auto& c : cases) {
        h.Capture();
        const auto before = h.host->capture();
        c.apply();
        // The frame right after the change, and once the change has settled into the layer.
        EXPECT_EQ(Mismatches(), 0) << c.change;
        EXPECT_EQ(h.host->capture() != before, c.seen) << c.change;
        Settle();
        EXPECT_EQ(Mismatches(), 0) << c.change << ", settled";
    }
}

TEST_F(RoomLayerTest, AStillRoomIsDrawnOnceAndThenOnlyCopied) {
    const RoomPass& room = h.host->renderer()->room();
    h.Frames(1);
    EXPECT_FALSE(room.stats().stillDrawn);
    EXPECT_EQ(room.stats().rebuilt, 0);
    // Everything opaque has settled into the layer: nothing is merged over it.
    EXPECT_EQ(room.stats().merged, 0);

    h.scene.marker->GetComponent<MeshRenderer>()->material.color = Color(0.5f, 0.5f, 0.5f, 1.0f);
    h.Frames(1);
    EXPECT_TRUE(room.stats().stillDrawn);
    EXPECT_EQ(room.stats().rebuilt, 1);  // the one draw the marker is merged into
    h.Frames(1);
    EXPECT_FALSE(room.stats().stillDrawn);
}

TEST_F(RoomLayerTest, ADepthOfFieldTooWeakToSeeIsNotApplied) {
    DepthOfField s = h.scene.volume->depthOfField;
    const Camera& camera = *h.scene.camera;
    const struct {
        float focalLength;
        bool visible;
    } cases[] = {{0.0f, false}, {1e-4f, false}, {0.05f, false}, {70.0f, true}};
    for (const auto& c : cases) {
        s.focalLength = c.focalLength;
        EXPECT_EQ(DepthOfFieldPass::Visible(s, camera, h.height()), c.visible) << c.focalLength;
    }
    // Below the threshold the picture is the sharp one.
    h.Capture();
    const auto sharp = h.host->capture();
    h.scene.volume->depthOfField.focalLength = 0.05f;
    h.Capture();
    EXPECT_EQ(h.host->capture(), sharp);
}

}  // namespace
}  // namespace qhtest

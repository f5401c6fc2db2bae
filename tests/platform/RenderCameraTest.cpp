/*
 * Checks the camera's projection in both directions, the choice of the main camera, rendering into
 * a texture, and the blur radius of the depth of field. The fixture's camera sits in a tilted,
 * off-centre pose, so a round trip from screen to world and back exercises position and rotation
 * together. Tests that need simple axes reset that pose first. The depth of field test is pure
 * arithmetic and needs neither host nor scene.
 */
#include <gtest/gtest.h>

#include "backend/headless/HeadlessHost.h"
#include "platform/Screen.h"
#include "platform/Texture.h"
#include "platform/render/Camera.h"
#include "platform/render/DepthOfField.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {
struct RenderCameraTest : ::testing::Test {
    HeadlessHost host;
    Camera* camera = nullptr;
    void SetUp() override {
        host.Load([this] {
            auto* rig = GameObject::Create("Rig");
            rig->transform.localPosition = {-10.28f, 1.85f, -4.71f};
            rig->transform.SetLocalEulerAngles({15.289998f, 343.5f, 5.239995f});
            camera = rig->AddComponent<Camera>();
        });
    }
};
}  // namespace

// Distance 0 projects the ray's origin itself, so the round trip also covers points on the near
// plane. The tolerance of 0.05 is in pixels.
TEST_F(RenderCameraTest, ScreenPointsAndRaysRoundTrip) {
    const glm::vec2 points[] = {{540, 1170}, {0, 0}, {1080, 2340}, {100, 2000}, {900, 300}};
    for (const glm::vec2& p : points) {
        const Ray ray = camera->ScreenPointToRay(p);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        for (float distance : {0.0f, 2.0f, 50.0f}) {
            const glm::vec3 back = camera->WorldToScreenPoint(ray.GetPoint(distance));
            EXPECT_NEAR(back.x, p.x, 0.05f) << distance;
            EXPECT_NEAR(back.y, p.y, 0.05f) << distance;
        }
        // The origin lies on the near plane.
        EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane, 1e-4f);
    }
}

TEST_F(RenderCameraTest, LooksAlongItsForwardWithYUpAndXRight) {
    // With the tilted pose cleared, world axes and view axes coincide, so the expectations below
    // can be read straight from the coordinates.
    camera->transform().localPosition = {0, 0, 0};
    camera->transform().localRotation = glm::quat(1, 0, 0, 0);
    const float cx = Screen::width() / 2.0f, cy = Screen::height() / 2.0f;
    const glm::vec3 ahead = camera->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(ahead.x, cx, 1e-3f);
    EXPECT_NEAR(ahead.y, cy, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 10}).x, cx);
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 10}).y, cy);
    // A negative z is how a caller tells that a point lies behind the camera; x and y alone do not
    // show it.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -10}).z, 0.0f);
    // The top edge of the screen is half the vertical field of view up.
    const glm::vec3 edge = camera->WorldToScreenPoint({0, 10 * std::tan(glm::radians(30.0f)), 10});
    // A half angle of 30 degrees means a full vertical field of view of 60. Screen y grows
    // upwards, so the top edge is at the full height.
    EXPECT_NEAR(edge.y, Screen::height(), 0.05f);
    // A positive turn about X tips the view down: what is below comes to the centre.
    camera->transform().SetLocalEulerAngles({45, 0, 0});
    EXPECT_NEAR(camera->WorldToScreenPoint({0, -10, 10}).y, cy, 1e-2f);
}

TEST_F(RenderCameraTest, MainIsTheFirstEnabledCameraDrawingToTheScreen) {
    auto* second = GameObject::Create("Second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    // A camera with a target texture is passed over though it is still enabled, which leaves the
    // second one as main.
    camera->targetTexture = std::make_shared<RenderTexture>(4, 4);
    EXPECT_EQ(Camera::main(), second);
    camera->targetTexture.reset();
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Both cameras are now ruled out in different ways, one by its own switch and one by its
    // inactive object, so the result is null.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderCameraTest, RenderingIntoATargetReadsBackTheClearColourOnTheTestHost) {
    camera->clearColor = {1.0f, 0.5f, 0.0f, 1.0f};
    camera->targetTexture = std::make_shared<RenderTexture>(512, 256);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);  // the target's size, not the screen's
    camera->Render();
    Texture2D picture;
    camera->targetTexture->ReadPixels(picture);
    ASSERT_EQ(picture.width(), 512);
    ASSERT_EQ(picture.height(), 256);
    ASSERT_EQ(picture.pixels.size(), 512u * 256u * 4u);
    EXPECT_EQ(picture.pixels[0], 255);
    // Four bytes per pixel, in the order red, green, blue, alpha: size - 3 is the green of the
    // last pixel. Half intensity is 127.5 of 255 and rounds up to 128.
    EXPECT_EQ(picture.pixels[picture.pixels.size() - 3], 128);
    EXPECT_EQ(picture.pixels[picture.pixels.size() - 2], 0);
    EXPECT_EQ(picture.pixels[picture.pixels.size() - 1], 255);
    EXPECT_GT(picture.version(), 0u);
}

TEST(RenderDepthOfFieldTest, BlurGrowsWithFocalLengthAndVanishesAtFocus) {
    DepthOfField dof;
    dof.focusDistance = 1.0f;
    dof.aperture = 5.6f;
    const float screen = 2340.0f;
    dof.focalLength = 0.0f;
    EXPECT_EQ(dof.BlurRadius(5.0f, screen), 0.0f);  // closed inspector: no blur
    dof.focalLength = 42.0f;
    EXPECT_EQ(dof.BlurRadius(1.0f, screen), 0.0f);  // on the focus plane
    // 42^2 / (5.6 x 958) x 4/5 / 2 / 24 x 2340
    EXPECT_NEAR(dof.BlurRadius(5.0f, screen), 12.824f, 0.01f);
    dof.focalLength = 21.0f;
    const float half = dof.BlurRadius(5.0f, screen);
    EXPECT_GT(half, 0.0f);
    // The focal length is also subtracted in the divisor (1000 - 21 = 979 against 958), so halving
    // it divides the blur by about 3.14, not 3 or less and not a full 4.
    EXPECT_LT(half, 12.824f / 3.0f);  // roughly with the square of the focal length
    dof.focalLength = 400.0f;
    // Unlimited, the formula would give a radius of nearly the whole screen height here, so the
    // result is the cap.
    EXPECT_FLOAT_EQ(dof.BlurRadius(50.0f, screen), DepthOfField::kMaxBlurFraction * screen);
    dof.focalLength = 1200.0f;  // focus nearer than the focal length
    EXPECT_EQ(dof.BlurRadius(5.0f, screen), 0.0f);
}

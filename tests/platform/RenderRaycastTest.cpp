#include <gtest/gtest.h>

#include "backend/headless/HeadlessHost.h"
#include "platform/Screen.h"
#include "platform/render/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Physics.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {

BoxCollider* Box(const char* name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f)) {
    auto* o = GameObject::Create(name);
    o->transform.localPosition = position;
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

struct RenderRaycastTest : ::testing::Test {
    HeadlessHost host;
    // A ray down the +Z axis from the origin, through boxes at z = 5, 10, 15.
    BoxCollider *near = nullptr, *middle = nullptr, *far = nullptr;
    Ray forward{{0, 0, 0}, {0, 0, 1}};

    void SetUp() override {
        host.Load([this] {
            near = Box("Near", {0, 0, 5});
            middle = Box("Middle", {0, 0, 10});
            far = Box("Far", {0, 0, 15});
        });
    }
    std::string FirstHit(const Ray& ray, float maxDistance = Physics::kInfinity) {
        auto hit = Physics::Raycast(ray, maxDistance);
        return hit ? hit->gameObject()->name : "none";
    }
};

}  // namespace

TEST_F(RenderRaycastTest, HitsTheNearestEnabledColliderOnAnActiveObject) {
    auto hit = Physics::Raycast(forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), near);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);

    near->SetEnabled(false);
    EXPECT_EQ(FirstHit(forward), "Middle");
    middle->gameObject()->SetActive(false);
    EXPECT_EQ(FirstHit(forward), "Far");
    EXPECT_EQ(FirstHit(forward, 14.0f), "none");  // the far box starts at 14.5
    near->SetEnabled(true);
    EXPECT_EQ(FirstHit(forward), "Near");
}

TEST_F(RenderRaycastTest, ParentsInactiveOrRaysBehindOrInsideHitNothing) {
    auto* parent = GameObject::Create("Parent");
    near->gameObject()->SetParent(parent, true);
    parent->SetActive(false);
    EXPECT_EQ(FirstHit(forward), "Middle");
    EXPECT_EQ(FirstHit({{0, 0, 20}, {0, 0, 1}}), "none");  // all boxes behind
    EXPECT_EQ(FirstHit({{0, 0, 10}, {0, 0, 1}}), "Far");   // starts inside the middle box
    EXPECT_EQ(FirstHit({{0, 3, 0}, {0, 0, 1}}), "none");   // passes above
}

TEST_F(RenderRaycastTest, FollowsRotatedAndScaledBoxes) {
    // A flat slab 4 wide and 0.2 thick, turned 90 degrees about Y and
    // stretched: its thin side now faces along X, so a ray along X meets it
    // at x = 20 - 0.1 x 2.
    BoxCollider* slab = Box("Slab", {20, 0, 0}, {4, 1, 0.2f});
    slab->transform().SetLocalEulerAngles({0, 90, 0});
    slab->transform().localScale = {3, 1, 2};
    slab->center = {0, 0.5f, 0};
    auto hit = Physics::Raycast({{0, 0.2f, 0}, {1, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), slab);
    EXPECT_NEAR(hit->distance, 19.8f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    // The centre lifts the box to y 0 .. 1, so a ray at y = -0.2 passes under.
    EXPECT_EQ(FirstHit({{0, -0.2f, 0}, {1, 0, 0}}), "none");
    // Along the slab's long side it reaches 2 x 3 = 6 either way of z = 0.
    EXPECT_EQ(FirstHit({{0, 0.5f, 5.5f}, {1, 0, 0}}), "Slab");
    EXPECT_EQ(FirstHit({{0, 0.5f, 6.5f}, {1, 0, 0}}), "none");
}

TEST_F(RenderRaycastTest, CastsFromAScreenPointOfThePosedMainCamera) {
    EXPECT_FALSE(Physics::RaycastFromScreen({540, 1170}));  // no camera yet
    // The camera stands to the side and turns to face the boxes.
    auto* rig = GameObject::Create("Rig");
    rig->transform.localPosition = {-30, 0, 10};
    rig->transform.SetLocalEulerAngles({0, 90, 0});
    Camera* camera = rig->AddComponent<Camera>();
    ASSERT_EQ(Camera::main(), camera);

    auto centre = Physics::RaycastFromScreen({Screen::width() / 2.0f, Screen::height() / 2.0f});
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->collider.Get(), middle);
    EXPECT_NEAR(centre->point.x, -0.5f, 1e-3f);

    // The screen point of the far box's centre leads back to the far box.
    const glm::vec3 p = camera->WorldToScreenPoint({0, 0, 15});
    ASSERT_TRUE(p.x > 0 && p.x < Screen::width() / 2.0f && p.z > 0) << p.x << " " << p.z;
    auto side = Physics::RaycastFromScreen({p.x, p.y});
    ASSERT_TRUE(side);
    EXPECT_EQ(side->collider.Get(), far);
    middle->SetEnabled(false);
    EXPECT_FALSE(Physics::RaycastFromScreen({Screen::width() / 2.0f, Screen::height() / 2.0f}));
}

/*
 * Checks meshes from their raw triangles up to a complete cloned model. The mesh tests compare
 * winding with normals, first in space and then as projected on the screen, so the two conventions
 * must agree. The model test builds a rack under a headless host, clones it below a moved anchor,
 * and then uses raycasts and one animation step to show that original and clone share mesh data
 * but keep separate component state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "backend/headless/HeadlessHost.h"
#include "platform/render/Animator.h"
#include "platform/render/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/Physics.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {
// The mesh is made by a callback so that it is built inside the loop, after the trace with its
// name is in place.
struct Builder {
    std::string name;
    std::function<std::shared_ptr<const Mesh>()> make;
};
}  // namespace

// Faults that show on screen: a face wound the wrong way is culled away, a
// wrong normal lights it from inside, a stray index draws garbage.
TEST(RenderMeshTest, BuildersWindFacesOutwardWithUnitNormals) {
    const Builder builders[] = {
        {"box",
         [] {
             return Mesh::Box({1, 2, 3});
         }},
        {"cylinder", [] { return Mesh::Cylinder(0.5f, 2.0f, 7); }},
        {"plane", [] { return Mesh::Plane(2, 3); }},
        {"sphere", [] { return Mesh::Sphere(1.0f, 9, 5); }},
    };
    for (const auto& b : builders) {
        SCOPED_TRACE(b.name);
        const auto mesh = b.make();
        ASSERT_FALSE(mesh->indices.empty());
        // The loop below reads three indices at a time, so a count that is not a multiple of three
        // would run past the end.
        ASSERT_EQ(mesh->indices.size() % 3, 0u);
        ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
        ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
        for (const auto& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
        // Bad triangles are counted rather than reported singly, so a mesh that is wound wrongly
        // throughout gives one failure, not one per triangle.
        int wrong = 0;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto ia = mesh->indices[i], ib = mesh->indices[i + 1], ic = mesh->indices[i + 2];
            // This has to stop the test before the indices are used: an index out of range would
            // read outside the position array.
            ASSERT_LT(std::max({ia, ib, ic}), mesh->positions.size());
            const glm::vec3 a = mesh->positions[ia], bb = mesh->positions[ib], c = mesh->positions[ic];
            const glm::vec3 face = glm::cross(bb - a, c - a);
            // The sum is not normalised, because only the sign of the dot products below matters.
            const glm::vec3 normal = mesh->normals[ia] + mesh->normals[ib] + mesh->normals[ic];
            const glm::vec3 centroid = (a + bb + c) / 3.0f;
            // Left-handed winding: the right-hand cross product points inwards.
            if (!(glm::length(face) > 1e-7f && glm::dot(face, normal) < 0.0f)) ++wrong;
            // Measured from the origin inside a closed shape, an outward normal points the same
            // way as the triangle's centroid. A plane encloses nothing, so it is left out. Writing
            // the test as !(x > 0) also counts a NaN as wrong.
            if (b.name != "plane" && !(glm::dot(normal, centroid) > 0.0f)) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
    }
    const auto box = Mesh::Box({1, 2, 3});
    // The argument is the full size and the box is centred on the origin, so a size of 1, 2, 3
    // reaches 0.5, 1, 1.5 each way.
    EXPECT_EQ(box->BoundsMax(), glm::vec3(0.5f, 1.0f, 1.5f));
    EXPECT_EQ(box->BoundsMin(), -box->BoundsMax());
}

TEST(RenderMeshTest, FacesTowardTheCameraTurnCounterClockwiseOnScreen) {
    HeadlessHost host;
    Camera* camera = nullptr;
    host.Load([&] { camera = GameObject::Create("Camera")->AddComponent<Camera>(); });
    const auto box = Mesh::Box();
    // Off to the right, above and ahead of a camera at the origin, so that three faces of the unit
    // box are turned towards it and three away.
    const glm::vec3 at(1.3f, 1.4f, 5.0f);
    int facing = 0;
    for (std::size_t i = 0; i < box->indices.size(); i += 3) {
        glm::vec2 s[3];
        for (int k = 0; k < 3; ++k)
            s[k] = glm::vec2(camera->WorldToScreenPoint(at + box->positions[box->indices[i + k]]));
        // Twice the signed area of the projected triangle. As screen y points up, a positive value
        // means counter-clockwise.
        const float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
        const glm::vec3 corner = at + box->positions[box->indices[i]];
        // The camera is at the origin, so the corner's position is also the view direction to it;
        // a face is seen when its normal runs against that direction.
        const bool towards = glm::dot(box->normals[box->indices[i]], corner) < 0.0f;
        EXPECT_EQ(area > 0.0f, towards) << "triangle " << i / 3;
        facing += towards;
    }
    EXPECT_EQ(facing, 6);  // the front, left and bottom faces: two triangles each
}

namespace {
// A rack: a frame, a fan on a pivot that its animator spins, a collider, a light.
GameObject* MakeRack() {
    auto* rack = GameObject::Create("Rack");
    ModelBuilder model(rack);
    Material steel;
    steel.color = {0.3f, 0.3f, 0.35f, 1.0f};
    model.Box("Frame", steel, {0, 1, 0}, {1, 2, 0.6f});
    // The animation track addresses this group by its name, "Fan", so renaming one without the
    // other would leave the fan still.
    GameObject* pivot = model.Group("Fan", {0, 1.5f, -0.31f});
    Material blade;
    blade.emissionColor = {0.1f, 0.8f, 1.0f, 1.0f};
    // Hangs below the pivot, so its own tilt of 90 degrees stays untouched while the animator
    // overwrites the pivot's rotation.
    model.Cylinder("Blades", blade, {0, 0, 0}, 0.2f, 0.02f, {90, 0, 0}, pivot);
    auto* box = rack->AddComponent<BoxCollider>();
    box->center = {0, 1, 0};
    box->size = {1, 2, 0.6f};
    auto* light = GameObject::Create("Glow", rack)->AddComponent<Light>();
    light->range = 3.0f;

    auto spin = std::make_shared<AnimationClip>();
    spin->loop = true;
    spin->tracks.push_back(
        {"Fan", {}, {{0, glm::quat(1, 0, 0, 0)}, {1, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))}}, {}});
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Spin", spin, false}};
    rack->AddComponent<Animator>()->controller = controller;
    return rack;
}
}  // namespace

TEST(RenderModelTest, ACloneKeepsItsMeshesMaterialsColliderAndAnimatorOnItsOwnParts) {
    HeadlessHost host;
    GameObject* rack = nullptr;
    host.Load([&] { rack = MakeRack(); });
    auto* anchor = GameObject::Create("Anchor");
    anchor->transform.localPosition = {5, 0, 0};
    // The rack's local position is zero, so below the anchor the clone stands at x = 5, clear of
    // the original.
    GameObject* copy = Instantiate(rack, anchor);

    const auto* frame = rack->Find("Frame")->GetComponent<MeshRenderer>();
    const auto* copyFrame = copy->Find("Frame")->GetComponent<MeshRenderer>();
    ASSERT_NE(copyFrame, nullptr);
    EXPECT_EQ(copyFrame->mesh, frame->mesh);  // shared, not copied
    EXPECT_EQ(copyFrame->material.color, frame->material.color);
    EXPECT_TRUE(copy->Find("Fan/Blades")->GetComponent<MeshRenderer>()->IsVisible());
    EXPECT_EQ(copy->Find("Glow")->GetComponent<Light>()->range, 3.0f);

    // A ray at the clone's place hits the clone's collider; switching the
    // clone's collider off leaves the original's untouched.
    auto hit = Physics::Raycast({{5, 1, -10}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), copy);
    // The box is 0.6 deep around z = 0, so its front is at -0.3, which is 9.7 from the ray's start
    // at -10.
    EXPECT_NEAR(hit->distance, 9.7f, 1e-4f);
    copy->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({{5, 1, -10}, {0, 0, 1}}));
    EXPECT_TRUE(Physics::Raycast({{0, 1, -10}, {0, 0, 1}}));

    // The clone's animator turns the clone's fan only.
    copy->GetComponent<Animator>()->speed = 2.0f;
    host.Step(0.25f);
    // The clip turns 90 degrees in one second. The clone at double speed has played 0.5 s, giving
    // 45 degrees; the original has played 0.25 s, giving 22.5.
    EXPECT_NEAR(copy->Find("Fan")->transform.localEulerAngles().z, 45.0f, 1e-2f);
    EXPECT_NEAR(rack->Find("Fan")->transform.localEulerAngles().z, 22.5f, 1e-2f);
}

#include <gtest/gtest.h>

#include "backend/headless/HeadlessHost.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {

// An arm whose "Elbow" child swings: "Idle" holds it still, "Arm1" raises it
// over 2 s in a loop, "Wave" lifts the whole arm once and goes back to idle.
std::shared_ptr<const AnimatorController> ArmController() {
    auto idle = std::make_shared<AnimationClip>();
    idle->loop = true;
    idle->tracks.push_back({"Elbow", {{0, {0, 0, 0}}}, {}, {}});

    auto swing = std::make_shared<AnimationClip>();
    swing->loop = true;
    TransformTrack elbow{"Elbow", {{0, {0, 0, 0}}, {2, {0, 4, 0}}}, {}, {}};
    elbow.rotation = {{0, glm::quat(1, 0, 0, 0)}, {2, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))}};
    swing->tracks.push_back(elbow);

    auto wave = std::make_shared<AnimationClip>();
    wave->tracks.push_back({"", {}, {}, {{0, {1, 1, 1}}, {1, {2, 2, 2}}}});

    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Idle", idle, false}, {"Arm1", swing, false}, {"Wave", wave, true}};
    c->transitions = {{"Idle", "Idle"}, {"Arm1", "Arm1"}, {"Wave", "Wave"}};
    c->defaultState = "Idle";
    return c;
}

struct RenderAnimatorTest : ::testing::Test {
    HeadlessHost host;
    Animator* arm = nullptr;
    void SetUp() override {
        host.Load([this] {
            auto* root = GameObject::Create("Arm");
            GameObject::Create("Elbow", root);
            arm = root->AddComponent<Animator>();
            arm->controller = ArmController();
        });
        host.Step(0.25f);
    }
    Transform& Elbow(Animator* a) { return a->gameObject()->GetChild(0)->transform; }
};

}  // namespace

TEST_F(RenderAnimatorTest, TriggerReachesItsClipAndSamplesBetweenKeys) {
    EXPECT_EQ(arm->currentState(), "Idle");
    arm->SetTrigger("Arm1");
    EXPECT_EQ(arm->currentState(), "Arm1");
    host.Step(0.25f, 2);  // a quarter of the way (frames are capped at 1/3 s)
    EXPECT_NEAR(Elbow(arm).localPosition.y, 1.0f, 1e-4f);
    EXPECT_NEAR(Elbow(arm).localEulerAngles().z, 22.5f, 1e-2f);
    host.Step(0.25f, 8);  // 2.5 s: looped to a quarter again
    EXPECT_NEAR(Elbow(arm).localPosition.y, 1.0f, 1e-3f);

    arm->SetTrigger("Arm1");  // already playing: keeps its place
    host.Step(0.25f, 2);
    EXPECT_NEAR(Elbow(arm).localPosition.y, 2.0f, 1e-3f);
    arm->SetTrigger("NoSuchTrigger");
    EXPECT_EQ(arm->currentState(), "Arm1");
    arm->SetTrigger("Arm1");
    arm->SetTrigger("Idle");  // the last trigger of a frame wins
    host.Step(0.1f);
    EXPECT_EQ(arm->currentState(), "Idle");
    EXPECT_NEAR(Elbow(arm).localPosition.y, 0.0f, 1e-5f);
}

TEST_F(RenderAnimatorTest, OneShotClipExitsToTheDefaultState) {
    arm->SetTrigger("Wave");
    host.Step(0.25f, 2);
    EXPECT_NEAR(arm->transform().localScale.x, 1.5f, 1e-4f);
    host.Step(0.2f, 2);
    EXPECT_EQ(arm->currentState(), "Wave");
    host.Step(0.2f);
    EXPECT_EQ(arm->currentState(), "Idle");
    EXPECT_NEAR(arm->stateTime(), 0.1f, 1e-4f);
}

TEST_F(RenderAnimatorTest, CloneDrivesItsOwnChildren) {
    auto* station = GameObject::Create("Station");
    Animator* copy = Instantiate(arm, station);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->currentState(), "Idle");
    copy->SetTrigger("Arm1");
    host.Step(0.25f, 4);
    EXPECT_NEAR(Elbow(copy).localPosition.y, 2.0f, 1e-4f);
    EXPECT_NEAR(Elbow(arm).localPosition.y, 0.0f, 1e-5f);  // the original idles on
}

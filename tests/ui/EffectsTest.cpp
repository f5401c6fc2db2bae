/*
 * Checks two small effects: the strength of a phone's vibration for a given mode, and fan blades
 * that turn with frame time. The first is observed through a handler that records each strength,
 * the second by reading the blades' rotation after frames of known length.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "backend/headless/HeadlessHost.h"
#include "platform/Haptics.h"
#include "platform/scene/GameObject.h"
#include "ui/FanScript.h"
#include "ui/HapticPhoneFeedback.h"

using namespace engine;

namespace {

TEST(HapticPhoneFeedbackTest, ModeChoosesTheStrengthAndEverythingUnknownIsHeavy) {
    HeadlessHost host;
    std::vector<HapticStrength> played;
    Haptics::Install([&](HapticStrength s) { played.push_back(s); });
    for (const int mode : {0, 1, 2, -1, 7}) HapticPhoneFeedback::NudgePhone(mode);
    // The handler refers to the local `played`, so it is taken out before that vector goes away.
    Haptics::Install(nullptr);
    EXPECT_EQ(played,
              (std::vector<HapticStrength>{HapticStrength::Light, HapticStrength::Medium, HapticStrength::Heavy,
                                           HapticStrength::Heavy, HapticStrength::Heavy}));
}

struct FanScriptTest : ::testing::Test {
    HeadlessHost host;
    FanScript* fan = nullptr;
    GameObject* blades[2] = {};

    void SetUp() override {
        host.Load([&] {
            auto* model = GameObject::Create("Model");
            fan = model->AddComponent<FanScript>();
            // A reference to the array slot, so the assignment fills `blades` for the tests to
            // use.
            for (auto*& b : blades) {
                b = GameObject::Create("Blades", model);
                b->transform.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // lying flat: own z is not the world's
                fan->fans.push_back(b);
            }
        });
    }
    // The blades' turn about their own z axis since they were set up, in degrees.
    static float Turn(const GameObject* b) {
        // Undoing the resting tilt leaves only the spin. The angle comes from where the x axis
        // ends up and lies within 180 degrees either way, so larger turns would wrap.
        const glm::quat rest = Transform::EulerToQuat({90.0f, 0.0f, 0.0f});
        const glm::quat spin = glm::inverse(rest) * b->transform.localRotation;
        const glm::vec3 x = spin * glm::vec3(1, 0, 0);
        // The z axis must stay put; otherwise the blades turned about some other axis and the
        // angle means nothing.
        EXPECT_NEAR(glm::length(glm::vec3(spin * glm::vec3(0, 0, 1)) - glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
        return glm::degrees(std::atan2(x.y, x.x));
    }
};

TEST_F(FanScriptTest, TurnsEachFanBackwardsAboutItsOwnAxisByFrameTime) {
    host.Step(0.125f);  // the first Update: -45 degrees
    EXPECT_NEAR(Turn(blades[0]), -45.0f, 1e-3f);
    fan->rotationSpeed = 180.0f;
    // 180 degrees a second for 0.25 s adds 45 to the 45 already turned.
    host.Step(0.25f);
    EXPECT_NEAR(Turn(blades[1]), -90.0f, 1e-3f);
}

TEST_F(FanScriptTest, SkipsADestroyedFanAndStandsStillWhenSwitchedOff) {
    // The destroyed blade stays first in the fan's list, so the update has to pass over it to
    // reach the second.
    Destroy(blades[0]);
    host.Step(0.125f);
    EXPECT_NEAR(Turn(blades[1]), -45.0f, 1e-3f);
    host.Step(0.125f);
    EXPECT_NEAR(Turn(blades[1]), -90.0f, 1e-3f);
    fan->SetEnabled(false);
    host.Step(0.125f);
    EXPECT_NEAR(Turn(blades[1]), -90.0f, 1e-3f);
}

}  // namespace

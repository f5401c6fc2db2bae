/*
 * Runs one particle system under a headless host and checks how many particles it emits, how long
 * they live and how they move. The rate can change between runs, and the counts carry on from one
 * run to the next within a test.
 */
#include <gtest/gtest.h>

#include "backend/headless/HeadlessHost.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {
struct RenderParticleTest : ::testing::Test {
    HeadlessHost host;
    ParticleSystem* sparks = nullptr;
    void SetUp() override {
        host.Load([this] {
            auto* o = GameObject::Create("Sparks");
            o->transform.localPosition = {1, 2, 3};
            sparks = o->AddComponent<ParticleSystem>();
            // Longer than the whole emission test, so no particle expires there and the live count
            // equals the number emitted.
            sparks->startLifetime = 100.0f;
        });
    }
};
}  // namespace

TEST_F(RenderParticleTest, EmissionFollowsTheRateAndStops) {
    sparks->emissionRate = 12.0f;
    host.Run(2.0f);
    EXPECT_EQ(sparks->particleCount(), 24);
    sparks->emissionRate = 3.0f;
    host.Run(1.0f);
    EXPECT_EQ(sparks->particleCount(), 27);
    sparks->emissionRate = 0.5f;  // one every other second
    // 0.5 a second over 3 s makes 1.5, of which just the whole particle appears.
    host.Run(3.0f);
    EXPECT_EQ(sparks->particleCount(), 28);
    // A negative rate emits nothing and removes nothing.
    sparks->emissionRate = -5.0f;
    host.Run(1.0f);
    EXPECT_EQ(sparks->particleCount(), 28);

    sparks->emissionRate = 10.0f;
    sparks->Stop();
    EXPECT_FALSE(sparks->isPlaying());
    host.Run(1.0f);
    EXPECT_EQ(sparks->emittedCount(), 28);
    sparks->Play();
    host.Run(0.5f);
    EXPECT_EQ(sparks->emittedCount(), 33);

    sparks->maxParticles = 40;  // the surplus is dropped, not owed
    sparks->emissionRate = 600.0f;
    host.Run(1.0f);
    // 33 are alive, so 7 of the 600 due find room. The emitted count leaves out the dropped ones.
    EXPECT_EQ(sparks->particleCount(), 40);
    EXPECT_EQ(sparks->emittedCount(), 40);
}

TEST_F(RenderParticleTest, StoppedParticlesLiveOutTheirLifetime) {
    sparks->startLifetime = 1.0f;
    sparks->emissionRate = 20.0f;
    host.Run(0.5f);
    sparks->Stop();
    EXPECT_EQ(sparks->particleCount(), 10);
    host.Run(0.45f);
    // The oldest is at most 0.95 s old here. After the next 0.6 s even the youngest has passed its
    // lifetime of 1 s.
    EXPECT_GT(sparks->particleCount(), 0);
    host.Run(0.6f);
    EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(RenderParticleTest, ParticlesLeaveWithinTheConeAndFall) {
    sparks->transform().SetLocalEulerAngles({-90, 0, 0});  // forward turned to +Y
    sparks->angle = 20.0f;
    sparks->startSpeed = 5.0f;
    sparks->gravityModifier = 1.0f;
    sparks->emissionRate = 60.0f;
    host.Step(1.0f / 60.0f, 60);
    ASSERT_EQ(sparks->particleCount(), 60);
    const float cosMax = std::cos(glm::radians(20.0f));
    for (const Particle& p : sparks->particles()) {
        // Gravity only changes the vertical speed: the sideways part keeps the launch direction.
        const float upAtLaunch = std::sqrt(25.0f - (p.velocity.x * p.velocity.x + p.velocity.z * p.velocity.z));
        // The upward share of the launch speed is the cosine of the angle to the cone's axis, so
        // it may not fall below cos 20.
        EXPECT_GE(upAtLaunch / 5.0f, cosMax - 1e-4f);
        EXPECT_LT(p.velocity.y, upAtLaunch + 1e-4f);
    }
    // The first one left a second ago: 5 m/s up minus 9.81 m/s^2 of fall.
    EXPECT_NEAR(sparks->particles().front().velocity.y / 5.0f, 1.0f - 9.81f / 5.0f, 0.05f);
}

#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
// Rounding in the summed frame times must not lose a particle that is due.
constexpr double kDueSlack = 1e-4;
}  // namespace

Color Particle::DrawColor() const {
    const float left = lifetime > 0.0f ? std::clamp(1.0f - age / lifetime, 0.0f, 1.0f) : 0.0f;
    return {color.r, color.g, color.b, color.a * left};
}

void ParticleSystem::Stop() {
    playing_ = false;
    pending_ = 0.0;
}

float ParticleSystem::NextUnit() {
    // xorshift32: cheap and good enough to scatter sparks.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    const glm::vec3 fall(0.0f, -kGravity * gravityModifier * dt, 0.0f);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += fall;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    const float rate = std::isfinite(emissionRate) ? std::max(emissionRate, 0.0f) : 0.0f;
    pending_ += static_cast<double>(rate) * dt;
    const double due = std::floor(pending_ + kDueSlack);
    pending_ = std::max(pending_ - due, 0.0);
    // What does not fit under maxParticles is dropped, not kept for later.
    const double room = std::max(maxParticles - particleCount(), 0);
    for (long i = 0, n = static_cast<long>(std::min(due, room)); i < n; ++i) Emit();
}

void ParticleSystem::Emit() {
    // A direction in the emitter's own frame, then turned into the world.
    glm::vec3 dir;
    const float turn = glm::two_pi<float>() * NextUnit();
    if (shape == ParticleShape::Sphere) {
        const float z = NextUnit() * 2.0f - 1.0f;
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = {ring * std::cos(turn), ring * std::sin(turn), z};
    } else {
        // Even over the cone's cap: cos of the tilt uniform between cos(angle) and 1.
        const float cosMax = std::cos(glm::radians(std::clamp(angle, 0.0f, 180.0f)));
        const float z = 1.0f - NextUnit() * (1.0f - cosMax);
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = {ring * std::cos(turn), ring * std::sin(turn), z};
    }
    const Transform& t = transform();
    const glm::vec3 worldDir = glm::normalize(t.rotation() * dir);
    Particle p;
    p.position = t.position() + worldDir * (radius * NextUnit());
    p.velocity = worldDir * startSpeed;
    p.lifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
    ++emitted_;
}

}  // namespace engine

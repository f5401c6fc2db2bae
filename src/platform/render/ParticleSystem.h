#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/gui/Color.h"
#include "platform/scene/Component.h"

namespace engine {

enum class ParticleShape {
    Cone,    // directions within `angle` degrees of the emitter's forward (+Z) axis
    Sphere,  // directions spread evenly over all of space
};

// One live particle, in world space. The renderer draws it as a square
// billboard facing the camera, `size` metres across, centred on `position`,
// tinted with DrawColor().
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};  // metres per second
    float age = 0.0f;          // seconds since emission
    float lifetime = 1.0f;     // seconds; removed once age reaches it
    float size = 0.1f;
    Color color;

    // `color` with its alpha fading linearly to 0 over the particle's life.
    Color DrawColor() const;
};

// Emits particles at `emissionRate` per second of game time while playing
// and moves them every frame, on every host, so emission can be tested.
// Particles live in world space: moving the emitter leaves them behind.
// A switched-off component or inactive object freezes its particles.
class ParticleSystem : public Behaviour<ParticleSystem> {
public:
    float emissionRate = 10.0f;  // particles per second; settable at any time, below 0 counts as 0
    float startLifetime = 1.0f;  // seconds
    float startSpeed = 2.0f;     // metres per second
    float startSize = 0.1f;      // metres
    Color startColor = Color::white();
    float gravityModifier = 0.0f;  // times 9.81 m/s^2 along world -Y
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25.0f;      // cone half-angle, degrees
    float radius = 0.0f;      // particles start this far at most from the emitter, metres
    int maxParticles = 1000;  // emission beyond this many live particles is dropped

    // A system plays from its creation; Stop ends emission and lets the
    // particles already out live their lifetime; Play resumes emission.
    void Play() { playing_ = true; }
    void Stop();
    bool isPlaying() const { return playing_; }

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Particles emitted since creation (those dropped at the cap not counted).
    long emittedCount() const { return emitted_; }

    void Update() override;

private:
    void Emit();
    float NextUnit();  // 0 to 1

    bool playing_ = true;
    double pending_ = 0.0;  // emission owed but not yet whole
    long emitted_ = 0;
    // Its own generator: effects must not draw from the game's shared one.
    std::uint32_t seed_ = 0x9E3779B9u;
    std::vector<Particle> particles_;
};

}  // namespace engine

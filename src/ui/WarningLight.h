#pragma once
#include <vector>

#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// A bonus light in the room: it blinks until it is tapped or its time runs
// out, then goes dark and removes itself shortly after.
class WarningLight : public engine::Behaviour<WarningLight> {
public:
    // How long a light can be collected before it goes out by itself.
    static constexpr float LIFETIME = 10.0f;
    // How long a light that went out stays in the room.
    static constexpr float REMOVE_DELAY = 2.0f;

    std::vector<engine::Ref<engine::ParticleSystem>> lightParticles;
    engine::Ref<engine::GameObject> lightObject;
    float onTime = 1.0f;
    float offTime = 1.0f;
    engine::Ref<engine::Light> light;
    float timer = 0.0f;
    bool isOn = false;

    // Puts the light out: nothing can hit it any more, and it goes away soon.
    void StopAll();

    void Start() override;
    void Update() override;
};

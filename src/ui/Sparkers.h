#pragma once
#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

// The spark particles of the room, which thicken as the energy multiplier rises.
class Sparkers : public engine::Behaviour<Sparkers> {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> sparkers;

    // Sets every spark system to emit `rate` particles per second.
    void SetSparkerRate(float rate);
};

#pragma once
#include <string>

#include "platform/Audio.h"
#include "platform/scene/Object.h"

// One named sound effect of the SoundManager: the source that plays its clip
// and the cooldown that keeps rapid repeats from stacking up.
struct AudioType {
    std::string name;
    engine::Ref<engine::AudioSource> source;
    float minCooldown = 0.0f;    // seconds the name stays silent after a play
    float cooldownTimer = 0.0f;  // seconds left of the current cooldown
};

#pragma once
#include <map>
#include <string>

#include "platform/Audio.h"

class SoundManager;
namespace engine {
class GameObject;
}

// The game's sounds, synthesised in code: "click", "crafting", "harvest",
// "upgrade", "energy" and the looping room "ambience". Built once, shared.
class Sounds {
public:
    using Clips = std::map<std::string, engine::AudioClipPtr>;

    static const Clips& All();
    // The clip of that name; null when there is none.
    static engine::AudioClipPtr Get(const std::string& name);

    // Builds the scene's sound manager under `parent` (a root when null): the
    // click, the looping ambience, and the effect table with its volumes and cooldowns.
    static SoundManager* AddSoundManager(engine::GameObject* parent = nullptr);
};

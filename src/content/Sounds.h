#pragma once
#include <map>
#include <string>

#include "platform/Audio.h"

// The game's sounds, synthesised in code: "click", "crafting", "harvest",
// "upgrade", "energy" and the looping room "ambience". Built once, shared.
class Sounds {
public:
    using Clips = std::map<std::string, engine::AudioClipPtr>;

    static const Clips& All();
    // The clip of that name; null when there is none.
    static engine::AudioClipPtr Get(const std::string& name);
};

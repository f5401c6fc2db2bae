#pragma once
#include <memory>

#include "platform/Texture.h"
#include "platform/gui/Color.h"

namespace engine {

// How a surface looks. Colours are as authored, like every engine::Color.
// Lit colour = lights x `color` x texture sample (white without texture);
// `emissionColor` is added on top, unaffected by lights (glowing parts).
// An alpha below 1 in `color` draws the surface blended.
struct Material {
    Color color = Color::white();
    Color emissionColor = Color::black();
    std::shared_ptr<Texture2D> texture;  // optional; sampled with the mesh's uvs
};

}  // namespace engine

#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/Texture.h"

namespace engine {

// How a surface looks. Colours are linear RGBA with channels 0 to 1.
// Lit colour = lights x `color` x texture sample (white without texture);
// `emissionColor` is added on top, unaffected by lights (glowing parts).
// An alpha below 1 in `color` draws the surface blended.
struct Material {
    glm::vec4 color{1.0f};
    glm::vec4 emissionColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<Texture2D> texture;  // optional; sampled with the mesh's uvs
};

}  // namespace engine

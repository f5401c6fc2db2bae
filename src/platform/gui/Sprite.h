#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/Texture.h"

namespace engine {

// A picture for GUI images: a whole texture, with an optional 9-slice border
// in texture pixels (left, bottom, right, top). A sliced image keeps the
// border's corners at their size (times the element's pixel scale) and
// stretches the middle. Sprites are shared between images (std::shared_ptr).
struct Sprite {
    std::shared_ptr<Texture2D> texture;
    glm::vec4 border{0.0f};  // x left, y bottom, z right, w top; texture pixels

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, glm::vec4 border = glm::vec4(0.0f)) {
        auto s = std::make_shared<Sprite>();
        s->texture = std::move(texture);
        s->border = border;
        return s;
    }
};

}  // namespace engine

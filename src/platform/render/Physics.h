#pragma once
#include <limits>
#include <optional>

#include <glm/glm.hpp>

#include "platform/render/Ray.h"
#include "platform/render/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit of `ray` over every enabled collider on an active
    // object of the scene, within `maxDistance` metres; nothing when the ray
    // hits none. Of hits at the same distance the first in scene order wins.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity);
    // The same along Camera::main()'s ray through a screen point in pixels;
    // nothing without a main camera.
    static std::optional<RaycastHit> RaycastFromScreen(const glm::vec2& screen, float maxDistance = kInfinity);
};

}  // namespace engine

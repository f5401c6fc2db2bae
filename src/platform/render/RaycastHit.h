#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Object.h"

namespace engine {

class Collider;
class GameObject;

// Where a ray met a collider: world-space point and surface normal (unit
// length, pointing out of the collider), and the distance from the ray's
// origin in world units.
struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    // The object the collider sits on, or null once it is destroyed.
    GameObject* gameObject() const;
};

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

#include "platform/render/Collider.h"

namespace engine {

// A box in its object's local space, so it turns and scales with the
// transform (non-uniform scale included).
class BoxCollider : public Behaviour<BoxCollider, Collider> {
public:
    glm::vec3 center{0.0f};  // local
    glm::vec3 size{1.0f};    // local, full edge lengths

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
};

}  // namespace engine

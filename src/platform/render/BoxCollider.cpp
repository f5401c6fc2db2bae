#include "platform/render/BoxCollider.h"

#include <cmath>
#include <limits>

#include "platform/scene/GameObject.h"

namespace engine {

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    // Slab test in the box's local space, where it is axis-aligned; the
    // transform is affine, so the nearest entry there is the nearest in the world.
    const glm::mat4 toWorld = transform().LocalToWorld();
    if (std::abs(glm::determinant(toWorld)) < 1e-12f) return std::nullopt;  // squashed flat
    const glm::mat4 toLocal = glm::inverse(toWorld);
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 half = glm::abs(size) * 0.5f;
    const glm::vec3 lo = center - half, hi = center + half;

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
            continue;
        }
        float a = (lo[i] - o[i]) / d[i];
        float b = (hi[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        if (a > enter) {
            enter = a;
            axis = i;
        }
        leave = std::min(leave, b);
    }
    // Behind the ray, missed, or starting inside the box.
    if (axis < 0 || enter > leave || enter < 0.0f) return std::nullopt;

    RaycastHit hit;
    hit.collider = const_cast<BoxCollider*>(this);
    const glm::vec3 local = o + d * enter;
    hit.point = glm::vec3(toWorld * glm::vec4(local, 1.0f));
    hit.distance = glm::length(hit.point - ray.origin);
    if (!(hit.distance <= maxDistance)) return std::nullopt;
    glm::vec3 n(0.0f);
    n[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    // Normals go through the inverse transpose so they stay square to scaled faces.
    hit.normal = glm::normalize(glm::vec3(glm::transpose(toLocal) * glm::vec4(n, 0.0f)));
    return hit;
}

}  // namespace engine

/*
 * Casts a ray by asking each enabled collider for its own hit and keeping the closest; the screen
 * variant first turns the point into a ray through the main camera.
 */
#include "platform/render/Physics.h"

#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/SceneQuery.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> best;
    // Written as a negation so that a NaN distance is turned away along with negative ones.
    if (!(maxDistance >= 0.0f)) return best;
    for (Collider* c : ActiveComponentsInScene<Collider>()) {
        if (!c->enabled()) continue;
        auto hit = c->Raycast(ray, maxDistance);
        if (hit && (!best || hit->distance < best->distance)) best = std::move(hit);
    }
    return best;
}

std::optional<RaycastHit> Physics::RaycastFromScreen(const glm::vec2& screen, float maxDistance) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    return Raycast(camera->ScreenPointToRay(screen), maxDistance);
}

}  // namespace engine

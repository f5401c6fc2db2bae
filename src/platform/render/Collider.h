#pragma once
#include <optional>

#include "platform/render/Ray.h"
#include "platform/render/RaycastHit.h"
#include "platform/scene/Component.h"

namespace engine {

// A shape that rays hit. A switched-off collider, or one on an object that
// is inactive in the hierarchy, is passed through by Physics::Raycast.
class Collider : public Component {
public:
    // The nearest point where the world-space `ray` enters this shape within
    // `maxDistance`, ignoring the enabled and active state. A ray that starts
    // inside the shape does not hit it.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const = 0;
};

}  // namespace engine

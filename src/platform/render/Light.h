#pragma once
#include <glm/glm.hpp>

#include "platform/gui/Color.h"
#include "platform/scene/Component.h"

namespace engine {

enum class LightType { Directional, Point };

// A light source; it shines while the component is enabled and its object
// active in the hierarchy.
// - Directional: parallel light travelling along the object's forward (+Z)
//   axis; position and range do not matter.
// - Point: from the object's world position in all directions; its
//   contribution at distance d is intensity x (1 - d / range)^2 for
//   d < range and nothing beyond.
class Light : public Behaviour<Light> {
public:
    LightType type = LightType::Point;
    Color color = Color::white();  // alpha unused
    float intensity = 1.0f;        // multiplies color
    float range = 10.0f;           // metres, point lights only

    // The falloff above, so the renderer and the game agree on it.
    float Attenuation(float distance) const;
};

}  // namespace engine

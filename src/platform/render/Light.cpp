/*
 * Gives a light's strength at a distance, leaving its color to the caller.
 */
#include "platform/render/Light.h"

namespace engine {

float Light::Attenuation(float distance) const {
    if (type == LightType::Directional) return intensity;
    if (range <= 0.0f || distance >= range) return 0.0f;
    // At half the range k is 0.5, which leaves a quarter of the intensity.
    const float k = 1.0f - distance / range;
    return intensity * k * k;
}

}  // namespace engine

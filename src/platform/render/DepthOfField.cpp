/*
 * Computes the blur in millimetres on the sensor, then scales it to pixels.
 */
#include "platform/render/DepthOfField.h"

#include <algorithm>
#include <cmath>

namespace engine {

float DepthOfField::BlurRadius(float depth, float screenHeight) const {
    const float f = focalLength;
    const float s = focusDistance * 1000.0f;
    const float d = depth * 1000.0f;
    // The negated comparisons also reject NaN, and s > f keeps the divisor below positive.
    if (!(f > 0.0f) || !(aperture > 0.0f) || !(s > f) || !(d > 0.0f) || !(screenHeight > 0.0f)) return 0.0f;
    const float coc = f * f / (aperture * (s - f)) * std::abs(d - s) / d;
    // On a 1080 pixel tall screen the cap is 27 pixels.
    return std::min(coc * 0.5f / kSensorHeightMm * screenHeight, kMaxBlurFraction * screenHeight);
}

}  // namespace engine

/*
 * Clamps the fill share, testing for NaN first because std::clamp would pass it through.
 */
#include "platform/gui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Image::ClampedFill() const { return std::isnan(fillAmount) ? 0.0f : std::clamp(fillAmount, 0.0f, 1.0f); }

}  // namespace engine

#include "platform/gui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/Screen.h"

namespace engine {

float CanvasScaler::ScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float w = static_cast<float>(std::max(Screen::width(), 1));
    const float h = static_cast<float>(std::max(Screen::height(), 1));
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Mixed in log space, so a screen twice as wide and half as tall scales by 1 at 0.5.
    const float logW = std::log2(w / referenceResolution.x);
    const float logH = std::log2(h / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * match);
}

}  // namespace engine

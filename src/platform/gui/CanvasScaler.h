#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {

// Sets the scale factor of the Canvas on its object from the screen size:
// with ScaleWithScreenSize the canvas is laid out for referenceResolution and
// scaled to the screen; matchWidthOrHeight 0 matches the width (a portrait
// phone layout keeps its width on every screen), 1 the height, between them
// a logarithmic mix. ConstantPixelSize uses constantScaleFactor.
class CanvasScaler final : public Behaviour<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float constantScaleFactor = 1.0f;

    // Screen pixels per canvas unit for the current screen size.
    float ScaleFactor() const;
};

}  // namespace engine

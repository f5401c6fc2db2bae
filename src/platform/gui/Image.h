#pragma once
#include <memory>

#include "platform/gui/Graphic.h"
#include "platform/gui/Sprite.h"

namespace engine {

// A picture or a plain coloured rectangle (no sprite: a solid fill).
//
// Drawing: Simple stretches the sprite over the rectangle; Sliced keeps the
// sprite's border (texture pixels times the element's pixel scale) and
// stretches the middle; Filled shows only the fillAmount share (0..1):
// Horizontal from the left (fillOrigin 0) or the right (1) edge, Radial360 as
// a pie starting at the bottom (fillOrigin 0), right (1), top (2) or left (3),
// going clockwise when fillClockwise. The sprite's texture is tinted by the
// drawn colour.
class Image : public Behaviour<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Radial360 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;  // drawn clamped to [0, 1]; NaN draws as 0

    // fillAmount as drawn.
    float ClampedFill() const;
};

}  // namespace engine

/*
 * Finds the graphic's rectangle by searching its own object at each call.
 */
#include "platform/gui/Graphic.h"

#include "platform/gui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

}  // namespace engine

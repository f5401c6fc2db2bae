#pragma once
#include "platform/gui/Color.h"
#include "platform/scene/Component.h"

namespace engine {

class RectTransform;

// Something drawn in a GUI rectangle: the base of Image and Text.
// The renderer draws it in its RectTransform's screen rectangle with the
// colour color * tint (tint is written by a Selectable for its state; the
// game writes color). Switched off (enabled() false) it is neither drawn nor hit.
class Graphic : public Component {
public:
    Color color = Color::white();
    Color tint = Color::white();
    // Whether taps can land on it (the hit test ignores it otherwise).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Color drawnColor() const { return color * tint; }
};

}  // namespace engine

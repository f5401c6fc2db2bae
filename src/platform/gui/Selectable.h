#pragma once
#include "platform/gui/Color.h"
#include "platform/gui/PointerEvents.h"
#include "platform/scene/Component.h"

namespace engine {

class Graphic;

// The colours of a control's states, multiplied into its target graphic's tint.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // seconds of unscaled time to reach a state's colour
};

// The base of controls: an interactable flag and a state shown by tinting
// targetGraphic (its `tint`, so the colour the game sets stays as set):
// disabled while not interactable, pressed while a pointer that went down on
// it (and has not turned into a drag) is over it, highlighted while the mouse
// is over it, else normal. The state is read from the EventSystem's
// pointers, so nothing here needs resetting when a control is cloned.
class Selectable : public Component {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // an Image of the same object when left empty at Awake

    State currentState() const;
    // Whether it takes presses now: interactable, and enabled on an active object.
    bool IsInteractable() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

protected:
    Color StateColor(State s) const;
    void ApplyTint(bool instant);
};

}  // namespace engine

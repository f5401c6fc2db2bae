#pragma once
#include "platform/gui/Selectable.h"
#include "platform/scene/Event.h"

namespace engine {

// A control that fires onClick for a click (down and up on it) while interactable.
class Button : public Behaviour<Button, Selectable>, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Object.h"

namespace engine {

class GameObject;

// One pointer (a finger, or the mouse as a finger) as the EventSystem tracks
// it from down to up. Handlers get it by reference; a handler that changes
// `position` changes what later handlers of the same event see.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};          // movement since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};  // where it went down
    Ref<GameObject> pointerEnter;   // the object under it (deepest hit)
    Ref<GameObject> pointerPress;   // the object that took the down, if any
    Ref<GameObject> pointerClick;   // the object that gets the click if released over it
    Ref<GameObject> pointerDrag;    // the object that takes drag events, if any
    Ref<GameObject> pressTarget;    // the object hit at the down (or the background)
    bool dragging = false;
    bool eligibleForClick = false;
};

// Handler interfaces. A component implements the ones it wants; an event
// goes to the deepest object under the pointer that has an enabled
// component implementing it, climbing the parents until one does.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Down and up on the same element (the nearest click handler of both).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Enter and exit go to every object the pointer starts or stops being over
// (itself or an ancestor of the hit), not only to the nearest handler. A
// finger enters at its down and exits at its up; the mouse exits when it
// moves off.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
// Drags go to the nearest drag handler of the pressed object; they begin
// once the pointer has moved past the drag threshold from its press
// position. When a drag begins the pending click is cancelled.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Keyboard focus: a pointer down selects the nearest select handler of what
// it hits (or nothing), deselecting the previous one.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine

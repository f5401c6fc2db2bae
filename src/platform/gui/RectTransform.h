#pragma once
#include <glm/glm.hpp>

#include "platform/Screen.h"
#include "platform/scene/Component.h"

namespace engine {

class GameObject;

// The rectangle of a GUI element, placed inside its parent's rectangle.
//
// Units: a rectangle's own units are its canvas's units (screen pixels
// divided by the canvas's scale factor) times the local scales on the way
// down. anchorMin / anchorMax are fractions of the parent rectangle (0,0 is
// its bottom-left corner, 1,1 its top-right); equal anchors give a fixed
// size, different ones stretch with the parent. pivot is the point of this
// rectangle (0..1 of its own size) that the anchored position places and
// that the local scale scales around.
//
// The anchored position is the GameObject's transform.localPosition (x, y):
// the pivot's offset from the anchors' reference point (the anchors' corners
// mixed by the pivot), in the parent's units. Moving an element through its
// transform (Translate, localPosition) therefore moves it on screen; z and
// the rotation are not used by the GUI. The local scale is transform.localScale
// (x, y), about the pivot; a zero scale makes the element vanish.
//
// Drawing: GetScreenRect() gives the final rectangle in screen pixels, origin
// bottom-left, y up; negative scales are folded into a positive size.
class RectTransform final : public Behaviour<RectTransform> {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    // Size minus the anchors' span, in the parent's units: with equal anchors it is the size.
    glm::vec2 sizeDelta{100.0f, 100.0f};
    // The renderer clips the children (not this element itself) to this
    // rectangle, and taps outside it do not reach them: a scroll view's viewport.
    bool clipChildren = false;

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 p);
    // The bottom-left corner's offset from anchorMin's corner, and the
    // top-right corner's from anchorMax's, in the parent's units.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);
    // Sets both anchors and keeps nothing else (a convenience for builders).
    void SetAnchors(glm::vec2 min, glm::vec2 max);

    // The size in the element's own units (before its local scale).
    glm::vec2 size() const;
    // The rectangle in own units relative to the pivot: x, y = -pivot * size.
    Rect rect() const;
    // Changes sizeDelta so the size along `axis` becomes `value`, anchors kept.
    void SetSizeWithCurrentAnchors(Axis axis, float value);

    // The final rectangle on screen, in pixels.
    Rect GetScreenRect() const;
    // Screen pixels per unit of this element's own units (canvas scale times local scales).
    glm::vec2 PixelScale() const;
    // The screen point (pixels) at the pivot.
    glm::vec2 ScreenPivot() const { return PlaceOf().pivot; }

    // The RectTransform of the parent object, if it has one.
    RectTransform* parentRect() const;
    // The RectTransform of `object`, found quicker than GetComponent.
    static RectTransform* Of(const GameObject* object);

    // The placement of a child given its parent's, used by every top-down walk
    // (the renderer's, the hit test's, the layout's): one formula for all.
    struct Placement {
        Rect rect;        // screen pixels
        glm::vec2 scale;  // pixels per own unit
        glm::vec2 pivot;  // screen pixels
        glm::vec2 size;   // own units (the children's parent size)
    };
    Placement PlaceIn(const Placement& parent) const;
    Placement PlaceOf() const;  // walking up to the canvas
};

}  // namespace engine

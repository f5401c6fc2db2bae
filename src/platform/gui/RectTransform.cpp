/*
 * Turns anchors, pivot, sizeDelta and position into sizes and screen rectangles. The anchored
 * position is the x and y of the Transform's localPosition, so moving either moves both. size()
 * works in the element's own units, while PlaceOf climbs to a Canvas or the topmost rectangle and
 * applies PlaceIn on the way back down. Nothing is cached, so a change to a parent shows at the
 * next call.
 */
#include "platform/gui/RectTransform.h"

#include <cmath>

#include "platform/gui/Canvas.h"
#include "platform/gui/ExactComponent.h"
#include "platform/scene/GameObject.h"

namespace engine {

glm::vec2 RectTransform::anchoredPosition() const {
    const glm::vec3& p = transform().localPosition;
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    glm::vec3& lp = transform().localPosition;
    lp.x = p.x;
    lp.y = p.y;
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta * (glm::vec2(1.0f) - pivot); }

void RectTransform::SetOffsetMin(glm::vec2 v) {
    // Moves the bottom-left corner and leaves the top-right one in place. With position 0, size
    // 100 and pivot 0.5, moving the minimum from -50 to -30 gives size 80 and position 10, so the
    // maximum stays at 50.
    const glm::vec2 offset = v - offsetMin();
    sizeDelta -= offset;
    SetAnchoredPosition(anchoredPosition() + offset * (glm::vec2(1.0f) - pivot));
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 offset = v - offsetMax();
    sizeDelta += offset;
    SetAnchoredPosition(anchoredPosition() + offset * pivot);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

namespace {
// The parent's size in its own units, and the screen's when there is no parent rectangle.
glm::vec2 ParentSize(const RectTransform& rt) {
    if (const RectTransform* p = rt.parentRect()) return p->size();
    const Rect s = Canvas::ScreenRect();
    return {s.width, s.height};
}
}  // namespace

glm::vec2 RectTransform::size() const {
    if (const Canvas* c = ExactComponent<Canvas>(gameObject())) {
        const Rect s = Canvas::ScreenRect();
        const float k = c->scaleFactor();
        return {s.width / k, s.height / k};
    }
    // Equal anchors make the size independent of the parent, which saves the climb. Otherwise
    // anchors 0 to 1 in a parent of 400 with sizeDelta -20 give 380.
    if (anchorMin == anchorMax) return sizeDelta;
    return (anchorMax - anchorMin) * ParentSize(*this) + sizeDelta;
}

Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    const int i = static_cast<int>(axis);
    const float span = anchorMax[i] - anchorMin[i];
    // The inverse of size(): to be 300 wide while spanning half of a parent of 400, sizeDelta
    // becomes 100.
    sizeDelta[i] = span == 0.0f ? value : value - span * ParentSize(*this)[i];
}

RectTransform* RectTransform::parentRect() const {
    GameObject* o = gameObject();
    // Looks at the direct parent only; if that has no rectangle, the screen stands in for it.
    return o && o->parent() ? Of(o->parent()) : nullptr;
}

RectTransform* RectTransform::Of(const GameObject* object) { return ExactComponent<RectTransform>(object); }

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
    const glm::vec2 ps = parent.size;
    const glm::vec2 span = (anchorMax - anchorMin) * ps;
    const glm::vec2 own = span + sizeDelta;
    // The pivot sits at the anchors' reference point plus the anchored position.
    const glm::vec2 ref = anchorMin * ps + span * pivot + anchoredPosition();
    const glm::vec3& ls = transform().localScale;
    Placement out;
    out.size = own;
    out.scale = parent.scale * glm::vec2(ls.x, ls.y);
    out.pivot = glm::vec2(parent.rect.x, parent.rect.y) + ref * parent.scale;
    const glm::vec2 bl = out.pivot - own * pivot * out.scale;
    const glm::vec2 sz = own * out.scale;
    // A negative scale puts the far corner on the other side of the pivot, so the rectangle is
    // turned back to a positive size: width 100, scale -1 and pivot 0 at x = 200 cover 100 to 200.
    out.rect = {sz.x < 0 ? bl.x + sz.x : bl.x, sz.y < 0 ? bl.y + sz.y : bl.y, std::fabs(sz.x), std::fabs(sz.y)};
    out.scale = glm::abs(out.scale);
    return out;
}

namespace {
RectTransform::Placement CanvasPlacement(const Canvas* canvas) {
    const Rect s = Canvas::ScreenRect();
    const float k = canvas ? canvas->scaleFactor() : 1.0f;
    // The rectangle is in pixels, the size in canvas units: 1920 pixels at scale 2 are 960 units.
    return {s, glm::vec2(k), glm::vec2(s.x + s.width * 0.5f, s.y + s.height * 0.5f),
            glm::vec2(s.width / k, s.height / k)};
}
}  // namespace

RectTransform::Placement RectTransform::PlaceOf() const {
    // A Canvas ends the climb and covers the whole screen, even when it has a parent.
    if (const Canvas* c = ExactComponent<Canvas>(gameObject())) return CanvasPlacement(c);
    const RectTransform* p = parentRect();
    return PlaceIn(p ? p->PlaceOf() : CanvasPlacement(nullptr));
}

Rect RectTransform::GetScreenRect() const { return PlaceOf().rect; }
glm::vec2 RectTransform::PixelScale() const { return PlaceOf().scale; }

}  // namespace engine

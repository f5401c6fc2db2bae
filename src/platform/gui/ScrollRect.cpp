/*
 * Moves a scroll view's content by changing its anchored position, from drags, glides, spring-back
 * and scroll positions set in code. The pointer handlers record where a drag started and place the
 * content from there; Update turns that motion into a velocity and carries the content on after
 * release. Both measure the view and content afresh through GetBounds, ask CalculateOffset how far
 * an edge has come inside the view, and finish in SetContentPosition, which notifies listeners.
 * OnBeginDrag must come before OnDrag, which ignores events while no drag is running.
 */
#include "platform/gui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace engine {
namespace {

// A critically damped spring toward `target`, as the elastic edges use.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when elasticity is zero; the spring then lands
    // almost at once.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A long frame could carry the value past the target; it is put on the target with no speed
    // left, so the edge never oscillates.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

// How far content pulled `over` past an edge actually goes: less and less.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Grows with the pull but stays below viewSize: 100 units past the edge of a 400 unit view
    // gives about 48. The sign of the pull is kept.
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

void ScrollRect::Awake() {
    // Marks the view found at this moment; a viewport assigned later is not marked here.
    if (RectTransform* v = ViewRect()) v->clipChildren = true;
}

void ScrollRect::OnDisable() {
    // Without this a drag cut short by disabling would go on, or an old glide resume, once the
    // view is enabled again.
    dragging_ = false;
    velocity = glm::vec2(0.0f);
}

// Measures both rectangles on screen and divides by the pixel scale of the content's parent, so
// the results can be added directly to the content's anchored position. Returns false, leaving
// nothing usable in b, when a rectangle is missing or the scale is not positive; callers must
// check.
bool ScrollRect::GetBounds(Bounds& b) const {
    RectTransform* c = content.Get();
    RectTransform* v = ViewRect();
    if (!c || !v) return false;
    const RectTransform* parent = c->parentRect();
    const glm::vec2 k = parent ? parent->PixelScale() : glm::vec2(1.0f);
    if (k.x <= 0.0f || k.y <= 0.0f) return false;
    const Rect vr = v->GetScreenRect(), cr = c->GetScreenRect();
    b.viewMin = glm::vec2(vr.x, vr.y) / k;
    b.viewSize = glm::vec2(vr.width, vr.height) / k;
    b.contentMin = glm::vec2(cr.x, cr.y) / k;
    b.contentSize = glm::vec2(cr.width, cr.height) / k;
    // Content smaller than the view counts as the view's size, placed by its pivot.
    for (int a = 0; a < 2; ++a) {
        const float excess = b.viewSize[a] - b.contentSize[a];
        if (excess > 0.0f) {
            // With a 400 unit view, 300 unit content and pivot 1, the minimum drops by 100 and the
            // top edge stays where it was.
            b.contentMin[a] -= excess * c->pivot[a];
            b.contentSize[a] = b.viewSize[a];
        }
    }
    return true;
}

// Returns the correction that brings the content's edges back to the view's after a move by delta;
// zero means no edge is inside. A view spanning 0 to 400 with content from -50 to 380 gives 20.
// GetBounds has already made the content at least as large as the view, so opposite edges do not
// both need correcting.
glm::vec2 ScrollRect::CalculateOffset(const Bounds& b, glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const glm::vec2 min = b.contentMin + delta, max = min + b.contentSize;
    const glm::vec2 viewMax = b.viewMin + b.viewSize;
    if (horizontal) {
        const float minOffset = b.viewMin.x - min.x, maxOffset = viewMax.x - max.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = b.viewMin.y - min.y, maxOffset = viewMax.y - max.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds b;
    if (!GetBounds(b)) return 0.0f;
    // Nothing is hidden here, so the division below would be by about zero; only the two end
    // values are reported.
    if (b.contentSize[axis] <= b.viewSize[axis] + 0.001f)
        return b.viewMin[axis] > b.contentMin[axis] + 0.001f ? 1.0f : 0.0f;
    return (b.viewMin[axis] - b.contentMin[axis]) / (b.contentSize[axis] - b.viewSize[axis]);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    // std::clamp lets NaN through, and it would then end up in the content's position.
    if (std::isnan(value)) return;
    value = std::clamp(value, 0.0f, 1.0f);
    Bounds b;
    if (!GetBounds(b)) return;
    const float hidden = b.contentSize[axis] - b.viewSize[axis];
    // Inverse of NormalizedPosition: with 1000 unit content in a 400 unit view, 0.25 puts the
    // content's minimum 150 below the view's.
    const float wantMin = b.viewMin[axis] - value * hidden;
    glm::vec2 p = content->anchoredPosition();
    p[axis] += wantMin - b.contentMin[axis];
    SetContentPosition(p);
    velocity[axis] = 0.0f;
}

float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(1, v); }
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(0, v); }

void ScrollRect::SetContentPosition(glm::vec2 p) {
    RectTransform* c = content.Get();
    // Stopping on an equal position keeps listeners quiet when nothing moved, and ends the
    // recursion if a listener sets the same position again.
    if (!c || c->anchoredPosition() == p) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke({NormalizedPosition(0), NormalizedPosition(1)});
}

void ScrollRect::OnPointerDown(PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    dragging_ = true;
    pointerStart_ = e.position;
    // OnDrag works from these start values instead of adding up steps, so the rubber resistance is
    // applied once to the whole pull and does not build up.
    contentStart_ = content->anchoredPosition();
    velocity = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    const RectTransform* parent = content->parentRect();
    const glm::vec2 k = parent ? parent->PixelScale() : glm::vec2(1.0f);
    if (k.x <= 0.0f || k.y <= 0.0f) return;
    const glm::vec2 now = content->anchoredPosition();
    // Pointer positions are in pixels: a 60 pixel move at scale 2 shifts the content by 30 units.
    glm::vec2 p = contentStart_ + (e.position - pointerStart_) / k;
    // A locked axis keeps its present position, not the one at the drag's start, so locking it in
    // mid-drag causes no jump.
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    Bounds b;
    if (!GetBounds(b)) return;
    const glm::vec2 offset = CalculateOffset(b, p - now);
    // The full correction puts the content exactly on the edge; Elastic then gives back the damped
    // part of the pull, while Clamped stops here.
    p += offset;
    if (movementType == MovementType::Elastic) {
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f) p[a] -= RubberDelta(offset[a], b.viewSize[a]);
    }
    SetContentPosition(p);
}

// The velocity gathered during the drag is left in place for Update to glide on.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::Update() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime;
    // Done before the time check, so a locked axis loses its speed even in a frame of zero length.
    if (!horizontal) velocity.x = 0.0f;
    if (!vertical) velocity.y = 0.0f;
    if (dt <= 0.0f) return;
    Bounds b;
    if (!GetBounds(b)) return;
    const glm::vec2 offset = CalculateOffset(b, glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 p = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Past an edge the spring replaces the glide but starts from its speed, so the change
            // is smooth. It also works with inertia off.
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity[a];
                p[a] = SmoothDamp(p[a], p[a] + offset[a], speed, elasticity, dt);
                velocity[a] = std::fabs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135,
                // two half-second frames leave the same speed as one full second.
                velocity[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity[a]) < 1.0f) velocity[a] = 0.0f;
                p[a] += velocity[a] * dt;
            } else {
                velocity[a] = 0.0f;
            }
        }
        // The bounds were measured before this move, so the whole step is passed as the delta.
        if (movementType == MovementType::Clamped) p += CalculateOffset(b, p - c->anchoredPosition());
        SetContentPosition(p);
    }
    if (dragging_ && inertia) {
        const glm::vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        // Eases towards the latest speed, by 16% of the difference in a 0.016 second frame and
        // fully from 0.1 seconds up. One jerky frame hardly counts, and holding the finger still
        // before release lets the speed die away.
        velocity = velocity + (fresh - velocity) * std::min(dt * 10.0f, 1.0f);
        if (!horizontal) velocity.x = 0.0f;
        if (!vertical) velocity.y = 0.0f;
    }
    prevPosition_ = c->anchoredPosition();
}

}  // namespace engine

/*
 * Flattens the trees of all enabled canvases into one back-to-front list of items. Canvases enter
 * and leave a shared registry as they are enabled and disabled; Collect() prunes and sorts it,
 * then Walk() descends each tree, handing the placement and clip rectangle down from parent to
 * child. The order of the list matters, since hit testing reads it from the end.
 */
#include "platform/gui/Canvas.h"

#include <algorithm>

#include "platform/gui/CanvasScaler.h"
#include "platform/gui/ExactComponent.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {

// Enabled canvases in the order they were enabled.
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> r;
    return r;
}

// Disjoint inputs give a zero size, not a negative one: x spans 0..10 and 20..30 give x0 = 20, x1
// = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Walk(const GameObject* o, const RectTransform::Placement& place, const Rect& clip, int order,
          std::vector<CanvasItem>& out) {
    for (auto& c : o->components()) {
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) out.push_back({g, place.rect, clip, place.scale, order});
    }
    const RectTransform* rt = RectTransform::Of(o);
    // Only the children get the narrowed clip; the object's own graphics were already added with
    // the clip it inherited.
    const Rect childClip = rt && rt->clipChildren ? Intersect(clip, place.rect) : clip;
    for (int i = 0, n = o->childCount(); i < n; ++i) {
        const GameObject* child = o->GetChild(i);
        // A nested canvas has its own registry entry, so descending into it here would list its
        // graphics twice.
        if (!child->activeSelf() || ExactComponent<Canvas>(child)) continue;
        // An object without a rectangle passes its parent's on (a plain group).
        const RectTransform* crt = RectTransform::Of(child);
        Walk(child, crt ? crt->PlaceIn(place) : place, childClip, order, out);
    }
}

}  // namespace

float Canvas::scaleFactor() const {
    if (const auto* s = ExactComponent<CanvasScaler>(gameObject()); s && s->enabled()) return s->ScaleFactor();
    return 1.0f;
}

Rect Canvas::ScreenRect() {
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.emplace_back(this);
}

void Canvas::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Canvas::Collect(std::vector<CanvasItem>& out) {
    auto& r = Registry();
    // Dead references go first, because the loop below dereferences each entry.
    r.erase(std::remove_if(r.begin(), r.end(), [](const Ref<Canvas>& c) { return !c; }), r.end());
    std::vector<Canvas*> sorted;
    for (auto& c : r)
        if (c->isActiveAndEnabled()) sorted.push_back(c.Get());
    // Stability keeps canvases of equal sortingOrder in the order they were enabled.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    const Rect screen = ScreenRect();
    for (Canvas* c : sorted) {
        const float k = c->scaleFactor();
        // The root covers the screen in pixels, with its size also given in canvas units: a 1080
        // by 1920 screen at k = 2 is 540 by 960 units.
        const RectTransform::Placement place{screen, glm::vec2(k),
                                             glm::vec2(screen.width * 0.5f, screen.height * 0.5f),
                                             glm::vec2(screen.width / k, screen.height / k)};
        Walk(c->gameObject(), place, screen, c->sortingOrder, out);
    }
}

}  // namespace engine

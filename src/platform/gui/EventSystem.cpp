/*
 * Turns each frame's touches into enter, exit, press, drag, click and selection events. Update()
 * cancels pointers whose finger has vanished, then sends each touch through ProcessPress,
 * ProcessMove or ProcessRelease, and lastly handles the hovering mouse. The handlers found at the
 * press are stored in the pointer's data and used until its release. Hit tests share a cached list
 * that is dropped after events are sent, because handlers may have changed the screen.
 */
#include "platform/gui/EventSystem.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/gui/Graphic.h"
#include "platform/scene/Time.h"

namespace engine {

EventSystem* EventSystem::current = nullptr;

namespace {
// The object itself comes first and the root last; null gives an empty chain.
std::vector<GameObject*> Chain(GameObject* o) {
    std::vector<GameObject*> out;
    for (; o; o = o->parent()) out.push_back(o);
    return out;
}
}  // namespace

void EventSystem::Awake() { current = this; }

void EventSystem::OnDestroy() {
    // Another system may have published itself since, and its pointer must survive this one's end.
    if (current == this) current = nullptr;
}

float EventSystem::DragThresholdPixels() const {
    // An unknown density counts as 160, which leaves the threshold as it is; at 320 dpi a
    // threshold of 10 becomes 20 pixels.
    const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : 160.0f;
    return pixelDragThreshold * dpi / 160.0f;
}

void EventSystem::RebuildHits() {
    hits_.clear();
    Canvas::Collect(hits_);
    hits_.erase(std::remove_if(hits_.begin(), hits_.end(),
                               [](const CanvasItem& i) {
                                   return !i.graphic->raycastTarget || i.rect.width <= 0.0f || i.rect.height <= 0.0f;
                               }),
                hits_.end());
    hitsFrame_ = Time::frameCount;
}

GameObject* EventSystem::Raycast(glm::vec2 p) {
    if (hitsFrame_ != Time::frameCount) RebuildHits();
    // The list runs back to front, so searching from its end finds the top-most element first. A
    // point inside the rectangle but outside the clip misses.
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it)
        if (it->rect.Contains(p.x, p.y) && it->clip.Contains(p.x, p.y)) return it->graphic->gameObject();
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object) return;
    Ref<GameObject> old = selected_;
    // Stored before the callbacks, so a handler that selects the same object again returns at once
    // instead of recursing.
    selected_ = object;
    Execute<IDeselectHandler>(old.Get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    if (selected_) Execute<ISelectHandler>(selected_.Get(), [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::IsPointerOver(const GameObject* object) const {
    auto over = [&](const PointerEventData& p) {
        for (const GameObject* o = p.pointerEnter.Get(); o; o = o->parent())
            if (o == object) return true;
        return false;
    };
    for (const auto& [id, p] : pointers_)
        if (over(p)) return true;
    return over(hover_);
}

// Sends events only for the part of the two parent chains that differs. Moving from C to D, both
// children of B, exits C and enters D, while B and its parents hear nothing. A null target exits
// the whole old chain.
void EventSystem::UpdateEnter(PointerEventData& p, GameObject* target) {
    GameObject* old = p.pointerEnter.Get();
    if (old == target) return;
    const std::vector<GameObject*> oldChain = Chain(old), newChain = Chain(target);
    auto inChain = [](const std::vector<GameObject*>& c, GameObject* o) {
        return std::find(c.begin(), c.end(), o) != c.end();
    };
    p.pointerEnter = target;
    for (GameObject* o : oldChain) {
        if (inChain(newChain, o)) break;
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    }
    for (GameObject* o : newChain) {
        if (inChain(oldChain, o)) break;
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
    }
    InvalidateHits();
}

GameObject* EventSystem::HitOrBackground(glm::vec2 pos) {
    GameObject* hit = Raycast(pos);
    return hit ? hit : background.Get();
}

void EventSystem::ProcessPress(PointerEventData& p, glm::vec2 pos) {
    const int id = p.pointerId;
    // Starts the pointer from a blank state, keeping only its id, so nothing from an earlier press
    // carries over.
    p = PointerEventData{};
    p.pointerId = id;
    p.position = p.pressPosition = pos;
    GameObject* target = HitOrBackground(pos);
    UpdateEnter(p, target);
    // Pressing something with no select handler on it or above it passes null and so clears the
    // selection.
    SetSelectedGameObject(FindHandler<ISelectHandler>(target));
    p.pressTarget = target;
    // Up, click and drag may each belong to a different object: a button inside a scrolling list
    // can take the click while the list takes the drag.
    p.pointerPress = FindHandler<IPointerUpHandler>(target);
    p.pointerClick = FindHandler<IPointerClickHandler>(target);
    p.pointerDrag = FindHandler<IDragHandler>(target);
    p.eligibleForClick = true;
    if (GameObject* down = FindHandler<IPointerDownHandler>(target)) {
        Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
        InvalidateHits();
    }
}

void EventSystem::ProcessMove(PointerEventData& p, glm::vec2 pos) {
    p.delta = pos - p.position;
    p.position = pos;
    UpdateEnter(p, HitOrBackground(pos));
    GameObject* drag = p.pointerDrag.Get();
    if (!drag) return;
    // Measured from the press position, not from the last move, so many small steps add up to a
    // drag.
    if (!p.dragging && glm::length(pos - p.pressPosition) >= DragThresholdPixels()) {
        p.dragging = true;
        // The drag takes the press: a control under the finger that is not
        // the drag's handler sees the pointer leave and fires nothing on release.
        p.eligibleForClick = false;
        // When the drag's handler also took the press, it keeps pointerPress and still gets its
        // pointer-up.
        if (p.pointerPress.Get() != drag) {
            for (GameObject* o = p.pressTarget.Get(); o && o != drag; o = o->parent())
                Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
            p.pointerPress = nullptr;
        }
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        InvalidateHits();
    }
    // pointerDrag is read again because the begin-drag handler may have cleared it.
    if (p.dragging && p.delta != glm::vec2(0.0f) && p.pointerDrag) {
        Execute<IDragHandler>(p.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(p); });
        InvalidateHits();
    }
}

// Sends up, then click, then end of drag, and finally exits. A canceled release skips only the
// click.
void EventSystem::ProcessRelease(PointerEventData& p, glm::vec2 pos, bool canceled) {
    p.delta = pos - p.position;
    p.position = pos;
    if (GameObject* up = p.pointerPress.Get())
        Execute<IPointerUpHandler>(up, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    InvalidateHits();
    if (!canceled && p.eligibleForClick && p.pointerClick) {
        GameObject* click = p.pointerClick.Get();
        // The click needs the same handler at press and release, not the same hit object: pressing
        // a button's label and releasing on its icon still counts.
        if (FindHandler<IPointerClickHandler>(HitOrBackground(pos)) == click)
            Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
        InvalidateHits();
    }
    if (p.dragging && p.pointerDrag)
        Execute<IEndDragHandler>(p.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.dragging = false;
    p.eligibleForClick = false;
    UpdateEnter(p, nullptr);
}

void EventSystem::Update() {
    current = this;
    InvalidateHits();
    // A copy, so handlers that cause input to change do not disturb the loops below.
    const std::vector<Touch> touches = Input::touches();
    // Pointers whose finger vanished without an end (input was reset): cancel them.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const bool live =
            std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == it->first; });
        if (!live) {
            ProcessRelease(it->second, it->second.position, true);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Touch& t : touches) {
        // fresh is true when this finger had no pointer yet, which tells a new press from a
        // continued one.
        auto [it, fresh] = pointers_.try_emplace(t.fingerId);
        PointerEventData& p = it->second;
        p.pointerId = t.fingerId;
        switch (t.phase) {
            case TouchPhase::Began: ProcessPress(p, t.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (fresh) ProcessPress(p, t.position);  // a finger that was down before this system woke
                else ProcessMove(p, t.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (!fresh) {
                    // The last stretch of travel is handled as a move first, so it can still begin
                    // a drag and thereby rule out the click.
                    if (t.phase == TouchPhase::Ended) ProcessMove(p, t.position);
                    ProcessRelease(p, t.position, t.phase == TouchPhase::Canceled);
                }
                // A touch first seen as it ends gets no events; its new entry is simply removed.
                pointers_.erase(it);
                break;
        }
    }
    // The mouse hovers on a desktop: enter and exit without a press.
    if (Screen::deviceType() == DeviceType::Desktop && touches.empty()) {
        hover_.pointerId = Input::kMouseFingerId;
        hover_.delta = Input::mousePosition() - hover_.position;
        hover_.position = Input::mousePosition();
        // Uses Raycast directly, so hovering over no element gives null and never enters the
        // background.
        UpdateEnter(hover_, Raycast(hover_.position));
    } else if (hover_.pointerEnter && touches.empty()) {
        UpdateEnter(hover_, nullptr);
    }
}

}  // namespace engine

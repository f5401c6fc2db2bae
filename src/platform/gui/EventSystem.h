#pragma once
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/gui/Canvas.h"
#include "platform/gui/PointerEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace engine {

// Turns the frame's touches (Input) into pointer events on GUI elements.
// One per scene; it publishes itself in `current` and does its work in its
// Update, so events reach handlers during that Update.
//
// Each finger is a pointer of its own (several at once). At a down the
// pointer hits the top-most raycast target under it (canvases by order, then
// the last drawn); what hits no GUI element lands on `background`. Events go
// to the nearest handler from the hit object up through its parents.
class EventSystem : public Behaviour<EventSystem> {
public:
    static EventSystem* current;

    // What touches that hit no GUI element land on (the room view).
    Ref<GameObject> background;
    // How far (in density-independent pixels, 160 per inch) a pointer moves
    // before a drag begins; scaled by Screen::dpi().
    float pixelDragThreshold = 10.0f;

    // The top-most raycast target's object at a screen point, or nullptr.
    GameObject* Raycast(glm::vec2 screenPoint);
    // The drag threshold in screen pixels.
    float DragThresholdPixels() const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);

    // The live pointers, by pointer id.
    const std::map<int, PointerEventData>& pointers() const { return pointers_; }
    // Whether some pointer (or the hovering mouse) is over `object` (or one of its children).
    bool IsPointerOver(const GameObject* object) const;

    // Marks the hit list stale: it is rebuilt at the next hit test.
    void InvalidateHits() { hitsFrame_ = -1; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The nearest object from `object` up that has an enabled component
    // implementing T, or nullptr.
    template <class T>
    static GameObject* FindHandler(GameObject* object);
    // Runs `fn` on every enabled T-component of `object`; true if any ran.
    template <class T, class F>
    static bool Execute(GameObject* object, F&& fn);

private:
    void ProcessPress(PointerEventData& p, glm::vec2 pos);
    void ProcessMove(PointerEventData& p, glm::vec2 pos);
    void ProcessRelease(PointerEventData& p, glm::vec2 pos, bool canceled);
    void UpdateEnter(PointerEventData& p, GameObject* target);
    void RebuildHits();
    GameObject* HitOrBackground(glm::vec2 pos);

    std::map<int, PointerEventData> pointers_;
    PointerEventData hover_;  // the mouse while no button is held (desktop only)
    Ref<GameObject> selected_;
    // The frame's hit list: the canvases' raycast targets, back to front.
    // Rebuilt once a frame and after any event (handlers change the screen);
    // objects are only destroyed at the end of a frame, so its pointers stay valid.
    std::vector<CanvasItem> hits_;
    long hitsFrame_ = -1;
};

template <class T>
GameObject* EventSystem::FindHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        for (auto& c : o->components())
            if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

template <class T, class F>
bool EventSystem::Execute(GameObject* object, F&& fn) {
    if (!object) return false;
    bool any = false;
    std::vector<Ref<Component>> targets;
    for (auto& c : object->components())
        if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& r : targets)
        if (Component* c = r.Get(); c && c->isActiveAndEnabled()) {
            fn(*dynamic_cast<T*>(c));
            any = true;
        }
    return any;
}

}  // namespace engine

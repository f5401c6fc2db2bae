/*
 * Works out a control's state afresh each update from its own flags and the EventSystem's
 * pointers, then fades the target graphic's tint towards that state's colour. No state is stored
 * between frames; the graphic's present tint is the only memory of a running fade. Awake picks the
 * graphic, OnEnable sets the tint at once, and Update does the fading.
 */
#include "platform/gui/Selectable.h"

#include <algorithm>

#include "platform/gui/EventSystem.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace engine {
namespace {
// An object counts as within itself; a null object is within nothing.
bool Within(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}
}  // namespace

bool Selectable::IsInteractable() const { return interactable && isActiveAndEnabled(); }

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    const EventSystem* es = EventSystem::current;
    if (!es) return State::Normal;
    const GameObject* self = gameObject();
    // Both tests accept descendants, so pressing a label inside the control counts. Sliding off
    // ends Pressed, and sliding back restores it while the pointer is still eligible for a click.
    for (const auto& [id, p] : es->pointers())
        if (p.eligibleForClick && Within(p.pressTarget.Get(), self) && Within(p.pointerEnter.Get(), self))
            return State::Pressed;
    if (es->IsPointerOver(self)) return State::Highlighted;
    return State::Normal;
}

Color Selectable::StateColor(State s) const {
    Color c = colors.normalColor;
    switch (s) {
        case State::Normal: break;
        case State::Highlighted: c = colors.highlightedColor; break;
        case State::Pressed: c = colors.pressedColor; break;
        case State::Disabled: c = colors.disabledColor; break;
    }
    const float m = colors.colorMultiplier;
    // The multiplier scales alpha too: 0.5 times 2 becomes opaque. Values are capped at 1 only
    // from above.
    return {std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f), std::min(c.a * m, 1.0f)};
}

void Selectable::ApplyTint(bool instant) {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    const Color want = StateColor(currentState());
    if (instant || colors.fadeDuration <= 0.0f) {
        g->tint = want;
        return;
    }
    // Each step covers a share of the remaining gap, 16% for a 0.016 second frame and a 0.1 second
    // fade, so the tint nears its goal without reaching it; the snap below finishes the fade.
    g->tint = Color::Lerp(g->tint, want, Time::unscaledDeltaTime / colors.fadeDuration);
    // Close enough: land exactly, so a settled control reads its state's colour.
    auto near = [](float a, float b) { return a - b < 0.002f && b - a < 0.002f; };
    if (near(g->tint.r, want.r) && near(g->tint.g, want.g) && near(g->tint.b, want.b) && near(g->tint.a, want.a))
        g->tint = want;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Image>();
}

void Selectable::OnEnable() { ApplyTint(true); }

void Selectable::Update() { ApplyTint(false); }

}  // namespace engine

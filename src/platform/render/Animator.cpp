/*
 * Keeps the playing state as a name plus a clock. SetTrigger and Update both resolve the name
 * through Current, Enter swaps the name and rewinds the clock, and Update moves the clock on
 * before it samples the clip.
 */
#include "platform/render/Animator.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace engine {

const AnimatorState* Animator::Current() const {
    if (!controller) return nullptr;
    // A stored name the controller does not hold falls through to the default state.
    if (!state_.empty())
        if (const AnimatorState* s = controller->FindState(state_)) return s;
    return controller->DefaultState();
}

std::string Animator::currentState() const {
    const AnimatorState* s = Current();
    return s ? s->name : std::string();
}

void Animator::Enter(const AnimatorState& state) {
    state_ = state.name;
    time_ = 0.0f;
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!controller) return;
    // The first transition with this trigger decides; if its state is missing, later ones are not
    // tried.
    for (const auto& t : controller->transitions) {
        if (t.trigger != trigger) continue;
        const AnimatorState* s = controller->FindState(t.state);
        if (!s) return;
        const AnimatorState* now = Current();
        const bool finished = now && now->clip && !now->clip->loop && time_ >= now->clip->length();
        if (s != now || finished) Enter(*s);
        return;
    }
}

void Animator::Update() {
    const AnimatorState* s = Current();
    if (!s) return;
    time_ += Time::deltaTime * speed;
    if (s->clip && !s->clip->loop && s->exitToDefault && time_ >= s->clip->length()) {
        // Enter zeroes the clock, so the overshoot is taken first: a 1.0 s clip at 1.03 s starts
        // the default state at 0.03 s.
        const float over = time_ - s->clip->length();
        if (const AnimatorState* d = controller->DefaultState(); d && d != s) {
            Enter(*d);
            time_ = over;
            s = d;
        }
    }
    if (s->clip) s->clip->Sample(*gameObject(), time_);
}

}  // namespace engine

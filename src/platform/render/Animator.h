#pragma once
#include <memory>
#include <string>

#include "platform/render/AnimatorController.h"
#include "platform/scene/Component.h"

namespace engine {

// Plays the states of `controller` on its own object and the objects below
// it (clip paths resolve from this object at every frame, so a clone drives
// its own children with no remapping). Advances by game time x `speed`.
class Animator : public Behaviour<Animator> {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;

    // Enters the state of the transition with this trigger, from any state,
    // at the clip's start; the state already playing is not restarted (one
    // whose clip does not loop and has ended is). A
    // trigger that no transition names does nothing. Takes effect at once,
    // also on an inactive object, so the last trigger set wins.
    void SetTrigger(const std::string& trigger);

    // The state playing: the default state until a trigger moves it on.
    std::string currentState() const;
    float stateTime() const { return time_; }

    void Update() override;

private:
    const AnimatorState* Current() const;
    void Enter(const AnimatorState& state);

    std::string state_;  // empty: the default state
    float time_ = 0.0f;
};

}  // namespace engine

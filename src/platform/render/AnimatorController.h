#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    // When a clip that does not loop has played to its end: go back to the
    // controller's default state (else hold the last frame).
    bool exitToDefault = false;
};

// A trigger that enters `state` from whatever state is playing.
struct AnimatorTransition {
    std::string trigger;
    std::string state;
};

// The states an Animator moves between, made in code and shared immutably
// by every animator (and every clone) that uses it.
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // entered first; the first state when empty

    const AnimatorState* FindState(const std::string& name) const;
    const AnimatorState* DefaultState() const;
};

}  // namespace engine

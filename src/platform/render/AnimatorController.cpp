/*
 * Looks states up by name with a linear search, where the first match wins.
 */
#include "platform/render/AnimatorController.h"

namespace engine {

// The result points into `states`, so changing that vector can leave it dangling.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
    if (defaultState.empty()) return states.empty() ? nullptr : &states.front();
    // A default name that matches no state gives null, not the first state.
    return FindState(defaultState);
}

}  // namespace engine

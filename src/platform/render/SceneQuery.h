#pragma once
#include <vector>

#include "platform/scene/World.h"

namespace engine {

// Every component of type T on an active object of the scene, in scene
// order: roots in order, each depth first. Switched-off components are
// included; callers filter on enabled() as they need.
template <class T>
std::vector<T*> ActiveComponentsInScene() {
    std::vector<T*> out;
    for (const auto& root : World::Get().roots()) root->GetComponentsInChildren<T>(out);
    return out;
}

}  // namespace engine

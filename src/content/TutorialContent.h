#pragma once
#include <vector>

namespace engine {
class GameObject;
}
class Babysitter;

// What a tap opens over the screens, for the hints to step aside from.
struct TutorialPanels {
    std::vector<engine::GameObject*> covering;
    // The GPU upgrade screen, which the purchase hint points into.
    engine::GameObject* gpuUpgradeScreen = nullptr;
};

// The tutorial's eight hints under `canvas`, hint k for step k, wired into
// `babysitter` with their bobbing arrows. A hint's speech bubble is child 0
// (its text at 0/0); a hint that points at something has its arrow holder at
// child 1, the arrow at 1/0. The first and the last hint are buttons that end
// their step. The GPU purchase list's scroll view is wired by the upgrade screen.
// A hint hides while one of `panels` is open, except the purchase hint over
// the GPU upgrade screen.
engine::GameObject* BuildTutorial(engine::GameObject* canvas, Babysitter* babysitter,
                                  const TutorialPanels& panels = {});

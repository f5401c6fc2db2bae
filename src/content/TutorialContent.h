#pragma once

namespace engine {
class GameObject;
}
class Babysitter;

// The tutorial's eight hints under `canvas`, hint k for step k, wired into
// `babysitter` with their bobbing arrows. A hint's speech bubble is child 0
// (its text at 0/0); a hint that points at something has its arrow holder at
// child 1, the arrow at 1/0. The first and the last hint are buttons that end
// their step. The GPU purchase list's scroll view is wired by the upgrade screen.
engine::GameObject* BuildTutorial(engine::GameObject* canvas, Babysitter* babysitter);

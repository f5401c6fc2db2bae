#pragma once
// The shipped scene on the test host.
#include "backend/headless/HeadlessHost.h"
#include "content/GameScene.h"
#include "store/PersistentDict.h"
#include "ui/Babysitter.h"

namespace e2e {

// Loads the scene and runs it past the warm-up behind the loading cover,
// with the tutorial over.
inline void StartPastTheTutorial(engine::HeadlessHost& host) {
    host.Load(BuildGameScene);
    host.Step(1.0f / 60.0f, 30);
    PersistentDict::SetInt(Babysitter::STEP_KEY, 99, false);
}

}  // namespace e2e

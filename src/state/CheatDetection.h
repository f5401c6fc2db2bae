#pragma once
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// Guards the clock mark: a device clock set more than 10 seconds behind it
// covers the game with the rollback screen, which counts down until the clock
// has caught up again.
class CheatDetection : public engine::Behaviour<CheatDetection> {
public:
    engine::Ref<engine::Text> cheatTimerText;  // the countdown
    engine::Ref<engine::GameObject> cheatUI;   // the rollback screen
    bool cheating = false;                     // the screen is up

    // The rollback screen's reset button.
    void ResetPunishment();

    void Update() override;
};

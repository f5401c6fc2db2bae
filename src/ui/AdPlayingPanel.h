#pragma once
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// Covers the screen while an ad the game draws itself plays (the desktop's
// stand-in), counting down its seconds, so the player sees that something is happening and cannot tap
// what lies behind. A real ad network draws its own ad; then it stays hidden.
// Sits on an object that stays active; `panel` is the cover it shows.
class AdPlayingPanel : public engine::Behaviour<AdPlayingPanel> {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> countdownText;

    void Update() override;
};

#pragma once
#include "platform/scene/Component.h"

// Turns the room camera, within the pose the screen controller gives it, so
// the crafting overview has the whole crafter in the middle of the view. The
// overview pose looks past the crafter, so on a tall, narrow phone the
// stations at its far side fell outside the picture. The turn eases in while
// the Crafting tab shows the overview and out for a station's close-up and
// every other tab.
class CrafterFraming : public engine::Behaviour<CrafterFraming> {
public:
    float overviewTurn = -10.5f;  // degrees about the camera's own up axis; negative turns left
    float turnSpeed = 5.0f;       // share of the way per second, as the camera's own glide
    float turn = 0.0f;            // the turn now

    void Update() override;
};

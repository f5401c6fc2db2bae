#pragma once
#include "platform/scene/Component.h"

// Brings the top edge of its rectangle down by a share of the band the
// screen's notch takes at the top, so the top bar clears the notch without
// leaving a wide gap.
class TopSafeArea : public engine::Behaviour<TopSafeArea> {
public:
    float notchShrinkRate = 0.25f;

    void Awake() override;
};

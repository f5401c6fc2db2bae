#pragma once
#include "platform/gui/Button.h"
#include "platform/scene/Component.h"

// Keeps the button on its own object usable only once a rewarded ad has loaded.
class AdButtonReadyToggle : public engine::Behaviour<AdButtonReadyToggle> {
public:
    engine::Ref<engine::Button> button;

    void Awake() override;
    void Update() override;
};

#pragma once
#include "platform/BigInt.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/AutoClickButton.h"

namespace engine {
class Button;
}

// The price gate of a buy button: every frame the button may be pressed only
// while the player can pay `moneyThreshold`, in money or (with `useGold`) in
// gold, and never while `preventBuy` is set. The lists that own the buttons
// write the price and the flags whenever they refresh.
class ButtonInteractableThreshold : public engine::Behaviour<ButtonInteractableThreshold> {
public:
    engine::Ref<engine::Button> button;            // a plain button, or empty
    engine::Ref<AutoClickButton> autoClickButton;  // a hold-to-repeat button, or empty
    engine::BigInt moneyThreshold;
    bool useGold = false;     // the price is in gold (store key "gold")
    bool preventBuy = false;  // locked or not the next item: no price opens it

    // Whether the price can be paid now.
    bool CanAfford() const;

    void Awake() override;
    void Update() override;
};

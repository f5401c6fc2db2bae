#pragma once
#include <string>

#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"

// A rising amount popup: the amount and its icon drift up and fade out, then
// the popup removes itself.
class ExtraMoney : public engine::Behaviour<ExtraMoney> {
public:
    static constexpr float PROLONGED_TIME = 2.2f;
    static constexpr float FADE_RATE = 1.7f;  // timer units per second
    static constexpr float ALPHA_PER_TIME = 0.75f;
    static constexpr float RISE_SPEED = 50.0f;  // pixels per second on the popup layer

    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Image> moneyImage;
    float timer = 1.2f;

    // Keeps a reward's popup up longer than an energy tap's.
    void Prolong() { timer = PROLONGED_TIME; }
    // How far it still rises before it goes, in pixels on the popup layer.
    float RiseLeft() const { return timer > 0.0f ? timer / FADE_RATE * RISE_SPEED : 0.0f; }

    // A cash amount as a popup shows it: up to three decimals below 1000,
    // else the whole amount with its magnitude suffix.
    static std::string AmountText(double amount);

    void Update() override;
};

#include "ui/AutoClickButton.h"

#include <algorithm>

#include "platform/gui/Image.h"
#include "platform/scene/Time.h"

namespace {
// Each repeat comes this much sooner than the one before, down to the minimum.
constexpr float kCooldownStep = 0.01f;
}  // namespace

void AutoClickButton::AddListener(std::function<void()> action) { onClick.AddListener(std::move(action)); }

void AutoClickButton::SetInteractable(bool value) {
    interactable = value;
    if (value) {
        SetColor(pointerDown ? pressedColor : normalColor);
    } else {
        pointerDown = false;
        SetColor(disabledColor);
    }
}

void AutoClickButton::OnPointerDown(engine::PointerEventData&) {
    if (!interactable) return;
    pointerDown = true;
    currentClickCooldown = CLICK_COOLDOWN_MAX;
    clickTimer = FIRST_CLICK_COOLDOWN;
    onClick.Invoke();
    SetColor(pressedColor);
}

void AutoClickButton::OnPointerClick(engine::PointerEventData&) { Release(); }

void AutoClickButton::OnPointerExit(engine::PointerEventData&) { Release(); }

void AutoClickButton::Release() {
    if (!interactable) return;
    pointerDown = false;
    SetColor(normalColor);
}

void AutoClickButton::Update() {
    if (!pointerDown) return;
    clickTimer -= engine::Time::unscaledDeltaTime;
    if (clickTimer > 0.0f) return;
    // The overshoot of this frame is dropped: the next wait starts whole.
    currentClickCooldown = std::max(currentClickCooldown - kCooldownStep, CLICK_COOLDOWN_MIN);
    clickTimer = currentClickCooldown;
    onClick.Invoke();
}

// Hidden mid-hold, the button never hears the finger lift: the hold ends
// here, or it would go on buying by itself once shown again.
void AutoClickButton::OnDisable() { Release(); }

void AutoClickButton::SetColor(const engine::Color& color) {
    if (image) image->color = color;
}

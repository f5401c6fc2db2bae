#include "ui/EnergyButton.h"

#include "economy/MoneyManager.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "ui/ExtraMoney.h"
#include "ui/HapticPhoneFeedback.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

void EnergyButton::Awake() {
    if (gameObject()->childCount() > 1) innerButton = gameObject()->GetChild(1);
}

void EnergyButton::OnEnable() { PlaceFace(); }

// A finger that lifts while the button is hidden sends it no up: the hold
// ends when the button goes, so the pool refills and the face comes back up.
void EnergyButton::OnDisable() {
    buttonDown = false;
    PlaceFace();
}

void EnergyButton::Update() { PlaceFace(); }

void EnergyButton::PlaceFace() {
    if (innerButton) innerButton->transform.localPosition = {0.0f, buttonDown ? 5.0f : 30.0f, 0.0f};
}

void EnergyButton::OnPointerDown(engine::PointerEventData&) {
    buttonDown = true;
    if (!UIManager::instance || !UIManager::instance->BoostEnergy(0.1f, true)) return;
    const double amount = MoneyManager::instance ? MoneyManager::instance->MakeMoney(0.1f) : 0.0;
    const int dx = engine::Random::Range(-300, 300);
    const int dy = engine::Random::Range(-100, 100);
    const glm::vec2 at{engine::Screen::width() * 0.5f + dx, engine::Screen::height() * 0.62f + dy};
    UIManager::RaiseAmountPopup(cashShowerPrefab, cashShowerParent.Get(), at, ExtraMoney::AmountText(amount));
    HapticPhoneFeedback::NudgePhone(1);
    if (SoundManager::instance) SoundManager::instance->PlaySound("energy");
}

void EnergyButton::OnPointerUp(engine::PointerEventData&) { buttonDown = false; }

void EnergyButton::OnPointerExit(engine::PointerEventData&) { buttonDown = false; }

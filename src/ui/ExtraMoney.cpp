/*
 * Formats cash amounts for popups and runs a popup's life, with one timer driving both the fade
 * and the removal.
 */
#include "ui/ExtraMoney.h"

#include <algorithm>
#include <cmath>

#include "platform/BigInt.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "text/NumberFormatter.h"

std::string ExtraMoney::AmountText(double amount) {
    if (amount < 1000.0) return NumberFormatter::FormatFixed(amount, 3, true);
    // The fraction is dropped before the conversion, so 1234.9 is formatted as 1234.
    return NumberFormatter::FormatNumber(engine::BigInt::FromDouble(std::trunc(amount)), true, 3);
}

void ExtraMoney::Update() {
    const float dt = engine::Time::deltaTime;
    // A timer of 1.2 lasts about 0.7 seconds and starts at an alpha of 0.9.
    timer -= dt * FADE_RATE;
    // A prolonged popup stays fully opaque until its alpha falls below 1.
    const engine::Color fade{1.0f, 1.0f, 1.0f, std::clamp(timer * ALPHA_PER_TIME, 0.0f, 1.0f)};
    if (moneyText) moneyText->color = fade;
    if (moneyImage) moneyImage->color = fade;
    transform().Translate({0.0f, RISE_SPEED * dt, 0.0f}, engine::Space::Self);
    if (timer <= 0.0f) engine::Destroy(gameObject());
}

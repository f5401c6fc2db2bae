#include "ui/AdPlayingPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Ads.h"

void AdPlayingPanel::Update() {
    const auto left = engine::Ads::PlayingSecondsLeft();
    if (panel && panel->activeSelf() != left.has_value()) panel->SetActive(left.has_value());
    // Whole seconds still to wait, down to 1 in the last one.
    if (left && countdownText) countdownText->text = std::to_string(std::max(1, static_cast<int>(std::ceil(*left))));
}

#include "state/CheatDetection.h"

#include <cstdint>

#include "platform/Clock.h"
#include "state/DurationText.h"
#include "state/PlayerData.h"
#include "store/PersistentDict.h"

namespace {

// A clock this far behind the mark is taken for ordinary drift.
constexpr std::int64_t kTolerance = 10;

}  // namespace

void CheatDetection::Update() {
    const std::int64_t now = engine::Clock::UtcNow();
    const std::int64_t mark = PersistentDict::GetInt("last_system_time");
    if (mark > now + kTolerance) {
        if (cheatUI) cheatUI->SetActive(true);
        cheating = true;
    } else if (!cheating) {
        return;
    }

    const std::int64_t left = mark - now;
    if (cheatTimerText) cheatTimerText->text = DurationText::HoursMinutesSeconds(left);
    if (left <= 0) {
        cheating = false;
        if (cheatUI) cheatUI->SetActive(false);
    }
}

void CheatDetection::ResetPunishment() {
    if (PlayerData::instance) PlayerData::instance->CheatPunishResetData();
}

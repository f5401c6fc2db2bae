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
    // Seconds from now until the mark, right also across the 2038 wrap of the 32-bit clock.
    const std::int64_t left = engine::Clock::SecondsBetween(engine::Clock::UtcNow(),
                                                            PersistentDict::GetInt(PlayerData::LAST_SYSTEM_TIME_KEY));
    if (left > kTolerance) {
        if (cheatUI) cheatUI->SetActive(true);
        cheating = true;
    } else if (!cheating) {
        return;
    }

    if (cheatTimerText) cheatTimerText->text = DurationText::HoursMinutesSeconds(left);
    if (left <= 0) {
        cheating = false;
        if (cheatUI) cheatUI->SetActive(false);
    }
}

void CheatDetection::ResetPunishment() {
    if (PlayerData::instance) PlayerData::instance->CheatPunishResetData();
}

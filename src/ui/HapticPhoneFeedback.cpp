/*
 * Maps a small integer to a haptic strength and plays it; negative numbers also land on the heavy
 * one.
 */
#include "ui/HapticPhoneFeedback.h"

#include "platform/Haptics.h"

void HapticPhoneFeedback::NudgePhone(int nudgeMode) {
    using engine::HapticStrength;
    const HapticStrength strength = nudgeMode == 1   ? HapticStrength::Medium
                                    : nudgeMode == 0 ? HapticStrength::Light
                                                     : HapticStrength::Heavy;
    engine::Haptics::Play(strength);
}

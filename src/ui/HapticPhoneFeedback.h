#pragma once

// Short vibrations of the phone: 0 light, 1 medium, anything else heavy.
class HapticPhoneFeedback {
public:
    static void NudgePhone(int nudgeMode);
};

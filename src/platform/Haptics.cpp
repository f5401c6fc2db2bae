/*
 * Hands each vibration request to the installed player, or, while none is installed, logs a single
 * line for the whole run and ignores the requests after it.
 */
#include "platform/Haptics.h"

#include "platform/Log.h"

namespace engine {
namespace {
Haptics::Player& CurrentPlayer() {
    static Haptics::Player p;
    return p;
}
}  // namespace

void Haptics::Play(HapticStrength strength) {
    if (auto& p = CurrentPlayer()) {
        p(strength);
        return;
    }
    static bool told = false;
    if (!told) {
        told = true;
        Log::Info("No haptic device: vibration is off");
    }
}

void Haptics::Install(Player player) { CurrentPlayer() = std::move(player); }

}  // namespace engine

/*
 * Plays one-shot sounds unless the stored mute flag is set. PlaySound and ButtonSound arm
 * countdowns that Update runs down, and both refuse to play while theirs is above zero. The flag
 * is read from the store on each call, so muting takes effect without this object being told.
 */
#include "ui/SoundManager.h"

#include "platform/scene/Time.h"
#include "store/PersistentDict.h"

SoundManager* SoundManager::instance = nullptr;

namespace {
// Shorter than a frame at 60 fps: clicks of one tap merge, clicks of taps don't.
constexpr float kClickGuard = 0.01f;

void PlayOwnClip(engine::AudioSource* source) {
    if (source) source->PlayOneShot(source->clip, source->volume);
}
}  // namespace

bool SoundManager::SoundOff() { return PersistentDict::GetInt(SOUND_OFF_KEY) == 1; }

void SoundManager::SetSoundOff(bool off) { PersistentDict::SetInt(SOUND_OFF_KEY, off ? 1 : 0, true); }

void SoundManager::PlaySound(const std::string& soundName) {
    if (SoundOff()) return;
    for (auto& effect : soundEffects) {
        if (effect.name != soundName) continue;
        // The first entry with the name decides: while it cools down, a later entry of the same
        // name is not tried.
        if (effect.cooldownTimer > 0.0f) return;
        PlayOwnClip(effect.source);
        effect.cooldownTimer = effect.minCooldown;
        return;
    }
}

void SoundManager::ButtonSound() {
    if (SoundOff() || buttonTimer > 0.0f) return;
    buttonTimer = kClickGuard;
    PlayOwnClip(buttonClickSound);
}

void SoundManager::Awake() { instance = this; }

void SoundManager::Update() {
    const bool muted = SoundOff();
    if (snowAmbience) snowAmbience->SetVolume(muted ? 0.0f : 1.0f);
    // Counted down before the mute check, so the click guard runs out even while muted.
    buttonTimer -= engine::Time::deltaTime;
    // While muted the effects' cooldowns stand still.
    if (muted) return;
    for (auto& effect : soundEffects) effect.cooldownTimer -= engine::Time::deltaTime;
}

void SoundManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

#pragma once
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/scene/Component.h"
#include "ui/AudioType.h"

// Plays the named sound effects, each behind its own cooldown, and the
// button click; keeps the room's ambience silent while the player has muted
// the game (store key "sound_off" = 1).
class SoundManager : public engine::Behaviour<SoundManager> {
public:
    using AudioType = ::AudioType;

    static SoundManager* instance;
    static constexpr const char* SOUND_OFF_KEY = "sound_off";  // store key: 1 mutes the game

    engine::Ref<engine::AudioSource> buttonClickSound;
    std::vector<AudioType> soundEffects;  // searched in order: the first entry of a name wins
    engine::Ref<engine::AudioSource> snowAmbience;
    float buttonTimer = 0.0f;  // seconds before the click may sound again

    // Plays the effect `soundName` unless muted, unknown or cooling down.
    void PlaySound(const std::string& soundName);
    // The common click; at most one per frame, so one tap on stacked buttons sounds once.
    void ButtonSound();

    static bool SoundOff();
    // Mutes (writes "sound_off" = 1) or unmutes (0), saved at once.
    static void SetSoundOff(bool off);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

// A sound: mono 16-bit PCM, made in code by the game's content.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<short> samples;
    float Length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// What the host's sound output does. The SDL host mixes with SDL_mixer; the
// headless host records the calls; no device at all plays nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void PlayOneShot(const AudioClipPtr& clip, float volume) = 0;
    // Loops are keyed by their source so several can run at once.
    virtual void StartLoop(const void* source, const AudioClipPtr& clip, float volume) = 0;
    virtual void SetLoopVolume(const void* source, float volume) = 0;
    virtual void StopLoop(const void* source) = 0;
};

class Audio {
public:
    static AudioDevice* Device();                              // never null: a silent device by default
    static void Install(std::unique_ptr<AudioDevice> device);  // null: the silent device
};

// A sound source on a game object: one-shots with a volume scale, or its own
// clip looping at its volume.
class AudioSource : public Behaviour<AudioSource> {
public:
    AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    void SetVolume(float v);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
};

}  // namespace engine

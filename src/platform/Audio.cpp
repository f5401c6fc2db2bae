/*
 * Plays clips through one replaceable output device, with a silent one standing in so callers need
 * no null test. An AudioSource passes its own address as the key of its loop, and playing_ records
 * whether it has one to stop or adjust.
 */
#include "platform/Audio.h"

#include <algorithm>

namespace engine {
namespace {
class SilentDevice final : public AudioDevice {
public:
    void PlayOneShot(const AudioClipPtr&, float) override {}
    void StartLoop(const void*, const AudioClipPtr&, float) override {}
    void SetLoopVolume(const void*, float) override {}
    void StopLoop(const void*) override {}
};
std::unique_ptr<AudioDevice>& CurrentDevice() {
    static std::unique_ptr<AudioDevice> d = std::make_unique<SilentDevice>();
    return d;
}
}  // namespace

AudioDevice* Audio::Device() { return CurrentDevice().get(); }
void Audio::Install(std::unique_ptr<AudioDevice> device) {
    CurrentDevice() = device ? std::move(device) : std::make_unique<SilentDevice>();
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    // A volume of 0.8 with a scale of 2 gives 1.6, sent as 1.
    Audio::Device()->PlayOneShot(oneShot, std::clamp(volume * volumeScale, 0.0f, 1.0f));
}

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    if (loop) {
        Audio::Device()->StartLoop(this, clip, std::clamp(volume, 0.0f, 1.0f));
        playing_ = true;
    } else {
        // A one-shot leaves playing_ as it was, so Stop does not cut it off.
        Audio::Device()->PlayOneShot(clip, std::clamp(volume, 0.0f, 1.0f));
    }
}

void AudioSource::Stop() {
    if (playing_) Audio::Device()->StopLoop(this);
    playing_ = false;
}

void AudioSource::SetVolume(float v) {
    // Stored unclamped: 1.5 here with a one-shot scale of 0.5 plays at 0.75.
    volume = v;
    if (playing_) Audio::Device()->SetLoopVolume(this, std::clamp(v, 0.0f, 1.0f));
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine

#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer. Clips (mono PCM made in code) are converted to the
// device's format once and kept; one-shots take a free channel at their
// volume, loops hold a channel each until stopped.
class SdlAudioDevice final : public AudioDevice {
public:
    // Null when no audio device can be opened; the game then runs silent.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    void PlayOneShot(const AudioClipPtr& clip, float volume) override;
    void StartLoop(const void* source, const AudioClipPtr& clip, float volume) override;
    void SetLoopVolume(const void* source, float volume) override;
    void StopLoop(const void* source) override;

    // Channels playing now (one-shots and loops), for tests.
    int PlayingCount() const;

private:
    SdlAudioDevice(int frequency, unsigned short format, int channels);
    struct Converted {
        AudioClipPtr clip;  // kept alive so the key stays unique
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    int FreeChannel();

    int frequency_;
    unsigned short format_;
    int channels_;
    std::map<const AudioClip*, Converted> chunks_;
    std::map<const void*, int> loops_;
};

}  // namespace engine

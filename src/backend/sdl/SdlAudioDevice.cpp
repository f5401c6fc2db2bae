/*
 * Plays clips on SDL_mixer channels, sharing a cache of converted clips and a table of running
 * loops. The first use of a clip converts it and files the result under the clip's address, and
 * later plays reuse that chunk. One-shots are started and forgotten, while a loop's channel is
 * remembered under its source so that its volume can change or it can be stopped.
 */
#include "backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "platform/Log.h"

namespace engine {
namespace {
// Adding 0.5 before the cast rounds to the nearest step: 0.3 gives 38.4, then 38.9, hence 38 of
// 128.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("No audio device: the game runs silent (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(16);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(frequency, format, channels));
}

SdlAudioDevice::SdlAudioDevice(int frequency, unsigned short format, int channels)
    : frequency_(frequency), format_(format), channels_(channels) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Channels stop before their chunks are freed, and the chunks go while the mixer is still
    // open.
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClipPtr& clip) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return nullptr;
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate, format_, static_cast<Uint8>(channels_),
                          frequency_) < 0)
        return nullptr;
    Converted c;
    c.clip = clip;
    const std::size_t srcBytes = clip->samples.size() * sizeof(short);
    cvt.len = static_cast<int>(srcBytes);
    // SDL converts in place, so the buffer gets len_mult times the source size for the largest
    // intermediate result and is cut to len_cvt afterwards.
    c.bytes.resize(srcBytes * std::max(cvt.len_mult, 1));
    std::memcpy(c.bytes.data(), clip->samples.data(), srcBytes);
    if (cvt.needed) {
        cvt.buf = c.bytes.data();
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        c.bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    }
    // The chunk points into c.bytes instead of copying them. Moving the vector into the map keeps
    // its storage where it is, so the pointer stays valid.
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    if (!c.chunk) return nullptr;
    Mix_Chunk* chunk = c.chunk;
    chunks_.emplace(clip.get(), std::move(c));
    return chunk;
}

int SdlAudioDevice::FreeChannel() {
    int ch = Mix_GroupAvailable(-1);
    if (ch < 0) {
        // Every channel is busy: add more rather than cut a sound short.
        const int count = Mix_AllocateChannels(-1);
        // Channels count from 0: with 16 busy the pool grows to 32, and channel 16 is the first
        // new one.
        Mix_AllocateChannels(count * 2);
        ch = count;
    }
    return ch;
}

void SdlAudioDevice::PlayOneShot(const AudioClipPtr& clip, float volume) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    const int ch = FreeChannel();
    if (ch < 0) return;
    Mix_Volume(ch, MixVolume(volume));
    Mix_PlayChannel(ch, chunk, 0);
}

void SdlAudioDevice::StartLoop(const void* source, const AudioClipPtr& clip, float volume) {
    // Without this, a second start would overwrite the source's entry and leave the old channel
    // looping with nothing to stop it.
    StopLoop(source);
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    const int ch = FreeChannel();
    if (ch < 0) return;
    Mix_Volume(ch, MixVolume(volume));
    if (Mix_PlayChannel(ch, chunk, -1) >= 0) loops_[source] = ch;
}

void SdlAudioDevice::SetLoopVolume(const void* source, float volume) {
    if (auto it = loops_.find(source); it != loops_.end()) Mix_Volume(it->second, MixVolume(volume));
}

void SdlAudioDevice::StopLoop(const void* source) {
    auto it = loops_.find(source);
    if (it == loops_.end()) return;
    Mix_HaltChannel(it->second);
    loops_.erase(it);
}

int SdlAudioDevice::PlayingCount() const { return Mix_Playing(-1); }

}  // namespace engine

#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/scene/GameObject.h"

// An audio device that remembers what it was asked to play. Install() puts
// it in place of the host's device and returns a view of it; the test's
// fixture puts the silent default back afterwards.
class RecordingAudio : public engine::AudioDevice {
public:
    struct Shot {
        std::string clip;
        float volume;
    };
    std::vector<Shot> shots;
    std::map<const void*, float> loopVolumes;

    static RecordingAudio* Install() {
        auto device = std::make_unique<RecordingAudio>();
        RecordingAudio* view = device.get();
        engine::Audio::Install(std::move(device));
        return view;
    }

    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (auto& s : shots) names.push_back(s.clip);
        return names;
    }

    void PlayOneShot(const engine::AudioClipPtr& clip, float volume) override {
        shots.push_back({clip ? clip->name : "", volume});
    }
    void StartLoop(const void* source, const engine::AudioClipPtr&, float volume) override {
        loopVolumes[source] = volume;
    }
    void SetLoopVolume(const void* source, float volume) override { loopVolumes[source] = volume; }
    void StopLoop(const void* source) override { loopVolumes.erase(source); }
};

// A source under `parent` holding a silent clip named `clipName`, so the
// recording shows which source played.
inline engine::AudioSource* NamedSource(engine::GameObject* parent, const std::string& clipName,
                                        float volume = 1.0f) {
    auto* s = engine::GameObject::Create(clipName, parent)->AddComponent<engine::AudioSource>();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = clipName;
    clip->samples.assign(100, 0);
    s->clip = clip;
    s->volume = volume;
    return s;
}

/*
 * Checks the clips from Sounds::Get by reading their samples, then plays them by name through the
 * sound manager that Sounds::AddSoundManager builds. The sample tests need no host or audio
 * backend; the last test needs both, and a store for the mute setting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "RecordingAudio.h"
#include "backend/headless/HeadlessHost.h"
#include "content/Sounds.h"
#include "store/PersistentDict.h"
#include "ui/SoundManager.h"

namespace {

// Returns the largest magnitude in the half-open range from..to, so -5000 and 5000 both count as
// 5000. An empty range gives 0, and `to` must not exceed the number of samples.
int Peak(const engine::AudioClip& c, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(c.samples[i])));
    return peak;
}

TEST(SoundsTest, EveryGameSoundExistsUnclippedAndEffectsStartAndEndInSilence) {
    struct Case {
        const char* name;
        float maxSeconds;
    };
    for (const Case c : {Case{"click", 0.1f}, Case{"crafting", 1.0f}, Case{"harvest", 1.0f}, Case{"upgrade", 1.0f},
                         Case{"energy", 1.0f}}) {
        SCOPED_TRACE(c.name);
        const auto clip = Sounds::Get(c.name);
        // The lines below dereference the clip, so a missing one ends the test here.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, c.name);
        EXPECT_GT(clip->Length(), 0.0f);
        EXPECT_LE(clip->Length(), c.maxSeconds);
        // The lower bound rejects a clip that is nearly silent; the upper one rejects a clip with
        // a sample at 16-bit full scale.
        EXPECT_GT(Peak(*clip, 0, clip->samples.size()), 3000);
        EXPECT_LT(Peak(*clip, 0, clip->samples.size()), 32767);
        // No pop at either end.
        EXPECT_LT(std::abs(clip->samples.front()), 200);
        EXPECT_LT(std::abs(clip->samples.back()), 200);
    }
    EXPECT_EQ(Sounds::Get("missing"), nullptr);
}

TEST(SoundsTest, AmbienceIsQuietAndLoopsWithoutAStep) {
    const auto clip = Sounds::Get("ambience");
    ASSERT_NE(clip, nullptr);
    const auto& s = clip->samples;
    ASSERT_GT(clip->Length(), 2.0f);
    // Integer division makes the limit 8191, a quarter of full scale.
    EXPECT_LT(Peak(*clip, 0, s.size()), 32767 / 4);
    // The jump from the last sample back to the first is no bigger than the
    // largest step between neighbours inside the clip.
    int largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    // A constant clip would pass the check above with 0 <= 0, so some movement is required as
    // well.
    EXPECT_GT(largestStep, 0);
}

TEST(SoundsTest, BuiltSoundManagerPlaysEveryNameTheGameUsesAndLoopsTheAmbience) {
    engine::HeadlessHost host;
    RecordingAudio* audio = RecordingAudio::Install();
    SoundManager* sound = nullptr;
    host.Load([&] {
        engine::GameObject::Create("Store")->AddComponent<PersistentDict>();
        sound = Sounds::AddSoundManager();
    });
    host.Step();
    // Exactly one source may loop. This also guarantees that begin() below refers to an entry.
    ASSERT_EQ(audio->loopVolumes.size(), 1u);
    EXPECT_FLOAT_EQ(audio->loopVolumes.begin()->second, 1.0f);
    // All requests fall in one frame, so one effect's cooldown must not hold back another, and the
    // recorded order is the order of the calls.
    for (const char* name : {"crafting", "harvest", "upgrade", "energy"}) sound->PlaySound(name);
    sound->ButtonSound();
    EXPECT_EQ(audio->Played(), (std::vector<std::string>{"crafting", "harvest", "upgrade", "energy", "click"}));
    for (auto& shot : audio->shots) {
        EXPECT_GT(shot.volume, 0.3f) << shot.clip;
        EXPECT_LE(shot.volume, 1.0f) << shot.clip;
    }
    PersistentDict::SetInt("sound_off", 1, false);
    host.Step();
    // Muting sets the loop's volume to zero at the next frame, while its entry stays in the
    // recorder.
    EXPECT_FLOAT_EQ(audio->loopVolumes.begin()->second, 0.0f);
    engine::Audio::Install(nullptr);
}

}  // namespace

/*
 * Runs a SoundManager inside a headless host and checks what reaches a recording audio backend,
 * both one-shot clips and the volume of looping sources. Build makes the scene, each test requests
 * sounds, and time moves on only through host.Step, so cooldowns can be counted in frames. The
 * recorder belongs to the fixture rather than to the scene: shots pile up across frames and across
 * repeated Build calls until a test clears them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingAudio.h"
#include "backend/headless/HeadlessHost.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "store/PersistentDict.h"
#include "ui/SoundManager.h"

using namespace engine;

namespace {

AudioClipPtr Clip(const std::string& name) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    return c;
}

struct SoundManagerTest : ::testing::Test {
    HeadlessHost host;
    // GoogleTest makes a new fixture for each test, so this initialiser gives each one its own
    // recorder before Build creates any source.
    RecordingAudio* audio = RecordingAudio::Install();
    SoundManager* sound = nullptr;
    AudioSource* ambience = nullptr;

    // The audio backend is global, so it is taken out before the fixture's members are destroyed
    // and before the next test installs its own.
    void TearDown() override { Audio::Install(nullptr); }

    // A store, and a sound manager with a click, a looping ambience and the given effects.
    void Build(std::vector<std::pair<std::string, float>> effects) {
        // Tests that loop over cases call Build several times on one host; the reset drops the
        // objects of the previous case. It does not empty the recorder.
        World::Get().Reset();
        host.Load([&] {
            GameObject::Create("Store")->AddComponent<PersistentDict>();
            auto* o = GameObject::Create("Sound");
            sound = o->AddComponent<SoundManager>();
            sound->buttonClickSound = NamedSource(o, "click");
            ambience = NamedSource(o, "ambience");
            ambience->loop = true;
            ambience->playOnAwake = true;
            sound->snowAmbience = ambience;
            // The clip is named after the effect plus "-clip", so a recorded name shows that the
            // entry's source was played. The timer starts at zero, which lets the first request
            // sound at once.
            for (auto& [name, cooldown] : effects)
                sound->soundEffects.push_back({name, NamedSource(o, name + "-clip"), cooldown, 0.0f});
        });
    }
    // Takes the stored number rather than a bool, because values other than 0 and 1 are tested
    // too.
    void Mute(int value) { PersistentDict::SetInt("sound_off", value, false); }
};

TEST_F(SoundManagerTest, PublishesItselfAndClearsOnDestroy) {
    Build({});
    EXPECT_EQ(SoundManager::instance, sound);
    Destroy(sound->gameObject());
    host.Step();
    EXPECT_EQ(SoundManager::instance, nullptr);
}

// Frames of 0.25 s are exact in float, so the count of silent frames is exact.
TEST_F(SoundManagerTest, EffectWaitsOutItsCooldownBeforePlayingAgain) {
    struct Case {
        float cooldown;
        int silentFrames;  // whole frames after a play in which a request is dropped
    };
    // With a cooldown of 1.0, requests after 0.25, 0.5 and 0.75 s are dropped and the one at
    // exactly 1.0 s plays, hence three silent frames. With 0.25 the very next frame is already
    // free.
    for (const Case c : {Case{0.0f, 0}, Case{0.25f, 0}, Case{0.5f, 1}, Case{1.0f, 3}}) {
        SCOPED_TRACE(c.cooldown);
        Build({{"harvest", c.cooldown}});
        sound->PlaySound("harvest");
        sound->PlaySound("harvest");
        EXPECT_EQ(audio->shots.size(), c.cooldown > 0.0f ? 1u : 2u) << "same frame";
        audio->shots.clear();
        // The dropped requests must not restart the cooldown; if they did, the request after this
        // loop would be dropped as well.
        for (int i = 0; i < c.silentFrames; ++i) {
            host.Step(0.25f);
            sound->PlaySound("harvest");
        }
        EXPECT_TRUE(audio->shots.empty());
        host.Step(0.25f);
        sound->PlaySound("harvest");
        EXPECT_EQ(audio->Played(), std::vector<std::string>{"harvest-clip"});
        audio->shots.clear();
    }
}

TEST_F(SoundManagerTest, OnlyTheFirstEntryOfANameIsUsedAndUnknownNamesAreSilent) {
    Build({{"energy", 1.0f}, {"energy", 0.0f}, {"upgrade", 0.0f}});
    // Build gave both "energy" entries the same clip name, so the second gets its own to be
    // recognisable if it were played.
    sound->soundEffects[1].source->clip = Clip("second-energy");
    sound->PlaySound("energy");
    sound->PlaySound("energy");  // the first entry cools down; the second is never reached
    // Names match by exact case, and a name without an entry adds no shot.
    sound->PlaySound("Energy");
    sound->PlaySound("");
    sound->PlaySound("missing");
    EXPECT_EQ(audio->Played(), std::vector<std::string>{"energy-clip"});
}

TEST_F(SoundManagerTest, OneShotUsesTheSourceVolumeAsItsScale) {
    Build({{"crafting", 0.0f}});
    sound->soundEffects[0].source->volume = 0.5f;
    sound->buttonClickSound->volume = 0.8f;
    sound->PlaySound("crafting");
    sound->ButtonSound();
    ASSERT_EQ(audio->shots.size(), 2u);
    // The source volume counts twice, once as the shot's scale and once as the source's own
    // volume: 0.5 * 0.5 = 0.25 and 0.8 * 0.8 = 0.64.
    EXPECT_FLOAT_EQ(audio->shots[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(audio->shots[1].volume, 0.64f);
}

TEST_F(SoundManagerTest, ClickSoundsOncePerFrame) {
    Build({});
    sound->ButtonSound();
    sound->ButtonSound();
    EXPECT_EQ(audio->Played(), std::vector<std::string>{"click"});
    host.Step(1.0f / 60.0f);
    sound->ButtonSound();
    EXPECT_EQ(audio->Played(), (std::vector<std::string>{"click", "click"}));
}

TEST_F(SoundManagerTest, OnlySoundOffOneMutes) {
    // The values 2 and -1 show that muting compares with 1 and does not treat every nonzero number
    // as off.
    for (const int value : {0, 2, -1}) {
        Build({{"harvest", 0.0f}});
        Mute(value);
        sound->PlaySound("harvest");
        sound->ButtonSound();
        EXPECT_EQ(audio->shots.size(), 2u) << value;
        audio->shots.clear();
    }
}

TEST_F(SoundManagerTest, MutedGameIsSilentAndFreezesEffectCooldownsButNotTheClickGuard) {
    Build({{"harvest", 0.5f}});
    host.Step(0.25f);
    EXPECT_FLOAT_EQ(audio->loopVolumes.at(ambience), 1.0f);

    sound->PlaySound("harvest");  // cooling down from here
    sound->ButtonSound();         // the click guard runs from here
    audio->shots.clear();
    Mute(1);
    sound->PlaySound("harvest");
    sound->ButtonSound();
    // Eight frames make two seconds, four times the cooldown, yet the effect timer must still read
    // its full 0.5.
    host.Step(0.25f, 8);
    EXPECT_FLOAT_EQ(audio->loopVolumes.at(ambience), 0.0f);
    EXPECT_FLOAT_EQ(sound->soundEffects[0].cooldownTimer, 0.5f);
    EXPECT_LE(sound->buttonTimer, 0.0f);
    // The click guard has already run out here, so only the mute can keep the click silent.
    sound->PlaySound("harvest");
    sound->ButtonSound();
    EXPECT_TRUE(audio->shots.empty());

    Mute(0);
    sound->ButtonSound();         // the guard ran out while muted
    sound->PlaySound("harvest");  // still cooling down
    EXPECT_EQ(audio->Played(), std::vector<std::string>{"click"});
    // Two frames of 0.25 s use up the whole 0.5 s that was frozen while muted.
    host.Step(0.25f, 2);
    sound->PlaySound("harvest");
    EXPECT_EQ(audio->Played(), (std::vector<std::string>{"click", "harvest-clip"}));
    EXPECT_FLOAT_EQ(audio->loopVolumes.at(ambience), 1.0f);
}

}  // namespace

// Sound through SDL_mixer on SDL's dummy output: one-shots, loops and the
// silent fallback when no device opens.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "backend/sdl/SdlAudioDevice.h"
#include "platform/Log.h"

namespace qhtest {
namespace {
using namespace engine;

AudioClipPtr Tone(float seconds, int rate) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = rate;
    clip->samples.resize(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
    for (std::size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = static_cast<short>(8000.0 * std::sin(static_cast<double>(i) * 0.05));
    return clip;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { SDL_Init(0); }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        SDL_Quit();
    }
};

TEST_F(AudioTest, OneShotsAndLoopsPlayOnTheirOwnChannels) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = SdlAudioDevice::Open();
    ASSERT_TRUE(device);
    const auto click = Tone(2.0f, 22050);  // another rate than the device's
    const auto hum = Tone(0.5f, 44100);
    device->PlayOneShot(click, 0.5f);
    device->PlayOneShot(click, 1.0f);
    int loopOwner = 0;
    device->StartLoop(&loopOwner, hum, 0.3f);
    EXPECT_EQ(device->PlayingCount(), 3);
    device->SetLoopVolume(&loopOwner, 0.8f);
    device->StartLoop(&loopOwner, hum, 0.3f);  // restarting keeps one channel
    EXPECT_EQ(device->PlayingCount(), 3);
    device->StopLoop(&loopOwner);
    EXPECT_EQ(device->PlayingCount(), 2);
    device->PlayOneShot(nullptr, 1.0f);  // nothing to play is not an error
    device->PlayOneShot(std::make_shared<AudioClip>(), 1.0f);
    EXPECT_EQ(device->PlayingCount(), 2);
    // More sounds at once than channels: all still play.
    for (int i = 0; i < 40; ++i) device->PlayOneShot(click, 0.2f);
    EXPECT_EQ(device->PlayingCount(), 42);
}

TEST_F(AudioTest, NoDeviceMeansSilenceAndOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> lines;
    Log::Install([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    EXPECT_FALSE(SdlAudioDevice::Open());
    Log::Install(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("No audio device: the game runs silent", 0), 0u) << lines[0];
}

}  // namespace
}  // namespace qhtest

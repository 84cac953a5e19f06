#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
// A 16-bit mono WAV of a 440 Hz tone.
std::string ToneWav(float seconds, int rate = 22050) {
    const auto count = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::string data(44 + count * 2, '\0');
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&data[at], &v, 4); };
    auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&data[at], &v, 2); };
    std::memcpy(&data[0], "RIFF", 4);
    put32(4, 36 + count * 2);
    std::memcpy(&data[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, static_cast<std::uint32_t>(rate));
    put32(28, static_cast<std::uint32_t>(rate) * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&data[36], "data", 4);
    put32(40, count * 2);
    for (std::uint32_t i = 0; i < count; ++i)
        put16(44 + i * 2, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                              12000 * std::sin(2 * 3.14159265 * 440 * i / static_cast<double>(rate)))));
    return data;
}

const TestGame::Files Sounds = {
    {"sounds/tone.wav", ToneWav(0.5f)},
    {"sounds/broken.wav", "RIFF....WAVEjunk"},
    {"audio/master.yaml", "AudioMixerGroup: {volumeParameter: MasterVolume}\n"},
    {"audio/effects.yaml", "AudioMixerGroup: {parent: audio/master.yaml}\n"},
};

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

AudioSource& MakeSource() {
    auto& source = World::Current().CreateObject("Speaker").AddComponent<AudioSource>();
    source.clip = Resources::Find<AudioClip>("sounds/tone.wav");
    source.outputAudioMixerGroup = Resources::Find<AudioMixerGroup>("audio/effects.yaml");
    return source;
}
}  // namespace

TEST(Audio, ASourceSoundsThroughItsMixerGroupWhoseExposedLevelSilencesIt) {
    TestGame game(Sounds);
    AudioDevice::Open(AudioDevice::Kind::Memory);
    if (!AudioDevice::IsOpen()) GTEST_SKIP() << "this sound library mixes into memory only with its loopback";
    AudioSource& source = MakeSource();
    source.Play();
    game.Frames(1);
    const int loud = Peak(AudioDevice::RenderToMemory(2048));
    EXPECT_GT(loud, 3000);
    ASSERT_TRUE(source.outputAudioMixerGroup->Mixer().SetFloat("MasterVolume", -80));
    game.Frames(1);
    AudioDevice::RenderToMemory(2048);  // the device eases into a new level
    EXPECT_LT(Peak(AudioDevice::RenderToMemory(2048)), loud / 50);
    EXPECT_FALSE(source.outputAudioMixerGroup->SetFloat("NoSuchParameter", 0));
}

TEST(Audio, WithoutADeviceAClipStillPlaysForItsLengthAndADelayCountsGameTime) {
    TestGame game(Sounds);
    AudioSource& source = MakeSource();
    source.PlayDelayed(0.25f);
    game.Frames(10, 0.02f);
    EXPECT_FALSE(source.IsPlaying());
    game.Frames(10, 0.02f);
    EXPECT_TRUE(source.IsPlaying());
    game.Frames(30, 0.02f);
    EXPECT_FALSE(source.IsPlaying()) << "a half-second clip has ended";
}

TEST(Audio, ADamagedSoundIsAContentErrorNamingTheFile) {
    TestGame game(Sounds);
    EXPECT_THROW(
        {
            try {
                Resources::Load("sounds/broken.wav");
            } catch (const ContentError& error) {
                EXPECT_NE(std::string(error.what()).find("sounds/broken.wav"), std::string::npos);
                throw;
            }
        },
        ContentError);
}

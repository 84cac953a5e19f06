/*
 * Renders sound into memory and measures it, so loudness, mixing and stereo placement can be
 * checked without speakers. A source plays a half-second tone through the effects group, whose
 * parent is the master group that exposes the volume. The rendering tests are skipped where the
 * library cannot open a memory device, while the timing test opens no device and counts game time.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "support/sound_files.h"
#include "support/test_game.h"

namespace {
// The broken sound has the RIFF and WAVE marks but no format or samples behind them, so it is
// found and then fails in decoding.
const TestGame::Files Sounds = {
    {"sounds/tone.wav", ToneWav(0.5f)},
    {"sounds/broken.wav", "RIFF....WAVEjunk"},
    {"audio/master.yaml", "AudioMixerGroup: {volumeParameter: MasterVolume}\n"},
    {"audio/effects.yaml", "AudioMixerGroup: {parent: audio/master.yaml}\n"},
};

// Works on int because the lowest sample, -32768, has no positive 16-bit counterpart. An empty
// buffer gives 0.
int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// Needs a running TestGame over Sounds, because the clip and the group are looked up among its
// files.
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
    // Set on the master while the source plays through the effects group, so the silence proves
    // that a parent's level reaches its children.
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
    // Ten frames are 0.2 s, short of the delay; twenty are 0.4 s, within the clip's span from 0.25
    // to 0.75 s; fifty are 1 s, past its end.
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
                // Thrown on so that EXPECT_THROW still sees the error's type after the text has
                // been checked.
                throw;
            }
        },
        ContentError);
}

namespace {
struct Heard {
    double left, right;
};

// Plays the looping tone afresh and listens once the device has eased in.
Heard Listen(TestGame& game, AudioSource& source) {
    source.Play();
    game.Frames(1);
    AudioDevice::RenderToMemory(1024);
    const auto samples = AudioDevice::RenderToMemory(4096);
    source.Stop();
    return {Level(samples, 0), Level(samples, 1)};
}
}  // namespace

TEST(Audio, APositionedSourceIsHeardFromItsSideOfTheListenerAndFadesAFlatOneIsHeardInTheMiddle) {
    TestGame game(Sounds);
    AudioDevice::Open(AudioDevice::Kind::Memory);
    if (!AudioDevice::IsOpen()) GTEST_SKIP() << "this sound library mixes into memory only with its loopback";
    auto& listener = World::Current().CreateObject("Ears").AddComponent<AudioListener>();
    listener.GetTransform().SetPosition({0, 0, 5});
    AudioSource& source = MakeSource();
    source.loop = true;
    // Sets the yaw on each call, so a turned listener does not carry over to the next. Both stand
    // at z = 5, which leaves metresRight as the whole distance.
    auto hear = [&](float blend, float metresRight, float listenerYaw = 0) {
        source.spatialBlend = blend;
        source.GetTransform().SetPosition({metresRight, 0, 5});
        listener.GetTransform().SetEulerAngles({0, listenerYaw, 0});
        return Listen(game, source);
    };

    const Heard flat = hear(0, 10), flatFar = hear(0, 100);
    EXPECT_GT(flat.right, 3000);
    EXPECT_NEAR(flat.left, flat.right, flat.right * 0.01);
    EXPECT_NEAR(flatFar.right, flat.right, flat.right * 0.01) << "a flat sound ignores its place";

    const Heard right = hear(1, 10), near = hear(1, 1), behind = hear(1, 10, 180);
    EXPECT_LT(right.left, right.right / 20);
    EXPECT_LT(behind.right, behind.left / 20) << "turned round, the listener hears it on the left";
    // The fall is a straight line: 10 m is 9 of the 49 m between full and silent, so about 0.82 is
    // left.
    EXPECT_NEAR(right.right / near.right, 1 - 9.0 / 49, 0.02) << "fading from 1 m to nothing at 50 m";
    EXPECT_LT(hear(1, 100).right, flat.right / 100);

    // Half blended, the flat share still reaches the left ear while the placed share keeps the
    // sound leaning right.
    const Heard half = hear(0.5f, 10);
    EXPECT_GT(half.left, right.left * 10);
    EXPECT_GT(half.right, half.left * 2);
}

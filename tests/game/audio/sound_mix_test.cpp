// The game's sounds as the player hears them: the real mix, rendered into memory and measured.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/content/resources.h"
#include "game/app/settings_manager.h"
#include "game/audio/sound_presets.h"
#include "game/audio/sounds_player.h"
#include "sound_content.h"

namespace {
// Levels of the two channels over the same stretch of the mix.
struct Heard {
    double left, right;
};

class SoundMixTest : public ::testing::Test {
protected:
    // The memory device is opened before the scene is built. Opening reports nothing itself, so
    // IsOpen is asked; a skip in SetUp also keeps the test body from running.
    void SetUp() override {
        AudioDevice::Open(AudioDevice::Kind::Memory);
        if (!AudioDevice::IsOpen())
            GTEST_SKIP() << "this sound library mixes into memory only with its loopback";
        game.Build(SoundContent::Player);
        game.Build(R"(
- name: Settings
  components:
    VolumeSettingApplier: {mixerTarget: audio/master.yaml, volumeParameterName: MasterVolume}
)");
    }

    static AudioSource* Play(const std::string& preset, Vector3 position = Vector3(0), float delay = 0) {
        return SoundsPlayer::Instance()->PlaySound(Resources::Find<SoundPresetBase>(preset).get(), position,
                                                   nullptr, delay);
    }
    // The next tenth of a second, after the device has eased into any new level.
    Heard Listen() {
        // The frame comes first so that what it changes is part of the render. The 8192 samples
        // that follow are thrown away, and the tenth of a second after them is measured. Each call
        // uses up that much of a playing clip, which is why the sounds here use the 2 s one.
        game.Frames(1);
        AudioDevice::RenderToMemory(8192);
        const auto samples = AudioDevice::RenderToMemory(AudioDevice::MemoryRate / 10);
        return {Level(samples, 0), Level(samples, 1)};
    }
    // Twenty times the logarithm, as levels are amplitudes: half the level is 20 × log10(0.5) =
    // -6.02. A level of zero gives minus infinity, so silence is tested on the level itself.
    static double Decibels(double level, double reference) { return 20 * std::log10(level / reference); }

    TestGame game{[] {
        auto files = SoundContent::Files();
        files["sounds/flat.yaml"] = "SoundPresetDefault: {clip: sounds/long.wav}\n";
        files["sounds/positioned.yaml"] =
            "SoundPresetDefault: {clip: sounds/long.wav, soundPresetSettings: {spatialBlend: 1}}\n";
        return files;
    }()};
};
}  // namespace

// The flat preset names no mixer group, so it plays through the effects group, whose parent is the
// master group. The volume applier in the scene carries the setting to that group's parameter, and
// the change must come through this whole chain to be heard.
TEST_F(SoundMixTest, HalfTheMasterVolumeIsAboutSixDecibelsDownAndNoneIsSilence) {
    Play("sounds/flat.yaml");
    const Heard full = Listen();
    // The later comparisons divide by this level or scale with it, so the test stops here if
    // nothing is heard.
    ASSERT_GT(full.left, 3000);
    SettingsManager::SetVolume(0.5f);
    EXPECT_NEAR(Decibels(Listen().left, full.left), -6.02, 0.3);
    SettingsManager::SetVolume(0);
    EXPECT_LT(Listen().left, 1);
    SettingsManager::SetVolume(1);
    EXPECT_NEAR(Listen().left, full.left, full.left * 0.02);
}

TEST_F(SoundMixTest, APositionedSoundOnTheRightIsLouderOnTheRightAndAFlatOneIgnoresItsPlace) {
    Play("sounds/positioned.yaml", {5, 0, 0});
    const Heard right = Listen();
    EXPECT_GT(right.right, 3000);
    // A twentieth is about 26 dB down.
    EXPECT_LT(right.left, right.right / 20);

    Play("sounds/flat.yaml", {-200, 0, 0});
    Play("sounds/flat.yaml", {-200, 0, 0});  // both sources of the ring now play flat
    const Heard flat = Listen();
    EXPECT_GT(flat.left, 3000);
    EXPECT_NEAR(flat.left, flat.right, flat.right * 0.01);
}

TEST_F(SoundMixTest, ADelayedSoundStartsLate) {
    Play("sounds/flat.yaml", Vector3(0), 0.5f);
    // 20 frames are 0.4 s of the 0.5 s delay. The five below add 0.1 s, and the frame inside each
    // Listen carries the total past it.
    game.Frames(20, 0.02f);
    EXPECT_LT(Listen().left, 1);
    game.Frames(5, 0.02f);
    EXPECT_GT(Listen().left, 3000);
}

TEST_F(SoundMixTest, OneSoundMoreThanTheRingHoldsCutsTheOldest) {
    AudioSource* oldest = Play("sounds/positioned.yaml", {-5, 0, 0});
    // The ring holds two, so this adds one sound on the right and fills it.
    for (int i = 0; i < SoundContent::RingSize - 1; ++i) Play("sounds/positioned.yaml", {5, 0, 0});
    const Heard all = Listen();
    EXPECT_GT(all.left, 3000) << "the oldest sound is heard on the left";
    EXPECT_GT(all.right, 3000);

    EXPECT_EQ(Play("sounds/positioned.yaml", {5, 0, 0}), oldest);
    const Heard after = Listen();
    EXPECT_LT(after.left, all.left / 20);
    // Both sources now play on the right, so that side is louder than it was with one.
    EXPECT_GT(after.right, all.right);
}

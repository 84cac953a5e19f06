/*
 * Presets decide which clip to play and with what settings, and these tests ask them directly,
 * without a player or a source. Presets are shared assets found by path, so a draw made by one
 * user counts for the others too. Where the exact result matters, the random values are queued
 * beforehand; the no-repeat rules are tested over many free draws instead.
 */
#include "game/audio/sound_presets.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/random.h"
#include "engine/content/resources.h"
#include "sound_content.h"

namespace {
class SoundPresetsTest : public ::testing::Test {
protected:
    // This helper has the same name as the engine's Random. Both work in the tests below because a
    // name in front of :: is looked up among types and namespaces alone, which passes over the
    // function.
    static std::shared_ptr<SoundPresetRandom> Random(const std::string& path) {
        return Resources::Find<SoundPresetRandom>(path);
    }
    static std::shared_ptr<AudioClip> Clip(const std::string& name) {
        return Resources::Find<AudioClip>("sounds/" + name + ".wav");
    }

    // Besides the usual sounds there are presets for the corners of the drawing rules: no clips
    // under each rule, a single clip that may not repeat, and a list naming the same clip twice.
    TestGame game{[] {
        auto files = SoundContent::Files();
        files["sounds/ab.yaml"] =
            "SoundPresetRandom: {clips: [sounds/a.wav, sounds/b.wav], dontRepeatTwice: true}\n";
        files["sounds/plain.yaml"] =
            "SoundPresetRandom: {clips: [sounds/a.wav, sounds/b.wav, sounds/c.wav]}\n";
        files["sounds/none.yaml"] = "SoundPresetRandom: {}\n";
        files["sounds/none twice.yaml"] = "SoundPresetRandom: {dontRepeatTwice: true}\n";
        files["sounds/none all.yaml"] = "SoundPresetRandom: {dontRepeatBeforeUsingAllClips: true}\n";
        files["sounds/only a.yaml"] = "SoundPresetRandom: {clips: [sounds/a.wav], dontRepeatTwice: true}\n";
        files["sounds/a twice.yaml"] =
            "SoundPresetRandom: {clips: [sounds/a.wav, sounds/a.wav], dontRepeatBeforeUsingAllClips: true}\n";
        files["sounds/old.yaml"] = "SoundPreset: {clip: sounds/a.wav, soundPresetSettings: {volume: 0.3}}\n";
        return files;
    }()};
};
}  // namespace

TEST_F(SoundPresetsTest, EveryClipOncePerPassAndThePassIsSharedByEveryoneWhoPlaysTheAsset) {
    const auto preset = Random("sounds/abc.yaml");
    // The path without its extension leads to the same asset. The preset pointer above keeps that
    // asset alive for this plain reference.
    SoundPresetBase& otherUser = *Resources::Find<SoundPresetBase>("sounds/abc");
    for (int pass = 0; pass < 10; ++pass) {
        // Three draws use up a pass over three clips, and the set has three members just when no
        // draw repeated. Mixing the two users within a pass fails if each kept its own count.
        std::set<std::shared_ptr<AudioClip>> drawn{preset->GetClip(), otherUser.GetClip(), preset->GetClip()};
        EXPECT_EQ(drawn, (std::set{Clip("a"), Clip("b"), Clip("c")})) << "pass " << pass;
    }
}

TEST_F(SoundPresetsTest, DontRepeatTwiceNeverGivesTheSameClipTwiceInARow) {
    const auto preset = Random("sounds/ab.yaml");
    auto last = preset->GetClip();
    // With two clips a free draw would repeat half the time, so passing 50 rounds by luck is all
    // but impossible.
    for (int i = 0; i < 50; ++i) {
        auto next = preset->GetClip();
        ASSERT_NE(next, last) << i;
        last = next;
    }
}

TEST_F(SoundPresetsTest, APlainRandomPresetDrawsUniformlyInListOrder) {
    const auto preset = Random("sounds/plain.yaml");
    // The draw times the three clips, rounded down, is the index: 0.5 gives 1.5 and so 1, 0.99
    // gives 2.97 and so 2, and 0.34 gives 1.02, just past the first clip's third.
    Random::SetNextValues({0, 0.5f, 0.99f, 0.34f});
    EXPECT_EQ(preset->GetClip(), Clip("a"));
    EXPECT_EQ(preset->GetClip(), Clip("b"));
    EXPECT_EQ(preset->GetClip(), Clip("c"));
    EXPECT_EQ(preset->GetClip(), Clip("b"));
}

// A single clip that may not repeat leaves no candidate from the second draw on, which is why each
// preset is asked four times. The rule gives way then, and the clip is played again rather than
// nothing. With no clips at all the result is null.
TEST_F(SoundPresetsTest, WithNoCandidateLeftAPresetDrawsAmongAllItsClipsOrGivesNone) {
    for (auto [path, clip] : {std::pair<std::string, std::string>{"sounds/none.yaml", ""},
                              {"sounds/none twice.yaml", ""},
                              {"sounds/none all.yaml", ""},
                              {"sounds/only a.yaml", "a"},
                              {"sounds/a twice.yaml", "a"}})
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Random(path)->GetClip(), clip.empty() ? nullptr : Clip(clip)) << path << ", draw " << i;
}

TEST_F(SoundPresetsTest, SettingsGiveTheirPitchWithAFreshOffsetWhenRandomized) {
    SoundPresetSettings settings(0.4f, 1, 1.5f);
    EXPECT_FLOAT_EQ(settings.GetVolume(), 0.4f);
    EXPECT_FLOAT_EQ(settings.GetSpatialBlend(), 1);
    EXPECT_FLOAT_EQ(settings.GetPitch(), 1.5f);
    settings.randomizePitch = true;
    settings.randomizePitchBounds = {-0.5f, 0.5f};
    // The offsets are -0.5, 0.5 and 0, each added to the base pitch of 1.5. If they piled up on
    // the last result, the second pitch would be 1.5 instead of 2.
    Random::SetNextValues({0, 1, 0.5f});
    EXPECT_FLOAT_EQ(settings.GetPitch(), 1);
    EXPECT_FLOAT_EQ(settings.GetPitch(), 2);
    EXPECT_FLOAT_EQ(settings.GetPitch(), 1.5f);
    EXPECT_FLOAT_EQ(SoundPresetSettings().GetVolume(), 1);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
TEST_F(SoundPresetsTest, TheOlderPresetStillLoadsItsClipAndSettings) {
    const auto old = Resources::Find<SoundPreset>("sounds/old.yaml");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetClip(), Clip("a"));
    EXPECT_FLOAT_EQ(old->GetSettings().GetVolume(), 0.3f);
    // The older type isn't a SoundPresetBase, so it can't be handed to code that plays one.
    EXPECT_EQ(std::dynamic_pointer_cast<SoundPresetBase>(std::shared_ptr<Asset>(old)), nullptr);
}
#pragma GCC diagnostic pop

TEST(SoundPresetContent, ADamagedClipOrAnOutOfRangeSettingIsAContentError) {
    // Keeping 60 bytes ends the file long before its tenth of a second of sound is complete.
    TestGame game({{"sounds/broken.wav", ToneWav(0.1f).substr(0, 60)},
                   {"sounds/broken.yaml", "SoundPresetDefault: {clip: sounds/broken.wav}\n"},
                   {"sounds/loud.yaml", "SoundPresetDefault: {soundPresetSettings: {volume: 2}}\n"}});
    // A damaged clip is reported under its own path even though it is loaded through a preset; a
    // bad setting is reported with the preset's path and line.
    for (auto [path, cause] : {std::pair{"sounds/broken.yaml", "sounds/broken.wav: a damaged WAV file"},
                               {"sounds/loud.yaml", "sounds/loud.yaml:1"}}) {
        // A load that returns is a failure as well, and an exception of another type isn't caught
        // here and fails the test through the framework.
        try {
            Resources::Load(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(cause), std::string::npos) << error.what();
        }
    }
}

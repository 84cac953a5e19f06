/*
 * The player is given presets or bare clips and puts each on the next of two pooled sources, so
 * most checks look at which source came back and what was set on it. A preset sets the source up
 * in full, while a bare clip leaves the earlier settings in place. Sources can be attached to
 * scene objects that are later destroyed, or be destroyed themselves, and the ring has to keep
 * working through both. The last test starts without a player and then creates two.
 */
#include "game/audio/sounds_player.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "game/audio/sound_emitters.h"
#include "game/audio/sound_presets.h"
#include "sound_content.h"

namespace {
class SoundsPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { game.Build(SoundContent::Player); }

    // Valid once SetUp has built the player; without one the instance is null.
    static SoundsPlayer& Player() { return *SoundsPlayer::Instance(); }
    static std::shared_ptr<SoundPresetBase> Preset(const std::string& path) {
        return Resources::Find<SoundPresetBase>(path);
    }
    // Reads the pool afresh at each call, in the order the sources are handed out, so a change in
    // the pool's size shows.
    std::vector<AudioSource*> Ring() const {
        std::vector<AudioSource*> sources;
        for (const auto& source :
             World::Current().Find("Sounds")->GetComponent<AudioSourcesQueuePool>()->GetAllPoolObjects())
            sources.push_back(source.Get());
        return sources;
    }

    // The voice preset names its own mixer group, volume, blend and random pitch, so settings
    // carried over from it are easy to tell from those of the plain tone.
    TestGame game{[] {
        auto files = SoundContent::Files();
        files["sounds/voice.yaml"] = R"(SoundPresetDefault:
  clip: sounds/tone.wav
  soundPresetSettings:
    mixerGroup: audio/voices.yaml
    volume: 0.2
    spatialBlend: 0.7
    pitch: 1
    randomizePitch: true
    randomizePitchBounds: [-0.1, 0.1]
)";
        files["sounds/empty.yaml"] = "SoundPresetRandom: {soundPresetSettings: {volume: 0.5}}\n";
        return files;
    }()};
};
}  // namespace

TEST_F(SoundsPlayerTest, APresetSetsUpTheNextSourceOfTheRingPlacesItAndPlaysIt) {
    SceneObject& door = game.Build("- {name: Door, position: [4, 0, 0]}");
    // The plain tone between the two voices has no random pitch and takes no value, so the draws
    // go to the voices: 0 gives 1 - 0.1 = 0.9 and 1 gives 1 + 0.1 = 1.1.
    Random::SetNextValues({0, 1});
    AudioSource* voice =
        Player().PlaySound(Preset("sounds/voice.yaml").get(), {5, 1, 0}, &door.GetTransform(), 0);
    AudioSource* plain = Player().PlaySound(Preset("sounds/tone.yaml").get());
    AudioSource* again = Player().PlaySound(Preset("sounds/voice.yaml").get());

    // The third play reuses the first source, so the checks on voice see the settings of that last
    // play.
    EXPECT_EQ((std::vector{voice, plain}), Ring());
    EXPECT_EQ(again, voice) << "the ring starts over";
    EXPECT_FLOAT_EQ(voice->pitch, 1.1f) << "a fresh random pitch at each play; the first was 0.9";
    EXPECT_FLOAT_EQ(voice->volume, 0.2f);
    EXPECT_FLOAT_EQ(voice->spatialBlend, 0.7f);
    EXPECT_EQ(voice->outputAudioMixerGroup, Resources::Find<AudioMixerGroup>("audio/voices.yaml"));
    EXPECT_EQ(voice->clip, Resources::Find<AudioClip>("sounds/tone.wav"));
    EXPECT_TRUE(voice->IsPlaying());

    EXPECT_EQ(plain->outputAudioMixerGroup, Resources::Find<AudioMixerGroup>("audio/effects.yaml"))
        << "a preset without a group plays through the default one";
    EXPECT_FLOAT_EQ(plain->pitch, 1);
    EXPECT_FLOAT_EQ(plain->spatialBlend, 0);
    EXPECT_EQ(plain->GetTransform().Parent(), nullptr);
    EXPECT_EQ(plain->GetTransform().Position(), Vector3(0));
}

TEST_F(SoundsPlayerTest, ASourceUnderAParentFollowsItAndOutlivesIt) {
    SceneObject& door = game.Build("- {name: Door, position: [4, 0, 0]}");
    AudioSource* source =
        Player().PlaySound(Preset("sounds/tone.yaml").get(), {5, 1, 0}, &door.GetTransform(), 0);
    EXPECT_EQ(source->GetTransform().Parent(), &door.GetTransform());
    door.GetTransform().SetPosition({4, 0, 2});
    // The given position is in the world, not relative to the door: the source at (5, 1, 0) is (1,
    // 1, 0) from the door and keeps that offset as the door moves.
    EXPECT_EQ(source->GetTransform().Position(), Vector3(5, 1, 2));

    // The raw pointer can't tell whether its source was destroyed, so this reference is checked
    // before the pointer is used again.
    const Ref<AudioSource> kept = source;
    Destroy(door);
    // Destruction takes effect with the frame. The source must have left the door by then, or it
    // would go with it.
    game.Frames(1);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(source->IsPlaying()) << "the sound plays on where the door was";
    EXPECT_EQ(source->GetTransform().Position(), Vector3(5, 1, 2));
    // The ring goes on in its usual order, and the source that lost its parent is handed out again
    // in its turn.
    EXPECT_EQ(Player().PlaySound(Preset("sounds/tone.yaml").get()), Ring()[1]);
    EXPECT_EQ(Player().PlaySound(Preset("sounds/tone.yaml").get()), source);

    SceneObject& leaving = game.Build("- name: Leaving");
    // The object is marked for destruction but still there when the sound is played, as no frame
    // has run. A source attached to it now would be lost in the next one.
    Destroy(leaving);
    source = Player().PlaySound(Preset("sounds/tone.yaml").get(), {}, &leaving.GetTransform(), 0);
    game.Frames(1);
    EXPECT_EQ(Ring().size(), 2u) << "a parent already on its way out does not take the source along";
    EXPECT_EQ(source->GetTransform().Parent(), nullptr);
}

TEST_F(SoundsPlayerTest, TheClipFormsSetOnlyClipAndPlaceAndKeepTheRestOfTheLastPreset) {
    SceneObject& door = game.Build("- {name: Door, position: [4, 0, 0]}");
    Player().PlaySound(Preset("sounds/voice.yaml").get(), {}, &door.GetTransform(), 0);
    // This uses up the second source, so the bare clip below lands on the first, which still has
    // the voice preset's settings and the door as its parent.
    Player().PlaySound(Preset("sounds/tone.yaml").get());
    const auto clip = Resources::Find<AudioClip>("sounds/a.wav");
    Player().PlaySound(clip, {7, 0, 0});
    AudioSource& source = *Ring()[0];
    EXPECT_EQ(source.clip, clip);
    // The position is a world position here too: the source ends at x 7 although its parent is at
    // x 4.
    EXPECT_EQ(source.GetTransform().Position(), Vector3(7, 0, 0));
    EXPECT_EQ(source.GetTransform().Parent(), &door.GetTransform()) << "the clip forms never re-attach";
    EXPECT_FLOAT_EQ(source.volume, 0.2f);
    EXPECT_EQ(source.outputAudioMixerGroup, Resources::Find<AudioMixerGroup>("audio/voices.yaml"));
    EXPECT_TRUE(source.IsPlaying());
    Player().PlaySound(clip);
    EXPECT_EQ(Ring()[1]->GetTransform().Position(), Vector3(0));
}

TEST_F(SoundsPlayerTest, ARandomPresetWithoutClipsSetsTheSourceUpAndStaysSilent) {
    // The source is returned even though nothing plays, so a result that isn't null doesn't mean
    // that a sound is heard.
    AudioSource* source = Player().PlaySound(Preset("sounds/empty.yaml").get());
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_EQ(source->clip, nullptr);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundsPlayerTest, MissingPiecesAreWarnedOfOrPassedOver) {
    LogCapture log;
    // The casts choose the overload, since a bare nullptr would fit more than one.
    EXPECT_EQ(Player().PlaySound(static_cast<SoundPresetBase*>(nullptr)), nullptr);
    Player().PlaySound(static_cast<PositionSound*>(nullptr));
    EXPECT_EQ(log.At(LogLevel::Warning),
              (std::vector<std::string>{"PlaySound called with no soundPreset selected!",
                                        "PlaySound called with no positionSound selected!"}));

    // A source someone destroyed is never handed out; with none left, nothing plays.
    const auto ring = Ring();
    // This destroys just the component, while the second source below goes with its whole object.
    // No frame runs before the next play, so a source must be passed over from the moment it is
    // marked.
    Destroy(*ring[0]);
    EXPECT_EQ(Player().PlaySound(Preset("sounds/tone.yaml").get()), ring[1]);
    // With one source left, it is handed out twice in a row.
    EXPECT_EQ(Player().PlaySound(Preset("sounds/tone.yaml").get()), ring[1]);
    Destroy(ring[1]->Object());
    game.Frames(1);
    EXPECT_EQ(Player().PlaySound(Preset("sounds/tone.yaml").get()), nullptr);
    Player().PlaySound(Resources::Find<AudioClip>("sounds/a.wav"));
    // The two lines are the warnings from above: an empty ring adds none, for a preset or for a
    // clip.
    EXPECT_EQ(log.Lines().size(), 2u);
}

// The two ways to play differ when there is no player: the static call returns null without a
// word, as callers that keep trying need, while the preset's own TryPlay logs a warning that
// starts with its path.
TEST(SoundsPlayerAbsent, TryPlaySoundGivesNothingSilentlyAndTryPlayWarns) {
    TestGame game(SoundContent::Files());
    LogCapture log;
    const auto preset = Resources::Find<SoundPresetBase>("sounds/tone.yaml");
    EXPECT_EQ(SoundsPlayer::TryPlaySound(preset.get(), {}, nullptr, 0), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    preset->TryPlay();
    EXPECT_EQ(log.At(LogLevel::Warning),
              (std::vector<std::string>{
                  "sounds/tone.yaml: Playing attempt failed! SoundsPlayer instance doesnt exist!"}));

    game.Build(SoundContent::Player);
    preset->TryPlay();
    EXPECT_TRUE(SoundsPlayer::TryPlaySound(preset.get(), {}, nullptr, 0)->IsPlaying());
    // A second build adds to the scene, so two objects now share the name. Find gives the earlier
    // one, and the instance has moved on to the later.
    game.Build(SoundContent::Player);
    EXPECT_NE(SoundsPlayer::Instance(), World::Current().Find("Sounds")->GetComponent<SoundsPlayer>())
        << "the last one created is the player";
}

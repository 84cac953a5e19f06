/*
 * Scene components that emit sounds are run against a real sound player with two pooled sources.
 * The tests can't hear anything, so they move the emitter between sounds and read from the
 * sources' positions which sound was played when. Sources are handed out in turn and stay where
 * they last played, so a third sound shows up on the first source again. Most tests build the
 * player first and their emitters after it; the last one reverses that order.
 */
#include "game/audio/sound_emitters.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "game/audio/sounds_player.h"
#include "sound_content.h"

namespace {
class SoundEmittersTest : public ::testing::Test {
protected:
    // The player is built before a test adds its emitters, so they find it from their first frame.
    void SetUp() override { game.Build(SoundContent::Player); }

    template <typename T>
    static T& On(const std::string& object) {
        return *World::Current().Find(object)->GetComponent<T>();
    }
    // Sources come in pool order, which is the order they are handed out in: index 0 plays the
    // first sound of a test, index 1 the second.
    static std::vector<AudioSource*> Ring() {
        std::vector<AudioSource*> sources;
        for (const auto& source : On<AudioSourcesQueuePool>("Sounds").GetAllPoolObjects())
            sources.push_back(source.Get());
        return sources;
    }
    /// Game time passes in frames of a twentieth of a second.
    void Pass(float seconds) { game.Frames(Maths::ToInt(seconds * 20 + 0.5f), 0.05f); }
    // Counts the sources last placed at exactly this position, playing or not. With two sources it
    // can't tell more than two sounds apart, and a place counts fewer once its source is reused
    // elsewhere.
    static int SourcesAt(Vector3 position) {
        int count = 0;
        for (AudioSource* source : Ring()) count += source->GetTransform().Position() == position;
        return count;
    }

    TestGame game{SoundContent::Files()};
};
}  // namespace

TEST_F(SoundEmittersTest, ARepeaterPlaysAtOnceThenAfterEachRandomPauseWhereItIsThen) {
    game.Build(R"(
- name: Gull
  position: [1, 2, 3]
  components:
    SoundRepeater: {soundPreset: sounds/tone.yaml, inBetweenRepeatsDelayRange: [2, 5], playOnStart: true}
)");
    // The values must be queued before the first frame, as the repeater starts in it. Over the
    // range 2 to 5, a draw of 0 gives 2 + 0 × 3 = 2 and a draw of 1 gives 2 + 1 × 3 = 5.
    Random::SetNextValues({0, 1});  // pauses of 2 s, then 5 s
    game.Frames(1, 0.1f);
    EXPECT_EQ(Ring()[0]->GetTransform().Position(), Vector3(1, 2, 3));
    World::Current().Find("Gull")->GetTransform().SetPosition({4, 0, 0});
    // 18 frames are 1.8 s, still inside the first pause; two more bring it past 2 s. Stopping a
    // frame or two on either side keeps rounding in the summed frame times from deciding the
    // result.
    game.Frames(18, 0.1f);
    EXPECT_FALSE(Ring()[1]->IsPlaying());
    game.Frames(2, 0.1f);
    EXPECT_TRUE(Ring()[1]->IsPlaying());
    EXPECT_EQ(Ring()[1]->GetTransform().Position(), Vector3(4, 0, 0));
    game.Frames(49, 0.1f);
    // The third sound would reuse this source and move it to the gull's new place, so the old
    // position proves that it hasn't played yet.
    EXPECT_EQ(Ring()[0]->GetTransform().Position(), Vector3(1, 2, 3)) << "no third sound before 5 s";
    game.Frames(2, 0.1f);
    EXPECT_EQ(Ring()[0]->GetTransform().Position(), Vector3(4, 0, 0));
}

TEST_F(SoundEmittersTest, StartingALoopAgainLeavesOneLoopAndARestartPlaysAtOnce) {
    game.Build(R"(
- name: Gull
  position: [0, 9, 0]
  components:
    SoundRepeater: {soundPreset: sounds/tone.yaml, inBetweenRepeatsDelayRange: [2, 2]}
)");
    auto& repeater = On<SoundRepeater>("Gull");
    Transform& gull = repeater.GetTransform();
    game.Frames(1);
    EXPECT_EQ(SourcesAt({0, 9, 0}), 0) << "without playOnStart it waits to be started";
    repeater.StartLoop();
    repeater.StartLoop();
    EXPECT_EQ(SourcesAt({0, 9, 0}), 2) << "each start plays at once";
    // Moving the gull marks the sounds from here on. Had both starts left a loop running, two
    // sources would stand at the new place after the 2 s pause.
    gull.SetPosition({1, 0, 0});
    Pass(2.5f);
    EXPECT_EQ(SourcesAt({1, 0, 0}), 1) << "one loop is left";

    repeater.StopLoop();
    gull.SetPosition({2, 0, 0});
    // 3 s is longer than the 2 s pause, so a loop that had survived the stop would have played
    // here.
    Pass(3);
    EXPECT_EQ(SourcesAt({2, 0, 0}), 0);
    repeater.StartLoop();
    EXPECT_EQ(SourcesAt({2, 0, 0}), 1);
    gull.SetPosition({3, 0, 0});
    // In the old rhythm, with sounds at 2 and 4 s, the next would come at 6 s. The restart is at
    // 5.5 s, so a leftover schedule would play within these 1.5 s, while a new one waits the full
    // 2 s.
    Pass(1.5f);
    EXPECT_EQ(SourcesAt({3, 0, 0}), 0) << "the pauses start anew";
    Pass(1);
    EXPECT_EQ(SourcesAt({3, 0, 0}), 1);
}

TEST_F(SoundEmittersTest, ASourceLooperReplaysItsClipOnItsOwnSourceAtARandomPitch) {
    game.Build(R"(
- name: Waves
  components:
    AudioSource: {loop: true}
    SourceLooper: {clipToLoop: sounds/long.wav, inbetweenRepeatsDelayRange: [1, 1], pitchRange: [-0.1, 0.1]}
)");
    auto& looper = On<SourceLooper>("Waves");
    auto& source = On<AudioSource>("Waves");
    // The start comes before the looper's first frame on purpose: nothing sounds yet, but the
    // request is kept and the replays below follow from it.
    looper.StartLoop();
    EXPECT_FALSE(source.IsPlaying()) << "before its first frame the looper has no source yet";
    game.Frames(1);
    // The scene set loop to true; the looper turns it off, since it does the repeating itself with
    // its own pauses.
    EXPECT_FALSE(source.loop);
    EXPECT_EQ(source.clip, Resources::Find<AudioClip>("sounds/long.wav"));
    // Half a second of offset puts each replay in the middle of the one-second steps below, so
    // each step holds one replay and ends about 0.5 s after it.
    Pass(0.5f);
    for (const float draw : {0.f, 1.f, 0.25f}) {
        Random::SetNextValues({draw});
        Pass(1);
        // The range -0.1 to 0.1 is added to a pitch of 1: draws of 0, 1 and 0.25 give 0.9, 1.1 and
        // 0.95.
        EXPECT_FLOAT_EQ(source.pitch, 0.9f + 0.2f * draw);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_LT(source.PlaybackTime(), 0.6f) << "restarted from the beginning";
    }
    looper.StopLoop();
    Pass(1);
    // Without a restart the clip runs on from about 0.5 s to 1.5 s. The clip lasts 2 s, so it is
    // still short of its end.
    EXPECT_GT(source.PlaybackTime(), 1) << "no restart after the stop";
}

TEST_F(SoundEmittersTest, SourceLooper1PlaysADrawnClipWithWhateverTheRingsSourceLastHad) {
    // This sound uses up the first source, so the looper's first sound falls on the second. The
    // volumes are changed after it, because playing a preset sets the source's volume.
    SoundsPlayer::Instance()->PlaySound(Resources::Find<SoundPresetBase>("sounds/tone.yaml").get());
    Ring()[0]->volume = 0.3f;
    Ring()[1]->volume = 0.3f;
    game.Build(R"(
- name: Shore
  components:
    SourceLooper1: {soundPreset: sounds/abc.yaml, inbetweenRepeatsDelayRange: [1, 1], soundPosition: Shore/Rock}
  children:
    - {name: Rock, position: [0, 0, 9]}
)");
    game.Frames(1);
    AudioSource& source = *Ring()[1];
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.GetTransform().Position(), Vector3(0, 0, 9));
    // The preset would set a volume of its own if it were applied in full; the kept 0.3 shows that
    // this looper takes just the clip from it.
    EXPECT_FLOAT_EQ(source.volume, 0.3f);
    const std::set<std::shared_ptr<AudioClip>> abc{Resources::Find<AudioClip>("sounds/a.wav"),
                                                   Resources::Find<AudioClip>("sounds/b.wav"),
                                                   Resources::Find<AudioClip>("sounds/c.wav")};
    EXPECT_TRUE(abc.contains(source.clip));
    // 1.5 s holds one more sound at pauses of 1 s. A third would go to the second source again and
    // replace the clip compared below.
    Pass(1.5f);
    EXPECT_EQ(Ring()[0]->GetTransform().Position(), Vector3(0, 0, 9));
    EXPECT_TRUE(abc.contains(Ring()[0]->clip));
    EXPECT_NE(Ring()[0]->clip, source.clip) << "the preset's own no-repeat rule holds";
}

TEST_F(SoundEmittersTest, APositionSoundPlaysAtItsPlaceAndFollowsItWhenConnected) {
    game.Build(R"(
- name: Bell
  position: [3, 0, 0]
  components:
    PositionSound: {soundPreset: sounds/tone.yaml, connectSoundToTransform: true}
- name: Horn
  components:
    PositionSound: {soundPreset: sounds/tone.yaml, soundPositionTransform: Horn/Mouth}
  children:
    - {name: Mouth, position: [0, 5, 0]}
)");
    auto& bell = On<PositionSound>("Bell");
    bell.TryPlay();
    Transform& ringing = Ring()[0]->GetTransform();
    // The connected sound becomes a child of the bell, which is what makes it follow the move
    // below.
    EXPECT_EQ(ringing.Parent(), &bell.GetTransform());
    bell.GetTransform().SetPosition({3, 0, 7});
    EXPECT_EQ(ringing.Position(), Vector3(3, 0, 7));

    On<PositionSound>("Horn").TryPlay();
    EXPECT_EQ(Ring()[1]->GetTransform().Position(), Vector3(0, 5, 0));
    // Horn names a place to play at but doesn't ask to be connected, so its source takes the
    // position and stays free.
    EXPECT_EQ(Ring()[1]->GetTransform().Parent(), nullptr);
}

TEST_F(SoundEmittersTest, MusicChangesPlayFromTheStartEvenForTheSameClip) {
    game.Build(R"(
- name: Music
  components:
    AudioSource: {loop: true}
    BGMusic: {}
)");
    auto& music = On<BGMusic>("Music");
    auto& source = On<AudioSource>("Music");
    const auto tune = Resources::Find<AudioClip>("sounds/tone.wav");
    music.ChangeBGMusic(tune);
    // Ten frames of 0.02 s bring playback to about 0.2 s, far enough from zero for the restart
    // below to show.
    game.Frames(10, 0.02f);
    EXPECT_EQ(source.clip, tune);
    EXPECT_GT(source.PlaybackTime(), 0.15f);
    music.ChangeBGMusic(tune);
    EXPECT_LT(source.PlaybackTime(), 0.01f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(SoundEmittersAlone, WithoutASoundPlayerTheEmittersPlayNothingAndKeepTrying) {
    TestGame game(SoundContent::Files());
    LogCapture log;
    game.Build(R"(
- name: Gull
  position: [1, 0, 0]
  components:
    SoundRepeater: {soundPreset: sounds/tone.yaml, inBetweenRepeatsDelayRange: [1, 1], playOnStart: true}
    PositionSound: {soundPreset: sounds/tone.yaml}
- name: Shore
  position: [2, 0, 0]
  components:
    SourceLooper1: {soundPreset: sounds/abc.yaml, inbetweenRepeatsDelayRange: [1, 1], soundPosition: Shore}
)");
    // Two seconds at pauses of 1 s let both repeaters try more than once with no player in the
    // scene.
    game.Frames(20, 0.1f);
    World::Current().Find("Gull")->GetComponent<PositionSound>()->TryPlay();
    game.Build(SoundContent::Player);
    // One second is a full pause, so each repeater tries once more, now with a player to find.
    game.Frames(10, 0.1f);
    // The message after the check is evaluated just when the check fails, so front() isn't called
    // on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    // Ordering by x alone is enough, as the gull is at x 1 and the shore at x 2. It also means
    // that two positions with the same x count as one.
    std::set<Vector3, bool (*)(const Vector3&, const Vector3&)> places(
        [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
    for (const auto& source :
         World::Current().Find("Sounds")->GetComponent<AudioSourcesQueuePool>()->GetAllPoolObjects())
        places.insert(source->GetTransform().Position());
    EXPECT_EQ(places.size(), 2u);
    EXPECT_FALSE(places.contains(Vector3(0))) << "both repeaters found the new player";
}

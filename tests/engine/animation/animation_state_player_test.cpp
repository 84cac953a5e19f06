/*
 * Tests the animation state player on small clips held in memory. A fixture builds a door with an
 * arm and three linked states, steps the game by a fixed frame time, and compares the pose, the
 * parameter and the current state with values worked out from the curves. GoogleTest makes a new
 * fixture for each test, so no game state carries over.
 */
#include "engine/animation/animation_state_player.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
// With 60 frames to a second, 15 frames are 0.25 s and 30 are 0.5 s.
constexpr float Frame = 1.f / 60.f;

// The curves are straight lines, so expected values are easy to work out: t seconds into sway, x
// is t, the arm is at 90t degrees and bend is 2t. The open clip reaches 90 degrees in 0.5 s and
// does not loop. The last two clips are broken on purpose, one without keys and one with a target
// that does not exist.
const TestGame::Files Content = {
    {"animations/sway.yaml", R"(
AnimationClip:
  loop: true
  curves:
    - {property: localPosition.x, keys: [[0, 0], [1, 1]]}
    - {target: Arm, property: localRotation.y, keys: [[0, 0], [1, 90]]}
    - {parameter: bend, keys: [[0, 0], [1, 2]]}
)"},
    {"animations/open.yaml", R"(
AnimationClip:
  curves:
    - {target: Arm, property: localRotation.y, keys: [[0, 0], [0.5, 90]]}
)"},
    {"animations/keyless.yaml", "AnimationClip: {curves: [{property: localPosition.x}]}\n"},
    {"animations/lost.yaml", R"(
AnimationClip:
  curves:
    - {target: Nowhere, property: localScale.z, keys: [[0, 1], [1, 2]]}
)"},
};

class AnimationStatePlayerTest : public ::testing::Test {
protected:
    // The extra text is pasted in as a line of the player's own settings, so it has to be YAML
    // that fits that indentation.
    AnimationStatePlayer& MakeDoor(const std::string& extra = "") {
        SceneObject& door = game.Build(R"(
- name: Door
  components:
    AnimationStatePlayer:
      )" + extra + R"(
      states:
        - {name: Sway, clip: animations/sway.yaml, transitions: [{to: Jammed, when: jammed}]}
        - {name: Open, clip: animations/open.yaml, transitions: [{to: Sway}]}
        - {name: Jammed, clip: animations/open.yaml, transitions: [{to: Sway, when: jammed, is: false}]}
  children:
    - {name: Arm}
)");
        return *door.GetComponent<AnimationStatePlayer>();
    }
    float ArmAngle() { return World::Current().Find("Door/Arm")->GetTransform().LocalEulerAngles().y; }

    TestGame game{Content};
};
}  // namespace

TEST_F(AnimationStatePlayerTest, SamplesItsCurvesAtTheRightTimesAndLoops) {
    AnimationStatePlayer& player = MakeDoor();
    Transform& door = player.GetTransform();
    EXPECT_EQ(player.CurrentState(), "Sway") << "the first state, without a default";
    game.Frames(15, Frame);
    EXPECT_NEAR(door.LocalPosition().x, 0.25f, 1e-4f);
    EXPECT_NEAR(ArmAngle(), 22.5f, 1e-3f);
    EXPECT_NEAR(player.GetFloat("bend"), 0.5f, 1e-4f);
    // The total is now 1.25 s, which the clip of one second wraps to 0.25.
    game.Frames(60, Frame);
    EXPECT_NEAR(door.LocalPosition().x, 0.25f, 1e-4f) << "a second round of the looping clip";
    player.speed = 2;
    // At double speed, 15 frames advance the clip by 0.5 s, from 0.25 to 0.75.
    game.Frames(15, Frame);
    EXPECT_NEAR(door.LocalPosition().x, 0.75f, 1e-4f);
}

TEST_F(AnimationStatePlayerTest, AStateHoldsItsLastPoseUntilATransitionTakesItElsewhere) {
    AnimationStatePlayer& player = MakeDoor("defaultState: Open");
    game.Frames(30, Frame);
    EXPECT_NEAR(ArmAngle(), 90, 1e-3f);
    // Open ended with the 30th frame; its transition has no condition and is taken on the next
    // one.
    game.Frames(1, Frame);
    EXPECT_EQ(player.CurrentState(), "Sway") << "an open door goes on swaying once it is open";

    player.SetBool("jammed", true);
    game.Frames(1, Frame);
    EXPECT_EQ(player.CurrentState(), "Jammed");
    // Two seconds are four times the length of the clip, so a transition at its end would have
    // shown by now.
    game.Frames(120, Frame);
    EXPECT_EQ(player.CurrentState(), "Jammed") << "no end transition; it holds";
    EXPECT_NEAR(ArmAngle(), 90, 1e-3f);
    const float time = player.StateTime();
    player.Play("Jammed");
    EXPECT_EQ(player.StateTime(), time) << "playing the current state changes nothing";

    LogCapture log;
    player.Play("Closed");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'Closed'"));
    player.SetBool("jammed", false);
    game.Frames(1, Frame);
    EXPECT_EQ(player.CurrentState(), "Sway");
}

TEST_F(AnimationStatePlayerTest, ANewStateBlendsInFromThePoseBeforeIt) {
    AnimationStatePlayer& player = MakeDoor("crossfade: 0.5");
    // 48 frames are 0.8 s into sway, which puts the arm at 72 degrees and x at 0.8.
    game.Frames(48, Frame);
    EXPECT_NEAR(ArmAngle(), 72, 1e-3f);
    player.Play("Open");
    // After 0.25 s Open alone would be at 45 degrees, and half of the 0.5 s crossfade has passed,
    // so the arm is at 58.5.
    game.Frames(15, Frame);
    EXPECT_NEAR(ArmAngle(), 72 + (45 - 72) * 0.5f, 1e-3f) << "halfway from the old pose to the new";
    EXPECT_NEAR(player.GetTransform().LocalPosition().x, 0.8f, 1e-4f)
        << "what the new state leaves alone stays";
    game.Frames(15, Frame);
    EXPECT_NEAR(ArmAngle(), 90, 1e-3f);
}

TEST_F(AnimationStatePlayerTest, ACurveOnAMissingObjectIsReportedAndTheRestPlays) {
    // The capture has to exist before the build, since the error is logged then, although Lost is
    // not the default state and has not been played.
    LogCapture log;
    SceneObject& lamp = game.Build(R"(
- name: Lamp
  components:
    AnimationStatePlayer:
      states: [{name: Lost, clip: animations/lost.yaml}, {name: Sway, clip: animations/sway.yaml}]
      defaultState: Sway
  children: [{name: Arm}]
)");
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "animations/lost.yaml animates 'Nowhere', which is not below it"));
    lamp.GetComponent<AnimationStatePlayer>()->Play("Lost");
    game.Frames(30, Frame);
    EXPECT_EQ(lamp.GetTransform().LocalScale(), Vector3(1));

    EXPECT_THROW(Resources::Load("animations/keyless.yaml"), ContentError) << "a curve needs its keys";
}

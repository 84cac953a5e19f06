/*
 * Tests how the character turns inputs into movement: walking, air control, jumping, crouching,
 * ignored colliders and leaning on slopes. Small scenes are put together from text, one call to
 * SetInputs gives the controls, and stepped frames let the motor carry them out. Inputs stay in
 * force until the next call replaces them, so walking needs a single call, while a key press is
 * given by one call with the flag and another without it. The results are read from the motor's
 * position, velocity and orientation.
 */
#include "game/app/player_character_controller.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
// The box is 1 high and centred at -0.5, so its top is at y = 0 and a character placed at the
// origin stands on it.
const char* Floor = R"(
- name: Floor
  position: [0, -0.5, 0]
  components:
    BoxCollider: {size: [200, 1, 200]}
)";

// The extra fields go into the same braces as the fixed ones, so they need a leading comma, but
// just when there are some. The doubled braces are literal ones to fmt. The capsule's centre lies
// at half its height, which puts the feet at the object's position.
std::string Player(Vector3 position, const std::string& fields = "") {
    return fmt::format(R"(
- name: Player
  position: [{}, {}, {}]
  components:
    CapsuleCollider: {{radius: 0.5, height: 2, center: [0, 1, 0]}}
    CharacterMotor: {{}}
    PlayerCharacterController: {{Motor: Player, MeshRoot: Player/Mesh, DefaultCapsuleHeight: 2{}}}
  children:
    - name: Mesh
)",
                       position.x, position.y, position.z, fields.empty() ? "" : ", " + fields);
}

// The position is the centre of the box, so it reaches half its size to each side.
std::string Box(const char* name, Vector3 position, Vector3 size) {
    return fmt::format(R"(
- name: {}
  position: [{}, {}, {}]
  components:
    BoxCollider: {{size: [{}, {}, {}]}}
)",
                       name, position.x, position.y, position.z, size.x, size.y, size.z);
}

// An unturned camera, looking along +z, with which forward input walks towards greater z.
const Quaternion Ahead = glm::identity<Quaternion>();

class PlayerCharacterControllerTest : public ::testing::Test {
protected:
    std::unique_ptr<TestGame> game;

    // Several tests call this in a loop. The previous game is destroyed first so that the lookup
    // below finds the new world's player.
    PlayerCharacterController& Build(const std::string& yaml, const TestGame::Files& files = {}) {
        game.reset();
        game = std::make_unique<TestGame>(files);
        game->Build(yaml);
        return *World::Current().Find("Player")->GetComponent<PlayerCharacterController>();
    }
    static CharacterMotor& MotorOf(PlayerCharacterController& character) { return *character.Motor.Get(); }
    // Leaves out the vertical part, so falling or jumping does not count as speed.
    static float PlanarSpeed(PlayerCharacterController& character) {
        const Vector3 v = MotorOf(character).Velocity();
        return glm::length(Vector2(v.x, v.z));
    }
    /// The highest the character gets within `frames`.
    float Highest(PlayerCharacterController& character, int frames) {
        // Starts from the present height, so a character that just falls reports where it began.
        // The call itself steps the frames, so a second call covers the time after the first.
        float highest = MotorOf(character).Position().y;
        for (int i = 0; i < frames; ++i) {
            game->Frames(1);
            highest = std::max(highest, MotorOf(character).Position().y);
        }
        return highest;
    }
};
}  // namespace

TEST_F(PlayerCharacterControllerTest, WalksAtTheSpeedLimitDiagonalsIncludedAndTheMultiplierScalesIt) {
    const TestGame::Files half = {{"half.yaml", "FloatContainer: {value: 0.5}\n"}};
    struct Case {
        Vector2 input;
        const char* fields;
        float speed;
    };
    // Full input on both axes has a length of about 1.41 but must still give 10, not 14.1. Half
    // input gives half the speed, so lengths below 1 are kept as they are.
    for (const Case& c :
         {Case{{0, 1}, "", 10}, Case{{1, 1}, "", 10}, Case{{-0.5f, 0}, "", 5},
          Case{{0, 1}, "maxSpeedMultiplier: half.yaml", 5}, Case{{1, 0}, "MaxStableMoveSpeed: 4", 4}}) {
        auto& character = Build(Floor + Player({0, 0, 0}, c.fields), half);
        // The camera looks right: forward input walks along +x.
        character.SetInputs(PlayerCharacterInputs{.MoveAxisForward = c.input.y,
                                                  .MoveAxisRight = c.input.x,
                                                  .CameraRotation = Maths::Euler({0, 90, 0})});
        // A second of frames lets the speed settle at its final value before it is measured.
        game->Frames(60);
        EXPECT_NEAR(PlanarSpeed(character), c.speed, 0.01f)
            << c.input.x << ", " << c.input.y << " " << c.fields;
        EXPECT_TRUE(MotorOf(character).IsGrounded());
        // In the other cases the character also moves sideways or slower, so the heading is
        // checked for pure forward input.
        if (c.input == Vector2(0, 1)) {
            EXPECT_NEAR(MotorOf(character).Velocity().x, c.speed, 0.01f) << "along the camera's heading";
            EXPECT_NEAR(MotorOf(character).Forward().x, 1, 0.01f) << "facing the camera's way";
        }
    }
}

TEST_F(PlayerCharacterControllerTest, AirControlKeepsToTheAirSpeedLimitAndTheMultiplier) {
    const TestGame::Files half = {{"half.yaml", "FloatContainer: {value: 0.5}\n"}};
    for (auto [fields, limit] : {std::pair{"", 15.f}, {"maxSpeedMultiplier: half.yaml", 7.5f}}) {
        // The scene has no floor, and the start is high up, so the character stays in the air for
        // the whole test.
        auto& character = Build(Player({0, 500, 0}, fields), half);
        character.SetInputs(
            PlayerCharacterInputs{.MoveAxisForward = 1, .MoveAxisRight = 1, .CameraRotation = Ahead});
        float fastest = 0;
        for (int i = 0; i < 120; ++i) {
            game->Frames(1);
            // The greatest speed is kept from each frame, because a brief overshoot would no
            // longer show in the final value.
            fastest = std::max(fastest, PlanarSpeed(character));
        }
        EXPECT_LE(fastest, limit + 1e-3f) << fields;
        EXPECT_NEAR(PlanarSpeed(character), limit, 0.05f) << fields;
        EXPECT_LT(MotorOf(character).Velocity().y, -20) << "gravity pulls meanwhile";
    }
}

TEST_F(PlayerCharacterControllerTest, AZeroCameraRotationStopsTheCharacterAndKeepsItsFacing) {
    auto& character = Build(Floor + Player({0, 0, 0}));
    // The camera is turned to the left, so the character ends up facing -x, away from the default
    // +z. A facing that was reset later would then be noticed.
    character.SetInputs(
        PlayerCharacterInputs{.MoveAxisForward = 1, .CameraRotation = Maths::Euler({0, -90, 0})});
    game->Frames(60);
    const Vector3 facing = MotorOf(character).Forward();
    EXPECT_NEAR(facing.x, -1, 0.01f);
    // Default inputs replace the ones in force: no movement, and no camera rotation given. The
    // character has to slow down without turning towards any new heading.
    character.SetInputs(PlayerCharacterInputs{});
    game->Frames(60);
    EXPECT_LT(PlanarSpeed(character), 0.01f);
    EXPECT_NEAR(glm::length(MotorOf(character).Forward() - facing), 0, 1e-4f);
}

TEST_F(PlayerCharacterControllerTest, JumpsFromTheGroundOnceAPress) {
    auto& character = Build(Floor + Player({0, 0, 0}));
    // Lets the motor find the ground first, as a jump depends on it.
    game->Frames(10);
    character.SetInputs(PlayerCharacterInputs{.CameraRotation = Ahead, .JumpDown = true});
    // No frame lies between press and release, so the press has to be remembered until the next
    // update. The second call must not cancel it.
    character.SetInputs(PlayerCharacterInputs{.CameraRotation = Ahead});
    // Up at 10 m/s against 30 m/s² of gravity: a peak of 10² / 60 metres.
    EXPECT_NEAR(Highest(character, 60), 100.f / 60, 0.1f);
    EXPECT_TRUE(MotorOf(character).IsGrounded());
    // The character has landed by now. A press that was not used up would send it up again here.
    EXPECT_LT(Highest(character, 30), 0.02f) << "one press, one jump";
}

TEST_F(PlayerCharacterControllerTest, APressInTheAirWaitsForTheLandingOnlyWithinItsGraceTime) {
    // The same press is made twice: with no grace time it is lost, and with 0.3 s it is kept until
    // the landing.
    for (auto [grace, jumps] : {std::pair{0.f, false}, {0.3f, true}}) {
        auto& character =
            Build(Floor + Player({0, 1.5f, 0}, fmt::format("JumpPreGroundingGraceTime: {}", grace)));
        while (MotorOf(character).Position().y > 0.6f) game->Frames(1);
        ASSERT_FALSE(MotorOf(character).IsGrounded());
        // From 0.6 m up and already falling at about 7 m/s, the ground is less than 0.1 s away,
        // well within the 0.3 s of grace.
        character.SetInputs(PlayerCharacterInputs{.CameraRotation = Ahead, .JumpDown = true});
        character.SetInputs(PlayerCharacterInputs{.CameraRotation = Ahead});
        game->Frames(10);
        // A jump peaks near 1.67 m, while a character that merely lands stays below the 0.6 m it
        // fell from, so 1 m separates the two.
        EXPECT_EQ(Highest(character, 60) > 1, jumps) << grace;
    }
}

TEST_F(PlayerCharacterControllerTest, AJumpStillWorksForItsGraceTimeAfterTheGroundIsGone) {
    for (auto [grace, jumps] : {std::pair{0.f, false}, {0.2f, true}}) {
        auto& character =
            Build(Floor + Player({0, 0, 0}, fmt::format("JumpPostGroundingGraceTime: {}", grace)));
        game->Frames(10);
        // Taking the floor away leaves the character in the air without a jump, as if it had
        // walked off an edge.
        World::Current().Find("Floor")->SetActive(false);
        // Six frames are about 0.1 s, which lies between the two grace times of 0 and 0.2 s.
        game->Frames(6);
        ASSERT_FALSE(MotorOf(character).IsGrounded());
        character.SetInputs(PlayerCharacterInputs{.CameraRotation = Ahead, .JumpDown = true});
        character.SetInputs(PlayerCharacterInputs{.CameraRotation = Ahead});
        game->Frames(1);
        // One frame after a jump the upward speed is still close to 10 m/s. Without one the
        // character is falling and its speed is negative.
        EXPECT_EQ(MotorOf(character).Velocity().y > 5, jumps) << grace;
    }
}

TEST_F(PlayerCharacterControllerTest, StaysCrouchedUnderALowCeilingUntilThereIsRoom) {
    // The ceiling's underside is at 2 - 0.5 = 1.5, which lets the crouched height of 1 pass but
    // not the standing height of 2. It covers z from 3 to 7.
    auto& character =
        Build(Floor + Box("Ceiling", {0, 2, 5}, {4, 1, 4}) + Player({0, 0, 0}, "CrouchedCapsuleHeight: 1"));
    const Transform& mesh = World::Current().Find("Player/Mesh")->GetTransform();
    const CapsuleCollider& capsule = *MotorOf(character).Capsule();
    character.SetInputs(PlayerCharacterInputs{.CameraRotation = Ahead, .CrouchDown = true});
    // Crouching shrinks the capsule within SetInputs itself, before any frame has run.
    EXPECT_EQ(capsule.height, 1);
    EXPECT_EQ(mesh.LocalScale(), Vector3(1, 0.5f, 1));
    // CrouchDown is not repeated, and the character has to stay low until CrouchUp comes.
    character.SetInputs(PlayerCharacterInputs{.MoveAxisForward = 1, .CameraRotation = Ahead});
    while (MotorOf(character).Position().z < 5) game->Frames(1);
    // Asks to stand up at z = 5, in the middle of the covered stretch. The request has to be
    // remembered, since it is not made again further on.
    character.SetInputs(PlayerCharacterInputs{.CameraRotation = Ahead, .CrouchUp = true});
    game->Frames(30);
    EXPECT_TRUE(character.IsCrouching()) << "no head room under the ceiling";
    EXPECT_EQ(capsule.height, 1);
    // The centre drops to half the new height, so the capsule shrinks from the top and its bottom
    // stays on the floor.
    EXPECT_EQ(capsule.center, Vector3(0, 0.5f, 0));
    EXPECT_EQ(mesh.LocalScale(), Vector3(1, 0.5f, 1));

    // At z = 8 the capsule, with its radius of 0.5, is clear of the ceiling that ends at 7, so the
    // remembered request can be carried out.
    character.SetInputs(PlayerCharacterInputs{.MoveAxisForward = 1, .CameraRotation = Ahead});
    while (MotorOf(character).Position().z < 8) game->Frames(1);
    game->Frames(1);
    EXPECT_FALSE(character.IsCrouching());
    EXPECT_EQ(capsule.height, 2);
    EXPECT_EQ(capsule.center, Vector3(0, 1, 0)) << "the feet stay on the ground";
    EXPECT_EQ(mesh.LocalScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(MotorOf(character).IsGrounded());
}

TEST_F(PlayerCharacterControllerTest, WalksThroughItsIgnoredCollidersOnly) {
    // The second round, with an empty list, shows that the wall does block the way when it is not
    // ignored.
    for (auto [ignored, passes] : {std::pair{"[Ghost wall]", true}, {"[]", false}}) {
        auto& character = Build(Floor + Box("Ghost wall", {0, 1, 3}, {6, 2, 0.2f}) +
                                Player({0, 0, 0}, fmt::format("IgnoredColliders: {}", ignored)));
        character.SetInputs(PlayerCharacterInputs{.MoveAxisForward = 1, .CameraRotation = Ahead});
        game->Frames(60);
        // A second of walking is enough to get well past 4. A character that is stopped by the
        // wall stays short of its near face at 2.9.
        EXPECT_EQ(MotorOf(character).Position().z > 4, passes) << ignored;
    }
}

TEST_F(PlayerCharacterControllerTest, LeansWithTheGroundSlopeWhenAskedAndStaysUprightOtherwise) {
    const std::string slope = R"(
- name: Slope
  rotation: [20, 0, 0]
  components:
    BoxCollider: {size: [20, 0.4, 20]}
)";
    for (auto [method, lean] : {std::pair{"TowardsGroundSlopeAndGravity", 20.f}, {"None", 0.f}}) {
        // Starts a metre up, clear of the tilted box, and drops onto it.
        auto& character = Build(slope + Player({0, 1, 0}, fmt::format("BonusOrientationMethod: {}", method)));
        // Gives the character time to land and then to lean over gradually.
        game->Frames(90);
        const CharacterMotor& motor = MotorOf(character);
        EXPECT_TRUE(motor.IsGrounded()) << method;
        // The arc cosine of Up's y component is the angle to the vertical: 20 degrees matches the
        // slope, 0 is upright. The clamp keeps rounding from taking the value outside acos's
        // range.
        EXPECT_NEAR(glm::degrees(std::acos(std::clamp(motor.Up().y, -1.f, 1.f))), lean, 0.5f) << method;
    }
}

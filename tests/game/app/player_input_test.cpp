/*
 * Runs a whole player scene on posted input events and stepped frames, then checks the motor, the
 * camera controller and the references that PlayerData publishes. Each fixture test starts with
 * Build, which replaces the running game and returns references into the new scene, so parts from
 * an earlier Build must not be used afterwards. Posted keys, mouse moves and wheel steps are seen
 * by the frames stepped after them, so the order is post, step, check. The switches for movement,
 * camera and cursor are turned off on behalf of one client component. The frame rate test at the
 * end builds its own small scenes.
 */
#include "game/app/player_input.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "game/app/player_collider.h"
#include "game/app/player_data.h"
#include "game/app/player_scene.h"
#include "game/app/player_start_up.h"
#include "game/app/settings_manager.h"
#include "game/interaction/cursor_switches.h"
#include "game/inventory/inventory_presenter.h"
#include "game/inventory/selected_volume_controller.h"

namespace {
/// Asks switches as a test's own client.
class Client : public Component {};

/// Turns a kinematic body about y in the physics step.
class Turner : public Component {
public:
    // Filled from the scene text through Describe; at 90 the body makes a quarter turn in one
    // second.
    float degreesPerSecond = 0;

    static void Describe(Type<Turner>& type) { type.Field("degreesPerSecond", &Turner::degreesPerSecond); }
    void OnFixedStep() override {
        auto* body = Object().GetComponent<Rigidbody>();
        // Scaling by the fixed step makes the turn depend on simulated time, not on the number of
        // steps. The new turn is multiplied on the left, so it is about the world's y axis.
        body->TurnTo(Maths::Euler({0, degreesPerSecond * Time::FixedDeltaTime(), 0}) * body->Rotation());
    }
};

class PlayerInputTest : public ::testing::Test {
protected:
    std::unique_ptr<TestGame> game;
    // Belongs to the world, not to the fixture, and is replaced by every Build.
    Component* client = nullptr;

    // `more` is joined to the end of the scene text, so it has to be further top-level list items.
    PlayerParts Build(const std::string& cameraFields = "DefaultDistance: 0", const std::string& more = "") {
        // Assigning alone would construct the new game while the old one still existed; the reset
        // ends the old one first.
        game.reset();
        game = std::make_unique<TestGame>(
            TestGame::Files{}, [](TypeRegistry& registry) { registry.Component<Turner>("Turner"); });
        game->Build(PlayerScene(cameraFields) + more);
        client = &World::Current().CreateObject("Test client").AddComponent<Client>();
        // The test receives a scene that has already run two frames, not one that was only loaded.
        game->Frames(2);
        return PlayerParts::Find();
    }
    // The switches are looked up anew on each call and dereferenced unchecked, so a PlayerData
    // that names them must be present.
    static AToggleable& MovementSwitch() { return *PlayerData::MovementInput(); }
    static AToggleable& CameraSwitch() { return *PlayerData::CameraInput(); }
    static float Yaw(const PlayerCameraController& camera) { return camera.GetTransform().EulerAngles().y; }
    static float Speed(const CharacterMotor& motor) { return glm::length(motor.Velocity()); }
};
}  // namespace

TEST_F(PlayerInputTest, TheRegistryPublishesThePlayersPartsAndTheLaterOneWins) {
    const PlayerParts player = Build();
    SceneObject& first = *World::Current().Find("Player");
    EXPECT_EQ(PlayerData::PlayerTransform(), &first.GetTransform());
    EXPECT_EQ(PlayerData::PlayerCollider(), first.GetComponent<PlayerCollider>());
    EXPECT_EQ(PublishedPlayerCollider(), first.GetComponent<PlayerCollider>()) << "for player-only areas";
    EXPECT_EQ(PlayerData::InventoryPresenter(),
              World::Current().Find("Bag")->GetComponent<Inventory::InventoryPresenter>());
    EXPECT_EQ(PlayerData::SelectedVolumeController(),
              World::Current().Find("Bag")->GetComponent<Inventory::SelectedVolumeController>());
    EXPECT_EQ(PlayerData::PlayerCamera(), World::Current().Find("Camera rig")->GetComponent<Camera>());
    SceneObject& input = *World::Current().Find("Player input");
    EXPECT_EQ(PlayerData::Instance(), input.GetComponent<PlayerData>());
    EXPECT_EQ(PlayerData::MovementInput(), input.GetComponent<PlayerMovementInput>());
    EXPECT_EQ(PlayerData::CameraInput(), input.GetComponent<PlayerCameraInput>());
    EXPECT_EQ(PlayerData::CameraController(), &player.camera);
    EXPECT_EQ(PlayerData::ItemsHandObject(), World::Current().Find("Camera rig/Hand"));

    // This adds to the running world. Second names the Camera rig of the first scene, which
    // outlives it, while the player transform it publishes is its own. That is why, once Second is
    // destroyed, the transform reads null but the camera controller can still be read.
    game->Build(R"(
- name: Second
  components:
    PlayerData: {playerTransform: Second, cameraController: Camera rig}
)");
    SceneObject& second = *World::Current().Find("Second");
    EXPECT_EQ(PlayerData::Instance(), second.GetComponent<PlayerData>());
    EXPECT_EQ(PlayerData::PlayerTransform(), &second.GetTransform());
    EXPECT_EQ(PlayerData::MovementInput(), nullptr) << "the later one's references, absent ones included";

    Destroy(second);
    game->Frames(1);
    EXPECT_EQ(PlayerData::Instance(), nullptr);
    EXPECT_EQ(PlayerData::PlayerTransform(), nullptr) << "a destroyed part reads as absent";
    EXPECT_EQ(PlayerData::CameraController(), &player.camera) << "never cleared";
}

TEST_F(PlayerInputTest, TheCameraHangsOnTheFollowPointAndLooksPastThePlayersOwnColliders) {
    const PlayerParts player = Build();
    EXPECT_EQ(player.camera.FollowTransform(), player.character.CameraFollowPoint.Get());
    SceneObject& body = *World::Current().Find("Player");
    // The list is compared by index, so the order counts: the body's own collider, then the one on
    // its child Feet, which is a trigger and must be ignored too.
    const std::vector<Collider*> own = {body.GetComponent<Collider>(),
                                        World::Current().Find("Player/Feet")->GetComponent<Collider>()};
    // Stops the test on a size mismatch, since the loop below indexes both lists.
    ASSERT_EQ(player.camera.IgnoredColliders.size(), own.size());
    for (std::size_t i = 0; i < own.size(); ++i) EXPECT_EQ(player.camera.IgnoredColliders[i].Get(), own[i]);
}

TEST_F(PlayerInputTest, KeysWalkJumpAndCrouchThroughTheGatewayAlongTheCameraHeading) {
    const PlayerParts player = Build();
    // With the camera facing +x, walking forward has to show up as speed on x; a controller that
    // used world axes would move along z.
    player.camera.LookInDirection({1, 0, 0});
    Press(Key::W);
    game->Frames(60);
    EXPECT_NEAR(player.motor.Velocity().x, 10, 0.05f);
    EXPECT_NEAR(player.motor.Forward().x, 1, 0.01f);
    Release(Key::W);
    game->Frames(30);

    Press(Key::Space);
    game->Frames(1);
    Release(Key::Space);
    float highest = 0;
    // The peak is sampled on every frame because the player may have landed again by the last one.
    // The floor's top is at y 0 (centre -0.5, height 1), so y is the height above the floor.
    for (int i = 0; i < 60; ++i, game->Frames(1)) highest = std::max(highest, player.motor.Position().y);
    EXPECT_GT(highest, 1.5f);

    Press(Key::C);
    game->Frames(2);
    EXPECT_TRUE(player.character.IsCrouching());
    Release(Key::C);
    game->Frames(2);
    EXPECT_FALSE(player.character.IsCrouching());
}

TEST_F(PlayerInputTest, MovementSwitchedOffStillTellsTheCharacterEachFrameToStopAndKeepItsFacing) {
    const PlayerParts player = Build();
    player.camera.LookInDirection({-1, 0, 0});
    Press(Key::W);
    game->Frames(30);
    // W stays down from here on. The character has to be told to stop, or it could go on with the
    // last input it was given.
    MovementSwitch().Disable(*client);
    game->Frames(60);
    EXPECT_LT(Speed(player.motor), 0.01f) << "W held, nothing moves";
    EXPECT_NEAR(player.motor.Forward().x, -1, 0.01f);
    player.camera.LookInDirection({0, 0, 1});
    Press(Key::Space);
    game->Frames(30);
    EXPECT_LT(player.motor.Position().y, 0.02f) << "no jump";
    EXPECT_NEAR(player.motor.Forward().x, -1, 0.01f) << "the camera's turn does not reach the character";

    MovementSwitch().Enable(*client);
    game->Frames(30);
    // Space is still down as well; reading z alone keeps vertical motion out of the check.
    EXPECT_GT(player.motor.Velocity().z, 9) << "W still held walks again, now along the new heading";
}

TEST_F(PlayerInputTest, MouseLookFollowsSensitivityAndTheRightButtonSwitchesTheDistance) {
    const PlayerParts player = Build("DefaultDistance: 2");
    MoveMouse({100, 0});  // ten axis units, ten degrees at sensitivity 1
    game->Frames(1);
    EXPECT_NEAR(Yaw(player.camera), 10, 0.01f);
    // The second move adds 10 units × 2 = 20 degrees to the 10 already there, hence 30. The
    // vertical move below is scaled by 2 as well and gives -20, negative being up.
    SettingsManager::SetSensitivity(2);
    MoveMouse({100, 0});
    game->Frames(1);
    EXPECT_NEAR(Yaw(player.camera), 30, 0.01f);
    MoveMouse({0, 100});
    game->Frames(1);
    EXPECT_NEAR(player.camera.TargetVerticalAngle(), -20, 0.01f) << "mouse up looks up";

    // The button toggles between 0 and the default distance, so two clicks go from 2 to 0 and back
    // to 2. The release gets its own frame so that the next press counts as a new one.
    for (float expected : {0.f, 2.f}) {
        Press(Key::Mouse1);
        game->Frames(1);
        Release(Key::Mouse1);
        game->Frames(1);
        EXPECT_EQ(player.camera.TargetDistance(), expected);
    }
    Scroll(2);  // toward the screen: in by 0.2 × DistanceMovementSpeed
    game->Frames(1);
    EXPECT_NEAR(player.camera.TargetDistance(), 1, 1e-4f);
}

TEST_F(PlayerInputTest, AFreeCursorStopsMouseLookButNotZoomNorTouchLook) {
    for (bool editor : {true, false}) {
        const PlayerParts player =
            Build("DefaultDistance: 2", "- {name: Gateway, components: {MobileInputMediator: {}}}\n");
        // In the editor the gateway reads the keyboard and mouse; in the game, the touch controls.
        Application::SetInEditor(editor);
        // Frees the cursor through the switch of the scene just built; each pass has its own
        // instance.
        CursorLocked::Instance()->Disable(*client);
        MoveMouse({100, 0});
        Press(Key::L);  // a binding of the touch controls' look axis
        Scroll(2);
        game->Frames(1);
        // The mouse's ten units add nothing in either pass. In the game, L gives one axis unit and
        // so one degree. The wheel takes the distance from 2 to 1 both times.
        EXPECT_NEAR(Yaw(player.camera), editor ? 0.f : 1.f, 0.01f) << editor;
        EXPECT_NEAR(player.camera.TargetDistance(), 1, 1e-4f) << editor;
        Release(Key::L);
        game->Frames(1);
    }
}

TEST_F(PlayerInputTest, TheCameraTurnsWithATurningPlatformOnlyWhenAskedTo) {
    const std::string platform = R"(
- name: Platform
  position: [0, 0.25, 0]
  components:
    BoxCollider: {size: [6, 0.5, 6]}
    Rigidbody: {isKinematic: true}
    Turner: {degreesPerSecond: 90}
)";
    for (bool follow : {true, false}) {
        // fmt writes a bool as true or false, which fits the scene text as it is.
        const PlayerParts player =
            Build(fmt::format("DefaultDistance: 0, RotateWithPhysicsMover: {}", follow), platform);
        // The platform is centred at y 0.25 and 0.5 high, so its top is at 0.5, where the player's
        // feet are put. Standing at z 1 keeps the player off the turning axis.
        World::Current().Find("Player")->GetTransform().SetPosition({0, 0.5f, 1});
        game->Frames(60);  // a second: a quarter turn to the right
        // A player that had slipped off would keep its heading too, and the pass without following
        // would then prove nothing.
        ASSERT_TRUE(player.motor.IsGrounded());
        const Vector3 heading = player.camera.PlanarDirection();
        if (follow)
            EXPECT_NEAR(heading.x, 1, 0.05f) << "turned with the platform";
        else
            EXPECT_NEAR(heading.z, 1, 1e-4f) << "kept its heading";
    }
}

TEST_F(PlayerInputTest, CameraSwitchedOffKeepsThePoseAndIgnoresTheRightButton) {
    const PlayerParts player = Build("DefaultDistance: 2");
    // Each input posted below would show if it got through: the mouse would turn the camera, the
    // button would set the distance to 0 and the wheel would shorten it by 1. The comparisons are
    // exact because nothing may change at all.
    CameraSwitch().Disable(*client);
    const Vector3 where = player.camera.GetTransform().Position();
    MoveMouse({100, 50});
    Press(Key::Mouse1);
    Scroll(2);
    game->Frames(1);
    EXPECT_EQ(Yaw(player.camera), 0);
    EXPECT_EQ(player.camera.TargetDistance(), 2);
    EXPECT_EQ(player.camera.GetTransform().Position(), where);
}

TEST(FpsLimiter, SetsTheTargetFrameRateOnlyWhenAskedTo) {
    // The first pair is written out to give the list its element type. When the limiter is not to
    // be used outside the editor, the rate stays at 60 despite its limit of 30.
    for (auto [use, rate] : {std::pair{true, 30}, {false, 60}}) {
        TestGame game;
        // Doubled braces come out of fmt as single ones; the lone pair takes the bool.
        game.Build(fmt::format(
            "- {{name: Limiter, components: {{FpsLimiter: {{fpsLimit: 30, useOutsideEditor: {}}}}}}}\n",
            use));
        game.Frames(1);
        EXPECT_EQ(Time::TargetFrameRate(), rate) << use;
    }
}

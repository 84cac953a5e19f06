/*
 * Tests the camera that follows the character: its distance and obstacles, its pitch limits, and
 * the view setups that attach it to another parent. Each test builds the character scene with a
 * few camera fields changed and then either calls the camera directly or steps frames and feeds it
 * input after each one. Results are read from the camera's transform as well as from its target
 * values, as the two can differ while it moves. Most scenes use a distance of 0, which puts the
 * camera on the follow point and leaves just the rotation to check.
 */
#include "game/app/player_camera_controller.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/player_scene.h"
#include "game/app/view_setup.h"
#include "support/test_game.h"

namespace {
class PlayerCameraControllerTest : public ::testing::Test {
protected:
    std::unique_ptr<TestGame> game;
    // The follow point of the character at the origin, where the camera sits when its distance is
    // 0.
    const Vector3 head{0, 1.6f, 0};

    PlayerCameraController& Build(const std::string& cameraFields, const std::string& more = "") {
        // The old world must be gone before the next one is made, because objects are looked up
        // through the static World::Current.
        game.reset();
        game = std::make_unique<TestGame>();
        game->Build(CharacterScene(cameraFields) + more);
        game->Frames(1);
        return *World::Current().Find("Camera rig")->GetComponent<PlayerCameraController>();
    }
    /// Looks and zooms for `frames` frames, as the camera input does after each frame's updates.
    void Steer(PlayerCameraController& camera, int frames, float zoom = 0, Vector3 rotation = Vector3(0)) {
        for (int i = 0; i < frames; ++i) {
            game->Frames(1);
            camera.UpdateWithInput(1.f / 60, zoom, rotation);
            // The input counts for the first frame alone, and the remaining frames just let the
            // camera settle. A zoom of -0.2 over 60 frames is therefore one step of the wheel, not
            // sixty.
            zoom = 0;
            rotation = Vector3(0);
        }
    }
    static Vector3 Forward(const PlayerCameraController& camera) { return camera.GetTransform().Forward(); }
};
}  // namespace

TEST_F(PlayerCameraControllerTest, AnObstacleShortensTheDistanceAndZoomingStartsFromTheShortenedOne) {
    auto& camera = Build("DefaultDistance: 6", R"(
- name: Wall
  position: [0, 1.5, -3]
  components:
    BoxCollider: {size: [10, 3, 0.2]}
)");
    Steer(camera, 30);
    // The wall's near face is at -3 + 0.1 = -2.9, and the camera keeps another 0.2 from it. It
    // ends at -2.7, well short of the wanted distance of 6.
    EXPECT_NEAR(camera.GetTransform().Position().z, -3 + 0.1f + 0.2f, 0.02f) << "stops short of the wall";
    EXPECT_NEAR(camera.GetTransform().Position().y, head.y, 0.01f);

    Steer(camera, 60, -0.2f);  // in by a metre
    // Counted from the 6 that was asked for, the step would end at 5, still behind the wall, and
    // nothing would seem to happen. Counted from the shortened 2.7 it ends at 1.7.
    EXPECT_NEAR(camera.TargetDistance(), 2.7f - 1, 0.02f);
    EXPECT_NEAR(camera.GetTransform().Position().z, -1.7f, 0.02f);

    World::Current().Find("Wall")->SetActive(false);
    Steer(camera, 10, 0.2f);
    EXPECT_NEAR(camera.TargetDistance(), 2.7f, 0.02f) << "unobstructed, zoom adds to the target";
    // A zoom this large would add about 50 metres, so the target has to stop at the limit.
    Steer(camera, 10, 10);
    EXPECT_EQ(camera.TargetDistance(), 10) << "no farther than MaxDistance";
}

TEST_F(PlayerCameraControllerTest, LooksTheGivenWayAboveAndBelowTheHorizonWithinItsLimits) {
    struct Case {
        Vector3 direction;
        const char* limits;
        float pitch;  // degrees, positive down
    };
    // Pitch is the angle below the horizon: {1, -0.2, 0} gives atan(0.2) = 11.31 degrees. {0, -1,
    // 0.2} would give 78.7 but is held at 30 by its limits. The last case looks straight down.
    for (const Case& c :
         {Case{{0, -1, 1}, "", 45}, Case{{0, 1, 1}, "", -45}, Case{{1, -0.2f, 0}, "", 11.31f},
          Case{{0, 1, 1}, "MinVerticalAngle: -30, MaxVerticalAngle: 30", -30},
          Case{{0, -1, 0.2f}, "MinVerticalAngle: -30, MaxVerticalAngle: 30", 30}, Case{{0, -1, 0}, "", 90}}) {
        auto& camera = Build(fmt::format("DefaultDistance: 0, {}", c.limits));
        camera.LookInDirection(c.direction);
        EXPECT_NEAR(camera.TargetVerticalAngle(), c.pitch, 0.01f)
            << c.direction.x << c.direction.y << c.direction.z;
        // Read without stepping a frame, so LookInDirection has to turn the transform itself and
        // not just set a target.
        const Vector3 forward = Forward(camera);
        // Recovers the pitch from the direction alone. The clamp guards asin against a component
        // that rounding has pushed just past 1, which would give NaN.
        EXPECT_NEAR(glm::degrees(std::asin(std::clamp(-forward.y, -1.f, 1.f))), c.pitch, 0.05f);
        // Straight down there is no horizontal part left, and normalizing a zero vector would give
        // NaN.
        if (c.pitch != 90) {
            const Vector3 heading = glm::normalize(Vector3(c.direction.x, 0, c.direction.z));
            EXPECT_NEAR(glm::length(glm::normalize(Vector3(forward.x, 0, forward.z)) - heading), 0, 1e-3f);
        }
        EXPECT_NEAR(glm::length(camera.GetTransform().Position() - head), 0, 0.01f) << "at the follow point";
    }
}

TEST_F(PlayerCameraControllerTest, TurnsByLookInputAndStopsAtItsPitchLimits) {
    auto& camera = Build("DefaultDistance: 0, RotationSpeed: 2, MaxVerticalAngle: 60");
    // An input of 45 at a rotation speed of 2 turns the camera by 90 degrees, from +z to +x.
    Steer(camera, 1, 0, {45, 0, 0});
    EXPECT_NEAR(Forward(camera).x, 1, 1e-3f) << "positive x turns right";
    // The input asks for 80 degrees down, and the limit holds it at 60.
    Steer(camera, 1, 0, {0, -40, 0});
    EXPECT_NEAR(camera.TargetVerticalAngle(), 60, 1e-3f) << "down to the limit";
    // Without the limits the pitch would go from 60 to 140, past the vertical and upside down, but
    // it still stops at 90.
    camera.SetCameraLimitsActive(false);
    Steer(camera, 1, 0, {0, -40, 0});
    EXPECT_NEAR(camera.TargetVerticalAngle(), 90, 1e-3f);
    // Uninverted, this input would raise the view to 70 degrees. Inverted, it pushes further down,
    // against the stop at 90.
    camera.InvertY = true;
    Steer(camera, 1, 0, {0, 10, 0});
    EXPECT_NEAR(camera.TargetVerticalAngle(), 90, 1e-3f);
    camera.ResetCameraRotation();
    Steer(camera, 1);
    EXPECT_NEAR(glm::length(Forward(camera) - Maths::Forward), 0, 1e-3f)
        << "back to the follow point's heading";
}

TEST_F(PlayerCameraControllerTest, ALockedCameraIgnoresInputButFollowsItsParent) {
    auto& camera =
        Build("DefaultDistance: 0", "- {name: Eyepiece, position: [5, 2, 5], rotation: [0, 90, 0]}\n");
    ViewSetup setup;
    setup.changeParent = true;
    setup.parent = &World::Current().Find("Eyepiece")->GetTransform();
    setup.changeRotation = true;
    setup.localRotation = {10, 0, 0};
    setup.cameraLocked = true;
    camera.ApplyViewSetupData(setup);
    // Input of 30 degrees each way is offered while the camera is locked, and the pose below must
    // show none of it.
    Steer(camera, 2, 0, {30, 30, 0});
    const Transform& view = camera.GetTransform();
    EXPECT_NEAR(glm::length(view.Position() - Vector3(5, 2, 5)), 0, 1e-4f);
    // The parent's turn of 90 degrees and the setup's local pitch of 10 combine into this
    // rotation.
    EXPECT_LT(Maths::Angle(view.Rotation(), Maths::Euler({10, 90, 0})), 0.01f);

    // Moves and turns the parent after the setup was applied: a locked camera has to take its pose
    // from the parent again each frame, not just once.
    World::Current()
        .Find("Eyepiece")
        ->GetTransform()
        .SetPositionAndRotation({6, 2, 5}, Maths::Euler({0, 180, 0}));
    Steer(camera, 1);
    EXPECT_NEAR(glm::length(view.Position() - Vector3(6, 2, 5)), 0, 1e-4f);
    EXPECT_LT(Maths::Angle(view.Rotation(), Maths::Euler({0, 180, 0}) * Maths::Euler({10, 0, 0})), 0.01f);

    camera.SetLockedState(false);
    Steer(camera, 1);
    // The parent now faces 180, but the freed camera returns to 90, the heading at the time the
    // setup was applied.
    EXPECT_LT(Maths::Angle(view.Rotation(), Maths::Euler({10, 90, 0})), 0.01f)
        << "free again, it looks the way the setup aimed it";
}

TEST_F(PlayerCameraControllerTest,
       KeepsItsDirectionAcrossAChangeOfParentWhenTheSetupSaysSoElseTakesTheParents) {
    for (bool keep : {true, false}) {
        auto& camera =
            Build("DefaultDistance: 0", "- {name: Balcony, position: [3, 4, 0], rotation: [0, 180, 0]}\n");
        // A direction unlike the parent's on both axes, so keeping it and taking the parent's
        // heading cannot be confused.
        const Vector3 looking = glm::normalize(Vector3(1, -0.3f, 0));
        camera.LookInDirection(looking);
        ViewSetup setup;
        setup.changeParent = true;
        setup.parent = &World::Current().Find("Balcony")->GetTransform();
        setup.changeRotation = true;
        setup.keepCameraDirectionAfterTransition = keep;
        camera.ApplyViewSetupData(setup);
        Steer(camera, 1);
        EXPECT_NEAR(glm::length(camera.GetTransform().Position() - Vector3(3, 4, 0)), 0, 1e-3f) << keep;
        // The parent is turned by 180 degrees, so without the keep flag the camera ends up looking
        // along -z.
        const Vector3 expected = keep ? looking : -Maths::Forward;
        EXPECT_NEAR(glm::length(Forward(camera) - expected), 0, 1e-3f) << keep;
    }
}

TEST_F(PlayerCameraControllerTest, AViewThatLooksAtAnObjectAimsFromItsNewParent) {
    auto& camera = Build("DefaultDistance: 0", R"(
- {name: Balcony, position: [3, 4, 0]}
- {name: Boat, position: [3, 2, 10]}
)");
    ViewSetup setup;
    setup.changeParent = true;
    setup.parent = &World::Current().Find("Balcony")->GetTransform();
    setup.changeRotation = true;
    setup.useLookAtObject = true;
    setup.lookAtObject = &World::Current().Find("Boat")->GetTransform();
    camera.ApplyViewSetupData(setup);
    Steer(camera, 1);
    // From the balcony at {3, 4, 0} to the boat at {3, 2, 10} is {0, -2, 10}. Aimed from the old
    // follow point it would be {3, 0.4, 10}, so the position must change before the direction is
    // worked out.
    EXPECT_NEAR(glm::length(Forward(camera) - glm::normalize(Vector3(0, -2, 10))), 0, 1e-3f);
}

/*
 * Checks how Camera converts between world and screen, and which camera counts as the main one.
 * The projection tests fix the screen at 800 by 600 before converting, because the expected pixels
 * depend on that size.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "support/test_game.h"

namespace {
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}  // namespace

TEST(Camera, WorldToScreenAndBackAgreeAndTheRayPassesThroughThePoint) {
    TestGame game;
    Screen::SetSize(800, 600);
    Camera& camera = *game.Build(R"(
- name: Eye
  position: [2, 1.5, -3]
  rotation: [10, 30, 0]
  components: {Camera: {fieldOfView: 50}}
)")
                          .GetComponent<Camera>();
    for (const Vector3 world :
         {Vector3(2, 1.5f, 5), Vector3(4, 0, 2), Vector3(-1, 3, 10), Vector3(30, -2, 80)}) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        EXPECT_GT(screen.z, 0) << "in front";
        ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-2f);
        const Ray ray = camera.ScreenPointToRay(Vector2(screen));
        // Distance along the ray to the spot nearest the point. This holds for a direction of
        // length 1, so a ray that misses the point or is not normalised fails the next check.
        const float along = glm::dot(world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), world, 1e-2f);
    }
}

TEST(Camera, ScreenPointsStartAtTheBottomLeftAndDepthIsNegativeBehind) {
    TestGame game;
    Screen::SetSize(800, 600);
    Camera& camera = *game.Build("- {name: Eye, components: {Camera: {}}}").GetComponent<Camera>();
    // Straight ahead lands in the middle of 800 by 600, and z carries the distance in front, here
    // 10.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {400, 300, 10});
    const Vector3 upperRight = camera.WorldToScreenPoint({1, 1, 10});
    EXPECT_GT(upperRight.x, 400);
    EXPECT_GT(upperRight.y, 300);
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -10}).z, 0);
    ExpectNear(camera.ScreenPointToRay({400, 300}).direction, {0, 0, 1});
}

TEST(Camera, TheMainCameraIsTheOneThatDrawsFirst) {
    TestGame game;
    game.Build(R"(
- {name: Hand, components: {Camera: {depth: 1}}}
- {name: Main, components: {Camera: {depth: -1}}}
)");
    // Main is listed second but has the lower depth, so the order in the scene does not decide.
    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Main()->Name(), "Main");
    Camera::Main()->SetEnabled(false);
    EXPECT_EQ(Camera::Main()->Name(), "Hand");
}

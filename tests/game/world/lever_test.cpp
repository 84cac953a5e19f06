#include "game/world/lever.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
const char* const Scene = R"(
- name: Gate lever
  components:
    Lever: {leverTransform: Gate lever/Handle, stateOneAngle: [-40, 0, 0], stateTwoAngle: [40, 0, 0]}
  children:
    - {name: Handle}
- name: Crane lever
  components:
    Lever:
      interactionType: HoldToInteract
      leverTransform: Crane lever/Handle
      movementSpeed: 0.5
      stateOneAngle: [0, 0, 0]
      stateTwoAngle: [0, 0, 80]
  children:
    - {name: Handle}
)";

class LeverTest : public ::testing::Test {
protected:
    TestGame game;

    void SetUp() override {
        game.Build(Scene);
        game.Frames(1, 0.1f);
    }
    static Lever& Get(const std::string& name) { return *World::Current().Find(name)->GetComponent<Lever>(); }
    static Vector3 Handle(const std::string& name) {
        return World::Current().Find(name + "/Handle")->GetTransform().LocalEulerAngles();
    }
    // One frame of holding with the pointer moving sideways.
    void Hold(float mouseX) {
        Get("Crane lever").TryToInteract({.MouseDelta = {mouseX, 0, 0}});
        game.Frames(1, 0.1f);
    }
};
}  // namespace

TEST_F(LeverTest, ASnappingLeverGoesToTheFarEndAndBack) {
    EXPECT_NEAR(Handle("Gate lever").x, 320, 1e-3f) << "it starts at the first end";
    Get("Gate lever").TryToInteract({});
    EXPECT_NEAR(Handle("Gate lever").x, 40, 1e-3f);
    Get("Gate lever").TryToInteract({});
    EXPECT_NEAR(Handle("Gate lever").x, 320, 1e-3f);
}

TEST_F(LeverTest, AHeldLeverFollowsThePointerWithinItsEnds) {
    Hold(-5);
    EXPECT_EQ(Get("Crane lever").MovementPercent(), 0) << "never below the first end";
    Hold(10);  // 10 * 0.5 * 0.1 s
    EXPECT_NEAR(Get("Crane lever").MovementPercent(), 0.5f, 1e-6f);
    EXPECT_NEAR(Handle("Crane lever").z, 40, 1e-3f) << "the handle follows in the frame";
    Hold(100);
    EXPECT_EQ(Get("Crane lever").MovementPercent(), 1);
    EXPECT_NEAR(Handle("Crane lever").z, 80, 1e-3f);

    // Left a hair short of the far end, a snap counts it as there and sends it back.
    Hold(-0.001f);
    EXPECT_NEAR(Get("Crane lever").MovementPercent(), 0.99995f, 1e-6f);
    Get("Crane lever").ToggleLeverState();
    EXPECT_EQ(Get("Crane lever").MovementPercent(), 0);
}

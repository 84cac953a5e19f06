/*
 * Checks the two ways of working a lever: one that snaps between its ends and one that follows the
 * pointer while held. The fixture calls the levers directly with made-up pointer movement. The
 * last test posts mouse events and lets them pass through the input, the look axis and the hold
 * handler, to show that the travel does not depend on the frame rate.
 */
#include "game/world/lever.h"

#include <gtest/gtest.h>

#include "../interaction/interaction_content.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/interaction/interaction_input.h"
#include "support/test_game.h"

namespace {
// The gate lever names no interaction type and snaps by default. The crane lever covers 80
// degrees, so half its travel reads as 40.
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

Vector3 Handle(const std::string& name) {
    // Angles read back from 0 to 360, so an end at -40 shows as 320.
    return World::Current().Find(name + "/Handle")->GetTransform().LocalEulerAngles();
}

class LeverTest : public ::testing::Test {
protected:
    TestGame game;

    void SetUp() override {
        game.Build(Scene);
        game.Frames(1, 0.1f);
    }
    static Lever& Get(const std::string& name) { return *World::Current().Find(name)->GetComponent<Lever>(); }
    // One frame of holding with the pointer moving sideways.
    void Hold(float mouseX) {
        // The frame after the interaction lets the handle catch up with the new position.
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
    // -5 * 0.5 would be -2.5, which is held at 0. Nothing of the excess is kept, or the next pull
    // would not reach 0.5.
    Hold(-5);
    EXPECT_EQ(Get("Crane lever").MovementPercent(), 0) << "never below the first end";
    Hold(1);  // 1 * 0.5
    EXPECT_NEAR(Get("Crane lever").MovementPercent(), 0.5f, 1e-6f);
    EXPECT_NEAR(Handle("Crane lever").z, 40, 1e-3f) << "the handle follows in the frame";
    // Clamped in the same way at the far end: 0.5 + 50 becomes 1.
    Hold(100);
    EXPECT_EQ(Get("Crane lever").MovementPercent(), 1);
    EXPECT_NEAR(Handle("Crane lever").z, 80, 1e-3f);

    // Left a hair short of the far end, a snap counts it as there and sends it back.
    Hold(-0.0001f);
    EXPECT_NEAR(Get("Crane lever").MovementPercent(), 0.99995f, 1e-6f);
    // 0.0001 * 0.5 leaves the lever 0.00005 short of the end. Compared exactly with 1 it would
    // count as not yet there and snap forward.
    Get("Crane lever").ToggleLeverState();
    EXPECT_EQ(Get("Crane lever").MovementPercent(), 0);
}

namespace {
// The player's interact input and handlers, bound to the locked mouse as the game binds them, facing a
// held lever 2 m ahead.
const std::string HeldLeverScene = InteractionContent::Eye(R"(
    InteractionInput: {interactKey: E}
    MouseData: {}
    InteractionsHandleMediator: {input: Eye, interactionPossibilityProvider: Eye}
    HoldToInteractionHandler: {}
    TouchBindings: {axes: [{name: Mouse X, inputAxis: Mouse X}]}
- name: Crane lever
  position: [0, 0, 2]
  components:
    BoxCollider: {size: [1, 1, 1]}
    Lever:
      interactionType: HoldToInteract
      holdToInteractSettings: {mouseDeltaMultiplier: 1}
      leverTransform: Crane lever/Handle
      movementSpeed: 15
      stateTwoAngle: [0, 120, 0]
  children:
    - {name: Handle}
)");
}  // namespace

// The travel must come from the distance swept alone. If the frame time entered into it, the four
// rates would end in different places.
TEST(HeldLever, TheSameSweepOfTheMouseTurnsItAsFarAtAnyFrameRate) {
    // Half the screen's width, in pixels of a 1280 wide window, spread over half a second.
    constexpr float sweep = 640;
    for (const int framesPerSecond : {30, 60, 120, 1000}) {
        TestGame game{InteractionContent::Files(), InteractionContent::Register};
        SceneObject& eye = game.Build(HeldLeverScene);
        const float frame = 1.f / static_cast<float>(framesPerSecond);
        game.Frames(1, frame);
        // The cursor mode is set through a static call, so it is released again below before the
        // next rate is tried.
        Input::SetCursorLockMode(CursorLockMode::Locked);
        eye.GetComponent<InteractionInput>()->StartInput();
        // Half a second of frames: 15 at the lowest rate, each carrying about 42.7 pixels, and 500
        // at the highest, each carrying 1.28.
        const int frames = framesPerSecond / 2;
        for (int i = 0; i < frames; ++i) {
            // Posted before the frame runs, so each frame handles one share of the sweep.
            Input::Post(
                {.kind = InputEvent::Kind::MouseMove, .delta = {sweep / static_cast<float>(frames), 0}});
            game.Frames(1, frame);
        }
        eye.GetComponent<InteractionInput>()->StopInput();
        // Frames after letting go, in which the lever must neither drift nor spring back.
        game.Frames(2, frame);
        Input::SetCursorLockMode(CursorLockMode::None);
        // The look axis gives a tenth of a pixel: 640 * 0.1 / 1280 * 15.
        const Lever& lever = *World::Current().Find("Crane lever")->GetComponent<Lever>();
        EXPECT_NEAR(lever.MovementPercent(), 0.75f, 1e-3f) << framesPerSecond << " frames a second";
        // 0.75 of the 120 degrees between the ends.
        EXPECT_NEAR(Handle("Crane lever").y, 90, 0.2f) << "and stays there once let go";
    }
}

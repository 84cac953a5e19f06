/*
 * Presses, holds and turns an eye between a door, a hatch and empty sky, and counts the
 * interactions that come out. A press goes from the input to the mediator, which picks the target
 * under the crosshair and passes it to the handler for that target's interaction type; the handler
 * then raises the interaction on the target. The tests call the input directly instead of posting
 * keys, so a check can fall between the press and the next frame. Timings are counted in default
 * frames, sixty to the second, which the expected progress values rely on.
 */
#include "game/interaction/interaction_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/interaction/interaction_input.h"
#include "game/interaction/interactions_handle_mediator.h"
#include "game/interaction/interactive.h"
#include "interaction_content.h"

namespace {
using namespace InteractionContent;

// The eye looks along +z at a door 2 m away; a hatch lies 2 m to its right. Each progress handler has
// its own object, and a ring shows the progress of holding before.
const std::string Scene = Eye(R"(
    InteractionInput: {interactKey: E}
    MouseData: {}
    InteractionsHandleMediator: {input: Eye, interactionPossibilityProvider: Eye}
    SingleClickInteractionHandler: {}
    HoldToInteractionHandler: {}
    TouchBindings: {axes: [{name: Mouse X, inputAxis: Mouse X}, {name: Mouse Y, inputAxis: Mouse Y}]}
- name: Fast clicks
  components: {MultipleClicksInteractionHandler: {}}
- name: Hold before
  components: {HoldBeforeInteractionHandler: {}}
- name: Door
  position: [0, 0, 2]
  components:
    BoxCollider: {size: [1, 1, 1]}
    Interactive:
      multipleFastClicksSettings: {valueRequired: 3, valueGainPerClick: 1, valueIdleDecreaseSpeed: 1}
      holdBeforeInteractSettings: {holdTime: 0.5}
      holdToInteractSettings: {mouseDeltaMultiplier: 2}
- name: Hatch
  position: [2, 0, 0]
  components:
    BoxCollider: {size: [1, 1, 1]}
    Interactive: {multipleFastClicksSettings: {valueRequired: 3, valueGainPerClick: 1}}
- name: Ring
  components:
    RectTransform: {}
    Image: {type: Filled, fillMethod: Radial, fillAmount: 0}
    BaseInteranctionHandlerWithProgressVisualizer:
      multipleClicksInteractionHandler: Hold before
      progressFillIndicator: Ring
      timeBeforeStopVisualizing: 0.5
)");

// SetUp leaves the eye facing the door with one frame already run, so the first press in a test
// has a target. Both targets start with their default interaction type until Use changes it.
class InteractionHandlersTest : public ::testing::Test {
protected:
    TestGame game{Files(), Register};
    SceneObject* eye = nullptr;
    InteractionInput* input = nullptr;
    Interactive* door = nullptr;
    Interactive* hatch = nullptr;
    std::vector<InteractionData> doorInteractions;
    int hatchInteractions = 0;

    void SetUp() override {
        // Build hands back the first object of the text, here the Eye.
        eye = &game.Build(Scene);
        input = eye->GetComponent<InteractionInput>();
        door = World::Current().Find("Door")->GetComponent<Interactive>();
        hatch = World::Current().Find("Hatch")->GetComponent<Interactive>();
        door->OnInteraction.Subscribe(
            Owner(), [this](const InteractionData& data) { doorInteractions.push_back(data); });
        hatch->OnInteractionNoData.Subscribe(Owner(), [this] { ++hatchInteractions; });
        // Lets the crosshair find the door before a test presses anything.
        game.Frames(1);
    }

    // Subscriptions need a component to belong to; any one that lives on the eye for the whole
    // test would do.
    Component& Owner() const { return *eye->GetComponent<TestHand>(); }
    InteractionsHandleMediator& Mediator() const { return *eye->GetComponent<InteractionsHandleMediator>(); }
    int DoorInteractions() const { return static_cast<int>(doorInteractions.size()); }

    // Both targets change together, so turning from door to hatch changes the target without
    // changing the kind of interaction.
    void Use(InteractionType type) {
        door->interactionType = type;
        hatch->interactionType = type;
    }
    // Yaw 0 faces the door, 90 the hatch and 180 nothing. The frame is needed for the crosshair to
    // see the new direction; while a hold is on, that frame counts toward it.
    void Turn(float yaw) {
        eye->GetTransform().SetRotation(Maths::Euler({0, yaw, 0}));
        game.Frames(1);
    }
    // Takes two frames, one held and one released. Where a count drains at 1 per second, a click
    // therefore costs about 0.03 of it.
    void Click() {
        input->StartInput();
        game.Frames(1);
        input->StopInput();
        game.Frames(1);
    }
    // Returns right at the release with no frame after it, so callers can read the state the hold
    // ended in or time what follows exactly.
    void Hold(int frames) {
        input->StartInput();
        game.Frames(frames);
        input->StopInput();
    }
};

// Asks for the base class, so the same call reads the fast-click handler and the hold-before
// handler. Giving each its own object keeps the lookup unambiguous.
float Progress(const char* handler) {
    return World::Current()
        .Find(handler)
        ->GetComponent<BaseInteractionHandlerWithProgress>()
        ->GetCurrentProgress();
}
}  // namespace

TEST_F(InteractionHandlersTest, ASingleClickInteractsOnThePressWithTheItemInHand) {
    eye->GetComponent<TestHand>()->item = Item("key");
    input->StartInput();
    EXPECT_EQ(DoorInteractions(), 1) << "on the press itself";
    // Keeps holding for ten frames to show that a held single click does not repeat.
    game.Frames(10);
    input->StopInput();
    game.Frames(1);
    ASSERT_EQ(DoorInteractions(), 1);
    EXPECT_EQ(doorInteractions[0].InteractionItem, eye->GetComponent<TestHand>()->item);
    EXPECT_EQ(doorInteractions[0].MouseDelta, Vector3(0));

    // Pressing at the empty sky stores nothing, and the release after it does nothing either.
    Turn(180);
    input->StartInput();
    EXPECT_EQ(Mediator().CurrentTarget(), nullptr);
    game.Frames(1);
    input->StopInput();
    EXPECT_EQ(DoorInteractions(), 1);

    // A switched-off door takes the press but does not answer it.
    Turn(0);
    door->Disable();
    game.Frames(1);
    Click();
    EXPECT_EQ(DoorInteractions(), 1);
}

TEST_F(InteractionHandlersTest, FastClicksFillTowardTheInteractionAndStartAgainAfterIt) {
    Use(InteractionType::MultipleFastClicks);
    // Without draining the count is exact: after the picking press, three presses worth 1 each
    // reach the required 3, making four clicks in all.
    door->multipleFastClicksSettings.valueIdleDecreaseSpeed = 0;
    Click();
    EXPECT_EQ(Progress("Fast clicks"), 0) << "the first press only picks the door";
    Click();
    Click();
    EXPECT_EQ(DoorInteractions(), 0);
    Click();
    EXPECT_EQ(DoorInteractions(), 1) << "the third press after picking";
    EXPECT_FLOAT_EQ(Progress("Fast clicks"), 1) << "no draining once done";

    // The next press begins a new count with itself as the first click.
    Click();
    EXPECT_NEAR(Progress("Fast clicks"), 1 / 3.f, 0.02f);
    Click();
    Click();
    // Three clicks were enough this time, not four, because the door is still the picked target
    // and no press is spent on picking it.
    EXPECT_EQ(DoorInteractions(), 2);
}

TEST_F(InteractionHandlersTest, FastClicksDrainWhileIdleAndAnnounceIt) {
    Use(InteractionType::MultipleFastClicks);
    std::vector<float> announced;
    auto& handler = *World::Current().Find("Fast clicks")->GetComponent<BaseInteractionHandlerWithProgress>();
    handler.OnProgressChanged.Subscribe(Owner(), [&announced](float value) { announced.push_back(value); });
    Click();
    EXPECT_TRUE(announced.empty()) << "picking moves nothing";
    // Pressed and released with no frame in between, which separates the effect of the press from
    // the draining done by frames.
    input->StartInput();
    input->StopInput();
    EXPECT_TRUE(announced.empty()) << "a press itself announces nothing";
    game.Frames(30);
    // The press adds 1 and thirty frames drain 0.5 at a speed of 1 per second, leaving 0.5 of the
    // required 3, about 0.167.
    EXPECT_NEAR(Progress("Fast clicks"), 0.5f / 3, 0.01f) << "half of a click drained in half a second";
    ASSERT_EQ(announced.size(), 30u);
    EXPECT_LT(announced.back(), announced.front());

    // Drained dry, it stops moving; a slow second click then falls short.
    game.Frames(60);
    // Only about 0.5 was left, and sixty frames drain up to 1, so the value has reached zero by
    // now and the number of announcements must stop growing.
    const auto steps = announced.size();
    game.Frames(10);
    EXPECT_EQ(announced.size(), steps);
    // Two clicks add at most 2 of the required 3, whatever little drains between them.
    Click();
    Click();
    EXPECT_EQ(DoorInteractions(), 0);
}

TEST_F(InteractionHandlersTest, PointingAtAnotherThingBetweenFastClicksStartsTheCountAgain) {
    Use(InteractionType::MultipleFastClicks);
    door->multipleFastClicksSettings.valueIdleDecreaseSpeed = 0;
    // One click picks the door and two count, leaving it at 2 of 3, a single press short of
    // interacting.
    Click();
    Click();
    Click();
    Turn(90);
    Click();
    EXPECT_EQ(Progress("Fast clicks"), 0) << "the press on the hatch only picks it";
    Click();
    Click();
    Click();
    EXPECT_EQ(hatchInteractions, 1);
    Turn(0);
    // Coming back, the first click picks again and the next two count to 2. Had the earlier 2 been
    // kept, the door would have been interacted with by now.
    Click();
    Click();
    Click();
    EXPECT_EQ(DoorInteractions(), 0) << "the door's earlier clicks are forgotten";
}

TEST_F(InteractionHandlersTest, HoldingBeforeInteractsOnceAfterTheHoldTime) {
    Use(InteractionType::HoldBeforeInteract);
    // Fifteen frames are 0.25 s of the 0.5 s hold time, hence a progress of one half.
    Hold(15);
    game.Frames(1);
    EXPECT_EQ(DoorInteractions(), 0) << "let go at a quarter of a second";
    EXPECT_NEAR(Progress("Hold before"), 0.5f, 0.01f) << "the progress stays where the hold ended";

    input->StartInput();
    EXPECT_EQ(Progress("Hold before"), 0) << "a new hold starts from nothing";
    // Twenty-nine frames are just short of 0.5 s and thirty-one just past it. The exact thirtieth
    // frame is avoided, since summed frame times may land on either side of the limit.
    game.Frames(29);
    EXPECT_EQ(DoorInteractions(), 0);
    game.Frames(2);
    EXPECT_EQ(DoorInteractions(), 1);
    game.Frames(60);
    EXPECT_EQ(DoorInteractions(), 1) << "holding on does not interact again";
    input->StopInput();
    Hold(31);
    EXPECT_EQ(DoorInteractions(), 2) << "a new press does";
}

TEST_F(InteractionHandlersTest, TheRingFillsWithTheHoldAndEmptiesAWhileAfterIt) {
    Use(InteractionType::HoldBeforeInteract);
    const Image& ring = *World::Current().Find("Ring")->GetComponent<Image>();
    Hold(15);
    EXPECT_NEAR(ring.fillAmount, 0.5f, 0.01f);
    // Twenty-seven frames after the release are 0.45 s, inside the ring's 0.5 s wait; three more
    // reach the end of it, and the fill goes to exactly zero.
    game.Frames(27);
    EXPECT_NEAR(ring.fillAmount, 0.5f, 0.01f) << "still shown just under half a second later";
    game.Frames(3);
    EXPECT_EQ(ring.fillAmount, 0);
}

TEST_F(InteractionHandlersTest, HoldingInteractsEveryFramePassingThePointerMovement) {
    Use(InteractionType::HoldToInteract);
    Input::SetCursorLockMode(CursorLockMode::Locked);
    input->StartInput();
    EXPECT_EQ(DoorInteractions(), 0) << "nothing on the press itself";
    game.Frames(5);
    EXPECT_EQ(DoorInteractions(), 5);
    Input::Post({.kind = InputEvent::Kind::MouseMove, .delta = {64, -36}});
    game.Frames(1);
    // The look axes as shares of the screen's width and height, doubled by the door's multiplier.
    const float mouseX = Input::GetAxis("Mouse X"), mouseY = Input::GetAxis("Mouse Y");
    // With a zero axis the comparisons below would hold whatever the scaling. As an example of
    // that scaling, an axis value of 12.8 gives 12.8 / 1280 * 2 = 0.02.
    ASSERT_GT(mouseX, 0);
    EXPECT_NEAR(doorInteractions.back().MouseDelta.x, mouseX / 1280 * 2, 1e-6f);
    EXPECT_NEAR(doorInteractions.back().MouseDelta.y, mouseY / 720 * 2, 1e-6f);
    EXPECT_EQ(doorInteractions.back().MouseDelta.z, 0);
    input->StopInput();
    game.Frames(5);
    // Five frames before the pointer moved and one after make 6; the five frames after the release
    // add nothing.
    EXPECT_EQ(DoorInteractions(), 6);
    // The lock mode is set through a static call outside the fixture's members, so the test puts
    // it back itself.
    Input::SetCursorLockMode(CursorLockMode::None);
}

TEST_F(InteractionHandlersTest, AHoldFollowsItsTargetOffTheCrosshairOnlyWhenAllowedTo) {
    for (const bool mustBePointed : {false, true}) {
        doorInteractions.clear();
        Use(InteractionType::HoldToInteract);
        door->shouldAlwaysPointedToInteract = mustBePointed;
        Turn(0);
        input->StartInput();
        game.Frames(2);
        Turn(90);
        game.Frames(2);
        input->StopInput();
        // Two frames on the door give 2. If the hold may leave its target, the frame inside Turn
        // and the two after it add 3 more, making 5.
        EXPECT_EQ(DoorInteractions(), mustBePointed ? 2 : 5) << mustBePointed;
        EXPECT_EQ(hatchInteractions, 0) << "the hatch is never the one held";
    }

    // A hold before interacting that loses its target never gets there.
    doorInteractions.clear();
    // The loop's last pass left the door requiring to be pointed at, and this part depends on it:
    // the 41 frames held would otherwise pass the 0.5 s hold time.
    Use(InteractionType::HoldBeforeInteract);
    Turn(0);
    input->StartInput();
    game.Frames(10);
    Turn(90);
    game.Frames(30);
    input->StopInput();
    EXPECT_EQ(DoorInteractions(), 0);
    EXPECT_FALSE(Mediator().InteractionGoing());
}

TEST_F(InteractionHandlersTest, AKindOfInteractionWithoutAHandlerDoesNothing) {
    // The type is given as a plain number here, one that no handler in the scene answers to.
    door->SetInteractionType(7);
    Click();
    EXPECT_EQ(DoorInteractions(), 0);
    Use(InteractionType::HoldBeforeInteract);
    Destroy(*World::Current().Find("Hold before"));
    game.Frames(1);
    // Forty frames are well past the 0.5 s hold time, so the missing handler is the reason nothing
    // happens.
    Hold(40);
    EXPECT_EQ(DoorInteractions(), 0);
}

TEST_F(InteractionHandlersTest, SwitchingTheMediatorOffEndsTheHold) {
    Use(InteractionType::HoldToInteract);
    input->StartInput();
    game.Frames(2);
    Mediator().SetEnabled(false);
    // Released while the mediator is off, so it cannot hear the stop. If disabling did not end the
    // hold, the five frames after enabling would add interactions.
    input->StopInput();
    Mediator().SetEnabled(true);
    game.Frames(5);
    EXPECT_EQ(DoorInteractions(), 2) << "the release went unheard, but the hold is over";
}

TEST_F(InteractionHandlersTest, TheInteractButtonStaysWhileAHoldItsPressStartedGoesOn) {
    // Build returns the text's first object, the button itself. The controller's references begin
    // with a slash because the Eye belongs to the scene built earlier.
    SceneObject& button = game.Build(R"(
- name: Interact button
- name: Button shower
  components:
    InteractionButtonVisibilityController:
      interactionPossibilityProvider: /Eye
      interactionsHandleMediator: /Eye
      interactionButton: Interact button
)");
    Use(InteractionType::HoldToInteract);
    for (const bool mustBePointed : {false, true}) {
        door->shouldAlwaysPointedToInteract = mustBePointed;
        Turn(0);
        input->StartInput();
        game.Frames(2);
        Turn(180);
        game.Frames(1);
        // When the target need not be pointed at, the hold goes on and keeps the button visible
        // even though the crosshair is on nothing.
        EXPECT_EQ(button.ActiveSelf(), !mustBePointed) << "turned to the empty sky, held: " << mustBePointed;
        input->StopInput();
        game.Frames(1);
        EXPECT_FALSE(button.ActiveSelf()) << "let go: " << mustBePointed;
    }

    // A press at the empty sky starts nothing to keep the button for.
    input->StartInput();
    // The eye still faces the empty sky from the loop's last pass, so this press finds no target.
    game.Frames(2);
    EXPECT_FALSE(button.ActiveSelf());
    input->StopInput();
}

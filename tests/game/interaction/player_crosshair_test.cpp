/*
 * A small scene is laid out along the eye's line of sight, and the tests follow one chain through
 * it: the crosshair finds an object, the provider decides whether it can be interacted with, and
 * the hovered flag, the indicator and the interact button follow that decision. The provider keeps
 * its answer for the whole frame, so after moving, switching or swapping something a test runs a
 * frame before it looks again. A counting provider at the end checks that rule without a scene.
 */
#include "game/interaction/player_crosshair.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/fishing/interaction_button.h"
#include "game/interaction/interactive.h"
#include "interaction_content.h"

namespace {
using namespace InteractionContent;

// The eye looks along +z: a glass pane on layer 3 that the crosshair sees through, a door 2 m away
// whose near face is at 1.5 m, and a wall further on.
const std::string Scene = Eye(R"(
- name: Glass
  layer: 3
  position: [0, 0, 1]
  components:
    BoxCollider: {size: [2, 2, 0.1]}
- name: Door
  position: [0, 0, 2]
  components:
    BoxCollider: {size: [1, 1, 1]}
    Interactive: {requiresItemToInteract: false}
- name: Wall
  position: [0, 0, 8]
  components:
    BoxCollider: {size: [6, 6, 0.2]}
- name: Indicator
  components:
    InteractionPossibilityVisualizer: {interactionPossibilityProvider: Eye, interactionIndicator: Dot}
- {name: Dot}
)");

// The pointers are not owned: they refer to parts of the scene inside game and are valid as long
// as those objects exist. They are filled in SetUp, since the scene has to be built first.
class PlayerCrosshairTest : public ::testing::Test {
protected:
    TestGame game{Files(), Register};
    SceneObject* eye = nullptr;
    PlayerCrosshair* crosshair = nullptr;
    InteractionPossibilityProvider* provider = nullptr;
    Interactive* door = nullptr;

    void SetUp() override {
        eye = &game.Build(Scene);
        crosshair = eye->GetComponent<PlayerCrosshair>();
        provider = eye->GetComponent<InteractionPossibilityProvider>();
        door = World::Current().FindObjectsOfType<Interactive>().front();
        // Gives the crosshair and the provider one frame to work out their first result, so that
        // each test starts with the door already in view.
        game.Frames(1);
    }

    // Passing null empties the hand. The provider may already have answered for this frame, so the
    // change counts from the next one.
    void Hold(const char* item) { eye->GetComponent<TestHand>()->item = item ? Item(item) : nullptr; }

    // Turns a missing object into the word "nothing", so a test can compare without a null check
    // and a failure message stays readable.
    std::string Reachable() const {
        SceneObject* object = crosshair->GetReachablePointedAtObject();
        return object ? object->Name() : "nothing";
    }
};
}  // namespace

TEST_F(PlayerCrosshairTest, SeesThroughMaskedLayersAndReachesOnlySoFar) {
    EXPECT_EQ(Reachable(), "Door");
    // The door is centred at 2 and is 1 deep, so its near face is at 2 - 0.5 = 1.5. The pane at 1
    // would have given about 0.95 if its layer were not ignored.
    EXPECT_NEAR(crosshair->GetPointedAtPosition().z, 1.5f, 1e-3f);
    Interactive* found = nullptr;
    EXPECT_TRUE(crosshair->TryGetReachablePointedAtObjectOfType(found));
    EXPECT_EQ(found, door);

    // Out of the way, the door leaves the wall in sight but out of reach.
    door->Object().GetTransform().SetPosition({5, 0, 2});
    game.Frames(1);
    ASSERT_NE(crosshair->GetPointedAtObject(), nullptr);
    EXPECT_EQ(crosshair->GetPointedAtObject()->Name(), "Wall");
    EXPECT_EQ(Reachable(), "nothing");
    EXPECT_FALSE(crosshair->TryGetReachablePointedAtObjectOfType(found));
    // A failed lookup clears the output, so the door from the earlier call does not linger in it.
    EXPECT_EQ(found, nullptr);

    // A hit exactly at the reach is within it.
    crosshair->rayCastSettings.distance = crosshair->GetPointedAtPosition().z;
    game.Frames(1);
    EXPECT_EQ(Reachable(), "Wall");

    // Looking at the empty sky: nothing, at the zero point.
    eye->GetTransform().SetRotation(Maths::Euler({0, 180, 0}));
    game.Frames(1);
    EXPECT_EQ(crosshair->GetPointedAtObject(), nullptr);
    EXPECT_EQ(Reachable(), "nothing");
    EXPECT_EQ(crosshair->GetPointedAtPosition(), Vector3(0));
    EXPECT_FALSE(provider->CanInteract(found));
    EXPECT_EQ(found, nullptr);
}

// The bare hand, an item that is no tool and the wrong tool are refused, while the multitool
// passes where a key is asked for, so the match is not by item identity. The door is reported as
// found in every case, which lets a caller tell "nothing there" from "there, but not possible";
// the hovered flag is set just when it is possible.
TEST_F(PlayerCrosshairTest, ARequiredToolMustBeInHand) {
    door->SetRequiredType(Tool("key"), true);
    const std::pair<const char*, bool> cases[] = {
        {nullptr, false}, {"stone", false}, {"net", false}, {"key", true}, {"multitool", true}};
    for (auto [item, possible] : cases) {
        Hold(item);
        game.Frames(1);
        Interactive* found = nullptr;
        EXPECT_EQ(provider->CanInteract(found), possible) << (item ? item : "empty hand");
        EXPECT_EQ(found, door);
        EXPECT_EQ(door->GetIsHoveredOver(), possible);
    }

    // No kind accepted at all: even the key no longer opens it.
    door->SetRequiredType(nullptr, true);
    Hold("key");
    game.Frames(1);
    EXPECT_FALSE(provider->CanInteract());
}

TEST_F(PlayerCrosshairTest, TheHoveredFlagAndIndicatorFollowThePossibility) {
    int hoverEvents = 0;
    door->OnIsHoveredUpdatedEvent.Subscribe(*eye->GetComponent<TestHand>(),
                                            [&hoverEvents] { ++hoverEvents; });
    // The visualizer keeps a reference to its indicator; the object behind it is fetched once, and
    // its active state is then read after each change.
    SceneObject& dot = *World::Current()
                            .FindObjectsOfType<InteractionPossibilityVisualizer>()
                            .front()
                            ->interactionIndicator.Get();
    game.Frames(1);
    EXPECT_TRUE(dot.ActiveSelf());
    EXPECT_TRUE(door->GetIsHoveredOver());

    // Switched off, the door is still the one found, but not possible.
    door->Disable();
    game.Frames(1);
    Interactive* found = nullptr;
    EXPECT_FALSE(provider->CanInteract(found));
    EXPECT_EQ(found, door);
    EXPECT_FALSE(door->GetIsHoveredOver());
    EXPECT_FALSE(dot.ActiveSelf());

    // Interactions switched off altogether: nothing is found, and the door hears it is no longer hovered.
    door->Enable();
    game.Frames(1);
    EXPECT_TRUE(door->GetIsHoveredOver());
    // The earlier changes raised the event too, so the count restarts here. One change from
    // hovered to not hovered must raise it exactly once.
    hoverEvents = 0;
    // The component is looked up by its base class, as content that merely switches things on and
    // off would do. Unlike a disabled door, this leaves the output null.
    eye->GetComponent<AToggleableEnabled>()->Disable();
    game.Frames(1);
    EXPECT_FALSE(provider->CanInteract(found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(door->GetIsHoveredOver());
    EXPECT_EQ(hoverEvents, 1);
}

// The door is disabled between two questions in the same frame, and the second still gets the
// earlier answer. Callers in one frame therefore agree with each other, at the price of seeing a
// change one frame late.
TEST_F(PlayerCrosshairTest, TheAnswerIsWorkedOutOncePerFrame) {
    EXPECT_TRUE(provider->CanInteract());
    door->Disable();
    EXPECT_TRUE(provider->CanInteract()) << "kept for the rest of the frame";
    game.Frames(1);
    EXPECT_FALSE(provider->CanInteract());
}

namespace {
/// Counts how often its answer is worked out.
class CountingProvider : public PossibilityProvider {
public:
    int computations = 0;
    bool answer = true;

    static void Describe(Type<CountingProvider>& type) { type.Inherit<AToggleableEnabled>(); }

protected:
    // The base class calls this when it needs a fresh answer, so the counter tells a computed
    // answer from a kept one.
    bool UpdateCanDoActionStatus() override {
        ++computations;
        return answer;
    }
};
}  // namespace

// The count shows where each answer came from. Two questions in a frame cost one computation, even
// though the answer was changed in between. Switched off, the provider says no and the count stays
// at 1.
TEST(PossibilityProvider, WorksItsAnswerOutOncePerFrameAndSaysNoWhileSwitchedOff) {
    TestGame game({},
                  [](TypeRegistry& registry) { registry.Component<CountingProvider>("CountingProvider"); });
    auto& provider =
        *game.Build("- {name: Cast, components: {CountingProvider: {}}}").GetComponent<CountingProvider>();
    game.Frames(1);

    EXPECT_TRUE(provider.CanDoAction());
    provider.answer = false;
    EXPECT_TRUE(provider.CanDoAction());
    EXPECT_EQ(provider.computations, 1);

    provider.Disable();
    game.Frames(1);
    EXPECT_FALSE(provider.CanDoAction());
    EXPECT_EQ(provider.computations, 1) << "switched off, nothing is worked out";
    // A direct update does its work even while the provider is switched off, raising the count to
    // 2 and storing the false answer for this frame. Enabling it afterwards does not discard that
    // answer, so the next question adds nothing to the count.
    provider.UpdateData();
    EXPECT_EQ(provider.computations, 2);

    provider.Enable();
    EXPECT_FALSE(provider.CanDoAction()) << "the answer kept this frame";
    EXPECT_EQ(provider.computations, 2);
}

TEST_F(PlayerCrosshairTest, TheInteractButtonShowsOnlyWhileThereIsSomethingToDo) {
    // The button is listed first because the reference returned by Build is used as the button
    // below.
    SceneObject& button = game.Build(R"(
- name: Interact button
- name: Button shower
  components:
    InteractionButtonVisibilityController: {interactionPossibilityProvider: /Eye, interactionButton: Interact button}
)");
    game.Frames(1);
    EXPECT_TRUE(button.ActiveSelf());
    door->Disable();
    game.Frames(1);
    EXPECT_FALSE(button.ActiveSelf()) << "a switched-off door gives nothing to do";
    door->Enable();
    game.Frames(1);
    EXPECT_TRUE(button.ActiveSelf());
}

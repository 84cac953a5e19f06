/*
 * Tests what happens to an object as a hand takes it, carries it, uses it and lets it go. Build
 * puts a player with the hand's components and the test's own objects into a world and runs one
 * frame before the test acts. PickUp and ReleaseCurrentItem on the Inventory drive the tests,
 * directly or through keys, and the results are read from the transforms, bodies and layers or
 * from the shared Probe journal. Listeners write to that journal in the order they are called, so
 * comparing it as a list checks the order of the events as well as their number.
 */
#include "game/held_objects/held_inventory.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/held_objects/inventory_item_controller.h"
#include "game/held_objects/item_handlers.h"
#include "held_content.h"

namespace {
using namespace HeldContent;

class HeldInventoryTest : public ::testing::Test {
protected:
    // The journal outlives a single test, so entries left by an earlier one have to go first.
    HeldInventoryTest() { Probe::Journal().clear(); }

    void Build(const std::string& objects) {
        game.Build(Hand + objects);
        game.Frames(1);
    }
    // The key-down events are all posted before one frame runs, so several keys count as pressed
    // in the same frame. The second frame delivers the releases, which lets a later Press of the
    // same key register as a new one.
    void Press(std::initializer_list<Key> keys) {
        for (Key key : keys) Input::Post({.kind = InputEvent::Kind::KeyDown, .key = key});
        game.Frames(1);
        for (Key key : keys) Input::Post({.kind = InputEvent::Kind::KeyUp, .key = key});
        game.Frames(1);
    }

    TestGame game{Files(), Probe::Register};
    // Declared after game and so destroyed before it: the subscriptions, whose callbacks may hold
    // references to a test's local variables, end before the world does.
    Lifetime listener;
};

// Empties the journal as it reads, so each call returns what was added since the last one. An
// entry with ".On" anywhere in it is dropped: "bell.Poke" stays, but an object whose name held
// that text would vanish from the results.
std::vector<std::string> Reactions() {
    std::vector<std::string> reactions;
    for (const auto& entry : std::exchange(Probe::Journal(), {}))
        if (entry.find(".On") == std::string::npos) reactions.push_back(entry);
    return reactions;
}
}  // namespace

TEST_F(HeldInventoryTest, PickingUpAnotherObjectLetsGoOfTheFirstWithEveryStepInOrder) {
    Build(Buoy("A", 5) + Buoy("B", -5));
    Inventory& hand = HandOf();
    Listen(hand, {&Item("A"), &Item("B")}, listener);

    hand.PickUp(&Item("A"));
    // The object's own event comes first and without "(held)", since its picked-up flag is not yet
    // set; when the hand announces it, the object is already the current item.
    EXPECT_EQ(Reactions(), (std::vector<std::string>{"A pick-up", "picked up A (in hand)"}));
    hand.PickUp(&Item("A"));
    hand.PickUp(nullptr);
    EXPECT_TRUE(Reactions().empty()) << "the held object again, or nothing, changes nothing";

    hand.PickUp(&Item("B"));
    // A is let go completely before B is touched. On release the object still counts as held
    // during its own event, but the hand is already empty when it announces the release.
    EXPECT_EQ(Reactions(), (std::vector<std::string>{"A release (held)", "released A (hand empty)",
                                                     "B pick-up", "picked up B (in hand)"}));
    EXPECT_FALSE(Item("A").GetIsPickedUp());
    EXPECT_EQ(Find("A").GetTransform().Parent(), nullptr) << "A lies in the world again";
    EXPECT_EQ(hand.GetCurrentItem(), &Item("B"));

    hand.ReleaseCurrentItem();
    // The second release finds an empty hand and must add nothing to the journal.
    hand.ReleaseCurrentItem();
    EXPECT_EQ(Reactions(), (std::vector<std::string>{"B release (held)", "released B (hand empty)"}));
    EXPECT_EQ(hand.GetCurrentItem(), nullptr);
}

TEST_F(HeldInventoryTest, AHeldObjectSitsInTheHandOnItsLayersAndIsThrownFromTheDropPointWhenLetGo) {
    // The extra text starts at two spaces, level with "components:" in Buoy, so it adds children
    // to the object; text at four spaces would add components instead.
    Build(Buoy("A", 5,
               "{inHandLocalPosition: [0.2, -0.1, 0.4], inHandLocalEulerAngles: [0, 30, 0], "
               "useScaleMultiplier: true, inHandScaleMultiplier: 0.5}") +
          R"(  children:
    - name: Label
      components: {RectTransform: {}}
    - name: Hidden rope
      active: false
)");
    SceneObject& buoy = Find("A");
    Transform& transform = buoy.GetTransform();
    auto& body = *buoy.GetComponent<Rigidbody>();
    auto& collider = *buoy.GetComponent<Collider>();
    HandOf().PickUp(&Item("A"));

    EXPECT_EQ(transform.Parent(), &Find("Player/Hand").GetTransform());
    EXPECT_NEAR(glm::distance(transform.LocalPosition(), Vector3(0.2f, -0.1f, 0.4f)), 0, 1e-5f);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 30, 1e-3f);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.5f);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(collider.Enabled());
    EXPECT_EQ(buoy.Layer(), 8);
    EXPECT_EQ(transform.Find("Label")->Object().Layer(), 9)
        << "an interface element takes the interface layer";
    EXPECT_EQ(transform.Find("Hidden rope")->Object().Layer(), 8) << "inactive parts move too";

    game.Frames(2);
    HandOf().ReleaseCurrentItem();
    EXPECT_EQ(transform.Parent(), nullptr);
    EXPECT_NEAR(glm::distance(transform.Position(), Vector3(0, 1, 2)), 0, 1e-5f);
    EXPECT_NEAR(transform.EulerAngles().y, 90, 1e-3f) << "turned as the drop point is";
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1);
    EXPECT_EQ(buoy.Layer(), 0);
    EXPECT_EQ(transform.Find("Label")->Object().Layer(), 5);
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(collider.Enabled());
    game.Frames(1);
    // The drop point's turn of 90 degrees about y points its forward from z to x, so 6 / 2 kg = 3
    // m/s shows up in x.
    EXPECT_NEAR(body.Velocity().x, 3, 1e-3f) << "an impulse of 6 along the drop point's forward, on 2 kg";
    game.Frames(10);
    // Ten frames at 3 m/s cover about 0.5 m from x = 0, well over the 0.3 asked for.
    EXPECT_GT(transform.Position().x, 0.3f) << "flying off along x";
}

TEST_F(HeldInventoryTest, AnInHandScaleOfNothingOrNotANumberKeepsTheObjectsOwnSize) {
    LogCapture log;
    Build(Buoy("A", 5, "{useScaleMultiplier: true}"));
    Transform& transform = Find("A").GetTransform();
    // Zero would flatten the object, and NaN or infinity would spoil its transform. The comparison
    // with 1 catches NaN too, as NaN equals nothing.
    for (float multiplier :
         {0.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Item("A").inHandScaleMultiplier = multiplier;
        HandOf().PickUp(&Item("A"));
        EXPECT_EQ(transform.LocalScale(), Vector3(1)) << multiplier;
        HandOf().ReleaseCurrentItem();
        // Checked after release as well, so that undoing a multiplier that was refused does not
        // change the size either.
        EXPECT_EQ(transform.LocalScale(), Vector3(1)) << multiplier;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "in-hand scale of 0"));
}

TEST_F(HeldInventoryTest, TheHandlerIsChosenByTheWayOfCarryingElseTheDefaultOne) {
    const auto bothArms = Resources::Find<ItemHandleType>("held/both_arms.yaml");
    const auto oneHand = Resources::Find<ItemHandleType>("held/one_hand.yaml");
    Build(Buoy("A", 5) + R"(
- name: Arms
  components: {InventoryItemHandlerBase: {}}
- name: Untyped
  components: {InventoryItemHandlerBase: {}}
- name: Example
  position: [1, 2, 3]
)");
    auto& mediator = *Find("Player").GetComponent<InventoryItemHandlingMediator>();
    auto* arms = Find("Arms").GetComponent<InventoryItemHandlerBase>();
    auto* untyped = Find("Untyped").GetComponent<InventoryItemHandlerBase>();
    auto* fallback = Find("Player/Hand").GetComponent<InventoryItemHandlerDefault>();
    // Three kinds of pair: a full one, one whose handler is null and so falls back to the default,
    // and one whose type is null, which serves objects that have no type.
    mediator.itemHandlingMediatorPairs = {{bothArms, arms}, {oneHand, nullptr}, {nullptr, untyped}};

    const std::pair<std::shared_ptr<ItemHandleType>, InventoryItemHandlerBase*> cases[] = {
        {bothArms, arms}, {oneHand, fallback}, {nullptr, untyped}};
    for (const auto& [handleType, handler] : cases) {
        Item("A").itemHandleType = handleType;
        EXPECT_EQ(mediator.GetHandlerForItem(Item("A")), handler)
            << (handleType ? handleType->typeName : "none");
    }
    Item("A").itemHandleType = std::make_shared<ItemHandleType>();
    EXPECT_EQ(mediator.GetHandlerForItem(Item("A")), fallback) << "a type that no pair names";

    // The default handler moves its holder to the example and lets go of the object on release, but
    // stays the active one.
    fallback->itemsParentTransformExample = &Find("Example").GetTransform();
    HandOf().PickUp(&Item("A"));
    EXPECT_EQ(fallback->GetHandlingItem(), &Item("A"));
    EXPECT_TRUE(fallback->GetIsHandling());
    EXPECT_EQ(Find("Player/Hand").GetTransform().Position(), Vector3(1, 2, 3));
    HandOf().ReleaseCurrentItem();
    EXPECT_EQ(fallback->GetHandlingItem(), nullptr);
    EXPECT_FALSE(fallback->GetIsHandling());
    EXPECT_EQ(mediator.ActiveHandler(), fallback);
}

TEST_F(HeldInventoryTest, TheKeysLetGoAndUseAndLettingGoComesFirstInOneFrame) {
    Build(Buoy("A", 5, "{itemUse: A}", R"(    ItemUse: {onUse: [{target: A, call: Probe.Poke}]}
    Probe: {label: bell}
)") + R"(
- name: Keys
  components: {InventoryInput: {inventory: Player, releaseKey: G, useKey: R}}
)");
    Inventory& hand = HandOf();
    int used = 0;
    hand.OnUsed.Subscribe(listener, [&used](ItemBase&) { ++used; });
    hand.PickUp(&Item("A"));
    // Throws away whatever the pick-up logged, so the next comparison sees the key press alone.
    Reactions();

    Press({Key::R});
    EXPECT_EQ(Reactions(), (std::vector<std::string>{"bell.Poke"}));
    EXPECT_EQ(used, 1);

    // Both keys go down in one frame. Had the use been handled first, the bell would have been
    // poked again and the count would be 2.
    Press({Key::G, Key::R});
    EXPECT_EQ(hand.GetCurrentItem(), nullptr);
    EXPECT_TRUE(Reactions().empty()) << "the use found an empty hand";
    EXPECT_EQ(used, 1);
}

TEST_F(HeldInventoryTest, TheCarryButtonsShowExactlyWhileSomethingIsHeld) {
    Build(Buoy("A", 5) + R"(
- name: Carry buttons
  components: {ShowOnlyIfInventoryFull: {inventory: Player, showTarget: Carry buttons/Buttons}}
  children:
    - name: Buttons
)");
    SceneObject& buttons = Find("Carry buttons/Buttons");
    EXPECT_FALSE(buttons.ActiveSelf());
    // Starts as true so that the check below also fails if the listener is not called at all.
    bool shownWhileReleasing = true;
    HandOf().OnReleased.Subscribe(listener, [&](ItemBase&) { shownWhileReleasing = buttons.ActiveSelf(); });
    HandOf().PickUp(&Item("A"));
    EXPECT_TRUE(buttons.ActiveSelf());
    HandOf().ReleaseCurrentItem();
    EXPECT_FALSE(shownWhileReleasing) << "the hand is empty before anyone hears of the release";
}

TEST_F(HeldInventoryTest, InteractingWithAnObjectOnlySaysThatPickingUpIsWiredElsewhere) {
    LogCapture log;
    Build(Buoy("A", 5));
    Find("A").GetComponent<Interactive>()->TryToInteract({});
    Item("A").PickUpThisItem();
    // The whole list of warnings is compared, so building the scene must not log one of its own.
    EXPECT_EQ(log.At(LogLevel::Warning),
              (std::vector<std::string>{"Logic not finished! {Pick Up}", "Logic not finished! {Pick Up}"}));
    EXPECT_EQ(HandOf().GetCurrentItem(), nullptr);
}

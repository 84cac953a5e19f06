/*
 * Moves bodies in and out of a trigger volume and checks which changes of the count are reported,
 * and in what order. In most tests a static Probe journal collects calls wired in the scene and
 * lines from the fixture's own subscription, and Heard() hands over what came since it was last
 * asked. The last test drops solid boxes under real gravity, to show that settling and collisions
 * cause no false exits.
 */
#include "game/world/bag_trigger.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "game/held_objects/held_inventory.h"
#include "game/held_objects/item_base.h"
#include "support/probe.h"
#include "support/test_game.h"

namespace {
// A bag four metres wide at the origin, counting three buoys; a stray float that it does not expect;
// a counter for two, and a hand that can take a buoy out.
const char* Beach = R"(
- name: Bag
  components:
    BoxCollider: {isTrigger: true, size: [4, 4, 4]}
    TrainBag:
      expectedBodiesInside: [Buoy 1, Buoy 2, Buoy 3]
      onFilled: [{target: Bell, call: Probe.Add, argument: 1}]
      onNotFilled: [{target: Bell, call: Probe.Add, argument: 0}]
- name: Bell
  components:
    Probe: {label: bell}
    TrainBagCountEvent:
      trainBag: Bag
      itemsCountToInvokeEvent: 2
      onCountChanged: [{target: Bell, call: Probe.Poke}]
- name: Hand
  components:
    Inventory: {}
    InventoryItemController:
      inventory: Hand
      itemTransformController: Hand
      inventoryItemThrower: Hand
      inventoryItemRenderController: Hand
      inventoryItemHandlingMediator: Hand
    InventoryItemTransformController: {}
    InventoryItemThrower: {}
    InventoryItemRenderController: {}
    InventoryItemHandlingMediator: {}
)";

// Gives the YAML of a small body that can be picked up. Gravity is off, so it stays where a test
// puts it, and the starting places from x = 10 on lie well outside the bag, which ends at x = 2.
std::string Float(const std::string& name, float x) {
    return "- name: " + name + "\n  position: [" + std::to_string(x) +
           ", 0, 0]\n  components:\n    SphereCollider: {radius: 0.2}\n    Rigidbody: {useGravity: false}\n"
           "    Interactive: {}\n    ItemPhysics: {colliders: [" +
           name + "]}\n    ItemBase: {}\n";
}

class BagTriggerTest : public ::testing::Test {
protected:
    BagTriggerTest() {
        // The journal is static and would otherwise still hold lines from an earlier test.
        Probe::Journal().clear();
        // The counter listens from its creation on, so it hears each count before this test does.
        game.Build(std::string(Beach) + Float("Buoy 1", 10) + Float("Buoy 2", 12) + Float("Buoy 3", 14) +
                   Float("Stray", 16) + R"(
- name: Twin
  position: [20, 0, 0]
  components:
    SphereCollider (left): {radius: 0.2, center: [-0.5, 0, 0]}
    SphereCollider (right): {radius: 0.2, center: [0.5, 0, 0]}
    Rigidbody: {useGravity: false}
)");
        game.Frames(1);
        Bag().OnDetectedBodiesCountChangedToEvent.Subscribe(
            listener, [](int count) { Probe::Journal().push_back("count " + std::to_string(count)); });
    }

    static SceneObject& Find(const std::string& name) { return *World::Current().Find(name); }
    static TrainBag& Bag() { return *Find("Bag").GetComponent<TrainBag>(); }
    // Places the body directly, then runs two frames so that the physics has reported entries and
    // exits by the time this returns.
    void MoveTo(const std::string& name, float x) {
        Find(name).GetTransform().SetPosition({x, 0, 0});
        game.Frames(2);
    }
    // Empties the journal as it reads it, so two calls never return the same line. Lines
    // containing ".On" are dropped, which leaves the wired calls and the counts.
    static std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        for (const auto& line : std::exchange(Probe::Journal(), {}))
            if (line.find(".On") == std::string::npos) heard.push_back(line);
        return heard;
    }

    TestGame game{{}, Probe::Register};
    // Declared after the game, so it is destroyed first and the subscription ends while the bag
    // still exists.
    Lifetime listener;
};
}  // namespace

TEST_F(BagTriggerTest, ThreeExpectedBodiesFillTheBagOneByOneAndOneLeavingEmptiesIt) {
    MoveTo("Stray", 0);
    EXPECT_TRUE(Heard().empty()) << "a body it does not expect changes nothing";

    MoveTo("Buoy 1", 1);
    MoveTo("Buoy 2", -1);
    MoveTo("Buoy 3", 0.5f);
    // Within one change the counter is heard before this fixture, so "bell.Poke" belongs to the
    // "count 2" after it. Filling comes last, once the count of three has been reported.
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"count 1", "bell.Poke", "count 2", "count 3", "bell.Add 1"}));

    MoveTo("Buoy 2", 10);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"bell.Poke", "count 2", "bell.Add 0"}))
        << "the counter fires falling too";

    // This reaches only the bodies counted at the moment: Buoy 2 has left, so it stays active.
    Bag().SetDetectedBodiesActive(false);
    EXPECT_FALSE(Find("Buoy 1").ActiveSelf());
    EXPECT_FALSE(Find("Buoy 3").ActiveSelf());
    EXPECT_TRUE(Find("Buoy 2").ActiveSelf());
}

TEST_F(BagTriggerTest, ABodyPickedUpByTheHandLeavesTheCountAtOnce) {
    MoveTo("Buoy 1", 1);
    MoveTo("Buoy 2", -1);
    MoveTo("Buoy 3", 0);
    // Called only to throw away the lines from filling the bag.
    Heard();
    auto& hand = *Find("Hand").GetComponent<Scripts::Inventory::Inventory>();
    hand.PickUp(Find("Buoy 2").GetComponent<Scripts::Inventory::ItemBase>());
    // No frame has run since the pick-up, so the count must fall within the call itself and not
    // through a later physics exit.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"bell.Poke", "count 2", "bell.Add 0"}));
    EXPECT_EQ(Bag().GetDetectedBodiesCount(), 2);

    // Let go inside the bag, it counts again.
    hand.ReleaseCurrentItem();
    game.Frames(2);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"count 3", "bell.Add 1"}));
}

TEST_F(BagTriggerTest, ABodyWithTwoCollidersCountsOnceAndStaysWhileEitherIsInside) {
    // Twin becomes a fourth expected body. It is the only one ever inside here, so neither the
    // bell nor the counter for two speaks up.
    Bag().expectedBodiesInside.emplace_back(Find("Twin").GetComponent<Rigidbody>());
    MoveTo("Twin", 0);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"count 1"}));
    // The colliders sit 0.5 to each side with a radius of 0.2. At x = 2 the right one spans 2.3 to
    // 2.7, past the edge at 2, and the left one 1.3 to 1.7, still inside.
    MoveTo("Twin", 2);  // the right collider is out, the left one still in
    EXPECT_TRUE(Heard().empty()) << "half out is still in";
    MoveTo("Twin", 0);
    EXPECT_TRUE(Heard().empty()) << "the right collider came in again";
    // Now the left collider spans 2.1 to 2.5, so both are out; the move on to 10 must not report a
    // second exit.
    MoveTo("Twin", 2.8f);
    MoveTo("Twin", 10);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"count 0"})) << "gone once both are out";

    // A collider switched off inside reports no exit: the body leaves with its other one.
    MoveTo("Twin", 0);
    Find("Twin").GetComponents<SphereCollider>().at(1)->SetEnabled(false);
    game.Frames(1);
    MoveTo("Twin", 10);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"count 1", "count 0"}));
}

// Uses solid boxes that fall, touch and come to rest, unlike the floating bodies above.
TEST(BagTrigger, BuoysComeToRestInTheBagStayCountedWhileTheLastOneLandsOnThem) {
    TestGame game;
    std::string scene = R"(
- name: Ground
  components:
    BoxCollider: {size: [20, 1, 20], center: [0, -0.5, 0]}
- name: Bag
  components:
    BoxCollider: {isTrigger: true, size: [1.1, 0.85, 1.1], center: [0, 0.45, 0]}
    TrainBag: {expectedBodiesInside: [Buoy 1, Buoy 2, Buoy 3]}
)";
    // The buoys wait on the ground at z = 5, clear of the bag, until their turn to be dropped.
    for (int buoy = 1; buoy <= 3; ++buoy)
        scene += "- name: Buoy " + std::to_string(buoy) + "\n  position: [" + std::to_string(buoy * 3) +
                 ", 0.3, 5]\n  components:\n    BoxCollider: {size: [0.42, 0.56, 0.42]}\n"
                 "    Rigidbody: {mass: 1, drag: 0.3, angularDrag: 0.8}\n";
    game.Build(scene);
    auto& bag = *World::Current().Find("Bag")->GetComponent<TrainBag>();
    std::vector<int> counts;
    bag.OnDetectedBodiesCountChangedToEvent.Subscribe(bag, [&](int count) { counts.push_back(count); });
    for (int buoy = 1; buoy <= 3; ++buoy) {
        SceneObject& body = *World::Current().Find("Buoy " + std::to_string(buoy));
        // At height 1.3 the underside is at 1.02, above the bag's top at 0.875, so each buoy
        // enters by falling. The third comes down over the first, pushing at bodies that already
        // lie still.
        body.GetTransform().SetPosition({buoy == 2 ? 0.2f : -0.2f, 1.3f, buoy == 3 ? 0.1f : 0});
        game.Frames(300, 1.f / 60.f);  // five seconds: dropped, settled and asleep
        EXPECT_EQ(bag.GetDetectedBodiesCount(), buoy) << "buoy " << buoy;
    }
    // The whole history is compared because a body that left and came back would still end at the
    // right total, but would show as 1, 2, 1, 2, 3.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3})) << "never a drop in between";
}

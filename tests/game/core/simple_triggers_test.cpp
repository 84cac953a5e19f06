/*
 * Checks two kinds of trigger: one that compares the positions of two objects each frame, and ones
 * that react to colliders entering and leaving a box. The position tests build a small world per
 * case, run frames and count firings. The contact tests load a scene from text, move colliders in
 * and out, and read what the triggers called from the probes' shared journal. Frames must run
 * after a move before the result is checked.
 */
#include "game/core/simple_triggers.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/base/lifetime.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/area_triggers.h"
#include "support/probe.h"
#include "support/test_game.h"

namespace {
struct PositionCase {
    AxisToCount axes;
    Vector3 offset;  // the watched object's position, the origin being at 0
    Vector3 threshold;
    bool greaterThan;
    bool fires;
};

/// Counts how often a position trigger fires over a few frames.
struct PositionFixture {
    // Members are initialised in the order they are declared, so the game comes first: the objects
    // below are created in the current world.
    TestGame game;
    Lifetime listener;
    SceneObject& origin = World::Current().CreateObject("Origin");
    SceneObject& watched = World::Current().CreateObject("Watched");
    SceneObject& holder = World::Current().CreateObject("Trigger");
    PositionTrigger& trigger = holder.AddComponent<PositionTrigger>();
    int fired = 0;

    explicit PositionFixture(const PositionCase& c) {
        trigger.originTransform = &origin.GetTransform();
        trigger.objectTransform = &watched.GetTransform();
        trigger.axisToCount = c.axes;
        trigger.triggerPositionDifference = c.threshold;
        trigger.greaterThan = c.greaterThan;
        watched.GetTransform().SetPosition(c.offset);
        trigger.OnTriggered.Subscribe(listener, [this] { ++fired; });
    }
};

/// A form of the type trigger for these tests: it remembers probes.
class ProbeTypeTrigger : public TypeTrigger<Probe> {};

// Both types are registered by the names that the scene text below uses for its components.
void Register(TypeRegistry& registry) {
    Probe::Register(registry);
    registry.Component<ProbeTypeTrigger>("ProbeTypeTrigger");
}

// Comparisons with NaN are false, so a NaN offset must not fire with greaterThan set or cleared.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
}  // namespace

TEST(PositionTrigger, CountsTheFirstAxisSetAndFiresAtTheThresholdEitherWay) {
    const PositionCase cases[] = {
        {{.x = true, .z = true}, {1, 0, 5}, {2, 0, 3}, true, false},  // z would fire, but x counts
        {{.x = true, .z = true}, {3, 0, 0}, {2, 0, 3}, true, true},
        {{.y = true, .z = true}, {0, -1, 9}, {0, -1, 0}, true, true},  // exactly at: fires
        {{.y = true}, {0, -1, 0}, {0, -1, 0}, false, true},
        {{.z = true}, {0, 0, -2}, {0, 0, -1}, false, true},
        {{.z = true}, {0, 0, 0}, {0, 0, -1}, false, false},
        {{}, {9, 9, 9}, {0, 0, 0}, true, false},  // no axis, no firing
        {{.x = true}, {NaN, 0, 0}, {0, 0, 0}, true, false},
        {{.x = true}, {NaN, 0, 0}, {0, 0, 0}, false, false},
    };
    // A fresh fixture per case keeps a trigger that has already fired from affecting the next one.
    for (const PositionCase& c : cases) {
        PositionFixture fixture(c);
        // Three frames rather than one: a trigger that wrongly repeated would count 3 where 1 is
        // expected.
        fixture.game.Frames(3);
        EXPECT_EQ(fixture.fired, c.fires ? 1 : 0) << "offset " << c.offset.x << " " << c.offset.y << " "
                                                  << c.offset.z << ", greater " << c.greaterThan;
    }
}

TEST(PositionTrigger, FiresOnceUnlessToldToRepeatAndCanSwitchItsObjectOff) {
    {
        PositionFixture once({{.x = true}, {5, 0, 0}, {1, 0, 0}, true, true});
        once.game.Frames(5);
        // A direct call after the first firing must add nothing either, so the count stays at 1.
        once.trigger.Trigger();
        EXPECT_EQ(once.fired, 1);
        EXPECT_TRUE(once.trigger.WasTriggered());
    }
    PositionFixture repeating({{.x = true}, {5, 0, 0}, {1, 0, 0}, true, true});
    repeating.trigger.triggerMultipleTimes = true;
    repeating.game.Frames(4);
    EXPECT_EQ(repeating.fired, 4) << "every frame in which the condition holds";
    // The object is switched off by the first of the next three frames, so the count goes from 4
    // to 5 and not to 7.
    repeating.trigger.disableOnTrigger = true;
    repeating.game.Frames(3);
    EXPECT_EQ(repeating.fired, 5);
    EXPECT_FALSE(repeating.holder.ActiveSelf());
}

namespace {
// The gate is a box of size 2 around the origin, and both spheres start 10 units away, well
// outside it. They differ in that Marked carries TriggersTriggers and Plain does not. Entry
// through the simple trigger pokes the listener, while exit through the type trigger adds 1.
const char* Gate = R"(
- name: Gate
  components:
    BoxCollider: {isTrigger: true, size: [2, 2, 2]}
    SimpleTrigger: {onTriggered: [{target: Listener, call: Probe.Poke}]}
    ProbeTypeTrigger: {onExit: [{target: Listener, call: Probe.Add, argument: 1}]}
- name: Listener
  components:
    Probe: {label: Listener}
- name: Marked
  position: [10, 0, 0]
  components:
    SphereCollider: {radius: 0.4}
    Rigidbody: {isKinematic: true}
    TriggersTriggers: {}
    Probe: {label: Marked}
- name: Plain
  position: [-10, 0, 0]
  components:
    SphereCollider: {radius: 0.4}
    Rigidbody: {isKinematic: true}
    Probe: {label: Plain}
)";

class ContactTriggersTest : public ::testing::Test {
protected:
    // The scene is built in the constructor body, when the game member is already initialised
    // although it is declared further down.
    ContactTriggersTest() { game.Build(Gate); }

    TestGame game{{}, Register};

    SceneObject& Find(const char* name) { return *World::Current().Find(name); }
    // Places the object on the x axis and runs three frames, so callers can check the effects of
    // the contact as soon as this returns.
    void Move(const char* name, float x) {
        Find(name).GetTransform().SetPosition({x, 0, 0});
        game.Frames(3);
    }
    // Matches whole journal lines, so an argument is part of the text to look for, as in
    // "Listener.Add 1".
    int Count(const std::string& line) {
        return static_cast<int>(std::ranges::count(Probe::Journal(), line));
    }
};
}  // namespace

TEST_F(ContactTriggersTest, ASimpleTriggerFiresOnEveryEntryOfAMarkedColliderOnly) {
    // The journal is reached through a static call and not owned by the fixture, so earlier lines
    // are dropped before counting.
    Probe::Journal().clear();
    Move("Plain", 0);
    EXPECT_EQ(Count("Listener.Poke"), 0);
    for (int i = 0; i < 2; ++i) {
        Move("Marked", 0);
        Move("Marked", 10);
    }
    // Two round trips give two pokes: leaving adds none, and a second entry fires again.
    EXPECT_EQ(Count("Listener.Poke"), 2);

    Find("Gate").GetComponent<SimpleTrigger>()->disableOnTrigger = true;
    Move("Marked", 0);
    EXPECT_FALSE(Find("Gate").ActiveSelf());
}

TEST_F(ContactTriggersTest, ATypeTriggerRemembersTheLastEntryAndForgetsItOnlyWhenThatOneLeaves) {
    auto& trigger = *Find("Gate").GetComponent<ProbeTypeTrigger>();
    Lifetime listener;
    int entered = 0;
    trigger.OnEntered.Subscribe(listener, [&] { ++entered; });
    Probe::Journal().clear();

    Move("Plain", 0);
    Move("Marked", 0);
    // Both spheres count here, since the type trigger looks for a Probe and needs no marker.
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(trigger.GetInside(), Find("Marked").GetComponent<Probe>());
    Move("Plain", -10);
    EXPECT_EQ(trigger.GetInside(), Find("Marked").GetComponent<Probe>()) << "another one's exit is ignored";
    EXPECT_EQ(Count("Listener.Add 1"), 0);
    // Marked is the remembered entry, so its exit clears the memory and makes the one onExit call;
    // the earlier exit of Plain made none.
    Move("Marked", 10);
    EXPECT_EQ(trigger.GetInside(), nullptr);
    EXPECT_EQ(Count("Listener.Add 1"), 1);
}

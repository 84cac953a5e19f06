/*
 * Checks which objects hear that something entered or left a trigger zone, and how often.
 * TriggerLog components placed by the scenes append a line for each report to one shared list; a
 * test moves, switches or destroys something, steps frames, and compares what Take returns. Since
 * Take also empties the list, each comparison covers just the time since the one before.
 */
#include <gtest/gtest.h>

#include "engine/physics/character_motor.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/floor.h"
#include "support/test_game.h"

namespace {
/// Writes each trigger report it gets: "Object enter Other".
class TriggerLog : public Component {
public:
    // One list for all instances, because the scene loader creates the components and a test has
    // no chance to hand them its own. It outlives a single test, so the fixture has to clear it.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider& other) {
        // The first name is the listener's, the last that of the object holding the other
        // collider. With a collider on a child object this need not be the object that has the
        // body.
        Lines().push_back(Name() + " " + what + " " + other.Object().Name());
    }
};

void Register(TypeRegistry& registry) { registry.Component<TriggerLog>("TriggerLog"); }

/// A floor with a logging trigger zone over it, at a position and of a size given as "x, y, z".
std::string ZoneOnAFloor(const std::string& position, const std::string& size) {
    return FloorYaml(20) + "- name: Zone\n  position: [" + position +
           "]\n  components:\n    BoxCollider: {isTrigger: true, size: [" + size + "]}\n    TriggerLog: {}\n";
}

// A trigger zone, a kinematic body to move through it, and a plain static box beside it.
const char* Zone = R"(
- name: Zone
  components:
    BoxCollider: {isTrigger: true, size: [2, 2, 2]}
    TriggerLog: {}
- name: Visitor
  position: [5, 0, 0]
  components:
    SphereCollider: {radius: 0.5}
    Rigidbody: {isKinematic: true}
    TriggerLog: {}
- name: Post
  position: [0, 0, 0.5]
  components:
    BoxCollider: {size: [0.2, 0.2, 0.2]}
    TriggerLog: {}
)";

class TriggersTest : public ::testing::Test {
protected:
    // Runs after the game member has been constructed, so lines left by an earlier test and lines
    // written during start-up are both dropped.
    TriggersTest() { TriggerLog::Lines().clear(); }

    // Register makes the type name TriggerLog known to this game, so that the scenes can use it.
    TestGame game{{}, Register};

    std::vector<std::string> Take() { return std::exchange(TriggerLog::Lines(), {}); }
    SceneObject& Find(const char* name) { return *World::Current().Find(name); }
};
}  // namespace

TEST_F(TriggersTest, EnterAndExitReachBothSidesOnceAndStaticsDoNotMeet) {
    game.Build(Zone);
    game.Frames(2);
    EXPECT_TRUE(Take().empty()) << "a static box inside the zone is no visitor";

    Transform& visitor = Find("Visitor").GetTransform();
    // The visitor's ball now fills z from -1 to 0, inside the zone but clear of the Post, which
    // starts at 0.4.
    visitor.SetPosition({0, 0, -0.5f});
    // Three frames inside must still give a single entry on each side, not one per frame.
    game.Frames(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter Visitor", "Visitor enter Zone"}));
    visitor.SetPosition({5, 0, 0});
    game.Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone exit Visitor", "Visitor exit Zone"}));
}

TEST_F(TriggersTest, AColliderSwitchedOffOrDestroyedReportsNoExitAndComesBackAsAnEntry) {
    game.Build(Zone);
    Transform& visitor = Find("Visitor").GetTransform();
    visitor.SetPosition({0, 0, -0.5f});
    game.Frames(1);
    // Throws away the first entry so that the checks below see later reports alone.
    Take();

    auto* sphere = Find("Visitor").GetComponent<Collider>();
    sphere->SetEnabled(false);
    game.Frames(2);
    EXPECT_TRUE(Take().empty());
    sphere->SetEnabled(true);
    game.Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter Visitor", "Visitor enter Zone"}));

    // Switching off the zone's own object, or destroying the visitor, is silent too.
    Find("Zone").SetActive(false);
    game.Frames(1);
    Find("Zone").SetActive(true);
    game.Frames(1);
    // Covers both frames since the zone was switched off, so an exit reported in either would show
    // up here.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter Visitor", "Visitor enter Zone"}));
    Destroy(Find("Visitor"));
    game.Frames(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggersTest, ComponentsOnTheirWayOutOrSwitchedOffHearNothing) {
    game.Build(Zone);
    auto* zoneLog = Find("Zone").GetComponent<TriggerLog>();
    // Both listeners are silenced before the visitor moves in: one is on its way out, the other
    // switched off.
    Destroy(*Find("Visitor").GetComponent<TriggerLog>());
    zoneLog->SetEnabled(false);
    Find("Visitor").GetTransform().SetPosition({0, 0, -0.5f});
    game.Frames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggersTest, AFallingBodyAndAWalkingMotorAreVisitorsAndReportOnTheirBodysObject) {
    game.Build(ZoneOnAFloor("0, 1, 0", "2, 2, 2") + R"(
- name: Crate
  position: [0, 4, 0]
  components:
    Rigidbody: {}
    TriggerLog: {}
  children:
    - name: Crate shape
      components:
        BoxCollider: {size: [0.5, 0.5, 0.5]}
- name: Walker
  position: [4, 0, 0]
  components:
    CharacterMotor: {}
    TriggerLog: {}
)");
    // The zone spans y from 0 to 2 and the crate's underside starts at 3.75, so it has 1.75 m to
    // fall before it enters.
    game.Frames(60);
    // The zone is told of the collider, which belongs to the child, while the crate's own log
    // hears of the zone through the body on the parent.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter Crate shape", "Crate enter Zone"}));
    game.Frames(600);
    EXPECT_EQ(Take(), std::vector<std::string>{}) << "a body come to rest inside stays inside";

    auto* motor = Find("Walker").GetComponent<CharacterMotor>();
    motor->SetVelocity({-4, 0, 0});
    // 45 frames at 4 m/s are 3 m, which takes the walker from x = 4 to 1, the zone's edge.
    game.Frames(45);
    motor->SetVelocity({0, 0, 0});
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter Walker", "Walker enter Zone"}));
    motor->SetPosition({0, 0, 6});
    game.Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone exit Walker", "Walker exit Zone"}));
}

// A shape set off from its body's middle, as many are, makes Bullet treat the pair in another way.
TEST_F(TriggersTest, BodiesThatFallAsleepOnEachOtherInsideStayInside) {
    const auto offCentreBox = [](const std::string& name, const std::string& position) {
        return "- name: " + name + "\n  position: [" + position +
               "]\n  components:\n    BoxCollider: {size: [0.4, 0.5, 0.4], center: [0, 0.05, 0]}\n"
               "    Rigidbody: {}\n";
    };
    // Each box reaches from 0.2 below its origin to 0.3 above it. Stacked on the floor they fill 0
    // to 0.5 and 0.5 to 1, and the zone spans 0.025 to 0.875, so it holds part of both. The boxes
    // carry no log, hence the lines from the zone alone.
    game.Build(ZoneOnAFloor("0, 0.45, 0", "1.1, 0.85, 1.1") + offCentreBox("Lower", "0, 1, 0") +
               offCentreBox("Upper", "0.1, 2, 0"));
    game.Frames(60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter Lower", "Zone enter Upper"}));
    // Long enough for both to fall asleep; a sleeping pair must not be taken for one that has
    // parted.
    game.Frames(300);
    EXPECT_TRUE(Find("Lower").GetComponent<Rigidbody>()->IsResting());
    EXPECT_TRUE(Find("Upper").GetComponent<Rigidbody>()->IsResting()) << "both asleep";
    EXPECT_EQ(Take(), std::vector<std::string>{}) << "and still inside";
}

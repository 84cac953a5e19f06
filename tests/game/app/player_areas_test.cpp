/*
 * Checks how trigger areas keep track of the player and how a composite joins several of them into
 * one inside-or-outside state. The tests slide a kinematic player along the x axis, step frames so
 * that physics reports the contacts, and compare the list of contained players with the events
 * raised. Code events and calls wired in the scene go into one shared journal, so their order can
 * be compared too. An area announces its changes through OnUpdated, and a composite looks at its
 * areas again when one of them does.
 */
#include "game/app/player_areas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/probe.h"
#include "support/test_game.h"

namespace {
// Area A spans x from -2 to 2, area B from -5 to -1; the player is a small moving ball far to the right.
const char* TwoAreas = R"(
- name: Area A
  components:
    BoxCollider: {isTrigger: true, size: [4, 2, 2]}
    PlayerInAreaContainer: {}
- name: Area B
  position: [-3, 0, 0]
  components:
    BoxCollider: {isTrigger: true, size: [4, 2, 2]}
    PlayerInAreaContainer: {}
- name: Player
  position: [10, 0, 0]
  components:
    SphereCollider: {radius: 0.4}
    Rigidbody: {isKinematic: true}
    PlayerCollider: {}
- name: Listener
  components:
    Probe: {label: Listener}
)";

class PlayerAreasTest : public ::testing::Test {
protected:
    // The journal is static and keeps its lines from one test to the next, so each test starts by
    // emptying it.
    PlayerAreasTest() { Probe::Journal().clear(); }

    // Probe is a test component; its Register function is handed to the game so that scene text
    // can create one by name.
    TestGame game{{}, Probe::Register};
    // Declared after the game and therefore destroyed before it, which ends the subscriptions
    // while the areas still exist.
    Lifetime listener;

    SceneObject& Find(const char* name) { return *World::Current().Find(name); }
    PlayerInAreaContainer& Area(const char* name) {
        return *Find(name).GetComponent<PlayerInAreaContainer>();
    }
    PlayerCollider* Player() { return Find("Player").GetComponent<PlayerCollider>(); }
    void MovePlayerTo(float x) {
        Find("Player").GetTransform().SetPosition({x, 0, 0});
        // A new position has no effect on the areas until physics has run, so a few frames follow
        // each move.
        game.Frames(3);
    }
    /// The wired calls and code events noted since the last look.
    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        // The exchange takes the journal and leaves an empty one, so each call returns just what
        // is new. The Probe's own creation and frame lines are dropped, since they would bury the
        // few that matter.
        for (const std::string& line : std::exchange(Probe::Journal(), {}))
            if (!line.ends_with("OnFrame") && !line.ends_with("OnLateFrame") &&
                !line.ends_with("OnFirstFrame") && !line.ends_with("OnCreate") && !line.ends_with("OnEnable"))
                heard.push_back(line);
        return heard;
    }
    // Writes the code events to the journal the Probe uses, which makes visible that "entered"
    // comes before the wired "Listener.Poke".
    void NoteEvents(PlayerCompositeTrigger& trigger) {
        trigger.OnEnteredEvent.Subscribe(listener, [] { Probe::Journal().push_back("entered"); });
        trigger.OnExitEvent.Subscribe(listener, [] { Probe::Journal().push_back("exit"); });
    }
};

// Wires a call with no argument to entering and one with the argument 0 to leaving, so the two can
// be told apart in the journal.
const char* CompositeOverBoth = R"(
- name: Composite
  components:
    PlayerCompositeTrigger:
      target: Player
      containers: [Area A, Area B]
      onEntered: [{target: Listener, call: Probe.Poke}]
      onExit: [{target: Listener, call: Probe.Add, argument: 0}]
)";
}  // namespace

TEST_F(PlayerAreasTest, AnObjectWithTwoCollidersIsListedOnceUntilItsLastColliderLeaves) {
    game.Build(R"(
- name: Area
  components:
    BoxCollider: {isTrigger: true, size: [4, 2, 2]}
    PlayerInAreaContainer: {}
    ShowIfPlayerInArea: {playerInAreaContainer: Area, showTargets: [Sign]}
- name: Sign
- name: Player
  position: [10, 0, 0]
  components:
    SphereCollider: {radius: 0.5}
    BoxCollider: {center: [2, 0, 0], size: [1, 1, 1]}
    Rigidbody: {isKinematic: true}
    PlayerCollider: {}
)");
    auto& area = Area("Area");
    int updates = 0;
    area.OnUpdated.Subscribe(listener, [&] { ++updates; });
    game.Frames(1);
    EXPECT_FALSE(Find("Sign").ActiveSelf()) << "hidden while the player is away";

    // The area spans x from -2 to 2. The ball covers -2 to -1 and the box, set 2 to the right,
    // covers 0 to 1: two contacts, but one entry and one update.
    MovePlayerTo(-1.5f);  // both colliders inside
    EXPECT_EQ(area.ContainedObjects(), std::vector<PlayerCollider*>{Player()});
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(Find("Sign").ActiveSelf());
    // Here the ball covers -4 to -3 and the box -2 to -1, so one collider still holds the player
    // in the area. Neither this move nor the way back may raise an update.
    MovePlayerTo(-3.5f);  // the ball is out, the box is still in
    MovePlayerTo(-1.5f);
    EXPECT_EQ(area.ContainedObjects(), std::vector<PlayerCollider*>{Player()});
    EXPECT_EQ(updates, 1);

    // A collider switched off inside reports no exit; the other one's leaving still takes the player out.
    auto* box = Find("Player").GetComponent<BoxCollider>();
    // The box is inside when it is switched off. A plain count of entries and exits would now stay
    // one too high and keep the player in the area for good.
    box->SetEnabled(false);
    MovePlayerTo(-3.5f);
    EXPECT_FALSE(area.GetContainsAnything());
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(Find("Sign").ActiveSelf());
    // At -3.5 the box lies inside again, so switching it on brings the player back as update 3,
    // and the move to -6 makes update 4.
    box->SetEnabled(true);
    game.Frames(3);
    EXPECT_TRUE(area.Contains(Player()));
    MovePlayerTo(-6);
    EXPECT_FALSE(area.GetContainsAnything());
    EXPECT_EQ(updates, 4);
}

TEST_F(PlayerAreasTest, ACompositeStaysInsideWhileAnyAreaHoldsThePlayerAndHearsAnAreaSwitchedOff) {
    game.Build(TwoAreas);
    game.Build(CompositeOverBoth);
    auto& composite = *Find("Composite").GetComponent<PlayerCompositeTrigger>();
    // Subscribed before the first frame, so a wrong announcement at the first evaluation would be
    // heard.
    NoteEvents(composite);
    game.Frames(2);
    EXPECT_TRUE(Heard().empty()) << "a player that starts outside is not announced";

    // The ball covers -1.9 to -1.1, within both A and B. Both areas report it, yet the composite
    // announces a single entry.
    MovePlayerTo(-1.5f);  // in both
    EXPECT_EQ(Heard(), (std::vector<std::string>{"entered", "Listener.Poke"}));
    MovePlayerTo(-4);  // out of A, still in B
    EXPECT_TRUE(composite.IsInside());
    EXPECT_TRUE(Heard().empty());

    int updates = 0;
    Area("Area B").OnUpdated.Subscribe(listener, [&] { ++updates; });
    // No frame is stepped from here to the checks: switching an area off empties it, raises its
    // update and lets the composite announce the exit, all within this call.
    Area("Area B").SetEnabled(false);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Area("Area B").Contains(Player()));
    EXPECT_FALSE(composite.IsInside());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"exit", "Listener.Add 0"}));
}

TEST_F(PlayerAreasTest, TheFirstEvaluationFollowsItsSwitchesAndCanTakeThePublishedPlayer) {
    game.Build(TwoAreas);
    // The player is placed before the composites exist, so their first evaluation meets a player
    // who is already inside A.
    MovePlayerTo(1);  // in A only
    PublishedPlayerCollider() = Player();
    game.Build(R"(
- name: Announces outside
  components:
    PlayerCompositeTrigger: {target: Player, containers: [Area B], updateIfStateTheSameAtStart: true}
- name: Quiet
  components:
    PlayerCompositeTrigger: {target: Player, containers: [Area A], dontUpdateOnStart: true}
- name: Published
  components:
    PlayerCompositeTrigger: {containers: [Area A], setFromPlayerInstance: true}
- name: No target
  components:
    PlayerCompositeTrigger: {containers: [Area A]}
)");
    auto trigger = [&](const char* name) -> PlayerCompositeTrigger& {
        return *Find(name).GetComponent<PlayerCompositeTrigger>();
    };
    for (const char* name : {"Announces outside", "Quiet", "Published", "No target"})
        NoteEvents(trigger(name));
    game.Frames(1);
    // "Announces outside" reports an exit although nothing changed, and "Published" reports its
    // entry. The other two stay silent: one skips the first evaluation, and one has no player to
    // look for.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"exit", "entered"}));
    EXPECT_FALSE(trigger("Quiet").IsInside()) << "not evaluated until an area changes";
    EXPECT_TRUE(trigger("Published").IsInside());
    EXPECT_FALSE(trigger("No target").IsInside());

    MovePlayerTo(10);  // A lets go and every composite over it looks again
    EXPECT_FALSE(trigger("Published").IsInside());
    // Just "Published" had been inside. "Quiet" now evaluates for the first time, finds the player
    // outside as its state already says, and announces nothing.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"exit"}));
}

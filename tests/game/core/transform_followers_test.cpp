/*
 * Checks components that copy a position, a rotation or just a yaw from one transform to another
 * each frame, plus an offset. Build places a leader, a follower and a third object, Rig, that
 * carries the component, so the component moves neither itself nor the leader. A test moves the
 * leader, runs frames and compares the follower's placement.
 */
#include "game/core/transform_followers.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
Transform& Placed(const char* name) { return World::Current().Find(name)->GetTransform(); }

template <typename Follower>
Follower& FollowerOn(const char* name) {
    return *World::Current().Find(name)->GetComponent<Follower>();
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    // The tolerance absorbs float rounding, which angles pick up when they are set and read back.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "component " << i;
}

class FollowerTest : public ::testing::Test {
protected:
    /// A leader at (1, 0, 0) turned 30 degrees, a follower at (1, 2, 3), and one follower component.
    void Build(const std::string& follower) {
        game.Build(R"(
- {name: Leader, position: [1, 0, 0], rotation: [0, 30, 0]}
- {name: Follower, position: [1, 2, 3], rotation: [0, 40, 0]}
- name: Rig
  components:
    )" + follower + "\n");
    }
    TestGame game;
};
}  // namespace

TEST_F(FollowerTest, APositionFollowerKeepsTheOffsetItFoundAndStopsWhenSwitchedOff) {
    Build(
        "PositionFollower: {followingTransform: Follower, followedTransform: Leader, autoOffsetOnStart: "
        "true, "
        "isFollowing: true}");
    // The first frame takes the offset from the starting places: (1, 2, 3) less (1, 0, 0) is (0,
    // 2, 3). With the leader at (5, 5, 5) the follower belongs at (5, 7, 8).
    game.Frames(1);
    Placed("Leader").SetPosition({5, 5, 5});
    game.Frames(1);
    ExpectNear(Placed("Follower").Position(), {5, 7, 8});

    auto& follower = FollowerOn<PositionFollower>("Rig");
    // A follower is also a switch, and here it serves as its own client. The offset outlasts the
    // pause: after Enable the leader's (0, 0, 0) gives (0, 2, 3).
    follower.Disable(follower);
    Placed("Leader").SetPosition({0, 0, 0});
    game.Frames(2);
    ExpectNear(Placed("Follower").Position(), {5, 7, 8});
    follower.Enable(follower);
    game.Frames(1);
    ExpectNear(Placed("Follower").Position(), {0, 2, 3});
}

TEST_F(FollowerTest, ARotationFollowerAddsItsOffsetToAllThreeAngles) {
    Build(
        "RotationFollower: {followingTransform: Follower, followedTransform: Leader, followOffset: [10, 5, "
        "0], "
        "isFollowing: true}");
    game.Frames(1);
    // The offset (10, 5, 0) plus the leader's (0, 30, 0); the follower's own starting yaw of 40
    // plays no part.
    ExpectNear(Placed("Follower").EulerAngles(), {10, 35, 0});
}

TEST_F(FollowerTest, AYawFollowerTakesOnlyTheYawWhateverThePitchAndRoll) {
    Build(
        "RotationYFollower: {followingTransform: Follower, followedTransform: Leader, followOffset: [10, 90, "
        "0], "
        "isFollowing: true}");
    Placed("Leader").SetEulerAngles({25, 30, 15});
    game.Frames(1);
    // Yaw is the leader's 30 plus 90. Pitch and roll are the offset's 10 and 0, with nothing of
    // the leader's 25 and 15.
    ExpectNear(Placed("Follower").EulerAngles(), {10, 120, 0});
}

TEST_F(FollowerTest, DoesNotMoveUnlessFollowingIsSetInContent) {
    Build("PositionFollower: {followingTransform: Follower, followedTransform: Leader}");
    game.Frames(2);
    ExpectNear(Placed("Follower").Position(), {1, 2, 3});
}

TEST_F(FollowerTest, AMissingTransformWarnsOnceAndNeverFollowsAgain) {
    LogCapture log;
    Build("PositionFollower: {followingTransform: Follower, isFollowing: true}");
    game.Frames(3);
    EXPECT_EQ(
        log.At(LogLevel::Warning),
        std::vector<std::string>{"Rig (PositionFollower): Object follower script has unassigned fields!"});
    auto& follower = FollowerOn<PositionFollower>("Rig");
    EXPECT_FALSE(follower.isFollowing);
    // Filling the missing field later does not revive the follower, since the failed check has
    // cleared isFollowing.
    follower.followedTransform = &Placed("Leader");
    game.Frames(1);
    ExpectNear(Placed("Follower").Position(), {1, 2, 3});
}

TEST_F(FollowerTest, KeepsItsLastPlacementWhenTheLeaderIsDestroyed) {
    Build("PositionFollower: {followingTransform: Follower, followedTransform: Leader, isFollowing: true}");
    // With no offset the follower lands on the leader at (1, 0, 0), and it stays there when the
    // leader is gone.
    game.Frames(1);
    Destroy(*World::Current().Find("Leader"));
    game.Frames(2);
    ExpectNear(Placed("Follower").Position(), {1, 0, 0});
}

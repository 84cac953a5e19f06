/*
 * Moves or turns one transform after another on each frame, while the switch is on, isFollowing is
 * set and both transforms are present. The first frame settles the switch, checks the references
 * and may measure the offset; the subclasses supply how to measure and how to apply it.
 */
#include "game/core/transform_followers.h"

#include "engine/base/log.h"

void TransformFollower::Describe(Type<TransformFollower>& type) {
    type.Inherit<AToggleableEnabled>()
        .Field("followingTransform", &TransformFollower::followingTransform)
        .Field("followedTransform", &TransformFollower::followedTransform)
        .Field("autoOffsetOnStart", &TransformFollower::autoOffsetOnStart)
        .Field("followOffset", &TransformFollower::followOffset)
        .Field("isFollowing", &TransformFollower::isFollowing);
}

void TransformFollower::OnFirstFrame() {
    AToggleableEnabled::OnFirstFrame();
    if (!followedTransform || !followingTransform) {
        // Clearing the flag keeps OnFrame idle even if both references are assigned later, until
        // isFollowing is set again.
        isFollowing = false;
        Log::Warning("{}: Object follower script has unassigned fields!", Component::Describe());
        return;
    }
    if (autoOffsetOnStart) SetAutoOffset();
}

void TransformFollower::OnFrame() {
    // Either side may be destroyed later; the follower then keeps its last placement.
    if (IsEnabled() && isFollowing && followedTransform && followingTransform) FollowTarget();
}

void PositionFollower::SetAutoOffset() {
    // Followed at x = 2 and following at x = 5 give offset 3; when the followed one reaches 4,
    // FollowTarget places the other at 7.
    followOffset = followingTransform->Position() - followedTransform->Position();
}

void PositionFollower::FollowTarget() {
    followingTransform->SetPosition(followedTransform->Position() + followOffset);
}

void RotationFollower::SetAutoOffset() {
    followOffset = followingTransform->EulerAngles() - followedTransform->EulerAngles();
}

void RotationFollower::FollowTarget() {
    followingTransform->SetEulerAngles(followedTransform->EulerAngles() + followOffset);
}

void RotationYFollower::FollowTarget() {
    // A followed yaw of 90 with offset (0, 10, 0) gives (0, 100, 0), whatever the followed pitch
    // and roll.
    followingTransform->SetEulerAngles(
        {followOffset.x, followedTransform->EulerAngles().y + followOffset.y, followOffset.z});
}

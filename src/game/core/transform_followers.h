#pragma once

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "game/core/toggleable.h"

/// Makes one transform follow another with a fixed offset, each frame while the switch is on.
class TransformFollower : public AToggleableEnabled {
public:
    Ref<Transform> followingTransform;  ///< The one that moves.
    Ref<Transform> followedTransform;
    bool autoOffsetOnStart = false;  ///< Takes the offset from the placement before the first frame.
    Vector3 followOffset{0};
    bool isFollowing = false;

    static void Describe(Type<TransformFollower>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

    virtual void SetAutoOffset() = 0;
    virtual void FollowTarget() = 0;
};

/// Follows the world position.
class PositionFollower : public TransformFollower {
public:
    static void Describe(Type<PositionFollower>& type) { type.Inherit<TransformFollower>(); }

protected:
    void SetAutoOffset() override;
    void FollowTarget() override;
};

/// Follows the world rotation, as Euler angles plus the offset.
class RotationFollower : public TransformFollower {
public:
    static void Describe(Type<RotationFollower>& type) { type.Inherit<TransformFollower>(); }

protected:
    void SetAutoOffset() override;
    void FollowTarget() override;
};

/// Follows only the yaw; pitch and roll are the offset's own.
class RotationYFollower : public RotationFollower {
public:
    static void Describe(Type<RotationYFollower>& type) { type.Inherit<TransformFollower>(); }

protected:
    void FollowTarget() override;
};

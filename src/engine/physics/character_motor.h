#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class Collider;
class CapsuleCollider;
struct QueryFilter;
struct QueryShape;

/// Whether a surface the motor touched is ground to stand on, and which way that ground faces.
struct HitStabilityReport {
    bool IsStable = false;
    Vector3 GroundNormal{0, 1, 0};
};

/// A surface the motor met: what, where, and facing which way.
struct MotorHit {
    const Collider& collider;
    Vector3 normal;
    Vector3 point;
};

/// A component that steers a motor from inside its physics step: the motor asks it, in this order, before
/// the step, after it found its ground, for the rotation and the velocity to move with, and after the move;
/// and, for each collider it meets, whether to collide with it. It hears of what the motor meets: each
/// surface, with a say over whether it is ground to stand on; what the move runs into; the ground found
/// below; and what the capsule was found sunk into and pushed out of. The pose it reads from the motor
/// meanwhile is the one the step is working on.
class ICharacterController : public Component {
public:
    virtual void BeforeCharacterUpdate(float /*seconds*/) {}
    virtual void PostGroundingUpdate(float /*seconds*/) {}
    virtual void UpdateRotation(Quaternion& rotation, float seconds) = 0;
    virtual void UpdateVelocity(Vector3& velocity, float seconds) = 0;
    virtual void AfterCharacterUpdate(float /*seconds*/) {}
    virtual bool IsColliderValidForCollisions(const Collider& /*collider*/) { return true; }
    /// The motor's judgement of a surface, which the controller may overrule.
    virtual void ProcessHitStabilityReport(const MotorHit& /*hit*/, HitStabilityReport& /*report*/) {}
    /// The move ran into this surface and slides along it, or stands on it.
    virtual void OnMovementHit(const MotorHit& /*hit*/, const HitStabilityReport& /*report*/) {}
    /// A surface that the search for ground below meets at the end of the step, walkable or not.
    virtual void OnGroundHit(const MotorHit& /*hit*/, const HitStabilityReport& /*report*/) {}
    /// The capsule was found sunk into this collider at the start of the step, and is pushed out.
    virtual void OnDiscreteCollisionDetected(const Collider& /*collider*/) {}
};

/// Walks a capsule through the scene in the physics step: it slides along walls, climbs steps, keeps
/// to walkable ground going down, rides moving platforms and never passes through a wall. The game
/// sets the velocity each step (gravity and jumps included; the motor adds none) and reads the ground.
/// The capsule is the CapsuleCollider on the same object (one is added if there is none); the
/// object's position is the motor's, and the transform shows it interpolated between steps.
class CharacterMotor final : public Component {
public:
    float maxWalkableSlope = 50;      ///< Degrees; steeper ground is a wall that the character slides down.
    float stepHeight = 0.35f;         ///< The highest step it climbs without a jump.
    float groundSnapDistance = 0.5f;  ///< How far down it keeps to the ground while walking.
    LayerMask collisionLayers;        ///< The layers it collides with.
    bool ridePlatforms = true;
    bool interpolate = true;

    /// Raised after each move, with the step's seconds.
    Event<float> OnMoved;

    static void Describe(Type<CharacterMotor>& type);

    Vector3 Velocity() const { return _velocity; }
    /// The velocity for the next steps; a component toward the sky lifts the motor off the ground.
    void SetVelocity(const Vector3& velocity);
    Vector3 Position() const { return _position; }
    /// Puts the motor there at once, without a sweep and without interpolation.
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const { return _rotation; }
    void SetRotation(const Quaternion& rotation);
    Vector3 Up() const { return _rotation * Maths::Up; }
    Vector3 Forward() const { return _rotation * Maths::Forward; }

    /// Standing on walkable ground.
    bool IsGrounded() const { return _grounded; }
    /// Touching ground below, walkable or not.
    bool TouchesGround() const { return _foundGround; }
    Vector3 GroundNormal() const { return _groundNormal; }
    Collider* GroundCollider() const { return _groundCollider.Get(); }
    /// Stays off the ground for this long, so that a jump is not pulled back down.
    void LeaveGround(float seconds = 0.1f) { _ungroundTime = seconds; }
    /// The direction along a surface that keeps the heading of `direction` as seen from above.
    Vector3 AlongSurface(const Vector3& direction, const Vector3& surfaceNormal) const;

    /// The capsule it walks, or null once that collider is destroyed.
    CapsuleCollider* Capsule() const { return _capsule.Get(); }
    float Radius() const;
    /// Changes the capsule: radius, height from end to end, and its centre's height above the position.
    void SetCapsule(float radius, float height, float centerHeight);
    /// The solid colliders that the capsule overlaps where it stands, triggers left out, as many as
    /// `colliders` holds; returns how many it wrote.
    int OverlapCapsule(std::span<Collider*> colliders) const;
    /// The component asked for rotation and velocity in each step while it is active and enabled; null
    /// leaves them to whoever sets them.
    void SetController(ICharacterController* controller) { _controller = controller; }
    /// Inside a step, for a controller: moves the pose that the rest of the step goes on from.
    void SetTransientPosition(const Vector3& position);

    /// One physics step; the physics world calls it.
    void Step(float seconds);
    /// Shows the pose `fraction` of the way from the last step's start to its end.
    void Interpolate(float fraction);
    /// Takes in a transform that code moved since the motor last placed it.
    void SyncTransform();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Ground {
        bool walkable = false;
        Vector3 normal{0};
    };

    QueryFilter Filter(bool onlyApproaching, const Collider* ignore = nullptr) const;
    QueryShape Shape() const;
    Vector3 CapsuleCenter(const Vector3& position) const;
    std::optional<RaycastHit> Sweep(const Vector3& from, const Vector3& movement,
                                    const Collider* ignore = nullptr) const;
    /// Whether the surface is ground, as the controller has the last word on it.
    Ground Classify(const RaycastHit& hit) const;
    Ground ClassifyByShape(const RaycastHit& hit) const;
    /// Tells the controller, if any, of a surface met.
    void Report(void (ICharacterController::*report)(const MotorHit&, const HitStabilityReport&),
                const RaycastHit& hit, const Ground& ground) const;
    bool IsWalkable(const Vector3& normal) const;
    bool IsLow(const Vector3& position, const Vector3& point) const;
    void RidePlatform(float seconds);
    void ResolveOverlaps();
    /// Moves as far as it can and slides along what it meets. A walking motor climbs steps and takes
    /// walls as upright; a carried one leaves its velocity alone and passes through what carries it.
    Vector3 MoveAndSlide(Vector3 position, Vector3 movement, bool walking, const Collider* carrier);
    bool TryStepUp(Vector3& position, const Vector3& horizontal);
    void Land(const RaycastHit& hit, const Ground& ground);
    void ProbeGround(bool snap);
    void WriteTransform(const Vector3& position, const Quaternion& rotation);
    /// The controller to ask in this step, if any.
    ICharacterController* ActiveController() const;

    Ref<CapsuleCollider> _capsule;
    Ref<ICharacterController> _controller;
    Vector3 _velocity{0};
    Vector3 _position{0};
    Quaternion _rotation = glm::identity<Quaternion>();
    Vector3 _previousPosition{0};
    Quaternion _previousRotation = glm::identity<Quaternion>();
    Vector3 _seenPosition{0};  // the transform's pose as the motor last wrote or read it
    Quaternion _seenRotation = glm::identity<Quaternion>();
    bool _grounded = false;
    bool _foundGround = false;
    bool _landed = false;                 // met walkable ground during this step's move
    std::vector<Vector3> _touchingWalls;  // normals of the upright surfaces touched before the move
    std::vector<Penetration> _contacts;   // kept between steps, so that finding them allocates nothing
    Vector3 _groundNormal = Maths::Up;
    Ref<Collider> _groundCollider;
    std::optional<std::pair<Vector3, Quaternion>> _platformPose;  // the ground's pose after the last step
    Vector3 _platformVelocity{0};
    float _ungroundTime = 0;
};

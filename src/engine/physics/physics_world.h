#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/physics/physics.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;
struct btCollisionObjectWrapper;
class Collider;
class Rigidbody;
class CharacterMotor;

/// A shape for the world's sweeps and overlap tests: a ball or an upright capsule (along its rotation's
/// y axis, `height` from end to end).
struct QueryShape {
    enum class Kind { Sphere, Capsule };
    Kind kind = Kind::Sphere;
    float radius = 0.5f;
    float height = 2;
};

/// Which colliders a query of the world meets.
struct QueryFilter {
    LayerMask layers;
    bool triggers = true;
    /// Colliders for which this answers false are passed by.
    std::function<bool(const Collider&)> accept;
    /// A sweep meets only surfaces that it moves into, not ones it is leaving.
    bool onlyApproaching = false;
};

/// How deep a shape sinks into a collider, and the way out of it.
struct Penetration {
    Collider* collider = nullptr;
    Vector3 normal{0};  ///< Points out of the collider, toward the shape.
    float depth = 0;
};

/// Bullet's world behind the scene: colliders, bodies and motors in it, the physics step, trigger
/// reports and the poses interpolated for drawing. The engine steps it; components join and leave it.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();

    /// One physics step: transforms moved by code, kinematic bodies, motors, bodies, then triggers.
    void Step(float seconds);
    /// Puts bodies and motors between their last two steps, `fraction` of the way, for drawing.
    void Interpolate(float fraction);
    /// Takes in transforms that code moved.
    void CatchUpWithTransforms();

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity);

    // Queries, in world space; directions are of unit length.
    std::optional<RaycastHit> CastRay(const Vector3& origin, const Vector3& direction, float distance,
                                      const QueryFilter& filter) const;
    std::optional<RaycastHit> CastShape(const QueryShape& shape, const Vector3& position,
                                        const Quaternion& rotation, const Vector3& direction, float distance,
                                        const QueryFilter& filter) const;
    /// Every collider the sweep meets, each at its nearest, in no order, as many as `hits` holds;
    /// returns how many it wrote. The room is the caller's, kept from frame to frame.
    int CastShapeAll(const QueryShape& shape, const Vector3& position, const Quaternion& rotation,
                     const Vector3& direction, float distance, const QueryFilter& filter,
                     std::span<RaycastHit> hits) const;
    std::vector<Collider*> Overlap(const QueryShape& shape, const Vector3& position,
                                   const Quaternion& rotation, const QueryFilter& filter) const;
    std::vector<Penetration> Penetrations(const QueryShape& shape, const Vector3& position,
                                          const Quaternion& rotation, const QueryFilter& filter) const;
    /// The same into a list the caller keeps, for queries made every step.
    void Penetrations(const QueryShape& shape, const Vector3& position, const Quaternion& rotation,
                      const QueryFilter& filter, std::vector<Penetration>& found) const;

    // Joining and leaving, for the components.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Rebuilds a collider that changed its shape, its trigger flag or its motor.
    void Refresh(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(CharacterMotor& motor);
    void Remove(CharacterMotor& motor);
    /// Moves a motor's capsule to where the motor now stands.
    void PlaceCapsule(Collider& capsule, const Vector3& position, const Quaternion& rotation, bool teleport);
    /// Where the world has a collider now; a part of a body moves with the body's last step.
    std::pair<Vector3, Quaternion> PoseOf(const Collider& collider) const;
    bool IsResting(const Rigidbody& body) const;
    void Wake(Rigidbody& body);

    /// The collider behind a collision object and, for a body, the index of its part.
    static Collider* ColliderOf(const btCollisionObject* object, int part);
    /// The collider behind one side of a contact.
    static Collider* ColliderOf(const btCollisionObjectWrapper* side, int part);
    btDiscreteDynamicsWorld& Dynamics() const;
    /// Whether a query that meets this collider should count it.
    static bool Passes(const Collider& collider, const QueryFilter& filter);

private:
    struct Bullet;
    struct TriggerPair {
        Ref<Collider> a;
        Ref<Collider> b;
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    // A collision object's user index says what it is: a still collider's own, a moving collider's own
    // (on a body, or a motor's capsule), or a moving body's, whose compound holds its colliders.
    static constexpr int ColliderTag = 1;
    static constexpr int MovingColliderTag = 3;
    static constexpr int BodyTag = 2;
    static bool IsColliderObject(int tag) { return tag == ColliderTag || tag == MovingColliderTag; }

    void Reassign(const std::vector<Collider*>& colliders);
    void AddStandalone(Collider& collider);
    void RemoveStandalone(Collider& collider);
    void Place(Collider& collider, const Vector3& position, const Quaternion& rotation, bool teleport);
    void SyncCollider(Collider& collider);
    void Rebuild(Rigidbody& body);
    void Reattach(SceneObject& root);
    void BuildCompound(Rigidbody& body);
    /// Puts the body's colliders into its compound; whether it has any.
    bool AddParts(Rigidbody& body);
    static void MakeRigidBody(Rigidbody& body);
    void ApplySettings(Rigidbody& body);
    void ApplyDynamics(Rigidbody& body);
    void SyncBody(Rigidbody& body, bool inStep);
    void MoveFollowers(Rigidbody& body, bool teleport);
    void ReadBack(Rigidbody& body);
    void Sync(bool inStep);
    void ReportTriggers();
    void Report(const TriggerPair& pair, bool enter);
    void ForgetPairs(const Collider& collider);
    static bool CountsAsBody(const Collider& collider);
    /// Whether `other` is on the object of the motor whose capsule this is, or below it.
    static bool IsPartOfMotor(const Collider& capsule, const Collider& other);
    static Rigidbody* FindBody(const Collider& collider);

    std::unique_ptr<Bullet> _bullet;
    Vector3 _gravity{0, -9.81f, 0};
    float _stepSeconds = 1.f / 60.f;
    std::vector<Collider*> _colliders;  // in the world, in order of joining
    std::vector<Rigidbody*> _bodies;
    std::vector<CharacterMotor*> _motors;
    // Copies of the lists above for walks that may change them, kept so that a step allocates nothing.
    std::vector<Collider*> _collidersWalked;
    std::vector<Rigidbody*> _bodiesWalked;
    std::vector<CharacterMotor*> _motorsWalked;
    std::vector<CharacterMotor*> _motorsStepped;  // apart, as a motor's step may sync the world
    std::map<PairKey, TriggerPair> _pairs;
    std::uint64_t _lastSerial = 0;
    int _joinedSinceTidy = 0;
};

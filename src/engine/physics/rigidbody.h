#pragma once

#include <memory>
#include <optional>

#include "engine/base/maths.h"
#include "engine/physics/physics_state.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// How AddForce reads its vector: a force over the next physics step, or an impulse or a change of
/// velocity at once.
enum class ForceKind { Force, Impulse, VelocityChange };

/// Moves its object, with the colliders on it and below it, as a body. A kinematic body goes where
/// code puts it and pushes the others. The transform shows the pose interpolated between physics
/// steps; the fields are read again at each step, so code may change them at any time.
class Rigidbody final : public Component {
public:
    float mass = 1;
    float drag = 0;  ///< Slows the body: each second, velocity shrinks by 1 / (1 + drag).
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool interpolate = true;

    ~Rigidbody() override;
    static void Describe(Type<Rigidbody>& type);

    /// Metres a second.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity);
    /// Radians a second about each axis.
    void SetAngularVelocity(const Vector3& velocity);
    void AddForce(const Vector3& force, ForceKind mode = ForceKind::Force);

    /// The pose of the last physics step, which the transform approaches by interpolation.
    Vector3 Position() const { return _current.position; }
    Quaternion Rotation() const { return _current.rotation; }
    /// For a kinematic body: goes there in the next physics step, pushing what is in the way.
    void MoveTo(const Vector3& position);
    void TurnTo(const Quaternion& rotation);
    bool IsResting() const;
    void Wake();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    struct Pose {
        Vector3 position{0};
        Quaternion rotation = glm::identity<Quaternion>();
    };

    std::unique_ptr<BodyState, PhysicsStateDeleter> _state;
    Vector3 _velocity{0};
    Vector3 _angularVelocity{0};
    Vector3 _force{0};  // acceleration to apply over the next step
    bool _velocityChanged = false;
    std::optional<Vector3> _movePosition;
    std::optional<Quaternion> _moveRotation;
    Pose _previous;
    Pose _current;
};

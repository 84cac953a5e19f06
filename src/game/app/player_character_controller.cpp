/*
 * Turns player or AI input into the rotation and velocity of a character motor. SetInputs stores
 * move and look vectors and latches jump and crouch requests; the update methods consume them
 * later. UpdateVelocity settles ground or air movement first, then a jump, then velocity added
 * from outside. AfterCharacterUpdate has to follow it, since it reads whether that step jumped,
 * renews or expires jump permission and finishes standing up. Much of this works in the Default
 * state alone.
 */
#include "game/app/player_character_controller.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/scene/transform.h"
#include "game/app/motion_smoothing.h"

namespace {
using MotionSmoothing::Factor;

/// A rotation applied to a vector; a rotation of all zeros is no rotation at all and gives nothing.
Vector3 Rotated(const Quaternion& rotation, const Vector3& vector) {
    const float length = glm::length(rotation);
    // Dividing by the length keeps a rotation that is not of unit length from scaling the vector.
    return length < Maths::Epsilon ? Vector3(0) : (rotation / length) * vector;
}

// A nearly vertical direction has almost no cross product with Up, so Right takes over as the
// helper axis.
Vector3 AnyPerpendicular(const Vector3& direction) {
    const Vector3 axis = glm::cross(direction, Maths::Up);
    return Maths::NormalizedOrZero(glm::length(axis) > 1e-3f ? axis : glm::cross(direction, Maths::Right));
}

/// Turns one direction toward another along the arc between them, and blends their lengths.
Vector3 Slerp(const Vector3& from, const Vector3& to, float t) {
    t = Maths::Clamp01(t);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A vector without length has no direction to turn, so the two are blended in a straight line.
    if (fromLength < Maths::Epsilon || toLength < Maths::Epsilon) return glm::mix(from, to, t);
    const Vector3 a = from / fromLength;
    const Vector3 b = to / toLength;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f));
    const Vector3 axis = glm::cross(a, b);
    Vector3 direction;
    // Nearly equal directions need no turn. Opposite ones have a vanishing cross product that
    // cannot be normalized, so any perpendicular axis serves for the half turn.
    if (angle < 1e-5f)
        direction = b;
    else if (glm::length(axis) < 1e-6f)
        direction = glm::angleAxis(angle * t, AnyPerpendicular(a)) * a;
    else
        direction = glm::angleAxis(angle * t, glm::normalize(axis)) * a;
    // Length is blended apart from direction: lengths 1 and 3 at t 0.5 give 2.
    return direction * glm::mix(fromLength, toLength, t);
}

/// The smallest rotation that takes one direction to another.
Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Maths::NormalizedOrZero(from);
    const Vector3 b = Maths::NormalizedOrZero(to);
    // A zero vector on either side means no turn, which lets callers pass a target that has
    // vanished.
    if (a == Vector3(0) || b == Vector3(0)) return glm::identity<Quaternion>();
    const float cosine = glm::dot(a, b);
    // Tiny turns count too: a smoothed turn of a fraction of a degree a step still gets there.
    if (cosine < -1 + 1e-6f) return glm::angleAxis(glm::pi<float>(), AnyPerpendicular(a));
    const Vector3 axis = glm::cross(a, b);
    // This is twice the cosine of half the angle, which gives the quaternion without trigonometry.
    // For 90 degrees s is about 1.414, so w is 0.707 and the axis part has length 0.707. Near a
    // half turn s approaches zero, hence the separate case above.
    const float s = std::sqrt((1 + cosine) * 2);
    return glm::normalize(Quaternion(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

Vector3 ProjectOnto(const Vector3& vector, const Vector3& onto) {
    const Vector3 n = Maths::NormalizedOrZero(onto);
    return n * glm::dot(vector, n);
}
}  // namespace

void PlayerCharacterController::Describe(Type<PlayerCharacterController>& type) {
    using C = PlayerCharacterController;
    type.Required("Motor", &C::Motor)
        .Field("MaxStableMoveSpeed", &C::MaxStableMoveSpeed)
        .Field("StableMovementSharpness", &C::StableMovementSharpness)
        .Field("OrientationSharpness", &C::OrientationSharpness)
        .Field("OrientationMethod", &C::OrientationMethod)
        .Field("MaxAirMoveSpeed", &C::MaxAirMoveSpeed)
        .Field("AirAccelerationSpeed", &C::AirAccelerationSpeed)
        .Field("Drag", &C::Drag)
        .Field("AllowJumpingWhenSliding", &C::AllowJumpingWhenSliding)
        .Field("JumpUpSpeed", &C::JumpUpSpeed)
        .Field("JumpScalableForwardSpeed", &C::JumpScalableForwardSpeed)
        .Field("JumpPreGroundingGraceTime", &C::JumpPreGroundingGraceTime, {.min = 0})
        .Field("JumpPostGroundingGraceTime", &C::JumpPostGroundingGraceTime, {.min = 0})
        .Field("IgnoredColliders", &C::IgnoredColliders)
        .Field("BonusOrientationMethod", &C::BonusOrientationMethod)
        .Field("BonusOrientationSharpness", &C::BonusOrientationSharpness)
        .Field("Gravity", &C::Gravity)
        .Field("MeshRoot", &C::MeshRoot)
        .Field("CameraFollowPoint", &C::CameraFollowPoint)
        .Field("CrouchedCapsuleHeight", &C::CrouchedCapsuleHeight, {.min = 0})
        .Field("DefaultCapsuleHeight", &C::DefaultCapsuleHeight, {.min = 0})
        .Field("maxSpeedMultiplier", &C::maxSpeedMultiplier);
}

void PlayerCharacterController::OnCreate() {
    // Set directly rather than through TransitionToState, so no exit or enter step runs for the
    // starting state.
    _currentCharacterState = CharacterState::Default;
    GetMotor().SetController(this);
}

void PlayerCharacterController::OnDestroy() {
    if (OnDestroyEvent.HasSubscribers()) OnDestroyEvent.Raise();
}

// The exit step runs while the old state is still current and the enter step once the new one is.
// Passing the current state exits and enters it again.
void PlayerCharacterController::TransitionToState(CharacterState newState) {
    const CharacterState previous = _currentCharacterState;
    OnStateExit(previous, newState);
    _currentCharacterState = newState;
    OnStateEnter(newState, previous);
}

// Without a multiplier assigned, speeds stay as configured.
float PlayerCharacterController::GetMaxSpeedMultiplier() const {
    return maxSpeedMultiplier ? maxSpeedMultiplier->GetValue() : 1.f;
}

// Measures the motor's whole velocity, not the input, so a falling character counts as moving.
bool PlayerCharacterController::IsMoving() const { return glm::length(GetMotor().Velocity()) > 0.01f; }

void PlayerCharacterController::SetInputs(const PlayerCharacterInputs& inputs) {
    const CharacterMotor& motor = GetMotor();
    const Vector3 up = motor.Up();
    // Full input on both axes has length 1.41 and is cut to 1, so diagonals are no faster; a
    // half-pressed stick keeps its 0.5.
    const Vector3 moveInput = Maths::ClampLength({inputs.MoveAxisRight, 0, inputs.MoveAxisForward}, 1);
    Vector3 cameraPlanarDirection =
        Maths::NormalizedOrZero(Maths::ProjectOnPlane(Rotated(inputs.CameraRotation, Maths::Forward), up));
    // A camera looking straight down has no forward part in the plane, but its up axis then points
    // along the heading.
    if (glm::dot(cameraPlanarDirection, cameraPlanarDirection) == 0)
        cameraPlanarDirection =
            Maths::NormalizedOrZero(Maths::ProjectOnPlane(Rotated(inputs.CameraRotation, Maths::Up), up));
    const Quaternion cameraPlanarRotation = Maths::LookRotation(cameraPlanarDirection, up);

    if (_currentCharacterState == CharacterState::Default) {
        _moveInputVector = cameraPlanarRotation * moveInput;
        // When facing follows movement, no input gives a zero look vector, and UpdateRotation then
        // keeps the present facing.
        _lookInputVector = OrientationMethod == ::OrientationMethod::TowardsCamera
                               ? cameraPlanarDirection
                               : Maths::NormalizedOrZero(_moveInputVector);
        if (inputs.JumpDown) {
            // The press is only recorded here; TryJump acts on it, and the timer limits how long
            // it stays valid.
            _timeSinceJumpRequested = 0;
            _jumpRequested = true;
        }
        // Crouching takes effect at once, but release just records the wish, because standing up
        // needs room and is tried in AfterCharacterUpdate.
        if (inputs.CrouchDown) {
            _shouldBeCrouching = true;
            if (!_isCrouching) {
                _isCrouching = true;
                Crouch();
            }
        } else if (inputs.CrouchUp) {
            _shouldBeCrouching = false;
        }
    }
}

// These vectors are taken as they are, without a camera or a length limit: a move vector of length
// 2 asks for twice the ground speed.
void PlayerCharacterController::SetInputs(const AICharacterInputs& inputs) {
    _moveInputVector = inputs.MoveVector;
    _lookInputVector = inputs.LookVector;
}

// Calls add up until the next UpdateVelocity applies the sum once. Outside the Default state the
// velocity is dropped.
void PlayerCharacterController::AddVelocity(const Vector3& velocity) {
    if (_currentCharacterState == CharacterState::Default) _internalVelocityAdd += velocity;
}

void PlayerCharacterController::Crouch() {
    GetMotor().SetCapsule(0.5f, CrouchedCapsuleHeight, CrouchedCapsuleHeight * 0.5f);
    // The mesh is halved whatever CrouchedCapsuleHeight says.
    if (Transform* mesh = MeshRoot.Get()) mesh->SetLocalScale({1, 0.5f, 1});
}

// Leaves the mesh alone, because the caller may still have to undo the taller capsule.
void PlayerCharacterController::StandUp(float height) {
    // The capsule's feet stay where the character stands, whatever its height.
    GetMotor().SetCapsule(0.5f, height, height * 0.5f);
}

void PlayerCharacterController::UpdateRotation(Quaternion& rotation, float deltaTime) {
    if (_currentCharacterState != CharacterState::Default) return;
    CharacterMotor& motor = GetMotor();
    // A sharpness of zero or less switches turning toward the look vector off.
    if (_lookInputVector != Vector3(0) && OrientationSharpness > 0) {
        const Vector3 smoothedLook = Maths::NormalizedOrZero(
            Slerp(motor.Forward(), _lookInputVector, Factor(OrientationSharpness, deltaTime)));
        rotation = Maths::LookRotation(smoothedLook, motor.Up());
    }

    // Taken after the look turn, because the tilt below is applied on top of that rotation.
    const Vector3 currentUp = rotation * Maths::Up;
    const float bonus = Factor(BonusOrientationSharpness, deltaTime);
    if (BonusOrientationMethod == ::BonusOrientationMethod::TowardsGroundSlopeAndGravity &&
        motor.IsGrounded()) {
        const Vector3 smoothedNormal = Slerp(motor.Up(), motor.GroundNormal(), bonus);
        rotation = FromToRotation(currentUp, smoothedNormal) * rotation;
        // Turning about the bottom sphere's centre keeps the feet where they stand.
        const float radius = motor.Radius();
        // Goes up one radius along the old up axis to the sphere's centre, then down one along the
        // new. With radius 0.5 and a 30 degree tilt toward x, the position moves by about (-0.25,
        // 0.07, 0).
        motor.SetTransientPosition(motor.Position() + currentUp * radius + (rotation * -Maths::Up) * radius);
        return;
    }
    // Without a gravity-based method the character rights itself to world up. The slope method
    // uses gravity while airborne. Zero gravity gives a zero target, and the present tilt stays.
    Vector3 target = Maths::Up;
    if (BonusOrientationMethod == ::BonusOrientationMethod::TowardsGravity ||
        BonusOrientationMethod == ::BonusOrientationMethod::TowardsGroundSlopeAndGravity)
        target = -Maths::NormalizedOrZero(Gravity);
    const Vector3 smoothedUp = Slerp(currentUp, target, bonus);
    rotation = FromToRotation(currentUp, smoothedUp) * rotation;
}

void PlayerCharacterController::UpdateVelocity(Vector3& velocity, float deltaTime) {
    if (_currentCharacterState != CharacterState::Default) return;
    const CharacterMotor& motor = GetMotor();
    if (motor.IsGrounded()) {
        const Vector3 normal = motor.GroundNormal();
        // The velocity is bent along the ground at its full speed, so a change of slope does not
        // slow the character.
        velocity = motor.AlongSurface(velocity, normal) * glm::length(velocity);
        // Input crossed with up points sideways, and the normal crossed with that points along the
        // slope. Restoring the input's length keeps the slope from shortening it.
        const Vector3 inputRight = glm::cross(_moveInputVector, motor.Up());
        const Vector3 reorientedInput =
            Maths::NormalizedOrZero(glm::cross(normal, inputRight)) * glm::length(_moveInputVector);
        // An input of 0.5 with a top speed of 10 and a multiplier of 1.2 aims for 6.
        const Vector3 target = reorientedInput * MaxStableMoveSpeed * GetMaxSpeedMultiplier();
        velocity = MotionSmoothing::Lerp(velocity, target, Factor(StableMovementSharpness, deltaTime));
    } else {
        AirControl(velocity, deltaTime);
        velocity += Gravity * deltaTime;
        // Dividing keeps strong drag from reversing the motion: Drag 100 over 0.02 s leaves a
        // third of the velocity, where subtracting would turn it around.
        velocity *= 1.f / (1.f + Drag * deltaTime);
    }
    // Comes after the ground blend, which would otherwise pull the jump back toward walking speed.
    TryJump(velocity, deltaTime);
    // Added after the jump, which removes the existing velocity along up and would take this with
    // it.
    if (_internalVelocityAdd != Vector3(0)) {
        velocity += _internalVelocityAdd;
        _internalVelocityAdd = Vector3(0);
    }
}

void PlayerCharacterController::AirControl(Vector3& velocity, float deltaTime) const {
    if (_moveInputVector == Vector3(0)) return;
    const CharacterMotor& motor = GetMotor();
    const Vector3 up = motor.Up();
    Vector3 added = _moveInputVector * AirAccelerationSpeed * deltaTime;
    const Vector3 planar = Maths::ProjectOnPlane(velocity, up);
    const float limit = MaxAirMoveSpeed * GetMaxSpeedMultiplier();
    // Below the limit, input can bring the speed up to it but not past: 4 plus a push of 3 with a
    // limit of 5 adds 1. Above it, existing speed is not cut; just the part of a push along the
    // motion is removed, so steering and braking still work.
    if (glm::length(planar) < limit)
        added = Maths::ClampLength(planar + added, limit) - planar;
    else if (glm::dot(planar, added) > 0)
        added = Maths::ProjectOnPlane(added, Maths::NormalizedOrZero(planar));
    // Against a slope too steep to stand on, air control does not push up it.
    if (motor.TouchesGround() && glm::dot(velocity + added, added) > 0) {
        // This is the horizontal part of the ground normal. For a normal of (0.8, 0.6, 0) it is
        // (1, 0, 0), so a push of (-1, 0, 1) becomes (0, 0, 1), along the slope.
        const Vector3 obstruction =
            Maths::NormalizedOrZero(glm::cross(glm::cross(up, motor.GroundNormal()), up));
        added = Maths::ProjectOnPlane(added, obstruction);
    }
    velocity += added;
}

// Touching includes ground too steep to stand on, while grounded does not.
bool PlayerCharacterController::CanJumpFromGround() const {
    const CharacterMotor& motor = GetMotor();
    return AllowJumpingWhenSliding ? motor.TouchesGround() : motor.IsGrounded();
}

void PlayerCharacterController::TryJump(Vector3& velocity, float deltaTime) {
    _jumpedThisFrame = false;
    _timeSinceJumpRequested += deltaTime;
    // A consumed jump blocks further ones until AfterCharacterUpdate sees ground again.
    if (!_jumpRequested || _jumpConsumed) return;
    // Jumping stays possible shortly after leaving the ground: with a grace time of 0.1, 0.06 s
    // passes and 0.12 s does not. Returning here keeps the request, so a press just before landing
    // is tried again on later updates.
    if (!CanJumpFromGround() && _timeSinceLastAbleToJump > JumpPostGroundingGraceTime) return;
    CharacterMotor& motor = GetMotor();
    const Vector3 up = motor.Up();
    // On ground too steep to stand on, the jump pushes away from the slope instead of straight up.
    const Vector3 direction = motor.TouchesGround() && !motor.IsGrounded() ? motor.GroundNormal() : up;
    motor.LeaveGround(0.1f);
    // Removing the old vertical speed makes jumps equal: falling at 4 with JumpUpSpeed 10 still
    // leaves upward at 10.
    velocity += direction * JumpUpSpeed - ProjectOnto(velocity, up);
    velocity += _moveInputVector * JumpScalableForwardSpeed;
    _jumpRequested = false;
    _jumpConsumed = true;
    _jumpedThisFrame = true;
}

void PlayerCharacterController::AfterCharacterUpdate(float deltaTime) {
    if (_currentCharacterState != CharacterState::Default) return;
    // Expires after TryJump has had its chance, so a request outlives at least one attempt even
    // with a grace time of zero.
    if (_jumpRequested && _timeSinceJumpRequested > JumpPreGroundingGraceTime) _jumpRequested = false;
    if (CanJumpFromGround()) {
        // The motor may still report ground in the step that jumped. Renewing permission then
        // would allow a second jump in the air within the grace time.
        if (!_jumpedThisFrame) _jumpConsumed = false;
        _timeSinceLastAbleToJump = 0;
    } else {
        _timeSinceLastAbleToJump += deltaTime;
    }
    if (_isCrouching && !_shouldBeCrouching) {
        StandUp(DefaultCapsuleHeight);
        // The standing capsule is set first and then tested where it is. If anything overlaps,
        // crouching is restored and both flags stay, so the next update tries again.
        if (GetMotor().OverlapCapsule(_probedColliders) > 0) {
            Crouch();
            return;
        }
        // The mesh grows back once the room is confirmed, so a failed attempt does not show.
        if (Transform* mesh = MeshRoot.Get()) mesh->SetLocalScale({1, 1, 1});
        _isCrouching = false;
    }
}

// Compares colliders by identity; with an empty list every collider counts.
bool PlayerCharacterController::IsColliderValidForCollisions(const Collider& collider) {
    return std::none_of(IgnoredColliders.begin(), IgnoredColliders.end(),
                        [&](const Ref<Collider>& ignored) { return ignored.Get() == &collider; });
}

/*
 * Moves the player's camera by easing its actual pose toward stored targets: a heading, a pitch
 * and a distance. UpdateWithInput does the work for a free camera, and the look methods write
 * heading and pitch and then run the same step with no input. A locked camera skips that step and
 * copies its follow transform in OnFrame. View setups switch between the two modes, and the lock
 * and limits have to be set before any aiming, because aiming reads them.
 */
#include "game/app/player_camera_controller.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/app/motion_smoothing.h"
#include "game/app/player_data.h"
#include "game/app/view_setup.h"

namespace {
using MotionSmoothing::Factor;

// Gives 0 to 180 degrees, or 0 when either vector has almost no length. The clamp matters because
// rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
float AngleBetween(const Vector3& a, const Vector3& b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}
}  // namespace

void PlayerCameraController::Describe(Type<PlayerCameraController>& type) {
    using C = PlayerCameraController;
    constexpr FieldLimits Pitch{.min = -90, .max = 90};
    type.Field("Camera", &C::Camera)
        .Field("FollowPointFraming", &C::FollowPointFraming)
        .Field("FollowingSharpness", &C::FollowingSharpness)
        .Field("DefaultDistance", &C::DefaultDistance)
        .Field("MinDistance", &C::MinDistance)
        .Field("MaxDistance", &C::MaxDistance)
        .Field("DistanceMovementSpeed", &C::DistanceMovementSpeed)
        .Field("DistanceMovementSharpness", &C::DistanceMovementSharpness)
        .Field("InvertX", &C::InvertX)
        .Field("InvertY", &C::InvertY)
        .Field("DefaultVerticalAngle", &C::DefaultVerticalAngle, Pitch)
        .Field("MinVerticalAngle", &C::MinVerticalAngle, Pitch)
        .Field("MaxVerticalAngle", &C::MaxVerticalAngle, Pitch)
        .Field("RotationSpeed", &C::RotationSpeed)
        .Field("RotationSharpness", &C::RotationSharpness)
        .Field("RotateWithPhysicsMover", &C::RotateWithPhysicsMover)
        .Field("ObstructionCheckRadius", &C::ObstructionCheckRadius, {.min = 0})
        .Field("ObstructionLayers", &C::ObstructionLayers)
        .Field("ObstructionSharpness", &C::ObstructionSharpness)
        .Field("IgnoredColliders", &C::IgnoredColliders)
        .Operation("ResetCameraRotation", &C::ResetCameraRotation)
        .Operation("LookAtObject", &C::LookAtObject)
        .Operation("LookAtPosition", &C::LookAtPosition)
        .Operation("LookInDirection", &C::LookInDirection)
        .Operation("SetLockedState", &C::SetLockedState)
        .Operation("SetCameraLimitsActive", &C::SetCameraLimitsActive)
        .Operation("SetCameraRotationLimit", &C::SetCameraRotationLimit)
        .Validate(&C::KeepEditorValuesInRange);
}

// The inner max keeps the bounds in the order std::clamp requires. With MinDistance 5 and
// MaxDistance 3, both bounds become 5 and so does the default.
void PlayerCameraController::KeepEditorValuesInRange() {
    DefaultDistance = std::clamp(DefaultDistance, MinDistance, std::max(MinDistance, MaxDistance));
    DefaultVerticalAngle = std::clamp(DefaultVerticalAngle, GetMinVerticalAngle(),
                                      std::max(GetMinVerticalAngle(), GetMaxVerticalAngle()));
}

void PlayerCameraController::OnCreate() {
    // Equal distances at the start mean no zoom glide on the first frames.
    _currentDistance = _targetDistance = DefaultDistance;
    _targetVerticalAngle = 0;
    _planarDirection = Maths::Forward;
}

void PlayerCameraController::OnFrame() {
    Transform* follow = FollowTransform();
    if (!_isLocked || !follow) return;
    // A locked camera is pinned without smoothing; its own rotation is applied within the follow
    // transform's axes.
    GetTransform().SetPositionAndRotation(follow->Position(),
                                          follow->Rotation() * Maths::Euler(_localRotationWhenLocked));
}

void PlayerCameraController::SetFollowTransform(Transform* followTransform) {
    _followTransform = followTransform;
    // The smoothed position jumps to the new point, so the camera does not sweep over from the old
    // one.
    if (followTransform) _currentFollowPosition = followTransform->Position();
}

// Only x is used, and it must not be negative: 30 gives -30 to 30, but -10 would give a minimum of
// 10 above a maximum of -10, which std::clamp does not accept. The limits take effect while the
// camera is limited.
void PlayerCameraController::SetCameraRotationLimit(Vector3 limits) {
    MinVerticalAngle = -limits.x;
    MaxVerticalAngle = limits.x;
}

void PlayerCameraController::UpdateWithInput(float deltaTime, float zoomInput, Vector3 rotationInput) {
    Transform* follow = FollowTransform();
    if (_isLocked || !follow) return;
    if (InvertX) rotationInput.x *= -1;
    if (InvertY) rotationInput.y *= -1;

    const Vector3 up = follow->Up();
    // The input is not scaled by time: at RotationSpeed 1, an x of 2 turns the heading 2 degrees
    // in this call.
    _planarDirection = glm::angleAxis(glm::radians(rotationInput.x * RotationSpeed), up) * _planarDirection;
    // The double cross product drops the part along `up`, which keeps the heading in the follow
    // point's plane when that point tilts.
    _planarDirection = glm::cross(up, glm::cross(_planarDirection, up));
    const Quaternion planarRotation = Maths::LookRotation(_planarDirection, up);
    // Positive angles look down, so positive input is subtracted: from 20, an input of 5 at speed
    // 1 gives 15.
    _targetVerticalAngle = std::clamp(_targetVerticalAngle - rotationInput.y * RotationSpeed,
                                      GetMinVerticalAngle(), GetMaxVerticalAngle());
    const Quaternion verticalRotation = Maths::Euler({_targetVerticalAngle, 0, 0});
    Transform& self = GetTransform();
    // Heading times pitch tilts about the camera's own right axis and so adds no roll. A sharpness
    // of 10 covers about 15% of the gap in 1/60 s, while the default of 10000 covers practically
    // all of it.
    const Quaternion targetRotation =
        glm::normalize(glm::slerp(self.Rotation(), planarRotation * verticalRotation,
                                  Maths::Clamp01(Factor(RotationSharpness, deltaTime))));
    self.SetRotation(targetRotation);

    // Zooming before an obstacle starts from the distance on screen. With a target of 8 held at 3,
    // a step of -1 gives 2; counted from 8 it would give 7 and change nothing visible.
    if (zoomInput != 0 && _distanceIsObstructed) _targetDistance = _currentDistance;
    _targetDistance = std::clamp(_targetDistance + zoomInput * DistanceMovementSpeed, MinDistance,
                                 std::max(MinDistance, MaxDistance));

    // Has to come before the obstruction cast, which starts from this smoothed position.
    _currentFollowPosition = MotionSmoothing::Lerp(_currentFollowPosition, follow->Position(),
                                                   Factor(FollowingSharpness, deltaTime));

    const Vector3 forward = targetRotation * Maths::Forward;
    // The cast covers the target distance, not the current one, and leaves the target untouched,
    // so the camera eases back out once the obstacle is gone.
    const float obstruction = ObstructionDistance(-forward, _targetDistance);
    _distanceIsObstructed = obstruction >= 0;
    _currentDistance =
        _distanceIsObstructed
            ? Maths::Lerp(_currentDistance, obstruction, Factor(ObstructionSharpness, deltaTime))
            : Maths::Lerp(_currentDistance, _targetDistance, Factor(DistanceMovementSharpness, deltaTime));

    // The framing offset shifts the camera along its own right and up axes without changing where
    // it points.
    self.SetPosition(_currentFollowPosition - forward * _currentDistance +
                     (targetRotation * Maths::Right) * FollowPointFraming.x +
                     (targetRotation * Maths::Up) * FollowPointFraming.y);
}

float PlayerCameraController::ObstructionDistance(const Vector3& backwards, float distance) {
    // At distance zero the camera sits on the follow point and there is nothing to sweep.
    if (distance <= 0) return -1;
    _obstructionCount = PhysicsWorld::Current().CastShapeAll(
        {.kind = QueryShape::Kind::Sphere, .radius = ObstructionCheckRadius}, _currentFollowPosition,
        glm::identity<Quaternion>(), backwards, distance, {.layers = ObstructionLayers, .triggers = false},
        _obstructions);
    // The nearest hit ahead of the start; what the sphere starts inside does not count.
    float nearest = -1;
    for (const RaycastHit& hit :
         std::span(_obstructions).first(static_cast<std::size_t>(_obstructionCount))) {
        const bool ignored =
            std::any_of(IgnoredColliders.begin(), IgnoredColliders.end(),
                        [&](const Ref<Collider>& collider) { return collider.Get() == hit.collider; });
        // Hits may come in any order. Distances 0, 2.5 and 1.2 give 1.2, because 0 marks an
        // overlap at the start.
        if (!ignored && hit.distance > 0 && (nearest < 0 || hit.distance < nearest)) nearest = hit.distance;
    }
    return nearest;
}

// Changes the targets alone; the camera turns at its next look step. Without a follow point just
// the pitch is levelled.
void PlayerCameraController::ResetCameraRotation() {
    _targetVerticalAngle = 0;
    if (Transform* follow = FollowTransform()) _planarDirection = follow->Forward();
}

void PlayerCameraController::LookAtObject(const Ref<Transform>& target) {
    if (target) LookAtPosition(target->Position());
}

void PlayerCameraController::LookAtPosition(Vector3 position) {
    // A position equal to the camera's own gives a zero direction, which LookInDirection ignores.
    LookInDirection(Maths::NormalizedOrZero(position - GetTransform().Position()));
}

// Splits a direction into heading and pitch. With up along y, (0, 1, 1) gives the heading (0, 0,
// 1) and 45 degrees, stored as -45 because it points above the horizon.
void PlayerCameraController::LookInDirection(Vector3 direction) {
    Transform* follow = FollowTransform();
    if (!follow || direction == Vector3(0)) return;
    const Vector3 up = follow->Up();
    const Vector3 planar = Maths::NormalizedOrZero(Maths::ProjectOnPlane(direction, up));
    const bool aboveHorizon = glm::dot(direction, up) > 0;
    float angle = 90;
    // Straight up or down has no heading of its own: the camera keeps its heading and tilts all the way.
    if (planar != Vector3(0)) {
        _planarDirection = planar;
        angle = AngleBetween(planar, direction);
    }
    _targetVerticalAngle =
        std::clamp(aboveHorizon ? -angle : angle, GetMinVerticalAngle(), GetMaxVerticalAngle());
    // A step without input applies the new targets now. A locked camera ignores the step but keeps
    // the targets for when it is unlocked.
    UpdateWithInput(Time::DeltaTime(), 0, Vector3(0));
}

void PlayerCameraController::ApplyViewSetupData(const ViewSetup& viewSetup) {
    const PlayerCameraController* published = PlayerData::CameraController();
    // Read before anything below can turn the camera. The published camera comes first, so the
    // direction carries over from it even when this is another one.
    const Vector3 forward = (published ? published : this)->GetTransform().Forward();
    _isLocked = viewSetup.cameraLocked;
    _isLimited = viewSetup.cameraLimited;
    SetCameraRotationLimit(viewSetup.rotationLimits);
    ApplyNewParentSetup(viewSetup);
    // Runs last, so the kept direction wins over the aim the parent setup has just chosen.
    if (viewSetup.keepCameraDirectionAfterTransition) LookInDirection(forward);
}

void PlayerCameraController::ApplyNewParentSetup(const ViewSetup& viewSetup) {
    if (viewSetup.changeParent) {
        // An empty parent clears the follow point, and the method then ends at the check below.
        SetFollowTransform(viewSetup.parent.Get());
        _localRotationWhenLocked = viewSetup.changeRotation ? viewSetup.localRotation : Vector3(0);
    }
    Transform* follow = FollowTransform();
    if (!viewSetup.changeRotation || !follow) return;
    // Aimed from the follow point, where the camera is headed, rather than from where it was before.
    if (viewSetup.useLookAtObject) {
        if (const Transform* target = viewSetup.lookAtObject.Get())
            LookInDirection(Maths::NormalizedOrZero(target->Position() - follow->Position()));
    } else {
        // Just the direction is passed on, so any roll in the local rotation is dropped.
        LookInDirection(follow->Rotation() * Maths::Euler(viewSetup.localRotation) * Maths::Forward);
    }
}

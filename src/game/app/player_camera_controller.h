#pragma once

#include <array>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"

class Camera;
class Collider;
class ViewSetup;

/// The player's camera rig: follows a point, turns by look input within its pitch limits, keeps a
/// distance that zooms and shortens before obstacles, and can be pinned to a parent or aimed at a target
/// by a view setup.
class PlayerCameraController : public Component {
public:
    static constexpr int MaxObstructions = 32;

    Ref<::Camera> Camera;
    Vector2 FollowPointFraming{0};
    float FollowingSharpness = 10000;

    float DefaultDistance = 6;
    float MinDistance = 0;
    float MaxDistance = 10;
    float DistanceMovementSpeed = 5;
    float DistanceMovementSharpness = 10;

    bool InvertX = false;
    bool InvertY = false;
    float DefaultVerticalAngle = 20;
    float MinVerticalAngle = -90;
    float MaxVerticalAngle = 90;
    float RotationSpeed = 1;
    float RotationSharpness = 10000;
    bool RotateWithPhysicsMover = false;

    float ObstructionCheckRadius = 0.2f;
    LayerMask ObstructionLayers;
    float ObstructionSharpness = 10000;
    std::vector<Ref<Collider>> IgnoredColliders;

    static void Describe(Type<PlayerCameraController>& type);

    Transform* FollowTransform() const { return _followTransform.Get(); }
    /// The heading in the follow point's horizontal plane.
    Vector3 PlanarDirection() const { return _planarDirection; }
    void SetPlanarDirection(const Vector3& direction) { _planarDirection = direction; }
    float TargetDistance() const { return _targetDistance; }
    void SetTargetDistance(float distance) { _targetDistance = distance; }
    /// Degrees; positive looks down.
    float TargetVerticalAngle() const { return _targetVerticalAngle; }
    float GetMinVerticalAngle() const { return _isLimited ? MinVerticalAngle : -90.f; }
    float GetMaxVerticalAngle() const { return _isLimited ? MaxVerticalAngle : 90.f; }
    bool IsLocked() const { return _isLocked; }

    /// The look step, once a frame: turn by `rotationInput` (x yaw, y pitch), zoom by `zoomInput`, then
    /// follow and keep clear of obstacles. A locked camera or one without a follow point ignores it.
    void UpdateWithInput(float deltaTime, float zoomInput, Vector3 rotationInput);
    void SetFollowTransform(Transform* followTransform);
    void ResetCameraRotation();
    void LookAtObject(const Ref<Transform>& target);
    void LookAtPosition(Vector3 position);
    void LookInDirection(Vector3 direction);
    void ApplyViewSetupData(const ViewSetup& viewSetup);
    void ApplyNewParentSetup(const ViewSetup& viewSetup);
    void SetLockedState(bool isLocked) { _isLocked = isLocked; }
    void SetCameraLimitsActive(bool isLimited) { _isLimited = isLimited; }
    /// Pitch limits of -x to +x degrees.
    void SetCameraRotationLimit(Vector3 limits);

private:
    void OnCreate() override;
    void OnFrame() override;
    void KeepEditorValuesInRange();
    /// The nearest obstacle behind the follow point within `distance`, or a negative number.
    float ObstructionDistance(const Vector3& backwards, float distance);

    Ref<Transform> _followTransform;
    Vector3 _planarDirection = Maths::Forward;
    float _targetDistance = 0;
    float _currentDistance = 0;
    float _targetVerticalAngle = 0;
    bool _distanceIsObstructed = false;
    std::array<RaycastHit, MaxObstructions> _obstructions{};
    int _obstructionCount = 0;
    Vector3 _currentFollowPosition{0};
    Vector3 _localRotationWhenLocked{0};
    bool _isLocked = false;
    bool _isLimited = true;
};

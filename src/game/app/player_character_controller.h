#pragma once

#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/physics/character_motor.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/type.h"
#include "game/core/config_assets.h"

class Collider;

/// What the player asks of the character this frame.
struct PlayerCharacterInputs {
    float MoveAxisForward = 0;
    float MoveAxisRight = 0;
    /// The camera's world rotation; all four parts zero means no camera, so no direction to face.
    Quaternion CameraRotation{0, 0, 0, 0};
    bool JumpDown = false;
    bool CrouchDown = false;
    bool CrouchUp = false;
};

/// What a computer-driven character asks: where to move and where to look, in world space.
struct AICharacterInputs {
    Vector3 MoveVector{0};
    Vector3 LookVector{0};
};

enum class CharacterState { Default = 0 };
enum class OrientationMethod { TowardsCamera = 0, TowardsMovement = 1 };
enum class BonusOrientationMethod { None = 0, TowardsGravity = 1, TowardsGroundSlopeAndGravity = 2 };

template <>
struct EnumNames<CharacterState> {
    static constexpr std::pair<const char*, CharacterState> values[] = {{"Default", CharacterState::Default}};
};
template <>
struct EnumNames<OrientationMethod> {
    static constexpr std::pair<const char*, OrientationMethod> values[] = {
        {"TowardsCamera", OrientationMethod::TowardsCamera},
        {"TowardsMovement", OrientationMethod::TowardsMovement}};
};
template <>
struct EnumNames<BonusOrientationMethod> {
    static constexpr std::pair<const char*, BonusOrientationMethod> values[] = {
        {"None", BonusOrientationMethod::None},
        {"TowardsGravity", BonusOrientationMethod::TowardsGravity},
        {"TowardsGroundSlopeAndGravity", BonusOrientationMethod::TowardsGroundSlopeAndGravity}};
};

/// Something that can say whether it is on the move.
class IMovable {
public:
    virtual ~IMovable() = default;
    virtual bool IsMoving() const = 0;
    virtual bool IsRunning() const = 0;
};

/// Steers the player's motor: walking, air control, gravity, jumps that forgive a late or early press,
/// and crouching that waits for head room before standing up.
class PlayerCharacterController : public ICharacterController, public IMovable {
public:
    Ref<CharacterMotor> Motor;

    float MaxStableMoveSpeed = 10;
    float StableMovementSharpness = 15;
    float OrientationSharpness = 10;
    ::OrientationMethod OrientationMethod = ::OrientationMethod::TowardsCamera;

    float MaxAirMoveSpeed = 15;
    float AirAccelerationSpeed = 15;
    float Drag = 0.1f;

    bool AllowJumpingWhenSliding = false;
    float JumpUpSpeed = 10;
    float JumpScalableForwardSpeed = 10;
    float JumpPreGroundingGraceTime = 0;   ///< Seconds a press in the air is kept for the landing.
    float JumpPostGroundingGraceTime = 0;  ///< Seconds after leaving the ground that a jump still works.

    std::vector<Ref<Collider>> IgnoredColliders;
    ::BonusOrientationMethod BonusOrientationMethod = ::BonusOrientationMethod::None;
    float BonusOrientationSharpness = 10;
    Vector3 Gravity{0, -30, 0};
    Ref<Transform> MeshRoot;
    Ref<Transform> CameraFollowPoint;
    float CrouchedCapsuleHeight = 1;
    float DefaultCapsuleHeight = 1;
    std::shared_ptr<FloatContainer> maxSpeedMultiplier;  ///< Scales both speed limits; unset is 1.

    Event<> OnDestroyEvent;

    static void Describe(Type<PlayerCharacterController>& type);

    void SetInputs(const PlayerCharacterInputs& inputs);
    void SetInputs(const AICharacterInputs& inputs);
    /// Added once, at the end of the next velocity update.
    void AddVelocity(const Vector3& velocity);
    void TransitionToState(CharacterState newState);
    CharacterState CurrentCharacterState() const { return _currentCharacterState; }
    float GetMaxSpeedMultiplier() const;
    bool IsCrouching() const { return _isCrouching; }

    bool IsMoving() const override;
    bool IsRunning() const override { return false; }

    void UpdateRotation(Quaternion& rotation, float deltaTime) override;
    void UpdateVelocity(Vector3& velocity, float deltaTime) override;
    void AfterCharacterUpdate(float deltaTime) override;
    bool IsColliderValidForCollisions(const Collider& collider) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStateEnter(CharacterState, CharacterState) {}
    void OnStateExit(CharacterState, CharacterState) {}

    CharacterMotor& GetMotor() const { return *Motor.Get(); }
    /// Standing where a jump may start: stable ground, or with sliding allowed any ground.
    bool CanJumpFromGround() const;
    void Crouch();
    void StandUp(float height);
    void AirControl(Vector3& velocity, float deltaTime) const;
    void TryJump(Vector3& velocity, float deltaTime);

    CharacterState _currentCharacterState = CharacterState::Default;
    Vector3 _moveInputVector{0};
    Vector3 _lookInputVector{0};
    bool _jumpRequested = false;
    bool _jumpConsumed = false;
    bool _jumpedThisFrame = false;
    float _timeSinceJumpRequested = std::numeric_limits<float>::infinity();
    float _timeSinceLastAbleToJump = 0;
    Vector3 _internalVelocityAdd{0};
    bool _shouldBeCrouching = false;
    bool _isCrouching = false;
    std::array<Collider*, 8> _probedColliders{};  // what stands in the way of standing up
};

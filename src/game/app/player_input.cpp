/*
 * Reads the player's devices each frame and passes the result on: walking, jumping and crouching
 * go to the character in the frame update, looking and zooming to the camera in the late update.
 * The camera half first turns the heading with the ridden platform and then applies the player's
 * own look input, so both count within one frame. That platform step comes before the enabled
 * check, so it does not depend on the switch.
 */
#include "game/app/player_input.h"

#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "game/app/player_camera_controller.h"
#include "game/app/player_character_controller.h"
#include "game/app/settings_manager.h"
#include "game/interaction/mobile_input_mediator.h"

void PlayerMovementInput::Describe(Type<PlayerMovementInput>& type) {
    type.Inherit<AToggleableEnabled>()
        .Required("character", &PlayerMovementInput::character)
        .Required("characterCamera", &PlayerMovementInput::characterCamera);
}

void PlayerMovementInput::OnFrame() {
    // Starts with zero axes, no key presses and no camera rotation, so the disabled path needs no
    // branch of its own.
    PlayerCharacterInputs inputs;
    if (IsEnabled()) {
        inputs.MoveAxisForward = MobileInputMediator::GetAxisRaw(VerticalInput);
        inputs.MoveAxisRight = MobileInputMediator::GetAxisRaw(HorizontalInput);
        inputs.CameraRotation = characterCamera->GetTransform().Rotation();
        inputs.JumpDown = MobileInputMediator::GetKeyDown(Key::Space, "Jump");
        inputs.CrouchDown = Input::GetKeyDown(Key::C);
        inputs.CrouchUp = Input::GetKeyUp(Key::C);
    }
    // Switched off, the character still hears every frame that nothing is asked of it.
    character->SetInputs(inputs);
}

void PlayerCameraInput::Describe(Type<PlayerCameraInput>& type) {
    type.Inherit<AToggleableEnabled>()
        .Required("character", &PlayerCameraInput::character)
        .Required("characterCamera", &PlayerCameraInput::characterCamera)
        .Field("rotateWhileCursorNotLocked", &PlayerCameraInput::rotateWhileCursorNotLocked)
        .Field("MouseXInput", &PlayerCameraInput::MouseXInput)
        .Field("MouseYInput", &PlayerCameraInput::MouseYInput);
}

void PlayerCameraInput::OnLateFrame() {
    FollowPlatformTurn();
    if (!IsEnabled()) return;
    PlayerCameraController& camera = *characterCamera;
    const float zoomInput = -Input::GetAxis(MouseScrollInput);
    // Sensitivity scales looking alone; the zoom input goes in unscaled.
    camera.UpdateWithInput(Time::DeltaTime(), zoomInput, LookInput() * SettingsManager::Sensitivity());
    // Toggles between zero and the default: a target of 3 goes to 0, and the next click goes to
    // DefaultDistance, not back to 3.
    if (Input::GetMouseButtonDown(MouseButton::Right))
        camera.SetTargetDistance(camera.TargetDistance() == 0 ? camera.DefaultDistance : 0);
}

Vector3 PlayerCameraInput::LookInput() const {
    const bool cursorFree = Input::GetCursorLockMode() != CursorLockMode::Locked;
    if (cursorFree && !rotateWhileCursorNotLocked && !MobileInputMediator::IsMobileInput()) return Vector3(0);
    return {MobileInputMediator::GetAxisRaw(MouseXInput), MobileInputMediator::GetAxisRaw(MouseYInput), 0};
}

void PlayerCameraInput::FollowPlatformTurn() {
    const CharacterMotor& motor = *character->Motor;
    const Collider* ground = motor.IsGrounded() ? motor.GroundCollider() : nullptr;
    Rigidbody* platform = ground ? ground->AttachedRigidbody() : nullptr;
    // On the first frame aboard there is no earlier rotation of this platform to measure from, so
    // that frame just records one.
    if (platform && platform == _platform.Get() && characterCamera->RotateWithPhysicsMover) {
        // The turn since the last call: a platform going from 30 to 40 degrees about up gives 10,
        // and the heading gains the same 10.
        const Quaternion turn = platform->Rotation() * glm::inverse(_platformRotation);
        PlayerCameraController& camera = *characterCamera;
        // Flattened against the motor's up and made unit length again, since a tilting platform
        // would otherwise tip the heading out of that plane.
        camera.SetPlanarDirection(
            Maths::NormalizedOrZero(Maths::ProjectOnPlane(turn * camera.PlanarDirection(), motor.Up())));
    }
    // Stored even when null, so a rider who left and came back does not receive the whole turn
    // made in between.
    _platform = platform;
    if (platform) _platformRotation = platform->Rotation();
}

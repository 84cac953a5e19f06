#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/physics/character_motor.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/app/player_camera_controller.h"
#include "game/app/player_character_controller.h"
#include "support/test_game.h"

/// A player on a wide floor with a camera rig that hangs on its head, with no input. The camera
/// controller takes `cameraFields`.
inline std::string CharacterScene(const std::string& cameraFields) {
    return R"(
- name: Floor
  position: [0, -0.5, 0]
  components:
    BoxCollider: {size: [200, 1, 200]}
- name: Player
  components:
    CapsuleCollider: {radius: 0.5, height: 2, center: [0, 1, 0]}
    CharacterMotor: {}
    PlayerCollider: {}
    PlayerCharacterController:
      Motor: Player
      MeshRoot: Player/Mesh
      CameraFollowPoint: Player/Head
      DefaultCapsuleHeight: 2
      CrouchedCapsuleHeight: 1
  children:
    - name: Mesh
    - name: Head
      position: [0, 1.6, 0]
    - name: Feet
      components:
        SphereCollider: {radius: 0.2, isTrigger: true}
- name: Camera rig
  components:
    Camera: {}
    PlayerCameraController: {Camera: Camera rig, )" +
           cameraFields + R"(}
    PlayerCameraInitializer: {character: Player, characterCamera: Camera rig}
  children:
    - name: Hand
)";
}

/// The same player as a game scene holds one: with its inputs, its registry and view setups, the cursor
/// switches and the keys bound to the touch controls' names. The view setup controller takes
/// `viewFields`, lines at its fields' indent.
inline std::string PlayerScene(
    const std::string& cameraFields = "DefaultDistance: 0",
    const std::string& viewFields = "      defaultSetup: {allowPlayerMovement: true}") {
    return CharacterScene(cameraFields) + R"(
- name: Cursor
  components: {CursorLocked: {}, CursorVisible: {}}
- name: Controls
  components:
    TouchBindings:
      buttons: [{name: Jump, keys: [Space]}]
      axes:
        - {name: Horizontal, positive: [D], negative: [A]}
        - {name: Vertical, positive: [W], negative: [S]}
        - {name: Mouse X, positive: [L], inputAxis: Mouse X}
        - {name: Mouse Y, inputAxis: Mouse Y}
- name: Bag
  components:
    InventoryPresenter: {dontSaveLoad: true}
    SelectedVolumeController: {inventoryPresenter: Bag}
- name: Player input
  components:
    PlayerMovementInput: {character: Player, characterCamera: Camera rig}
    PlayerCameraInput: {character: Player, characterCamera: Camera rig}
    PlayerData:
      playerTransform: Player
      playerCollider: Player
      inventoryPresenter: Bag
      selectedVolumeController: Bag
      playerCamera: Camera rig
      movementInput: Player input
      cameraInput: Player input
      cameraController: Camera rig
      itemsHandObject: Camera rig/Hand
- name: Interactions
  components:
    AToggleableEnabled: {}
- name: Views
  components:
    ViewSetupController:
      playerMovementController: Player input
      playerCharacterController: Player
      interactionSwitch: Interactions
      cameraController: Camera rig
)" + viewFields +
           "\n";
}

/// The parts of the scene above that tests steer and watch.
struct PlayerParts {
    PlayerCharacterController& character;
    CharacterMotor& motor;
    PlayerCameraController& camera;

    static PlayerParts Find() {
        SceneObject& player = *World::Current().Find("Player");
        return {*player.GetComponent<PlayerCharacterController>(), *player.GetComponent<CharacterMotor>(),
                *World::Current().Find("Camera rig")->GetComponent<PlayerCameraController>()};
    }
};

inline void Press(Key key) { Input::Post({.kind = InputEvent::Kind::KeyDown, .key = key}); }
inline void Release(Key key) { Input::Post({.kind = InputEvent::Kind::KeyUp, .key = key}); }
inline void MoveMouse(Vector2 delta) { Input::Post({.kind = InputEvent::Kind::MouseMove, .delta = delta}); }
inline void Scroll(float steps) { Input::Post({.kind = InputEvent::Kind::Wheel, .delta = {0, steps}}); }

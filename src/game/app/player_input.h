#pragma once

#include <string>

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/type.h"
#include "game/core/toggleable.h"

class PlayerCharacterController;
class PlayerCameraController;
class Rigidbody;

/// Hands the player's walk, jump and crouch to the character each frame; switched off, it hands over
/// nothing but stillness.
class PlayerMovementInput : public AToggleableEnabled {
public:
    static constexpr const char* HorizontalInput = "Horizontal";
    static constexpr const char* VerticalInput = "Vertical";

    Ref<PlayerCharacterController> character;
    Ref<PlayerCameraController> characterCamera;  ///< Its heading is "forward" for walking.

    static void Describe(Type<PlayerMovementInput>& type);

private:
    void OnFrame() override;
};

/// Turns and zooms the player's camera after each frame's updates, and switches its distance on a right
/// click; switched off, it leaves the camera alone.
class PlayerCameraInput : public AToggleableEnabled {
public:
    static constexpr const char* MouseScrollInput = "Mouse ScrollWheel";

    Ref<PlayerCharacterController> character;
    Ref<PlayerCameraController> characterCamera;
    bool rotateWhileCursorNotLocked = false;  ///< Looks around even while the cursor is free.
    std::string MouseXInput = "Mouse X";
    std::string MouseYInput = "Mouse Y";

    static void Describe(Type<PlayerCameraInput>& type);

private:
    void OnLateFrame() override;
    /// Turns the camera's heading with the platform the character rides.
    void FollowPlatformTurn();
    Vector3 LookInput() const;

    Ref<Rigidbody> _platform;
    Quaternion _platformRotation = glm::identity<Quaternion>();
};

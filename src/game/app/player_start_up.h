#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class PlayerCharacterController;
class PlayerCameraController;

/// Before the first frame, hangs the camera on the character's follow point and keeps the character's
/// own colliders out of the camera's way.
class PlayerCameraInitializer : public Component {
public:
    Ref<PlayerCharacterController> character;
    Ref<PlayerCameraController> characterCamera;

    static void Describe(Type<PlayerCameraInitializer>& type);

private:
    void OnFirstFrame() override;
};

/// Sets how many frames a second the game aims for.
class FpsLimiter : public Component {
public:
    int fpsLimit = 60;
    bool useOutsideEditor = false;  ///< Applies the limit.
    bool useInEditor = false;       ///< Kept for the content; the game does not read it.

    static void Describe(Type<FpsLimiter>& type);

private:
    void OnFirstFrame() override;
};

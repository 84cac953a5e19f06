#pragma once

#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"

class Camera;
class PlayerCollider;
class PlayerMovementInput;
class PlayerCameraInput;
class PlayerCameraController;

/// Publishes the player's main parts, on creation, for any component to reach without wiring. The last
/// one created is the one published; after its scene goes, its parts read as absent.
class PlayerData : public Component {
public:
    Ref<Transform> playerTransform;
    Ref<::PlayerCollider> playerCollider;
    Ref<Camera> playerCamera;
    Ref<PlayerMovementInput> movementInput;
    Ref<PlayerCameraInput> cameraInput;
    Ref<PlayerCameraController> cameraController;
    Ref<SceneObject> itemsHandObject;

    static void Describe(Type<PlayerData>& type);

    static PlayerData* Instance() { return _published->instance.Get(); }
    static Transform* PlayerTransform() { return _published->playerTransform.Get(); }
    static ::PlayerCollider* PlayerCollider() { return _published->playerCollider.Get(); }
    static Camera* PlayerCamera() { return _published->playerCamera.Get(); }
    static PlayerMovementInput* MovementInput() { return _published->movementInput.Get(); }
    static PlayerCameraInput* CameraInput() { return _published->cameraInput.Get(); }
    static PlayerCameraController* CameraController() { return _published->cameraController.Get(); }
    static SceneObject* ItemsHandObject() { return _published->itemsHandObject.Get(); }

private:
    struct Published {
        Ref<PlayerData> instance;
        Ref<Transform> playerTransform;
        Ref<::PlayerCollider> playerCollider;
        Ref<Camera> playerCamera;
        Ref<PlayerMovementInput> movementInput;
        Ref<PlayerCameraInput> cameraInput;
        Ref<PlayerCameraController> cameraController;
        Ref<SceneObject> itemsHandObject;
    };

    void OnCreate() override;

    static Static<Published> _published;
};

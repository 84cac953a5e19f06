/*
 * Scene-wired references are copied into one static record when the component is created, and the
 * static getters read that copy rather than the component. Each getter takes a plain pointer out
 * of a Ref at the moment of the call, so callers should test it for null and ask again later
 * instead of storing it.
 */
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
namespace Inventory {
class InventoryPresenter;
class SelectedVolumeController;
class ContainersManager;
}  // namespace Inventory

/// The player's main parts, as the scene names them.
struct PlayerReferences {
    Ref<Transform> playerTransform;
    Ref<::PlayerCollider> playerCollider;
    Ref<Inventory::InventoryPresenter> inventoryPresenter;
    Ref<Inventory::SelectedVolumeController> selectedVolumeController;
    Ref<Inventory::ContainersManager> containersManager;
    Ref<Camera> playerCamera;
    Ref<PlayerMovementInput> movementInput;
    Ref<PlayerCameraInput> cameraInput;
    Ref<PlayerCameraController> cameraController;
    Ref<SceneObject> itemsHandObject;
};

/// Publishes the player's main parts, on creation, for any component to reach without wiring. The last
/// one created is the one published; after its scene goes, its parts read as absent.
class PlayerData : public Component, public PlayerReferences {
public:
    static void Describe(Type<PlayerData>& type);

    // Reads the tracked component, while the getters below read the copied parts: changing a field
    // on the live component after its creation does not reach them.
    static PlayerData* Instance() { return _published->instance.Get(); }
    static Transform* PlayerTransform() { return Parts().playerTransform.Get(); }
    // The leading :: is needed because inside this class the method's name hides the type of the
    // same name.
    static ::PlayerCollider* PlayerCollider() { return Parts().playerCollider.Get(); }
    static Inventory::InventoryPresenter* InventoryPresenter() { return Parts().inventoryPresenter.Get(); }
    static Inventory::SelectedVolumeController* SelectedVolumeController() {
        return Parts().selectedVolumeController.Get();
    }
    static Inventory::ContainersManager* ContainersManager() { return Parts().containersManager.Get(); }
    static Camera* PlayerCamera() { return Parts().playerCamera.Get(); }
    static PlayerMovementInput* MovementInput() { return Parts().movementInput.Get(); }
    static PlayerCameraInput* CameraInput() { return Parts().cameraInput.Get(); }
    static PlayerCameraController* CameraController() { return Parts().cameraController.Get(); }
    static SceneObject* ItemsHandObject() { return Parts().itemsHandObject.Get(); }

private:
    struct Published {
        Ref<PlayerData> instance;
        // Filled by assigning the whole component, which copies just its PlayerReferences base.
        PlayerReferences parts;
    };

    void OnCreate() override;
    static const PlayerReferences& Parts() { return _published->parts; }

    static Static<Published> _published;
};

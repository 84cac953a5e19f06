#include "game/app/player_data.h"

#include "engine/render/camera.h"
#include "game/app/player_camera_controller.h"
#include "game/app/player_collider.h"
#include "game/app/player_input.h"
#include "game/inventory/containers.h"
#include "game/inventory/inventory_presenter.h"
#include "game/inventory/selected_volume_controller.h"

Static<PlayerData::Published> PlayerData::_published;

void PlayerData::Describe(Type<PlayerData>& type) {
    using R = PlayerReferences;
    type.Field("playerTransform", &R::playerTransform)
        .Field("playerCollider", &R::playerCollider)
        .Field("inventoryPresenter", &R::inventoryPresenter)
        .Field("selectedVolumeController", &R::selectedVolumeController)
        .Field("containersManager", &R::containersManager)
        .Field("playerCamera", &R::playerCamera)
        .Field("movementInput", &R::movementInput)
        .Field("cameraInput", &R::cameraInput)
        .Field("cameraController", &R::cameraController)
        .Field("itemsHandObject", &R::itemsHandObject);
}

void PlayerData::OnCreate() {
    // No test for another one: the one created last is published.
    _published->instance = this;
    _published->parts = *this;
    // Player-only areas read the collider's marker from where it stands, without knowing this registry.
    PublishedPlayerCollider() = playerCollider;
}

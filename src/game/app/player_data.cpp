#include "game/app/player_data.h"

#include "engine/render/camera.h"
#include "game/app/player_camera_controller.h"
#include "game/app/player_collider.h"
#include "game/app/player_input.h"

Static<PlayerData::Published> PlayerData::_published;

void PlayerData::Describe(Type<PlayerData>& type) {
    type.Field("playerTransform", &PlayerData::playerTransform)
        .Field("playerCollider", &PlayerData::playerCollider)
        .Field("playerCamera", &PlayerData::playerCamera)
        .Field("movementInput", &PlayerData::movementInput)
        .Field("cameraInput", &PlayerData::cameraInput)
        .Field("cameraController", &PlayerData::cameraController)
        .Field("itemsHandObject", &PlayerData::itemsHandObject);
}

void PlayerData::OnCreate() {
    // No test for another one: the one created last is published.
    Published& published = *_published;
    published.instance = this;
    published.playerTransform = playerTransform;
    published.playerCollider = playerCollider;
    published.playerCamera = playerCamera;
    published.movementInput = movementInput;
    published.cameraInput = cameraInput;
    published.cameraController = cameraController;
    published.itemsHandObject = itemsHandObject;
}

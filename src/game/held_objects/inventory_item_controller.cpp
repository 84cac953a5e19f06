/*
 * Moves an object between the world and the hand in step with the inventory's events. On a pick-up
 * the controller runs physics, placement, layers and handler in that order; a release follows the
 * same order, with the throw put in before the handler. Placement, layers and throw live in
 * separate components reached through references, and an empty reference skips just its own step.
 * No original scale is stored, so letting go works out the hand factor again from the object's
 * settings and divides by it.
 */
#include "game/held_objects/inventory_item_controller.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/held_objects/held_inventory.h"
#include "game/held_objects/item_base.h"
#include "game/held_objects/item_handlers.h"
#include "game/held_objects/item_physics.h"

namespace Scripts::Inventory {
namespace {
/// The object's scale factor in the hand. One that would leave it unscalable back (0, or not a
/// number) counts as none, so that letting go always gives a finite scale again.
float HandScale(const ItemBase& item) {
    if (!item.UseScaleMultiplier()) return 1;
    const float multiplier = item.InHandScaleMultiplier();
    if (multiplier == 0 || !std::isfinite(multiplier)) {
        Log::Warning("{} has an in-hand scale of {}; it is carried at its own size",
                     item.Component::Describe(), multiplier);
        return 1;
    }
    return multiplier;
}

// Each object picks its layer by its own RectTransform, so one tree can mix meshes and interface
// elements. Former layers are not remembered: a child that had a layer of its own before the
// pick-up gets an out-of-hand layer on release.
void SetLayers(Transform& transform, int notUiLayerIndex, int uiLayerIndex) {
    SceneObject& object = transform.Object();
    object.SetLayer(object.GetComponent<RectTransform>() ? uiLayerIndex : notUiLayerIndex);
    for (Transform* child : transform.Children()) SetLayers(*child, notUiLayerIndex, uiLayerIndex);
}
}  // namespace

void InventoryItemTransformController::Describe(Type<InventoryItemTransformController>& type) {
    type.Field("inHandParent", &InventoryItemTransformController::inHandParent)
        .Field("dropItemPositionTransform", &InventoryItemTransformController::dropItemPositionTransform)
        .Field("disableLocalRotation", &InventoryItemTransformController::disableLocalRotation)
        .Field("disableLocalPosition", &InventoryItemTransformController::disableLocalPosition);
}

// The two switches replace the object's own pose with zero, so it takes the parent's origin or
// orientation. The scale factor applies either way.
void InventoryItemTransformController::SetItemPositionInHand(ItemBase& item) {
    const Vector3 position = disableLocalPosition ? Vector3(0) : item.InHandLocalPosition();
    const Quaternion rotation =
        Maths::Euler(disableLocalRotation ? Vector3(0) : item.InHandLocalEulerAngles());
    SetItemTransform(item, inHandParent.Get(), position, rotation, HandScale(item));
}

void InventoryItemTransformController::SetItemPositionOutHand(ItemBase& item) {
    Transform& transform = item.GetTransform();
    // Detaching comes first, so that the scale changed below is no longer relative to the hand. It
    // keeps the world placement, so without a drop point the object stays where the hand held it.
    transform.SetParent(nullptr);
    if (const Transform* drop = dropItemPositionTransform.Get())
        transform.SetPositionAndRotation(drop->Position(), drop->Rotation());
    // Undoes the factor of the pick-up: an object of scale 2 with a factor of 0.5 is 1 in the hand
    // and 1 * (1 / 0.5) = 2 again here. This needs the same scale settings at both moments; a
    // change while the object is held leaves it at another size.
    transform.SetLocalScale(transform.LocalScale() * (1 / HandScale(item)));
}

void InventoryItemTransformController::SetItemTransform(ItemBase& item, Transform* parent,
                                                        Vector3 inHandPosition, Quaternion inHandRotation,
                                                        float scaleMultiplier) {
    Transform& transform = item.GetTransform();
    // The parent must be set before the local values, because they are relative to it; parenting
    // afterwards would keep the world placement and change them.
    transform.SetParent(parent);
    transform.SetLocalPosition(inHandPosition);
    transform.SetLocalRotation(inHandRotation);
    // Multiplies the present scale and does not set it, so a second call without a release in
    // between applies the factor twice: 0.5 would become 0.25.
    transform.SetLocalScale(transform.LocalScale() * scaleMultiplier);
}

void InventoryItemRenderController::Describe(Type<InventoryItemRenderController>& type) {
    const FieldLimits layer{.min = 0, .max = 31};
    type.Field("inHandRenderLayer", &InventoryItemRenderController::inHandRenderLayer, layer)
        .Field("inHandUiRenderLayer", &InventoryItemRenderController::inHandUiRenderLayer, layer)
        .Field("outOfHandRenderLayer", &InventoryItemRenderController::outOfHandRenderLayer, layer)
        .Field("outOfHandUiRenderLayer", &InventoryItemRenderController::outOfHandUiRenderLayer, layer);
}

void InventoryItemRenderController::SetRenderInHand(ItemBase& item) {
    SetItemRender(item, inHandRenderLayer, inHandUiRenderLayer);
}

void InventoryItemRenderController::SetRenderOutHand(ItemBase& item) {
    SetItemRender(item, outOfHandRenderLayer, outOfHandUiRenderLayer);
}

void InventoryItemRenderController::SetItemRender(ItemBase& item, int notUiLayerIndex, int uiLayerIndex) {
    SetLayers(item.GetTransform(), notUiLayerIndex, uiLayerIndex);
}

void InventoryItemThrower::Describe(Type<InventoryItemThrower>& type) {
    type.Field("throwDirection", &InventoryItemThrower::throwDirection)
        .Field("throwForce", &InventoryItemThrower::throwForce);
}

// An impulse changes the speed by force divided by mass, whatever the frame time: a throwForce of
// 6 on a mass of 2 adds 3 units per second. An object without physics or a body, or a thrower
// without a direction, is just let go.
void InventoryItemThrower::Throw(ItemBase& item) {
    const ItemPhysics* physics = item.GetItemPhysics();
    Rigidbody* body = physics ? physics->GetRigidBody() : nullptr;
    const Transform* direction = throwDirection.Get();
    if (body && direction) body->AddForce(direction->Forward() * throwForce, ForceKind::Impulse);
}

void InventoryItemController::Describe(Type<InventoryItemController>& type) {
    type.Required("inventory", &InventoryItemController::inventory)
        .Required("itemTransformController", &InventoryItemController::itemTransformController)
        .Required("inventoryItemThrower", &InventoryItemController::inventoryItemThrower)
        .Required("inventoryItemRenderController", &InventoryItemController::inventoryItemRenderController)
        .Required("inventoryItemHandlingMediator", &InventoryItemController::inventoryItemHandlingMediator);
}

// Bound once on the first frame and not on each enabling, so that one pick-up does not run the
// steps, and with them the scaling, twice.
void InventoryItemController::OnFirstFrame() {
    if (Inventory* hand = inventory.Get()) {
        hand->OnPickedUp.Subscribe(*this, [this](ItemBase& item) { OnItemPickedUp(item); });
        hand->OnReleased.Subscribe(*this, [this](ItemBase& item) { OnItemReleased(item); });
    }
}

void InventoryItemController::OnItemPickedUp(ItemBase& item) {
    // Physics goes off before the object moves, so that its body is kinematic and its colliders
    // are off by the time it sits in the hand. The handler comes last and finds the object already
    // placed.
    if (ItemPhysics* physics = item.GetItemPhysics()) physics->Disable(*this);
    if (auto* placement = itemTransformController.Get()) placement->SetItemPositionInHand(item);
    if (auto* render = inventoryItemRenderController.Get()) render->SetRenderInHand(item);
    if (auto* mediator = inventoryItemHandlingMediator.Get()) mediator->OnItemPickedUp(item);
}

void InventoryItemController::OnItemReleased(ItemBase& item) {
    // Must come before the throw: a held body is kinematic and would not answer to an impulse.
    if (ItemPhysics* physics = item.GetItemPhysics()) physics->Enable(*this);
    if (auto* placement = itemTransformController.Get()) placement->SetItemPositionOutHand(item);
    if (auto* render = inventoryItemRenderController.Get()) render->SetRenderOutHand(item);
    // Thrown only after placement, so that the flight starts from the drop point and not from the
    // hand.
    if (auto* thrower = inventoryItemThrower.Get()) thrower->Throw(item);
    if (auto* mediator = inventoryItemHandlingMediator.Get()) mediator->OnItemReleased(item);
}
}  // namespace Scripts::Inventory

#pragma once

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"

namespace Scripts::Inventory {
class Inventory;
class ItemBase;
class InventoryItemHandlingMediator;

/// Puts a carried object into the hand and, when let go, in front of the player.
class InventoryItemTransformController : public Component {
public:
    Ref<Transform> inHandParent;
    Ref<Transform> dropItemPositionTransform;
    bool disableLocalRotation = false;  ///< Held without its own turn in the hand.
    bool disableLocalPosition = false;  ///< Held at the hand's very point.

    static void Describe(Type<InventoryItemTransformController>& type);

    void SetItemPositionInHand(ItemBase& item);
    void SetItemPositionOutHand(ItemBase& item);
    /// Under the parent, keeping the world placement, then at this local placement, the scale multiplied.
    void SetItemTransform(ItemBase& item, Transform* parent, Vector3 inHandPosition,
                          Quaternion inHandRotation, float scaleMultiplier);
};

/// Moves a carried object, and everything below it, onto the render layers of the hand or of the world,
/// so that the hand's own camera draws it over walls.
class InventoryItemRenderController : public Component {
public:
    int inHandRenderLayer = 0;
    int inHandUiRenderLayer = 0;
    int outOfHandRenderLayer = 0;
    int outOfHandUiRenderLayer = 0;

    static void Describe(Type<InventoryItemRenderController>& type);

    void SetRenderInHand(ItemBase& item);
    void SetRenderOutHand(ItemBase& item);
    /// Interface elements take the second layer, everything else the first; inactive ones too.
    static void SetItemRender(ItemBase& item, int notUiLayerIndex, int uiLayerIndex);
};

/// Throws a released object along its direction.
class InventoryItemThrower : public Component {
public:
    Ref<Transform> throwDirection;
    float throwForce = 0;  ///< The impulse.

    static void Describe(Type<InventoryItemThrower>& type);
    void Throw(ItemBase& item);
};

/// Runs the steps of picking up and letting go: physics, placement, layers, throw and handler.
class InventoryItemController : public Component {
public:
    Ref<Inventory> inventory;
    Ref<InventoryItemTransformController> itemTransformController;
    Ref<InventoryItemThrower> inventoryItemThrower;
    Ref<InventoryItemRenderController> inventoryItemRenderController;
    Ref<InventoryItemHandlingMediator> inventoryItemHandlingMediator;

    static void Describe(Type<InventoryItemController>& type);

    void OnItemPickedUp(ItemBase& item);
    void OnItemReleased(ItemBase& item);

private:
    void OnFirstFrame() override;
};
}  // namespace Scripts::Inventory

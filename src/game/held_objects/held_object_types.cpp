/*
 * Makes the types of the carried-object system known to the registry, with ItemHandleType as an
 * asset and the others as components. Each is entered under a name that equals its class name.
 */
#include "game/held_objects/held_object_types.h"

#include "engine/scene/type.h"
#include "game/held_objects/held_inventory.h"
#include "game/held_objects/inventory_item_controller.h"
#include "game/held_objects/item_base.h"
#include "game/held_objects/item_handlers.h"
#include "game/held_objects/item_physics.h"
#include "game/held_objects/item_reactions.h"
#include "game/held_objects/item_teleporter.h"

// A new component for carried objects needs a line here before content can name it. The using
// directive stays inside the function, so the short names don't spread over the rest of the file.
void RegisterHeldObjectTypes(TypeRegistry& registry) {
    using namespace Scripts::Inventory;
    registry.Asset<ItemHandleType>("ItemHandleType");
    // The text is the name content uses, so renaming the class alone changes nothing there, while
    // changing the text breaks content that still has the old name.
    registry.Component<Inventory>("Inventory");
    registry.Component<InventoryInput>("InventoryInput");
    registry.Component<ShowOnlyIfInventoryFull>("ShowOnlyIfInventoryFull");
    registry.Component<ItemBase>("ItemBase");
    registry.Component<ItemUse>("ItemUse");
    registry.Component<ItemPhysics>("ItemPhysics");
    registry.Component<InventoryItemController>("InventoryItemController");
    registry.Component<InventoryItemTransformController>("InventoryItemTransformController");
    registry.Component<InventoryItemRenderController>("InventoryItemRenderController");
    registry.Component<InventoryItemThrower>("InventoryItemThrower");
    registry.Component<InventoryItemHandlingMediator>("InventoryItemHandlingMediator");
    registry.Component<InventoryItemHandlerBase>("InventoryItemHandlerBase");
    registry.Component<InventoryItemHandlerDefault>("InventoryItemHandlerDefault");
    registry.Component<InventorySounds>("InventorySounds");
    registry.Component<ItemInteractionEvents>("ItemInteractionEvents");
    registry.Component<ItemInteractionSound>("ItemInteractionSound");
    registry.Component<ItemToOriginalPlaceTeleporter>("ItemToOriginalPlaceTeleporter");
}

/*
 * Makes the inventory's assets and components known to the engine's type registry and gives the
 * droppers the function that makes world objects. It all happens in one call, with assets first,
 * components next and the world item maker last. The names are string literals, so renaming a C++
 * class leaves its registered name as it was, and the two have to be changed together if they are
 * to stay alike.
 */
#include "game/inventory/inventory_types.h"

#include "engine/scene/type.h"
#include "game/inventory/containers.h"
#include "game/inventory/current_item_3d_view.h"
#include "game/inventory/hand_buffer.h"
#include "game/inventory/inventory_items_dropper.h"
#include "game/inventory/inventory_presenter.h"
#include "game/inventory/inventory_view.h"
#include "game/inventory/item_3d_view.h"
#include "game/inventory/item_config.h"
#include "game/inventory/items_probabilities.h"
#include "game/inventory/selectable_inventory_view.h"
#include "game/inventory/selected_volume_actions_input.h"
#include "game/inventory/selected_volume_controller.h"
#include "game/inventory/selected_volume_use_controller.h"
#include "game/inventory/selected_volume_view.h"
#include "game/inventory/slot_keys_input.h"
#include "game/inventory/special_items.h"
#include "game/inventory/world_items.h"

// The registry is only borrowed for the call. The last statement sets state shared by all droppers
// rather than something in the registry, so this call matters to dropping items as well as to
// looking up types.
void RegisterInventoryTypes(TypeRegistry& registry) {
    // ItemConfig and the more special definitions have an entry each; registering the general one
    // does not stand in for the others.
    registry.Asset<ItemConfig>("ItemConfig");
    registry.Asset<ItemsContainerItemConfig>("ItemsContainerItemConfig");
    registry.Asset<NoteItemConfig>("NoteItemConfig");
    registry.Asset<RevolverItemConfig>("RevolverItemConfig");
    registry.Asset<TrashBagConfig>("TrashBagConfig");
    registry.Asset<WaterContainerConfig>("WaterContainerConfig");
    registry.Asset<ItemRarity>("ItemRarity");
    registry.Asset<HealingItemConfigExtension>("HealingItemConfigExtension");
    registry.Asset<ItemsProbabilities>("ItemsProbabilities");
    registry.Component<Inventory::InventoryPresenter>("InventoryPresenter");
    registry.Component<Inventory::InventoryItemsDropper>("InventoryItemsDropper");
    registry.Component<Inventory::SelectedVolumeController>("SelectedVolumeController");
    // This class and HandBufferView live outside the Inventory namespace, unlike the other
    // components here, hence the missing prefix.
    registry.Component<SelectedVolumeUseController>("SelectedVolumeUseController");
    registry.Component<Inventory::SelectedVolumeActionsInput>("SelectedVolumeActionsInput");
    registry.Component<Inventory::SelectedVolumeView>("SelectedVolumeView");
    registry.Component<Inventory::SlotKeysInput>("SlotKeysInput");
    registry.Component<Inventory::Item3DView>("Item3DView");
    // This view and the container view after it derive from Item3DView and take over its fields
    // through Inherit in their own Describe, yet each has its own entry.
    registry.Component<Inventory::CrateItem3dView>("CrateItem3dView");
    registry.Component<Inventory::ItemsContainerItem3dView>("ItemsContainerItem3dView");
    registry.Component<Inventory::CurrentItem3DView>("CurrentItem3DView");
    registry.Component<Inventory::SlotView>("SlotView");
    // An empty class over SlotsProvider<SlotView>, which gives that template instance a type of
    // its own to register.
    registry.Component<Inventory::SlotViewsProvider>("SlotViewsProvider");
    registry.Component<Inventory::InventoryView>("InventoryView");
    registry.Component<Inventory::SelectableInventoryView>("SelectableInventoryView");
    registry.Component<Inventory::SelectableInventorySlotView>("SelectableInventorySlotView");
    registry.Component<Inventory::ThrowItemPossibleIndicator>("ThrowItemPossibleIndicator");
    registry.Component<Inventory::WorldItemObject>("WorldItemObject");
    registry.Component<Inventory::WorldItemPackableReference>("WorldItemPackableReference");
    registry.Component<Inventory::WorldItemsSaveLoad>("WorldItemsSaveLoad");
    registry.Component<Inventory::ItemsContainer>("ItemsContainer");
    registry.Component<Inventory::ContainersManager>("ContainersManager");
    registry.Component<Inventory::ContainersManagerView>("ContainersManagerView");
    registry.Component<Inventory::InteractiveItemsContainer>("InteractiveItemsContainer");
    registry.Component<Inventory::DisposableItemsContainer>("DisposableItemsContainer");
    registry.Component<Inventory::InventoryHandBuffer>("InventoryHandBuffer");
    registry.Component<HandBufferView>("HandBufferView");
    // Every engine run starts with droppers that can put nothing into the world until this.
    Inventory::InventoryItemsDropper::SetWorldItemMaker(Inventory::WorldItemsFactory::MakeDrop);
}

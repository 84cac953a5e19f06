#include "game/inventory/inventory_types.h"

#include "engine/scene/type.h"
#include "game/inventory/inventory_items_dropper.h"
#include "game/inventory/inventory_presenter.h"
#include "game/inventory/item_config.h"
#include "game/inventory/items_probabilities.h"
#include "game/inventory/special_items.h"

void RegisterInventoryTypes(TypeRegistry& registry) {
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
}

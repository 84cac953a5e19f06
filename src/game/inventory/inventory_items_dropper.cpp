/*
 * Turns inventory items into world objects through one maker function that all droppers share.
 * Drop gathers the place, the fallback template and an optional throw impulse into a WorldItemDrop
 * and hands back the maker's answer.
 */
#include "game/inventory/inventory_items_dropper.h"

#include "engine/base/log.h"

namespace Inventory {

Static<InventoryItemsDropper::WorldItemMaker> InventoryItemsDropper::_worldItemMaker;

void InventoryItemsDropper::Describe(Type<InventoryItemsDropper>& type) {
    type.Field("dropPosition", &InventoryItemsDropper::dropPosition)
        .Field("defaultItemPrefab", &InventoryItemsDropper::defaultItemPrefab)
        .Field("itemThrowDirection", &InventoryItemsDropper::itemThrowDirection)
        .Field("itemThrowForce", &InventoryItemsDropper::itemThrowForce);
}

void InventoryItemsDropper::SetWorldItemMaker(WorldItemMaker maker) { *_worldItemMaker = std::move(maker); }

bool InventoryItemsDropper::Drop(const std::shared_ptr<ItemInstance>& itemInstance, bool throwItem) {
    if (!itemInstance) return false;
    if (!*_worldItemMaker) {
        Log::Warning("{}: nothing makes world items yet, so {} cannot be dropped", Component::Describe(),
                     itemInstance->ToString());
        return false;
    }
    const Transform& at = dropPosition ? *dropPosition : GetTransform();
    const Transform& aim = itemThrowDirection ? *itemThrowDirection : GetTransform();
    WorldItemDrop drop{
        .itemInstance = itemInstance, .position = at.Position(), .defaultItemPrefab = defaultItemPrefab};
    // Without a throw the impulse stays unset. A forward of (0, 0, 1) and a force of 5 give (0, 0,
    // 5).
    if (throwItem) drop.throwImpulse = aim.Forward() * itemThrowForce;
    return (*_worldItemMaker)(drop);
}

// A refused item does not stop the loop: 5 items with 2 refusals return 3. The stack itself is not
// reduced, so the caller has to take out what was made.
int InventoryItemsDropper::Drop(const ItemsVolume& itemsVolume, bool throwItem) {
    int made = 0;
    for (int i = 0; i < itemsVolume.Count; ++i)
        if (Drop(itemsVolume.ItemInstance(), throwItem)) ++made;
    return made;
}

}  // namespace Inventory

/*
 * Carries one object at a time and tells listeners when it is picked up, released or used. Key
 * presses reach the hand through InventoryInput, while ShowOnlyIfInventoryFull follows the hand's
 * events to show or hide its target.
 */
#include "game/held_objects/held_inventory.h"

#include "engine/scene/scene_object.h"
#include "game/held_objects/item_base.h"

namespace Scripts::Inventory {
void Inventory::Describe(Type<Inventory>& type) {
    type.Operation("PickUp", &Inventory::PickUp)
        .Operation("ReleaseCurrentItem", &Inventory::ReleaseCurrentItem)
        .Operation("UseCurrentItem", &Inventory::UseCurrentItem);
}

void Inventory::PickUp(const Ref<ItemBase>& itemBase) {
    ItemBase* item = itemBase.Get();
    if (!item || item == GetCurrentItem()) return;
    // Must come before the new item is stored, as it releases whatever _currentItem holds. In a
    // swap, listeners hear the release of the old item and then the pickup of the new one.
    ReleaseCurrentItem();
    _currentItem = item;
    item->OnPickUp();
    OnPickedUp.Raise(*item);
}

void Inventory::ReleaseCurrentItem() {
    ItemBase* item = GetCurrentItem();
    if (!item) return;
    // Emptied first, so that everyone who hears of the release already sees an empty hand.
    _currentItem = nullptr;
    item->OnRelease();
    OnReleased.Raise(*item);
}

void Inventory::UseCurrentItem() {
    ItemBase* item = GetCurrentItem();
    // An item without a use stays in the hand, and OnUsed is not raised.
    if (!item || !item->GetUse()) return;
    item->GetUse()->Use();
    OnUsed.Raise(*item);
}

void InventoryInput::Describe(Type<InventoryInput>& type) {
    type.Required("inventory", &InventoryInput::inventory)
        .Field("releaseKey", &InventoryInput::releaseKey)
        .Field("useKey", &InventoryInput::useKey)
        .Operation("ReleaseItem", &InventoryInput::ReleaseItem)
        .Operation("UseItem", &InventoryInput::UseItem);
}

void InventoryInput::ReleaseItem() {
    if (inventory) inventory->ReleaseCurrentItem();
}

void InventoryInput::UseItem() {
    if (inventory) inventory->UseCurrentItem();
}

void InventoryInput::OnFrame() {
    // Both in one frame: the release comes first, so the use finds an empty hand.
    if (Input::GetKeyDown(releaseKey)) ReleaseItem();
    if (Input::GetKeyDown(useKey)) UseItem();
}

void ShowOnlyIfInventoryFull::Describe(Type<ShowOnlyIfInventoryFull>& type) {
    type.Required("inventory", &ShowOnlyIfInventoryFull::inventory)
        .Field("showTarget", &ShowOnlyIfInventoryFull::showTarget);
}

void ShowOnlyIfInventoryFull::OnEnable() {
    if (Inventory* hand = inventory.Get()) {
        hand->OnPickedUp.Subscribe(*this, [this](ItemBase&) { UpdateTarget(); });
        hand->OnReleased.Subscribe(*this, [this](ItemBase&) { UpdateTarget(); });
    }
    // Changes made while this was disabled were not heard, so the target is brought up to date at
    // once.
    UpdateTarget();
}

void ShowOnlyIfInventoryFull::OnDisable() {
    if (Inventory* hand = inventory.Get()) {
        hand->OnPickedUp.Unsubscribe(*this);
        hand->OnReleased.Unsubscribe(*this);
    }
}

void ShowOnlyIfInventoryFull::UpdateTarget() {
    SceneObject* target = showTarget.Get();
    Inventory* hand = inventory.Get();
    // A missing inventory counts as an empty hand and hides the target.
    if (target) target->SetActive(hand && hand->GetCurrentItem());
}
}  // namespace Scripts::Inventory

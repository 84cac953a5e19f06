/*
 * Turns the index of a pressed key into a slot position counted across the inventories in order,
 * as if their slots stood in one row, and hands that slot's stack to the controller.
 */
#include "game/inventory/slot_keys_input.h"

namespace Inventory {

void SlotKeysInput::Describe(Type<SlotKeysInput>& type) {
    type.Field("selectedVolumeController", &SlotKeysInput::selectedVolumeController)
        .Field("inventories", &SlotKeysInput::inventories)
        .Field("keys", &SlotKeysInput::keys)
        .Operation("SelectSlot", &SlotKeysInput::SelectSlot);
}

// The first key pressed this frame wins.
void SlotKeysInput::OnFrame() {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!Input::GetKeyDown(keys[i])) continue;
        SelectSlot(static_cast<int>(i));
        return;
    }
}

// Pressing the key of the stack already in hand keeps it there.
void SlotKeysInput::SelectSlot(int position) {
    if (!selectedVolumeController || position < 0) return;
    for (const Ref<InventoryPresenter>& inventory : inventories) {
        if (!inventory) continue;
        const int count = static_cast<int>(inventory->GetModel().Slots().size());
        if (position < count) {
            const std::shared_ptr<ItemsVolume>& stack = inventory->GetSlotData(position).ItemsVolume();
            // Setting it again would raise the selection events without a change.
            if (stack != selectedVolumeController->GetCurrentVolume())
                selectedVolumeController->SetNewVolume(stack);
            return;
        }
        // With inventories of 8 and 4 slots, position 9 becomes 1, the second slot of the second
        // inventory; position 12 runs past both and selects nothing.
        position -= count;
    }
}

}  // namespace Inventory

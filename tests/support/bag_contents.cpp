/*
 * Turns inventory slots into short texts that tests can compare, keeping one entry per slot so
 * that an index in the list is also the slot's index.
 */
#include "support/bag_contents.h"

#include "game/app/player_data.h"
#include "game/inventory/inventory_presenter.h"

std::vector<std::string> SlotContents(const InventoryModel& model) {
    std::vector<std::string> held;
    for (const auto& slot : model.Slots()) {
        const auto& stack = slot->ItemsVolume();
        // The item is looked at only when the count is above zero, so an empty slot needs none.
        held.push_back(stack->Count > 0
                           ? stack->ItemInstance()->Config->PublicName + " x" + std::to_string(stack->Count)
                           : "");
    }
    return held;
}

std::vector<std::string> BagContents() { return SlotContents(PlayerData::InventoryPresenter()->GetModel()); }

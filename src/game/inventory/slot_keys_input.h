#pragma once

#include <vector>

#include "engine/input/input.h"
#include "game/inventory/selected_volume_controller.h"

namespace Inventory {

/// Number keys that put a slot's stack in hand: the nth key picks the nth slot of the inventories taken
/// one after another, so "1" can be the rod slot and "2" to "0" the bag.
class SlotKeysInput : public Component {
public:
    Ref<SelectedVolumeController> selectedVolumeController;
    std::vector<Ref<InventoryPresenter>> inventories;
    std::vector<Key> keys = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                             Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0};

    static void Describe(Type<SlotKeysInput>& type);

    /// Puts the stack of the nth slot in hand; nothing when there are fewer slots.
    void SelectSlot(int position);

private:
    void OnFrame() override;
};

}  // namespace Inventory

#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "game/inventory/selected_volume_controller.h"

namespace Inventory {

/// The throw key and button, the second use key, and the wheel that moves the hand through the slots of
/// an inventory.
class SelectedVolumeActionsInput : public Component {
public:
    Ref<SelectedVolumeController> selectedVolumeController;
    /// Searched in order for the slot of the held stack.
    std::vector<Ref<InventoryPresenter>> scrollInventories;
    Ref<Button> throwButton;
    Key throwKey = Key::None;
    Key useKey = Key::None;
    bool invertScrollDirection = false;

    static void Describe(Type<SelectedVolumeActionsInput>& type);

    void OnThrowButtonClicked();
    void OnUseButtonClicked();
    void OnDropButtonClicked();
    /// Moves the hand `scrollDelta` slots on within the inventory that holds it, wrapping at the ends.
    void ScrollThrough(int scrollDelta);
    /// The first scroll inventory, and its slot, that holds the held stack itself.
    bool TryGetInventoryOfSelectedVolume(InventoryPresenter*& presenter, InventorySlotData*& slot) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Inventory

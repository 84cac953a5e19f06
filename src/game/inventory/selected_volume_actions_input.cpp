/*
 * Each frame turns keys and the wheel into calls on the selected volume controller, and the button
 * handlers make such calls when clicked. Scrolling first finds the slot whose stack is in hand,
 * then selects a neighbour in that same inventory, so it does nothing with an empty hand or with a
 * stack that none of scrollInventories holds. Without a controller, input is ignored.
 */
#include "game/inventory/selected_volume_actions_input.h"

#include "game/interaction/mobile_input_mediator.h"

namespace Inventory {

// The use and drop handlers are registered by name as operations; the throw handler is instead
// subscribed to throwButton on the first frame.
void SelectedVolumeActionsInput::Describe(Type<SelectedVolumeActionsInput>& type) {
    type.Field("selectedVolumeController", &SelectedVolumeActionsInput::selectedVolumeController)
        .Field("scrollInventories", &SelectedVolumeActionsInput::scrollInventories)
        .Field("throwButton", &SelectedVolumeActionsInput::throwButton)
        .Field("throwKey", &SelectedVolumeActionsInput::throwKey)
        .Field("useKey", &SelectedVolumeActionsInput::useKey)
        .Field("invertScrollDirection", &SelectedVolumeActionsInput::invertScrollDirection)
        .Operation("OnUseButtonClicked", &SelectedVolumeActionsInput::OnUseButtonClicked)
        .Operation("OnDropButtonClicked", &SelectedVolumeActionsInput::OnDropButtonClicked);
}

void SelectedVolumeActionsInput::OnFirstFrame() {
    if (throwButton) throwButton->OnClickEvent.Subscribe(*this, [this] { OnThrowButtonClicked(); });
}

void SelectedVolumeActionsInput::OnFrame() {
    if (!selectedVolumeController) return;
    // Throw is tested before use, so when both keys go down in one frame only the throw happens.
    if (MobileInputMediator::GetKeyDown(throwKey, "Drop"))
        selectedVolumeController->ThrowOneFromSelectedVolume();
    else if (Input::GetKeyDown(useKey))
        selectedVolumeController->UseSelectedVolume();
    // Only the sign counts: a delta of 3 moves one slot, just as 0.5 does.
    const float delta = Input::MouseScrollDelta().y * (invertScrollDirection ? -1.0f : 1.0f);
    if (delta > 0)
        ScrollThrough(1);
    else if (delta < 0)
        ScrollThrough(-1);
}

void SelectedVolumeActionsInput::OnThrowButtonClicked() {
    if (selectedVolumeController) selectedVolumeController->ThrowOneFromSelectedVolume();
}

void SelectedVolumeActionsInput::OnUseButtonClicked() {
    if (selectedVolumeController) selectedVolumeController->UseSelectedVolume();
}

void SelectedVolumeActionsInput::OnDropButtonClicked() {
    if (selectedVolumeController) selectedVolumeController->DropOneFromSelectedVolume();
}

bool SelectedVolumeActionsInput::TryGetInventoryOfSelectedVolume(InventoryPresenter*& presenter,
                                                                 InventorySlotData*& slot) const {
    if (!selectedVolumeController || !selectedVolumeController->GetCurrentVolume()) return false;
    const ItemsVolume* held = selectedVolumeController->GetCurrentVolume().get();
    for (const Ref<InventoryPresenter>& inventory : scrollInventories) {
        if (!inventory) continue;
        for (const auto& candidate : inventory->GetModel().Slots()) {
            // The very same stack object is sought, not an equal one. The output pointers are
            // written only on a match and belong to the inventory.
            if (candidate->ItemsVolume().get() != held) continue;
            presenter = inventory.Get();
            slot = candidate.get();
            return true;
        }
    }
    return false;
}

void SelectedVolumeActionsInput::ScrollThrough(int scrollDelta) {
    InventoryPresenter* presenter = nullptr;
    InventorySlotData* slot = nullptr;
    if (!TryGetInventoryOfSelectedVolume(presenter, slot)) return;
    const int count = static_cast<int>(presenter->GetModel().Slots().size());
    // With 8 slots, 7 + 1 gives 8 and wraps to 0, while 0 - 1 gives -1 and wraps to 7. The count
    // is at least 1 here, as a slot was found.
    int next = slot->Index() + scrollDelta;
    if (next >= count) next = 0;
    if (next < 0) next = count - 1;
    selectedVolumeController->SetNewVolume(presenter->GetSlotData(next).ItemsVolume());
}

}  // namespace Inventory

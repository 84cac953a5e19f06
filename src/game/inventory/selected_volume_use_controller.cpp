/*
 * Each frame checks for a simulated or real use input, takes the item instance from the hand and
 * calls Use on it if it is an IUseable; listeners of the event shared by all instances hear of it
 * afterwards.
 */
#include "game/inventory/selected_volume_use_controller.h"

#include "game/interaction/mobile_input_mediator.h"

Static<Event<std::shared_ptr<ItemInstance>>> SelectedVolumeUseController::_onItemUsedEvent;

void SelectedVolumeUseController::Describe(Type<SelectedVolumeUseController>& type) {
    type.Field("selectedVolumeController", &SelectedVolumeUseController::selectedVolumeController)
        .Field("keyCode", &SelectedVolumeUseController::keyCode)
        .Field("touchAxis", &SelectedVolumeUseController::touchAxis)
        .Operation("SimulateInput", &SelectedVolumeUseController::SimulateInput);
}

// A simulated use stands for this frame's input, so a key press in the same frame adds no second use.
void SelectedVolumeUseController::OnFrame() {
    if (_simulatedInput) {
        UseCurrentItem();
        // Cleared even when nothing could be used, so a request is not kept for later, and several
        // requests before one frame give one use.
        _simulatedInput = false;
    } else if (MobileInputMediator::GetKeyDown(keyCode, touchAxis)) {
        UseCurrentItem();
    }
}

void SelectedVolumeUseController::UseCurrentItem() {
    if (!selectedVolumeController) return;
    const std::shared_ptr<ItemsVolume>& volume = selectedVolumeController->GetCurrentVolume();
    if (ItemsVolumeExtensions::IsInValidOrEmpty(volume)) return;
    // This copy keeps the instance alive for the event even if Use changes the hand or the stack.
    std::shared_ptr<ItemInstance> instance = volume->ItemInstance();
    auto* useable = dynamic_cast<IUseable*>(instance.get());
    if (!useable) return;
    useable->Use();
    OnItemUsedEvent().Raise(instance);
}

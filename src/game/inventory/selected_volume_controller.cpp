/*
 * Holds a shared pointer to one stack, listens to that stack alone and passes its changes on as
 * selection events. Every change of the hand goes through SetNewVolume, which moves the listening
 * from the old stack to the new one. Throws and drops are carried out by the operations inventory,
 * not on the held stack directly.
 */
#include "game/inventory/selected_volume_controller.h"

#include <utility>

namespace Inventory {

void SelectedVolumeController::Describe(Type<SelectedVolumeController>& type) {
    type.Field("inventoryPresenter", &SelectedVolumeController::inventoryPresenter)
        .Operation("SetNewVolumeFromInventory", &SelectedVolumeController::SetNewVolumeFromInventory)
        .Operation("ThrowOneFromSelectedVolume", &SelectedVolumeController::ThrowOneFromSelectedVolume)
        .Operation("DropOneFromSelectedVolume", &SelectedVolumeController::DropOneFromSelectedVolume)
        .Operation("UseSelectedVolume", &SelectedVolumeController::UseSelectedVolume);
}

// The stack can live on in its slot while its callbacks capture this controller, so they are
// removed here.
void SelectedVolumeController::OnDestroy() {
    if (_currentVolume) StopFollowing(*_currentVolume);
}

std::shared_ptr<ItemInstance> SelectedVolumeController::GetSelectedItemInstance() const {
    return _currentVolume ? _currentVolume->ItemInstance() : nullptr;
}

void SelectedVolumeController::SetNewVolume(std::shared_ptr<ItemsVolume> newVolume) {
    // The old stack stays alive in this local until both events are out, even if the hand was its
    // last owner. It is unfollowed before the new one is followed, so selecting the same stack
    // again does not double the subscriptions. The hand is already updated when listeners run.
    std::shared_ptr<ItemsVolume> previous = std::move(_currentVolume);
    if (previous) StopFollowing(*previous);
    _currentVolume = std::move(newVolume);
    if (_currentVolume) Follow(*_currentVolume);
    OnActiveVolumeUpdatedEvent.Raise();
    OnActiveVolumeUpdatedFromToEvent.Raise(previous, _currentVolume);
}

void SelectedVolumeController::SetNewVolumeFromInventory(const Ref<InventoryPresenter>& inputInventory) {
    if (!inputInventory || inputInventory->GetModel().Slots().empty()) return;
    SetNewVolume(inputInventory->GetSlotData(0).ItemsVolume());
}

// The hand never keeps a stack whose slot is gone.
void SelectedVolumeController::Follow(ItemsVolume& volume) {
    // The from-to event stays silent here, as the stack in hand is still the same one.
    volume.OnBecameDirtyEvent.Subscribe(*this, [this] { OnActiveVolumeUpdatedEvent.Raise(); });
    volume.OnSlotRemovingEvent.Subscribe(*this, [this] { SetNewVolume(nullptr); });
}

void SelectedVolumeController::StopFollowing(ItemsVolume& volume) {
    volume.OnBecameDirtyEvent.Unsubscribe(*this);
    volume.OnSlotRemovingEvent.Unsubscribe(*this);
}

void SelectedVolumeController::ThrowOneFromSelectedVolume() { DropOne(true); }

void SelectedVolumeController::DropOneFromSelectedVolume() { DropOne(false); }

void SelectedVolumeController::DropOne(bool withThrow) {
    if (!ItemsVolumeExtensions::IsValid(_currentVolume)) return;
    // The flag stops throws and drops alike.
    if (_currentVolume->ItemInstance()->Config->ForbidBeingDropped) return;
    if (InventoryPresenter* inventory = GetOperationsInventory())
        inventory->DropOne(_currentVolume, withThrow);
}

void SelectedVolumeController::UseSelectedVolume() {
    if (ItemsVolumeExtensions::IsValid(_currentVolume)) _currentVolume->ItemInstance()->OnMainUse();
}

}  // namespace Inventory

/*
 * Clicks travel up and the selection travels back down: a slot's button calls the view with the
 * slot's number, the view hands the model's stack to the selected volume controller, and the
 * controller's update event makes the view refresh the slots' markers. No selection is stored
 * here; each refresh compares the model's stacks with the controller's current one. Slots pass
 * clicks on only after InitializeSlots has numbered them, which happens on the first frame and
 * again whenever the inventory view reports a rebuild.
 */
#include "game/inventory/selectable_inventory_view.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "game/core/static_functions.h"

namespace Inventory {

void SelectableInventorySlotView::Describe(Type<SelectableInventorySlotView>& type) {
    type.Field("slotView", &SelectableInventorySlotView::slotView)
        .Field("showIfSelected", &SelectableInventorySlotView::showIfSelected)
        .Field("showIfNotSelected", &SelectableInventorySlotView::showIfNotSelected)
        .Field("slotButton", &SelectableInventorySlotView::slotButton);
}

void SelectableInventorySlotView::OnFirstFrame() {
    if (slotButton) slotButton->OnClickEvent.Subscribe(*this, [this] { OnSlotClicked(); });
}

void SelectableInventorySlotView::Initialize(SelectableInventoryView* inventoryView, int index) {
    _inventoryView = inventoryView;
    Index = index;
}

void SelectableInventorySlotView::OnSlotClicked() {
    if (_inventoryView) _inventoryView->OnSlotClicked(Index);
}

void SelectableInventorySlotView::UpdateSlot(bool isSelected) {
    StaticFunctions::SetActive(showIfSelected, isSelected);
    StaticFunctions::SetActive(showIfNotSelected, !isSelected);
}

void SelectableInventoryView::Describe(Type<SelectableInventoryView>& type) {
    type.Field("inventoryPresenter", &SelectableInventoryView::inventoryPresenter)
        .Field("selectedVolumeController", &SelectableInventoryView::selectedVolumeController)
        .Field("inventoryView", &SelectableInventoryView::inventoryView);
}

// The direct call at the end picks up widgets that were built before the subscription, for which
// no event would come.
void SelectableInventoryView::OnFirstFrame() {
    if (inventoryView) inventoryView->OnReInitializedEvent.Subscribe(*this, [this] { InitializeSlots(); });
    if (selectedVolumeController)
        selectedVolumeController->OnActiveVolumeUpdatedEvent.Subscribe(*this, [this] { UpdateSlots(); });
    InitializeSlots();
}

// Numbers follow the order of the widgets that carry the slot component. A widget without it takes
// no number, so numbers match the model's indexes only while no such widget stands before them.
void SelectableInventoryView::InitializeSlots() {
    _slots.clear();
    if (!inventoryView) return;
    for (const Ref<SlotView>& widget : inventoryView->GetSlots())
        if (widget)
            if (auto* slot = widget->Object().GetComponent<SelectableInventorySlotView>())
                _slots.emplace_back(slot);
    for (std::size_t i = 0; i < _slots.size(); ++i) _slots[i]->Initialize(this, static_cast<int>(i));
}

void SelectableInventoryView::UpdateSlots() {
    if (!inventoryPresenter) return;
    for (const auto& slot : inventoryPresenter->GetModel().Slots()) UpdateSlot(*slot);
}

void SelectableInventoryView::UpdateSlot(const InventorySlotData& dirtySlot) {
    const int count = static_cast<int>(_slots.size());
    // The model may have more slots than there are widgets: with 8 widgets, index 8 is logged and
    // skipped, since _slots ends at 7.
    if (dirtySlot.Index() >= count) {
        Log::Info("UP {0} | {1}", dirtySlot.Index(), count);
        return;
    }
    // Stacks are compared by identity, so another stack of the same item stays unmarked.
    const bool selected =
        selectedVolumeController && selectedVolumeController->GetCurrentVolume() == dirtySlot.ItemsVolume();
    if (SelectableInventorySlotView* slot = _slots[dirtySlot.Index()].Get()) slot->UpdateSlot(selected);
}

void SelectableInventoryView::OnSlotClicked(int slotIndex) {
    if (!inventoryPresenter || !selectedVolumeController) return;
    if (slotIndex < 0 || slotIndex >= static_cast<int>(inventoryPresenter->GetModel().Slots().size())) return;
    const std::shared_ptr<ItemsVolume>& stack = inventoryPresenter->GetSlotData(slotIndex).ItemsVolume();
    selectedVolumeController->SetNewVolume(stack == selectedVolumeController->GetCurrentVolume() ? nullptr
                                                                                                 : stack);
}

}  // namespace Inventory

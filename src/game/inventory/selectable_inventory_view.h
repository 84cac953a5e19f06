#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "game/inventory/inventory_view.h"
#include "game/inventory/selected_volume_controller.h"

namespace Inventory {

class SelectableInventoryView;

/// The part of a slot widget that puts its stack in hand when clicked and shows whether it is there.
class SelectableInventorySlotView : public Component {
public:
    Ref<SlotView> slotView;
    std::vector<Ref<SceneObject>> showIfSelected;
    std::vector<Ref<SceneObject>> showIfNotSelected;
    Ref<Button> slotButton;
    int Index = 0;

    static void Describe(Type<SelectableInventorySlotView>& type);

    void Initialize(SelectableInventoryView* inventoryView, int index);
    void OnSlotClicked();
    void UpdateSlot(bool isSelected);

private:
    void OnFirstFrame() override;

    Ref<SelectableInventoryView> _inventoryView;
};

/// Selection over an inventory view: a click on a slot puts its stack in hand, a second click takes it
/// out, and each slot shows whether it holds the stack in hand.
class SelectableInventoryView : public Component {
public:
    Ref<InventoryPresenter> inventoryPresenter;
    Ref<SelectedVolumeController> selectedVolumeController;
    Ref<InventoryView> inventoryView;

    static void Describe(Type<SelectableInventoryView>& type);

    void InitializeSlots();
    void UpdateSlots();
    void UpdateSlot(const InventorySlotData& dirtySlot);
    void OnSlotClicked(int slotIndex);
    const std::vector<Ref<SelectableInventorySlotView>>& Slots() const { return _slots; }

private:
    void OnFirstFrame() override;

    std::vector<Ref<SelectableInventorySlotView>> _slots;
};

}  // namespace Inventory

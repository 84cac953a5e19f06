#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "game/core/slots_provider.h"
#include "game/inventory/inventory_presenter.h"

namespace Inventory {

/// Where slot widgets send their clicks.
class IInventoryView {
public:
    virtual void OnSlotInput(SlotInput slotInput) = 0;

protected:
    ~IInventoryView() = default;
};

/// One slot's widget: the item's icon, count and short text, and a mark while the slot is selected.
class SlotView : public Component, public PointerTarget {
public:
    Ref<SceneObject> _itemBlock;
    Ref<Image> _itemImage;
    Ref<Text> _itemCountText;
    Ref<Text> _itemDataText;
    Ref<SceneObject> _selectedMark;
    int Index = 0;

    static void Describe(Type<SlotView>& type);

    void Initialize(IInventoryView* inventoryView, int index);
    void UpdateUI(std::shared_ptr<Texture> itemIcon, int itemCount, bool isSelected,
                  const std::string& visibleData);
    /// Hides the item and the mark; the texts and icon keep what they showed.
    void Clear();
    ActionModificator GetActiveModificator() const { return ActionModificator::All; }

    bool TakesPointerEvent(PointerEventType type) const override {
        return type == PointerEventType::PointerClick;
    }
    void OnPointerClick(const PointerEventData& data) override;

private:
    IInventoryView* _inventoryView = nullptr;
};

/// Makes and keeps the slot widgets of an inventory view.
class SlotViewsProvider : public SlotsProvider<SlotView> {};

/// Draws one inventory as a row of slot widgets, redraws a slot when it changes, and passes clicks on
/// slots back to the inventory.
class InventoryView : public Component, public IInventoryView {
public:
    Ref<SlotViewsProvider> slotsProvider;
    bool hideEmptySlots = false;

    /// Each time the slot widgets were rebuilt.
    Event<> OnReInitializedEvent;

    static void Describe(Type<InventoryView>& type);

    /// Follows this inventory from now on; none leaves the view unbound as it stands.
    void Bind(IInventoryPresenter* presenter);
    const std::vector<Ref<SlotView>>& GetSlots() const;
    void Init() { ReInitializeSlots(); }
    void ReInitializeSlots();
    void UpdateSlots(const std::vector<std::unique_ptr<InventorySlotData>>& slots);
    void UpdateSlot(const InventorySlotData& dirtySlot);
    void OnSlotInput(SlotInput slotInput) override;

private:
    void OnDestroy() override;
    void Unsubscribe();
    bool PresenterLives() const;

    IInventoryPresenter* _inventoryPresenter = nullptr;
    bool _presenterIsComponent = false;
    /// The bound inventory's lifetime when it is a component, so that a gone inventory is never asked.
    std::weak_ptr<const bool> _presenterLifeline;
};

}  // namespace Inventory

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "game/core/config_assets.h"
#include "game/inventory/inventory_items_dropper.h"
#include "game/inventory/inventory_model.h"
#include "game/inventory/item_config.h"

namespace Inventory {

class InventoryView;

/// How much of a slot a click means.
enum class ActionModificator { All = 0, Half = 1, One = 2, None = 3 };

/// One click on a slot of an inventory's view.
struct SlotInput {
    const int SlotIndex;
    const Inventory::ActionModificator ActionModificator;

    SlotInput(int slotIndex, Inventory::ActionModificator actionModificator)
        : SlotIndex(slotIndex), ActionModificator(actionModificator) {}
};

/// What an inventory view binds to: an inventory's model and where its slot clicks go.
class IInventoryPresenter {
public:
    virtual InventoryModel& GetModel() = 0;
    virtual void OnSlotInput(SlotInput slotInput) = 0;

protected:
    ~IInventoryPresenter() = default;
};

/// An inventory in a scene. It fills its model on creation from the saved preferences or, when nothing
/// was saved, from its initial items; writes it back at each change, and when the game quits or goes to
/// the background; and offers the game's operations by item. What the inventory cannot take goes into
/// the world through its dropper.
class InventoryPresenter : public Component, public IInventoryPresenter {
public:
    Ref<InventoryView> _view;  ///< Bound to this inventory on creation.
    Ref<InventoryItemsDropper> itemsDropper;
    /// When set, each later change of its value sets the number of slots.
    std::shared_ptr<IntContainer> dynamicSizeContainer;
    int _inventorySize = 6;
    bool _changeSizeToFitAll = false;
    /// The initial contents, put only when nothing was loaded.
    std::vector<ItemAmount> _testItems;
    std::string saveKey;
    bool dontSaveLoad = false;

    /// A slot's stack or its selection changed.
    Event<InventorySlotData&> OnSlotUpdatedEvent;
    Event<std::shared_ptr<ItemInstance>> OnNewSlotSelectedEvent;
    Event<> OnSelectionClearedEvent;
    Event<SlotInput> OnSlotInputEvent;
    /// Once, as the last step of creation.
    Event<> OnInitializedEvent;

    static void Describe(Type<InventoryPresenter>& type);

    InventoryModel& GetModel() override { return Model(); }
    bool GetIsInitialized() const { return _initialized; }

    void AddOne(std::shared_ptr<ItemInstance> itemInstance);
    void AddOne(const std::shared_ptr<ItemConfig>& itemConfig);
    void AddItem(const ItemAmount& itemAmount);
    void AddItems(const std::vector<ItemAmount>& itemsAmounts);
    /// What the model cannot take is dropped into the world.
    void PutItems(const std::shared_ptr<ItemsVolume>& items);

    void RemoveOne(const std::shared_ptr<ItemInstance>& itemInstance);
    void RemoveOneFromSlot(int slotIndex);
    void RemoveFromSlot(int slotIndex, int count);
    // A drop takes one item of that ID from the smallest stack that holds it, and the world object
    // carries the instance named. An item that cannot be made in the world stays in the inventory.
    void DropOneFromSlot(int slotIndex, bool withThrow);
    void DropOne(const std::shared_ptr<ItemInstance>& itemInstance);
    void DropOne(const std::shared_ptr<ItemsVolume>& itemsVolume, bool withThrow);

    bool SelectSlot(const std::shared_ptr<ItemInstance>& itemInstance);
    InventorySlotData& GetSlotData(int slotIndex) { return Model().GetSlotData(slotIndex); }
    /// Whether a slot holds items of this very definition.
    bool ContainsItem(const std::shared_ptr<ItemConfig>& itemConfig) const;
    void OnSlotInput(SlotInput slotInput) override;

    /// False when this inventory is not saved or nothing was saved; true whatever the saved text held.
    bool TryLoad();
    void Save();
    /// Follows the size container. Items in slots that go are put back, and what has no room is dropped.
    void UpdateDynamicSize();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnQuit() override { Save(); }
    void OnSuspend() override { Save(); }

    /// The model, made at once when someone asks before the inventory was created.
    InventoryModel& Model();
    bool HasSlot(int slotIndex);
    void PutInitialItems();
    void SubscribeToModel();
    void DropOneOf(const std::shared_ptr<ItemInstance>& itemInstance, bool withThrow);
    void DropSurplus(const std::shared_ptr<ItemsVolume>& surplus);

    std::unique_ptr<InventoryModel> _model;
    bool _initialized = false;
};

}  // namespace Inventory

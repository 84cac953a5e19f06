#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/inventory/items_volume.h"

class InventorySlotData;

/// Told when one of its slots changed.
class IDirtyInventorySlotListener {
public:
    virtual void OnBecomeDirty(InventorySlotData& dirtySlot) = 0;

protected:
    ~IDirtyInventorySlotListener() = default;
};

/// One slot of an inventory: its place, its stack and whether the model has it selected. The stack
/// object stays for the slot's life; only its content changes.
class InventorySlotData : public IDirtyListener {
public:
    InventorySlotData(IDirtyInventorySlotListener* listener, int index);
    InventorySlotData(IDirtyInventorySlotListener* listener, int index, bool stackLimited, int stackLimit);
    ~InventorySlotData();
    InventorySlotData(const InventorySlotData&) = delete;
    InventorySlotData& operator=(const InventorySlotData&) = delete;

    int Index() const { return _index; }
    const std::shared_ptr<::ItemsVolume>& ItemsVolume() const { return _itemsVolume; }
    bool IsSelected() const { return _isSelected; }
    /// Stores the flag and tells the model, whether or not it changed.
    void SetSelected(bool isSelected);

    void OnBecomeDirty() override;

private:
    IDirtyInventorySlotListener* _listener;
    int _index;
    std::shared_ptr<::ItemsVolume> _itemsVolume;
    bool _isSelected = false;
};

/// An inventory's slots in order, each holding one stack. It puts and removes items by their ID, can
/// be resized, keeps a selection of its own and says which slot changed.
class InventoryModel : public IDirtyInventorySlotListener {
public:
    /// A slot's stack or selection changed.
    Event<InventorySlotData&> SlotBecomeDirtyEvent;
    /// Carries the selected slot's instance, null for an empty slot.
    Event<std::shared_ptr<ItemInstance>> NewSlotSelectedEvent;
    Event<> SelectionClearedEvent;
    Event<> OnSlotsCountChangedEvent;

    explicit InventoryModel(int slotsCount);
    /// Every slot capped at `stackSizeLimit` items.
    InventoryModel(int slotsCount, bool stackSizeLimited, int stackSizeLimit);
    InventoryModel(const InventoryModel&) = delete;
    InventoryModel& operator=(const InventoryModel&) = delete;

    const std::vector<std::unique_ptr<InventorySlotData>>& Slots() const { return _slots; }
    /// Valid positions only.
    InventorySlotData& GetSlotData(int slotIndex) const { return *_slots.at(slotIndex); }
    int GetSelectedSlotIndex() const { return _selectedSlotIndex; }

    /// Tops up stacks of the same ID in slot order, then fills empty slots; returns what did not fit.
    std::shared_ptr<ItemsVolume> PutItems(std::shared_ptr<ItemsVolume> itemsToPut);
    /// Removes by ID, from the smallest stack first; returns what the model held too few of.
    std::shared_ptr<ItemsVolume> RemoveItems(std::shared_ptr<ItemsVolume> itemsToRemove);
    /// Appends empty slots, or removes the last ones with whatever they hold.
    void SetSlotsCount(int slotsCount);

    /// Selecting the selected slot again clears the selection.
    void SetSelectedSlot(int slotIndex);
    /// Selects the first slot with the instance's ID, unless the selected one has it already.
    bool SelectSlot(const std::shared_ptr<ItemInstance>& itemInstance);
    void ClearSelectedSlot();

    std::string GetSaveData() const;
    /// Loads a record into the slots without raising slot events. Whatever can be read is loaded;
    /// false when anything could not be.
    bool LoadFromSaveData(const std::string& saveData);

    void OnBecomeDirty(InventorySlotData& dirtySlot) override;

private:
    InventorySlotData* FirstSlot(const std::function<bool(const ItemsVolume&)>& match) const;

    std::vector<std::unique_ptr<InventorySlotData>> _slots;
    int _selectedSlotIndex = -1;
};

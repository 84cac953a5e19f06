#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "game/inventory/item_instance.h"

namespace Inventory {
class IInventoryPresenter;
}

/// Told first when the content of its stack changed.
class IDirtyListener {
public:
    virtual void OnBecomeDirty() = 0;

protected:
    ~IDirtyListener() = default;
};

/// A stack: `Count` items that are all one shared instance, capped by the definition's stack size and,
/// in some slots, by a cap of the slot's own. Every change of content tells the slot first and then
/// raises `OnBecameDirtyEvent`; so does every update of the instance it holds.
class ItemsVolume : public Lifetime {
public:
    /// Raised after the listener was told.
    Event<> OnBecameDirtyEvent;
    /// The slot that holds this stack is about to go.
    Event<> OnSlotRemovingEvent;
    int Count = 0;  ///< 0 or less means empty. Setting it directly raises nothing.

    ItemsVolume() = default;
    ItemsVolume(std::shared_ptr<::ItemInstance> instance, int count);
    explicit ItemsVolume(IDirtyListener* listener);
    ItemsVolume(IDirtyListener* listener, bool stackSizeLimited, int limitedStackSize);
    ItemsVolume(IDirtyListener* listener, std::shared_ptr<::ItemInstance> instance, int count);
    ~ItemsVolume();
    ItemsVolume(const ItemsVolume&) = delete;
    ItemsVolume& operator=(const ItemsVolume&) = delete;

    const std::shared_ptr<::ItemInstance>& ItemInstance() const { return _itemInstance; }
    /// Moves the stack's listening to the new instance. Raises nothing.
    void SetItemInstance(std::shared_ptr<::ItemInstance> instance);
    /// The slot is gone: the stack tells nobody any more.
    void ForgetListener() { _listener = nullptr; }

    bool IsEmpty() const { return Count <= 0; }
    /// The most this stack may hold; 0 while it holds no instance.
    int StackSize() const;
    bool IsFull() const { return _itemInstance && Count >= StackSize(); }
    bool CompareID(std::string_view otherId) const;

    /// Adds to the count; what goes beyond the stack size comes back as a new stack.
    std::shared_ptr<ItemsVolume> Add(int count);
    /// Puts the items in; what did not fit, or what a different item swapped out, comes back. A stack
    /// that holds nothing valid comes back as it is. The stack passed in is never changed.
    std::shared_ptr<ItemsVolume> Put(const std::shared_ptr<ItemsVolume>& itemsVolume);
    /// Takes the other's content without a size check and gives back its own.
    std::shared_ptr<ItemsVolume> Swap(const ItemsVolume& itemsVolume);
    std::shared_ptr<ItemsVolume> GetAll();
    /// The smaller half: 5 gives away 2.
    std::shared_ptr<ItemsVolume> GetHalf();
    std::shared_ptr<ItemsVolume> GetOne();
    /// Removes as many as the other stack counts; what could not be removed comes back.
    std::shared_ptr<ItemsVolume> Remove(const ItemsVolume& itemsToRemove);
    void Subtract(int count);
    void Clear();

    /// The stack record, or the empty string for an empty stack.
    std::string GetSaveData() const;
    /// Takes the content of a stack record; blank text changes nothing. False, and the stack as it was,
    /// when the record cannot be read; false too when part of the item's own state was lost.
    bool LoadFromData(const std::string& data);
    std::string ToString() const;

private:
    void OnBecameDirty();
    void Empty();
    std::shared_ptr<ItemsVolume> Carrier(int count) const;

    std::shared_ptr<::ItemInstance> _itemInstance;
    IDirtyListener* _listener = nullptr;
    bool _stackSizeLimited = false;
    int _limitedStackSize = 0;
};

/// Tests of stacks that may be absent.
namespace ItemsVolumeExtensions {
/// Present, holding an instance of an existing definition.
bool IsValid(const ItemsVolume* stack);
bool IsValidAndNotEmpty(const ItemsVolume* stack);
bool IsInValidOrEmpty(const ItemsVolume* stack);
inline bool IsValid(const std::shared_ptr<ItemsVolume>& stack) { return IsValid(stack.get()); }
inline bool IsValidAndNotEmpty(const std::shared_ptr<ItemsVolume>& stack) {
    return IsValidAndNotEmpty(stack.get());
}
inline bool IsInValidOrEmpty(const std::shared_ptr<ItemsVolume>& stack) {
    return IsInValidOrEmpty(stack.get());
}
}  // namespace ItemsVolumeExtensions

/// The inventory slot a stack was taken from.
struct ItemsVolumeSource {
    Inventory::IInventoryPresenter* Presenter = nullptr;
    int SlotIndex = 0;

    ItemsVolumeSource(Inventory::IInventoryPresenter* presenter, int slotIndex)
        : Presenter(presenter), SlotIndex(slotIndex) {}
};

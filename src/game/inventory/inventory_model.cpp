/*
 * Keeps an inventory's slots, moves items in and out of them by ID, tracks one selected slot and
 * converts the whole to and from save text. A change travels upwards: the stack tells its slot,
 * the slot tells the model, and the model raises SlotBecomeDirtyEvent. The selection is held
 * twice, as the model's index and as the slot's flag, and the selecting methods keep the two in
 * step.
 */
#include "game/inventory/inventory_model.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/inventory/save_data.h"

// The slot registers itself as its stack's listener. Its own listener is used unchecked, so it
// must not be null and must outlive the slot. The type is written with :: because the accessor of
// the same name hides it inside the class.
InventorySlotData::InventorySlotData(IDirtyInventorySlotListener* listener, int index)
    : _listener(listener), _index(index), _itemsVolume(std::make_shared<::ItemsVolume>(this)) {}

InventorySlotData::InventorySlotData(IDirtyInventorySlotListener* listener, int index, bool stackLimited,
                                     int stackLimit)
    : _listener(listener),
      _index(index),
      _itemsVolume(std::make_shared<::ItemsVolume>(this, stackLimited, stackLimit)) {}

// Someone may still hold the stack, such as the item in hand: it must not tell a slot that is gone.
InventorySlotData::~InventorySlotData() { _itemsVolume->ForgetListener(); }

// The flag is stored before the listener is told, since the model reads it in OnBecomeDirty.
void InventorySlotData::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    _listener->OnBecomeDirty(*this);
}

void InventorySlotData::OnBecomeDirty() { _listener->OnBecomeDirty(*this); }

InventoryModel::InventoryModel(int slotsCount) : InventoryModel(slotsCount, false, 0) {}

InventoryModel::InventoryModel(int slotsCount, bool stackSizeLimited, int stackSizeLimit) {
    for (int i = 0; i < slotsCount; ++i)
        _slots.push_back(std::make_unique<InventorySlotData>(this, i, stackSizeLimited, stackSizeLimit));
}

InventorySlotData* InventoryModel::FirstSlot(const std::function<bool(const ItemsVolume&)>& match) const {
    for (const auto& slot : _slots)
        if (match(*slot->ItemsVolume())) return slot.get();
    return nullptr;
}

// Each pass fills one slot and carries on with the leftover. With a stack size of 10 and slots
// holding 8 and nothing, putting 5 tops the first up to 10, then places 3 in the second. Null,
// empty or instance-less input returns null at once.
std::shared_ptr<ItemsVolume> InventoryModel::PutItems(std::shared_ptr<ItemsVolume> itemsToPut) {
    while (itemsToPut && itemsToPut->Count > 0 && itemsToPut->ItemInstance()) {
        const std::string& id = itemsToPut->ItemInstance()->Config->ID;
        InventorySlotData* slot =
            FirstSlot([&](const ItemsVolume& stack) { return stack.CompareID(id) && !stack.IsFull(); });
        if (!slot) slot = FirstSlot([](const ItemsVolume& stack) { return stack.IsEmpty(); });
        if (!slot) return itemsToPut;
        itemsToPut = slot->ItemsVolume()->Put(itemsToPut);
    }
    return nullptr;
}

// Each pass takes from the smallest matching stack, and the earlier slot wins a tie. Removing 4
// from stacks of 7, 2 and 5 empties the 2, leaves 3 of the 5 and does not touch the 7.
std::shared_ptr<ItemsVolume> InventoryModel::RemoveItems(std::shared_ptr<ItemsVolume> itemsToRemove) {
    while (itemsToRemove && itemsToRemove->ItemInstance()) {
        const std::string& id = itemsToRemove->ItemInstance()->Config->ID;
        InventorySlotData* smallest = nullptr;
        for (const auto& slot : _slots)
            if (slot->ItemsVolume()->CompareID(id) &&
                (!smallest || slot->ItemsVolume()->Count < smallest->ItemsVolume()->Count))
                smallest = slot.get();
        if (!smallest) return itemsToRemove;
        itemsToRemove = smallest->ItemsVolume()->Remove(*itemsToRemove);
    }
    return nullptr;
}

void InventoryModel::SetSlotsCount(int slotsCount) {
    const int current = static_cast<int>(_slots.size());
    if (slotsCount < 0 || slotsCount == current) return;
    if (slotsCount > current) {
        // Slots are held by pointer, so growing the vector moves none of them and the listener
        // address in each stack stays valid.
        for (int i = current; i < slotsCount; ++i)
            _slots.push_back(std::make_unique<InventorySlotData>(this, i));
        OnSlotsCountChangedEvent.Raise();
        return;
    }
    // A selection must never name a slot that is gone.
    if (_selectedSlotIndex >= slotsCount) ClearSelectedSlot();
    // Raised for all departing slots while they still exist, so listeners can reach their stacks.
    // Going from 5 slots to 3 announces slots 3 and 4, then destroys them.
    for (int i = slotsCount; i < current; ++i) _slots[i]->ItemsVolume()->OnSlotRemovingEvent.Raise();
    _slots.resize(slotsCount);
    for (const auto& slot : _slots) Log::Info("{}", slot->Index());
    OnSlotsCountChangedEvent.Raise();
}

void InventoryModel::SetSelectedSlot(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_slots.size())) {
        Log::Error("Selected invalid slot index {}", slotIndex);
        return;
    }
    const int previous = _selectedSlotIndex;
    if (previous >= 0) _slots[previous]->SetSelected(false);
    if (slotIndex == previous) {
        _selectedSlotIndex = -1;
        SelectionClearedEvent.Raise();
        return;
    }
    // The index is stored before the flag goes up, because setting the flag already runs
    // OnBecomeDirty and its listeners, which may read or clear the selection.
    _selectedSlotIndex = slotIndex;
    InventorySlotData& slot = *_slots[slotIndex];
    slot.SetSelected(true);
    NewSlotSelectedEvent.Raise(slot.ItemsVolume()->ItemInstance());
}

// The instance must not be null. When no slot matches, the old selection stays. Unlike
// SetSelectedSlot, this raises no NewSlotSelectedEvent.
bool InventoryModel::SelectSlot(const std::shared_ptr<ItemInstance>& itemInstance) {
    const std::string& id = itemInstance->Config->ID;
    if (_selectedSlotIndex >= 0 && _slots[_selectedSlotIndex]->ItemsVolume()->CompareID(id)) return true;
    InventorySlotData* found = FirstSlot([&](const ItemsVolume& stack) { return stack.CompareID(id); });
    if (!found) return false;
    if (_selectedSlotIndex >= 0) _slots[_selectedSlotIndex]->SetSelected(false);
    _selectedSlotIndex = found->Index();
    found->SetSelected(true);
    return true;
}

void InventoryModel::ClearSelectedSlot() {
    if (_selectedSlotIndex < 0) return;
    // The flag drops first, so the OnBecomeDirty that this causes sees an unselected slot and does
    // not come back here.
    _slots[_selectedSlotIndex]->SetSelected(false);
    _selectedSlotIndex = -1;
    SelectionClearedEvent.Raise();
}

std::string InventoryModel::GetSaveData() const {
    InventoryModelSaveData data{.slotsCount = static_cast<int>(_slots.size())};
    // Empty slots get an entry too, because loading matches entries to slots by position.
    for (const auto& slot : _slots) data.slotsData.push_back(slot->ItemsVolume()->GetSaveData());
    return data.Write();
}

bool InventoryModel::LoadFromSaveData(const std::string& saveData) {
    if (IsBlankText(saveData)) return true;
    const InventoryModelSaveReading reading = InventoryModelSaveReading::Read(saveData);
    bool intact = reading.wellFormed;
    const auto entries = static_cast<long long>(reading.slotsData.size());
    // A count that the entries do not bear out says nothing reliable about the size.
    if (reading.slotsCount && *reading.slotsCount >= 0 && *reading.slotsCount <= entries) {
        if (*reading.slotsCount != static_cast<int>(_slots.size())) {
            Log::Info("loading invalid slot count {}", *reading.slotsCount);
            // This raises OnSlotsCountChangedEvent, and shrinking may also clear the selection.
            SetSlotsCount(*reading.slotsCount);
        }
    } else {
        // A count of 4 with 3 entries ends here: the current size stays, and the entries are still
        // loaded as far as slots exist.
        intact = false;
    }
    for (std::size_t i = 0; i < reading.slotsData.size(); ++i) {
        const auto& entry = reading.slotsData[i];
        if (!entry || i >= _slots.size()) {
            // A blank entry beyond the last slot loses nothing, so it does not count as damage.
            if (!entry || !IsBlankText(*entry)) intact = false;
            continue;
        }
        if (!_slots[i]->ItemsVolume()->LoadFromData(*entry)) intact = false;
    }
    return intact;
}

void InventoryModel::OnBecomeDirty(InventorySlotData& dirtySlot) {
    // An emptied slot loses its selection before the event below. Clearing it raises
    // SlotBecomeDirtyEvent as well, so listeners hear of this slot twice.
    if (dirtySlot.IsSelected() && dirtySlot.ItemsVolume()->Count <= 0) ClearSelectedSlot();
    SlotBecomeDirtyEvent.Raise(dirtySlot);
}
